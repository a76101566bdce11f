// Byte sizes in the largest unit that fits, labelled values in the library's temporary strings, and codes as text.
#include "support/locale/quantity_text.h"

#include "resources/strings/number.h"
#include "support/instance/instance.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/locale/format.h"
#include "support/locale/number_text.h"
#include "support/number/saturate.h"

#include <algorithm>

namespace
{

// Turns byte counts, labelled values and four-character codes into text for display. The two
// byte-size functions share one routine that picks a unit by magnitude, and differ only in the
// formats they pass. Labelled values are put together on the stack and then copied into a
// temporary string of the library, whose address is returned. The other functions write to the
// caller's buffer, whose size they are not told.
struct ByteSizeFormats
{
    // Takes an integer, while the other three take a double; the arguments are variadic, so
    // nothing converts them to suit a different format.
    const wchar_t* bytes;
    const wchar_t* kilobytes;
    const wchar_t* megabytes;
    const wchar_t* gigabytes;
};

void FormatByteSize(LONGLONG bytes, wchar_t* buffer, const ByteSizeFormats& formats)
{
    constexpr double kKilobyte = 1024;
    // Each unit gives way at about 1000 rather than 1024, which keeps the number short: 1,024,000
    // bytes are 1000 KB and show as 0.98 MB.
    constexpr LONGLONG kFirstInMegabytes = 1'024'000;
    constexpr LONGLONG kFirstInGigabytes = 1'024'000'000;

    // The caller's buffer must hold this many characters.
    const std::span<wchar_t> text(buffer, kNumberTextSize);
    const double kilobytes = static_cast<double>(bytes) / kKilobyte;
    // Sizes from 0 to 1023 come here and fit the LONG that %d reads.
    if (kilobytes < 1)
        FormatText(text, formats.bytes, static_cast<LONG>(bytes));
    else if (bytes < kFirstInMegabytes)
        FormatText(text, formats.kilobytes, kilobytes);
    else if (bytes < kFirstInGigabytes)
        FormatText(text, formats.megabytes, kilobytes / kKilobyte);
    else
        FormatText(text, formats.gigabytes, kilobytes / kKilobyte / kKilobyte);
}

// `conversion` is the letter with which FormatText shows a T with decimals.
template <typename T>
const wchar_t* LabeledString(T value, int decimals, T floor, const wchar_t* label, wchar_t conversion)
{
    constexpr int kUsualSlotSize = 24;
    constexpr int kLargestSlotSize = 1024;

    // A floor of 0 means that there is none.
    if (floor != 0 && value <= floor)
        return LibraryString(IDS_NUMBER_MINUS_INFINITY);

    wchar_t text[kLargestSlotSize];
    if (decimals > 0)
    {
        // Two decimals and 'z' make "$.2z", which shows -1234 as -12.34 with the locale's
        // separators. The precision is a single digit, hence the limit of 9.
        const wchar_t format[] = {L'$', L'.', static_cast<wchar_t>(L'0' + std::min(decimals, kMostDecimals)),
                                  conversion, 0};
        FormatText(text, format, value);
    }
    else
    {
        // Without decimals the fraction is cut off, not rounded: 2.9 shows as 2.
        number::SignedToText(text, number::Truncate(static_cast<double>(value)), true);
    }
    if (label)
        AppendText(text, label);

    // Measured after the label is added, and counts the terminator.
    const int size = std::max(kUsualSlotSize, lstrlenW(text) + 1);
    wchar_t* slot = VqGetTempStringBuffer(LibraryLang(), size);
    if (!slot)
        return LibraryString(IDS_NUMBER_ERROR);
    CopyText(TextSpan(slot, size), text);
    return slot;
}

}  // namespace

void WINAPI VqGetByteSizeText(LONGLONG bytes, wchar_t* buffer)
{
    FormatByteSize(bytes, buffer, {L"%d", L"$.2fKB", L"$.2fMB", L"$.2fGB"});
}

void WINAPI VqGetByteSizeText2(LONGLONG bytes, wchar_t* buffer)
{
    FormatByteSize(bytes, buffer, {L"%d bytes", L"$.2f KB", L"$.2f MB", L"$.2f GB"});
}

// The lowest byte comes first: 0x20746D66 gives "fmt ". The buffer must hold five characters.
void number::FourCCToText(DWORD code, wchar_t* buffer, wchar_t unprintable)
{
    for (size_t index = 0; index < sizeof code; ++index)
    {
        const auto character = static_cast<BYTE>(code >> (8 * index));
        buffer[index] = character >= ' ' && character <= '~' ? character : unprintable;
    }
    buffer[sizeof code] = 0;
}

void WINAPI VqFourCCToString(DWORD code, wchar_t* buffer)
{
    number::FourCCToText(code, buffer, L'.');
}

// Both value and floor are in units of the last decimal: with two decimals, a floor of -6000
// stands for -60.
const wchar_t* WINAPI VqGetLabeledStringFixed(LONG value, int decimals, LONG floor, const wchar_t* label)
{
    return LabeledString(value, decimals, floor, label, L'z');
}

const wchar_t* WINAPI VqGetLabeledStringFloat(float value, int decimals, float floor, const wchar_t* label)
{
    return LabeledString(value, decimals, floor, label, L'f');
}
