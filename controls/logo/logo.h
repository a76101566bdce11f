// The logo strip: a logo that lights up under the mouse and, to its right, the window text and a row of small buttons.
// A click on a button posts WM_COMMAND to the parent. A click on the logo opens the home page, unless LGM_SETLOGOCLICK
// asks for WM_COMMAND too. The control's id and the buttons' ids must be above 0.
#pragma once

#include "support/kit/api.h"

// Unless they say otherwise, the messages return TRUE for success.
constexpr UINT LGM_REMOVEBUTTONS = 0x600;
constexpr UINT LGM_ADDTEXTBUTTON = 0x601;   // wParam: MAKEWPARAM(id, repaint); lParam: the text, cut at 63 characters.
constexpr UINT LGM_SETLOGOCLICK = 0x602;    // wParam: whether the logo posts WM_COMMAND. Returns it.
constexpr UINT LGM_ADDIMAGEBUTTON = 0x603;  // wParam: id; lParam: the index in the image lists.
constexpr UINT LGM_SETIMAGES = 0x604;       // wParam: an image list, which stays the caller's. Set it before adding.
constexpr UINT LGM_SETHOTIMAGES = 0x605;    // Likewise; also for checked and pressed buttons.
constexpr UINT LGM_SETDISABLEDIMAGES = 0x606;
constexpr UINT LGM_CHECKBUTTON = 0x607;   // wParam: id; lParam: boolean.
constexpr UINT LGM_ENABLEBUTTON = 0x608;  // Likewise.

// All that a control without a window text ever posts to its parent: the logo was clicked.
constexpr UINT LGN_LOGOCLICKED = 0x614;

VQAPI BOOL WINAPI LogoInitialize(HINSTANCE module, const wchar_t* className);
VQAPI BOOL WINAPI LogoTerminate(HINSTANCE module, const wchar_t* className);

// The library's bitmap resources that the windows created from now on show.
VQAPI void WINAPI LogoSetBitmapIds(UINT normalId, UINT hoverId);
