// Dialog templates: built from records, common controls 6, and mapping standard and extended ones.
#include "resources/strings/number.h"
#include "support/language/resources.h"
#include "support/memory/memory.h"
#include "support/window/dialog_template.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/module_lang.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"
#include "tests/support/program_ids.h"

#include <commctrl.h>
#include <cstring>

namespace
{

// DS_SETFONT says that font data follows the title in the template.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | DS_SETFONT;

// Builds the same small dialogs from records for each test, with the strings taken from one
// resource module.
struct Templates
{
    UniqueBlock<DLGTEMPLATE> Standard() const
    {
        // The builder gets a bare pointer to the items, so itemCount must match the array.
        const tVQDLGTEMPLATE dialog{.style = kDialogStyle, .itemCount = 3, .cx = 100, .cy = 50, .title = L"Title"};
        // Classes are given both by ordinal and by name. The second title is a string number that
        // the module must supply, and the last is null.
        const tVQDLGITEM items[] = {
            {WS_CHILD, 0, 1, 2, 30, 10, 11, MAKEINTRESOURCEW(DLGCLASS_BUTTON), L"OK"},
            {WS_CHILD, 0, 1, 14, 30, 10, 12, L"Static", MAKEINTRESOURCEW(IDS_NUMBER_ERROR)},
            {WS_CHILD, 0, 1, 26, 30, 10, 13, MAKEINTRESOURCEW(DLGCLASS_EDIT), nullptr},
        };
        return UniqueBlock<DLGTEMPLATE>(VqCreateDialogTemplate(lang, &dialog, items));
    }

    // Gives the exact length in size, which mapping needs to know where the template ends.
    UniqueBlock<DLGTEMPLATE> Extended(DWORD& size) const
    {
        const tVQDLGTEMPLATEEX dialog{.helpId = 9,
                                      .style = kDialogStyle,
                                      .itemCount = 2,
                                      .cx = 100,
                                      .cy = 50,
                                      .title = L"Title",
                                      .pointSize = 10,
                                      .weight = FW_BOLD,
                                      .italic = TRUE,
                                      .face = L"Tahoma"};
        // The first item carries four bytes of creation data. The id 70000 does not fit in the 16
        // bits that a standard template has for it.
        const tVQDLGITEMEX items[] = {
            {7, 0, WS_CHILD, 1, 2, 30, 10, 11, MAKEINTRESOURCEW(DLGCLASS_BUTTON), L"OK", 4, "abcd"},
            {8, 0, WS_CHILD, 1, 14, 30, 10, 70000, L"Static", L"Label"},
        };
        return UniqueBlock<DLGTEMPLATE>(VqCreateDialogTemplateEx(lang, &dialog, items, &size));
    }

    UniqueWindow Open(const UniqueBlock<DLGTEMPLATE>& dialog) const
    {
        // The template is needed only during this call, so callers may pass a temporary that is
        // freed once the window exists.
        return UniqueWindow(VqCreateDialogIndirectParam(lang, dialog.Get(), nullptr, nullptr, 0));
    }

    ModuleLang lang{L"listeditor.dll"};
};

const tVQDLGITEMEX* ItemsOf(const UniqueBlock<tVQDLGTEMPLATEEX>& mapped)
{
    // The item records follow the header in the same block, so the pointer holds only as long as
    // mapped keeps that block.
    return reinterpret_cast<const tVQDLGITEMEX*>(mapped.Get() + 1);
}

}  // namespace

TEST_CASE_FIXTURE(Templates, "Windows makes dialogs of the templates built from records")
{
    const UniqueWindow standard = Open(Standard());
    CHECK(WindowText(standard.Get()) == L"Title");
    CHECK(WindowText(GetDlgItem(standard.Get(), 11)) == L"OK");
    // The text comes from the module's string table, which shows that the number was resolved and
    // not shown as it stands.
    CHECK(WindowText(GetDlgItem(standard.Get(), 12)) == L"Err.");
    CHECK(GetDlgItem(standard.Get(), 13));

    DWORD size = 0;
    const UniqueWindow extended = Open(Extended(size));
    CHECK(WindowText(GetDlgItem(extended.Get(), 70000)) == L"Label");
}

TEST_CASE_FIXTURE(Templates, "the module's dialogs get common controls 6 in a program without a manifest")
{
    const auto isVersion6 = [](HWND button) {
        SIZE ideal{};
        // Only the buttons of common controls 6 know this message. An older one leaves it
        // unanswered and returns 0.
        return SendMessageW(button, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != 0;
    };
    // The temporary dialog lives to the end of the full expression, so its button still exists
    // when the message is sent.
    CHECK(isVersion6(GetDlgItem(Open(Standard()).Get(), 11)));
    // An ordinary button in the same process stays old, so the new version comes from how the
    // dialog is made and not from the program.
    CHECK_FALSE(isVersion6(TestWindow().AddChild(WC_BUTTONW, 0, {0, 0, 50, 20})));
}

TEST_CASE_FIXTURE(Templates, "a standard template is mapped into extended records")
{
    const UniqueBlock<DLGTEMPLATE> source = Standard();
    UniqueBlock<tVQDLGTEMPLATEEX> mapped;
    // The sizes expected in this file, 168, 128 and 88 for three, two and one items, fit a header
    // of 48 bytes and 40 per item, whatever the strings. Source is kept alive for as long as the
    // mapped records are read.
    REQUIRE(VqMapDialogTemplate(source.Get(), GlobalSize(GlobalHandle(source.Get())), mapped.Put()) == 168);
    CHECK(mapped->style == kDialogStyle);
    CHECK(mapped->title == L"Title"sv);
    // The record named no font, so the template falls back to 8 points and no face.
    CHECK(mapped->pointSize == 8);
    CHECK_FALSE(mapped->face);

    const tVQDLGITEMEX* items = ItemsOf(mapped);
    // An ordinal class is a number in the form of a pointer, so it is compared as a pointer.
    // Reading it as text would follow an invalid address.
    CHECK((items[0].windowClass == MAKEINTRESOURCEW(DLGCLASS_BUTTON)));
    CHECK(items[1].windowClass == L"Static"sv);
    CHECK(items[2].id == 13);
    CHECK(items[2].y == 26);
}

TEST_CASE_FIXTURE(Templates, "an extended template survives mapping, and one cut short is refused")
{
    DWORD size = 0, rebuiltSize = 0;
    const UniqueBlock<DLGTEMPLATE> source = Extended(size);
    UniqueBlock<tVQDLGTEMPLATEEX> mapped;
    REQUIRE(VqMapDialogTemplate(source.Get(), size, mapped.Put()) == 128);
    // Building again from the mapped records must give the same bytes, so anything mapping lost,
    // such as help ids or creation data, shows up here.
    const UniqueBlock<DLGTEMPLATE> rebuilt(VqCreateDialogTemplateEx(lang, mapped.Get(), ItemsOf(mapped), &rebuiltSize));
    // The sizes must agree first, or the comparison below could run past the end of the shorter
    // block.
    REQUIRE(rebuiltSize == size);
    CHECK(std::memcmp(rebuilt.Get(), source.Get(), size) == 0);

    for (DWORD cut = 1; cut < size; ++cut)
    {
        // A fresh buffer of exactly the cut length, so nothing of the full template lies behind it
        // to be read by mistake.
        const GuardedBuffer<BYTE> part(cut);
        std::memcpy(part.data(), source.Get(), cut);
        CHECK(VqMapDialogTemplate(reinterpret_cast<DLGTEMPLATE*>(part.data()), cut, mapped.Put()) == 0);
    }
}

TEST_CASE("a template from the resource compiler is found and mapped")
{
    const ModuleLang program(nullptr);
    const DLGTEMPLATE* source = nullptr;
    // Source is set to point at the template and stays a plain pointer, as the test does not own
    // or free it.
    const DWORD size = VqDialogTemplateFromRCID(program, MAKEINTRESOURCEW(IDD_PROGRAM), &source);
    UniqueBlock<tVQDLGTEMPLATEEX> mapped;
    REQUIRE(VqMapDialogTemplate(source, size, mapped.Put()) == 88);
    CHECK(mapped->title == L"Program"sv);
    CHECK(ItemsOf(mapped)->title == L"OK"sv);
    CHECK(ItemsOf(mapped)->cy == 14);

    CHECK(VqDialogTemplateFromRCID(program, L"Absent", &source) == 0);
    // A failed search also clears the pointer left by the successful one, so a caller cannot go on
    // with the old template.
    CHECK(source == nullptr);
}
