// How to find the host's window, and its commands for WM_COMMAND.
#pragma once

#include <windows.h>

namespace host
{

constexpr wchar_t kWindowClass[] = L"ListHostWindow";

enum Command : WORD
{
    kOpen = 1000,
    kSave,
    kSaveAs,
    kExit,
    kUndo,
    kRedo,
    kFirstTrack,          // And up: the entries of the page's track selector.
    kLastTrack = 0x7FFF,  // The page's own commands lie outside this whole range.
};

}  // namespace host
