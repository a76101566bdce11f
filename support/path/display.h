// Shortening a path or a file name to a width in pixels.
#pragma once

#include "support/kit/api.h"

enum VQFILENAMESTYLE : int
{
    VQFILENAME_NAME = 0,           // file.ext, whatever the width
    VQFILENAME_PATH_ELLIPSIS = 1,  // C:\fol...\file.ext
    VQFILENAME_NAME_CUT = 2,       // fil...
    VQFILENAME_NONE = 3,           // The buffer is left alone.
    VQFILENAME_PATH_CUT = 4,       // C:\folder\fi...
};

// Puts "..." in place of the end of the folder part. The result is at most 4 characters longer than the path.
VQAPI HRESULT WINAPI VqCalcPathEllipsisEx(HDC dc, const wchar_t* path, wchar_t* buffer, int size, int width);

// The same in the window's font, for its client width less the margin.
VQAPI HRESULT WINAPI VqCalcPathEllipsisExCtl(HWND window, const wchar_t* path, wchar_t* buffer, int size, int margin);

// The same in place: the text's buffer must hold its length and 5 characters more.
VQAPI BOOL WINAPI VqCalcPathEllipsis(HDC dc, wchar_t* text, int width);

// An empty path leaves the buffer alone. Without a window the result is VQ_S_NOT_HANDLED.
VQAPI HRESULT WINAPI VqFilenameFormat(HDC dc, int width, const wchar_t* path, wchar_t* buffer, int size,
                                      VQFILENAMESTYLE style);
VQAPI HRESULT WINAPI VqFilenameFormatForCtl(HWND window, const wchar_t* path, wchar_t* buffer, int size,
                                            VQFILENAMESTYLE style);
VQAPI HRESULT WINAPI VqFilenameFormatForWidth(HFONT font, int width, const wchar_t* path, wchar_t* buffer, int size,
                                              VQFILENAMESTYLE style);
