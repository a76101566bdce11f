// What stands for a value that has no number to show.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_NUMBER_ERROR, 48377, "Err.", "Fehler", "エラー")
UI_STRING(IDS_NUMBER_MINUS_INFINITY, 48378, "-Inf.", "-Unendl.", "-∞")
