// The grid's option words, and the rules of selecting and moving that follow from them. No window is involved.
#pragma once

#include "controls/spread/selection.h"

namespace spread
{

struct Options
{
    UINT style = 0;     // SPS_
    UINT extended = 0;  // SPS_EX_
    bool appendRow = true;
    bool horizontalBar = true;
    bool verticalBar = true;
    bool ownerSwitch = false;
    // Fixed at creation.
    bool border = false;
    bool frameWithoutFocus = false;
    bool rowSelectLook = false;  // Only the current cell or row is highlighted, with a focus rectangle for a frame.

    static Options FromWindowStyle(DWORD windowStyle);

    bool Has(UINT anyStyle) const { return (style & anyStyle) != 0; }
    bool HasEx(UINT anyExtended) const { return (extended & anyExtended) != 0; }
    bool AllowsRanges() const { return Has(SPS_MULTIROW | SPS_MULTICOLUMN); }
    bool HasRowLines() const { return Has(SPS_HORZLINES) || HasEx(SPS_EX_ASKROWLINES); }
    // The dots keep their place in the window whichever way the cells scroll.
    bool HasDottedLines() const { return Has(SPS_HORZLINES | SPS_VERTLINES) && !Has(SPS_SOLIDLINES); }

    // The cell that becomes current when `cell` is asked for. `topLeft` stands in for a whole row or column where
    // none may be selected.
    Cell Pick(Cell cell, Cell topLeft, const Selection& selection) const;
    // Where a range that began at `first` ends when it is extended to `cell`.
    Cell RangeEnd(Cell first, Cell cell, Cell topLeft) const;
    // The cell that a Ctrl-click on `cell` adds or removes.
    Cell Addition(Cell cell, const Selection& selection) const;
};

// How far the keyboard can go.
struct Reach
{
    Cell last;
    UINT lastWithAppendRow;
    UINT page;
};

// Where a movement key leads; nothing for any other key.
std::optional<Cell> MoveByKey(UINT key, bool shift, Cell from, const Reach& reach, const Options& options);

}  // namespace spread
