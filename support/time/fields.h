// Splitting typed times such as "1:02:03;04" into their numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace position
{

// The first fields of a text. A field is a run of digits, and anything else separates fields. Each character
// after the last digit that is not white space adds a field of 0: "12:" reads as 12 and 0.
class Fields
{
public:
    static constexpr size_t kCapacity = 4;

    enum class Runs
    {
        Whole,
        InPairs,  // Long runs are split from their right end: "10203" reads as 1, 02 and 03.
    };

    // Reads at most `limit` fields, which refer to `text`.
    Fields(const wchar_t* text, size_t limit, Runs runs = Runs::Whole);

    // For texts whose first number is shown grouped: when the text holds more fields than `limit`, and its first ones
    // are the groups of one number in the user's locale, they are read as one field. So "1,862.4.499" reads as 1862,
    // 4 and 499 with a limit of 3, while "1,862.4" still reads as 1 and 862 and 4.
    static Fields WithGroupedFirst(const wchar_t* text, size_t limit);

    size_t Count() const { return m_count; }

    // A field's value, at most the largest signed 32-bit number; 0 for a field that is missing. The separators of a
    // grouped field are passed over.
    int32_t FromLeft(size_t index) const;
    int32_t FromRight(size_t index) const { return index < m_count ? FromLeft(m_count - 1 - index) : 0; }

    std::wstring_view LastDigits() const { return m_count > 0 ? m_digits[m_count - 1] : std::wstring_view(); }

    // The position after the last field read. In a text without digits, its first character after white space.
    const wchar_t* End() const { return m_end; }

private:
    // Goes on reading from the end, up to `limit` fields in all.
    void Read(size_t limit, Runs runs);

    std::array<std::wstring_view, kCapacity> m_digits;
    size_t m_count = 0;
    const wchar_t* m_end;
};

}  // namespace position
