// Counting the fields of a typed time, reading their numbers, and a first field written in groups of digits.
#include "support/time/fields.h"

#include "support/locale/locale.h"
#include "support/number/scan.h"

#include <algorithm>
#include <cwchar>

namespace position
{

namespace
{

struct FieldCount
{
    size_t runs;    // Of digits.
    size_t fields;  // The runs, and a zero field for each mark after the last of them.
};

FieldCount CountFields(const wchar_t* text)
{
    FieldCount count{};
    const wchar_t* end = text;
    for (const wchar_t* start = SkipToDigit(end); *start != 0; start = SkipToDigit(end))
    {
        end = SkipDigits(start);
        ++count.runs;
    }
    count.fields = count.runs;
    for (const wchar_t* mark = VqSkipWhiteSpace(end); count.runs > 0 && *mark != 0; mark = VqSkipWhiteSpace(mark + 1))
        ++count.fields;
    return count;
}

// The end of a number that begins at `start` with at most `size` digits, followed by `joins` groups of exactly
// `size` digits, each behind the separator; null when the text does not go so.
const wchar_t* GroupedEnd(const wchar_t* start, size_t joins, std::wstring_view separator, size_t size)
{
    const wchar_t* end = SkipDigits(start);
    if (end == start || static_cast<size_t>(end - start) > size || separator.empty())
        return nullptr;
    for (; joins > 0; --joins)
    {
        if (std::wcsncmp(end, separator.data(), separator.size()) != 0)
            return nullptr;
        const wchar_t* group = end + separator.size();
        end = SkipDigits(group);
        if (static_cast<size_t>(end - group) != size)
            return nullptr;
    }
    return end;
}

}  // namespace

Fields::Fields(const wchar_t* text, size_t limit, Runs runs) : m_end(VqSkipWhiteSpace(text))
{
    Read(limit, runs);
}

Fields Fields::WithGroupedFirst(const wchar_t* text, size_t limit)
{
    Fields fields(text, 0);
    const FieldCount count = CountFields(fields.m_end);
    const VqInternationals& locale = Internationals();
    if (limit > 0 && count.fields > limit && locale.grouping > 0)
    {
        const wchar_t* start = SkipToDigit(fields.m_end);
        const auto grouped = [&](size_t joins) {
            return GroupedEnd(start, joins, locale.thousandsSeparator.View(), static_cast<size_t>(locale.grouping));
        };
        // Marks at the end may stand for fields, or be left over from a form that shows fewer ("1,000.1.").
        const wchar_t* end = grouped(count.fields - limit);
        if (!end && count.runs > limit)
            end = grouped(count.runs - limit);
        if (end)
        {
            fields.m_digits[fields.m_count++] = {start, end};
            fields.m_end = end;
        }
    }
    fields.Read(limit, Runs::Whole);
    return fields;
}

void Fields::Read(size_t limit, Runs runs)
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
    {
        if (IsDigit(digit))
            value = std::min<int64_t>(value * 10 + (digit - L'0'), INT32_MAX);
    }
    return static_cast<int32_t>(value);
}

}  // namespace position
