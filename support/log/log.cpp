// A log's lines with their level, time and source, opening its file, and rolling it over when it is full.
#include "support/log/log.h"

#include "support/kit/codes.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/path/path.h"

#include <cstdio>
#include <string>

namespace
{

constexpr std::wstring_view kPreviousSuffix = L".previous";
constexpr wchar_t kByteOrderMark = 0xFEFF;
constexpr int kLongestMessage = 1023;

const wchar_t* LevelTag(LOGFLAGS level)
{
    switch (LOWORD(level))
    {
    case LOG_ERROR: return L"ERR ";
    case LOG_WARNING: return L"WARN";
    case LOG_INFO: return L"INFO";
    case LOG_DEBUG: return L"DBG ";
    }
    return L"????";
}

std::wstring LinePrefix(LOGFLAGS level, LOGFLAGS options, const wchar_t* sourceFile, int sourceLine)
{
    std::wstring prefix = LevelTag(level);
    wchar_t field[2 * MAX_PATH]{};
    if (options & LOG_TIME)
    {
        SYSTEMTIME now;
        GetLocalTime(&now);
        _snwprintf(field, std::size(field) - 1, L" %02d-%02d-%02d %02d:%02d:%02d ", now.wYear, now.wMonth, now.wDay,
                   now.wHour, now.wMinute, now.wSecond);
        prefix += field;
    }
    if (options & LOG_SOURCE)
    {
        _snwprintf(field, std::size(field) - 1, L"%15s(%4d): ", VqGetFileNamePtrW(sourceFile ? sourceFile : L""),
                   sourceLine);
        prefix += field;
    }
    return prefix;
}

// As a text file has it, with a carriage return before each line feed.
void AppendLines(std::wstring& line, std::wstring_view text)
{
    for (const wchar_t character : text)
    {
        if (character == L'\n' && !line.ends_with(L'\r'))
            line += L'\r';
        line += character;
    }
}

}  // namespace

CLog::CLog() = default;
CLog::~CLog() = default;

CLog::CLog(const CLog& other) : ZeroedObject()
{
    *this = other;
}

CLog& CLog::operator=(const CLog& other)
{
    if (this == &other)
        return *this;

    // In the order of their addresses, so that two logs assigned to each other cannot deadlock.
    const LockGuard first(std::min<const CLog*>(this, &other, std::less())->m_lock);
    const LockGuard second(std::max<const CLog*>(this, &other, std::less())->m_lock);
    Shutdown();
    m_flags = other.m_flags;
    m_maximumSize = other.m_maximumSize;
    CopyText(m_path, other.m_path);
    CopyText(m_previousPath, other.m_previousPath);
    if (other.m_open)
        Open();
    return *this;
}

HRESULT CLog::Init(const wchar_t* path, LOGFLAGS flags, int maximumSize)
{
    if (!path || !flags || TextView(path).size() + kPreviousSuffix.size() >= MAX_PATH)
        return E_INVALIDARG;

    const LockGuard lock(m_lock);
    Shutdown();
    CopyText(m_path, path);
    TextWriter(m_previousPath) << m_path << kPreviousSuffix;
    m_flags = flags;
    m_maximumSize = maximumSize;
    return Open();
}

HRESULT __cdecl CLog::Write(LOGFLAGS level, const wchar_t* sourceFile, int sourceLine, const wchar_t* format, ...)
try
{
    const LockGuard lock(m_lock);
    if (!m_open)
        return VQ_E_NOT_OPEN;
    if (!LOWORD(level & m_flags))
        return S_OK;
    RETURN_IF_FAILED(RollOverIfFull());

    wchar_t message[kLongestMessage + 1]{};
    va_list arguments;
    va_start(arguments, format);
    _vsnwprintf(message, kLongestMessage, format ? format : L"", arguments);
    va_end(arguments);

    std::wstring line(FileSize() == 0 ? 1 : 0, kByteOrderMark);
    line += LinePrefix(level, m_flags, sourceFile, sourceLine);
    AppendLines(line, message);
    line += L"\r\n";

    // One unbuffered write, so that the line is whole and survives a crash that follows it.
    const DWORD size = line.size() * sizeof(wchar_t);
    DWORD written = 0;
    return WriteFile(m_file.Get(), line.data(), size, &written, nullptr) && written == size ? S_OK : VQ_E_CANNOT_WRITE;
}
CATCH_RETURN_HRESULT()

void CLog::Shutdown()
{
    const LockGuard lock(m_lock);
    m_open = FALSE;
    m_file.Reset();
}

const wchar_t* CLog::GetLogFileName() const
{
    return m_path;
}

HRESULT CLog::Open()
{
    m_file.Reset(
        NullIfInvalid(CreateFileW(m_path, FILE_APPEND_DATA | FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    m_open = static_cast<bool>(m_file);
    return m_open ? S_OK : VQ_E_CANNOT_OPEN;
}

HRESULT CLog::RollOverIfFull()
{
    if (m_maximumSize <= 0 || FileSize() < m_maximumSize)
        return S_OK;

    // When the file cannot be renamed, it goes on growing and the previous one is kept.
    Shutdown();
    MoveFileExW(m_path, m_previousPath, MOVEFILE_REPLACE_EXISTING);
    return Open();
}

LONGLONG CLog::FileSize() const
{
    LARGE_INTEGER size{};
    GetFileSizeEx(m_file.Get(), &size);
    return size.QuadPart;
}
