// The copy between fixed-point rectangles, each edge pixel moved toward the source by how much of it is covered.
#include "imaging/copy/copy.h"
#include "imaging/copy/loops.h"
#include "imaging/exchange/dib_exchange.h"
#include "imaging/scale/taps.h"
#include "support/kit/result.h"

namespace imaging
{
namespace
{

// As for the scalers, on top-down views of the two DIBs; but here the destination too must be a whole pixel each way.
std::optional<ScaleJob> DibPrepareSubpixelParam(const DibView& destination, const RECT* destinationRect,
                                                const DibView& source, const RECT* sourceRect)
{
    const SIZE toSize = destination.Size();
    const SIZE fromSize = source.Size();
    const auto job = PrepareScaleJob({destination.Row(0), &toSize, -destination.Stride(), destinationRect},
                                     {source.Row(0), &fromSize, -source.Stride(), sourceRect}, RectUnit::SubPixel);
    if (job && std::min(job->x.destination.Length(), job->y.destination.Length()) < kFixedOne)
        return std::nullopt;
    return job;
}

// On entry the row holds the new pixels. Each is replaced by the existing one moved toward it by
// the coverage.
template <class T>
void BlendByCoverage(WorkingRow& row, const WorkingRow& existing, const PixelRun& columns, int rowCoverage)
{
    for (int i = 0; i < columns.count; ++i)
    {
        // Coverage of a half each way multiplies to a quarter, which for bytes becomes 63 of 255.
        // Full coverage gives full scale, so the new pixel replaces the old.
        const int amount = (columns.Coverage(i) * rowCoverage >> kFixedBits) * kFullScale<T> / kFixedOne;
        As<T>(row[i]) = MapChannels<Bgra<T>>([&](T from, T to) { return MoveToward(from, to, amount); },
                                             As<T>(existing[i]), As<T>(row[i]));
    }
}

}  // namespace

HRESULT CopySubPixels(const DibView& destination, const RECT* destinationRect, const DibView& source,
                      const RECT* sourceRect, DWORD flags)
{
    const std::optional<ScaleJob> job = DibPrepareSubpixelParam(destination, destinationRect, source, sourceRect);
    if (!job)
        return S_OK;

    DibExchange exchange;
    DibExchange underneath;
    RETURN_IF_FAILED(exchange.Open(destination, source, flags));
    // Reads the destination as working pixels for the source's type, so that both rows fit one
    // format in BlendByCoverage.
    RETURN_IF_FAILED(underneath.OpenForReading(destination, source.Type(), flags));

    const PixelRun columns(job->x.destination);
    const PixelRun rows(job->y.destination);
    // The taps along one axis do not depend on the other, so they are worked out once and not
    // again for each row.
    const std::vector<LinearTaps> xTaps = MakeLinearTaps(job->x);
    const std::vector<LinearTaps> yTaps = MakeLinearTaps(job->y);
    const bool vertical = job->x.source.Length() <= kFixedOne;

    WorkingRow row(columns.count);
    WorkingRow existing(columns.count);
    for (int j = 0; j < rows.count; ++j)
    {
        const LinearTaps& y = yTaps[j];
        std::ranges::transform(xTaps, row.begin(), [&](const LinearTaps& x) {
            // Sample gets no second column, only a weight. Where both taps fall on one column the
            // weight is set to 0, so that no neighbouring column is mixed in. For rows the second
            // tap itself is passed.
            return exchange.Sample(
                {x.first, y.first, x.second != x.first ? x.fraction : 0, y.fraction, y.second, vertical});
        });
        if (!(flags & VQCOPY_OVERWRITE_EDGES))
        {
            // This must come before the Write below, which replaces these pixels.
            underneath.Read(columns.first, rows.first + j, existing);
            exchange.WithFormat([&]<class T>(T) { BlendByCoverage<T>(row, existing, columns, rows.Coverage(j)); });
        }
        exchange.Write(columns.first, rows.first + j, row, row.size());
    }
    return S_OK;
}

}  // namespace imaging
