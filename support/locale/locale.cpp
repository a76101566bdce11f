// Reading the user's locale into the record, the time separators and labels defined as tokens, and the queries.
#include "support/locale/locale.h"

#include "resources/strings/locale.h"
#include "support/language/language.h"
#include "support/locale/format.h"
#include "support/locale/tokens.h"

#include <cstdlib>
#include <cstring>

namespace
{

// Keeps one process-wide record of the user's locale and answers questions about it. A call of
// VqLang_GetInternationals with a null destination clears the record, fills it from Windows, and
// then adds the fixed SMPTE and music separators, which also become tokens for the formatter.
// Queries then read the record, and VqSetLangID writes the language id into it. Until the first
// fill the record is all zero, so its separators are empty. Nothing here takes a lock, so a fill
// must not overlap with reads.
VqInternationals g_locale;

// View() trusts the stored length, so text and length are set together here, after the text is cut
// to the field.
template <int Size>
void SetText(VqLocaleText<Size>& field, std::wstring_view text)
{
    field.length = CopyText(field.text, text);
}

// The buffer is much larger than the field because GetLocaleInfoW fails when its buffer is too
// small; a long value is cut by SetText instead. If the call fails, the field becomes empty.
template <int Size>
void ReadText(VqLocaleText<Size>& field, LCTYPE type)
{
    wchar_t text[MAX_PATH] = L"";
    GetLocaleInfoW(LOCALE_USER_DEFAULT, type, text, MAX_PATH);
    SetText(field, text);
}

int ReadNumber(LCTYPE type)
{
    VqLocaleSign digits;
    ReadText(digits, type);
    // Reading stops at the first character that is no digit: a grouping of "3;0" gives 3, and an
    // empty text gives 0.
    return _wtoi(digits.text);
}

void ReadUserLocale(VqInternationals& record)
{
    // This comes from the system's settings, all that follows from the user's.
    record.systemLcid = GetSystemDefaultLCID();
    record.languageNumber = ReadNumber(LOCALE_ILANGUAGE);
    ReadText(record.languageName, LOCALE_SLANGUAGE);
    ReadText(record.englishLanguageName, LOCALE_SENGLANGUAGE);
    record.countryCode = ReadNumber(LOCALE_ICOUNTRY);
    ReadText(record.countryName, LOCALE_SCOUNTRY);
    ReadText(record.englishCountryName, LOCALE_SENGCOUNTRY);
    ReadText(record.negativeSign, LOCALE_SNEGATIVESIGN);
    // Fixed, whatever negative sign the locale has.
    SetText(record.minusSign, L"-");
    ReadText(record.thousandsSeparator, LOCALE_STHOUSAND);
    ReadText(record.decimalSeparator, LOCALE_SDECIMAL);
    record.grouping = ReadNumber(LOCALE_SGROUPING);
    record.fractionDigits = ReadNumber(LOCALE_IDIGITS);
    record.leadingZero = ReadNumber(LOCALE_ILZERO);
    ReadText(record.timeSeparator, LOCALE_STIME);
    ReadText(record.listSeparator, LOCALE_SLIST);
    record.measurementSystem = ReadNumber(LOCALE_IMEASURE);

    // A number could not be read back if the two separators looked alike.
    const std::wstring_view thousands = record.thousandsSeparator.View();
    // NeutralNumber tries the thousands mark first, so a decimal mark that merely begins with it
    // would be lost too. With "," for both, the decimal mark becomes "."; with "." for both, it
    // becomes ",". The test for empty is needed because every text starts with an empty one.
    if (!thousands.empty() && record.decimalSeparator.View().starts_with(thousands))
        SetText(record.decimalSeparator, thousands.starts_with(L'.') ? L"," : L".");
}

void DefineSeparator(VqLocaleSign& field, const wchar_t* token, const wchar_t* text)
{
    SetText(field, text);
    VqPrintF_AddToken(token, text);
}

// The separators fill the format's inserts in the order given.
void DefineLabel(const wchar_t* token, UINT formatId, const auto&... separators)
{
    wchar_t label[MAX_PATH];
    FormatText(label, LibraryString(formatId), separators.text...);
    VqPrintF_AddToken(token, label);
}

void DefineTimeFormats(VqInternationals& record)
{
    VqLocaleSign& whole = record.smpteWholeSeparator;
    VqLocaleSign& nonDrop = record.smpteNonDropSeparator;
    VqLocaleSign& drop = record.smpteDropSeparator;
    DefineSeparator(whole, L"SMPTE.Whole", L":");
    DefineSeparator(nonDrop, L"SMPTE.NonDrop", L".");
    DefineSeparator(drop, L"SMPTE.Drop", L",");
    // The labels read the separators from the record, so those must be defined first. Drop and
    // non-drop labels differ only in the last separator.
    DefineLabel(L"SMPTE.Label.NonDrop", IDS_SMPTE_LABEL, whole, whole, nonDrop);
    DefineLabel(L"SMPTE.Label.Drop", IDS_SMPTE_LABEL, whole, whole, drop);
    DefineLabel(L"SMPTE.Label.NonDrop.Full", IDS_SMPTE_LABEL_FULL, whole, whole, nonDrop);
    DefineLabel(L"SMPTE.Label.Drop.Full", IDS_SMPTE_LABEL_FULL, whole, whole, drop);

    VqLocaleSign& beats = record.measuresBeatsSeparator;
    VqLocaleSign& ticks = record.beatsTicksSeparator;
    DefineSeparator(beats, L"m.b", L".");
    DefineSeparator(ticks, L"b.t", L".");
    DefineLabel(L"MusicTime.Label", IDS_MUSIC_TIME_LABEL, beats, ticks);
    DefineLabel(L"MusicTime.Label.Full", IDS_MUSIC_TIME_LABEL_FULL, beats, ticks);
}

}  // namespace

HRESULT WINAPI VqLang_GetInternationals(VqInternationals* destination, DWORD size)
{
    if (destination)
    {
        // The copy lets the size field tell the caller how many bytes it got, without changing the
        // shared record.
        VqInternationals copy = g_locale;
        // A caller that knows only a shorter record gets its beginning: 544 bytes end just before
        // negativeSign. A larger size is reduced to 796.
        copy.size = std::min<DWORD>(size, sizeof copy);
        std::memcpy(destination, &copy, copy.size);
        return S_OK;
    }

    // This clears the language id as well, so VqSetLangID has to be called after a fill.
    g_locale = {.size = sizeof g_locale};
    ReadUserLocale(g_locale);
    DefineTimeFormats(g_locale);
    return S_OK;
}

int WINAPI VqGetInat(VQINATID id, wchar_t* destination)
{
    // No size is passed, so the destination must have room for the text and its terminator; 64
    // characters are enough for each field read here. For the id of a number the text is empty.
    const std::wstring_view text = LocaleText(id);
    if (destination)
        CopyText({destination, text.size() + 1}, text);

    switch (id)
    {
    case VQINAT_SYSTEM_LCID: return static_cast<int>(g_locale.systemLcid);
    case VQINAT_LANGUAGE_NUMBER: return g_locale.languageNumber;
    case VQINAT_COUNTRY_CODE: return g_locale.countryCode;
    default: return static_cast<int>(text.size());
    }
}

int WINAPI VqSetLangID(const wchar_t* languageId)
{
    // The field holds three characters and a terminator, so a longer id is cut and the length
    // returned is 3.
    SetText(g_locale.languageId, TextView(languageId).empty() ? L"ENU" : languageId);
    return g_locale.languageId.length;
}

const VqInternationals& Internationals()
{
    return g_locale;
}

// The view points into the record, so a later fill changes the characters under it.
std::wstring_view LocaleText(VQINATID id)
{
    switch (id)
    {
    case VQINAT_LANGUAGE_NAME: return g_locale.languageName.View();
    case VQINAT_ENGLISH_LANGUAGE_NAME: return g_locale.englishLanguageName.View();
    case VQINAT_DECIMAL: return g_locale.decimalSeparator.View();
    case VQINAT_LIST: return g_locale.listSeparator.View();
    case VQINAT_TIME: return g_locale.timeSeparator.View();
    case VQINAT_SMPTE_WHOLE: return g_locale.smpteWholeSeparator.View();
    case VQINAT_SMPTE_NON_DROP: return g_locale.smpteNonDropSeparator.View();
    case VQINAT_SMPTE_DROP: return g_locale.smpteDropSeparator.View();
    case VQINAT_MEASURES_BEATS: return g_locale.measuresBeatsSeparator.View();
    case VQINAT_BEATS_TICKS: return g_locale.beatsTicksSeparator.View();
    default: return L"";
    }
}
