// The widths, the order and the header texts of columns. No window is involved.
#pragma once

#include "controls/spread/options.h"

#include <string_view>

namespace spread
{

// The pixels of a column that has a width of its own; 0 for one that takes a share.
int FixedPixels(const SpreadColumn& column, int digitWidth);

// Computes every pixel width from `freeWidth`, the room right of the row header. Returns whether any changed.
bool FitColumns(std::span<SpreadColumn> columns, int freeWidth, int digitWidth, const Options& options);

// Gives the column the width, or the share, that comes closest to so many pixels.
void ResizeColumn(SpreadColumn& column, int pixels, int digitWidth);

// Moves the columns of `moved` so that they start at `target`, unless that lies among them.
void MoveColumns(std::span<SpreadColumn> columns, Span moved, UINT target);

// The lines of the column's header text, split at line feeds: one at least.
std::vector<std::wstring_view> HeaderLines(const SpreadColumn& column, const wchar_t* pool);

}  // namespace spread
