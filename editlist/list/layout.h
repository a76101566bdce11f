// Where the list dialog's controls go when its size changes.
#pragma once

#include <windows.h>

namespace editlist
{

// In the dialog's client coordinates.
struct ListLayout
{
    RECT grid;
    RECT editToolbar;
    RECT transportToolbar;
    RECT loopLabel;
    RECT loopStart;
    RECT loopEnd;
    RECT loopLength;
};

// `layout` is the present one, with each toolbar at the size of its buttons. The hidden track selector marks the top
// row, and `digit` is the size of a character.
ListLayout Arrange(ListLayout layout, const RECT& trackSelector, SIZE client, SIZE digit);

void LayOut(HWND dialog);

}  // namespace editlist
