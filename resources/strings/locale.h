// Labels of the time formats. Each %s is a separator.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_SMPTE_LABEL, 48379, "hr%smn%ssc%sfr", "Std%sMin%sSek%sFr", "時%s分%s秒%sフレーム")
UI_STRING(IDS_SMPTE_LABEL_FULL, 48380, "hours%sminutes%sseconds%sframes", "Stunden%sMinuten%sSekunden%sFrames", "時間%s分%s秒%sフレーム")
UI_STRING(IDS_MUSIC_TIME_LABEL, 48381, "ms%sbt%stk", "Tkt%sSchl%sTick", "小節%s拍%sティック")
UI_STRING(IDS_MUSIC_TIME_LABEL_FULL, 48382, "measures%sbeats%sticks", "Takte%sSchläge%sTicks", "小節%s拍%sティック")
