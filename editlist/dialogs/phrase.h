// The notes that the step recorder has collected, and handing them to the host. No window here.
#pragma once

#include "editlist/dialogs/target.h"

namespace editlist
{

// Starts count from the start of the song, so that the phrase can still be given to another track.
class Phrase
{
public:
    int Count() const { return static_cast<int>(m_notes.size()); }
    bool IsEmpty() const { return m_notes.empty(); }
    bool HasRow(int row) const { return row >= 0 && row < Count(); }
    const RZLMidiEvent& operator[](int row) const { return m_notes[row]; }

    // Orders by start, channel, note number and duration, and puts the note after its equals. Returns its row.
    int Insert(const RZLMidiEvent& note);
    // A note with a new start moves to its place.
    void Replace(int row, const RZLMidiEvent& note);
    // The rows must be in order.
    void Remove(std::span<const int> rows);
    void Clear() { m_notes.clear(); }

    // Each is one edit that adds all the notes or none. The first fails when a note lies before the target's start.
    HRESULT AddTo(CVqRZLPlugin& plugin, const Target& target) const;
    HRESULT AddToNewTrack(CVqRZLPlugin& plugin, const RZLTrackInfo& track, RZLItemKey& key) const;

private:
    std::vector<RZLMidiEvent> m_notes;
};

}  // namespace editlist
