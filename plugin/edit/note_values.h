// The note values offered for quantizing and step recording. Settings store them by their index in the table.
#pragma once

#include "resources/strings/edits.h"

#include <windows.h>

#include <array>
#include <iterator>
#include <optional>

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

// The length of each note value, in the host's unit.
class NoteLengths
{
public:
    // From the length of a whole note; without one, the lengths stay as they were.
    void Rebuild(std::optional<LONGLONG> wholeNote)
    {
        if (!wholeNote)
            return;
        for (DWORD index = 0; index < kNoteValueCount; ++index)
            m_lengths[index] = kNoteValues[index].Length(*wholeNote);
    }

    LONGLONG Of(DWORD index) const { return index < kNoteValueCount ? m_lengths[index] : 0; }

private:
    std::array<LONGLONG, kNoteValueCount> m_lengths{};
};

}  // namespace plugin
