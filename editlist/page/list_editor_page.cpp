// Creating the page, its title and help files for the host, the list dialog that it opens, and passing live notes on.
#include "editlist/page/list_editor_page.h"

#include "editlist/dialogs/dialogs.h"
#include "editlist/list/list_dialog.h"
#include "resources/strings/list.h"
#include "support/help/help.h"
#include "support/instance/instance.h"
#include "support/kit/result.h"

#include <cstring>
#include <shlwapi.h>

namespace
{

// Remembers the module's help file of each kind for the process, and gives the host the path of the HTML one.
HRESULT SetUpHelp(wchar_t** htmlPath)
{
    wchar_t path[MAX_PATH];
    for (const VQHELPKIND kind : {VQHELP_WINHELP, VQHELP_HTML})
    {
        path[0] = L'\0';
        VqHelp_CreateHelpFilePathEX(kind, LibraryModule(), path, MAX_PATH, nullptr);
        VqHelp_SetHelpFilePath(kind, path);
    }
    return SHStrDupW(path, htmlPath);
}

}  // namespace

HRESULT WINAPI VqRZLPlug_CreateRZLPropertyPage(REFCLSID classId, IPropertyPage** page)
{
    if (!page)
        return E_POINTER;
    *page = nullptr;
    return classId == CLSID_ListEditorPage ? CListEditorPage::CreateInstance(IID_PPV_ARGS(page)) : E_NOINTERFACE;
}

HRESULT CListEditorPage::CreateInstance(REFIID id, void** object)
{
    *object = nullptr;
    const ComPtr<CListEditorPage> page(new CListEditorPage);
    return page ? page->QueryInterface(id, object) : E_NOINTERFACE;
}

void CListEditorPage::OnWindowDestroyed(HWND window)
{
    if (window == Window())
        SetWindow(nullptr);
}

HRESULT CListEditorPage::OnLiveNote(const RZLMidiEvent& note)
{
    if (m_stepWindow)
        SendMessageW(m_stepWindow, editlist::WM_STEP_LIVE_NOTE, 0, reinterpret_cast<LPARAM>(&note));
    return S_OK;
}

STDMETHODIMP CListEditorPage::SetPageSite(IPropertyPageSite* site)
{
    if (site && !Window())
        m_size = editlist::ListDialog::Measure();
    return CVqPropertyPage::SetPageSite(site);
}

STDMETHODIMP CListEditorPage::Activate(HWND parent, const RECT* rect, BOOL modal)
{
    RETURN_IF_FAILED(CVqPropertyPage::Activate(parent, rect, modal));
    if (Window())
        Deactivate();

    SetWindow(editlist::ListDialog::Create(*this, parent));
    if (!Window())
        return E_FAIL;
    Show(SW_HIDE);
    return Move(rect);
}

STDMETHODIMP CListEditorPage::GetPageInfo(PROPPAGEINFO* info)
{
    if (!info)
        return E_POINTER;

    // A host may know a shorter record, and then gets only the fields that lie within it.
    PROPPAGEINFO known{.cb = std::min<ULONG>(info->cb, sizeof known), .size = m_size};
    UniqueTaskMem<wchar_t> title, helpFile;
    SHStrDupW(LibraryString(IDS_PAGE_TITLE), title.Put());
    RETURN_IF_FAILED(SetUpHelp(helpFile.Put()));

    const size_t size = known.cb ? known.cb / sizeof(DWORD) * sizeof(DWORD) : sizeof known;
    if (size > offsetof(PROPPAGEINFO, pszTitle))
        known.pszTitle = title.Release();
    if (size > offsetof(PROPPAGEINFO, pszHelpFile))
        known.pszHelpFile = helpFile.Release();
    std::memcpy(info, &known, size);
    return S_OK;
}
