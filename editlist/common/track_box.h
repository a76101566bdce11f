// A drop-down list of the song's tracks. Entries go by their track's index, or by plugin::kAllTracks.
#pragma once

#include "editlist/common/choice_box.h"
#include "plugin/lists/event_list.h"

namespace editlist
{

class TrackBox : public ChoiceBox
{
public:
    using ChoiceBox::ChoiceBox;

    void AddAllTracksEntry() const;

    // A track without a name is called by its number.
    void AddTrack(const plugin::TrackList& tracks, int index) const;
    void AddTracks(const plugin::TrackList& tracks, int first = 0) const;
};

}  // namespace editlist
