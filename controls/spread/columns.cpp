// Column widths in pixels, resizing and moving columns, and the lines of their header texts.
#include "controls/spread/columns.h"

#include <algorithm>
#include <climits>
#include <numeric>
#include <ranges>

namespace spread
{
namespace
{

// A positive width counts eighths of a digit's width: 80 with 7-pixel digits gives 70 pixels. A
// negative one counts thousandths of the room that the fixed columns leave: -250 of 400 pixels
// gives 100.
constexpr int kUnitsPerDigit = 8;
constexpr int kWholeShare = -1000;

short ToShort(int value)
{
    return static_cast<short>(std::clamp(value, SHRT_MIN, SHRT_MAX));
}

std::optional<size_t> LastStretching(std::span<const SpreadColumn> columns)
{
    for (size_t i = columns.size(); i-- > 0;)
    {
        if (columns[i].flags & SPCOL_STRETCH)
            return i;
    }
    return std::nullopt;
}

// The gap that the last page of columns leaves.
int LastPageGap(const std::vector<int>& pixels, int freeWidth)
{
    // Counted from the right. With 130 pixels free and widths 100, 60 and 50, the 50 and the 60
    // fit, the 100 does not, and 20 remain.
    for (const int width : pixels | std::views::reverse)
    {
        if (width > freeWidth)
            break;
        freeWidth -= width;
    }
    return freeWidth;
}

std::vector<int> PixelWidths(std::span<const SpreadColumn> columns, int freeWidth, int digitWidth,
                             const Options& options)
{
    std::vector<int> pixels;
    for (const SpreadColumn& column : columns)
        pixels.push_back(FixedPixels(column, digitWidth));
    const auto leftOver = [&] { return freeWidth - std::reduce(pixels.begin(), pixels.end()); };

    // Share columns still count as 0 here, so that each share is taken from the same remainder,
    // whatever the order of the columns.
    const int remainder = leftOver();
    std::optional<size_t> stretching = LastStretching(columns);
    if (options.Has(SPS_STRETCHLAST) && !columns.empty() && (!stretching || remainder < 0))
        stretching = columns.size() - 1;

    if (remainder > 0)
    {
        for (size_t i = 0; i < columns.size(); ++i)
        {
            if (columns[i].width < 0)
                pixels[i] = ToShort(MulDiv(columns[i].width, remainder, kWholeShare));
        }
        // Measured again after the shares, which rounding can make too wide: two of -500 in 101
        // pixels take 51 each, and the -1 left over must not shrink the column.
        if (stretching)
            pixels[*stretching] += std::max(leftOver(), 0);
    }
    else if (remainder < 0 && stretching && !options.HasEx(SPS_EX_FULLLASTPAGE))
    {
        pixels[*stretching] += LastPageGap(pixels, freeWidth);
    }
    return pixels;
}

}  // namespace

int FixedPixels(const SpreadColumn& column, int digitWidth)
{
    return column.width > 0 ? ToShort(MulDiv(column.width, digitWidth, kUnitsPerDigit)) : 0;
}

bool FitColumns(std::span<SpreadColumn> columns, int freeWidth, int digitWidth, const Options& options)
{
    const std::vector<int> pixels = PixelWidths(columns, std::max(freeWidth, 0), digitWidth, options);
    bool changed = false;
    for (size_t i = 0; i < columns.size(); ++i)
    {
        changed |= columns[i].pixelWidth != ToShort(pixels[i]);
        columns[i].pixelWidth = ToShort(pixels[i]);
    }
    return changed;
}

void ResizeColumn(SpreadColumn& column, int pixels, int digitWidth)
{
    pixels = std::max(pixels, 0);
    if (column.width >= 0)
    {
        // Rounded to whole units first, so that the pixel width agrees with FixedPixels: 51 pixels
        // with 16-pixel digits become 26 units, then 52 pixels.
        column.width = ToShort(MulDiv(pixels, kUnitsPerDigit, digitWidth));
        column.pixelWidth = ToShort(FixedPixels(column, digitWidth));
    }
    else
    {
        // Scales the share: -250 shown at 100 pixels and resized to 150 becomes -375. The limit of
        // -1 keeps it a share, as 0 or more means a fixed width.
        column.width = ToShort(std::min(MulDiv(column.width, pixels, column.pixelWidth), -1));
        column.pixelWidth = ToShort(pixels);
    }
}

void MoveColumns(std::span<SpreadColumn> columns, Span moved, UINT target)
{
    if (moved.low >= columns.size() || moved.Contains(target))
        return;
    const size_t count = std::min<size_t>(moved.high + 1, columns.size()) - moved.low;
    // The block starts no later than where it still fits: of six columns, 1 and 2 moved to 5 start
    // at 4.
    const size_t start = std::min<size_t>(target, columns.size() - count);
    const auto at = [&](size_t index) { return columns.begin() + static_cast<ptrdiff_t>(index); };
    if (start < moved.low)
        std::rotate(at(start), at(moved.low), at(moved.low + count));
    else
        std::rotate(at(moved.low), at(moved.low + count), at(start + count));
}

// The lines are views into the pool, which must outlive them. A null pool gives one empty line,
// and a text that ends in a line feed gives an empty last line.
std::vector<std::wstring_view> HeaderLines(const SpreadColumn& column, const wchar_t* pool)
{
    std::wstring_view rest = pool ? pool + column.textOffset : L"";
    std::vector<std::wstring_view> lines;
    for (size_t end; (end = rest.find(L'\n')) != rest.npos; rest.remove_prefix(end + 1))
        lines.push_back(rest.substr(0, end));
    lines.push_back(rest);
    return lines;
}

}  // namespace spread
