// Opening the feather on the destination, how deep each pixel lies in it, and blending a row into what is there.
#include "imaging/copy/feather.h"

#include "imaging/copy/copy.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"

namespace imaging
{

// Mixes rows on their way to the destination with what it already holds, more strongly the nearer
// a pixel lies to a feathered edge. Open comes first and sets up the reader, the feather's width
// and the cuts. Blend then takes one row at a time, using Depth for its row and columns, and must
// run before that row is written.
HRESULT Feather::Open(const DibCopyParam& param, Fixed xStep, Fixed yStep)
{
    const VQXCHGOP blend{VQXCHGOP_BLEND, {}, {}};
    RETURN_IF_FAILED(m_existing.OpenForReading(param.destination, param.source.Type(), param.flags, &blend));

    const auto has = [&](DWORD edge) { return (param.flags & edge) != 0; };
    // Depths are in source pixels, so the width grows with the step: 8 at a step of 2 is 16 source
    // pixels, still 8 in the destination.
    m_width = FixedMultiply(std::max(xStep, yStep), m_existing.Record().featherWidth);
    m_columns = {has(VQCOPY_FEATHER_LEFT), has(VQCOPY_FEATHER_RIGHT), FixedMultiply(xStep, param.cuts.left),
                 FixedMultiply(xStep, param.cuts.right), Width(param.sourceRect)};
    m_rows = {has(VQCOPY_FEATHER_TOP), has(VQCOPY_FEATHER_BOTTOM), FixedMultiply(yStep, param.cuts.top),
              FixedMultiply(yStep, param.cuts.bottom), Height(param.sourceRect)};
    return S_OK;
}

// From the feather's width at the outermost pixel down to 0 inside.
LONGLONG Feather::Depth(const EdgePair& edges, int position) const
{
    // With a width of 8 and no cut, position 0 gives 8, position 7 gives 1 and position 8 gives 0.
    // With a cut of 3, position 0 gives 5.
    const LONGLONG fromStart = edges.startFeathered ? m_width - (position + edges.startCut) : 0;
    const LONGLONG fromEnd = edges.endFeathered ? m_width - (edges.length - 1 - position + edges.endCut) : 0;
    return std::max({fromStart, fromEnd, 0LL});
}

void Feather::Blend(int x, int y, std::span<VQWORKPIXEL> pixels, std::span<const int> columns, int row)
{
    m_row.resize(pixels.size());
    m_existing.Read(x, y, m_row);

    VQXCHG& record = m_existing.Record();
    // Dividing by the width plus one keeps the amount below full scale at the greatest depth, so
    // even the outermost pixel shows some of the source.
    const LONGLONG amountPerDepth = kFullScale<WORD> / (m_width + 1);
    const LONGLONG rowDepth = Depth(m_rows, row);
    for (size_t i = 0; i < pixels.size(); ++i)
    {
        // Corners take the deeper of the two, not the sum, which could exceed the width.
        const LONGLONG depth = std::max(rowDepth, Depth(m_columns, columns[i]));
        if (depth == 0)
            continue;
        record.op.wide.amount = static_cast<WORD>(depth * amountPerDepth);
        record.op.narrow.amount = HIBYTE(record.op.wide.amount);
        record.pixels[0] = pixels[i];
        record.pixels[1] = m_row[i];
        record.operateOne(&record);
        pixels[i] = record.pixels[0];
    }
}

}  // namespace imaging
