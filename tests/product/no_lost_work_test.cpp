// A user works at random while the host plays, and changes the song from another thread.
#include "editlist/list/event_cells.h"
#include "host/demo_song.h"
#include "host/player.h"
#include "plugin/object/settings.h"
#include "resources/list_ids.h"
#include "tests/fixtures/random_user.h"
#include "tests/fixtures/seeded.h"
#include "tests/fixtures/test.h"

#include <cstring>

using namespace editlist;

namespace
{

using Contents = std::vector<std::pair<RZLItemKey, host::Item>>;

// Walks depth first, so a parent stands before its children. The items are copied, which lets a
// snapshot outlive later edits. Each key is looked up without a check, so the song must not change
// during the walk.
void Collect(const host::Song& song, const RZLItemKey& parent, Contents& contents)
{
    for (const RZLItemKey& key : song.Children(parent))
    {
        contents.emplace_back(key, *song.Items().Find(key));
        Collect(song, key, contents);
    }
}

Contents ContentsOf(const host::Song& song)
{
    Contents contents;
    Collect(song, host::kRoot, contents);
    return contents;
}

// What another part of the application might do. The song stays about the same size.
void ChangeSomething(host::Song& song, std::mt19937& random)
{
    constexpr size_t kUsualSize = 300;
    // One of 64 times, half a beat apart: at a resolution of 480, a draw of 7 gives 7 * 480 / 2 =
    // 1680. With so few times, events often coincide.
    const host::Ticks time = random() % 64 * song.Resolution() / 2;
    const Contents contents = ContentsOf(song);
    // Key and item are copies, so the cases below may change them freely. The modulo needs a song
    // that is not empty; this function helps by never removing the conductor's track.
    auto [key, item] = contents[random() % contents.size()];
    const bool isConductor = key.track == contents.front().first.track;

    switch (random() % 4)
    {
    case 0:
        // An event is removed whenever it is drawn, but a track or block, which takes its contents
        // along, only one time in four.
        if (key.event || (!isConductor && random() % 4 == 0))
            song.Remove(key);
        break;
    case 1:
        if (auto* event = std::get_if<host::Event>(&item))
            event->start = time;
        else if (auto* block = std::get_if<host::Block>(&item))
            block->start = time;
        // A track gets here with its item unchanged, so the host is also asked for modifications
        // that alter nothing.
        song.Modify(key, item);
        break;
    default:
        if (contents.size() > kUsualSize)
            break;
        // Only a drawn track leads to a new one, and only while there are fewer than six. A drawn
        // block or event keeps its key, and the notes go into that block.
        if (!key.block && song.Children(host::kRoot).size() < 6)
            key = song.Insert(host::kRoot, host::Track{.number = static_cast<DWORD>(2 + random() % 1'000'000)});
        if (!key.block)
            key = song.Insert(key, host::Block{time});
        // A note's start counts from its block, so in a new block at 960 the first note sounds at
        // 1920. The velocity starts at 1, because MIDI takes a note-on of velocity 0 for a
        // note-off.
        for (int count = 0; count < 4; ++count)
            song.Insert(plugin::BlockOf(key), NoteEvent(time + count, random() % 128, 100, 1 + random() % 127));
    }
}

std::wstring RowText(DWORD track, std::wstring_view time, std::wstring_view value)
{
    return std::to_wstring(track) + L' ' + std::wstring(time) + L' ' + std::wstring(value);
}

struct Row
{
    host::Ticks time;
    DWORD track;
    std::wstring text;

    // Compares in the order of the members, so sorting goes by time, then track, then text.
    // CheckRows relies on that order.
    auto operator<=>(const Row&) const = default;
};

// The rows as the host's song and the editor's saved settings say they should be.
std::vector<Row> ExpectedRows(TestHost& host, const TestEditor& editor)
{
    host::Bytes stream;
    plugin::SettingsRecord settings;
    REQUIRE(editor.plugin.SaveSettings(stream) == S_OK);
    // The record is the last part of the stream, at an offset that need not be aligned, hence the
    // copy.
    std::memcpy(&settings, stream.data() + stream.size() - sizeof settings, sizeof settings);
    // The first entry of the box stands for all tracks, which the settings hold as -1. Track 0 is
    // therefore entry 1.
    REQUIRE(SendMessageW(editor.Control(IDC_TRACK), CB_GETCURSEL, 0, 0) == settings.trackIndex + 1);

    const host::Song& song = host.GetSong();
    const std::vector<RZLItemKey> tracks = song.Children(host::kRoot);
    std::vector<Row> rows;
    for (const auto& [key, item] : ContentsOf(song))
    {
        const auto* event = std::get_if<host::Event>(&item);
        if (!event || !(event->kind & settings.kindMask) ||
            (settings.trackIndex >= 0 && key.track != tracks.at(settings.trackIndex).track))
        {
            continue;
        }
        // An event's start is relative to its block, while the grid shows the time in the song.
        const host::Ticks time = song.Find<host::Block>(plugin::BlockOf(key))->start + event->start;
        const DWORD track = song.Find<host::Track>(plugin::TrackOf(key))->number;
        LONG measure, beat, tick;
        host.TimeToMBT(time, RZL_TIME_HOST, 0, &measure, &beat, &tick);
        wchar_t position[48];
        wsprintfW(position, L"%d.%d.%03d", measure, beat, tick);
        const std::wstring velocity = L"On Velocity (" + std::to_wstring(event->data[1]) + L')';
        rows.push_back({time, track, RowText(track, position, event->kind == RZL_KIND_NOTE_ON ? velocity : L"")});
    }
    std::ranges::sort(rows);
    return rows;
}

void CheckRows(TestHost& host, const TestEditor& editor)
{
    const std::vector<Row> expected = ExpectedRows(host, editor);
    const GridDriver grid = editor.Grid();
    REQUIRE(grid.RowCount() == std::ssize(expected));

    // Rows of one time and track may stand in any order here; the plug-in's own tests hold them to the host's.
    std::vector<Row> shown = expected;
    // Each row keeps the time and track expected at its position and takes only its text from the
    // grid. The sort can then swap rows within one time and track, but a row that stands at a
    // wrong time still shows up as a difference.
    for (int row = 0; row < grid.RowCount(); ++row)
    {
        const bool isNote = grid.Text(row, kMessageColumn) == L"Note On";
        shown[row].text = RowText(std::stoul(grid.Text(row, kTrackColumn)), grid.Text(row, kMeasuresColumn),
                                  isNote ? grid.Text(row, kFirstDataColumn + 1) : L"");
    }
    std::ranges::sort(shown);
    for (size_t row = 0; row < shown.size(); ++row)
        REQUIRE(shown[row].text == expected[row].text);
}

}  // namespace

TEST_CASE("whatever is done, the rows end up matching the host, and undoing it all restores the song")
{
    constexpr int kStepsPerRound = 100;
    TestHost host(host::DemoSong());
    const Contents original = ContentsOf(host.GetSong());
    TestEditor editor(host);
    const host::Player player(host);
    RandomUser user(editor, host, FirstSeed());
    // Drawn from only on the other thread. The user is seeded separately, as a generator must not
    // be shared between threads without a lock.
    std::mt19937 random(FirstSeed());

    const int steps = SeededCount(1500);
    for (int step = 0; step < steps; step += kStepsPerRound)
    {
        CAPTURE(step);
        // Every third round is quiet, so that a row which the user's own edit left wrong is not put right by chance.
        const bool isQuiet = step / kStepsPerRound % 3 == 0;
        {
            // Leaving the scope asks the thread to stop and joins it, so the song stands still
            // before the rows are checked. In a quiet round the loop ends before its first change.
            const std::jthread otherThread([&](std::stop_token stop) {
                for (; !isQuiet && !stop.stop_requested(); Sleep(random() % 40))
                    host.Edit([&](host::Song& song) { ChangeSomething(song, random); });
            });
            user.Work(kStepsPerRound);
        }
        // Lets the list handle what the other thread's last changes left in the queue; before that
        // its rows may be out of date.
        PumpMessages();
        REQUIRE(host.OpenBrackets() == 0);
        CheckRows(host, editor);
    }

    std::map<std::wstring, int> undone;
    // The label is read before each undo, so it names the edit about to be taken back. The loop
    // ends when the host has none left.
    for (; const auto label = host.GetSong().UndoLabel(); host.Undo())
        ++undone[*label];
    PumpMessages();
    CHECK(ContentsOf(host.GetSong()) == original);
    CheckRows(host, editor);

    std::string summary =
        std::to_string(steps) + " steps, " + std::to_string(user.DialogSteps()) + " in dialogs; undone:";
    for (const auto& [label, count] : undone)
        summary += ' ' + std::to_string(count) + " \"" + Utf8(label) + '"';
    MESSAGE(summary);
    // Guards against a run that passes because the user did too little: some steps must reach a
    // dialog, and at least two kinds of edit must have been undone.
    CHECK(user.DialogSteps() > 0);
    CHECK(undone.size() > 1);
}
