// The filter, quantize, preferences and About dialogs.
#include "tests/editlist/dialogs/dialog_driver.h"
#include "tests/fixtures/shell_recorder.h"
#include "tests/fixtures/task_memory.h"

using namespace editlist;

namespace
{

// Toggles the tree's entries with the space bar, and returns the marks as "x" and "-".
std::string Toggle(const DialogDriver& dialog, std::initializer_list<size_t> entries)
{
    const HWND tree = dialog.Control(IDC_KIND_TREE);
    SetFocus(tree);
    std::string marks;
    for (HTREEITEM item = TreeView_GetRoot(tree); item; item = TreeView_GetNextSibling(tree, item))
    {
        TreeView_SelectItem(tree, item);
        // The marks gathered so far number the entry at hand: with two of them, this is entry 2.
        if (std::ranges::count(entries, marks.size()))
            PressKey(VK_SPACE);
        // Read after the key, so the string shows the state that the toggling leaves. A state of 1
        // is checked; entry 1 toggled from eight clear boxes gives "-x------".
        marks += TreeView_GetCheckState(tree, item) == 1 ? 'x' : '-';
    }
    return marks;
}

// Adds a fourth track, number 3, whose notes and control change lie off the grid, and shows it.
// `played` has to stay declared before `loose`, because members are initialized in that order and
// the track is built from it.
struct LooseSong : DialogSong
{
    const std::vector<host::Event> played{NoteEvent(10, 60, 500), ControlEvent(300, 7, 1), NoteEvent(700, 62, 100),
                                          SysexEvent(710, {0x7E, 0xF7}), NoteEvent(1000, 64, 1000)};
    const RZLItemKey loose = host.AddTrack(played);

    LooseSong()
    {
        PumpMessages();
        editor.ChooseTrack(3);
    }
};

}  // namespace

TEST_CASE_FIXTURE(DialogSong, "the filter hides the checked kinds")
{
    host.AddEvent(verse, ShortEvent(kMeasure, RZL_KIND_PROGRAM_CHANGE, {1}));
    host.AddEvent(verse, ShortEvent(kMeasure, RZL_KIND_BANK_PROGRAM, {0, 0, 1}));
    host.AddEvent(verse, ShortEvent(kMeasure + kBeat, RZL_KIND_NOTE_OFF, {62, 0, 40}));  // Hidden with the notes.
    PumpMessages();
    // The script does not press OK, so the driver cancels the dialog. The list keeps its eight
    // rows, and the next opening starts from clear boxes again.
    Open(ID_EVENT_FILTER, [&](const DialogDriver& dialog) { CHECK(Toggle(dialog, {1}) == "-x------"); });
    CHECK(Grid().RowCount() == 8);

    Open(ID_EVENT_FILTER, [&](const DialogDriver& dialog) {
        CHECK(Toggle(dialog, {0, 2}) == "x-x-----");
        dialog.Press(IDOK);
    });
    CHECK(editor.Column(kMessageColumn) == L"Control Change|Sysex"s);

    Open(ID_EVENT_FILTER, [&](const DialogDriver& dialog) {
        CHECK(Toggle(dialog, {1, 2, 3, 4, 5, 6, 7}) == "xx-xxxxx");
        dialog.Press(IDOK);
    });
    // Entry 2 was just cleared, and both the plain program change and the one with a bank are
    // back, so one box governs the two kinds.
    CHECK(editor.Column(kMessageColumn) == L"Sysex|Program Change|Program Change"s);

    // With every box checked, system exclusive and meta events still show.
    Open(ID_EVENT_FILTER, [&](const DialogDriver& dialog) {
        CHECK(Toggle(dialog, {2}) == "xxxxxxxx");
        dialog.Press(IDOK);
    });
    editor.ChooseTrack(-1);
    CHECK(editor.Column(kMessageColumn) == L"Meta|Sysex"s);

    // The same choice again reads nothing from the host.
    host.ResetCalls();
    Open(ID_EVENT_FILTER, [&](const DialogDriver& dialog) { dialog.Press(IDOK); });
    CHECK(editor.Column(kMessageColumn) == L"Meta|Sysex"s);
    // A new search of the song would show that the list was loaded again for nothing.
    CHECK(host.Calls(HostCall::FindFirst) == 0);
    CHECK(host.OpenBrackets() == 0);
    CHECK(!host.GetSong().UndoLabel());
}

TEST_CASE_FIXTURE(LooseSong, "a track is quantized as the options say, as one edit")
{
    // On the triplet grid of 320 ticks, 300 goes to 320, 700 to 640 and 1000 to 960. Durations
    // round the same way but not down to nothing: 100 becomes 480 on quarters and 240 on eighths.
    // The sysex at 710 stays put even when not just notes are quantized.
    const struct
    {
        const wchar_t* resolution;
        bool starts, durations, notesOnly;
        std::vector<host::Event> result;
    } cases[] = {
        {L"Quarter Note Triplet",
         true,
         false,
         false,
         {NoteEvent(0, 60, 500), ControlEvent(320, 7, 1), NoteEvent(640, 62, 100), played[3],
          NoteEvent(960, 64, 1000)}},
        {L"Quarter Note",
         true,
         true,
         true,
         {NoteEvent(0, 60, 480), played[1], NoteEvent(480, 62, 480), played[3], NoteEvent(960, 64, 960)}},
        {L"8th Note",
         false,
         true,
         true,
         {NoteEvent(10, 60, 480), played[1], NoteEvent(700, 62, 240), played[3], NoteEvent(1000, 64, 960)}},
    };
    host.AddEvent(conductor, TimeSignatureEvent(0, 3, 2));  // The meter has no say in a note's length.
    const std::string before = Contents();
    for (const auto& test : cases)
    {
        Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
            dialog.Choose(IDC_RESOLUTION, test.resolution);
            dialog.Check(IDC_QUANTIZE_STARTS, test.starts);
            dialog.Check(IDC_QUANTIZE_DURATIONS, test.durations);
            dialog.Check(IDC_NOTES_ONLY, test.notesOnly);
            dialog.Press(IDOK);
        });
        CHECK(Describe(host.EventsOf(loose)) == Describe(test.result));
        // Undoing the edit puts the loose times back, so each case starts from the same events.
        CheckOneEdit(L"Quantize MIDI events", before);
    }

    Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
        CHECK(dialog.Text(IDC_RESOLUTION) == L"8th Note"s);
        // The options of the last OK come back when the dialog is opened again. This time it is
        // cancelled, and the song must stay as it is.
        CHECK(!dialog.IsChecked(IDC_QUANTIZE_STARTS));
    });
    CHECK(Contents() == before);
}

TEST_CASE_FIXTURE(LooseSong, "a selection is quantized once, wherever its rows have moved")
{
    // The first range runs backwards over rows 3 and 2, the second covers row 2 again, and the
    // third is row 0.
    const SpreadRange overlapping[] = {{3, 0, 2, 0}, {2, SPREAD_WHOLE, 2, SPREAD_WHOLE}, {0, 0, 0, 0}};
    Grid().Send(SPM_SETRANGES, std::size(overlapping), reinterpret_cast<LPARAM>(overlapping));
    const TaskMemoryWatch memory;
    std::string before;
    Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
        // Row 0 goes while the dialog is open, and the other events move up one row. The selection
        // must stay with its events, not with the row numbers.
        host.GetSong().Remove(host.GetSong().Children(loose).front());
        // Taken after the removal, as undoing the quantizing must not bring the removed event
        // back.
        before = Contents();
        dialog.Check(IDC_SELECTION_ONLY, true);
        dialog.Press(IDOK);
    });
    // Of the selected events one is gone and the sysex is not quantized. That leaves the note at
    // 700, stored once although two ranges cover it.
    CHECK(host.Calls(HostCall::ModifyItem) == 1);
    CHECK(memory.LiveBlocks() == 0);
    CHECK(Describe(host.EventsOf(loose)) == Describe({played[1], NoteEvent(480, 62, 480), played[3], played[4]}));
    CheckOneEdit(L"Quantize MIDI events", before);

    host.AddTrack();
    PumpMessages();
    editor.ChooseTrack(4);
    Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
        // The new track is empty, so there is nothing to select, and the choice applied before
        // must not show as checked.
        CHECK(!dialog.IsEnabled(IDC_SELECTION_ONLY));
        CHECK(!dialog.IsChecked(IDC_SELECTION_ONLY));
        dialog.Press(IDOK);
    });

    // Applied without a selection, the choice of one is forgotten.
    editor.ChooseTrack(3);
    Grid().Click(0, kMessageColumn);
    Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
        CHECK(dialog.IsEnabled(IDC_SELECTION_ONLY));
        CHECK(!dialog.IsChecked(IDC_SELECTION_ONLY));
    });
}

TEST_CASE_FIXTURE(LooseSong, "no other track is quantized in place of one that the host has removed")
{
    editor.ChooseTrack(1);
    Open(ID_QUANTIZE, [&](const DialogDriver& dialog) {
        // Track number 1 now belongs to the next track, so going by the number would quantize the
        // wrong events.
        RemoveTrack(intro);
        dialog.Press(IDOK);
    });
    CHECK(host.Calls(HostCall::ModifyItem) == 0);
}

TEST_CASE_FIXTURE(DialogSong, "ports hold as soon as they are chosen")
{
    Open(ID_PREFERENCES, [&](const DialogDriver& dialog) {
        CHECK(dialog.Entries(IDC_OUTPUT_PORT) == L"(None)|Synth|Sampler"s);
        CHECK(dialog.Text(IDC_INPUT_PORT) == L"Keyboard"s);
        // OK is not pressed and the driver cancels the dialog, yet both choices must hold.
        dialog.Choose(IDC_OUTPUT_PORT, L"Sampler");
        dialog.Choose(IDC_INPUT_PORT, L"Pads");
    });
    editor.Command(ID_MONITOR);
    Grid().Click(3, kMessageColumn);
    REQUIRE(host.auditioned.size() == 1);
    // Sampler is entry 2 of the list but output 1 of the host, because "(None)" comes first.
    CHECK(host.auditioned[0].port == host.outputs[1].id);
    Open(ID_STEP_RECORDING, [](const DialogDriver& dialog) { CHECK(dialog.Text(IDC_STEP_PORT) == L"Pads"s); });

    Open(ID_PREFERENCES, [&](const DialogDriver& dialog) {
        dialog.Choose(IDC_OUTPUT_PORT, L"(None)");
        dialog.Press(IDOK);
    });
    // Without an output port there is nothing to monitor with, so the button is disabled.
    CHECK(!SendMessageW(editor.Control(IDC_EDIT_TOOLBAR), TB_ISBUTTONENABLED, ID_MONITOR, 0));
}

TEST_CASE("ports without a name are numbered, and a list without ports is disabled")
{
    TestHost host;
    // The ports are changed before the editor is created. The numbers count from 1, so the output
    // at index 1 is shown as Port 2.
    host.outputs[1].name.clear();
    host.inputs.clear();
    const TestEditor editor(host);
    CHECK(DialogDriver::Run(editor, ID_PREFERENCES, [](const DialogDriver& dialog) {
        CHECK(dialog.Entries(IDC_OUTPUT_PORT) == L"(None)|Synth|Port 2"s);
        CHECK(dialog.Text(IDC_INPUT_PORT) == L"(None)"s);
        CHECK(!dialog.IsEnabled(IDC_INPUT_PORT));
    }));

    // There is no track either.
    CHECK(!DialogDriver::Run(editor, ID_STEP_RECORDING, [](const DialogDriver&) {}));
    CHECK(DialogDriver::Run(editor, ID_INSERT_EVENT, [](const DialogDriver& dialog) { dialog.Press(IDOK); }));
    // Unlike step recording, the insert dialog opens without a track, but its OK must not ask the
    // host to store anything.
    CHECK(host.Calls(HostCall::InsertItem) == 0);
}

TEST_CASE_FIXTURE(DialogSong, "the About box names the editor, credits its libraries and leads to the home page")
{
    // Has to exist before the click below, so that the page is recorded.
    const ShellRecorder shell;
    Open(ID_ABOUT, [](const DialogDriver& dialog) {
        CHECK(WindowText(dialog) == L"About Orva TANO ZEZO Vedi Ruzive"s);
        CHECK(dialog.Text(IDC_ABOUT_VERSION) == L"Version 1.0 (Build 1385)"s);
        for (const wchar_t* library : {L"libpng", L"zlib"})
            CHECK(dialog.Text(IDC_ABOUT_NOTICE).find(library) != std::wstring::npos);

        const HWND logo = dialog.Control(IDC_ABOUT_LOGO);
        // The messages of one click, with the mouse at (10, 10) in the logo. The page must open
        // once for the three of them.
        for (const UINT message : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP})
            SendMessageW(logo, message, 0, MAKELPARAM(10, 10));
        PumpMessages();
        CHECK(ShellRecorder::opened.size() == 1);
    });
}
