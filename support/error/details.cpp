// The detail lines, and the error box that shows them.
#include "resources/strings/errors.h"
#include "support/error/error.h"
#include "support/kit/lock.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/locale/format.h"
#include "support/msgbox/msgbox.h"

#include <oleauto.h>

namespace
{

struct ErrorDetails
{
    HRESULT lastError;
    DWORD ownerThread;
    int lineCount;
    wchar_t text[8192];
} g_details;

CriticalSection g_detailsLock;

// Empty when there are no lines.
std::wstring TakeDetails()
{
    const LockGuard lock(g_detailsLock);
    std::wstring text = g_details.text;
    VqErrorHandler_DetailsInit();
    return text;
}

}  // namespace

HRESULT AddErrorDetail(HRESULT error, std::wstring_view line)
{
    constexpr std::wstring_view kLineBreak = L"\r\n";
    const LockGuard lock(g_detailsLock);
    if (g_details.ownerThread == 0)
        g_details.ownerThread = GetCurrentThreadId();
    if (g_details.ownerThread != GetCurrentThreadId() && error != g_details.lastError)
        return E_FAIL;

    TextWriter out(g_details.text, lstrlenW(g_details.text));
    if (line.size() + kLineBreak.size() > out.Room())
        return E_FAIL;
    out << line << kLineBreak;
    ++g_details.lineCount;
    g_details.lastError = error;
    return S_OK;
}

HRESULT WINAPI VqErrorHandler_DetailsInit()
{
    const LockGuard lock(g_detailsLock);
    g_details = {};
    return S_OK;
}

HRESULT __cdecl VqErrorHandler_DetailsAddString(HRESULT error, const wchar_t* format, ...)
{
    if (!format)
        return E_POINTER;
    FORMAT_ARGUMENTS(formatted, format, format)
    return AddErrorDetail(error, FormattedOrPlain(format, formatted));
}

const wchar_t* WINAPI VqErrorHandler_DetailsInfo(HRESULT* lastError, int* lineCount, DWORD* ownerThread)
{
    const LockGuard lock(g_detailsLock);
    if (lastError)
        *lastError = g_details.lastError;
    if (lineCount)
        *lineCount = g_details.lineCount;
    if (ownerThread)
        *ownerThread = g_details.ownerThread;
    return g_details.lineCount > 0 ? g_details.text : nullptr;
}

HRESULT WINAPI VqErrorHandler_GetLastError()
{
    const LockGuard lock(g_detailsLock);
    return g_details.lastError;
}

BSTR WINAPI VqErrorHandler_ComposeErrorText(const wchar_t* context, HRESULT error, const wchar_t* argument)
try
{
    const wchar_t* message = VqErrorHandler_GetErrorMessage(context, error, argument);
    const LockGuard lock(g_detailsLock);
    return SysAllocString(TextWithDetails(message, VqErrorHandler_DetailsInfo(nullptr, nullptr, nullptr)).c_str());
}
CATCH_RETURN(nullptr)

int WINAPI VqErrorHandler_MsgBox(HWND owner, UINT flags, const wchar_t* context, HRESULT error, const wchar_t* argument,
                                 BOOL warning)
{
    if (error == VQ_E_CANCELLED)
        return IDOK;
    return VqErrorHandler_MsgBoxText(owner, flags, VqErrorHandler_GetErrorMessage(context, error, argument), warning);
}

int WINAPI VqErrorHandler_MsgBoxText(HWND owner, UINT flags, const wchar_t* text, BOOL warning)
try
{
    wchar_t shown[kFormatBufferSize];
    const int prefixLength = CopyText(shown, warning ? LibraryString(IDS_ERROR_WARNING_PREFIX) : L"");
    const int textLength = ExpandTokens(std::span(shown).subspan(prefixLength), text ? text : L"");

    const std::wstring details = TakeDetails();
    if (details.empty() || textLength == 0)
        return ShowCustomMsgBox(owner, flags & ~VQMB_DETAILS, nullptr, shown);
    return ShowCustomMsgBox(owner, flags | VQMB_DETAILS, details.c_str(), shown);
}
CATCH_RETURN(0)
