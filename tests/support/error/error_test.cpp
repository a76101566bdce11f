// Error messages: sentences and texts in each language, added tables, and the error box.
#include "support/error/error.h"
#include "support/locale/tokens.h"
#include "tests/fixtures/box_recorder.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/user_locale.h"

#include <oleauto.h>

#include <set>
#include <thread>

namespace
{

std::wstring Message(int context, HRESULT error, const wchar_t* argument = nullptr)
{
    return VqErrorHandler_GetErrorMessage(MAKEINTRESOURCEW(context), error, argument);
}

int DetailLines()
{
    int count = -1;
    VqErrorHandler_DetailsInfo(nullptr, &count, nullptr);
    return count;
}

}  // namespace

TEST_CASE("a message is the context's sentence and the code's text")
{
    CHECK(Message(5, VQ_E_CANCELLED, L"100%s.mid") ==
          L"An error occurred while loading the project file 100%s.mid.\n\nThe operation was cancelled by the user.");
    CHECK(Message(4, VQ_E_CANNOT_OPEN, L"x.wav") ==
          L"An error occurred while opening the file x.wav.\n\nThe file could not be opened. Make sure the file exists "
          L"and that you have access to the file/folder.");
    CHECK(Message(999, HRESULT(0x8004E999)) ==
          L"An error occurred during the current operation.\n\nError 0x8004e999 (message missing)");
    CHECK(VqErrorHandler_GetErrorMessage(L"Own [%s]", E_FAIL, nullptr) ==
          L"Own []\n\nThe reason for the error could not be determined."sv);
    CHECK(VqErrorHandler_GetHresultString(VQ_E_BUFFER_TOO_SMALL) == L"Buffer to small."sv);

    for (const size_t length : {2040, 5000})
        CHECK(wcslen(VqErrorHandler_GetErrorMessage(std::wstring(length, L'x').c_str(), E_FAIL, nullptr)) == 2048);
}

TEST_CASE("every code and every context has a text of its own in each language")
{
    std::vector<DWORD> codes = {0x80004005, 0x8000FFFF, 0x80070057, 0x80004003, 0x80004001, 0x8007000E,
                                0x80070006, 0x80004002, 0x80040154, 0x80040037, 0x80040964, 0x800404B0,
                                0x800404E0, 0x80030070, 0x80030005, 0x80030103, 0x80030009, 0x8003001D,
                                0xC00D0BC2, 0xC00D0BC4, 0xC00D0BCF, 0xC00D002B, 0xC00D0BC6, 0x800A0026};
    for (DWORD low = 0xE000; low < 0xE200; ++low)
        codes.insert(codes.end(), {0x80040000 | low, 0x00040000 | low});

    std::set<std::wstring> texts;
    for (const LCID lcid : {1033, 1031, 1041})
    {
        const ScopedLanguage language(lcid);
        for (const DWORD code : codes)
        {
            if (const wchar_t* text = VqErrorHandler_GetHresultString(code))
                texts.insert(text);
        }
        const std::wstring reason = VqErrorHandler_GetHresultString(E_FAIL);
        for (int context = 0; context <= 56; ++context)
        {
            const std::wstring message = Message(context, E_FAIL, L"x.wav");
            CHECK(message.size() > reason.size());
            CHECK((message.find(L"x.wav") != message.npos) == (context == 4 || context == 5));
        }
    }
    CHECK(texts.size() == 3 * 145);
}

TEST_CASE("added tables are searched first, in their order, and there is room for 32")
{
    static const VQERRORTABLEENTRY first[] = {{HRESULT(0x8004E001), MAKEINTRESOURCEW(48402)},
                                              {HRESULT(0x8004F001), nullptr}};
    static const VQERRORTABLEENTRY second[] = {{HRESULT(0x8004F001), L"hidden"}, {HRESULT(0x8004F002), L"mine"}};
    static const VQERRORTABLEENTRY retired[] = {{E_ABORT, nullptr}};
    CHECK(VqErrorHandler_AddErrorTable(first, 2) == S_OK);
    CHECK(VqErrorHandler_AddErrorTable(second, 2) == S_OK);
    CHECK(VqErrorHandler_GetHresultString(0x8004E001) == L"Warning: "sv);
    CHECK(VqErrorHandler_GetHresultString(0x8004F001) == nullptr);
    CHECK(VqErrorHandler_GetHresultString(0x8004F002) == L"mine"sv);
    for (int count = 3; count <= 33; ++count)
        CHECK(VqErrorHandler_AddErrorTable(retired, 1) == (count <= 32 ? S_OK : S_FALSE));
}

TEST_CASE("the error box shows the details once, expands tokens and reads nothing else as a format")
{
    BoxRecorder box;
    VqErrorHandler_DetailsInit();
    VqErrorHandler_DetailsAddString(E_FAIL, L"first");
    VqErrorHandler_DetailsAddString(E_HANDLE, L"%s %d", L"50%s", 2);
    CHECK(DetailLines() == 2);
    CHECK(VqErrorHandler_GetLastError() == E_HANDLE);

    const std::wstring block = L"\r\n<Details>\r\nfirst\r\n50%s 2\r\n\r\n</Details>";
    const BSTR composed = VqErrorHandler_ComposeErrorText(L"", VQ_E_BUFFER_TOO_SMALL, nullptr);
    CHECK(composed == L"Buffer to small." + block);
    SysFreeString(composed);

    CHECK(VqErrorHandler_MsgBox(nullptr, MB_OK, nullptr, VQ_E_CANCELLED, nullptr, FALSE) == IDOK);
    CHECK(box.count == 0);
    CHECK(VqErrorHandler_MsgBox(nullptr, MB_YESNO, L"%s", HRESULT(0x8004E165), L"$d %s.mid", TRUE) == IDRETRY);
    CHECK(box.text == L"Warning: $d %s.mid\n\nThe file '%s' is in use by another operation." + block);
    CHECK(box.type == (MB_YESNO | VQMB_DETAILS));
    CHECK(VqErrorHandler_DetailsInfo(nullptr, nullptr, nullptr) == nullptr);
    CHECK(DetailLines() == 0);

    VqPrintF_AddToken(L"AppName", L"Tool");
    VqErrorHandler_MsgBoxText(nullptr, VQMB_DETAILS, L"$(AppName) is 100%", FALSE);
    VqPrintF_DeleteToken(L"AppName");
    CHECK(box.text == L"Tool is 100%");
    CHECK(box.type == 0);
}

TEST_CASE("details refuse other threads' errors and lines that do not fit")
{
    VqErrorHandler_DetailsInit();
    CHECK(VqErrorHandler_DetailsAddString(E_FAIL, nullptr) == E_POINTER);
    CHECK(VqErrorHandler_DetailsAddString(E_FAIL, L"a") == S_OK);
    std::thread([] {
        CHECK(VqErrorHandler_DetailsAddString(E_HANDLE, L"other") == E_FAIL);
        CHECK(VqErrorHandler_DetailsAddString(E_FAIL, L"b") == S_OK);
    }).join();

    CHECK(VqErrorHandler_DetailsAddString(E_FAIL, std::wstring(8184, L'x').c_str()) == E_FAIL);
    CHECK(VqErrorHandler_DetailsAddString(E_FAIL, std::wstring(8183, L'x').c_str()) == S_OK);
    DWORD owner = 0;
    CHECK(wcslen(VqErrorHandler_DetailsInfo(nullptr, nullptr, &owner)) == 8191);
    CHECK(owner == GetCurrentThreadId());
    CHECK(DetailLines() == 3);
    VqErrorHandler_DetailsInit();
}

TEST_CASE("system codes are translated")
{
    using Cases = std::vector<std::pair<LONGLONG, std::vector<DWORD>>>;
    const auto check = [](auto translate, const Cases& cases) {
        for (const auto& [result, codes] : cases)
        {
            for (const DWORD code : codes)
                CHECK_MESSAGE(translate(code) == HRESULT(result), code);
        }
    };
    check(VqErrorHandler_TranslateWin32Error, {{S_OK, {0}},
                                               {E_INVALIDARG, {1}},
                                               {0x8004E00A, {2, 3, 126, 127}},
                                               {0x8004E026, {4}},
                                               {E_FAIL, {5, 8}},
                                               {E_HANDLE, {6}},
                                               {E_OUTOFMEMORY, {14, 84}},
                                               {0x800404B0, {15}},
                                               {0x8004E05A, {32}},
                                               {0x8004E002, {39, 112}},
                                               {0x8004E032, {80}},
                                               {0x8004E007, {110}},
                                               {E_NOTIMPL, {120}},
                                               {0x8004E00D, {123}},
                                               {0x8004E005, {170}}});
    check(VqErrorHandler_TranslateCommDlgError, {{S_OK, {0}},
                                                 {E_INVALIDARG, {1, 3, 4, 11, 0x3003, 0x4001, 0xFFFF}},
                                                 {E_OUTOFMEMORY, {2, 5, 7, 8, 9, 10, 0x3001}},
                                                 {0x8004E00E, {6}},
                                                 {0x8004E00D, {0x3002}},
                                                 {E_FAIL, {12}}});
}
