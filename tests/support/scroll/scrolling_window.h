// A window that notes the scroll messages it gets.
#pragma once

#include "tests/fixtures/windows.h"

// A window with scroll bars that notes the scroll messages it gets: U, D, L and R for lines, P for a page down.
struct ScrollingWindow : TestWindow
{
    explicit ScrollingWindow(bool horizontal = true, bool vertical = true)
    {
        SetScrollRange(*this, SB_HORZ, 0, horizontal ? 50 : 0, TRUE);
        SetScrollRange(*this, SB_VERT, 0, vertical ? 50 : 0, TRUE);
        ShowScrollBar(*this, SB_BOTH, TRUE);
        onMessage = [this](UINT message, WPARAM code, LPARAM) -> std::optional<LRESULT> {
            if (message != WM_HSCROLL && message != WM_VSCROLL)
                return {};
            steps += (message == WM_HSCROLL ? "LR??" : "UD?P")[code];
            return steps.size();
        };
    }

    std::string steps;
};
