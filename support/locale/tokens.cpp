// The table of named texts, which names match in any case, and writing a token's text into a format.
#include "support/locale/tokens.h"

#include "support/kit/lock.h"
#include "support/kit/result.h"

#include <map>
#include <optional>
#include <string>

namespace
{

struct NameOrder
{
    using is_transparent = void;

    static const wchar_t* Text(const wchar_t* name) { return name; }
    static const wchar_t* Text(const std::wstring& name) { return name.c_str(); }

    // Not lstrcmpiW: its order follows the thread's locale, which may change while the table stands.
    bool operator()(const auto& a, const auto& b) const
    {
        return CompareStringW(LOCALE_INVARIANT, NORM_IGNORECASE, Text(a), -1, Text(b), -1) == CSTR_LESS_THAN;
    }
};

struct TokenTable
{
    CriticalSection lock;
    std::map<std::wstring, std::wstring, NameOrder> texts;
};

std::optional<TokenTable> g_table;

}  // namespace

BOOL WINAPI VqPrintF_AddToken(const wchar_t* name, const wchar_t* text)
try
{
    if (!g_table || !name)
        return FALSE;
    LockGuard lock(g_table->lock);
    g_table->texts.insert_or_assign(name, std::wstring(TextView(text)));
    return TRUE;
}
CATCH_RETURN(FALSE)

BOOL WINAPI VqPrintF_DeleteToken(const wchar_t* name)
try
{
    if (!g_table || !name)
        return FALSE;
    LockGuard lock(g_table->lock);
    return g_table->texts.erase(name) != 0;
}
CATCH_RETURN(FALSE)

HRESULT WINAPI VqPrintF_CreateTokenTable()
{
    if (!g_table)
        g_table.emplace();
    return S_OK;
}

HRESULT WINAPI VqPrintF_DestroyTokenTable()
{
    g_table.reset();
    return S_OK;
}

bool WriteToken(TextWriter& out, const wchar_t* name)
{
    if (!g_table)
        return false;
    LockGuard lock(g_table->lock);
    const auto token = g_table->texts.find(name);
    if (token == g_table->texts.end())
        return false;
    out << token->second;
    return true;
}
