// Registering the window class of a control whose window points to an instance record.
#include "controls/window_class.h"

#include "support/window/window.h"

// Registers a control class that redraws on any change of size, receives double-clicks and
// reserves room in each window for one pointer.
BOOL RegisterControlClass(HINSTANCE module, const wchar_t* className, WNDPROC windowProc, HCURSOR cursor,
                          int background)
{
    // The background is a colour index plus one, as Windows expects; index 0 would otherwise read
    // as no brush.
    const WNDCLASSW windowClass{.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS,
                                .lpfnWndProc = windowProc,
                                .cbWndExtra = sizeof(void*),
                                .hInstance = module,
                                .hCursor = cursor,
                                .hbrBackground = reinterpret_cast<HBRUSH>(background + 1),
                                .lpszClassName = className};
    return VqRegisterClass(&windowClass) != 0;
}
