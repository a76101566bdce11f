// What the plug-in object asks of its view, the page that shows it. The pages stand above the object, in plugin/page.
#pragma once

#include "plugin/wire/records.h"

#include <ocidl.h>

// The object holds a reference on its view for as long as it is one.
class CVqPluginView : public IPropertyPage
{
public:
    // The window that gets WM_RZL_LIST_CHANGED and WM_RZL_POSITION_CHANGED; null while there is none.
    virtual HWND Window() const = 0;
    // A note played on the selected input port, lent for the call.
    virtual HRESULT OnLiveNote(const RZLMidiEvent& note) = 0;
};
