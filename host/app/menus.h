// The main window's menu bar and keyboard shortcuts.
#pragma once

#include "host/song.h"

namespace host
{

HMENU CreateMenuBar();
HACCEL CreateShortcuts();

// Brings the bar up to date with the song's history and with the page's track selector.
void UpdateMenuBar(HMENU bar, const Song& song, HWND trackSelector);

}  // namespace host
