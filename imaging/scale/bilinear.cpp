// The bilinear kernel, with MMX and SSE2 paths for the inner columns of 32-bit rows where the processor has them.
#include "imaging/pixel/interpolate.h"
#include "imaging/scale/kernels.h"
#include "support/platform/processor.h"

#include <bit>
#include <emmintrin.h>

namespace imaging
{
namespace
{

// Vectors of 16-bit lanes, four to a pixel.
struct Mmx
{
    using Vector = __m64;
    static constexpr int kPixels = 1;

    // The values passed stay at or below 32766, so they remain positive as signed 16-bit lanes, as
    // the signed multiplication requires.
    static Vector Spread(int value) { return _mm_set1_pi16(static_cast<short>(value)); }
    static Vector Load(const VQRGBA16* lanes) { return std::bit_cast<Vector>(*lanes); }
    static Vector Add(Vector a, Vector b) { return _mm_adds_pu16(a, b); }
    static Vector Subtract(Vector a, Vector b) { return _mm_sub_pi16(a, b); }
    // Keeps the upper 16 bits of each signed 32-bit product, in effect a * b >> 16.
    static Vector MultiplyHigh(Vector a, Vector b) { return _mm_mulhi_pi16(a, b); }

    // `which` selects the first or second tap. The bytes are widened with zeros and shifted up to
    // keep precision in MultiplyHigh; 255 << 5 is 8160, still positive as a signed lane.
    static Vector Gather(const VQRGBA* row, const LinearTaps* taps, int LinearTaps::*which, int shift)
    {
        const Vector bytes = _mm_cvtsi32_si64(std::bit_cast<int>(row[taps->*which]));
        return _mm_slli_pi16(_mm_unpacklo_pi8(bytes, _mm_setzero_si64()), shift);
    }

    static void Store(VQRGBA* pixels, Vector lanes, int shift)
    {
        lanes = _mm_srli_pi16(lanes, shift);
        *pixels = std::bit_cast<VQRGBA>(_mm_cvtsi64_si32(_mm_packs_pu16(lanes, lanes)));
    }

    // MMX registers share storage with the x87 floating-point stack, so they must be released
    // before any x87 code runs.
    static void Finish() { _mm_empty(); }
};

// Offers the same operations as Mmx on two pixels at a time, which lets FillInnerColumns be
// written once for both.
struct Sse2
{
    using Vector = __m128i;
    static constexpr int kPixels = 2;

    static Vector Spread(int value) { return _mm_set1_epi16(static_cast<short>(value)); }
    // An unaligned load, because the index starts at 1 and an element is only 8 bytes long.
    static Vector Load(const VQRGBA16* lanes) { return _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(lanes)); }
    static Vector Add(Vector a, Vector b) { return _mm_adds_epu16(a, b); }
    static Vector Subtract(Vector a, Vector b) { return _mm_sub_epi16(a, b); }
    static Vector MultiplyHigh(Vector a, Vector b) { return _mm_mulhi_epi16(a, b); }

    static Vector Gather(const VQRGBA* row, const LinearTaps* taps, int LinearTaps::*which, int shift)
    {
        // The two destination columns may read source pixels that are not adjacent, so each is
        // loaded by itself and then joined.
        const Vector bytes = _mm_unpacklo_epi32(_mm_cvtsi32_si128(std::bit_cast<int>(row[taps[0].*which])),
                                                _mm_cvtsi32_si128(std::bit_cast<int>(row[taps[1].*which])));
        return _mm_slli_epi16(_mm_unpacklo_epi8(bytes, _mm_setzero_si128()), shift);
    }

    static void Store(VQRGBA* pixels, Vector lanes, int shift)
    {
        lanes = _mm_srli_epi16(lanes, shift);
        // Packing saturates to bytes and repeats the result in the upper half; only the low 8
        // bytes, two pixels, are written.
        _mm_storeu_si64(pixels, _mm_packus_epi16(lanes, lanes));
    }

    static void Finish() {}
};

template <class Pixel>
struct RowPair
{
    const Pixel* top;
    const Pixel* bottom;
    int fraction;

    // The scalar path: it serves float pixels, edge rows and columns, and whatever columns the
    // vector loop leaves.
    Pixel Sample(const LinearTaps& x) const
    {
        return MixBilinear(top[x.first], top[x.second], bottom[x.first], bottom[x.second], x.fraction, fraction);
    }
};

// Fractions are doubled in the lanes, so that the high half of the product of two is a 14-bit weight.
std::vector<VQRGBA16> FractionLanes(const std::vector<LinearTaps>& columns)
{
    std::vector<VQRGBA16> lanes;
    lanes.reserve(columns.size());
    for (const LinearTaps& taps : columns)
    {
        // A fraction is below 16384, so its double is at most 32766 and still fits a signed lane.
        const auto doubled = static_cast<WORD>(2 * taps.fraction);
        lanes.push_back({doubled, doubled, doubled, doubled});
    }
    return lanes;
}

// Fills row[1] onward for as long as whole vectors fit before the last column. Returns the first column left over.
template <class Lanes>
int FillInnerColumns(VQRGBA* row, const RowPair<VQRGBA> source, const std::vector<LinearTaps>& columns,
                     const VQRGBA16* fractions)
{
    // A byte times 32 times a weight leaves three bits of fraction in the high half.
    constexpr int kByteShift = 5;
    // 5 + 14 - 16 = 3: the sum holds eight times the byte value.
    constexpr int kResultShift = kByteShift + kFixedBits - 16;

    // Stands for one as 32766, since 32768 would turn negative in a signed lane. The small loss is
    // covered by the rounding: a byte of 255 at fraction zero gives 8160 * 16382 >> 16 = 2039, and
    // (2039 + 4) >> 3 is 255 again.
    const auto whole = Lanes::Spread(2 * (kFixedOne - 1));
    const auto half = Lanes::Spread(1 << (kResultShift - 1));
    const auto lower = Lanes::Spread(2 * source.fraction);
    const auto upper = Lanes::Subtract(whole, lower);
    const LinearTaps* taps = columns.data();
    const int last = static_cast<int>(columns.size()) - 1;

    int i = 1;
    // The last column is never written here, as it may need blending. With 7 columns `last` is 6:
    // SSE2 fills 1 to 4 and returns 5, while MMX fills 1 to 5 and returns 6.
    for (; i + Lanes::kPixels <= last; i += Lanes::kPixels)
    {
        const auto right = Lanes::Load(fractions + i);
        const auto left = Lanes::Subtract(whole, right);
        auto sum = half;
        const auto add = [&](const VQRGBA* pixels, int LinearTaps::*which, auto xWeight, auto yWeight) {
            const auto value = Lanes::Gather(pixels, taps + i, which, kByteShift);
            // The two weights are multiplied first, giving a 14-bit weight, and only then applied
            // to the pixel.
            sum = Lanes::Add(sum, Lanes::MultiplyHigh(value, Lanes::MultiplyHigh(xWeight, yWeight)));
        };
        add(source.top, &LinearTaps::first, left, upper);
        add(source.top, &LinearTaps::second, right, upper);
        add(source.bottom, &LinearTaps::first, left, lower);
        add(source.bottom, &LinearTaps::second, right, lower);
        Lanes::Store(row + i, sum, kResultShift);
    }
    Lanes::Finish();
    return i;
}

}  // namespace

VectorPath BestVectorPath()
{
    const VQCPUFLAGS support = VqGetCPUSupport(0);
    // SSE2 is tested first because a processor that has it usually reports MMX as well.
    return support & VQCPU_SSE2 ? VectorPath::Sse2 : support & VQCPU_MMX ? VectorPath::Mmx : VectorPath::Plain;
}

template <class Pixel>
void ScaleBilinear(const ScaleJob& job, const Canvas<Pixel>& canvas, VectorPath path)
{
    const Plane<Pixel> source{job.source};
    const std::vector<LinearTaps> columns = MakeLinearTaps(job.x);
    const std::vector<LinearTaps> rows = MakeLinearTaps(job.y);
    // The horizontal fractions are the same for every row, so they are laid out once.
    const std::vector<VQRGBA16> fractions = FractionLanes(columns);

    for (int j = 0; j < canvas.Rows(); ++j)
    {
        const RowPair<Pixel> pair{&source.At(0, rows[j].first), &source.At(0, rows[j].second), rows[j].fraction};
        // Column 0 may be covered only in part, so it goes through Put, and the vector loop starts
        // at column 1.
        canvas.Put(0, j, pair.Sample(columns[0]));

        int i = 1;
        if constexpr (!kIsFloat<Pixel>)
            if (path != VectorPath::Plain && j > 0 && j < canvas.Rows() - 1)
            {
                const auto fill = path == VectorPath::Sse2 ? FillInnerColumns<Sse2> : FillInnerColumns<Mmx>;
                i = fill(&canvas.At(0, j), pair, columns, fractions.data());
            }
        // Continues at the first column the vector loop did not fill, or at 1 if it did not run,
        // and so reaches the last column.
        for (; i < canvas.Columns(); ++i)
            canvas.Put(i, j, pair.Sample(columns[i]));
    }
}

template void ScaleBilinear(const ScaleJob&, const Canvas<VQRGBA>&, VectorPath);
template void ScaleBilinear(const ScaleJob&, const Canvas<VQRGBAFLOAT>&, VectorPath);

}  // namespace imaging
