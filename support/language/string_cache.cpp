// Strings from the string tables, and the cache that lets callers keep pointers to them.
#include "support/instance/instance.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/language/language_record.h"

using namespace language;

namespace
{

constexpr UINT kStringsPerBlock = 16;
constexpr int kCachedStringSize = 1024;

// A block holds its strings one after another, each behind a 16-bit length and without a terminator.
std::wstring_view FindLocalizedString(HVQLANG lang, UINT id)
{
    const Resource block = FindLocalized(lang, MAKEINTRESOURCEW(id / kStringsPerBlock + 1), RT_STRING);
    const wchar_t* data = block.Data<wchar_t>();
    std::wstring_view rest(data, data ? block.Size() / sizeof(wchar_t) : 0);
    for (UINT skip = id % kStringsPerBlock; skip > 0 && !rest.empty(); --skip)
        rest.remove_prefix(std::min<size_t>(rest[0] + 1, rest.size()));
    return rest.empty() ? rest : rest.substr(1, rest[0]);
}

// Under the handle's lock. A string that is missing is not cached, and gives null.
std::wstring* CachedString(tVQLANG& lang, UINT id)
try
{
    if (const auto cached = lang.strings.find(id); cached != lang.strings.end())
        return &cached->second;

    wchar_t text[kCachedStringSize];
    const int length = VqLoadString(&lang, id, text, kCachedStringSize);
    return length ? &lang.strings.try_emplace(id, text, length).first->second : nullptr;
}
CATCH_RETURN(nullptr)

}  // namespace

int WINAPI VqLoadString(HVQLANG lang, UINT id, wchar_t* buffer, int size)
{
    const std::span<wchar_t> out = TextSpan(buffer, size);
    int length = CopyText(out, FindLocalizedString(lang, id));
    if (length == 0 && lang && out.size() > 1)
        length = LoadStringW(lang->module, id, buffer, size);

    const std::wstring_view text(out.data(), length);
    return text.starts_with(kMarker) ? CopyText(out, text.substr(kMarker.size())) : length;
}

const wchar_t* WINAPI VqGetString(HVQLANG lang, UINT id)
{
    if (!lang)
        return L"";
    LockGuard lock(lang->lock);
    const std::wstring* text = CachedString(*lang, id);
    return text ? text->c_str() : L"";
}

const wchar_t* WINAPI VqGetMenuString(HVQLANG lang, UINT id)
{
    if (!lang)
        return L"";
    LockGuard lock(lang->lock);
    std::wstring* text = CachedString(*lang, id);
    if (!text)
        return L"";
    std::ranges::replace(*text, L'\t', L'\b');
    return text->c_str();
}

const wchar_t* LibraryString(UINT id)
{
    return VqGetString(LibraryLang(), id);
}

const wchar_t* ResolveText(const wchar_t* idOrText)
{
    return idOrText && IS_INTRESOURCE(idOrText) ? LibraryString(LOWORD(idOrText)) : idOrText;
}
