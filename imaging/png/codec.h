// What the reader and the writer need around libpng.
#pragma once

#include "support/kit/handle.h"

#include <cstdio>
#include <png.h>

namespace imaging
{

using UniqueStream = Unique<FILE*, fclose>;

// One run of libpng, in one direction.
class PngCodec
{
public:
    enum Direction
    {
        kRead,
        kWrite
    };

    explicit PngCodec(Direction direction);
    PngCodec(const PngCodec&) = delete;
    PngCodec& operator=(const PngCodec&) = delete;
    ~PngCodec();

    // Calls step(png, info), and gives E_FAIL when libpng reports an error. It does that by jumping back to here, so
    // a step must have no object with a destructor.
    template <class Step>
    HRESULT Run(const Step& step)
    {
        if (!m_info)
            return E_FAIL;
        if (setjmp(png_jmpbuf(m_png)))
            return E_FAIL;
        step(m_png, m_info);
        return S_OK;
    }

private:
    Direction m_direction;
    png_structp m_png;
    png_infop m_info;
};

}  // namespace imaging
