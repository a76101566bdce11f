// Finding a module's help file and showing its topics, through WinHelp or HTML Help.
#pragma once

#include "support/kit/api.h"

enum VQHELPKIND : int
{
    VQHELP_WINHELP = 0,  // .hlp
    VQHELP_HTML = 1,     // .chm
};

// A row of a popup table, which ends with a control id of 0.
struct VQHELPPOPUP
{
    DWORD controlId;
    DWORD topicId;
};
static_assert(sizeof(VQHELPPOPUP) == 8);

// The process remembers one path of each kind.
VQAPI void WINAPI VqHelp_SetHelpFilePath(VQHELPKIND kind, const wchar_t* path);
VQAPI void WINAPI VqHelp_GetHelpFilePath(VQHELPKIND kind, wchar_t* buffer, int size);

// Each of the following prefers a variant of the file in the library's language (xDEU.chm, x_DEU.chm, xDE*.chm).
// The file is named like the module unless a file name is given.

// Next to the module; non-zero when a language variant was taken.
VQAPI BOOL WINAPI VqHelp_CreateHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                            const wchar_t* fileName);

// In the shared help folder; FALSE when there is no such folder.
VQAPI BOOL WINAPI VqHelp_CreateSharedHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                                  const wchar_t* fileName);

// In the shared help folder when there is one, else next to the module.
VQAPI BOOL WINAPI VqHelp_CreateHelpFilePathEX(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                              const wchar_t* fileName);

// Next to the module, else next to the program; TRUE when the file exists.
VQAPI BOOL WINAPI VqHelp_CreateUnsharedHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size);

// The shared or the unshared file, whichever exists; FALSE and an empty buffer when neither does.
VQAPI BOOL WINAPI VqHelp_CreatePluginHelpFilePath(VQHELPKIND kind, HMODULE module, wchar_t* buffer, int size,
                                                  BOOL sharedFirst);

// Passes a HELP_ or HH_ command on. A null path means the remembered one.
VQAPI BOOL WINAPI VqHelp_ContextHelp(VQHELPKIND kind, HWND window, DWORD_PTR data, UINT command, const wchar_t* path);

// Shows the control's topic from the table, else the default topic, as a popup.
VQAPI BOOL WINAPI VqHelp_ContextPopupHelp(VQHELPKIND kind, HWND window, DWORD defaultTopic, int controlId,
                                          const VQHELPPOPUP* table, const wchar_t* path);

// Replaces the record's control id by the command of the toolbar button under its mouse position.
VQAPI BOOL WINAPI VqHelp_HitTestToolbar(HWND toolbar, HELPINFO* info);
