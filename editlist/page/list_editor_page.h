// The editor as the host sees it: a property page whose window is the list dialog.
#pragma once

#include "editlist/list/list_page.h"
#include "support/instance/instance.h"
#include "support/kit/api.h"

// The module's third entry point. The page has one reference, and gets its plug-in object through SetObjects.
VQAPI HRESULT WINAPI VqRZLPlug_CreateRZLPropertyPage(REFCLSID classId, IPropertyPage** page);

class CListEditorPage final : public editlist::ListPage
{
public:
    static HRESULT CreateInstance(REFIID id, void** object);

    const editlist::ToolbarImages& Images() const override { return m_images; }
    void OnWindowDestroyed(HWND window) override;
    HWND& StepWindow() override { return m_stepWindow; }
    HRESULT OnLiveNote(const RZLMidiEvent& note) override;

    STDMETHODIMP SetPageSite(IPropertyPageSite* site) override;
    STDMETHODIMP Activate(HWND parent, const RECT* rect, BOOL modal) override;
    STDMETHODIMP GetPageInfo(PROPPAGEINFO* info) override;

private:
    CListEditorPage() = default;

    SIZE m_size{};
    HWND m_stepWindow = nullptr;
    editlist::ToolbarImages m_images = editlist::ToolbarImages::Load(LibraryLang());
};
