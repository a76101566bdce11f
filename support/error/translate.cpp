// The system's error codes as the library's.
#include "support/error/error.h"

#include <cderr.h>

// Two switches reduce Win32 and common dialog codes to a smaller set of HRESULTs. Several causes
// share one result, so the original code cannot be recovered from it. Zero becomes S_OK in both,
// so a caller that knows its call failed must deal with zero itself.
HRESULT WINAPI VqErrorHandler_TranslateWin32Error(DWORD code)
{
    switch (code)
    {
    case ERROR_SUCCESS: return S_OK;
    case ERROR_INVALID_FUNCTION: return E_INVALIDARG;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_MOD_NOT_FOUND:
    case ERROR_PROC_NOT_FOUND: return VQ_E_NOT_FOUND;
    case ERROR_TOO_MANY_OPEN_FILES: return VQ_E_TOO_MANY_OPEN_FILES;
    case ERROR_INVALID_HANDLE: return E_HANDLE;
    case ERROR_OUTOFMEMORY:
    case ERROR_OUT_OF_STRUCTURES: return E_OUTOFMEMORY;
    case ERROR_INVALID_DRIVE: return VQ_E_INVALID_DRIVE;
    case ERROR_SHARING_VIOLATION: return VQ_E_SHARING_VIOLATION;
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return VQ_E_DISK_FULL;
    case ERROR_FILE_EXISTS: return VQ_E_FILE_EXISTS;
    case ERROR_OPEN_FAILED: return VQ_E_CANNOT_OPEN;
    case ERROR_CALL_NOT_IMPLEMENTED: return E_NOTIMPL;
    case ERROR_INVALID_NAME: return VQ_E_BAD_FILE_NAME;
    case ERROR_BUSY: return VQ_E_BUSY;
    }
    // ERROR_ACCESS_DENIED, for example, has no case and ends here.
    return E_FAIL;
}

HRESULT WINAPI VqErrorHandler_TranslateCommDlgError(DWORD code)
{
    switch (code)
    {
    // The dialogs also report zero when the user cancels, so S_OK does not mean that a choice was
    // made.
    case ERROR_SUCCESS: return S_OK;
    case CDERR_STRUCTSIZE:
    case CDERR_NOTEMPLATE:
    case CDERR_NOHINSTANCE:
    case CDERR_NOHOOK:
    case FNERR_BUFFERTOOSMALL:
    case FRERR_BUFFERLENGTHZERO:
    case CDERR_DIALOGFAILURE: return E_INVALIDARG;
    // A resource that cannot be loaded or locked counts as lack of memory; only one that is not
    // found has its own result.
    case CDERR_INITIALIZATION:
    case CDERR_LOADSTRFAILURE:
    case CDERR_LOADRESFAILURE:
    case CDERR_LOCKRESFAILURE:
    case CDERR_MEMALLOCFAILURE:
    case CDERR_MEMLOCKFAILURE:
    case FNERR_SUBCLASSFAILURE: return E_OUTOFMEMORY;
    case CDERR_FINDRESFAILURE: return VQ_E_RESOURCE_MISSING;
    case FNERR_INVALIDFILENAME: return VQ_E_BAD_FILE_NAME;
    }
    return E_FAIL;
}
