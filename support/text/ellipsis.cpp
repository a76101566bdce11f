// Keeping the start or the end of a text and putting dots in place of the rest, until it fits.
#include "support/text/ellipsis.h"

#include "support/kit/text.h"

#include <optional>

namespace
{

constexpr std::wstring_view kDots = L"...";
constexpr int kMargin = 2;

enum class Keep
{
    Start,
    End,
};

std::optional<int> TextWidth(HDC dc, std::wstring_view text)
{
    SIZE extent;
    if (!GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent))
        return std::nullopt;
    return extent.cx;
}

bool Shorten(HDC dc, wchar_t* buffer, int size, int width, Keep keep)
{
    const std::wstring_view text = TextView(buffer);
    const auto wholeWidth = TextWidth(dc, text);
    if (wholeWidth && *wholeWidth + kMargin <= width)
        return true;
    const auto dotsWidth = TextWidth(dc, kDots);
    if (!wholeWidth || !dotsWidth)
        return false;

    const std::span<wchar_t> out = TextSpan(buffer, size);
    const int mostKept = std::min(std::ssize(text), std::ssize(out) - std::ssize(kDots)) - 1;
    for (int count = mostKept; count > 0; --count)
    {
        const std::wstring_view kept = keep == Keep::Start ? text.substr(0, count) : text.substr(text.size() - count);
        const auto keptWidth = TextWidth(dc, kept);
        if (!keptWidth)
            return false;
        if (*keptWidth + *dotsWidth + kMargin > width)
            continue;

        if (keep == Keep::Start)
        {
            CopyText(out.subspan(count), kDots);
        }
        else
        {
            CopyText(out.subspan(kDots.size()), kept);
            std::ranges::copy(kDots, buffer);
        }
        return true;
    }
    return false;
}

}  // namespace

BOOL WINAPI VqCalcStringEllipsis(HDC dc, wchar_t* text, int size, int width)
{
    return Shorten(dc, text, size, width, Keep::Start);
}

BOOL WINAPI VqCalcStringEllipsisFromEnd(HDC dc, wchar_t* text, int size, int width)
{
    return Shorten(dc, text, size, width, Keep::End);
}
