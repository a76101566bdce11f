// The base of the plug-in's property page, whose window is a dialog.
//
// Between SetObjects(1) and SetObjects(0) the page is the plug-in's view, and each holds a reference on the other.
// A host that releases the page without undoing that, or with its window open, leaks nothing: the page closes and
// disconnects itself. So its window must not hold a reference on it.
#pragma once

#include "plugin/object/list_editor_plugin.h"

class CVqPropertyPage : public CVqPluginView, public ZeroedObject
{
public:
    // Null while the page has no object.
    CListEditorPlugin* Plugin() const { return m_plugin.Get(); }
    HWND Window() const override { return m_window; }
    HRESULT OnLiveNote(const RZLMidiEvent&) override { return E_NOTIMPL; }

    // A new page has no references.
    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    // Brings the plug-in's lists up to date. The derived page goes on to create its window and call SetWindow.
    STDMETHODIMP Activate(HWND parent, const RECT* rect, BOOL modal) override;
    STDMETHODIMP Deactivate() override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO*) override { return E_NOTIMPL; }
    STDMETHODIMP SetObjects(ULONG count, IUnknown** objects) override;
    STDMETHODIMP Show(UINT command) override;
    STDMETHODIMP Move(const RECT* rect) override;
    STDMETHODIMP IsPageDirty() override { return S_FALSE; }
    STDMETHODIMP Apply() override { return S_OK; }
    STDMETHODIMP Help(const wchar_t*) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }

protected:
    CVqPropertyPage() = default;
    virtual ~CVqPropertyPage() = default;

    // The window that gets WM_RZL_LIST_CHANGED and WM_RZL_POSITION_CHANGED; null once it is destroyed.
    void SetWindow(HWND window);

private:
    bool IsView() const { return m_plugin && m_plugin->View() == this; }
    void Disconnect();

    std::atomic<ULONG> m_references = 0;
    ComPtr<CListEditorPlugin> m_plugin;
    ComPtr<IPropertyPageSite> m_site;
    HWND m_window = nullptr;
};
