// Opening, closing and deleting the keys of settings, and reading and writing each type of setting.
#include "support/settings/settings.h"

#include "support/kit/codes.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/locale/format.h"
#include "support/locale/number_parse.h"
#include "support/registry/key.h"
#include "support/registry/registry.h"

#include <memory>

struct VqMetric
{
    std::wstring path;  // Under HKEY_CURRENT_USER.
    UniqueKey key;
};

namespace
{

constexpr std::wstring_view kApplications = VQ_COMPANY_KEY L"\\";
constexpr std::wstring_view kServices = L"SYSTEM\\CurrentControlSet\\Services\\";

// Whose settings are meant.
struct Location
{
    std::wstring_view family;
    const wchar_t* name;
    DWORD version;
    const wchar_t* subKey;

    // Empty when it is too long.
    std::wstring Path() const
    {
        std::wstring path = std::wstring(family).append(TextView(name)) + L'\\' +
                            std::to_wstring(HIBYTE(HIWORD(version))) + L'.' + std::to_wstring(LOBYTE(HIWORD(version))) +
                            L"\\Metrics";
        if (!TextView(subKey).empty())
            path.append(L"\\").append(subKey);
        return path.size() < MAX_PATH ? path : L"";
    }
};

HRESULT Open(HVQMETRIC* metric, const Location& location)
try
{
    if (!metric)
        return E_POINTER;
    *metric = nullptr;
    auto opened = std::make_unique<VqMetric>(location.Path());
    if (opened->path.empty())
        return E_INVALIDARG;

    if (location.family == kServices)
        CreateKey(HKEY_LOCAL_MACHINE, opened->path.c_str());
    opened->key = CreateKey(HKEY_CURRENT_USER, opened->path.c_str());
    *metric = opened.release();
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT Delete(const Location& location)
try
{
    const std::wstring path = location.Path();
    if (path.empty())
        return E_INVALIDARG;
    VqRegDeleteKey(HKEY_LOCAL_MACHINE, path.c_str());
    if (location.family == kApplications)
        VqRegDeleteKey(HKEY_CURRENT_USER, path.c_str());
    return S_OK;
}
CATCH_RETURN_HRESULT()

bool IsOpened(HVQMETRIC metric)
{
    return metric && metric != VQMETRIC_DEFAULT;
}

HKEY KeyOf(HVQMETRIC metric)
{
    return IsOpened(metric) ? metric->key.Get() : nullptr;
}

class ValueName
{
public:
    ValueName(int id, DWORD type)
    {
        const wchar_t* prefix = type == REG_DWORD ? L"" : type == REG_SZ ? L"S" : type == REG_BINARY ? L"B" : L"Z";
        FormatText(m_name, L"%s%u", prefix, id < 0 ? 0u - id : id);
    }

    operator const wchar_t*() const { return m_name; }

private:
    wchar_t m_name[32];
};

// ReadValue, with zeros in all of the buffer that the value has not filled.
std::optional<DWORD> ReadPadded(HVQMETRIC metric, int id, DWORD type, std::span<std::byte> buffer)
{
    const auto size = ReadValue(KeyOf(metric), ValueName(id, type), type, buffer.data(), buffer.size());
    std::ranges::fill(buffer.subspan(size && *size <= buffer.size() ? *size : 0), std::byte{});
    return size;
}

int ReadText(HVQMETRIC metric, int id, DWORD type, std::span<wchar_t> buffer, const wchar_t* fallback, bool keepEmpty)
{
    if (buffer.empty())
        return 0;
    const auto size = ReadPadded(metric, id, type, std::as_writable_bytes(buffer));
    const bool found = size && *size <= buffer.size_bytes();

    // Whoever stored the value may have left out its terminators, or half a character.
    size_t length = found ? *size / sizeof(wchar_t) : 0;
    if (length > 0 && (length == buffer.size() || buffer[length - 1] == L'\0'))
        --length;
    if (type == REG_MULTI_SZ && length > 0 && length + 1 == buffer.size())
        buffer[length - 1] = L'\0';
    buffer[length] = L'\0';

    if (length > 0 || (found && keepEmpty))
        return static_cast<int>(length);
    return CopyText(buffer, TextView(fallback));
}

}  // namespace

HRESULT WINAPI VqMetric_Open(HVQMETRIC* metric, const wchar_t* appName, DWORD version, const wchar_t* subKey)
{
    return Open(metric, {kApplications, appName, version, subKey});
}

HRESULT WINAPI VqMetric_OpenService(HVQMETRIC* metric, const wchar_t* serviceName, DWORD version, const wchar_t* subKey)
{
    return Open(metric, {kServices, serviceName, version, subKey});
}

HRESULT WINAPI VqMetric_OpenSubKey(HVQMETRIC* metric, const wchar_t* keyPath, const wchar_t* subKey)
try
{
    if (metric)
        *metric = nullptr;
    const std::wstring_view path = TextView(keyPath);
    const size_t nameEnd = path.find(L'\\', kApplications.size());
    if (nameEnd == path.npos)
        return E_FAIL;

    // Each number is read from a text of its own: to the parser the "." would start a fraction.
    const std::wstring name(path.substr(kApplications.size(), nameEnd - kApplications.size()));
    const std::wstring version(path.substr(nameEnd + 1, path.find(L'\\', nameEnd + 1) - nameEnd - 1));
    const size_t dot = version.find(L'.');
    const DWORD major = VqTextToDWordToken(version.substr(0, dot).c_str(), nullptr);
    const DWORD minor = dot == version.npos ? 0 : VqTextToDWordToken(&version[dot + 1], nullptr);
    return VqMetric_Open(metric, name.c_str(), MAKELONG(0, MAKEWORD(minor, major)), subKey);
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqMetric_Close(HVQMETRIC metric)
{
    if (IsOpened(metric))
        delete metric;
    return S_OK;
}

HRESULT WINAPI VqMetric_CloseAndDeleteKey(HVQMETRIC metric)
{
    if (!IsOpened(metric))
        return E_FAIL;
    metric->key.Reset();
    VqRegDeleteKey(HKEY_CURRENT_USER, metric->path.c_str());
    return VqMetric_Close(metric);
}

HRESULT WINAPI VqMetric_DeleteAll(const wchar_t* appName, DWORD version)
{
    return VqMetric_DeleteKey(appName, version, nullptr);
}

HRESULT WINAPI VqMetric_DeleteAllService(const wchar_t* serviceName, DWORD version)
{
    return VqMetric_DeleteKeyService(serviceName, version, nullptr);
}

HRESULT WINAPI VqMetric_DeleteKey(const wchar_t* appName, DWORD version, const wchar_t* subKey)
{
    return Delete({kApplications, appName, version, subKey});
}

HRESULT WINAPI VqMetric_DeleteKeyService(const wchar_t* serviceName, DWORD version, const wchar_t* subKey)
{
    return Delete({kServices, serviceName, version, subKey});
}

int WINAPI VqGetMetric(HVQMETRIC metric, int id)
{
    return VqGetMetricEx(metric, id, 0, 0, 0);
}

int WINAPI VqGetMetricEx(HVQMETRIC metric, int id, int minimum, int maximum, int fallback)
{
    const int value = VqGetMetricUsingName(metric, ValueName(id, REG_DWORD), fallback);
    return minimum == maximum ? value : std::min(std::max(value, minimum), maximum);
}

BOOL WINAPI VqGetMetricBool(HVQMETRIC metric, int id, BOOL fallback)
{
    return VqGetMetricEx(metric, id, 0, 0, fallback) != 0;
}

HRESULT WINAPI VqSetMetric(HVQMETRIC metric, int id, int value)
{
    return VqSetMetricUsingName(metric, ValueName(id, REG_DWORD), value);
}

int WINAPI VqGetMetricUsingName(HVQMETRIC metric, const wchar_t* name, int fallback)
{
    return ReadNumber(KeyOf(metric), name).value_or(fallback);
}

HRESULT WINAPI VqSetMetricUsingName(HVQMETRIC metric, const wchar_t* name, int value)
{
    return WriteNumber(KeyOf(metric), name, value);
}

DWORD WINAPI VqGetMetricBinary(HVQMETRIC metric, int id, void* buffer, DWORD size)
{
    DWORD stored = 0;
    return VqGetMetricBinaryEx(metric, id, buffer, size, &stored) == S_OK ? stored : 0;
}

HRESULT WINAPI VqGetMetricBinaryEx(HVQMETRIC metric, int id, void* buffer, DWORD size, DWORD* storedSize)
{
    if (!storedSize)
        return E_INVALIDARG;
    const std::span bytes(static_cast<std::byte*>(buffer), buffer ? size : 0);
    const auto stored = ReadPadded(metric, id, REG_BINARY, bytes);
    *storedSize = stored.value_or(0);
    if (!stored)
        return KeyOf(metric) ? S_FALSE : VQ_E_NOT_FOUND;
    return *stored <= bytes.size() ? S_OK : VQ_E_BUFFER_TOO_SMALL;
}

HRESULT WINAPI VqSetMetricBinary(HVQMETRIC metric, int id, const void* data, DWORD size)
{
    return WriteValue(KeyOf(metric), ValueName(id, REG_BINARY), REG_BINARY, data, size);
}

int WINAPI VqGetMetricStringEx(HVQMETRIC metric, int id, wchar_t* buffer, int size, const wchar_t* fallback,
                               BOOL keepEmpty)
{
    return ReadText(metric, id, REG_SZ, TextSpan(buffer, size), fallback, keepEmpty);
}

int WINAPI VqGetMetricMultiStringEx(HVQMETRIC metric, int id, wchar_t* buffer, int size, const wchar_t* fallback,
                                    BOOL keepEmpty)
{
    return ReadText(metric, id, REG_MULTI_SZ, TextSpan(buffer, size), fallback, keepEmpty);
}

HRESULT WINAPI VqSetMetricString(HVQMETRIC metric, int id, const wchar_t* text)
{
    return WriteText(KeyOf(metric), ValueName(id, REG_SZ), text);
}

HRESULT WINAPI VqSetMetricMultiString(HVQMETRIC metric, int id, const wchar_t* texts, int size)
{
    if (size < 0)
        return E_FAIL;
    return WriteValue(KeyOf(metric), ValueName(id, REG_MULTI_SZ), REG_MULTI_SZ, texts, size * sizeof(wchar_t));
}

HRESULT WINAPI VqDoesMetricExist(HVQMETRIC metric, int id, DWORD type)
{
    return ReadValue(KeyOf(metric), ValueName(id, type), type, nullptr, 0) ? S_OK : S_FALSE;
}

HRESULT WINAPI VqDeleteMetric(HVQMETRIC metric, int id, DWORD type)
{
    return VqDeleteMetricUsingName(metric, ValueName(id, type), type);
}

HRESULT WINAPI VqDeleteMetricUsingName(HVQMETRIC metric, const wchar_t* name, DWORD)
{
    if (!KeyOf(metric))
        return S_FALSE;
    return RegDeleteValueW(KeyOf(metric), name) == ERROR_SUCCESS ? S_OK : E_FAIL;
}
