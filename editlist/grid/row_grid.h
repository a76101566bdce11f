// A Spread that shows one MIDI event in each row: what the event list and the step recorder's note list share.
#pragma once

#include "controls/spread/spread.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace editlist
{

struct GridColumn
{
    std::wstring header;
    WORD flags;                // SPCOL_ bits. Text is always aligned left.
    int widthFactor = 1;       // The column is so many times as wide as its sample,
    std::wstring sample = {};  // or as its header when there is none.
};

// The column for a start time in measures, beats and ticks.
GridColumn MeasuresColumn();

// In a context menu. A command of 0 is a separator.
struct MenuEntry
{
    UINT command;
    UINT textId;
};

// The rows of a grid with `rowCount` rows that the ranges touch, in order and each once.
std::vector<int> RowsOf(std::span<const SpreadRange> ranges, int rowCount);

class RowGrid
{
public:
    RowGrid(const RowGrid&) = delete;
    RowGrid& operator=(const RowGrid&) = delete;

    HWND Window() const { return m_window; }

    void Recount() const;
    int ShownRowCount() const;

    std::vector<SpreadRange> SelectedRanges() const;
    std::vector<int> SelectedRows() const;

    // The lowest row in which a range of the selection begins.
    std::optional<int> FirstSelectedRow() const;
    // The row of the current cell. It lies past the last row when there are none.
    int CurrentRow() const;

    // Whether the user is in the middle of typing into a cell, or of dragging.
    bool IsInUse() const;

protected:
    RowGrid() = default;
    ~RowGrid() = default;

    // Takes over a grid, which must not outlive this. The columns are numbered from 1: column 0 is not shown.
    void Attach(HWND window, std::span<const GridColumn> columns);

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;

    // Shows a menu at a point of the grid, and returns the command that was chosen, or 0.
    UINT ChooseFromMenu(POINT point, std::span<const MenuEntry> entries) const;

    virtual int RowCount() = 0;

    // Writes the text of a column from 1 up, in the form that is typed when `forEditing` says so. Returns its colour,
    // if it has one of its own.
    virtual std::optional<COLORREF> DescribeCell(int row, int column, bool forEditing, std::span<wchar_t> text) = 0;

    virtual bool MayEdit(int row, int column) = 0;
    virtual void Commit(int row, int column, const wchar_t* text) = 0;
    virtual void DeleteSelection() = 0;

    // A key that is not the grid's own, pressed while a single cell is current.
    virtual void OnKeyDown(UINT key) = 0;

private:
    static UINT CALLBACK RowCountProc(SpreadCallbacks* block);
    static const SpreadCell* CALLBACK CellProc(SpreadCallbacks* block, UINT row, UINT column, UINT purpose);
    static int CALLBACK MayEditProc(SpreadCallbacks* block, UINT row, UINT column, UINT purpose);
    static UINT CALLBACK SetCellProc(SpreadCallbacks* block, UINT row, UINT column, UINT kind, const void* data);
    static UINT_PTR CALLBACK CommandProc(SpreadCallbacks* block, const SpreadRange*, const UINT*,
                                         const SpreadPasteData*, UINT message);
    static BOOL CALLBACK KeyHookProc(SpreadCallbacks* block, const SpreadRange* range, UINT message, WPARAM key,
                                     LPARAM);

    void BuildColumns(std::span<const GridColumn> columns);
    bool IsSelected(UINT row, UINT column) const;

    HWND m_window = nullptr;

    // The grid reads these where they are.
    std::vector<SpreadColumn> m_columns;
    std::wstring m_headers;
    SpreadCell m_cell{};
    wchar_t m_cellText[256] = L"";
};

}  // namespace editlist
