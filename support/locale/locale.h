// The process-wide record of the user's locale, filled at start-up and read without a lock afterwards.
#pragma once

#include "support/kit/api.h"

#include <cstddef>
#include <string_view>

template <int Size>
struct VqLocaleText
{
    wchar_t text[Size];
    int length;

    std::wstring_view View() const { return {text, static_cast<size_t>(length)}; }
};

using VqLocaleName = VqLocaleText<64>;
using VqLocaleSign = VqLocaleText<8>;

struct VqInternationals
{
    DWORD size;
    LCID systemLcid;
    int languageNumber;  // The hexadecimal language id read as a decimal number: 409 for English.
    VqLocaleName languageName;
    VqLocaleName englishLanguageName;
    int countryCode;
    VqLocaleName countryName;
    VqLocaleName englishCountryName;
    VqLocaleSign negativeSign;
    VqLocaleSign minusSign;
    VqLocaleSign thousandsSeparator;
    VqLocaleSign decimalSeparator;  // Never equal to the thousands separator.
    int grouping;
    int fractionDigits;
    int leadingZero;
    VqLocaleSign timeSeparator;
    VqLocaleSign listSeparator;
    int measurementSystem;
    VqLocaleSign smpteWholeSeparator;
    VqLocaleSign smpteNonDropSeparator;
    VqLocaleSign smpteDropSeparator;
    VqLocaleText<4> languageId;
    DWORD reserved;
    VqLocaleSign measuresBeatsSeparator;
    VqLocaleSign beatsTicksSeparator;
};
static_assert(sizeof(VqInternationals) == 796);
static_assert(offsetof(VqInternationals, negativeSign) == 544 && offsetof(VqInternationals, languageId) == 740);

enum VQINATID : int
{
    VQINAT_SYSTEM_LCID = 0,
    VQINAT_LANGUAGE_NUMBER = 1,
    VQINAT_LANGUAGE_NAME = 2,
    VQINAT_ENGLISH_LANGUAGE_NAME = 3,
    VQINAT_COUNTRY_CODE = 4,
    VQINAT_DECIMAL = 24,
    VQINAT_LIST = 40,
    VQINAT_TIME = 60,
    VQINAT_SMPTE_WHOLE = 100,
    VQINAT_SMPTE_NON_DROP = 101,
    VQINAT_SMPTE_DROP = 102,
    VQINAT_MEASURES_BEATS = 120,
    VQINAT_BEATS_TICKS = 121,
};

// Copies the record's first `size` bytes. With a null destination, reads the user's locale anew and registers the
// tokens of the time formats.
VQAPI HRESULT WINAPI VqLang_GetInternationals(VqInternationals* destination, DWORD size);

// Returns a number, or copies a text (when there is a destination) and returns its length.
VQAPI int WINAPI VqGetInat(VQINATID id, wchar_t* destination);

// Stores a three-letter language id (null or empty: "ENU"), and returns its length.
VQAPI int WINAPI VqSetLangID(const wchar_t* languageId);

const VqInternationals& Internationals();

// The text that an id stands for; empty for the ids of numbers.
std::wstring_view LocaleText(VQINATID id);
