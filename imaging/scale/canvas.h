// The destination of a scaling kernel, which blends the pixels that its rectangle covers only in part.
#pragma once

#include "imaging/scale/job.h"

namespace imaging
{

// Column i and row j count from the first pixel that the rectangle touches.
template <class Pixel>
class Canvas
{
public:
    // The canvas is a view: it does not own the buffer, which must outlive it. The intervals are
    // turned into runs of touched pixels, so columns and rows are counted from there and not from
    // the buffer's corner.
    Canvas(const RawArea& buffer, const Interval& x, const Interval& y, bool overwriteEdges)
        : m_plane{buffer}, m_columns(x), m_rows(y), m_overwriteEdges(overwriteEdges)
    {}

    int Columns() const { return m_columns.count; }
    int Rows() const { return m_rows.count; }
    bool OverwritesEdges() const { return m_overwriteEdges; }
    // One partly covered axis is enough, so a corner pixel and a side pixel are both partial.
    bool IsPartial(int i, int j) const { return m_columns.Coverage(i) < kFixedOne || m_rows.Coverage(j) < kFixedOne; }

    Pixel& At(int i, int j) const { return m_plane.At(m_columns.first + i, m_rows.first + j); }

    void Put(int i, int j, const Pixel& value) const
    {
        Pixel& pixel = At(i, j);
        // Blending reads the old pixel, so the buffer must hold valid pixels at the edges unless
        // edges are overwritten.
        pixel = m_overwriteEdges || !IsPartial(i, j) ? value
                                                     : Blend(pixel, value, m_columns.Coverage(i), m_rows.Coverage(j));
    }

    // Puts sample(i) into every column of a row.
    template <class Sample>
    void PutRow(int j, Sample sample) const
    {
        const int last = Columns() - 1;
        const bool solid = m_overwriteEdges || m_rows.Coverage(j) == kFixedOne;
        Pixel* row = &At(0, j);
        for (int i = 0; i <= last; ++i)
        {
            const Pixel value = sample(i);
            // Only the first and last columns of a run can be partial, so in a solid row the ones
            // between skip the coverage test. With a single column, `last` is 0 and the pixel goes
            // through Put.
            if (solid && i > 0 && i < last)
                row[i] = value;
            else
                Put(i, j, value);
        }
    }

private:
    static Pixel Blend(const Pixel& old, const Pixel& value, int columnCoverage, int rowCoverage)
    {
        return MapChannels<Pixel>(
            [&](auto from, auto to) {
                if constexpr (kIsFloat<Pixel>)
                    return MoveToward(from, to, FixedToFloat(columnCoverage) * FixedToFloat(rowCoverage));
                else
                    return MoveTowardRounded(
                        from, to, (columnCoverage * rowCoverage >> kFixedBits) * kFullScale<BYTE> / kFixedOne);
            },
            old, value);
    }

    Plane<Pixel> m_plane;
    PixelRun m_columns;
    PixelRun m_rows;
    bool m_overwriteEdges;
};

}  // namespace imaging
