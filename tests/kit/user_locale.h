// Another locale's conventions and another language for the library, for a scope.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Gives the user the number and time conventions of another locale for a scope, as the control panel would, and has
// the library read them. The tests' registry is their own.
class ScopedUserLocale
{
public:
    explicit ScopedUserLocale(LCID lcid);
    ScopedUserLocale(const ScopedUserLocale&) = delete;
    ScopedUserLocale& operator=(const ScopedUserLocale&) = delete;
    ~ScopedUserLocale();

    // Changes one convention further.
    void Set(LCTYPE type, const wchar_t* value);

private:
    std::vector<std::pair<LCTYPE, std::wstring>> m_previous;
};

// Sets the language of the library's texts for a scope; English afterwards.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(LCID lcid);
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;
    ~ScopedLanguage();
};
