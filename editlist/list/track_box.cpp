#include "editlist/list/track_box.h"

#include "resources/strings/list.h"
#include "support/language/language.h"
#include "support/text/format.h"

#include <windowsx.h>

namespace editlist
{

void TrackBox::Clear() const
{
    ComboBox_ResetContent(m_box);
}

void TrackBox::AddAllTracksEntry() const
{
    Add(LibraryString(IDS_ALL_TRACKS), plugin::kAllTracks);
}

void TrackBox::AddTracks(const plugin::TrackList& tracks, int first) const
{
    for (int index = first; index < tracks.GetTrackCount(); ++index)
    {
        wchar_t name[MAX_PATH] = L"";
        tracks.GetTrackName(index, name);
        if (!*name)
            FormatText(name, LibraryString(index == 0 ? IDS_CONDUCTOR_TRACK : IDS_NUMBERED_TRACK), index + 1);
        Add(name, index);
    }
}

void TrackBox::Select(int trackIndex) const
{
    int entry = ComboBox_GetCount(m_box) - 1;
    while (entry >= 0 && ComboBox_GetItemData(m_box, entry) != trackIndex)
        --entry;
    ComboBox_SetCurSel(m_box, entry);
}

std::optional<int> TrackBox::Selected() const
{
    const int entry = ComboBox_GetCurSel(m_box);
    return entry == CB_ERR ? std::nullopt : std::optional<int>(ComboBox_GetItemData(m_box, entry));
}

void TrackBox::Add(const wchar_t* name, int trackIndex) const
{
    if (const int entry = ComboBox_AddString(m_box, name); entry >= 0)
        ComboBox_SetItemData(m_box, entry, trackIndex);
}

}  // namespace editlist
