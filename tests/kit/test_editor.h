// The editor's page in a window, with its plug-in object attached to a host.
#pragma once

#include "host/plugin_page.h"
#include "tests/kit/input.h"
#include "tests/kit/test_host.h"
#include "tests/kit/windows.h"

class TestEditor
{
public:
    explicit TestEditor(TestHost& host, HMODULE module = PluginModule(), SIZE size = {880, 560});

    HWND Window() const { return page.Window(); }
    HWND Control(int id) const { return GetDlgItem(Window(), id); }
    GridDriver Grid() const;

    // These return when the page has dealt with what the host said to them.
    void Command(int id) const;
    void ChooseTrack(int trackIndex) const;
    void TypeInCell(int row, int column, std::wstring_view text) const;

    // The texts of one column, joined by "|".
    std::wstring Column(int column) const;

    TestWindow frame;
    host::PluginObject plugin;
    host::PluginPage page;
};
