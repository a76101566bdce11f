// Opening the exchange on two DIBs, or on one for reading, and reading, sampling and writing runs of their pixels.
#include "imaging/exchange/dib_exchange.h"

#include "support/kit/result.h"

namespace imaging
{

// Binds an exchange record to DIBs, then moves pixels by placing a cursor at the first one and
// letting the chosen routines advance it. A successful open must come first, since the routine
// pointers are null until then, and writing needs the open that takes a destination. Reading,
// sampling and writing share the record's working pixels, so each call overwrites what the last
// one left there.
HRESULT DibExchange::OpenForReading(const DibView& source, VQPIXELTYPE partner, DWORD flags, const VQXCHGOP* op)
{
    RETURN_IF_FAILED(VqXCHGGetFunctionPointers(partner, source.Type(), flags, &m_record, op));
    m_source = source;
    if (UsesPalette(source.Type()))
        std::ranges::copy(source.Palette(), m_palette.begin());
    // Has to follow the choice of routines, which clears the whole record.
    m_record.sourcePalette = m_palette.data();
    return S_OK;
}

HRESULT DibExchange::Open(const DibView& destination, const DibView& source, DWORD flags)
{
    RETURN_IF_FAILED(OpenForReading(source, destination.Type(), flags));
    m_destination = destination;
    if (UsesPalette(destination.Type()))
    {
        RETURN_IF_FAILED(VqDibCreateColorQuantizer(m_inverseMap.Put(), destination.Header()));
        m_record.inverseColorMap = m_inverseMap->indices;
    }
    return S_OK;
}

void DibExchange::Read(int x, int y, std::span<VQWORKPIXEL> pixels)
{
    m_record.source = m_source.At(x, y);
    for (; pixels.size() >= 4; pixels = pixels.subspan(4))
    {
        m_record.readFour(&m_record);
        std::copy_n(m_record.pixels, 4, pixels.begin());
    }
    for (VQWORKPIXEL& pixel : pixels)
    {
        m_record.readOne(&m_record);
        pixel = m_record.pixels[0];
    }
}

VQWORKPIXEL DibExchange::Sample(const SamplePoint& point)
{
    m_record.source = m_source.At(point.x, point.y);
    // When otherY equals y this is 0, so both rows of the sample are the same one.
    m_record.nextRow = (point.y - point.otherY) * m_source.Stride();
    m_record.xWeight = point.xWeight;
    m_record.yWeight = point.yWeight;
    (point.vertical ? m_record.readVertical : m_record.readInterpolated)(&m_record);
    return m_record.pixels[0];
}

void DibExchange::Write(int x, int y, std::span<const VQWORKPIXEL> pixels, size_t singles)
{
    m_record.destination = m_destination.At(x, y);
    // Ten pixels with three singles give one group, then six single writes, because 6 < 4 + 3.
    // Adding `singles` here, not subtracting it from the size, avoids wrapping below zero on a
    // short run.
    for (; pixels.size() >= 4 + singles; pixels = pixels.subspan(4))
    {
        std::copy_n(pixels.begin(), 4, m_record.pixels);
        m_record.writeFour(&m_record);
    }
    for (const VQWORKPIXEL& pixel : pixels)
    {
        m_record.pixels[0] = pixel;
        m_record.writeOne(&m_record);
    }
}

}  // namespace imaging
