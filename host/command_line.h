// The program's languages, and what its command line asks for.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <span>

namespace host
{

enum class Language
{
    English,
    German,
    Japanese,
};

// English for a language that the program does not speak.
Language LanguageOf(LANGID id);
LCID LocaleOf(Language language);

// listhost [SONG] [--lang en|de|ja] [--save-as OUT]
struct CommandLine
{
    std::filesystem::path song;
    std::optional<Language> language;
    std::optional<std::filesystem::path> saveAs;  // Present, even if empty, whenever the option was given.
    bool understood = true;
};

CommandLine ParseCommandLine(std::span<const wchar_t* const> arguments);

}  // namespace host
