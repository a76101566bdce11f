// Mail through Simple MAPI: texts cut to fit, the window kept from input, and a note, feedback or a file.
#include "support/activation/activation.h"
#include "support/internet/addresses.h"
#include "support/internet/internet.h"
#include "support/kit/handle.h"
#include "support/kit/text.h"

#include <mapi.h>

namespace
{

constexpr ULONG kNoPosition = ULONG(-1);  // An attachment that takes the place of no character of the note.

// A text as Simple MAPI takes it, cut between two characters when it is too long.
class MailText
{
public:
    explicit MailText(const wchar_t* source)
    {
        std::wstring_view text = TextView(source).substr(0, kMaxLength);
        while (!text.empty() && Convert(text, nullptr, 0) > kMaxLength)
            text.remove_suffix(1);
        Convert(text, m_text, kMaxLength);
    }

    operator char*() { return m_text; }

private:
    static constexpr int kMaxLength = 255;

    static int Convert(std::wstring_view text, char* buffer, int size)
    {
        return WideCharToMultiByte(CP_ACP, 0, text.data(), text.size(), buffer, size, nullptr, nullptr);
    }

    char m_text[kMaxLength + 1]{};
};

// Makes a window ignore input while another program's dialog stands in front of it.
class BlockedInput
{
public:
    explicit BlockedInput(HWND window) : m_window(window)
    {
        EnableWindow(window, FALSE);
        SetCapture(window);
        SetFocus(nullptr);
    }

    BlockedInput(const BlockedInput&) = delete;
    BlockedInput& operator=(const BlockedInput&) = delete;

    ~BlockedInput()
    {
        ReleaseCapture();
        EnableWindow(m_window, TRUE);
        // By way of the desktop, since Windows may believe that the window has been active all along.
        SetActiveWindow(GetDesktopWindow());
        SetActiveWindow(m_window);
        SetFocus(m_focus ? m_focus : m_window);
        SetCursor(m_cursor);
    }

private:
    HWND m_window;
    HWND m_focus = GetFocus();  // Read first: disabling a window takes the focus from it.
    HCURSOR m_cursor = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
};

HRESULT OpenMailDialog(HWND window, MapiMessage message)
{
    const UniqueLibrary mapi(LoadSystemLibrary(L"MAPI32.DLL"));
    const auto sendMail = FindExport<LPMAPISENDMAIL>(mapi.Get(), "MAPISendMail");
    if (!sendMail)
        return E_FAIL;

    const BlockedInput blocked(window);
    const ULONG result = sendMail(0, reinterpret_cast<ULONG_PTR>(window), &message, MAPI_LOGON_UI | MAPI_DIALOG, 0);
    return result == SUCCESS_SUCCESS || result == MAPI_USER_ABORT || result == MAPI_E_LOGIN_FAILURE ? S_OK : E_FAIL;
}

}  // namespace

HRESULT WINAPI Internet_SendMail(HWND window, const wchar_t* subject, const wchar_t* recipientName,
                                 const wchar_t* recipientAddress)
{
    MailText title(subject), name(recipientName), address(recipientAddress);
    MapiRecipDesc recipient{.ulRecipClass = MAPI_TO, .lpszName = name, .lpszAddress = address};
    return OpenMailDialog(window, {.lpszSubject = title, .nRecipCount = 1, .lpRecips = &recipient});
}

HRESULT WINAPI Internet_SendFeedback(HWND window, const wchar_t* subject)
{
    return Internet_SendMail(window, subject, internet::kSupportAddress, internet::kSupportAddress);
}

HRESULT WINAPI Internet_MailFile(HWND window, const wchar_t* path, const wchar_t* shownName, const wchar_t* subject)
{
    // A path that was cut, or spelled with look-alike characters, could name another file. UTF-8 takes no such flag.
    const DWORD exactly = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    char ansiPath[MAX_PATH];
    if (!WideCharToMultiByte(CP_ACP, exactly, path, -1, ansiPath, MAX_PATH, nullptr, nullptr))
        return E_FAIL;

    MailText title(subject), name(shownName);
    MapiFileDesc file{.nPosition = kNoPosition, .lpszPathName = ansiPath, .lpszFileName = name};
    return OpenMailDialog(window, {.lpszSubject = title, .nFileCount = 1, .lpFiles = &file});
}
