#include "support/time/fields.h"

#include "support/number/scan.h"

#include <algorithm>

namespace position
{

Fields::Fields(const wchar_t* text, size_t limit, Runs runs) : m_end(VqSkipWhiteSpace(text))
{
    for (const wchar_t* start = SkipToDigit(m_end); *start != 0 && m_count < limit; start = SkipToDigit(m_end))
    {
        m_end = SkipDigits(start);
        if (runs == Runs::InPairs)
            m_end = start + 2 - (m_end - start) % 2;
        m_digits[m_count++] = {start, m_end};
    }
    if (m_count == 0)
        return;

    for (const wchar_t* mark = VqSkipWhiteSpace(m_end); *mark != 0 && m_count < limit; mark = VqSkipWhiteSpace(m_end))
    {
        m_end = mark + 1;
        m_digits[m_count++] = L"0";
    }
}

int32_t Fields::FromLeft(size_t index) const
{
    int64_t value = 0;
    for (const wchar_t digit : m_digits[index])
        value = std::min<int64_t>(value * 10 + (digit - L'0'), INT32_MAX);
    return static_cast<int32_t>(value);
}

}  // namespace position
