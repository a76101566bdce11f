// A path's name, extension, folder and root, fixing names, wildcards, slashes, and paths relative to a base.
#include "support/path/path.h"

#include "support/kit/text.h"
#include "support/path/path_text.h"

#include <cwctype>

namespace
{

bool IsSameLetter(wchar_t a, wchar_t b)
{
    wchar_t pair[] = {a, b};
    CharUpperBuffW(pair, std::size(pair));
    return pair[0] == pair[1];
}

// Empty when the buffer holds no terminator.
std::wstring_view TerminatedText(std::span<wchar_t> buffer)
{
    const auto end = std::ranges::find(buffer, L'\0');
    return end == buffer.end() ? std::wstring_view() : std::wstring_view(buffer.begin(), end);
}

int CopyWholeOrNothing(std::span<wchar_t> buffer, std::wstring_view part)
{
    CopyText(buffer, part.size() < buffer.size() ? part : L"");
    return static_cast<int>(part.size());
}

}  // namespace

bool IsSamePath(std::wstring_view a, std::wstring_view b)
{
    return std::ranges::equal(a, b, IsSameLetter);
}

bool PathStartsWith(std::wstring_view path, std::wstring_view start)
{
    return IsSamePath(path.substr(0, start.size()), start);
}

wchar_t* WINAPI VqGetFileNamePtrW(const wchar_t* path)
{
    return const_cast<wchar_t*>(path) + FolderPart(TextView(path)).size();
}

char* WINAPI VqGetFileNamePtrA(const char* path)
{
    const char* name = path;
    for (const char* at = path; at && *at; at = CharNextA(at))
    {
        if (*at == ':' || *at == '\\')
            name = at + 1;
    }
    return const_cast<char*>(name);
}

wchar_t* WINAPI VqGetFileNameExtensionPtrW(const wchar_t* text)
{
    const std::wstring_view view = TextView(text);
    const size_t dot = view.rfind(L'.');
    const bool found = dot != view.npos && std::ranges::none_of(view.substr(dot), std::iswspace);
    return const_cast<wchar_t*>(text) + (found ? dot : view.size());
}

char* WINAPI VqGetFileNameExtensionPtrA(const char* text)
{
    const char* dot = nullptr;
    const char* at = text;
    for (; at && *at; at = CharNextA(at))
    {
        if (*at == '.')
            dot = at;
        else if (std::isspace(static_cast<unsigned char>(*at)))
            dot = nullptr;
    }
    return const_cast<char*>(dot ? dot : at);
}

wchar_t* WINAPI VqGetFileNameWithoutPathOrExtension(const wchar_t* path, wchar_t* buffer, int size)
{
    if (CopyText(TextSpan(buffer, size), TextView(VqGetFileNamePtrW(path))) == 0)
        return buffer;
    wchar_t* extension = VqGetFileNameExtensionPtrW(buffer);
    *extension = L'\0';
    return extension;
}

BOOL WINAPI VqValidateFileName(wchar_t* name, BOOL fix)
{
    constexpr std::wstring_view kForbidden = L"\"*/:<>?\\|";
    bool valid = true;
    for (wchar_t& character : std::span(name, TextView(name).size()))
    {
        if (kForbidden.find(character) == kForbidden.npos)
            continue;
        valid = false;
        if (fix)
            character = L'_';
    }
    return valid;
}

BOOL WINAPI VqIsMatchWildCard(const wchar_t* pattern, const wchar_t* name)
{
    const auto isOnly = [](const wchar_t* text, wchar_t character) { return text[0] == character && !text[1]; };
    if (isOnly(pattern, L'*'))
        return TRUE;

    for (; *name; ++pattern)
    {
        if (!*pattern)
            return isOnly(name, L'.');
        if (*pattern == L'*')
        {
            while (*name && *name != L'.' && *name != pattern[1])
                ++name;
        }
        else if (*pattern == L'?' || *pattern == *name)
            ++name;
        else
            return FALSE;
    }
    return !*pattern || *pattern == L'*' || isOnly(pattern, L'.');
}

int WINAPI VqAddSlashToPathName(wchar_t* path, int size)
{
    const std::wstring_view text = TerminatedText(TextSpan(path, size));
    const int length = static_cast<int>(text.size());
    if (text.empty() || text.ends_with(L'\\'))
        return length;
    return length + 2 <= size ? AppendText(TextSpan(path, size), L"\\") : 0;
}

int WINAPI VqRemoveSlashFromPathNameEnd(wchar_t* path, int size)
{
    const std::wstring_view text = TerminatedText(TextSpan(path, size));
    int length = static_cast<int>(text.size());
    if (text.ends_with(L'\\'))
        path[--length] = L'\0';
    return length;
}

int WINAPI VqAddExtensionToPathName(wchar_t* path, int size, const wchar_t* extension)
{
    const std::span buffer = TextSpan(path, size);
    if (std::ranges::find(buffer, L'\0') == buffer.end())
        return 0;

    const auto withoutDot = [](std::wstring_view text) { return text.substr(text.starts_with(L'.')); };
    const std::wstring_view wanted = withoutDot(TextView(extension));
    const wchar_t* present = VqGetFileNameExtensionPtrW(VqGetFileNamePtrW(path));
    if (IsSamePath(withoutDot(present), wanted))
        return lstrlenW(path);

    // A cut extension would name another file, so one that does not fit changes nothing.
    const size_t kept = present - path;
    const size_t added = wanted.empty() ? 0 : 1 + wanted.size();
    if (kept + added >= buffer.size())
        return 0;
    TextWriter out(buffer, kept);
    if (!wanted.empty())
        out << L'.' << wanted;
    return out.Length();
}

int WINAPI VqGetPathNameFromFilePath(const wchar_t* path, wchar_t* buffer, int size)
{
    return CopyWholeOrNothing(TextSpan(buffer, size), FolderPart(TextView(path)));
}

int WINAPI VqGetRootPathFromFilePath(const wchar_t* path, wchar_t* buffer, int size)
{
    return CopyWholeOrNothing(TextSpan(buffer, size), RootPart(TextView(path)));
}

wchar_t* WINAPI VqGetFileNamePtrRelative(const wchar_t* a, const wchar_t* b)
{
    const std::wstring_view first = TextView(a);
    const std::wstring_view second = TextView(b);
    const auto difference = std::mismatch(first.rbegin(), first.rend(), second.rbegin(), second.rend(), IsSameLetter);
    size_t start = second.rend() - difference.second;
    if (start > 0)
        start = std::min(second.find_first_not_of(L'\\', second.find(L'\\', start)), second.size());
    return const_cast<wchar_t*>(b) + start;
}

HRESULT WINAPI VqGetBasePathRelative(const wchar_t* a, const wchar_t* b, wchar_t* buffer, int size)
{
    const std::wstring_view base(b, VqGetFileNamePtrRelative(a, b));
    const bool lacksSlash = !base.empty() && !base.ends_with(L'\\');
    const std::span result = TextSpan(buffer, size);
    CopyText(result, base);
    if (lacksSlash && !result.empty())
        AppendText(result, L"\\");
    return base.size() + lacksSlash < result.size() ? S_OK : E_FAIL;
}

HRESULT WINAPI VqReplaceBasePathRelative(const wchar_t* path, const wchar_t* oldBase, const wchar_t* newBase,
                                         wchar_t* buffer, int size)
{
    wchar_t rebased[MAX_PATH];
    TextWriter out(rebased);
    const bool matches = PathStartsWith(TextView(path), TextView(oldBase));
    if (matches)
        out << TextView(newBase) << TextView(path).substr(TextView(oldBase).size());

    const bool usable = matches && !out.WasCut();
    CopyText(TextSpan(buffer, size), usable ? out.View() : L"");
    return usable && out.Length() < size ? S_OK : E_FAIL;
}
