// Creating the plug-in's first page, showing it in the parent's client area, and the site that answers it.
#include "host/plugin_page.h"

#include <algorithm>

namespace host
{
namespace
{

// Shows the plug-in's first property page inside a parent window. Open gives the page its site and
// object before activating it, and Close takes these away again after deactivating it. The locale
// is stored before the site is set, because the page may ask for it from then on.
HRESULT CreateFirstPage(const PluginObject& plugin, Ref<IPropertyPage>& page)
{
    const auto create = EntryPoint<RZLCreatePropertyPageProc>(plugin.Module(), "VqRZLPlug_CreateRZLPropertyPage");
    if (!create)
        return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);
    Ref<ISpecifyPropertyPages> specify;
    CAUUID pages{};
    RETURN_ON_FAILURE(plugin.Get()->QueryInterface(IID_PPV_ARGS(specify.GetAddressOf())));
    RETURN_ON_FAILURE(specify->GetPages(&pages));
    const HRESULT result = pages.cElems ? create(pages.pElems[0], page.GetAddressOf()) : E_NOINTERFACE;
    // The array belongs to the caller of GetPages, so the result is kept in a variable until it is
    // freed.
    CoTaskMemFree(pages.pElems);
    return result;
}

std::vector<HWND> ChildrenOf(HWND parent)
{
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

}  // namespace

HRESULT PluginPage::Open(const PluginObject& plugin, HWND parent, LCID locale)
{
    Close();
    m_locale = locale;
    IUnknown* object = plugin.Get();
    RECT area{};
    GetClientRect(parent, &area);
    RETURN_ON_FAILURE(CreateFirstPage(plugin, m_page));
    RETURN_ON_FAILURE(m_page->SetPageSite(this));
    RETURN_ON_FAILURE(m_page->SetObjects(1, &object));

    // A page does not say which window is its own: it is the parent's new child.
    const std::vector<HWND> before = ChildrenOf(parent);
    RETURN_ON_FAILURE(m_page->Activate(parent, &area, FALSE));
    for (const HWND child : ChildrenOf(parent))
    {
        if (std::ranges::count(before, child) == 0)
            m_window = child;
    }
    // A page that activates without adding a child counts as failed, but is held until Close.
    return m_window ? m_page->Show(SW_SHOW) : E_FAIL;
}

void PluginPage::Close()
{
    if (!m_page)
        return;
    // The page's window goes first, while its object and site are still in place.
    m_page->Deactivate();
    m_page->SetObjects(0, nullptr);
    m_page->SetPageSite(nullptr);
    m_page.Reset();
    m_window = nullptr;
}

void PluginPage::FitToParent() const
{
    RECT area{};
    // A window implies a page, as Close clears both, so m_page needs no test of its own.
    if (m_window && GetClientRect(GetParent(m_window), &area))
        m_page->Move(&area);
}

HRESULT PluginPage::GetLocaleID(LCID* locale)
{
    *locale = m_locale;
    return S_OK;
}

}  // namespace host
