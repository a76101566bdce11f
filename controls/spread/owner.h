// The grid's side of its owner: the callback block with its defaults, and the notifications.
//
// The rule of re-entry. Any call to the owner may come back to the grid before it returns: destroy it, install other
// callbacks, change its rows or columns, release its embedded controls, or end the press under way. So:
// - A question (the row count, a row, a cell, whether a cell may be edited, a column's ideal width, whether a key or a
//   command is taken, the clipboard formats, the colours to paint in) answers plainly. A record that a block answers
//   after it was taken out is dropped here, and the grid reads an answer before it calls again. Every call to the owner
//   goes through this class; what is only posted to it cannot come back.
// - Everything else (a notification, storing a cell, a change extent, a command) answers with a Reply, which says
//   whether the call left the grid intact: not destroyed, and the press that was under way still running. A caller
//   that goes on relying on either tests that; one that relies on neither says so by discarding the reply
//   (std::ignore). Across a run of calls, such as a focus change or a commit, a Watch taken before them tells the same.
// - Rows and columns are read again from the layout after a call, as the owner may have changed them.
// A destroyed grid is detached and empty, so that whatever a caller does after that without a test runs out without
// effect.
#pragma once

#include "controls/spread/selection.h"

#include <array>
#include <string_view>
#include <tuple>

namespace spread
{

constexpr POINT kNoPoint{-1, -1};

inline std::wstring_view TextOf(const SpreadCell& cell)
{
    return {cell.text, cell.length};
}

// What an acting call answers, and whether it left the grid intact.
template <typename Answer>
struct [[nodiscard]] Reply
{
    Answer answer;
    bool intact;
};

class Owner
{
public:
    Owner(HWND grid, HWND parent);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Null installs the default block.
    void Install(const SpreadCallbacks* callbacks);
    // From here on nothing reaches the owner. Interrupts.
    void Detach();
    // Tells the calls under way that the grid they came from is no longer intact: its press has ended.
    void Interrupt() { ++m_interruptions; }
    UINT Interruptions() const { return m_interruptions; }
    const SpreadCallbacks& Block() const { return m_block; }

    HWND NotifyWindow() const { return m_notifyWindow; }
    void SetNotifyWindow(HWND window) { m_notifyWindow = window; }
    Reply<LRESULT> Notify(UINT code, Cell cell, POINT point = kNoPoint);
    Reply<LRESULT> NotifyColumnMoved(UINT source, UINT target, POINT point);

    // The questions. Never more than SPREAD_MAX_ROWS.
    UINT CountRows();
    const SpreadRow& Row(UINT row);
    // The text of a cell is good until the next call.
    SpreadCell GetCell(Cell cell, UINT purpose = SPP_DISPLAY);
    SpreadCell GetRowHeader(UINT row, UINT purpose = SPP_DISPLAY);
    int MayEdit(Cell cell, UINT purpose);
    int IdealWidth(UINT column);
    bool ConsumesKey(SpreadRange range, WPARAM key, LPARAM keyData);
    bool CanDo(SpreadRange range, UINT message);
    // The clipboard formats that the owner offers or takes for WM_CUT, WM_COPY or WM_PASTE.
    std::vector<UINT> Formats(SpreadRange range, UINT message);
    // Lets the parent set the text and back colours of `dc`, with WM_CTLCOLORSPREAD or WM_CTLCOLOREDIT.
    void ChooseColors(UINT message, HDC dc) const;

    // The acting calls, which answer repaint flags, or for WM_CUT and WM_COPY an HGLOBAL.
    Reply<UINT> SetCell(Cell cell, UINT kind, const void* data);
    Reply<UINT> ChangeExtent(Cell cell);
    Reply<UINT_PTR> Command(SpreadRange range, UINT message, const UINT* format = nullptr,
                            const SpreadPasteData* data = nullptr);

private:
    template <typename Call>
    auto Act(Call call) -> Reply<decltype(call())>;
    SpreadNotify Record(UINT code, Cell cell, POINT point) const;
    LRESULT Send(const NMHDR& header) const;

    HWND m_grid;
    HWND m_notifyWindow;
    SpreadCallbacks m_block{};
    UINT m_installCount = 0;
    UINT m_interruptions = 0;
    std::array<wchar_t, SPREAD_TEXT_BUFFER_LENGTH> m_textBuffer{};
};

// Taken before a run of calls that may reach the owner; tells afterwards whether they left the grid intact.
class Watch
{
public:
    explicit Watch(const Owner& owner) : m_owner(owner), m_interruptions(owner.Interruptions()) {}

    bool Intact() const { return m_owner.Interruptions() == m_interruptions; }

private:
    const Owner& m_owner;
    UINT m_interruptions;
};

}  // namespace spread
