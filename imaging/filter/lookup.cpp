// Looking each channel up in one table or in a table of its own, for byte and float pixels.
#include "imaging/filter/lookup.h"

using namespace imaging;

namespace
{

using Tables = Bgra<const void*>;

// The float is scaled to an index into the table, and the entry is scaled back to 0 to 1. A byte
// entry of 51 gives 0.2.
template <class Entry>
float LookUpUnit(float value, const void* table)
{
    return static_cast<const Entry*>(table)[FromUnit<Entry>(value)] * (1.0f / kFullScale<Entry>);
}

template <class T>
Bgra<T> LookUp(const Bgra<T>& pixel, const Tables& tables, bool eightBit)
{
    return MapChannels<Bgra<T>>(
        [&](T value, const void* table) {
            // A missing table means that the channel passes through unchanged; both entry points
            // rely on this.
            if (!table)
                return value;
            // Byte pixels read a byte table whatever `eightBit` says.
            if constexpr (std::is_floating_point_v<T>)
                return eightBit ? LookUpUnit<BYTE>(value, table) : LookUpUnit<WORD>(value, table);
            else
                return static_cast<const BYTE*>(table)[value];
        },
        pixel, tables);
}

}  // namespace

HRESULT WINAPI VqDibSingleLUT(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                              const void* table, BOOL eightBit, BOOL includeAlpha, BOOL premultiplied)
{
    if (!table)
        return E_POINTER;
    // Alpha is left out by giving it no table.
    const Tables tables{table, table, table, includeAlpha ? table : nullptr};
    return TransformFrame({bits, bounds, stride, rect}, pixelSize, [&](const auto& pixel) {
        const auto mapped = LookUp(pixel, tables, eightBit);
        // The limit comes after the mapping, since the table may lift a colour above alpha or
        // lower alpha below a colour. A mapped colour of 200 with a mapped alpha of 128 ends as
        // 128.
        return premultiplied ? LimitColorsToAlpha(mapped) : mapped;
    });
}

HRESULT WINAPI VqDibPerChannelLUT(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                  const void* redTable, const void* greenTable, const void* blueTable,
                                  const void* alphaTable, BOOL eightBit)
{
    // The parameters come red first, but the channels are stored blue first, so the order is
    // turned round here. The colours are not limited to alpha afterwards.
    const Tables tables{blueTable, greenTable, redTable, alphaTable};
    return TransformFrame({bits, bounds, stride, rect}, pixelSize,
                          [&](const auto& pixel) { return LookUp(pixel, tables, eightBit); });
}
