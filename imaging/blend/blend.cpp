// Over and under, in steps of four pixels where it can, blends by an alpha value, cross-fades, and accumulating frames.
#include "imaging/blend/blend.h"

#include "imaging/raw/sampler.h"

#include <emmintrin.h>

using namespace imaging;

namespace
{

// Alpha moves along with the colours. For bytes, 0 under 255 at alpha 255 becomes 255 * 255 / 256
// = 254.
template <class T>
Bgra<T> Over(const Bgra<T>& top, const Bgra<T>& bottom)
{
    return MapChannels<Bgra<T>>([&](T from, T to) { return MoveToward(from, to, top.alpha); }, bottom, top);
}

// Over for four pixels, the same to the bit. Scaling the distance, not the difference, truncates toward zero.
__m128i OverFour(__m128i top, __m128i bottom)
{
    // Saturation turns a negative difference into 0, so joining the two gives the absolute
    // distance. With bottom 200, top 100 and alpha 128, `up` is 0 and `down` 100; the step is 100
    // * 128 / 256 = 50 and the result 150.
    const __m128i up = _mm_subs_epu8(top, bottom);
    const __m128i down = _mm_subs_epu8(bottom, top);
    const __m128i distance = _mm_or_si128(up, down);

    const __m128i alpha = _mm_srli_epi32(top, 24);
    // Copies each pixel's alpha into both of its 16-bit words, as every word multiplies one
    // channel.
    const __m128i alphaWords = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
    const __m128i lowBytes = _mm_set1_epi16(0xFF);
    // The largest product, 255 * 255 = 65025, fits an unsigned word, so the low half kept by mullo
    // is all of it.
    const __m128i blueRed = _mm_mullo_epi16(_mm_and_si128(distance, lowBytes), alphaWords);
    const __m128i greenAlpha = _mm_mullo_epi16(_mm_srli_epi16(distance, 8), alphaWords);
    // Dividing by 256 means taking each product's high byte. Blue and red shift down to their
    // places; green and alpha already stand in the high byte and only need the low one cleared.
    const __m128i step = _mm_or_si128(_mm_srli_epi16(blueRed, 8), _mm_andnot_si128(lowBytes, greenAlpha));

    // In each byte one of `up` and `down` is 0 and the other at least the step.
    return _mm_sub_epi8(_mm_add_epi8(bottom, _mm_min_epu8(step, up)), _mm_min_epu8(step, down));
}

// `result` is one of the two layers.
template <class Pixel>
void Composite(const Plane<Pixel>& result, const Plane<Pixel>& top, const Plane<Pixel>& bottom)
{
    constexpr size_t kBatch = sizeof(__m128i) / sizeof(VQRGBA);
    // The unaligned vector type lets a row start at any address.
    const auto batch = [](Pixel& first) { return reinterpret_cast<__m128i_u*>(&first); };
    for (int y = 0; y < result.height; ++y)
    {
        const std::span<Pixel> out = result.Row(y), upper = top.Row(y), lower = bottom.Row(y);
        size_t x = 0;
        // Both layers are loaded before the store, so writing over either of them works. Adding to
        // x, not subtracting from the unsigned size, keeps rows shorter than a batch from wrapping
        // around.
        if constexpr (!kIsFloat<Pixel>)
            for (; x + kBatch <= out.size(); x += kBatch)
                _mm_storeu_si128(batch(out[x]),
                                 OverFour(_mm_loadu_si128(batch(upper[x])), _mm_loadu_si128(batch(lower[x]))));
        // Finishes the 0 to 3 byte pixels left over, or does the whole row for floats.
        for (; x < out.size(); ++x)
            out[x] = Over(upper[x], lower[x]);
    }
}

// Equals the top plus what shows through of the bottom's distance from the tint. With bottom 200,
// tint 100, top 150 and alpha 128, the bottom moves to 150, and 150 + 150 - 100 = 200. The sum can
// leave the byte range, hence the Saturate.
BYTE TintedOver(BYTE bottom, BYTE top, BYTE tint, BYTE alpha)
{
    return Saturate<BYTE>(top + MoveToward(bottom, tint, alpha) - tint);
}

// The byte version's formula rearranged: at alpha 1 the bottom drops out and the top stays as it
// is, apart from the clamp.
float TintedOver(float bottom, float top, float tint, float alpha)
{
    return Saturate<float>(top + (bottom - tint) * (1 - alpha));
}

// Moves by any number of 256ths.
VQRGBA Mix(const VQRGBA& from, const VQRGBA& to, LONGLONG amount)
{
    // A difference of 1 becomes 65536 / 256 = 256, past either end of a byte, so limiting the
    // amount changes no result, while 255 * 65536 still fits an int.
    constexpr LONGLONG kSaturating = 256 * 256;  // Takes the smallest difference across the whole range.
    const auto limited = static_cast<int>(std::clamp(amount, -kSaturating, kSaturating));
    return MapChannels<VQRGBA>([&](BYTE a, BYTE b) { return Saturate<BYTE>(MoveToward(a, b, limited)); }, from, to);
}

// The difference of two floats times a double, added in double and rounded once; `weight` scales the amount after.
VQRGBAFLOAT Mix(const VQRGBAFLOAT& from, const VQRGBAFLOAT& to, double amount, float weight = 1)
{
    return MapChannels<VQRGBAFLOAT>([&](float a, float b) { return a + (b - a) * amount * weight; }, from, to);
}

// Drops anything finer than 1 / kFixedOne, so a smaller weight or offset becomes 0.
Fixed TruncateToFixed(double value)
{
    return TruncateToInt(value * kFixedOne);
}

template <class T>
void Accumulate(const Plane<Bgra<T>>& sum, const Plane<Bgra<T>>& source, int weight, Fixed xOffset, Fixed yOffset)
{
    // For bytes the weighted sample is truncated before it is added: 101 at half weight adds 50.
    // Repeated calls therefore lose a fraction each time.
    const auto add = [&](T total, T sample) {
        if constexpr (std::is_floating_point_v<T>)
            return Saturate<T>(total + sample * FixedToFloat(weight));
        else
            return Saturate<T>(total + sample * weight / kFixedOne);
    };
    for (int y = 0; y < sum.height; ++y)
        for (int x = 0; x < sum.width; ++x)
        {
            // Where the source gives no sample, a zero pixel is added. That leaves a byte sum
            // unchanged, while a float sum is still clamped.
            const auto sample = SampleAt(source, ToFixed(x) + xOffset, ToFixed(y) + yOffset);
            sum.At(x, y) = MapChannels<Bgra<T>>(add, sum.At(x, y), sample.value_or(Bgra<T>{}));
        }
}

}  // namespace

HRESULT WINAPI VqDibOver(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                         const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize,
                         const VQRGBADOUBLE* tint)
{
    const FramePair frames{
        {bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize};
    if (!tint)
        return RunOnFrames(frames, [](const auto& to, const auto& from) { Composite(to, from, to); });

    return RunOnFrames(frames, [&]<class T>(const Plane<Bgra<T>>& to, const Plane<Bgra<T>>& from) {
        const auto matte = PixelFromColor<Bgra<T>>({tint->blue, tint->green, tint->red, 0});
        ForEachPixelPair(to, from, [&](Bgra<T>& bottom, const Bgra<T>& top) {
            // The three pixels' colours arrive in the order bottom, top, tint, which has to match
            // the parameters of TintedOver; the channel type selects its byte or float overload.
            bottom = MapColors([&](auto... colors) { return TintedOver(colors..., top.alpha); }, bottom, top, matte);
        });
    });
}

HRESULT WINAPI VqDibUnder(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                          const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    // The destination is both result and top layer, so its own alpha decides how much of it stays.
    return RunOnFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [](const auto& to, const auto& from) { Composite(to, to, from); });
}

HRESULT WINAPI VqDibAbsoluteAlphaValueBlend(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                            const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                            const RECT* sourceRect, int pixelSize, double alpha)
{
    // Rounds to the nearest step: with a full scale of 255, an alpha of 0.5 gives 127.5 + 0.5 =
    // 128.
    const LONGLONG byteAlpha = TruncateToInt(alpha * kFullScale<BYTE> + 0.5);
    return VisitFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&]<class Pixel>(Pixel& to, const Pixel& from) {
                           if constexpr (kIsFloat<Pixel>)
                               to = Mix(to, from, alpha);
                           else
                               to = Mix(to, from, byteAlpha);
                       });
}

HRESULT WINAPI VqDibRelativeAlphaValueBlend(void* bits, const RECT* bounds, int stride, const RECT* rect,
                                            const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                            const RECT* sourceRect, int pixelSize, double alpha)
{
    // Truncates, unlike the absolute blend: with a full scale of 255, an alpha of 0.5 gives 127.
    const LONGLONG byteAlpha = TruncateToInt(alpha * kFullScale<BYTE>);
    return VisitFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&]<class Pixel>(Pixel& to, const Pixel& from) {
                           // Bytes combine the two alphas first: 127 * 255 >> 8 = 126, again in
                           // 256ths. The product is a LONGLONG, and Mix limits it before
                           // narrowing.
                           if constexpr (kIsFloat<Pixel>)
                               to = Mix(to, from, alpha, from.alpha);
                           else
                               to = Mix(to, from, byteAlpha * from.alpha >> 8);
                       });
}

HRESULT WINAPI VqDibWeightedCrossFade(void* bits, const RECT* bounds, int stride, const RECT* rect, double weight,
                                      const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                      const RECT* sourceRect, double sourceWeight, int pixelSize)
{
    const Fixed fixedWeight = TruncateToFixed(weight);
    const Fixed fixedSourceWeight = TruncateToFixed(sourceWeight);
    // Bytes add both products before the one division: 101 and 51 at half weight give 152 / 2 =
    // 76, where truncating each would give 75. Floats are limited only at the top, so a negative
    // sum stays negative.
    const auto fade = [&]<class T>(T to, T from) {
        if constexpr (std::is_floating_point_v<T>)
            return std::min(sourceWeight * from + weight * to, 1.0);
        else
            return Saturate<T>((fixedSourceWeight * from + fixedWeight * to) / kFixedOne);
    };
    return VisitFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&]<class Pixel>(Pixel& to, const Pixel& from) { to = MapChannels<Pixel>(fade, to, from); });
}

HRESULT WINAPI VqDibAccumulate(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                               const RECT* sourceBounds, int sourceStride, const RECT* sourceRect,
                               VQACCUMULATEMODE mode, double weight, double xOffset, double yOffset, int pixelSize)
{
    if (!bits || !bounds)
        return E_POINTER;
    // Tested before the source pointer, so an unknown mode is E_NOTIMPL even without a source.
    if (mode != VQACCUMULATE_RESERVED && mode != VQACCUMULATE_ADD)
        return E_NOTIMPL;
    if (!sourceBits)
        return E_POINTER;

    const FramePair frames{
        {bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize};
    if (mode == VQACCUMULATE_RESERVED)
    {
        AreaPair areas;
        // An error from clipping takes precedence over E_NOTIMPL.
        RETURN_IF_FAILED(frames.Clip(areas));
        return E_NOTIMPL;
    }
    // Limiting the weight first keeps the fixed value within 0 to kFixedOne, so the cast to int
    // loses nothing.
    const auto fixedWeight = static_cast<int>(TruncateToFixed(Saturate<double>(weight)));
    return RunOnFrames(frames, [&](const auto& to, const auto& from) {
        Accumulate(to, from, fixedWeight, TruncateToFixed(xOffset), TruncateToFixed(yOffset));
    });
}
