// The note values offered for quantizing and step recording. Settings store them by their index in the table.
#pragma once

#include "resources/strings/edits.h"

#include <windows.h>

#include <iterator>

namespace plugin
{

struct NoteValue
{
    UINT nameId;
    DWORD gridCode;  // How often a whole note is halved.
    bool triplet;

    constexpr LONGLONG Length(LONGLONG wholeNote) const
    {
        return (triplet ? wholeNote * 2 / 3 : wholeNote) / (1 << gridCode);
    }
};

inline constexpr NoteValue kNoteValues[] = {
    {IDS_NOTE_WHOLE, 0, false},          {IDS_NOTE_HALF, 1, false},        {IDS_NOTE_QUARTER, 2, false},
    {IDS_NOTE_QUARTER_TRIPLET, 2, true}, {IDS_NOTE_8TH, 3, false},         {IDS_NOTE_8TH_TRIPLET, 3, true},
    {IDS_NOTE_16TH, 4, false},           {IDS_NOTE_16TH_TRIPLET, 4, true}, {IDS_NOTE_32ND, 5, false},
    {IDS_NOTE_32ND_TRIPLET, 5, true},    {IDS_NOTE_64TH, 6, false},
};

constexpr DWORD kNoteValueCount = std::size(kNoteValues);
constexpr DWORD kWholeNoteIndex = 0;
constexpr DWORD kQuarterNoteIndex = 2;

}  // namespace plugin
