// The property page: what it says of itself, what it refuses, and letting it and its object go.
#include "editlist/page/list_editor_page.h"
#include "resources/list_ids.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_editor.h"

namespace
{

ComPtr<IPropertyPage> NewPage()
{
    ComPtr<IPropertyPage> page;
    REQUIRE(VqRZLPlug_CreateRZLPropertyPage(CLSID_ListEditorPage, page.GetAddressOf()) == S_OK);
    return page;
}

// A site that only counts the references the page holds on it.
struct Site : host::Lent<IPropertyPageSite>
{
    STDMETHODIMP OnStatusChange(DWORD) override { return S_OK; }
    STDMETHODIMP GetLocaleID(LCID* locale) override
    {
        *locale = LOCALE_USER_DEFAULT;
        return S_OK;
    }
    STDMETHODIMP GetPageContainer(IUnknown**) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(MSG*) override { return S_FALSE; }
};

}  // namespace

TEST_CASE("a page says what it is, and refuses what is out of turn")
{
    const ComPtr<IPropertyPage> page = NewPage();
    // Not null to begin with, so that the refusal has to clear it. The pointer is only borrowed
    // from page, so nothing is lost when it is overwritten.
    IPropertyPage* other = page.Get();
    CHECK(VqRZLPlug_CreateRZLPropertyPage(CLSID_ListEditor, &other) == E_NOINTERFACE);
    CHECK(other == nullptr);

    const RECT place{0, 0, 100, 100};
    CHECK(page->SetPageSite(nullptr) == S_OK);
    // The page has neither an object nor a window yet, so both calls come too early.
    CHECK(page->Deactivate() == E_UNEXPECTED);
    CHECK(page->Activate(GetDesktopWindow(), &place, FALSE) == E_UNEXPECTED);

    TestHost host;
    const TestEditor editor(host);
    // The caller's size may be larger than the 28 bytes of a 32-bit PROPPAGEINFO; the page accepts
    // it and sets cb to the size it has filled.
    PROPPAGEINFO info{.cb = 40};
    REQUIRE(editor.page.Get()->GetPageInfo(&info) == S_OK);
    const UniqueTaskMem<wchar_t> title(info.pszTitle), helpFile(info.pszHelpFile);
    CHECK(info.cb == 28);
    CHECK(title.Get() == L"List Editor"sv);
    CHECK(std::wstring_view(helpFile.Get()).ends_with(L"listeditor.chm"));
    // Dialog units become pixels by the font of the window, so the expected size is worked out
    // from the window itself.
    RECT inTemplate{0, 0, 341, 161};
    MapDialogRect(editor.Window(), &inTemplate);
    CHECK(info.size == SIZE{inTemplate.right, inTemplate.bottom});

    // Five DWORDs, 20 bytes, end before the help file. The page must fill only what fits and leave
    // cb at 20. Element 1 is the title, which the caller frees.
    GuardedBuffer<DWORD> shorter(5);
    shorter[0] = 20;
    CHECK(page->GetPageInfo(reinterpret_cast<PROPPAGEINFO*>(shorter.data())) == S_OK);
    CHECK(shorter[0] == 20);
    CoTaskMemFree(reinterpret_cast<void*>(shorter[1]));
}

TEST_CASE("a page and its object may be let go in any order")
{
    std::string order = "dopw";  // Deactivate, SetObjects(0), release the plug-in object, destroy the parent window.
    do
    {
        // None, half or all of the steps are taken, and the releases below do the rest. The
        // letters begin in sorted order, so next_permutation gives all 24 orders before it ends.
        for (size_t steps = 0; steps <= order.size(); steps += 2)
        {
            CAPTURE(order.substr(0, steps));
            TestHost host;
            host.AddTrack();
            const RZLItemKey block = host.AddTrack({NoteEvent(0, 60, 1)});
            std::optional<TestWindow> frame(std::in_place);
            host::PluginObject plugin;
            REQUIRE(plugin.Open(PluginModule(), host) == S_OK);
            // A reference of the test's own keeps the object alive past plugin.Close(), so that
            // its last release can be counted at the end.
            ComPtr<IUnknown> object = plugin.Get();
            Site site;
            ComPtr<IPropertyPage> page = NewPage();
            REQUIRE(page->SetPageSite(&site) == S_OK);
            const RECT place{0, 0, 400, 300};
            REQUIRE(page->SetObjects(1, object.GetAddressOf()) == S_OK);
            REQUIRE(page->Activate(*frame, &place, FALSE) == S_OK);
            page->Show(SW_SHOW);
            const HWND window = GetWindow(*frame, GW_CHILD);

            for (const char step : order.substr(0, steps))
            {
                switch (step)
                {
                case 'd': page->Deactivate(); break;
                case 'o': page->SetObjects(0, nullptr); break;
                case 'p': plugin.Close(); break;
                default: frame.reset();
                }
                // A change of the song after each step makes the host notify whatever is still
                // attached.
                host.AddEvent(block, NoteEvent(1, 60, 1));
                PumpMessages();
            }
            // Detach gives the reference up without releasing it, so Release is called once and
            // its result tells whether anyone else still holds the page.
            CHECK(page.Detach()->Release() == 0);
            CHECK(site.References() == 0);
            CHECK(!IsWindow(window));
            plugin.Close();
            CHECK(object.Detach()->Release() == 0);
            CHECK(host.HeldReferences() == 0);
        }
    } while (std::ranges::next_permutation(order).found);
}

TEST_CASE("a song of only a conductor track is shown as all tracks")
{
    TestHost host;
    host.AddTrack({TempoEvent(0, 500'000)});
    const TestEditor editor(host);
    CHECK(WindowText(editor.Control(IDC_TRACK)) == L"All Tracks");
    CHECK(editor.Grid().RowCount() == 1);
}
