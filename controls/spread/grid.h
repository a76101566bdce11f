// One grid window: its state, and the operations that the messages, the keyboard and the pointer share.
//
// The window procedure holds a reference for the length of each message, so a grid outlives an owner that destroys it
// inside a callback. It is then frozen, empty and detached. owner.h gives the rule that callers keep across its calls.
//
// The grid's files, by room (a name alone is a header and its source):
//   spread.h                 all that an owner sees: messages, flags, records and the callback block
//   window.cpp               the window class and its procedure, which only dispatches
//   messages                 the SPM_ messages
//   selection_messages.cpp   those of them that read or set the current cell, the ranges and the view
//   grid                     this record: its life, its font, its columns and its row count
//   grid_navigation.cpp      moving the current cell, selecting, the focus and scrolling
//   grid_repaint.cpp         invalidating by range, and by the repaint flags that the owner answers
//   owner                    the calls to the owner, its default callbacks, and the rule of re-entry
//   options                  the option words, and how they pick, extend and move the current cell
//   selection                cells, ranges and the selection
//   layout                   where the rows, the columns and the headers lie
//   scroll_axis              the scroll state of the rows or of the columns
//   columns                  column widths, column moves and header texts
//   pointer                  the pointer's area, double-clicks, and the press under way
//   gesture                  one press from going down to coming up, and what every press shares
//   row_gestures.cpp         presses in the cells and in the row header
//   column_gestures.cpp      presses in the column header and on its dividers
//   keyboard                 the keys
//   commands                 the clipboard and the editing commands
//   in_place_edit            the edit over the current cell
//   tooltip                  the whole text of a truncated cell
//   cell_content             what a cell shows, measured and drawn
//   cell_controls            the faders, spinners and trackbars embedded in the cells
//   painter                  painting the cells and their lines
//   header_painter.cpp       painting the column header and the row header
//   drawing                  the off-screen strip, and the frames of image strips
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
    Frozen,  // Nothing is painted. Also a grid that has been destroyed.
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
    Reply<LRESULT> NotifyCurrent(UINT code) { return owner.Notify(code, selection.current); }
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
