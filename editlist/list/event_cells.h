// An event as a row of cells: what each column shows, how it is edited, and storing what was typed. No window here.
#pragma once

#include "editlist/grid/row_grid.h"
#include "plugin/object/plugin.h"

namespace editlist
{

enum EventColumn : int
{
    kTrackColumn = 1,
    kTimeCodeColumn,
    kMeasuresColumn,
    kChannelColumn,
    kMessageColumn,
    kFirstDataColumn,
    kLastDataColumn = kFirstDataColumn + kDataFields.size() - 1,
};

enum class CellEditor
{
    None,
    InPlace,
    Dialog,
};

// Who lets the in-place edit open in a column's cells.
enum class EditGate
{
    None,  // Nobody: it never opens.
    Cell,  // The grid asks of each cell first.
    List,  // The grid opens it unasked, and the list refuses it in a cell that may not be edited.
    Grid,  // The grid opens it unasked, and what is typed there is never stored.
};

// In the order of EventColumn.
std::vector<GridColumn> EventColumns();

// None for a column that the list does not have.
EditGate EditGateOf(int column);

void FormatCell(CVqRZLPlugin& plugin, const RZLItemKey& key, const RZLMidiEvent& event, int column, bool forEditing,
                std::span<wchar_t> text);

CellEditor EditorOfCell(CVqRZLPlugin& plugin, const RZLItemKey& key, int column);

// One undoable edit. S_FALSE when the text changes nothing or the event is gone, kTextRefused when it is no value of
// the cell.
HRESULT StoreCell(CVqRZLPlugin& plugin, const RZLItemKey& key, int column, const wchar_t* text);

// Plays an event as its track would: on the track's channel, and with its offsets.
HRESULT AuditionEvent(CVqRZLPlugin& plugin, const RZLItemKey& key);

}  // namespace editlist
