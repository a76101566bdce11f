// The page's references, the plug-in object that it views, and the window that the host shows, moves and closes.
#include "plugin/page/property_page.h"

#include "support/kit/geometry.h"
#include "support/kit/result.h"

STDMETHODIMP CVqPropertyPage::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (id != IID_IUnknown && id != IID_IPropertyPage)
        return E_NOINTERFACE;
    *object = static_cast<IPropertyPage*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CVqPropertyPage::AddRef()
{
    return ++m_references;
}

STDMETHODIMP_(ULONG) CVqPropertyPage::Release()
{
    // The plug-in's reference alone does not keep the page alive.
    if (const ULONG references = --m_references; references > (IsView() ? 1u : 0u))
        return references;

    // Closing takes and releases references of its own.
    AddRef();
    if (m_window)
        Deactivate();
    Disconnect();
    delete this;
    return 0;
}

STDMETHODIMP CVqPropertyPage::SetPageSite(IPropertyPageSite* site)
{
    m_site = site;
    return S_OK;
}

STDMETHODIMP CVqPropertyPage::Activate(HWND, const RECT* rect, BOOL)
{
    if (!rect)
        return E_POINTER;
    if (!m_plugin)
        return E_UNEXPECTED;
    return m_plugin->RebuildLists(m_plugin->DrainNotifications(TRUE) == S_OK);
}

STDMETHODIMP CVqPropertyPage::Deactivate()
{
    if (!m_window)
        return E_UNEXPECTED;
    DestroyWindow(m_window);
    SetWindow(nullptr);
    return S_OK;
}

STDMETHODIMP CVqPropertyPage::SetObjects(ULONG count, IUnknown** objects)
{
    if (count > 1)
        return E_UNEXPECTED;
    if (count == 1 && (!objects || !objects[0]))
        return E_POINTER;
    Disconnect();
    if (count == 0)
        return S_OK;
    RETURN_IF_FAILED(CListEditorPlugin::From(objects[0], m_plugin));
    return m_plugin->SetView(this);
}

STDMETHODIMP CVqPropertyPage::Show(UINT command)
{
    ShowWindow(m_window, command);
    return S_OK;
}

STDMETHODIMP CVqPropertyPage::Move(const RECT* rect)
{
    if (!rect)
        return E_POINTER;
    MoveWindow(m_window, rect->left, rect->top, Width(*rect), Height(*rect), TRUE);
    return S_OK;
}

void CVqPropertyPage::SetWindow(HWND window)
{
    m_window = window;
    if (IsView())
        m_plugin->Reports().SetWindow(window);
}

void CVqPropertyPage::Disconnect()
{
    // Another page may have become the view meanwhile, and stays so.
    if (IsView())
        m_plugin->DropView(this);
    m_plugin.Reset();
}
