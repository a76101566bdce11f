// The rows that the user has chosen, while another thread of the host changes the track list and the rows cannot be
// read for a moment.
#include "editlist/list/event_cells.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_editor.h"

#include <algorithm>
#include <functional>

using namespace editlist;

namespace
{

constexpr int kBeat = host::Song::kDefaultResolution;
constexpr int kNotes = 160;  // Several windows of rows.
constexpr int kVelocityColumn = kFirstDataColumn + 1;

// Where the grid stands, by row numbers.
struct GridView
{
    LRESULT top;
    int current;
    LRESULT column;
    std::vector<SpreadRange> ranges;

    bool operator==(const GridView&) const = default;
};

GridView PlaceOf(const GridDriver& grid)
{
    std::vector<SpreadRange> ranges(grid.Send(SPM_GETRANGECOUNT));
    grid.Send(SPM_GETRANGES, ranges.size(), ranges.data());
    return {grid.Send(SPM_GETTOPROW), grid.CurrentRow(), HIWORD(grid.Send(SPM_GETCURRENT)), ranges};
}

// The times of the rows, which all differ, those of the selected rows if asked.
std::vector<std::wstring> Times(const GridDriver& grid, bool selectedOnly)
{
    const GridView place = PlaceOf(grid);
    std::vector<std::wstring> times;
    for (int row = 0; row < grid.RowCount(); ++row)
    {
        const bool selected = std::ranges::any_of(place.ranges, [&](const SpreadRange& range) {
            return std::min(range.firstRow, range.lastRow) <= UINT(row) &&
                   UINT(row) <= std::max(range.firstRow, range.lastRow);
        });
        if (selected || !selectedOnly)
            times.push_back(grid.Text(row, kMeasuresColumn));
    }
    return times;
}

size_t EventCount(const host::Song& song)
{
    size_t count = 0;
    for (const RZLItemKey& track : song.Children(host::kRoot))
    {
        for (const RZLItemKey& block : song.Children(track))
            count += song.Children(block).size();
    }
    return count;
}

void OnOtherThread(const std::function<void()>& change)
{
    std::jthread(change).join();
}

}  // namespace

template <>
struct doctest::StringMaker<GridView>
{
    static String convert(const GridView& place)
    {
        String text = "top " + toString(place.top) + ", current " + toString(place.current) + " " +
                      toString(place.column) + ", ranges";
        for (const SpreadRange& range : place.ranges)
            text += " " + toString(range.firstRow) + "-" + toString(range.lastRow);
        return text;
    }
};

TEST_CASE("the rows chosen stay chosen when the rows cannot be read after another thread changed the tracks")
{
    TestHost host;
    host.AddTrack({TempoEvent(0, 500'000)});
    std::vector<host::Event> notes;
    for (int note = 0; note < kNotes; ++note)
        notes.push_back(NoteEvent(note * kBeat, 48 + note % 24, kBeat / 2));
    const RZLItemKey piano = host.AddTrack(notes);
    TestEditor editor(host);
    const GridDriver grid = editor.Grid();

    // The host takes the new track back on another thread as soon as the list opens a bracket of its own to read.
    bool undoAtRead = false;
    const DWORD ownThread = GetCurrentThreadId();
    host.onCall = [&](HostCall call) {
        if (call == HostCall::BeginEdit && host.OpenBrackets() == 0 && GetCurrentThreadId() == ownThread &&
            std::exchange(undoAtRead, false))
            OnOtherThread([&] { host.Undo(); });
        return S_OK;
    };

    const struct
    {
        std::string name;
        std::function<void()> trouble;  // As the window hears that a track has come.
        std::function<void()> meanwhile = [] {};
    } cases[] = {
        {"the host fails a search while the rows are read", [&] { host.Fail(HostCall::FindNext, 0, 1); }},
        {"the host fails every search until a command has come", [&] { host.Fail(HostCall::FindNext); },
         [&] {
             // The rows highlighted may not be those chosen, so the command acts on none.
             const size_t events = EventCount(host.GetSong());
             PressKey(VK_DELETE);
             PumpMessages();
             CHECK(EventCount(host.GetSong()) == events);
             host.StopFailing();
         }},
        {"the host takes the track back as the rows are read", [&] { undoAtRead = true; }},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        editor.ChooseTrack(plugin::kAllTracks);
        for (int page = 0; page < 3; ++page)
            PressKey(VK_NEXT);
        PumpMessages();
        const LRESULT top = grid.Send(SPM_GETTOPROW);
        REQUIRE(top > 0);
        grid.Click(top + 2, kVelocityColumn);
        grid.Click(top + 5, kVelocityColumn, MK_SHIFT);
        const GridView chosen = PlaceOf(grid);
        const std::vector<std::wstring> selected = Times(grid, true);
        const std::wstring current = grid.Text(chosen.current, kMeasuresColumn);
        REQUIRE(selected.size() == 4);

        // A track whose note comes before all others, so that every row moves.
        OnOtherThread([&] {
            host.Edit([&](host::Song& song) {
                const RZLItemKey track = song.Insert(host::kRoot, host::Track{.number = 7});
                song.Insert(song.Insert(track, host::Block{0}), NoteEvent(0, 36, 10));
            });
        });
        c.trouble();
        PumpMessages();
        CHECK(PlaceOf(grid) == chosen);
        c.meanwhile();
        CHECK(PlaceOf(grid) == chosen);

        // The next drain that reads the rows puts the choice back on its events.
        OnOtherThread([&] { host.Edit([&](host::Song& song) { song.Insert(piano, NoteEvent(1, 40, 10)); }); });
        PumpMessages();
        CHECK(Times(grid, true) == selected);
        CHECK(grid.Text(grid.CurrentRow(), kMeasuresColumn) == current);
        CHECK(HIWORD(grid.Send(SPM_GETCURRENT)) == kVelocityColumn);
        CHECK(grid.Send(SPM_GETTOPROW) == top);

        // What is deleted is what was chosen.
        const size_t events = EventCount(host.GetSong());
        PressKey(VK_DELETE);
        PumpMessages();
        CHECK(EventCount(host.GetSong()) == events - selected.size());
        for (const std::wstring& time : Times(grid, false))
            CHECK(std::ranges::find(selected, time) == selected.end());
        CHECK(host.OpenBrackets() == 0);

        while (host.Undo())
            ;
        PumpMessages();
    }
}

// The click lands on rows that show what was there before, or nothing, and would take the event now in that row.
TEST_CASE("rows chosen while the rows cannot be read are not acted on, and the choice from before is put back")
{
    TestHost host;
    std::vector<host::Event> notes;
    for (int note = 0; note < kNotes; ++note)
        notes.push_back(NoteEvent(note * kBeat, 48 + note % 24, kBeat / 2));
    host.AddTrack(notes);
    TestEditor editor(host);
    const GridDriver grid = editor.Grid();
    editor.ChooseTrack(plugin::kAllTracks);
    for (int page = 0; page < 3; ++page)
        PressKey(VK_NEXT);
    PumpMessages();
    const LRESULT top = grid.Send(SPM_GETTOPROW);
    REQUIRE(top > 0);

    const struct
    {
        std::string name;
        std::function<void()> gesture;
    } cases[] = {
        {"a click", [&] { grid.Click(top + 5, kVelocityColumn); }},
        {"a range", [&] { grid.Click(top + 5, kVelocityColumn, MK_SHIFT); }},
        {"a key", [&] { PressKey(VK_DOWN); }},
        {"a velocity typed", [&] { editor.TypeInCell(top + 5, kVelocityColumn, L"1"); }},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.name);
        grid.Click(top + 2, kVelocityColumn);
        const std::vector<std::wstring> chosen = Times(grid, true);
        REQUIRE(chosen.size() == 1);
        // A track whose note comes before all others moves every row by one, and the rows cannot be read once.
        OnOtherThread([&] {
            host.Edit([&](host::Song& song) {
                const RZLItemKey track = song.Insert(host::kRoot, host::Track{.number = 7});
                song.Insert(song.Insert(track, host::Block{0}), NoteEvent(0, 36, 10));
            });
        });
        host.Fail(HostCall::FindNext, 0, 1);
        PumpMessages();
        c.gesture();
        PumpMessages();

        const size_t events = EventCount(host.GetSong());
        PressKey(VK_DELETE);
        PumpMessages();
        CHECK(EventCount(host.GetSong()) == events);
        CHECK(Times(grid, true) == chosen);
        CHECK(grid.Send(SPM_GETTOPROW) == top);
        CHECK(editor.Column(kVelocityColumn).find(L"|1|") == std::wstring::npos);

        PressKey(VK_DELETE);
        PumpMessages();
        CHECK(EventCount(host.GetSong()) == events - chosen.size());
        for (const std::wstring& time : Times(grid, false))
            CHECK(std::ranges::find(chosen, time) == chosen.end());

        while (host.Undo())
            ;
        PumpMessages();
        REQUIRE(grid.Send(SPM_GETTOPROW) == top);
    }
}
