// The editor open on a test host, in a window of its own.
#include "tests/kit/test_editor.h"

#include "resources/list_ids.h"

#include <stdexcept>

// Opens the plug-in on the host and its page in the frame, throws if either fails, and then acts
// on the page as a user would: messages are sent to its controls and the queue is pumped before a
// result is read.
TestEditor::TestEditor(TestHost& host, HMODULE module, SIZE size) : frame(size.cx, size.cy)
{
    if (FAILED(plugin.Open(module, host)) || FAILED(page.Open(plugin, frame, GetThreadLocale())))
        throw std::runtime_error("the editor did not open");
    SetFocus(Grid());
    PumpMessages();
}

GridDriver TestEditor::Grid() const
{
    return GridDriver(Control(IDC_GRID));
}

void TestEditor::Command(int id) const
{
    SendMessageW(Window(), WM_COMMAND, id, 0);
    PumpMessages();
}

void TestEditor::ChooseTrack(int trackIndex) const
{
    // Entry 0 comes before the tracks, so track 0 is entry 1, and -1 chooses entry 0.
    SendMessageW(Control(IDC_TRACK), CB_SETCURSEL, trackIndex + 1, 0);
    Command(MAKELONG(IDC_TRACK, CBN_SELCHANGE));
}

void TestEditor::TypeInCell(int row, int column, std::wstring_view text) const
{
    Grid().Click(row, column);
    PressKey(VK_F2);
    // Where F2 opens no editor, nothing is typed, as the keys would go to the grid.
    if (Grid().IsEditing())
    {
        TypeText(text);
        PressKey(VK_RETURN);
    }
    PumpMessages();
}

std::wstring TestEditor::Column(int column) const
{
    std::wstring texts;
    for (int row = 0; row < Grid().RowCount(); ++row)
        texts += (row ? L"|" : L"") + Grid().Text(row, column);
    return texts;
}
