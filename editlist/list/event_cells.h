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

std::vector<GridColumn> EventColumns();

void FormatCell(CVqRZLPlugin& plugin, const RZLItemKey& key, const RZLMidiEvent& event, int column, bool forEditing,
                std::span<wchar_t> text);

CellEditor EditorOfCell(CVqRZLPlugin& plugin, const RZLItemKey& key, int column);

// One undoable edit. S_FALSE when the text changes nothing or the event is gone, kTextRefused when it is no value of
// the cell.
HRESULT StoreCell(CVqRZLPlugin& plugin, const RZLItemKey& key, int column, const wchar_t* text);

// Plays an event as its track would: on the track's channel, and with its offsets.
HRESULT AuditionEvent(CVqRZLPlugin& plugin, const RZLItemKey& key);

}  // namespace editlist
