// The grid from the song's resolution and beat unit, and snapping one event, the queued ones or every row.
#include "plugin/edit/quantizer.h"

#include "plugin/link/timeline.h"
#include "support/kit/result.h"

#include <algorithm>
#include <climits>

namespace plugin
{
namespace
{

// Derives a grid step from the host's resolution, its beat unit and the quantize flags, and moves
// starts and durations onto it. ReadResolution must have run first: with a resolution of 0 the
// grid is 0 and Snap changes nothing. The beat unit is read anew for each call. QuantizeEvent
// touches only the record it is given, while the queued events and the rows share QuantizeAll,
// which writes back through one HostEdit.
LONGLONG WholeNoteLength(LONGLONG resolution, DWORD beatUnit)
{
    struct Scale
    {
        int times, over;
    };
    constexpr Scale kByBeatUnit[] = {{16, 1}, {8, 1}, {4, 1}, {1, 2}, {1, 4}, {1, 8}};
    // Unit 2 turns a resolution of 480 into a whole note of 1920. A unit beyond the table leaves
    // the resolution as it is.
    const Scale scale = beatUnit < std::size(kByBeatUnit) ? kByBeatUnit[beatUnit] : Scale{1, 1};
    return resolution * scale.times / scale.over;
}

// The triplet bit counts where the table has a triplet; an unknown code is a whole note.
const NoteValue& GridOf(RZLQuantizeFlags flags)
{
    const NoteValue* grid = &kNoteValues[0];
    for (const NoteValue& value : kNoteValues)
    {
        // The last match wins, and a triplet stands behind its plain value in the table: code 2
        // with the triplet bit first finds the quarter, then its triplet. Code 6 has no triplet
        // and stays a plain 64th.
        if (value.gridCode == (flags & kQuantizeGridCode) && (!value.triplet || (flags & kQuantizeTriplet)))
            grid = &value;
    }
    return *grid;
}

// Half-way goes to the later point.
LONGLONG SnapStart(LONGLONG start, LONGLONG grid)
{
    // With a grid of 480, a start of 719 has a rest of 239 and goes to 480, while 720 goes to 960.
    // The grid must not be 0, which Snap sees to.
    const LONGLONG rest = start % grid;
    return AddTimes(start - rest, rest >= grid - rest ? grid : 0);
}

// Never less than one step.
LONG SnapDuration(LONG duration, LONGLONG grid)
{
    // With a grid of 480, 959 is cut to 480 and 300 is raised to 480. Only the raised value can
    // exceed a LONG, hence the cap.
    return static_cast<LONG>(duration >= grid ? duration - duration % grid : std::min<LONGLONG>(grid, LONG_MAX));
}

}  // namespace

void Quantizer::ReadResolution()
{
    // Cleared first, so that no earlier resolution lives on if the host writes none.
    m_resolution = 0;
    m_host.TimeConverter()->GetResolution(RZL_TIME_HOST, &m_resolution);
}

LONGLONG Quantizer::GetNoteValueLength(DWORD index) const
{
    LONGLONG wholeNote;
    return index < kNoteValueCount && SUCCEEDED(ReadWholeNote(wholeNote)) ? kNoteValues[index].Length(wholeNote) : 0;
}

HRESULT Quantizer::QuantizeEvent(RZLMidiEvent& event, RZLEventKind kinds) const
{
    LONGLONG grid;
    RETURN_IF_FAILED(ReadGrid(grid));
    return Snap(event, kinds, grid) ? S_OK : S_FALSE;
}

// `fetch(edit, item, key, event)` gives the key and the event that an item stands for.
template <typename Items, typename Fetch>
HRESULT Quantizer::QuantizeAll(Items& items, RZLEventKind kinds, Fetch fetch)
{
    LONGLONG grid;
    RETURN_IF_FAILED(ReadGrid(grid));
    HostEdit edit(m_host, IDS_UNDO_QUANTIZE);
    RETURN_IF_FAILED(edit.Status());
    for (auto& item : items)
    {
        RZLItemKey key;
        OwnedEvent event;
        HRESULT result = fetch(edit, item, key, event);
        // An item for which fetch answers S_FALSE, or which Snap declines, is passed over and the
        // loop goes on.
        if (result == S_OK && Snap(event, kinds, grid))
            result = edit->ModifyItem(&key, RZLItemLevel::Event, &event, RZL_FIELD_ALL);
        if (FAILED(result))
            return edit.CommitWith(result);
    }
    return edit.CommitWith(S_FALSE);
}

HRESULT Quantizer::QuantizeQueuedEvents(RZLEventKind kinds, bool discard)
{
    std::list<RZLEventModification> queued = m_pending.TakeModifications();
    if (queued.empty())
        return S_FALSE;
    if (discard)
        return S_OK;
    const auto take = [](HostEdit&, RZLEventModification& entry, RZLItemKey& key, OwnedEvent& event) {
        key = entry.key;
        event = std::move(entry.event);
        return S_OK;
    };
    return QuantizeAll(queued, kinds, take);
}

HRESULT Quantizer::QuantizeEvents(RZLEventKind kinds)
{
    // The rows may shift with the first change, so their keys are taken before it.
    std::vector<RZLItemKey> keys;
    RETURN_IF_FAILED(m_events.GetEventKeys(keys));
    const auto read = [](HostEdit& edit, const RZLItemKey& listed, RZLItemKey& key, OwnedEvent& event) {
        key = listed;
        return edit->GetItem(&key, RZLItemLevel::Event, event.Put(), 0);
    };
    return QuantizeAll(keys, kinds, read);
}

HRESULT Quantizer::ReadWholeNote(LONGLONG& length) const
{
    RZLTimingRecord timing;
    const HRESULT result = m_transport.GetTimingRecord(timing);
    // A success other than S_OK brings a length of 0, and so a grid of 0.
    length = result == S_OK ? WholeNoteLength(m_resolution, timing.beatUnit) : 0;
    return result;
}

HRESULT Quantizer::ReadGrid(LONGLONG& grid) const
{
    LONGLONG wholeNote;
    RETURN_IF_FAILED(ReadWholeNote(wholeNote));
    grid = GridOf(m_flags).Length(wholeNote);
    return S_OK;
}

bool Quantizer::Snap(RZLMidiEvent& event, RZLEventKind kinds, LONGLONG grid) const
{
    // The test for 0 also guards the divisions in SnapStart and SnapDuration.
    if (!(event.kind & kinds) || !(m_flags & kQuantizeOn) || grid == 0)
        return false;
    if (m_flags & kQuantizeStarts)
        event.start = SnapStart(event.start, grid);
    if ((m_flags & kQuantizeDurations) && event.kind == RZL_KIND_NOTE_ON)
        event.duration = SnapDuration(event.duration, grid);
    // True says that quantizing applied, not that a value changed, so QuantizeAll also writes back
    // events that already lay on the grid.
    return true;
}

}  // namespace plugin
