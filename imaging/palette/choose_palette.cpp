// Covering the picture's colours with the finest boxes that the palette allows, and a colour from each box.
#include "imaging/palette/choose_palette.h"

#include "imaging/exchange/dib_exchange.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

using GridPoint = std::array<int, 3>;  // Red, green, blue.
using Colors = std::vector<GridPoint>;

// A box starts at the first colour that is not yet covered. One that reaches only upward along the three axes can
// never take in, say, both pure green and pure red, however large it is; so a very small palette may need boxes
// that reach both ways.
enum class Reach
{
    Upward,
    BothWays
};

Colors FindOccupiedCells(DibExchange& exchange, const RECT& rect)
{
    std::vector<BYTE> occupied(kColorGridCells);
    WorkingRow row(Width(rect));
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        exchange.Read(rect.left, y, row);
        exchange.WithFormat([&]<class T>(T) {
            for (const VQWORKPIXEL& pixel : row)
                occupied[ColorCellOf(As<T>(pixel))] = true;
        });
    }

    Colors colors;
    for (int cell = 0; cell < kColorGridCells; ++cell)
        if (occupied[cell])
            colors.push_back({cell / kColorGridSide / kColorGridSide, cell / kColorGridSide % kColorGridSide,
                              cell % kColorGridSide});
    return colors;
}

struct Box
{
    GridPoint start;
    GridPoint low;
    GridPoint high;  // Exclusive.

    // Boxes grow with brightness, to nearly twice the shape's size at white.
    Box(const GridPoint& from, const GridPoint& shape, Reach reach) : start(from)
    {
        constexpr int kBase = 3 * kColorGridSide;
        for (int axis = 0; axis < 3; ++axis)
        {
            const int extent = shape[axis] * (kBase + from[0] + from[1] + from[2]) / kBase;
            low[axis] = reach == Reach::Upward ? from[axis] : std::max(from[axis] - extent + 1, 0);
            high[axis] = std::min(from[axis] + extent, kColorGridSide);
        }
    }

    bool Contains(const GridPoint& point) const
    {
        return std::ranges::equal(point, low, std::greater_equal{}) && std::ranges::equal(point, high, std::less{});
    }
};

// Covers the colours greedily. Nothing when that takes more than `limit` boxes.
std::vector<Box> Cover(const Colors& colors, const GridPoint& shape, Reach reach, size_t limit)
{
    std::vector<Box> boxes;
    std::array<DWORD, kColorGridSide * kColorGridSide> covered{};  // For each red and green, a bit for each blue.
    for (const GridPoint& color : colors)
    {
        if (covered[color[0] * kColorGridSide + color[1]] >> color[2] & 1)
            continue;
        if (boxes.size() == limit)
            return {};

        const Box& box = boxes.emplace_back(color, shape, reach);
        const auto blues = static_cast<DWORD>(VqCreateBitMask(box.low[2], box.high[2] - box.low[2]));
        for (int red = box.low[0]; red < box.high[0]; ++red)
            for (int green = box.low[1]; green < box.high[1]; ++green)
                covered[red * kColorGridSide + green] |= blues;
    }
    return boxes;
}

// The cover by the smallest size of box that fits the limit; of that size's shapes, the one with the most boxes.
std::vector<Box> FindFinestCover(const Colors& colors, Reach reach, size_t limit)
{
    std::vector<Box> best;
    for (int size = 2; size <= kColorGridSide && best.empty(); ++size)
    {
        const int less = size - 1;
        const GridPoint shapes[] = {{size, less, less}, {less, size, less}, {less, less, size}, {size, size, less},
                                    {size, less, size}, {less, size, size}, {size, size, size}};
        for (const GridPoint& shape : shapes)
            if (std::vector<Box> boxes = Cover(colors, shape, reach, limit); boxes.size() > best.size())
                best = std::move(boxes);
    }
    return best;
}

// Halfway between the extremes of the colours in the box.
VQRGBA MiddleOf(const Box& box, const Colors& colors)
{
    GridPoint least = box.start;
    GridPoint most = box.start;
    for (const GridPoint& color : colors)
        if (box.Contains(color))
            for (int axis = 0; axis < 3; ++axis)
            {
                least[axis] = std::min(least[axis], color[axis]);
                most[axis] = std::max(most[axis], color[axis]);
            }
    const auto middle = [&](int axis) {
        return static_cast<BYTE>((least[axis] + most[axis]) / 2 << (8 - kColorGridBits));
    };
    return {middle(2), middle(1), middle(0), 0};
}

}  // namespace

HRESULT WINAPI VqDibQuantizePalette(BITMAPINFOHEADER* destination, const BITMAPINFOHEADER* source,
                                    const void* sourceBits, const RECT* sourceRect, int sourceStride, DWORD flags)
try
{
    const DibView picture(source, sourceBits, sourceStride);
    const DibView target(destination);
    RETURN_IF_FAILED(picture.Status());
    if (!UsesPalette(target.Type()))
        return E_NOTIMPL;
    if (destination->biClrUsed == 0)
        return E_INVALIDARG;
    const RECT rect = picture.Clip(sourceRect);
    if (IsRectEmpty(&rect))
        return S_OK;

    DibExchange exchange;
    RETURN_IF_FAILED(exchange.OpenForReading(picture, target.Type(), flags));
    const Colors colors = FindOccupiedCells(exchange, rect);

    const std::span<VQRGBA> palette = target.Palette();
    std::vector<Box> boxes = FindFinestCover(colors, Reach::Upward, palette.size());
    if (boxes.empty())
        boxes = FindFinestCover(colors, Reach::BothWays, palette.size());
    std::ranges::transform(boxes, palette.begin(), [&](const Box& box) { return MiddleOf(box, colors); });
    return S_OK;
}
CATCH_RETURN_HRESULT()
