// The error handler: turns an HRESULT into a message, collects detail lines for it, and shows both.
//
// A message is a context sentence (what was being done) followed by the HRESULT's text (why it failed). A context
// is a text or, through MAKEINTRESOURCEW, a context id; its "%s" takes the argument. Composing and showing belong
// to the user-interface thread.
#pragma once

#include "support/kit/api.h"
#include "support/kit/codes.h"

#include <wtypes.h>

#include <string_view>

struct VQERRORTABLEENTRY
{
    HRESULT key;
    const wchar_t* message;  // A text, a string id through MAKEINTRESOURCEW, or null.
};
static_assert(sizeof(VQERRORTABLEENTRY) == 8);

// The table is searched before the built-in one and must outlive the library. S_FALSE when there are 32 already.
VQAPI HRESULT WINAPI VqErrorHandler_AddErrorTable(const VQERRORTABLEENTRY* entries, int count);

// Null when no table knows the code.
VQAPI const wchar_t* WINAPI VqErrorHandler_GetHresultString(HRESULT error);

// The result is valid until the next message is composed.
VQAPI const wchar_t* WINAPI VqErrorHandler_GetErrorMessage(const wchar_t* context, HRESULT error,
                                                           const wchar_t* argument);

// The message and the details, which are kept. The caller frees the result.
VQAPI BSTR WINAPI VqErrorHandler_ComposeErrorText(const wchar_t* context, HRESULT error, const wchar_t* argument);

// These show the details too, and clear them. Named tokens in the text are expanded; nothing else in it is read as
// a format. VQ_E_CANCELLED shows nothing and answers IDOK.
VQAPI int WINAPI VqErrorHandler_MsgBox(HWND owner, UINT flags, const wchar_t* context, HRESULT error,
                                       const wchar_t* argument, BOOL warning);
VQAPI int WINAPI VqErrorHandler_MsgBoxText(HWND owner, UINT flags, const wchar_t* text, BOOL warning);

VQAPI HRESULT WINAPI VqErrorHandler_DetailsInit();

// The thread of the first line owns the details; others may add lines only for the last error recorded.
// E_FAIL for a line that is refused or does not fit.
VQAPI HRESULT __cdecl VqErrorHandler_DetailsAddString(HRESULT error, const wchar_t* format, ...);

// The same for a line that is not a format.
HRESULT AddErrorDetail(HRESULT error, std::wstring_view line);

// The details text, or null when there are no lines. Each out-pointer may be null.
VQAPI const wchar_t* WINAPI VqErrorHandler_DetailsInfo(HRESULT* lastError, int* lineCount, DWORD* ownerThread);
VQAPI HRESULT WINAPI VqErrorHandler_GetLastError();

VQAPI HRESULT WINAPI VqErrorHandler_TranslateWin32Error(DWORD code);
VQAPI HRESULT WINAPI VqErrorHandler_TranslateCommDlgError(DWORD code);
