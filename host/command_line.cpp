// The language codes and their locales, and reading the song, --lang and --save-as from the arguments.
#include "host/command_line.h"

#include <algorithm>
#include <string_view>

namespace host
{
namespace
{

// Maps languages to codes and Windows ids through one table, and sorts the arguments into song,
// language and output path. Parsing runs to the end even after a mistake, which clears a flag that
// nothing sets again, so the flag must be read before the other fields are relied on.
struct Spoken
{
    Language language;
    std::wstring_view code;
    WORD primary;
};

constexpr Spoken kSpoken[] = {
    {Language::English, L"en", LANG_ENGLISH},
    {Language::German, L"de", LANG_GERMAN},
    {Language::Japanese, L"ja", LANG_JAPANESE},
};

template <class T>
std::optional<Language> FindLanguage(T Spoken::*field, T value)
{
    const auto found = std::ranges::find(kSpoken, value, field);
    return found == std::end(kSpoken) ? std::nullopt : std::optional(found->language);
}

}  // namespace

Language LanguageOf(LANGID id)
{
    // Only the primary language counts: 0x0C07, German in Austria, has the primary id 0x07 and
    // gives German.
    return FindLanguage<WORD>(&Spoken::primary, PRIMARYLANGID(id)).value_or(Language::English);
}

LCID LocaleOf(Language language)
{
    // Each Language needs a row in the table, as the result is dereferenced at once.
    const WORD primary = std::ranges::find(kSpoken, language, &Spoken::language)->primary;
    return MAKELCID(MAKELANGID(primary, SUBLANG_DEFAULT), SORT_DEFAULT);
}

CommandLine ParseCommandLine(std::span<const wchar_t* const> arguments)
{
    CommandLine line;
    auto next = arguments.begin();
    // Past the end this gives an empty text, so an option without its value fails like one with an
    // empty value.
    const auto take = [&]() -> std::wstring_view { return next == arguments.end() ? L"" : *next++; };
    while (next != arguments.end())
    {
        if (const std::wstring_view argument = take(); argument == L"--lang")
        {
            line.language = FindLanguage(&Spoken::code, take());
            line.understood &= line.language.has_value();
        }
        else if (argument == L"--save-as")
        {
            line.saveAs = take();
            line.understood &= !line.saveAs->empty();
        }
        else
        {
            // With two songs, the second finds the first already set and clears the flag.
            line.understood &= line.song.empty() && !argument.empty() && !argument.starts_with(L"--");
            line.song = argument;
        }
    }
    return line;
}

}  // namespace host
