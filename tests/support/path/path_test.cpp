// Paths: their parts, bounded additions, file names, and rebasing.
#include "support/kit/codes.h"
#include "support/kit/gdi.h"
#include "support/path/display.h"
#include "support/path/path.h"
#include "tests/fixtures/files.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

#include <algorithm>
#include <functional>

TEST_CASE("a path comes apart into root, folder, name and extension")
{
    const struct
    {
        std::wstring_view path, root, folder, name, extension;
    } cases[] = {
        {L"C:\\a\\archive.tar.gz", L"C:\\", L"C:\\a\\", L"archive.tar.gz", L".gz"},
        {L"C:name", L"", L"C:", L"name", L""},
        {L"dir\\my file. bak", L"dir\\", L"dir\\", L"my file. bak", L""},
        {L"\\a/name.", L"\\", L"\\", L"a/name.", L"."},
        {L"\\\\server\\share\\a\\b c.d", L"\\\\server\\share\\", L"\\\\server\\share\\a\\", L"b c.d", L".d"},
        {L"\\\\server\\share", L"", L"\\\\server\\", L"share", L""},
        {L"", L"", L"", L"", L""},
    };
    for (const auto& c : cases)
    {
        CAPTURE(c.path);
        wchar_t part[MAX_PATH];
        CHECK(VqGetRootPathFromFilePath(c.path.data(), part, MAX_PATH) == std::ssize(c.root));
        CHECK(part == c.root);
        CHECK(VqGetPathNameFromFilePath(c.path.data(), part, MAX_PATH) == std::ssize(c.folder));
        CHECK(part == c.folder);
        CHECK(VqGetFileNamePtrW(c.path.data()) == c.name);
        CHECK(VqGetFileNameExtensionPtrW(c.path.data()) == c.extension);
        CHECK(VqGetFileNamePtrA(Utf8(c.path).c_str()) == Utf8(c.name));
        CHECK(VqGetFileNameExtensionPtrA(Utf8(c.path).c_str()) == Utf8(c.extension));
        const wchar_t* cut = VqGetFileNameWithoutPathOrExtension(c.path.data(), part, MAX_PATH);
        CHECK(std::wstring(part, cut - part).append(c.extension) == c.name);
        CHECK(*cut == L'\0');
    }

    GuardedBuffer<wchar_t> small(5);
    CHECK(VqGetPathNameFromFilePath(L"C:\\a\\b", small.data(), 5) == 5);
    CHECK(small.data() == L""sv);
}

TEST_CASE("slashes and extensions are added only as far as there is room")
{
    GuardedBuffer<wchar_t> path(8);
    const auto with = [&](const wchar_t* text) { return wcscpy(path.data(), text); };
    CHECK(VqAddSlashToPathName(with(L"C:\\abc"), 8) == 7);
    CHECK(VqAddSlashToPathName(path.data(), 8) == 7);
    CHECK(path.data() == L"C:\\abc\\"sv);
    CHECK(VqRemoveSlashFromPathNameEnd(path.data(), 8) == 6);
    CHECK(VqAddSlashToPathName(with(L"C:\\abcd"), 8) == 0);
    CHECK(VqAddSlashToPathName(with(L""), 8) == 0);

    // An extension that does not fit whole is not cut: the path stays as it was.
    const struct
    {
        std::wstring_view before, extension, after;
        int length;
    } cases[] = {{L"a.txt", L"mid", L"a.mid", 5},    {L"a.MID", L".mid", L"a.MID", 5},
                 {L"a.b\\c", L".d", L"a.b\\c.d", 7}, {L"song.x", L".mi", L"song.mi", 7},
                 {L"song.x", L"mid", L"song.x", 0},  {L"song.x", L"", L"song", 4}};
    for (const auto& c : cases)
    {
        CAPTURE(c.extension);
        CHECK(VqAddExtensionToPathName(with(c.before.data()), 8, c.extension.data()) == c.length);
        CHECK(path.data() == c.after);
    }

    std::ranges::fill(path, L'\\');
    CHECK(VqAddSlashToPathName(path.data(), 8) == 0);
    CHECK(VqRemoveSlashFromPathNameEnd(path.data(), 8) == 0);
    CHECK(VqAddExtensionToPathName(path.data(), 8, L"x") == 0);
}

TEST_CASE("file names are validated and matched")
{
    wchar_t name[] = L"a\"*/:<>?\\|b";
    CHECK_FALSE(VqValidateFileName(name, FALSE));
    CHECK(name[1] == L'"');
    CHECK_FALSE(VqValidateFileName(name, TRUE));
    CHECK(name == L"a_________b"sv);
    CHECK(VqValidateFileName(name, FALSE));

    const std::tuple<std::wstring_view, std::wstring_view, bool> cases[] = {
        {L"*", L"", true},       {L"*", L"a.b.c", true},     {L"*.txt", L"a.txt", true}, {L"*.txt", L"a.b.txt", false},
        {L"*.*", L"a.b", true},  {L"*.*", L"readme", false}, {L"a?c", L"abc", true},     {L"ab", L"abc", false},
        {L"abc.", L"abc", true}, {L"abc", L"abc.", true},    {L"abc", L"ABC", false},    {L"a*", L"a", true},
        {L"*b", L"abab", false},
    };
    for (const auto& [pattern, text, matches] : cases)
        CHECK_MESSAGE(VqIsMatchWildCard(pattern.data(), text.data()) == matches, Utf8(pattern), " ", Utf8(text));
}

TEST_CASE("paths that end alike are rebased by whole components")
{
    const std::wstring_view cases[][4] = {
        {L"C:\\data\\proj\\file.txt", L"D:\\backup\\PROJ\\file.txt", L"PROJ\\file.txt", L"D:\\backup\\"},
        {L"x\\myproj\\f", L"y\\proj\\f", L"f", L"y\\proj\\"},
        {L"C:\\a\\b", L"a\\b", L"a\\b", L""},
        {L"C:\\a", L"D:\\b", L"", L"D:\\b\\"},
    };
    wchar_t buffer[MAX_PATH];
    for (const auto& [a, b, shared, base] : cases)
    {
        CHECK(VqGetFileNamePtrRelative(a.data(), b.data()) == shared);
        CHECK(VqGetBasePathRelative(a.data(), b.data(), buffer, MAX_PATH) == S_OK);
        CHECK(buffer == base);
        CHECK(VqGetBasePathRelative(a.data(), b.data(), buffer, base.size()) == E_FAIL);
    }

    CHECK(VqReplaceBasePathRelative(L"C:\\Old\\f", L"c:\\old\\", L"D:\\", buffer, 5) == S_OK);
    CHECK(buffer == L"D:\\f"sv);
    CHECK(VqReplaceBasePathRelative(L"C:\\Old\\f", L"c:\\old\\", L"D:\\", buffer, 4) == E_FAIL);
    CHECK(VqReplaceBasePathRelative(L"C:\\f", L"C:\\", std::wstring(259, L'x').c_str(), buffer, MAX_PATH) == E_FAIL);
    CHECK(VqReplaceBasePathRelative(L"C:\\Old\\f", L"c:\\new\\", L"D:\\", buffer, MAX_PATH) == E_FAIL);
    CHECK(buffer == L""sv);
}

TEST_CASE("system paths come in long form, or as the size they need")
{
    const std::wstring file = NewFolder() + L"a rather long name.text";
    WriteBytes(file);
    wchar_t shortForm[MAX_PATH];
    REQUIRE(GetShortPathNameW(file.c_str(), shortForm, MAX_PATH) < file.size());

    wchar_t path[MAX_PATH];
    wchar_t* name = nullptr;
    CHECK(VqGetFullPathName(shortForm, MAX_PATH, path, &name) == file.size());
    CHECK(path == file);
    CHECK(name == L"a rather long name.text"sv);
    CHECK(VqGetLongPathName(shortForm, path, file.size()) == file.size() + 1);
    CHECK_FALSE(VqQualifyPath(shortForm, path, file.size()));
    CHECK(VqQualifyPath(L"C:\\not\\..\\there", path, MAX_PATH));
    CHECK(path == L"C:\\there"sv);

    wchar_t folder[MAX_PATH];
    const DWORD length = VqGetModulePath(nullptr, folder, MAX_PATH);
    VqGetModuleFileName(nullptr, path, MAX_PATH);
    CHECK(path == folder + L"support_test.exe"s);
    CHECK(VqGetModulePath(nullptr, folder, length) == length + 1);
    const DWORD tempLength = VqGetTempPath(MAX_PATH, path);
    CHECK(tempLength == wcslen(path));
    CHECK(PathExists(path));
}

TEST_CASE("a path is shortened to a width, within its buffer")
{
    const UniqueFont font(CreateFontW(16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, FIXED_PITCH, L"Courier New"));
    const ClientDc dc(nullptr);
    const SelectedObject selected(dc, font.Get());
    SIZE cell;
    GetTextExtentPoint32W(dc, L"0", 1, &cell);

    constexpr wchar_t kPath[] = L"C:\\folder\\sub\\song.mid";
    const std::tuple<VQFILENAMESTYLE, int, std::wstring_view> cases[] = {
        {VQFILENAME_NAME, 1, L"song.mid"},
        {VQFILENAME_PATH_ELLIPSIS, 22, kPath},
        {VQFILENAME_PATH_ELLIPSIS, 18, L"C:\\fol...\\song.mid"},
        {VQFILENAME_PATH_ELLIPSIS, 0, L"...\\song.mid"},
        {VQFILENAME_NAME_CUT, 7, L"son..."},
        {VQFILENAME_NONE, 7, L"kept"},
        {VQFILENAME_PATH_CUT, 10, L"C:\\fol..."},
    };
    for (const auto& [style, characters, expected] : cases)
    {
        wchar_t text[MAX_PATH] = L"kept";
        CHECK(VqFilenameFormatForWidth(font.Get(), characters * cell.cx, kPath, text, MAX_PATH, style) == S_OK);
        CHECK(text == expected);
        GuardedBuffer<wchar_t> small(5);
        CHECK(VqFilenameFormat(dc, characters * cell.cx, kPath, small.data(), 5, style) == S_OK);
    }

    wchar_t text[MAX_PATH] = L"bare";
    CHECK(VqCalcPathEllipsis(dc, text, 1000));
    CHECK(text == L"...\\bare"sv);
    CHECK(VqCalcPathEllipsisEx(dc, L"bare.mid", text, MAX_PATH, 1000) == S_OK);
    CHECK(text == L"...\\bare.mid"sv);

    const TestWindow window;
    const HWND label = window.AddChild(L"STATIC", 0, {0, 0, 18 * cell.cx + 4, 20});
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), FALSE);
    CHECK(VqFilenameFormatForCtl(label, kPath, text, MAX_PATH, VQFILENAME_PATH_ELLIPSIS) == S_OK);
    CHECK(text == L"C:\\fol...\\song.mid"sv);
    CHECK(VqCalcPathEllipsisExCtl(label, kPath, text, MAX_PATH, 5) == S_OK);
    CHECK(text == L"C:\\fo...\\song.mid"sv);
    CHECK(VqFilenameFormatForCtl(nullptr, kPath, text, MAX_PATH, VQFILENAME_NAME) == VQ_S_NOT_HANDLED);
    CHECK(VqFilenameFormatForCtl(label, kPath, text, MAX_PATH, VQFILENAMESTYLE(5)) == E_INVALIDARG);
}

TEST_CASE("every call that is given a size stays within it and terminates what it copies")
{
    const std::wstring file = NewFolder() + L"a rather long name.text";
    WriteBytes(file);
    wchar_t shortForm[MAX_PATH];
    GetShortPathNameW(file.c_str(), shortForm, MAX_PATH);
    const ClientDc dc(nullptr);

    using Copy = std::function<void(wchar_t * buffer, int size)>;
    const std::pair<const char*, Copy> copies[] = {
        {"name", [](wchar_t* b, int n) { VqGetFileNameWithoutPathOrExtension(L"C:\\a\\long name.ext", b, n); }},
        {"folder", [](wchar_t* b, int n) { VqGetPathNameFromFilePath(L"C:\\a\\long name.ext", b, n); }},
        {"root", [](wchar_t* b, int n) { VqGetRootPathFromFilePath(L"\\\\server\\share\\name", b, n); }},
        {"long", [&](wchar_t* b, int n) { VqGetLongPathName(shortForm, b, n); }},
        {"base", [](wchar_t* b, int n) { VqGetBasePathRelative(L"C:\\x\\f", L"D:\\backup\\x\\f", b, n); }},
        {"rebased",
         [](wchar_t* b, int n) { VqReplaceBasePathRelative(L"C:\\Old\\file", L"C:\\Old\\", L"D:\\", b, n); }},
        {"ellipsis", [&](wchar_t* b, int n) { VqCalcPathEllipsisEx(dc, L"C:\\folder\\sub\\song.mid", b, n, 10); }},
        {"bare", [&](wchar_t* b, int n) { VqCalcPathEllipsisEx(dc, L"song.mid", b, n, 1000); }},
    };
    for (const auto& [name, copy] : copies)
    {
        for (int size = 1; size <= 40; ++size)
        {
            CAPTURE(name);
            CAPTURE(size);
            GuardedBuffer<wchar_t> buffer(size);
            std::ranges::fill(buffer, L'#');
            copy(buffer.data(), size);
            CHECK(std::ranges::find(buffer, L'\0') != buffer.end());
        }
    }

    // These answer with the size they need when it does not fit, as the system does.
    const std::pair<const char*, Copy> asks[] = {
        {"full", [&](wchar_t* b, int n) { VqGetFullPathName(shortForm, n, b, nullptr); }},
        {"temp", [](wchar_t* b, int n) { VqGetTempPath(n, b); }},
        {"module", [](wchar_t* b, int n) { VqGetModuleFileName(nullptr, b, n); }},
        {"module folder", [](wchar_t* b, int n) { VqGetModulePath(nullptr, b, n); }},
        {"qualified", [&](wchar_t* b, int n) { VqQualifyPath(shortForm, b, n); }},
    };
    for (const auto& [name, ask] : asks)
    {
        for (int size = 1; size <= 80; ++size)
        {
            CAPTURE(name);
            CAPTURE(size);
            GuardedBuffer<wchar_t> buffer(size);
            ask(buffer.data(), size);
        }
    }
}
