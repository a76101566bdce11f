// The copy of whole pixels: straight conversions to 32 bits, stepping through a scaled source, and feathering.
#include "imaging/copy/copy.h"
#include "imaging/copy/feather.h"
#include "imaging/copy/loops.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"

#include <cstring>

namespace imaging
{
namespace
{

template <class Source, class Convert>
void ConvertToBgra32(const Plane<VQRGBA>& to, const RawArea& from, Convert convert)
{
    for (int y = 0; y < to.height; ++y)
    {
        const BYTE* next = from.RowBytes(y);
        for (VQRGBA& pixel : to.Row(y))
        {
            Source source;
            std::memcpy(&source, next, sizeof source);
            next += sizeof source;
            pixel = convert(source);
        }
    }
}

// The conversions at equal size that need no working pixels. Returns whether there is one for the pair of types.
bool CopyDirectly(const DibCopyParam& param)
{
    const VQPIXELTYPE toType = param.destination.Type();
    const VQPIXELTYPE fromType = param.source.Type();
    const RawArea to = param.destination.Area(param.destinationRect);
    const RawArea from = param.source.Area(param.sourceRect);

    if (IsBgra32(toType) && fromType == VQPIXEL_RGBAFLOAT)
        ConvertToBgra32<VQRGBAFLOAT>({to}, from, FromUnitColor<VQRGBA, float>);
    else if (IsBgra32(toType) && fromType == VQPIXEL_RGB24)
        ConvertToBgra32<RGBTRIPLE>({to}, from, [](RGBTRIPLE color) {
            return VQRGBA{color.rgbtBlue, color.rgbtGreen, color.rgbtRed, kFullScale<BYTE>};
        });
    else if (toType == fromType && param.source.BitsPerPixel() > 8)
        MoveRows(to, from, param.source.BitsPerPixel() / 8);
    else
        return false;
    return true;
}

// Where each destination pixel lies in the source rectangle, along one axis. The last always shows the last.
struct Stepping
{
    Fixed step = kFixedOne;
    std::vector<int> pixels;

    Stepping(int destinationLength, int sourceLength, const DibCopyParam& param) : pixels(destinationLength)
    {
        if (param.IsScaled())
            step = KeepsFractions(param.flags) ? ToFixed(sourceLength - 1) / std::max(destinationLength - 1, 1)
                                               : ToFixed(sourceLength) / destinationLength;
        for (int i = 0; i < destinationLength; ++i)
            pixels[i] = FixedFloor(i * step);
        pixels.back() = sourceLength - 1;
    }

    int Count() const { return static_cast<int>(pixels.size()); }
    int Fraction(int i) const { return FixedFraction(i * step); }
};

// `j` counts destination rows from the bottom, and the row "one away" is the one above.
void ReadScaledRow(DibExchange& exchange, const DibCopyParam& param, const Stepping& columns, const Stepping& rows,
                   int j, WorkingRow& row)
{
    const RECT& rect = param.sourceRect;
    const int y = rect.bottom - 1 - rows.pixels[j];
    const bool hasRowAbove = y > 0 && Height(rect) > 1 && j < rows.Count() - 1;

    for (int i = 0; i < columns.Count(); ++i)
    {
        const int x = rect.left + columns.pixels[i];
        const bool vertical = Width(rect) == 1 || i == columns.Count() - 1;
        const int xWeight = vertical || x == param.source.Width() - 1 ? 0 : columns.Fraction(i);
        row[i] = exchange.Sample({x, y, xWeight, rows.Fraction(j), hasRowAbove ? y - 1 : y, vertical});
    }
}

}  // namespace

HRESULT CopyWholePixels(const DibCopyParam& param)
{
    const bool scaled = param.IsScaled();
    const bool feathered = param.flags & VQCOPY_FEATHER_EDGES;
    if (!scaled && !feathered && CopyDirectly(param))
        return S_OK;

    const RECT& to = param.destinationRect;
    const RECT& from = param.sourceRect;
    const Stepping columns(Width(to), Width(from), param);
    const Stepping rows(Height(to), Height(from), param);

    DibExchange exchange;
    Feather feather;
    RETURN_IF_FAILED(exchange.Open(param.destination, param.source, param.flags));
    if (feathered)
        RETURN_IF_FAILED(feather.Open(param, columns.step, rows.step));

    // Within one image, a row must be read before it is written over.
    const bool topFirst = to.bottom < from.bottom;
    const size_t singles = scaled ? 2 : 0;
    WorkingRow row(columns.Count());
    for (int n = 0; n < rows.Count(); ++n)
    {
        const int j = topFirst ? rows.Count() - 1 - n : n;
        const int y = to.bottom - 1 - j;
        if (scaled)
            ReadScaledRow(exchange, param, columns, rows, j, row);
        else
            exchange.Read(from.left, from.bottom - 1 - j, row);
        if (feathered)
            feather.Blend(to.left, y, row, columns.pixels, rows.pixels[j]);
        exchange.Write(to.left, y, row, singles);
    }
    return S_OK;
}

}  // namespace imaging
