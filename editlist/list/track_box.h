// A drop-down list of the song's tracks.
#pragma once

#include "plugin/lists/event_list.h"

namespace editlist
{

class TrackBox
{
public:
    TrackBox(HWND dialog, int id) : m_box(GetDlgItem(dialog, id)) {}

    void Clear() const;
    void AddAllTracksEntry() const;

    // Adds the tracks from index `first` on. One without a name is called by its number.
    void AddTracks(const plugin::TrackList& tracks, int first = 0) const;

    // Entries go by their track's index, or by plugin::kAllTracks.
    void Select(int trackIndex) const;
    std::optional<int> Selected() const;

private:
    void Add(const wchar_t* name, int trackIndex) const;

    HWND m_box;
};

}  // namespace editlist
