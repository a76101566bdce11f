// The list dialog's two toolbars: their buttons, tooltips and states.
#pragma once

#include "editlist/list/toolbar_images.h"

namespace editlist
{

class Toolbars
{
public:
    // Puts a toolbar in the place of each of the dialog's placeholders. The images must outlive them.
    void Create(HWND dialog, const ToolbarImages& images);

    // These find a button on either toolbar.
    void Enable(UINT command, bool enabled) const;
    void Check(UINT command, bool checked) const;
    bool IsChecked(UINT command) const;

    // Answers TTN_GETDISPINFOW; false when it comes from another tooltip, or the command has no text.
    bool FillTooltip(NMTTDISPINFOW& request) const;

private:
    HWND ToolbarOf(UINT command) const;

    HWND m_edit = nullptr;
    HWND m_transport = nullptr;
};

}  // namespace editlist
