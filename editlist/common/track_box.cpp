// The entry for all tracks, and one for each track under its name or, when it has none, under its number.
#include "editlist/common/track_box.h"

#include "resources/strings/list.h"
#include "support/language/language.h"
#include "support/locale/format.h"

namespace editlist
{

void TrackBox::AddAllTracksEntry() const
{
    Add(LibraryString(IDS_ALL_TRACKS), plugin::kAllTracks);
}

void TrackBox::AddTrack(const plugin::TrackList& tracks, int index) const
{
    wchar_t name[MAX_PATH] = L"";
    tracks.GetTrackName(index, name);
    if (!*name)
        FormatText(name, LibraryString(index == 0 ? IDS_CONDUCTOR_TRACK : IDS_NUMBERED_TRACK), index + 1);
    Add(name, index);
}

void TrackBox::AddTracks(const plugin::TrackList& tracks, int first) const
{
    for (int index = first; index < tracks.GetTrackCount(); ++index)
        AddTrack(tracks, index);
}

}  // namespace editlist
