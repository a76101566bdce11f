#include "resources/strings/locale.h"
#include "support/kit/handle.h"
#include "support/kit/scope.h"
#include "support/language/resources.h"
#include "tests/kit/guarded_buffer.h"
#include "tests/kit/test.h"

#include <filesystem>

namespace
{

// A handle on a module. The library is back in English when it goes.
class Language
{
public:
    explicit Language(HINSTANCE module = GetModuleHandleW(L"listeditor.dll"), DWORD ringSize = 0)
    {
        REQUIRE(VqLang_Open(m_lang.Put(), module, 0, ringSize) == S_OK);
    }
    ~Language() { Set(0); }

    operator HVQLANG() const { return m_lang.Get(); }
    void Set(LCID lcid) const { VqLang_UpdateKernelLCID(*this, lcid, 0); }

private:
    Unique<HVQLANG, VqLang_Close> m_lang;
};

void PutResource(const std::filesystem::path& file, const wchar_t* type, UINT id, LANGID language, std::wstring data)
{
    const HANDLE update = BeginUpdateResourceW(file.c_str(), FALSE);
    REQUIRE(UpdateResourceW(update, type, MAKEINTRESOURCEW(id), language, data.data(), data.size() * sizeof(wchar_t)));
    REQUIRE(EndUpdateResourceW(update, FALSE));
}

// The block of the string ids 0 to 15.
std::wstring StringBlock(std::initializer_list<std::wstring> strings)
{
    std::wstring block;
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
        VqGetString(lang, IDS_SMPTE_LABEL);
        CHECK(label == c.label);
        CHECK(VqGetString(lang, IDS_MUSIC_TIME_LABEL_FULL) == label);

        GuardedBuffer<wchar_t> cut(3);
        CHECK(VqLoadString(lang, IDS_MUSIC_TIME_LABEL_FULL, cut.data(), 3) == 2);
        CHECK(cut.data() == c.label.substr(0, 2));

        wchar_t text[32];
        CHECK(VqLang_GetLangAbbrev(lang, text, 32));
        CHECK(text == c.abbreviation);
        VqLang_LocalizeUserName(lang, L"Ada", L"Byron", text, 32);
        CHECK(text == c.name);
    }
    CHECK(VqGetString(lang, 0xFFF0) == L""sv);
    CHECK(VqGetString(nullptr, IDS_SMPTE_LABEL) == L""sv);
}

TEST_CASE("a language resource module comes first, and the module fills its gaps")
{
    namespace fs = std::filesystem;
    const fs::path modulePath = fs::temp_directory_path() / "translated.dll";
    const fs::path languagePath = fs::path(modulePath).replace_extension("LNG");
    wchar_t library[MAX_PATH];
    GetModuleFileNameW(GetModuleHandleW(L"listeditor.dll"), library, MAX_PATH);
    const ScopeExit cleanUp([&] { fs::remove(modulePath), fs::remove(languagePath); });
    for (const fs::path& path : {modulePath, languagePath})
    {
        REQUIRE(CopyFileW(library, path.c_str(), FALSE));
        REQUIRE(EndUpdateResourceW(BeginUpdateResourceW(path.c_str(), TRUE), FALSE));  // Without its resources.
    }

    // A menu template: its header, a popup "^*File" that is the last item, and in it the command 5, "^*Open".
    const std::wstring menuData = L"\0\0\x90^*File\0\x80\x05^*Open\0"s;
    PutResource(modulePath, RT_STRING, 1, LCID_ENGLISH, StringBlock({L"^*Open", L"Save\tF2"}));
    PutResource(modulePath, RT_RCDATA, 1, LCID_ENGLISH, L"module");
    PutResource(languagePath, RT_STRING, 1, LCID_GERMAN, StringBlock({L"^*Öffnen", L""}));
    PutResource(languagePath, RT_MENU, 1, LCID_GERMAN, menuData);

    const UniqueLibrary module(LoadLibraryExW(modulePath.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES));
    REQUIRE(module);
    const Language lang(module.Get());
    CHECK(VqGetString(lang, 0) == L"Open"sv);
    CHECK(VqLang_InstFromLang(lang) == module.Get());

    lang.Set(LCID_GERMAN);
    CHECK(VqLang_InstFromLang(lang) != module.Get());
    CHECK(VqGetString(lang, 0) == L"Öffnen"sv);
    CHECK(VqGetMenuString(lang, 1) == L"Save\bF2"sv);

    const HRSRC data = VqFindResource(lang, MAKEINTRESOURCEW(1), RT_RCDATA);
    CHECK(std::wstring_view(static_cast<wchar_t*>(VqLoadResource(lang, data)), VqSizeofResource(lang, data) / 2) ==
          L"module");
    const wchar_t* types[] = {RT_RCDATA, RT_MENU};
    int index = -1;
    CHECK(VqFindResourceMulti(lang, MAKEINTRESOURCEW(1), types, 2, &index));
    CHECK(index == 1);

    const UniqueMenu menu(VqLoadMenu(lang, MAKEINTRESOURCEW(1)));
    wchar_t text[32] = L"";
    GetMenuStringW(menu.Get(), 5, text, 32, MF_BYCOMMAND);
    CHECK(text == L"Open"sv);
    GetMenuStringW(menu.Get(), 0, text, 32, MF_BYPOSITION);
    CHECK(text == L"^*File"sv);
}

TEST_CASE("no slot of the text ring runs past its end")
{
    const Language lang(GetModuleHandleW(nullptr), 100);
    wchar_t* const first = VqGetTempStringBuffer(lang, 3);
    CHECK(VqGetTempStringBuffer(lang, 1018) == first + 4);
    CHECK(VqGetTempStringBuffer(lang, 1024) == first + 1024);
    CHECK(VqGetTempStringBuffer(lang, 0) == first);
    for (const int length : {1025, -1, INT_MAX})
        CHECK(VqGetTempStringBuffer(lang, length) == nullptr);

    CHECK(VqGetPrintFromMultiByteString(lang, VqGetMultiByteFromPrintString(lang, L"Grüße")) == L"Grüße"sv);
    CHECK(VqGetPrintFromMultiByteString(lang, std::string(3000, 'x').c_str()) == L""sv);
}

TEST_CASE("an application's language is kept in the registry by version")
{
    LANGID language = 0;
    CHECK(VqLang_SaveUserLCIDMetric(L"Tester", 0x0203FFFF, LCID_JAPANESE));
    CHECK(!VqLang_LoadUserLCIDMetric(L"Tester", 0x02040000, &language));
    CHECK(VqLang_LoadUserLCIDMetric(L"Tester", 0x02030000, &language));
    CHECK(language == LCID_JAPANESE);
    CHECK(RegDeleteKeyW(HKEY_LOCAL_MACHINE, L"Software\\Orva Soundworks\\Tester\\2.3\\Lang") == ERROR_SUCCESS);
    CHECK(!VqLang_SaveUserLCIDMetric(std::wstring(240, L'x').c_str(), 0, LCID_GERMAN));
}
