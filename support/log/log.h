// A UTF-16 text log that rolls over to one previous file. Any thread may use a log at any time.
#pragma once

#include "support/kit/api.h"
#include "support/kit/handle.h"
#include "support/kit/lock.h"
#include "support/memory/memory.h"

// The low word is a mask of levels.
enum LOGFLAGS : DWORD
{
    LOG_ERROR = 0x1,
    LOG_WARNING = 0x2,
    LOG_INFO = 0x4,
    LOG_DEBUG = 0x8,
    LOG_TIME = 0x10000,
    LOG_SOURCE = 0x20000,
};
DEFINE_ENUM_FLAG_OPERATORS(LOGFLAGS)

class VQEXPORT CLog : public ZeroedObject
{
public:
    CLog();
    virtual ~CLog();

    // The copy of an open log opens the file for itself.
    CLog(const CLog& other);
    CLog& operator=(const CLog& other);

    // Closes any earlier file and opens this one for appending. Once it has reached a maximum above 0, in bytes, the
    // next line renames it to path.previous and starts it anew.
    HRESULT Init(const wchar_t* path, LOGFLAGS flags, int maximumSize);

    // The format is the C runtime's; the message is cut to 1,023 characters. S_OK also for a level outside the mask.
    HRESULT __cdecl Write(LOGFLAGS level, const wchar_t* sourceFile, int sourceLine, const wchar_t* format, ...);

    void Shutdown();

    const wchar_t* GetLogFileName() const;

private:
    HRESULT Open();
    HRESULT RollOverIfFull();
    LONGLONG FileSize() const;

    BOOL m_open = FALSE;
    UniqueHandle m_file;
    LOGFLAGS m_flags{};
    int m_maximumSize = -1;
    wchar_t m_path[MAX_PATH]{};
    wchar_t m_previousPath[MAX_PATH]{};
    mutable CriticalSection m_lock;
};
static_assert(sizeof(CLog) == 1084);
