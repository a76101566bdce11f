// Trimming white space, replacing characters, and preparing names for use and for menus.
#include "support/text/tidy.h"

#include "support/kit/text.h"
#include "support/number/scan.h"

#include <algorithm>
#include <cwchar>

namespace
{

// The position after the last character that is not white space.
size_t VqFindTrailingWhiteSpace(std::wstring_view text)
{
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text.size();
}

// Copies as much of `source` as fits, less the white space at both ends of that part. The two may overlap.
int CopyTrimmed(std::span<wchar_t> buffer, const wchar_t* source)
{
    if (buffer.empty())
        return 0;
    source = VqSkipWhiteSpace(source);
    return CopyText(buffer, {source, VqFindTrailingWhiteSpace({source, wcsnlen(source, buffer.size() - 1)})});
}

}  // namespace

int WINAPI VqStringReplaceChars(wchar_t* text, wchar_t find, wchar_t replacement)
{
    const size_t length = std::wcslen(text);
    std::replace(text, text + length, find, replacement);
    return static_cast<int>(length);
}

int WINAPI VqStripWhiteSpace(wchar_t* text)
{
    return CopyTrimmed({text, std::wcslen(text) + 1}, text);
}

wchar_t* WINAPI VqPrepareName(const wchar_t* source, wchar_t* buffer, int size)
{
    return source && CopyTrimmed(TextSpan(buffer, size), source) > 0 ? buffer : nullptr;
}

int WINAPI VqFixNameForMenu(wchar_t* buffer, const wchar_t* source, int size)
{
    constexpr size_t kLongestName = MAX_PATH - 1;
    wchar_t doubled[kLongestName + 1];  // One more, for the second half of a pair at the limit.
    size_t length = 0;
    for (; *source != 0 && length < kLongestName; ++source)
    {
        doubled[length++] = *source;
        if (*source == L'&')
            doubled[length++] = L'&';
    }
    return CopyText(TextSpan(buffer, size), {doubled, std::min(length, kLongestName)});
}
