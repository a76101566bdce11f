// The controls of the custom message box.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_MSGBOX_OK, 48383, "OK", "OK", "OK")
UI_STRING(IDS_MSGBOX_CANCEL, 48384, "Cancel", "Abbrechen", "キャンセル")
UI_STRING(IDS_MSGBOX_ABORT, 48385, "&Abort", "&Abbrechen", "中止(&A)")
UI_STRING(IDS_MSGBOX_RETRY, 48386, "&Retry", "&Wiederholen", "再試行(&R)")
UI_STRING(IDS_MSGBOX_IGNORE, 48387, "&Ignore", "&Ignorieren", "無視(&I)")
UI_STRING(IDS_MSGBOX_YES, 48388, "&Yes", "&Ja", "はい(&Y)")
UI_STRING(IDS_MSGBOX_NO, 48389, "&No", "&Nein", "いいえ(&N)")
UI_STRING(IDS_MSGBOX_YES_TO_ALL, 48390, "Yes to &All", "Ja, &alle", "すべてはい(&A)")
UI_STRING(IDS_MSGBOX_NO_TO_ALL, 48391, "N&o to All", "Nein, &keine", "すべていいえ(&O)")
UI_STRING(IDS_MSGBOX_DELETE, 48392, "D&elete", "&Löschen", "削除(&E)")
UI_STRING(IDS_MSGBOX_SHOW_DETAILS, 48393, "&Details >>", "&Details >>", "詳細(&D) >>")
UI_STRING(IDS_MSGBOX_DO_NOT_SHOW_AGAIN, 48394, "Do no&t show this message again.", "Diese &Meldung nicht mehr anzeigen.", "今後このメッセージを表示しない(&T)")
UI_STRING(IDS_MSGBOX_HIDE_DETAILS, 48395, "No &Details", "Keine &Details", "詳細を隠す(&D)")
