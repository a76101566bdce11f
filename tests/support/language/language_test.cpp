// Languages: strings and dialogs from the language set, language modules, and cursor ids.
#include "resources/cursor_ids.h"
#include "resources/strings/locale.h"
#include "support/kit/handle.h"
#include "support/language/resources.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

#include <vector>

namespace
{

// As a string block, id 1 covers the string ids 0 to 15, so one id serves for all the resource
// types.
const wchar_t* const kResource = MAKEINTRESOURCEW(1);

// A handle on a module. The library is back in English when it goes.
class Language
{
public:
    explicit Language(HINSTANCE module = GetModuleHandleW(L"listeditor.dll"), DWORD ringSize = 0)
    {
        REQUIRE(VqLang_Open(m_lang.Put(), module, 0, ringSize) == S_OK);
    }
    // Runs before `m_lang` is destroyed, so the handle is still open for this call.
    ~Language() { Set(0); }

    operator HVQLANG() const { return m_lang.Get(); }
    void Set(LCID lcid) const { VqLang_UpdateKernelLCID(*this, lcid, 0); }

private:
    Unique<HVQLANG, VqLang_Close> m_lang;
};

struct ResourceData
{
    const wchar_t* type;
    LANGID language;
    std::wstring words;
};

// Writes a module that holds just these resources, each under the id 1.
void WriteModule(const std::wstring& path, std::vector<ResourceData> resources)
{
    wchar_t library[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"listeditor.dll"), library, MAX_PATH);
    REQUIRE(CopyFileW(library, path.c_str(), FALSE));
    // A copy of the library serves as a valid module file, and TRUE drops all the resources it
    // came with.
    const HANDLE update = BeginUpdateResourceW(path.c_str(), TRUE);
    for (auto& [type, language, words] : resources)
        REQUIRE(UpdateResourceW(update, type, kResource, language, words.data(), words.size() * sizeof(wchar_t)));
    // FALSE writes the changes. TRUE would discard them.
    REQUIRE(EndUpdateResourceW(update, FALSE));
}

UniqueLibrary LoadWithoutRunning(const std::wstring& path)
{
    // Maps the file with its resources but does not run its entry point. The file is a copy of the
    // library, which would otherwise start up a second time in this process.
    UniqueLibrary module(LoadLibraryExW(path.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    REQUIRE(module);
    return module;
}

// A dialog template without menu, class or controls.
std::wstring Dialog(const std::wstring& title, short width)
{
    // The header takes 18 bytes, or 9 characters. The two zeros after it stand for no menu and the
    // default class, and the title follows. Without DS_SETFONT in the style, no font has to
    // follow.
    const DLGTEMPLATE header{.style = WS_POPUP, .cx = width, .cy = 8};
    return std::wstring(reinterpret_cast<const wchar_t*>(&header), sizeof header / sizeof(wchar_t)) + L"\0\0"s + title +
           L'\0';
}

// The block of the string ids 0 to 15.
std::wstring StringBlock(std::initializer_list<std::wstring> strings)
{
    std::wstring block;
    // Each string is stored as its length and its characters, without a terminator. A block always
    // has 16 entries, so two strings are followed by 14 zero lengths.
    for (const std::wstring& text : strings)
        block += static_cast<wchar_t>(text.size()) + text;
    return block + std::wstring(16 - strings.size(), L'\0');
}

}  // namespace

TEST_CASE("strings come in the language that is set, and stay put until it changes")
{
    const Language lang;
    const struct
    {
        LCID lcid;
        std::wstring_view label, abbreviation, name;
    } cases[] = {
        {LCID_GERMAN, L"Takte%sSchläge%sTicks", L"DEU", L"Ada Byron"},
        {LCID_JAPANESE, L"小節%s拍%sティック", L"JPN", L"Byron Ada"},
        {0, L"measures%sbeats%sticks", L"ENU", L"Ada Byron"},
    };
    for (const auto& c : cases)
    {
        lang.Set(c.lcid);
        const wchar_t* label = VqGetString(lang, IDS_MUSIC_TIME_LABEL_FULL);
        // Loads another string in between, which must not move or overwrite the first.
        VqGetString(lang, IDS_SMPTE_LABEL);
        CHECK(label == c.label);
        // Compares the pointers, not the text: the same string has to come back at the same
        // address.
        CHECK(VqGetString(lang, IDS_MUSIC_TIME_LABEL_FULL) == label);

        GuardedBuffer<wchar_t> cut(3);
        // Room for three characters means two and the terminator, so the German label gives "Ta"
        // and the result 2.
        CHECK(VqLoadString(lang, IDS_MUSIC_TIME_LABEL_FULL, cut.data(), 3) == 2);
        CHECK(cut.data() == c.label.substr(0, 2));

        wchar_t text[32];
        CHECK(VqLang_GetLangAbbrev(lang, text, 32));
        CHECK(text == c.abbreviation);
        // Japanese puts the family name first.
        VqLang_LocalizeUserName(lang, L"Ada", L"Byron", text, 32);
        CHECK(text == c.name);
    }
    CHECK(VqLang_GetLCID(lang) == LCID_ENGLISH);
    // An unknown id and a null handle both give an empty string, never a null pointer, so callers
    // can use the result unchecked.
    CHECK(VqGetString(lang, 0xFFF0) == L""sv);
    CHECK(VqGetString(nullptr, IDS_SMPTE_LABEL) == L""sv);
}

TEST_CASE("a language resource module comes first, and the module fills its gaps")
{
    // A menu template: its header, a popup "^*File" that is the last item, and in it the command 5, "^*Open".
    const std::wstring menuData = L"\0\0\x90^*File\0\x80\x05^*Open\0"s;
    const std::wstring folder = NewFolder();
    WriteModule(folder + L"translated.dll", {{RT_STRING, LCID_ENGLISH, StringBlock({L"^*Open", L"Save\tF2"})},
                                             {RT_RCDATA, LCID_ENGLISH, L"module"}});
    // Nothing below passes this path on: the file is found by the folder and base name it shares
    // with the module. Its empty string 1 and its lack of RT_RCDATA are the gaps to fill.
    WriteModule(folder + L"translated.LNG", {{RT_STRING, LCID_GERMAN, StringBlock({L"^*Öffnen", L""})},
                                             {RT_MENU, LCID_GERMAN, menuData},
                                             {RT_VERSION, LCID_GERMAN, L"any"},
                                             {RT_VERSION, LCID_JAPANESE, L"any"}});

    const UniqueLibrary module = LoadWithoutRunning(folder + L"translated.dll");
    const Language lang(module.Get());
    // The mark "^*" is stripped from the text that is handed out.
    CHECK(VqGetString(lang, 0) == L"Open"sv);
    CHECK(VqLang_InstFromLang(lang) == module.Get());

    lang.Set(LCID_GERMAN);
    CHECK(VqLang_InstFromLang(lang) != module.Get());
    CHECK(VqGetString(lang, 0) == L"Öffnen"sv);
    // The German string is empty, so the module's is used, and the tab before the shortcut becomes
    // \b.
    CHECK(VqGetMenuString(lang, 1) == L"Save\bF2"sv);

    const HRSRC data = VqFindResource(lang, kResource, RT_RCDATA);
    // The size is in bytes, hence the division by 2 for characters.
    CHECK(std::wstring_view(static_cast<wchar_t*>(VqLoadResource(lang, data)), VqSizeofResource(lang, data) / 2) ==
          L"module");
    const wchar_t* types[] = {RT_RCDATA, RT_MENU};
    int index = -1;
    CHECK(VqFindResourceMulti(lang, kResource, types, 2, &index));
    // RT_RCDATA comes first in the array but exists only in the module. RT_MENU wins because the
    // language module is searched for every type before the module is.
    CHECK(index == 1);

    const UniqueMenu menu(VqLoadMenu(lang, kResource));
    wchar_t text[32] = L"";
    GetMenuStringW(menu.Get(), 5, text, 32, MF_BYCOMMAND);
    CHECK(text == L"Open"sv);
    // The command lost its mark, while the title of the popup keeps it.
    GetMenuStringW(menu.Get(), 0, text, 32, MF_BYPOSITION);
    CHECK(text == L"^*File"sv);

    DWORD size = 0;
    CHECK(VqLoadResourceCustom(lang, kResource, RT_MENU, &size));
    CHECK(size == menuData.size() * sizeof(wchar_t));
    CHECK(VqFindResInstance(lang, kResource, RT_MENU) == VqLang_InstFromLang(lang));
    CHECK(VqFindResInstance(lang, kResource, RT_RCDATA) == module.Get());
    // The whole list, "DEU,JPN", has seven characters, and that is the result even when the buffer
    // holds only five and a terminator.
    CHECK(VqEnumResourceLanguages(lang, 1, text, 6) == 7);
    CHECK(text == L"DEU,J"sv);

    lang.Set(0);
    CHECK(VqLang_InstFromLang(lang) == module.Get());
    CHECK(VqGetString(lang, 0) == L"Open"sv);
    CHECK(VqLoadString(lang, 0, text, 32) == 4);
}

TEST_CASE("dialogs come from the language instance where it has them in the language, else from the module")
{
    const std::wstring folder = NewFolder();
    WriteModule(folder + L"dialogs.dll", {{RT_DIALOG, LCID_ENGLISH, Dialog(L"Name", 40)}});
    WriteModule(folder + L"japanese.dll", {{RT_DIALOG, LCID_JAPANESE, Dialog(L"名前", 80)}});
    const UniqueLibrary module = LoadWithoutRunning(folder + L"dialogs.dll");
    const Language lang(module.Get());

    const DLGPROC reportTitle = [](HWND dialog, UINT message, WPARAM, LPARAM title) CALLBACK -> INT_PTR {
        // Closes the dialog as soon as it exists, so no user is needed. When VqGetDialogSize
        // passes 0, it leaves the dialog alone and only the size is taken.
        if (message == WM_INITDIALOG && title)
        {
            *reinterpret_cast<std::wstring*>(title) = WindowText(dialog);
            EndDialog(dialog, IDOK);
        }
        return FALSE;
    };
    const auto check = [&](LCID lcid, std::wstring_view expected, int width) {
        CAPTURE(lcid);
        lang.Set(lcid);
        std::wstring title;
        CHECK(VqDialogBoxParam(lang, kResource, nullptr, reportTitle, reinterpret_cast<LPARAM>(&title)) == IDOK);
        CHECK(title == expected);
        SIZE size{};
        CHECK(VqGetDialogSize(lang, 1, reportTitle, 0, &size));
        // Dialog units are quarters of the base width: with a base of 8 pixels, 40 units make 80
        // pixels. The template has no border that would add to this.
        CHECK(size.cx == width * LOWORD(GetDialogBaseUnits()) / 4);
    };
    // No Japanese dialog is available yet, so the module's own comes up although Japanese is set.
    check(LCID_JAPANESE, L"Name", 40);
    // Release gives the handle up, so the module stays loaded for the checks that follow.
    CHECK(VqLang_ChangeLangInst(lang, LoadWithoutRunning(folder + L"japanese.dll").Release()));
    check(LCID_JAPANESE, L"名前", 80);
    // The language instance is still in place but has only a Japanese dialog, so English falls
    // back to the module.
    check(LCID_ENGLISH, L"Name", 40);
}

TEST_CASE("without a handle, only the system's range of cursor ids goes to the system")
{
    const HINSTANCE library = GetModuleHandleW(L"listeditor.dll");
    CHECK(VqLoadCursor(nullptr, IDC_ARROW) == LoadCursorW(nullptr, IDC_ARROW));
    const HCURSOR hand = VqLoadCursor(nullptr, MAKEINTRESOURCEW(IDC_UI_HAND));
    CHECK(hand);
    // Loading a shared cursor again returns the same handle, so comparing handles is enough.
    CHECK(hand == LoadCursorW(library, MAKEINTRESOURCEW(IDC_UI_HAND)));
}

TEST_CASE("a right-to-left language mirrors the process")
{
    const Language lang;
    // A language id serves as a locale id here, as the default sort order adds nothing to it.
    for (const auto& [lcid, expected] :
         {std::pair<LCID, DWORD>{LCID_GERMAN, 0}, {MAKELANGID(LANG_ARABIC, SUBLANG_DEFAULT), LAYOUT_RTL}})
    {
        lang.Set(lcid);
        DWORD layout = 0;
        GetProcessDefaultLayout(&layout);
        CHECK(layout == expected);
    }
    // The layout belongs to the whole process, so windows created later would come out mirrored
    // too.
    CHECK(VqLang_DisableProcessMirroring());
}

TEST_CASE("no slot of the text ring runs past its end")
{
    const Language lang(GetModuleHandleW(nullptr), 100);
    wchar_t* const first = VqGetTempStringBuffer(lang, 3);
    // A slot takes its length plus a terminator, rounded up to an even number: 3 takes 4, and
    // 1,018 takes 1,020, which puts the next slot at 1,024.
    CHECK(VqGetTempStringBuffer(lang, 1018) == first + 4);
    CHECK(VqGetTempStringBuffer(lang, 1024) == first + 1024);
    // The slot before began at 1,024 with exactly 1,024 characters left, which is still allowed.
    // Now fewer are left, so the ring starts again.
    CHECK(VqGetTempStringBuffer(lang, 0) == first);
    for (const int length : {1025, -1, INT_MAX})
        CHECK(VqGetTempStringBuffer(lang, length) == nullptr);

    // The empty slot took 2, and the refused lengths took nothing.
    CHECK(VqGetTempStringBuffer(lang, 4) == first + 2);
    CHECK(VqGetTempStringBuffer(lang, 1020) == first + 8);
    CHECK(VqGetTempStringBuffer(lang, 1) == first);  // From 1,030, past 2,048 less the reserve.

    CHECK(VqGetPrintFromMultiByteString(lang, VqGetMultiByteFromPrintString(lang, L"Grüße")) == L"Grüße"sv);
    // A text longer than the longest slot gives an empty string, neither a cut text nor null.
    CHECK(VqGetPrintFromMultiByteString(lang, std::string(3000, 'x').c_str()) == L""sv);
}

TEST_CASE("the ring is as long as asked, but never shorter than two of its longest slots")
{
    // Slots of 98 characters take 100 each, and the ring starts again once fewer than 1,024 are left.
    for (const auto& [asked, slots] : {std::pair<DWORD, int>{0, 72}, {100, 11}, {2048, 11}, {5000, 40}})
    {
        CAPTURE(asked);
        const Language lang(GetModuleHandleW(nullptr), asked);
        wchar_t* const first = VqGetTempStringBuffer(lang, 98);
        int count = 1;
        // The limit ends the loop even if the ring never comes round.
        while (VqGetTempStringBuffer(lang, 98) != first && count < 100)
            ++count;
        // With 2,048 characters, slots may start at 0 to 1,000, which makes 11. With 5,000 the
        // last starts at 3,900, which makes 40. The 72 slots for 0 show a default of at least
        // 8,124 characters.
        CHECK(count == slots);
    }
    for (const DWORD huge : {0x7FFFFFFFUL, 0xFFFFFFFFUL})
    {
        // Starts as a non-null value, to show that a failed open clears it.
        HVQLANG none = reinterpret_cast<HVQLANG>(1);
        CHECK(VqLang_Open(&none, GetModuleHandleW(nullptr), 0, huge) == E_OUTOFMEMORY);
        CHECK(none == nullptr);
    }
}
