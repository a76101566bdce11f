// The editor's modal dialogs and their controls. The track list and the grid have the ids of the list dialog's.
#pragma once

#include "resources/list_ids.h"

#define IDD_EVENT 7
#define IDD_PREFERENCES 8
#define IDD_QUANTIZE 15
#define IDD_FILTER 966
#define IDD_STEP 1390
#define IDD_ABOUT 9964

// An event's fields, in the event dialog and in the step recorder.
#define IDC_START 1245
#define IDC_CHANNEL 1260
#define IDC_FIELD1 1246
#define IDC_FIELD2 1247
#define IDC_FIELD3 1248
#define IDC_FIELD4 1253

#define IDC_KIND 1244
#define IDC_SUB_TYPE 1249
#define IDC_LABEL1 1250
#define IDC_LABEL2 1251
#define IDC_LABEL3 1252
#define IDC_LABEL4 1254
#define IDC_KIND_LABEL 1255
#define IDC_CHANNEL_LABEL 1261
#define IDC_META_TEXT 1262
#define IDC_META_LABEL 1263

#define IDC_DURATION_SPINNER 1152
#define IDC_START_SPINNER 1153
#define IDC_DELETE_SELECTION 1231
#define IDC_AUTO_ADVANCE 1264
#define IDC_INSERT_NOTE 1265
#define IDC_STEP_SIZE 1266
#define IDC_STEP_SIZE_LABEL 1267
#define IDC_STEP_DURATION 1269
#define IDC_REPEAT_SELECTION 1271
#define IDC_RIPPLE 1272
#define IDC_CLEAR_ALL 1274
#define IDC_ADD_PHRASE 1276
#define IDC_STEP_PORT 1293

#define IDC_OUTPUT_PORT 1280
#define IDC_INPUT_PORT 1281
#define IDC_MIDI_THRU 1283

#define IDC_KIND_TREE 1284

#define IDC_RESOLUTION 1301
#define IDC_QUANTIZE_STARTS 1302
#define IDC_QUANTIZE_DURATIONS 1303
#define IDC_NOTES_ONLY 1304
#define IDC_SELECTION_ONLY 1305

#define IDC_ABOUT_NAME 9965
#define IDC_ABOUT_VERSION 9966
#define IDC_ABOUT_PURPOSE 9967
#define IDC_ABOUT_SPARE1 9968
#define IDC_ABOUT_SPARE2 9969
#define IDC_ABOUT_SPARE3 9970
#define IDC_ABOUT_SPARE4 9971
#define IDC_ABOUT_NOTICE 9972
#define IDC_ABOUT_LOGO 9973

// For the templates.
#define MODAL_STYLE (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT)
#define CHOICE_STYLE (CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP)
#define ROOM(english, translated) TR(english, translated, translated)  // A place or a size that depends on the texts.
#define CANCEL_TEXT TR("Cancel", "Abbrechen", "キャンセル")
#define STEP_SPINNER_STYLE 0x1  // VCS_VERTICAL
