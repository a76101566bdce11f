// The grid's side of its owner: the callback block with its defaults, and the notifications.
//
// Any of these calls may come back to a grid with other rows or columns, or to one that has been destroyed.
#pragma once

#include "controls/spread/selection.h"

#include <array>
#include <string_view>

namespace spread
{

constexpr POINT kNoPoint{-1, -1};

inline std::wstring_view TextOf(const SpreadCell& cell)
{
    return {cell.text, cell.length};
}

class Owner
{
public:
    Owner(HWND grid, HWND parent);
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    // Null installs the default block.
    void Install(const SpreadCallbacks* callbacks);
    // From here on nothing reaches the owner.
    void Detach();
    const SpreadCallbacks& Block() const { return m_block; }

    HWND NotifyWindow() const { return m_notifyWindow; }
    void SetNotifyWindow(HWND window) { m_notifyWindow = window; }
    LRESULT Notify(UINT code, Cell cell, POINT point = kNoPoint);
    void NotifyColumnMoved(UINT source, UINT target, POINT point);

    // Never more than SPREAD_MAX_ROWS.
    UINT CountRows();
    const SpreadRow& Row(UINT row);
    // The text of a cell is good until the next call.
    SpreadCell GetCell(Cell cell, UINT purpose = SPP_DISPLAY);
    SpreadCell GetRowHeader(UINT row, UINT purpose = SPP_DISPLAY);
    int MayEdit(Cell cell, UINT purpose);
    UINT SetCell(Cell cell, UINT kind, const void* data);
    UINT ChangeExtent(Cell cell);
    int IdealWidth(UINT column);
    bool ConsumesKey(SpreadRange range, WPARAM key, LPARAM keyData);
    bool CanDo(SpreadRange range, UINT message);
    // The clipboard formats that the owner offers or takes for WM_CUT, WM_COPY or WM_PASTE.
    std::vector<UINT> Formats(SpreadRange range, UINT message);
    UINT_PTR Command(SpreadRange range, UINT message, const UINT* format = nullptr,
                     const SpreadPasteData* data = nullptr);

private:
    SpreadNotify Record(UINT code, Cell cell, POINT point) const;
    LRESULT Send(const NMHDR& header) const;

    HWND m_grid;
    HWND m_notifyWindow;
    SpreadCallbacks m_block{};
    UINT m_installCount = 0;
    std::array<wchar_t, SPREAD_TEXT_BUFFER_LENGTH> m_textBuffer{};
};

}  // namespace spread
