// The clipboard and the editing commands, routed to the owner or to the open edit.
#include "controls/spread/commands.h"

#include "controls/spread/grid.h"
#include "support/kit/scope.h"

#include <algorithm>
#include <ranges>

namespace spread
{
namespace
{

void PostNotification(const SpreadInst& grid, UINT code)
{
    // Posted rather than sent, so that it waits in the queue instead of running inside the
    // command.
    PostMessageW(grid.window, SPM_NOTIFY, code, 0);
}

void ReportChange(SpreadInst& grid, const SpreadRange& range, UINT flags)
{
    if (!flags)
        return;
    grid.Repaint(range, flags);
    PostNotification(grid, SPN_UPDATE);
    PostNotification(grid, SPN_CHANGED);
}

bool FillClipboard(SpreadInst& grid, const SpreadRange& range, UINT message)
{
    const std::vector<UINT> formats = grid.owner.Formats(range, message);
    if (formats.empty() || !OpenClipboard(grid.window))
        return false;
    const ScopeExit close(CloseClipboard);

    bool emptied = false;
    bool anySet = false;
    for (const UINT format : formats | std::views::reverse)
    {
        UniqueGlobal data(reinterpret_cast<HGLOBAL>(grid.owner.Command(range, message, &format).answer));
        if (!data)
            continue;
        // Emptied only once there is data to put in, so that an owner that yields none leaves the
        // former contents. Emptying again for a later format would drop those already set.
        if (!std::exchange(emptied, true))
            EmptyClipboard();
        if (SetClipboardData(format, data.Get()))
        {
            // From here on the system owns the memory, so it must not be freed. Data that was
            // refused is still ours.
            data.Release();
            anySet = true;
        }
    }
    return anySet;
}

// The owner's repaint flags; nothing when there was nothing to paste.
std::optional<UINT> PasteFirstFormat(SpreadInst& grid, const SpreadRange& range)
{
    const std::vector<UINT> formats = grid.owner.Formats(range, WM_PASTE);
    if (formats.empty() || !OpenClipboard(grid.window))
        return std::nullopt;
    const ScopeExit close(CloseClipboard);

    // Tried in the owner's order. The first format whose memory can be locked decides, and its
    // answer is returned even when it is 0, which Paste still counts as success.
    for (const UINT format : formats)
    {
        const HANDLE handle = GetClipboardData(format);
        const void* bytes = handle ? GlobalLock(handle) : nullptr;
        if (!bytes)
            continue;
        // The bytes belong to the clipboard and may be read only until this unlocks them, so the
        // owner has to copy what it keeps.
        const ScopeExit unlock([handle] { GlobalUnlock(handle); });
        const SpreadPasteData data{bytes, GlobalSize(handle)};
        return grid.owner.Command(range, WM_PASTE, &format, &data).answer;
    }
    return std::nullopt;
}

UINT EditCommands(HWND edit)
{
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The two ends are equal when nothing is selected. Windows offers CF_TEXT for Unicode text
    // too, so one test covers both.
    return (SendMessageW(edit, EM_CANUNDO, 0, 0) ? SPCAN_UNDO : 0) | (start != end ? SPCAN_COPY | SPCAN_CLEAR : 0) |
           (IsClipboardFormatAvailable(CF_TEXT) ? SPCAN_PASTE : 0);
}

}  // namespace

bool CopyToClipboard(SpreadInst& grid, UINT message)
{
    const SpreadRange range = grid.selection.CurrentRange();
    if (!FillClipboard(grid, range, message))
        return false;
    // A cut clears the cells by a second command, and only after the clipboard took something, so
    // that a failed copy loses nothing.
    if (message == WM_CUT)
        ReportChange(grid, range, grid.owner.Command(range, WM_CLEAR).answer);
    return true;
}

bool Paste(SpreadInst& grid)
{
    const SpreadRange range = grid.selection.CurrentRange();
    const std::optional<UINT> flags = PasteFirstFormat(grid, range);
    if (!flags)
        return false;
    // Posted even when the owner answers no flags, in which case ReportChange posts nothing.
    PostNotification(grid, SPN_UPDATE);
    ReportChange(grid, range, *flags);
    return true;
}

void RunCommand(SpreadInst& grid, UINT message)
{
    // Read before the command runs, so that the repaint covers the old range even if the owner
    // moves the selection.
    const SpreadRange range = grid.selection.CurrentRange();
    ReportChange(grid, range, grid.owner.Command(range, message).answer);
}

UINT RunQuietly(SpreadInst& grid, UINT message)
{
    const SpreadRange range = grid.selection.CurrentRange();
    const UINT flags = grid.owner.Command(range, message).answer;
    grid.Repaint(range, flags);
    return flags;
}

UINT AvailableCommands(SpreadInst& grid)
{
    if (grid.edit.IsOpen())
        return EditCommands(grid.edit.Window());

    constexpr std::pair<UINT, UINT> kCommands[] = {
        {WM_UNDO, SPCAN_UNDO}, {WM_CLEAR, SPCAN_CLEAR}, {WM_COPY, SPCAN_COPY}, {WM_CUT, SPCAN_CUT}};
    const SpreadRange range = grid.selection.CurrentRange();
    UINT available = 0;
    for (const auto& [message, bit] : kCommands)
    {
        if (grid.owner.CanDo(range, message))
            available |= bit;
    }
    // Paste is not in the table because it depends on the clipboard as well: one format must be
    // both taken by the owner and available.
    if (std::ranges::any_of(grid.owner.Formats(range, WM_PASTE), IsClipboardFormatAvailable))
        available |= SPCAN_PASTE;
    return available;
}

bool CanUndo(SpreadInst& grid)
{
    if (grid.edit.IsOpen())
        return SendMessageW(grid.edit.Window(), EM_CANUNDO, 0, 0) != 0;
    return grid.state == State::Active && grid.owner.CanDo(grid.selection.CurrentRange(), WM_UNDO);
}

LRESULT Undo(SpreadInst& grid)
{
    return grid.edit.IsOpen() ? SendMessageW(grid.edit.Window(), EM_UNDO, 0, 0) : RunQuietly(grid, WM_UNDO);
}

}  // namespace spread
