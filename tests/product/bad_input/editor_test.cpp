// The editor against damaged files and settings, any event a host may give, and anything typed.
#include "host/demo_song.h"
#include "host/failure.h"
#include "host/midi_file.h"
#include "tests/editlist/dialogs/dialog_driver.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/task_memory.h"
#include "tests/product/bad_input/damage.h"

using namespace editlist;
using host::Bytes;

namespace
{

constexpr int kAllTracks = -1;
constexpr SIZE kSmallPage{880, 300};

// Walks depth first, so each track or block is followed by what it holds. The items are copies,
// which lets a list taken before an edit be compared with one taken after it.
std::vector<host::Item> ItemsOf(const host::Song& song, const RZLItemKey& parent = host::kRoot)
{
    std::vector<host::Item> items;
    for (const RZLItemKey& key : song.Children(parent))
    {
        items.push_back(*song.Items().Find(key));
        if (!key.event)
            std::ranges::move(ItemsOf(song, key), std::back_inserter(items));
    }
    return items;
}

// Pieces of what the fields take, and of what they do not.
std::wstring BadText(Random& random)
{
    static constexpr std::wstring_view kPieces[] = {
        L"0",  L"1",     L"17",   L"128", L"8192", L"2147483647", L"4294967296", L"99999999999999999999",
        L"-",  L"+",     L".",    L".",   L":",    L";",          L",",          L"/",
        L" ",  L"1e308", L"0x7F", L"C#",  L"Cb-",  L"nan",        L"%n%s",       L"$(AppName)",
        L"\t", L"\x8",   L"１",   L"ß",   L"ノ",   L"\xD800",     L"\xFFFF"};
    std::wstring text;
    // No pieces at all is possible too, and gives an empty text. The conditional yields a view,
    // and the temporary string from to_wstring lives just long enough for += to copy it.
    for (int left = random() % 6; left > 0; --left)
        text += random() % 4 ? OneOf(random, kPieces) : std::to_wstring(AwkwardNumber(random));
    if (random() % 50 == 0)
        text.append(300, OneOf(random, {L'9', L'.', L'x'}));
    return text;
}

// Of every kind, of none and of several, with anything in the fields.
host::Event BadEvent(Random& random)
{
    host::Event event;
    // A draw without any known kind is usually repeated, so unknown kinds stay in the mix but
    // remain rare.
    do
        event.kind = random() % 4 ? 1u << random() % 23 : RZL_KIND_META;
    while (!(event.kind & RZL_KINDS_ALL) && random() % 8);
    if (random() % 10 == 0)
        event.kind |= AwkwardNumber(random);
    // The cast makes large draws negative, 0xFFFFFFFF becoming -1, and the shift then moves some
    // starts much further out.
    event.start = static_cast<LONG>(AwkwardNumber(random));
    event.start <<= OneOf(random, {0, 0, 0, 16, 31});
    event.channel = AwkwardNumber(random);
    event.flags = random() % 4 ? 0 : random();
    event.port = random() % 4 ? 0 : AwkwardNumber(random);

    const auto byte = [&] { return LOBYTE(AwkwardNumber(random)); };
    if (event.kind & RZL_KINDS_WITH_DATA)
    {
        // Usually 0 to 7 bytes, and one time in eight up to 4999.
        event.bytes.resize(random() % 8 ? random() % 8 : random() % 5000);
        std::ranges::generate(event.bytes, byte);
        // A known type in the first byte lets the odd bytes after it reach the code for that type,
        // instead of stopping at an unknown one.
        if (!event.bytes.empty() && random() % 8)
            event.bytes[0] =
                OneOf(random, {RZL_META_SEQUENCE_NUMBER, RZL_META_TEXT, RZL_META_TRACK_NAME, RZL_META_CHANNEL_PREFIX,
                               RZL_META_TEMPO, RZL_META_SMPTE_OFFSET, RZL_META_TIME_SIGNATURE, RZL_META_KEY_SIGNATURE});
    }
    else
    {
        event.duration = AwkwardNumber(random);
        std::ranges::generate(event.data, byte);
    }
    return event;
}

// What an edit may leave behind. Tracks and blocks pass, as the ranges concern events only. The
// test with host events does not ask this, since BadEvent breaks these ranges on purpose.
bool IsSound(const host::Item& item)
{
    const auto* event = std::get_if<host::Event>(&item);
    return !event || (event->start >= 0 && event->duration >= 0 && event->channel >= RZL_NO_CHANNEL &&
                      event->channel < RZL_CHANNEL_COUNT && std::ranges::max(event->data) <= 127);
}

void PressWhereEnabled(const DialogDriver& dialog, std::initializer_list<int> buttons)
{
    // Each button is asked about just before its press, because the press before it may have
    // changed its state.
    for (const int id : buttons)
    {
        if (dialog.IsEnabled(id))
            dialog.Press(id);
    }
}

struct OpenSong
{
    explicit OpenSong(host::Song song = host::Song()) : host(std::move(song)) {}

    // The texts are dropped: what counts is that every cell can be formatted.
    void ReadRow(int row) const
    {
        for (int column = 0; column <= kLastDataColumn; ++column)
            editor.Grid().Text(row, column);
    }

    // Wherever the cell is edited: in place, or in the event's dialog.
    void TypeInRow(Random& random, int row) const
    {
        ReadRow(row);
        // The page is only 300 high, so the row may be out of view until it is shown.
        editor.Grid().Send(SPM_SHOWCELL, row, kMessageColumn);
        const int column = kTimeCodeColumn + random() % (kLastDataColumn - kTimeCodeColumn + 1);
        const std::wstring text = BadText(random);
        const auto type = [&] { editor.TypeInCell(row, column, text); };
        DialogDriver::Run(editor, type, [&](const DialogDriver& dialog) { TypeInDialog(random, dialog); });
    }

    // Static, so that dialogs opened by a command can use it as well. Fields that are hidden or
    // disabled are passed over, and about half of the others keep what the dialog put there.
    static void TypeInDialog(Random& random, const DialogDriver& dialog, std::initializer_list<int> buttons = {IDOK})
    {
        for (const int id : {IDC_START, IDC_CHANNEL, IDC_FIELD1, IDC_FIELD2, IDC_FIELD3, IDC_FIELD4, IDC_META_TEXT})
        {
            if (IsWindowVisible(dialog.Control(id)) && dialog.IsEnabled(id) && random() % 2)
                dialog.Type(id, BadText(random));
        }
        PressWhereEnabled(dialog, buttons);
    }

    // The action changes nothing, or makes one edit that can be undone. Answers whether it made one.
    bool EditsAtMostOnce(const std::function<void()>& action)
    {
        const host::Song& song = host.GetSong();
        // A copy is needed here, since song is a reference and follows every change.
        const auto before = ItemsOf(song);
        const unsigned version = song.Version();
        const int rows = editor.Grid().RowCount();
        action();
        CHECK(host.OpenBrackets() == 0);

        // One Undo must bring back the old version. Had the action made two edits, the first would
        // still stand and the checks below would fail.
        const bool edited = song.Version() != version;
        if (edited)
            host.Undo();
        PumpMessages();
        CHECK(song.Version() == version);
        // This ends the test instead of going on, because later seeds use the same song and would
        // start from a wrong one.
        REQUIRE((ItemsOf(song) == before));
        CHECK(editor.Grid().RowCount() == rows);
        return edited;
    }

    // The host must be declared before the editor, which is built on it and has to be destroyed
    // first.
    TestHost host;
    TestEditor editor{host, PluginModule(), kSmallPage};
};

// A few events of each kind from the demo song, so that damage is as likely to hit the rare kinds as the notes.
host::Song Sampler()
{
    host::Song song = host::DemoSong();
    std::map<RZLEventKind, int> seen;
    for (const RZLItemKey& track : song.Children(host::kRoot))
        for (const RZLItemKey& block : song.Children(track))
            for (const RZLItemKey& key : song.Children(block))
            {
                const RZLEventKind kind = song.Find<host::Event>(key)->kind;
                // Meta events are kept without being counted. Of any other kind the first three
                // stay, so the fourth note and those after it go.
                if (kind != RZL_KIND_META && ++seen[kind] > 3)
                    song.Remove(key);
            }
    return song;
}

void AcceptWhatIsOffered(const DialogDriver& dialog)
{
    // A visible list without a selection would mean that the settings hold a value the list does
    // not offer.
    for (const int list : {IDC_KIND, IDC_SUB_TYPE, IDC_STEP_SIZE, IDC_STEP_DURATION})
    {
        if (IsWindowVisible(dialog.Control(list)))
            CHECK(ComboBox_GetCurSel(dialog.Control(list)) != CB_ERR);
    }
    // The note comes first, as OK may close the dialog.
    PressWhereEnabled(dialog, {IDC_INSERT_NOTE, IDOK});
}

Bytes SettingsOf(const host::PluginObject& plugin)
{
    Bytes settings;
    REQUIRE(plugin.SaveSettings(settings) == S_OK);
    return settings;
}

}  // namespace

TEST_CASE("a damaged MIDI file is refused, or opens, shows and saves without further change")
{
    // The settings of a fresh editor go into the file too, so the damage can hit them as well as
    // the song.
    const Bytes whole = WriteMidiFile(Sampler(), {.settings = SettingsOf(OpenSong().editor.plugin)});
    ForEachSeed("MIDI files", 30, [&](Random& random) {
        const Bytes damaged = Damaged(random, whole);
        const GuardedBuffer<BYTE> bytes(damaged.size());
        std::ranges::copy(damaged, bytes.begin());
        host::MidiFile file;
        try
        {
            // Only host::Failure counts as a refusal. Any other exception fails the test.
            file = host::ReadMidiFile(bytes);
        }
        catch (const host::Failure&)
        {
            return false;
        }

        // A file that merely lost its end must have been refused, so reaching this line with one
        // is an error.
        const bool wasCut = damaged.size() < whole.size() && std::equal(damaged.begin(), damaged.end(), whole.begin());
        CHECK_FALSE(wasCut);
        // The first save may differ from the damaged bytes. From then on, reading and saving must
        // give the same bytes again.
        const Bytes saved = WriteMidiFile(file.song, file.extras);
        const host::MidiFile again = host::ReadMidiFile(saved);
        CHECK((WriteMidiFile(again.song, again.extras) == saved));

        OpenSong open(std::move(file.song));
        open.editor.plugin.LoadSettings(file.extras.settings);
        open.editor.ChooseTrack(kAllTracks);
        for (int row = 0; row < open.editor.Grid().RowCount(); ++row)
            open.ReadRow(row);
        PumpMessages();
        // The extras are those read from the file, so a difference here can only come from the
        // editor having changed the song by showing it.
        CHECK((WriteMidiFile(open.host.GetSong(), file.extras) == saved));
        return true;
    });
}

TEST_CASE("damaged settings change nothing, or give settings that the editor works with and saves")
{
    OpenSong open(Sampler());
    host::PluginObject& plugin = open.editor.plugin;
    const Bytes usual = SettingsOf(plugin);
    ForEachSeed("settings streams", 30, [&](Random& random) {
        // The plugin is shared by all seeds, so each one starts again from the usual settings.
        REQUIRE(plugin.LoadSettings(usual) == S_OK);
        CHECK(plugin.LoadSettings(Damaged(random, usual)) == S_OK);
        const Bytes taken = SettingsOf(plugin);
        // The damage had no effect on what is saved, so this seed does not count as taken.
        if (taken == usual)
            return false;

        plugin.LoadSettings(taken);
        CHECK((SettingsOf(plugin) == taken));
        // The page is opened anew so that it starts out with the settings just taken.
        open.editor.page.Close();
        REQUIRE(open.editor.page.Open(plugin, open.editor.frame, GetThreadLocale()) == S_OK);
        // The answer is not used: a command need not edit the song, and the seed counts because
        // the settings changed.
        open.EditsAtMostOnce([&] {
            const int command = OneOf(random, {ID_INSERT_EVENT, ID_STEP_RECORDING, ID_PREFERENCES});
            DialogDriver::Run(open.editor, command, AcceptWhatIsOffered);
            CHECK(std::ranges::all_of(ItemsOf(open.host.GetSong()), IsSound));
        });
        return true;
    });
}

TEST_CASE("any event that a host may give is shown, auditioned and edited without harm")
{
    const TaskMemoryWatch memory;
    OpenSong open;
    const RZLItemKey conductor = open.host.AddTrack();
    // Shifting a data value of 60 by these offsets gives 160 or -40, both outside 0 to 127.
    const RZLItemKey block = open.host.AddTrack({}, {.channel = 9, .data1Offset = 100, .data2Offset = -100});
    open.host.AddTrack({NoteEvent(0, 60, kBeat)});
    PumpMessages();
    open.editor.ChooseTrack(kAllTracks);
    open.editor.Command(ID_MONITOR);
    const GridDriver grid = open.editor.Grid();
    // Read while the sound note is the only row, to tell it from the event under test later.
    const std::wstring soundTrack = grid.Text(0, kTrackColumn);

    ForEachSeed("host events", 40, [&](Random& random) {
        // On the conductor track a tempo or a time signature also bends the times of all rows.
        const host::Event event = BadEvent(random);
        const RZLItemKey key = open.host.AddEvent(random() % 2 ? conductor : block, event);
        PumpMessages();
        const bool listed = event.kind & RZL_KINDS_ALL;
        // An event of no known kind gets no row, so the count stays 1.
        CHECK(grid.RowCount() == 1 + listed);

        // The start of the event decides whether it sorts before or after the sound note, so its
        // row has to be looked up.
        const int row = grid.Text(0, kTrackColumn) == soundTrack ? 1 : 0;
        const bool edited = listed && open.EditsAtMostOnce([&] { open.TypeInRow(random, row); });
        // Takes the event out again, so that the next seed finds one row as before.
        open.host.Edit([&](host::Song& song) { song.Remove(key); });
        PumpMessages();
        return edited;
    });
    // Without this, a monitor that never played anything would go unnoticed.
    CHECK_FALSE(open.host.auditioned.empty());
    CHECK(memory.DoubleFrees() == 0);
}

TEST_CASE("whatever is typed changes nothing, or makes one sound edit")
{
    OpenSong open(Sampler());
    const TestEditor& editor = open.editor;
    editor.ChooseTrack(kAllTracks);

    const auto typeInLoopField = [&](Random& random) {
        const HWND field = editor.Control(OneOf(random, {IDC_LOOP_START, IDC_LOOP_END}));
        SetFocus(field);
        // Selects the old text so that typing replaces it. Moving the focus to the grid then ends
        // the entry.
        Edit_SetSel(field, 0, -1);
        TypeText(BadText(random));
        SetFocus(editor.Grid());
    };
    const auto typeInNewEvent = [&](Random& random) {
        DialogDriver::Run(editor, ID_INSERT_EVENT, [&](const DialogDriver& dialog) {
            // The kind is chosen first, because TypeInDialog fills just the fields that are
            // visible and enabled at that moment.
            dialog.Choose(IDC_KIND, static_cast<int>(random() % ComboBox_GetCount(dialog.Control(IDC_KIND))));
            OpenSong::TypeInDialog(random, dialog);
        });
    };
    const auto typeInStepRecorder = [&](Random& random) {
        DialogDriver::Run(editor, ID_STEP_RECORDING, [&](const DialogDriver& dialog) {
            // Both buttons are pressed in one run, and together they may still leave no more than
            // one edit to undo.
            OpenSong::TypeInDialog(random, dialog, {IDC_INSERT_NOTE, IDC_ADD_PHRASE});
        });
    };
    ForEachSeed("typed texts", 40, [&](Random& random) {
        return open.EditsAtMostOnce([&] {
            // Thirteen draws in sixteen go to a cell of a random row.
            switch (random() % 16)
            {
            case 0: typeInLoopField(random); break;
            case 1: typeInNewEvent(random); break;
            case 2: typeInStepRecorder(random); break;
            default: open.TypeInRow(random, random() % editor.Grid().RowCount());
            }
            // This has to run inside the action, because EditsAtMostOnce undoes the edit right
            // after it.
            CHECK(std::ranges::all_of(ItemsOf(open.host.GetSong()), IsSound));
        });
    });
}
