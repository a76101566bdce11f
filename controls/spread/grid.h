// One grid window: its state, and the operations that the messages, the keyboard and the pointer share.
//
// The window procedure holds a reference for the length of each message, so a grid outlives an owner that destroys it
// inside a callback. It is then empty and detached, and whatever was under way runs out without effect.
#pragma once

#include "controls/spread/cell_controls.h"
#include "controls/spread/drawing.h"
#include "controls/spread/in_place_edit.h"
#include "controls/spread/layout.h"
#include "controls/spread/owner.h"
#include "controls/spread/pointer.h"
#include "controls/spread/tooltip.h"

namespace spread
{

enum class State
{
    AwaitingOwner,  // No callbacks yet; nothing is painted.
    Active,
    Frozen,  // Nothing is painted.
};

enum class Select
{
    No,
    Yes
};

enum Timer : UINT_PTR
{
    kHeaderDragTimer = 1,
    kCellDragTimer = 2,
    kTooltipTimer = 3
};

struct SortMarker
{
    UINT column = SPREAD_WHOLE;
    bool pointsDown = true;
};

class SpreadInst
{
public:
    SpreadInst(HWND gridWindow, const CREATESTRUCTW& creation);
    void OnDestroy();

    // Size and contents: grid.cpp.
    HFONT Font() const;
    void SetFont(HFONT font);
    void InvalidateLayout();
    void EnsureLayout();
    void OnSize();
    // Fits the columns and the scroll ranges to the client area.
    void Arrange();
    SpreadLayout Columns() const;
    void SetColumns(const SpreadLayout& columns);
    void SetFrozenColumns(UINT count);
    std::vector<std::wstring_view> HeaderLines(UINT column) const;
    void SetCallbacks(const SpreadCallbacks* callbacks);
    // Returns the previous count.
    UINT Recount(UINT repaintFromRow = 0);
    void Freeze();
    void Thaw();

    // Selecting and scrolling: grid_navigation.cpp.
    LRESULT NotifyCurrent(UINT code) { return owner.Notify(code, selection.current); }
    void SetCurrent(Cell cell, Select select);
    // Returns whether the range changed.
    bool ExtendTo(Cell cell);
    void AddRange(Cell cell);
    void Deselect(Cell cell);
    void OnFocus(bool gained, HWND other);
    // A whole row or column leaves that axis where it is.
    void ScrollTo(Cell topLeft);
    void Show(Cell cell);
    void OnScroll(int bar, UINT code, UINT thumb);

    // Invalidating: grid_repaint.cpp.
    void RepaintAll() const;
    void RepaintCells(const SpreadRange& range) const;
    // Also where the headers show that the range is selected.
    void RepaintWithHeaders(const SpreadRange& range) const;
    void RepaintSelection() const;
    // By the SPR_ flags that the owner answered.
    void Repaint(const SpreadRange& range, UINT flags);
    void StoreCell(Cell cell, UINT kind, const void* data);

    const HWND window;
    State state = State::AwaitingOwner;
    bool focused = false;
    bool needsErase = true;
    UINT dialogCode = DLGC_WANTARROWS | DLGC_WANTCHARS;
    SortMarker marker;
    Options options;
    Sizing sizing;
    Layout layout;
    Selection selection;
    Owner owner;
    InPlaceEdit edit{*this};
    Tooltip tooltip{*this};
    CellControls controls{*this};
    Pointer pointer{*this};
    Strip strip;

private:
    static constexpr UINT kBuiltInColumns = 66;

    int RowHeaderImageWidth();
    void UpdateScrollBars();
    void ScrollPixels(RECT area, int dx, int dy);
    RECT DirtyRect(const SpreadRange& range) const;
    UINT AskChangeExtent(UINT row);

    bool m_layoutDirty = true;
    HFONT m_font = nullptr;
    std::array<SpreadColumn, kBuiltInColumns> m_builtInColumns{};
    UINT m_columnCapacity = kBuiltInColumns;
    const wchar_t* m_headerTexts = L"";
};

}  // namespace spread
