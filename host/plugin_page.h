// Showing a plug-in's property page in a window of the host.
#pragma once

#include "host/plugin_object.h"

namespace host
{

// A plug-in's property page, shown in a window for as long as this lives.
class PluginPage : private Lent<IPropertyPageSite>
{
public:
    PluginPage() = default;
    ~PluginPage() override { Close(); }

    // Shows the page over the whole client area of the parent.
    HRESULT Open(const PluginObject& plugin, HWND parent, LCID locale);
    void Close();
    void FitToParent() const;

    IPropertyPage* Get() const { return m_page.Get(); }
    HWND Window() const { return m_window; }

private:
    STDMETHODIMP OnStatusChange(DWORD) override { return S_OK; }
    STDMETHODIMP GetLocaleID(LCID* locale) override;
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

    Ref<IPropertyPage> m_page;
    HWND m_window = nullptr;
    LCID m_locale = 0;
};

}  // namespace host
