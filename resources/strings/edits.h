// The labels of undoable edits, and the names of the note values.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_UNDO_EDIT_EVENT, 348, "Edit MIDI Event", "MIDI-Event bearbeiten", "MIDI イベントの編集")
UI_STRING(IDS_UNDO_DELETE_EVENT, 349, "Delete MIDI Event", "MIDI-Event löschen", "MIDI イベントの削除")
UI_STRING(IDS_UNDO_INSERT_EVENT, 350, "Insert MIDI Event", "MIDI-Event einfügen", "MIDI イベントの挿入")
UI_STRING(IDS_UNDO_EDIT_TRACK, 351, "Edit Track", "Spur bearbeiten", "トラックの編集")
UI_STRING(IDS_UNDO_INSERT_TRACK, 353, "Insert Track", "Spur einfügen", "トラックの挿入")
UI_STRING(IDS_UNDO_INSERT_BLOCK, 356, "Insert Block", "Block einfügen", "ブロックの挿入")
UI_STRING(IDS_NEW_BLOCK_NAME, 375, "Block %d", "Block %d", "ブロック %d")
UI_STRING(IDS_UNDO_QUANTIZE, 377, "Quantize MIDI events", "MIDI-Events quantisieren", "MIDI イベントのクオンタイズ")

UI_STRING(IDS_NOTE_WHOLE, 378, "Whole Note", "Ganze Note", "全音符")
UI_STRING(IDS_NOTE_HALF, 379, "Half Note", "Halbe Note", "2 分音符")
UI_STRING(IDS_NOTE_QUARTER, 380, "Quarter Note", "Viertelnote", "4 分音符")
UI_STRING(IDS_NOTE_8TH, 381, "8th Note", "Achtelnote", "8 分音符")
UI_STRING(IDS_NOTE_16TH, 382, "16th Note", "16tel-Note", "16 分音符")
UI_STRING(IDS_NOTE_32ND, 383, "32nd Note", "32stel-Note", "32 分音符")
UI_STRING(IDS_NOTE_QUARTER_TRIPLET, 384, "Quarter Note Triplet", "Vierteltriole", "4 分 3 連符")
UI_STRING(IDS_NOTE_8TH_TRIPLET, 385, "8th Note Triplet", "Achteltriole", "8 分 3 連符")
UI_STRING(IDS_NOTE_16TH_TRIPLET, 386, "16th Note Triplet", "16tel-Triole", "16 分 3 連符")
UI_STRING(IDS_NOTE_32ND_TRIPLET, 387, "32nd Note Triplet", "32stel-Triole", "32 分 3 連符")
UI_STRING(IDS_NOTE_64TH, 388, "64th Note", "64stel-Note", "64 分音符")
