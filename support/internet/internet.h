// Opens web pages in the user's browser, and hands prepared mails to the user's mail program.
#pragma once

#include "support/kit/api.h"

// Pages of the maker's site, passed as MAKEINTRESOURCEW(id).
constexpr int WEBPAGE_NEWS = 101;
constexpr int WEBPAGE_FAQ = 102;
constexpr int WEBPAGE_SUPPORT = 103;
constexpr int WEBPAGE_HOME = 104;
constexpr int WEBPAGE_OTHER_PRODUCT = 105;

// `page` is a WEBPAGE_ id or an address. Returns what ShellExecuteW does: above 32 for success.
VQAPI HINSTANCE WINAPI Internet_BrowseWebPage(HWND window, const wchar_t* page);

// These open the mail program's own dialog, so nothing is sent without the user, and block `window` until it closes.
// Texts are cut at 255 ANSI characters. S_OK also when the user cancels; E_FAIL without a mail system.
VQAPI HRESULT WINAPI Internet_SendMail(HWND window, const wchar_t* subject, const wchar_t* recipientName,
                                       const wchar_t* recipientAddress);
// To the maker's technical support.
VQAPI HRESULT WINAPI Internet_SendFeedback(HWND window, const wchar_t* subject);
// Fails for a path that does not fit in MAX_PATH.
VQAPI HRESULT WINAPI Internet_MailFile(HWND window, const wchar_t* path, const wchar_t* shownName,
                                       const wchar_t* subject);
