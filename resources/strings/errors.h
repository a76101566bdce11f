// The error handler's texts.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_ERROR_MESSAGE_MISSING, 48401, "\n\nError 0x%08x (message missing)", "\n\nFehler 0x%08x (Meldung fehlt)", "\n\nエラー 0x%08x (メッセージがありません)")
UI_STRING(IDS_ERROR_WARNING_PREFIX, 48402, "Warning: ", "Warnung: ", "警告: ")

// These are looked up by code and by context, so their ids need no names.
#ifdef RC_INVOKED
#define ERROR_TEXT(code, id, en, de, ja) UI_STRING(, id, en, de, ja)
#define CONTEXT_TEXT(context, id, en, de, ja) UI_STRING(, id, en, de, ja)
#include "resources/error_contexts.inc"
#include "resources/error_texts.inc"
#endif
