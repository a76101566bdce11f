// The plug-in's event list, with all of 16 tracks of 4 blocks shown.
#include "bench/bench.h"
#include "editlist/list/event_cells.h"
#include "plugin/object/list_editor_plugin.h"
#include "tests/fixtures/test_editor.h"
#include "tests/fixtures/test_host.h"

#include <algorithm>
#include <limits>
#include <random>

namespace
{

using namespace plugin;

constexpr int kEvents = 60'000;
constexpr int kScale = 10;  // Of the large song over the small one.
constexpr int kTracks = 16;
constexpr int kBlocksPerTrack = 4;
constexpr int kBlocks = kTracks * kBlocksPerTrack;
constexpr int kStep = 120;

// Notes, chords and controllers on a coarse grid, so that many rows tie within a track and between tracks.
// They are added in the order of their times, as from a file.
class Project
{
public:
    explicit Project(int events)
    {
        std::mt19937 random(1);
        const host::Ticks blockLength = events / kBlocks * kStep;
        RZLHandle track = 0;
        for (int index = 0; index < kBlocks; ++index)
        {
            const int place = index % kBlocksPerTrack;
            const RZLItemKey block = place == 0 ? host.AddTrack() : host.AddBlock(track, place * blockLength);
            track = block.track;
            std::vector<host::Ticks> starts((events + index) / kBlocks);
            std::ranges::generate(starts, [&] { return random() % blockLength / kStep * kStep; });
            std::ranges::sort(starts);
            const LONG channel = index / kBlocksPerTrack;
            for (const host::Ticks start : starts)
                host.AddEvent(block, random() % 4 == 0 ? ControlEvent(start, 1, 64, channel)
                                                       : NoteEvent(start, 60, kStep, 100, channel));
            blocks.push_back(block);
        }
        CListEditorPlugin::Create(object);
        object->Attach(host.Identity(), nullptr, RZL_ATTACH_MIDI, 0, nullptr);
        object->Events().Select(kAllTracks);
        object->Quantize().SetQuantizeFlags(kQuantizeOn | kQuantizeStarts | kQuantizeDurations |
                                            kNoteValues[kQuarterNoteIndex].gridCode);
    }

    int Build()
    {
        object->RebuildLists(TRUE);
        return object->Events().GetEventCount();
    }

    int Drain()
    {
        object->DrainNotifications(FALSE);
        return object->Events().GetEventCount();
    }

    void Enumerate()
    {
        for (const RZLItemKey& block : blocks)
        {
            RZLItemKey key = block;
            RZLMidiEvent event;
            DWORD more = 0;
            for (host.FindFirst(&key, RZLItemLevel::Event, &event, &more, RZL_KINDS_ALL); more != 0;)
                host.FindNext(&(key = block), RZLItemLevel::Event, &event, &more, RZL_KINDS_ALL);
        }
    }

    void QuantizeAll() { object->Quantize().QuantizeEvents(RZL_KINDS_ALL); }

    void DeleteAll()
    {
        for (int row = 0; object->Edits().MarkEventForDeletion(row) == S_OK;)
            ++row;
        object->Edits().DeleteMarkedEvents();
    }

    // The time of a change and its drain. The song is put back afterwards.
    double Time(void (Project::*change)())
    {
        const double seconds = bench::Seconds([&] {
            (this->*change)();
            Drain();
        });
        host.Undo();
        Drain();
        return seconds;
    }

    TestHost host;
    std::vector<RZLItemKey> blocks;
    ComPtr<CListEditorPlugin> object;
};

// The blocks in use on every heap of the process: the C runtime's has only part of them, for the object itself and
// the module's lists are given out by the system's.
double HeapBytes()
{
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    heaps.resize(GetProcessHeaps(heaps.size(), heaps.data()));
    double bytes = 0;
    for (const HANDLE heap : heaps)
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
            bytes += entry.wFlags & PROCESS_HEAP_ENTRY_BUSY ? entry.cbData : 0;
        HeapUnlock(heap);
    }
    return bytes;
}

// The small song goes ten times a round, so that both sides are exposed to a busy machine for about as long.
double Growth(Project& large, Project& small, void (Project::*change)())
{
    constexpr int kRounds = 5;
    double bestLarge = std::numeric_limits<double>::infinity();
    double bestSmall = bestLarge;
    for (int round = 0; round < kRounds; ++round)
    {
        bestLarge = std::min(bestLarge, large.Time(change));
        double total = 0;
        for (int run = 0; run < kScale; ++run)
            total += small.Time(change);
        bestSmall = std::min(bestSmall, total / kScale);
    }
    return bestLarge / bestSmall;
}

// The worse of moving an early note, and an early controller, onto a note and a controller at the end of their block.
// The host keeps each ahead of the events that it joins.
int CallsToMoveAnEvent(Project& project)
{
    const RZLItemKey block = project.blocks[kBlocks / 2];
    const std::vector<RZLItemKey> keys = project.host.GetSong().Children(block);
    const host::Ticks end = project.host.EventAt(keys.back()).start;
    const LONG channel = project.host.EventAt(keys.back()).channel;
    project.host.AddEvent(block, ControlEvent(end, 1, 64, channel));
    project.host.AddEvent(block, NoteEvent(end, 64, kStep, 100, channel));
    project.Drain();

    const auto isNote = [&](const RZLItemKey& key) { return project.host.EventAt(key).kind == RZL_KIND_NOTE_ON; };
    int worst = 0;
    for (const RZLItemKey& key : {*std::ranges::find_if(keys, isNote), *std::ranges::find_if_not(keys, isNote)})
    {
        project.host.ResetCalls();
        OwnedEvent event;
        project.object->Host().ReadEvent(key, event);
        event.start = end;
        project.object->Edits().ModifyEvent(key, event);
        project.Drain();
        worst = std::max(worst, project.host.Calls());
    }
    return worst;
}

// A drain that puts a selection of many rows back on its events, over the same drain with one row selected. The
// change takes the first note to the end, so that every row moves; it is undone after each round.
double DrainKeepingSelection()
{
    constexpr int kSelectedRows = 10'000;
    constexpr int kRowsPerRange = 10;
    constexpr int kRanges = kSelectedRows / kRowsPerRange;
    constexpr int kRounds = 5;

    TestHost host;
    host.AddTrack();
    const RZLItemKey block = host.AddTrack();
    for (int index = 0; index < kEvents; ++index)
        host.AddEvent(block, NoteEvent(index * kStep, 36 + index % 48, kStep));
    const RZLItemKey first = host.GetSong().Children(block).front();
    TestEditor editor(host);
    ShowWindow(editor.Window(), SW_HIDE);
    const GridDriver grid = editor.Grid();

    std::vector<SpreadRange> many;
    for (UINT range = 0; range < kRanges; ++range)
    {
        const UINT row = range * (kEvents / kRanges);
        many.push_back({row, editlist::kMessageColumn, row + kRowsPerRange - 1, editlist::kMessageColumn});
    }
    const std::vector<SpreadRange> one{{kEvents / 2, editlist::kMessageColumn, kEvents / 2, editlist::kMessageColumn}};

    // The first range loses its first row to the end of the list, where it is a range of its own.
    bool isKept = true;
    const auto drain = [&](const std::vector<SpreadRange>& ranges) {
        grid.Send(SPM_SETRANGES, ranges.size(), ranges.data());
        host::Event moved = host.EventAt(first);
        moved.start = kEvents * kStep;
        const double seconds = bench::Seconds([&] {
            host.Edit([&](host::Song& song) { song.Modify(first, moved); });
            PumpMessages();
        });
        if (ranges.size() > 1)
            isKept = isKept && grid.Send(SPM_GETRANGECOUNT) == LRESULT(ranges.size() + 1);
        host.Undo();
        PumpMessages();
        return seconds;
    };
    double bestMany = std::numeric_limits<double>::infinity();
    double bestOne = bestMany;
    for (int round = 0; round < kRounds; ++round)
    {
        bestMany = std::min(bestMany, drain(many));
        bestOne = std::min(bestOne, drain(one));
    }
    // A selection left on other rows would be a fast wrong answer.
    return isKept ? bestMany / bestOne : std::numeric_limits<double>::infinity();
}

void Measure()
{
    Project large(kEvents);
    Project small(kEvents / kScale);
    small.Build();

    large.host.ResetCalls();
    const double rows = large.Build();
    bench::Report("list-host-calls", large.host.Calls() / rows, 1.5);
    bench::Report("list-build", bench::Ratio([&] { large.Build(); }, [&] { large.Enumerate(); }), 5);
    bench::Report("list-edit-calls", CallsToMoveAnEvent(large), 200);
    bench::Report("list-growth-build", bench::Ratio([&] { large.Build(); }, [&] { small.Build(); }), 15);
    bench::Report("list-growth-quantize", Growth(large, small, &Project::QuantizeAll), 15);
    bench::Report("list-growth-delete", Growth(large, small, &Project::DeleteAll), 15);

    // What the object gives back when it goes, after all those edits and an insertion.
    large.host.AddEvent(large.blocks.front(), NoteEvent(1, 60, kStep));
    large.Drain();
    const double before = HeapBytes();
    large.object.Reset();
    bench::Report("list-bytes", (before - HeapBytes()) / rows, 32);

    bench::Report("list-drain-selection", DrainKeepingSelection(), 4);
}

const bench::Group g_list("list", Measure);

}  // namespace
