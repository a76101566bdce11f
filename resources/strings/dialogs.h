// The texts that the editor's modal dialogs set when they open.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_BUTTON_INSERT, 1058, "Insert", "Einfügen", "挿入")
UI_STRING(IDS_BUTTON_OK, 1059, "OK", "OK", "OK")
UI_STRING(IDS_BUTTON_CLOSE, 1060, "Close", "Schließen", "閉じる")
UI_STRING(IDS_BUTTON_CANCEL, 1061, "Cancel", "Abbrechen", "キャンセル")
UI_STRING(IDS_EDIT_CAPTION, 1062, "Edit MIDI Event", "MIDI-Event bearbeiten", "MIDI イベントの編集")
UI_STRING(IDS_INSERT_CAPTION, 1063, "Insert MIDI Event", "MIDI-Event einfügen", "MIDI イベントの挿入")

UI_STRING(IDS_NUMBERED_BLOCK, 1009, "Block %d", "Block %d", "ブロック %d")
UI_STRING(IDS_COLUMN_NOTE, 1074, "Note", "Note", "ノート")
UI_STRING(IDS_COLUMN_ON_VELOCITY, 1075, "On Velocity", "Anschlag", "ベロシティ")
UI_STRING(IDS_COLUMN_OFF_VELOCITY, 1076, "Off Velocity", "Loslassen", "リリース")
UI_STRING(IDS_COLUMN_DURATION, 1077, "Duration", "Dauer", "長さ")
UI_STRING(IDS_UNDO_STEP_RECORD, 1078, "Step Record", "Schrittaufnahme", "ステップ録音")

UI_STRING(IDS_NO_OUTPUT_PORT, 1089, "(None)", "(Keiner)", "(なし)")
UI_STRING(IDS_NO_INPUT_PORT, 1090, "(None)", "(Keiner)", "(なし)")
UI_STRING(IDS_NUMBERED_PORT, 1091, "Port %d", "Port %d", "ポート %d")

UI_STRING(IDS_FILTER_NRPN, 1092, "Packed NRPN", "NRPN (gepackt)", "パック NRPN")
UI_STRING(IDS_FILTER_RPN, 1093, "Packed RPN", "RPN (gepackt)", "パック RPN")
UI_STRING(IDS_FILTER_PROGRAM_CHANGE, 1094, "Program Change", "Programmwechsel", "プログラムチェンジ")
UI_STRING(IDS_FILTER_NOTE, 1095, "Note", "Note", "ノート")
UI_STRING(IDS_FILTER_POLY_PRESSURE, 1096, "Poly Pressure", "Polyphoner Druck", "ポリプレッシャー")
UI_STRING(IDS_FILTER_CONTROL_CHANGE, 1097, "Control Change", "Controller-Änderung", "コントロールチェンジ")
UI_STRING(IDS_FILTER_AFTERTOUCH, 1098, "Aftertouch", "Aftertouch", "アフタータッチ")
UI_STRING(IDS_FILTER_PITCH_BEND, 1100, "Pitch Bend", "Pitchbend", "ピッチベンド")

UI_STRING(IDS_EDITOR_NAME, 1001, "Orva TANO ZEZO Vedi Ruzive", "Orva TANO ZEZO Vedi Ruzive", "Orva TANO ZEZO Vedi Ruzive")
UI_STRING(IDS_ABOUT_NAME, 1106, "%s", "%s", "%s")
UI_STRING(IDS_ABOUT_CAPTION, 1107, "About %s", "Info über %s", "%s のバージョン情報")
UI_STRING(IDS_ABOUT_PURPOSE, 1108, "A list editor for MIDI events", "Ein Listeneditor für MIDI-Events", "MIDI イベントのリスト エディタ")
UI_STRING(IDS_ABOUT_NOTICE, 1109,
          "This software is provided as it is, without warranty of any kind.\n\nIt uses libpng, by the PNG Reference Library Authors, and zlib, by Jean-loup Gailly and Mark Adler.",
          "Diese Software wird ohne jede Gewährleistung bereitgestellt.\n\nSie verwendet libpng von den PNG Reference Library Authors sowie zlib von Jean-loup Gailly und Mark Adler.",
          "本ソフトウェアは現状のまま提供され、いかなる保証もありません。\n\nlibpng (PNG Reference Library Authors) と zlib (Jean-loup Gailly、Mark Adler) を使用しています。")
