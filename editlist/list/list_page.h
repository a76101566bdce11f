// What the list dialog asks of the page whose window it is. The page itself stands above the dialog, in editlist/page.
#pragma once

#include "editlist/list/toolbar_images.h"
#include "plugin/page/property_page.h"

namespace editlist
{

class ListPage : public CVqPropertyPage
{
public:
    virtual const ToolbarImages& Images() const = 0;

    // The window may go with its parent, without Deactivate.
    virtual void OnWindowDestroyed(HWND window) = 0;

    // The step recorder's window, which gets the live notes; null while there is none.
    virtual HWND& StepWindow() = 0;
};

}  // namespace editlist
