// The transport from the list: keys and buttons, and the list following playback.
#include "tests/editlist/list/small_song.h"
#include "tests/fixtures/beeps.h"

using namespace editlist;

namespace
{

struct PlayingSong : SmallSong
{
    // Playback is stepped by hand. The run is read from the transport at each call, so the step
    // belongs to the playback now going on even after a restart, and the messages are pumped so
    // that the editor has caught up before the test checks it.
    void PlayTo(host::Ticks cursor)
    {
        host.GetTransport().Advance(Transport().run, cursor);
        PumpMessages();
    }

    std::wstring LoopFields() const
    {
        return WindowText(editor.Control(IDC_LOOP_START)) + L' ' + WindowText(editor.Control(IDC_LOOP_END));
    }

    bool IsEnabled(int toolbar, int command) const
    {
        return SendMessageW(editor.Control(toolbar), TB_ISBUTTONENABLED, command, 0);
    }
};

}  // namespace

TEST_CASE_FIXTURE(PlayingSong, "keys and buttons drive the transport")
{
    // Row 3 is the first note of the second block, at 2 * kMeasure; the first block's events at 0,
    // kBeat and kMeasure fill rows 0 to 2.
    Grid().Click(3, kMessageColumn);
    PressKey(VK_SPACE);
    CHECK(Transport().IsPlaying());
    PlayTo(3 * kMeasure);
    editor.Command(ID_PAUSE);
    CHECK(!Transport().IsPlaying());
    CHECK(Transport().cursor == 3 * kMeasure);

    // Shift+Space starts from 0 both times: first with the transport paused, then in the middle of
    // playback, where it restarts instead of stopping as plain Space does below.
    for (const host::Ticks playedTo : {0, kMeasure})
    {
        PlayTo(playedTo);
        PressKey(VK_SPACE, MK_SHIFT);
        CHECK(Transport().IsPlaying());
        CHECK(Transport().cursor == 0);
    }
    PressKey(VK_SPACE);
    CHECK(!Transport().IsPlaying());

    editor.Command(ID_GO_TO_END);
    // The end is the start of the last event, not where that note stops sounding: row 4 begins at
    // 2 * kMeasure + kBeat. Pause then starts playback from there, since nothing is playing.
    CHECK(Grid().Send(SPM_GETCURRENT) == MAKELONG(4, kMessageColumn));
    CHECK(Transport().cursor == 2 * kMeasure + kBeat);
    editor.Command(ID_PAUSE);
    CHECK(Transport().IsPlaying());
    CHECK(Transport().cursor == 2 * kMeasure + kBeat);

    editor.Command(ID_STOP);
    editor.ChooseTrack(2);
    host.Edit([&](host::Song& song) { song.Remove(drums); });
    PumpMessages();
    REQUIRE(Grid().RowCount() == 0);
    host.GetTransport().SetCursor(kBeat);
    for (const int command : {ID_GO_TO_END, ID_GO_TO_START})
    {
        editor.Command(command);
        CHECK(Transport().cursor == kBeat);
    }
}

TEST_CASE_FIXTURE(PlayingSong, "Space and the letters act only while a single cell is selected")
{
    constexpr UINT kWhole = SPREAD_WHOLE;
    const std::pair<SpreadRange, bool> cases[] = {
        {{3, kMessageColumn, 3, kMessageColumn}, true},
        {{3, kMessageColumn, 4, kMessageColumn}, false},
        {{3, kMessageColumn, 3, kFirstDataColumn}, false},
        {{kWhole, kMessageColumn, kWhole, kMessageColumn}, false},
        {{3, kWhole, 3, kWhole}, false},
    };
    for (const auto& [range, acts] : cases)
    {
        CAPTURE(range.firstRow);
        CAPTURE(range.firstColumn);
        CAPTURE(range.lastRow);
        CAPTURE(range.lastColumn);
        Grid().Click(3, kMessageColumn);
        REQUIRE(Grid().Send(SPM_SETRANGES, 1, &range));
        PressKey('I');
        PressKey(VK_SPACE);
        CHECK(Transport().IsPlaying() == acts);
        CHECK(Transport().loopStart == (acts ? 2 * kMeasure : 0));
        // Space toggles, and the loop start is compared with 0, so each case has to begin stopped
        // and without a loop.
        editor.Command(ID_STOP);
        host.GetTransport().SetLoop(0, 0);
        PumpMessages();
    }
}

TEST_CASE_FIXTURE(PlayingSong, "the list follows playback, forwards and after a jump, without moving the cursor")
{
    editor.Command(ID_PLAY_FROM_START);
    // The row followed is the last one begun: one tick before kBeat is still row 0, kBeat itself
    // is row 1, and 2 * kMeasure + 5 skips row 2 and lands on row 3. The cursor keeps its odd
    // ticks, as following must not set it back to the row's start.
    const std::pair<host::Ticks, int> steps[] = {{1, 0}, {kBeat - 1, 0}, {kBeat, 1}, {2 * kMeasure + 5, 3}};
    for (const auto& [cursor, row] : steps)
    {
        PlayTo(cursor);
        CHECK(Grid().CurrentRow() == row);
        CHECK(Transport().cursor == cursor);
    }
    host.GetTransport().SetCursor(kBeat + 1);
    PumpMessages();
    CHECK(Grid().CurrentRow() == 1);

    // Following must not close an open cell editor: playback runs past the last event, yet the
    // editor stays open and the half-typed value is not stored, so there is nothing to undo.
    Grid().DoubleClick(1, kFirstDataColumn);
    TypeText(L"1");
    PlayTo(9 * kMeasure);
    CHECK(Grid().IsEditing());
    CHECK(!host.GetSong().UndoLabel());
}

TEST_CASE_FIXTURE(PlayingSong, "when the list gets shorter the song plays on, and is still followed")
{
    editor.Command(ID_PLAY_FROM_START);
    SUBCASE("by choosing another track")
    {
        PlayTo(3 * kMeasure);
        editor.ChooseTrack(2);
        CHECK(Transport().IsPlaying());
        CHECK(Transport().cursor == 3 * kMeasure);
    }
    SUBCASE("by an edit")
    {
        // Playback stands on row 2 when the first block goes. The second block's notes then grow
        // from two to four, so a row 2 exists again, but at 2 * kMeasure + 1 the first of them is
        // playing, row 0.
        PlayTo(kMeasure + 1);
        PlayTo(kMeasure + 2);
        host.Edit([&](host::Song& song) { song.Remove(intro); });
        host.AddEvent(verse, NoteEvent(2 * kBeat, 65, kBeat));
        host.AddEvent(verse, NoteEvent(3 * kBeat, 67, kBeat));
        PlayTo(2 * kMeasure + 1);
        CHECK(Transport().IsPlaying());
        CHECK(Grid().CurrentRow() == 0);
    }
}

TEST_CASE_FIXTURE(PlayingSong, "the position is drawn to its last pixel")
{
    const HWND position = editor.Control(IDC_POSITION);
    const auto inkOf = [&](const wchar_t* text) {
        SetWindowTextW(position, text);
        return Snapshot(position).Count(GetSysColor(COLOR_WINDOWTEXT), ClientRect(position));
    };
    REQUIRE(inkOf(L"0.0.001") > 0);
    // Both texts hold the same characters in another order, so they have equal ink unless the
    // right edge cuts into the last one, which is a 1 in one text and a 0 in the other.
    CHECK(inkOf(L"1.0.000") == inkOf(L"0.0.001"));
}

TEST_CASE_FIXTURE(PlayingSong, "a loop is marked at rows, at the cursor, or by typing")
{
    CHECK(!IsEnabled(IDC_TRANSPORT_TOOLBAR, ID_LOOP));
    Grid().Click(4, kMessageColumn);
    PressKey('O');
    Grid().Click(3, kMessageColumn);
    PressKey('I');
    PressKey('Q');
    PumpMessages();
    CHECK(LoopFields() == L"3.1.000 3.2.000");
    CHECK(Transport().loopStart == 2 * kMeasure);
    CHECK(Transport().IsLooping());
    CHECK(IsEnabled(IDC_TRANSPORT_TOOLBAR, ID_LOOP));

    editor.Command(ID_PLAY_FROM_START);
    PlayTo(7);
    // The cursor at tick 7 lies before the loop's start, so the new end takes the start back with
    // it. The loop is then empty: its flag stays set, but the button is disabled.
    editor.Command(ID_MARK_LOOP_END);
    CHECK(LoopFields() == L"1.1.007 1.1.007");
    PumpMessages();
    CHECK((Transport().flags & RZL_TRANSPORT_LOOP) != 0);
    CHECK(!IsEnabled(IDC_TRANSPORT_TOOLBAR, ID_LOOP));

    // A field takes 50 characters; the first 49 of a longer text may well read as a time, but are not that text.
    const auto padded = [](std::wstring text, size_t length) { return text.append(length - text.size(), L' '); };
    // The cases build on one another, each starting from the loop that the last one left. Beat and
    // tick may be left out, so 5 is 5.1.000. A length counts from 1 like a time: 2.1.000 is one
    // measure, which puts the end at 3.4.000 for a start at 2.4.000. A start of 9 lies past that
    // end and takes it along.
    const struct
    {
        int field;
        std::wstring typed;
        std::wstring_view shown;
        bool refused = false;
    } cases[] = {
        {IDC_LOOP_END, L"5", L"1.1.007 5.1.000"},
        {IDC_LOOP_START, L"2.3 ", L"2.3.000 5.1.000"},
        {IDC_LOOP_END, L"6.", L"2.3.000 6.1.000"},
        {IDC_LOOP_START, L"\u30002.4.\t", L"2.4.000 6.1.000"},
        {IDC_LOOP_LENGTH, L"2.1.000", L"2.4.000 3.4.000"},
        {IDC_LOOP_START, L"9", L"9.1.000 9.1.000"},
        {IDC_LOOP_END, padded(L"12", 50), L"9.1.000 12.1.000"},
        {IDC_LOOP_END, padded(L"13", 51), L"9.1.000 12.1.000", true},
        {IDC_LOOP_START, padded(L"3", 49) + L"later" + padded(L"", 8), L"9.1.000 12.1.000", true},
        {IDC_LOOP_START, L"?", L"9.1.000 12.1.000", true},  // What is no time leaves the loop where it is.
        {IDC_LOOP_START, L"", L"9.1.000 12.1.000", true},
        {IDC_LOOP_END, L"-3", L"9.1.000 12.1.000", true},
        {IDC_LOOP_LENGTH, L"1.2.000 later", L"9.1.000 12.1.000", true},
    };
    for (const auto& c : cases)
    {
        CAPTURE(Utf8(c.typed));
        const std::pair loop{Transport().loopStart, Transport().loopEnd};
        BeepCounter beeps;
        SetFocus(editor.Control(c.field));
        SetWindowTextW(editor.Control(c.field), c.typed.c_str());
        // The field is taken when the focus leaves it.
        SetFocus(Grid());
        CHECK(LoopFields() == c.shown);
        CHECK(beeps.Take() == c.refused);
        if (c.refused)
            CHECK(std::pair{Transport().loopStart, Transport().loopEnd} == loop);
    }

    // The start takes the end along just as Tab arrives there.
    SetFocus(editor.Control(IDC_LOOP_START));
    SetWindowTextW(editor.Control(IDC_LOOP_START), L"10");
    // This moves the focus on as Tab does and selects the text there, so the 12 typed next
    // replaces the old end.
    SendMessageW(editor.Window(), WM_NEXTDLGCTL, 0, FALSE);
    TypeText(L"12");
    SetFocus(Grid());
    CHECK(LoopFields() == L"10.1.000 12.1.000");

    host.GetTransport().SetLoop(0, kMeasure);
    PumpMessages();
    CHECK(LoopFields() == L"1.1.000 2.1.000");
}

TEST_CASE_FIXTURE(PlayingSong, "solo is an undoable edit of the chosen track, and its button follows the host")
{
    const HWND toolbar = editor.Control(IDC_EDIT_TOOLBAR);
    // A click on a check button flips it before the command arrives, which is imitated here. After
    // the undo the button must show the track's state again.
    SendMessageW(toolbar, TB_CHECKBUTTON, ID_SOLO, TRUE);
    editor.Command(ID_SOLO);
    CHECK(host.GetSong().Find<host::Track>(plugin::TrackOf(intro))->flags == (RZL_TRACK_MIDI | RZL_TRACK_SOLO));
    CHECK(host.GetSong().UndoLabel() == L"Solo MIDI sub track");
    host.Undo();
    PumpMessages();
    CHECK(!SendMessageW(toolbar, TB_ISBUTTONCHECKED, ID_SOLO, 0));

    editor.ChooseTrack(0);
    CHECK(!IsEnabled(IDC_EDIT_TOOLBAR, ID_SOLO));
    host.Fail(HostCall::GetProperty);
    editor.ChooseTrack(1);
    CHECK(IsEnabled(IDC_EDIT_TOOLBAR, ID_SOLO));
    CHECK(!IsEnabled(IDC_TRANSPORT_TOOLBAR, ID_PLAY));
}

TEST_CASE_FIXTURE(PlayingSong, "a double click presses a toolbar's button, and opens nothing beside it")
{
    // The timer's callback is a plain function pointer and cannot capture, so the count is static
    // and set to 0 by hand.
    static int boxes;
    boxes = 0;
    // A box opened by the double click would be modal and keep SendMessageW from returning. The
    // timer still runs in the box's own message loop, where it closes the box and counts it.
    SetTimer(editor.frame, 1, USER_TIMER_MINIMUM, [](HWND frame, UINT, UINT_PTR, DWORD) CALLBACK {
        if (const HWND box = GetLastActivePopup(frame); box != frame)
            boxes += EndDialog(box, IDCANCEL);
    });
    const HWND toolbar = editor.Control(IDC_TRANSPORT_TOOLBAR);
    for (const int separatorThenButton : {1, 2})
    {
        RECT item{};
        SendMessageW(toolbar, TB_GETITEMRECT, separatorThenButton, reinterpret_cast<LPARAM>(&item));
        for (const UINT message : {WM_LBUTTONDBLCLK, WM_LBUTTONUP})
            SendMessageW(toolbar, message, 0, MAKELONG((item.left + item.right) / 2, (item.top + item.bottom) / 2));
    }
    CHECK(boxes == 0);
    CHECK(Transport().IsPlaying());
}

TEST_CASE_FIXTURE(PlayingSong, "both toolbars have tooltips, though not for Help")
{
    const auto tipOf = [&](int toolbar, UINT command) {
        const auto tooltip = reinterpret_cast<HWND>(SendMessageW(editor.Control(toolbar), TB_GETTOOLTIPS, 0, 0));
        NMTTDISPINFOW request{.hdr{tooltip, command, TTN_GETDISPINFOW}};
        SendMessageW(editor.Window(), WM_NOTIFY, command, reinterpret_cast<LPARAM>(&request));
        return std::wstring(request.szText);
    };
    CHECK(tipOf(IDC_EDIT_TOOLBAR, ID_MARK_LOOP_END) == L"Mark Loop End (O)");
    CHECK(tipOf(IDC_TRANSPORT_TOOLBAR, ID_LOOP) == L"Loop Playback (Q)");
    CHECK(tipOf(IDC_EDIT_TOOLBAR, ID_HELP_CONTENTS).empty());
}
