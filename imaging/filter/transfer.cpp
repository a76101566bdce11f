// Linearizing 32-bit pixels into float ones through a table, and applying a transfer function to float pixels.
#include "imaging/filter/transfer.h"

#include "imaging/copy/copy_param.h"
#include "imaging/raw/frame_pair.h"

#include <array>

using namespace imaging;

namespace
{

using ByteTable = std::array<float, 256>;

// Entry i holds the function at i / 255, so entry 51 stands for 0.2. This matches a byte index
// directly and a float index after FromUnit.
template <class Function>
ByteTable Tabulate(Function function)
{
    ByteTable table;
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<float>(function(i * (1.0 / kFullScale<BYTE>)));
    return table;
}

// The function is applied to alpha as well as to the colours.
template <class Function>
void MapInPlace(const Plane<VQRGBAFLOAT>& plane, Function function)
{
    ForEachPixel(plane, [&](VQRGBAFLOAT& pixel) { pixel = MapChannels<VQRGBAFLOAT>(function, pixel); });
}

}  // namespace

HRESULT WINAPI VqDibLinearize_VQRGBAFLOAT_From_RGBA(const BITMAPINFOHEADER* header, void* bits, const RECT* rect,
                                                    int stride, const BITMAPINFOHEADER* sourceHeader,
                                                    const void* sourceBits, const RECT* sourceRect, int sourceStride,
                                                    VQTRANSFERFUNC function, double gamma)
{
    // The curve is looked up first, so an unknown function is reported even when there is nothing
    // to copy.
    const auto curve = FindTransferCurve(function, gamma);
    if (!curve)
        return E_INVALIDARG;
    const DibView to(header, bits, stride);
    const DibView from(sourceHeader, sourceBits, sourceStride);
    DibCopyParam copy;
    RETURN_IF_FAILED(DibPrepareCopyParam(copy, to, rect, from, sourceRect, 0));
    // This comes before the format check, so an empty copy succeeds whatever the pixel types are.
    if (copy.IsEmpty())
        return S_OK;
    // The loop below pairs the pixels one to one, which is why scaling is refused along with other
    // formats.
    if (!IsBgra32(from.Type()) || to.Type() != VQPIXEL_RGBAFLOAT || copy.IsScaled())
        return E_INVALIDARG;

    // The curve is evaluated 256 times in all instead of once for every channel of every pixel. A
    // byte can index all 256 entries and nothing beyond them.
    const ByteTable table = Tabulate([&](double encoded) { return curve->Decode(encoded); });
    ForEachPixelPair(Plane<VQRGBAFLOAT>{to.Area(copy.destinationRect)}, Plane<VQRGBA>{from.Area(copy.sourceRect)},
                     [&](VQRGBAFLOAT& linear, const VQRGBA& encoded) {
                         linear = MapChannels<VQRGBAFLOAT>([&](BYTE value) { return table[value]; }, encoded);
                     });
    return S_OK;
}

HRESULT WINAPI VqDibApplyTransferFunc_VQRGBAFLOAT(const BITMAPINFOHEADER* header, void* bits, const RECT* rect,
                                                  int stride, VQTRANSFERFUNC function, double gamma, BOOL useTable)
{
    const auto curve = FindTransferCurve(function, gamma);
    if (!curve)
        return E_INVALIDARG;
    const DibView dib(header, bits, stride);
    // The view is checked before its type and size are used.
    RETURN_IF_FAILED(dib.Status());
    const RECT clipped = dib.Clip(rect);
    // As in the linearizing function, an empty area succeeds before the format is looked at.
    if (IsRectEmpty(&clipped))
        return S_OK;
    if (dib.Type() != VQPIXEL_RGBAFLOAT)
        return E_NOTIMPL;

    const Plane<VQRGBAFLOAT> plane{dib.Area(clipped)};
    const auto encode = [&](double linear) { return curve->Encode(linear); };
    // The table is quicker on large areas but coarser: values are first rounded to one of 256
    // steps, so no more than 256 different results come out. The other branch evaluates the curve
    // for each value. The lambda owns its table.
    if (useTable)
        MapInPlace(plane, [table = Tabulate(encode)](float linear) { return table[FromUnit<BYTE>(linear)]; });
    else
        MapInPlace(plane, encode);
    return S_OK;
}
