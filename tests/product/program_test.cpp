// The host program and the DLL together, in a process of their own, driven by the keyboard and the mouse.
#include "editlist/list/event_cells.h"
#include "host/app/commands.h"
#include "host/midi_file.h"
#include "resources/list_ids.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_editor.h"

#include <filesystem>

using namespace editlist;

namespace
{

constexpr int kBeat = host::Song::kDefaultResolution;

// Each key's press and release go into the middle of the list, so the chord nests: Ctrl and Z
// become Ctrl down, Z down, Z up, Ctrl up. The input goes to whichever window has the keyboard.
void SendKeys(std::initializer_list<WORD> chord)
{
    std::vector<INPUT> inputs;
    for (const WORD key : chord)
    {
        const auto middle = inputs.begin() + inputs.size() / 2;
        inputs.insert(middle, {{.type = INPUT_KEYBOARD, .ki{.wVk = key}},
                               {.type = INPUT_KEYBOARD, .ki{.wVk = key, .dwFlags = KEYEVENTF_KEYUP}}});
    }
    SendInput(inputs.size(), inputs.data(), sizeof(INPUT));
}

void SendText(std::wstring_view text)
{
    // The low byte is the virtual key; the shift state in the high byte is dropped. The text may
    // therefore hold only characters typed without Shift, along with Enter and Tab.
    for (const wchar_t character : text)
        SendKeys({LOBYTE(VkKeyScanW(character))});
}

class Program
{
public:
    explicit Program(const std::wstring& song)
    {
        wchar_t self[MAX_PATH];
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        const std::wstring program = std::filesystem::path(self).replace_filename(L"listhost.exe");
        // Both paths are quoted because they may contain spaces. The string is not const, since
        // CreateProcessW may write to its command line.
        std::wstring line = L'"' + program + L"\" \"" + song + L'"';
        STARTUPINFOW startup{sizeof startup};
        PROCESS_INFORMATION started;
        REQUIRE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
        CloseHandle(started.hThread);
        m_process.Reset(started.hProcess);

        // The window is found by its class alone, so an earlier instance must be gone by now.
        REQUIRE(PumpUntil([&] { return IsWindowVisible(m_window = FindWindowW(host::kWindowClass, nullptr)); }));
        // SendInput reaches only the foreground window, so keys sent sooner would go elsewhere.
        REQUIRE(PumpUntil([&] { return GetForegroundWindow() == m_window; }));
    }

    // Ends the program when a failed REQUIRE leaves the test early. After Quit has succeeded the
    // process is already over, and this does nothing.
    ~Program() { TerminateProcess(m_process.Get(), EXIT_FAILURE); }

    GridDriver Grid() const { return GridDriver(Control(IDC_GRID)); }
    // The controls belong to the editor's frame, the first child of the main window, and not to
    // the main window itself.
    HWND Control(int id) const { return GetDlgItem(GetWindow(m_window, GW_CHILD), id); }
    std::wstring Title() const { return WindowText(m_window); }

    // GetWindowText does not reach into another process's controls.
    std::wstring ControlText(int id) const
    {
        wchar_t text[64] = L"";
        SendMessageW(Control(id), WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
        return text;
    }

    // Asks the grid which cell lies under a point, moving up from the bottom until the row fits
    // and then left from the right edge until the column does. If the cell is not in view, the
    // scan runs out and the wait at the end fails.
    void Click(int row, int column) const
    {
        constexpr int kStep = 5;
        const RECT area = ClientRect(Grid());
        POINT point{area.right / 2, area.bottom / 2};
        const auto cellAt = [&] { return Grid().Send(SPM_CELLFROMPOINT, point.x, point.y); };
        for (point.y = area.bottom; point.y > 0 && LOWORD(cellAt()) != row;)
            point.y -= kStep;
        for (point.x = area.right; point.x > 0 && HIWORD(cellAt()) != column;)
            point.x -= kStep;

        ClientToScreen(Grid(), &point);
        SetCursorPos(point.x, point.y);
        INPUT click[] = {{.type = INPUT_MOUSE, .mi{.dwFlags = MOUSEEVENTF_LEFTDOWN}},
                         {.type = INPUT_MOUSE, .mi{.dwFlags = MOUSEEVENTF_LEFTUP}}};
        SendInput(std::size(click), click, sizeof(INPUT));
        // The click is only queued for the other process. Without this wait, the next keys could
        // act on the cell that was current before.
        REQUIRE(PumpUntil([&] { return Grid().Send(SPM_GETCURRENT) == MAKELONG(row, column); }));
    }

    bool Shows(int rows) const
    {
        return PumpUntil([&] { return Grid().RowCount() == rows; });
    }

    // If the program does not end in time, the result is STILL_ACTIVE, which a caller's comparison
    // with EXIT_SUCCESS turns into a failure.
    DWORD Quit() const
    {
        PostMessageW(m_window, WM_CLOSE, 0, 0);
        DWORD status = STILL_ACTIVE;
        PumpUntil([&] { return GetExitCodeProcess(m_process.Get(), &status) && status != STILL_ACTIVE; });
        return status;
    }

private:
    UniqueHandle m_process;
    HWND m_window = nullptr;
};

// Eight notes, one on each beat.
void WriteScale(const std::wstring& path)
{
    TestHost host;
    host.AddTrack({TempoEvent(0, 250'000)});
    const RZLItemKey block = host.AddTrack();
    for (BYTE step = 0; step < 8; ++step)
        host.AddEvent(block, NoteEvent(step * kBeat, 60 + step, kBeat / 2));
    const host::Bytes file = host::WriteMidiFile(host.GetSong(), {});
    WriteBytes(path, std::string(file.begin(), file.end()));
}

// Each note as "number@start:velocity".
std::string ReadNotes(const std::wstring& path)
{
    const std::string bytes = ReadBytes(path);
    const host::Song song = host::ReadMidiFile(host::Bytes(bytes.begin(), bytes.end())).song;
    std::string notes;
    // The notes are in the first block of the second track, behind the tempo track. A missing
    // track or block makes at() throw.
    for (const RZLItemKey& key : song.Children(song.Children(song.Children({}).at(1)).at(0)))
    {
        const host::Event& note = *song.Find<host::Event>(key);
        notes +=
            std::to_string(note.data[0]) + '@' + std::to_string(note.start) + ':' + std::to_string(note.data[1]) + ' ';
    }
    return notes;
}

}  // namespace

TEST_CASE("a song is opened, edited, undone, looped, played, saved and opened again")
{
    const std::wstring song = NewFolder() + L"scale.mid";
    WriteScale(song);
    {
        const Program program(song);
        REQUIRE(program.Shows(8));

        program.Click(0, kFirstDataColumn + 1);
        SendKeys({VK_F2});
        SendText(L"77\r");
        CHECK(PumpUntil([&] { return program.Title() == L"scale.mid* - List Editor"; }));
        program.Click(1, kMeasuresColumn);
        SendKeys({VK_F2});
        // The second note moves from 480 to 480 + 120 = 600, still before the third at 960, so the
        // rows keep their order.
        SendText(L"1.2.120\r");

        SendKeys({VK_CONTROL, VK_END});
        // Selects the last two rows, so the notes 66 and 67 go and six are left.
        SendKeys({VK_SHIFT, VK_UP});
        SendKeys({VK_DELETE});
        REQUIRE(program.Shows(6));
        program.Click(2, kTrackColumn);
        SendKeys({VK_DELETE});
        REQUIRE(program.Shows(5));
        SendKeys({VK_CONTROL, 'Z'});
        REQUIRE(program.Shows(6));

        program.Click(5, kMessageColumn);
        SendText(L"o");
        program.Click(2, kMessageColumn);
        SendText(L"iq ");
        // The order matters: row 2 is current when play starts, so only seeing row 4 first and
        // then row 2 shows that play has jumped back.
        for (const int row : {4, 2})
            CHECK(PumpUntil([&] { return program.Grid().CurrentRow() == row; }));
        SendText(L" ");
        CHECK(program.ControlText(IDC_LOOP_START) == L"1.3.000");
        // Row 5 is at 2400, five beats in, which is the second beat of the second measure. Row 2
        // at 960 gives the loop start in the same way.
        CHECK(program.ControlText(IDC_LOOP_END) == L"2.2.000");

        SendKeys({VK_MENU, 'L'});
        SendText(L"1.1\t");
        CHECK(PumpUntil([&] { return program.ControlText(IDC_LOOP_START) == L"1.1.000"; }));

        SendKeys({VK_CONTROL, 'S'});
        CHECK(PumpUntil([&] { return program.Title() == L"scale.mid - List Editor"; }));
        CHECK(program.Quit() == EXIT_SUCCESS);
    }
    // Shows the new velocity of 77, the move to 600, and note 62 at 960 brought back by the undo.
    CHECK(ReadNotes(song) == "60@0:77 61@600:100 62@960:100 63@1440:100 64@1920:100 65@2400:100 ");

    const Program again(song);
    CHECK(again.Shows(6));
    CHECK(again.Quit() == EXIT_SUCCESS);
}
