// The kinds of MIDI event, and the fields of the short ones.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_KIND_NONE, 141, "(None)", "(Keine)", "(なし)")
UI_STRING(IDS_KIND_NRPN, 142, "Packed NRPN", "NRPN (gepackt)", "パック NRPN")
UI_STRING(IDS_KIND_RPN, 143, "Packed RPN", "RPN (gepackt)", "パック RPN")
UI_STRING(IDS_KIND_BANK_PROGRAM, 145, "Program Change", "Programmwechsel", "プログラムチェンジ")
UI_STRING(IDS_KIND_SHORT_MESSAGE, 147, "Short Msg", "Kurze Nachricht", "ショートメッセージ")
UI_STRING(IDS_KIND_NOTE_OFF, 148, "Note Off", "Note aus", "ノートオフ")
UI_STRING(IDS_KIND_NOTE_ON, 150, "Note On", "Note an", "ノートオン")
UI_STRING(IDS_KIND_POLY_PRESSURE, 152, "Poly Pressure", "Polyphoner Druck", "ポリプレッシャー")
UI_STRING(IDS_KIND_CONTROL_CHANGE, 153, "Control Change", "Controller-Änderung", "コントロールチェンジ")
UI_STRING(IDS_KIND_PROGRAM_CHANGE, 156, "Program Change", "Programmwechsel", "プログラムチェンジ")
UI_STRING(IDS_KIND_AFTERTOUCH, 157, "Aftertouch", "Aftertouch", "アフタータッチ")
UI_STRING(IDS_KIND_PITCH_BEND, 159, "Pitch Bend", "Pitchbend", "ピッチベンド")
UI_STRING(IDS_KIND_SYSEX, 161, "Sysex", "SysEx", "SysEx")
UI_STRING(IDS_KIND_SYSEX_CONTINUE, 162, "Sysex Continue", "SysEx-Fortsetzung", "SysEx (続き)")
UI_STRING(IDS_KIND_MCI, 163, "MCI", "MCI", "MCI")
UI_STRING(IDS_KIND_LONG_MESSAGE, 164, "Long Msg", "Lange Nachricht", "ロングメッセージ")
UI_STRING(IDS_KIND_META, 165, "Meta", "Meta", "メタ")
UI_STRING(IDS_KIND_WAVE_DATA, 166, "Wave Data", "Wave-Daten", "Wave データ")

// Sizes the Message column, so it must be at least as wide as the kinds and the registered parameters.
UI_STRING(IDS_EVENT_LONGEST_MESSAGE, 335, "Non-Registered Param LSB", "Nicht registr. Parameter LSB", "ノンレジスタードパラメータ LSB")

// Registered parameters: the id of parameter 0, plus its number.
UI_STRING(IDS_RPN_UNKNOWN, 326, "Unknown RPN", "Unbekannte RPN", "不明な RPN")
UI_STRING(IDS_RPN_0, 327, "Pitch Bend Sensitivity", "Pitchbend-Bereich", "ピッチベンド感度")
UI_STRING(IDS_RPN_1, 328, "Fine Tuning", "Feinstimmung", "ファインチューニング")
UI_STRING(IDS_RPN_2, 329, "Coarse Tuning", "Grobstimmung", "コースチューニング")
UI_STRING(IDS_RPN_3, 330, "Tuning Program Select", "Stimmungsprogramm", "チューニングプログラム選択")
UI_STRING(IDS_RPN_4, 331, "Tuning Bank Select", "Stimmungsbank", "チューニングバンク選択")

// Values.
UI_STRING(IDS_EVENT_PARAMETER_NUMBER, 332, "%d", "%d", "%d")
UI_STRING(IDS_EVENT_PARAMETER_VALUE, 333, "%d", "%d", "%d")
UI_STRING(IDS_EVENT_MSB, 337, "MSB", "MSB", "MSB")
UI_STRING(IDS_EVENT_LSB, 338, "LSB", "LSB", "LSB")
UI_STRING(IDS_EVENT_NUMBER, 339, "%d", "%d", "%d")
UI_STRING(IDS_EVENT_ON_VELOCITY, 340, "On Velocity", "Anschlag", "ベロシティ")
UI_STRING(IDS_EVENT_OFF_VELOCITY, 342, "Off Velocity", "Loslassen", "リリース")
UI_STRING(IDS_EVENT_TIME, 347, "%d$&:%d$&.%03d", "%d$&:%d$&.%03d", "%d$&:%d$&.%03d")
UI_STRING(IDS_EVENT_EDIT_NUMBER, 357, "%d", "%d", "%d")
UI_STRING(IDS_EVENT_IN_BRACKETS, 358, " (%d)", " (%d)", " (%d)")
UI_STRING(IDS_EVENT_AFTER_COLON, 359, ": %d", ": %d", ": %d")
UI_STRING(IDS_EVENT_TIME_SHORT, 376, "%d$&:%1d", "%d$&:%1d", "%d$&:%1d")
UI_STRING(IDS_EVENT_NOTE_AND_NAME, 390, "%d (%s)", "%d (%s)", "%d (%s)")

// Labels in the event dialog, 50 dialog units wide.
UI_STRING(IDS_LABEL_PROGRAM, 146, "&Program:", "&Programm:", "プログラム(&P):")
UI_STRING(IDS_LABEL_NOTE, 149, "N&ote:", "N&ote:", "ノート(&O):")
UI_STRING(IDS_LABEL_CONTROLLER, 154, "Co&ntroller:", "Co&ntroller:", "番号(&N):")
UI_STRING(IDS_LABEL_VALUE, 155, "&Value:", "&Wert:", "値(&V):")
UI_STRING(IDS_LABEL_PRESSURE, 158, "&Pressure:", "&Druck:", "圧力(&P):")
UI_STRING(IDS_LABEL_PITCH, 160, "&Pitch +/-:", "Ton&höhe +/-:", "ピッチ +/-(&P):")
UI_STRING(IDS_LABEL_BANK_MSB, 296, "Bank &MSB:", "Bank-&MSB:", "バンク &MSB:")
UI_STRING(IDS_LABEL_BANK_LSB, 297, "&Bank LSB:", "&Bank-LSB:", "バンク LS&B:")
UI_STRING(IDS_LABEL_NRP_LSB, 298, "NR&P LSB:", "NR&P-LSB:", "NR&P LSB:")
UI_STRING(IDS_LABEL_NRP_MSB, 299, "N&RP MSB:", "N&RP-MSB:", "N&RP MSB:")
UI_STRING(IDS_LABEL_ON_VELOCITY, 341, "On &velocity:", "&Anschlag:", "ベロシティ(&V):")
UI_STRING(IDS_LABEL_OFF_VELOCITY, 343, "O&ff velocity:", "&Loslassen:", "リリース(&F):")
UI_STRING(IDS_LABEL_DURATION, 344, "&Duration:", "&Dauer:", "長さ(&D):")
UI_STRING(IDS_LABEL_DATA_MSB, 373, "&Data MSB:", "&Daten-MSB:", "データ MSB(&D):")
