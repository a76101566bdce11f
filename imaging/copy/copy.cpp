// Which way a copy goes: to a scaler, through sub-pixel rectangles, or through the pixel exchange whole pixel by pixel.
#include "imaging/copy/copy.h"

#include "imaging/copy/loops.h"
#include "imaging/scale/scale.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

// Chooses one of three ways for a copy once both DIBs have passed their checks. In the modes that
// keep fractions, pairs that HasScaler accepts go through RunScaler, and other pairs go to
// CopySubPixels if a rectangle really has fractions. Everything else is reduced to whole pixels,
// clipped into a DibCopyParam and handed to CopyWholePixels.
bool HasFractions(const RECT* rect)
{
    // Or-ing the edges keeps any fraction bit that one of them has, so a single test covers all
    // four.
    return rect && FixedFraction(rect->left | rect->top | rect->right | rect->bottom) != 0;
}

bool HasScaler(VQPIXELTYPE destination, VQPIXELTYPE source)
{
    return (IsBgra32(destination) && IsBgra32(source)) ||
           (destination == VQPIXEL_RGBAFLOAT && source == VQPIXEL_RGBAFLOAT);
}

// The scalers take a DIB as a top-down buffer.
HRESULT RunScaler(VQSCALEPROC* scaler, const DibView& to, const RECT* toRect, const DibView& from, const RECT* fromRect,
                  DWORD flags)
{
    const SIZE toSize = to.Size();
    const SIZE fromSize = from.Size();
    // One pixel size serves both buffers, because HasScaler pairs only types of equal width.
    return scaler(to.Row(0), &toSize, -to.Stride(), toRect, from.Row(0), &fromSize, -from.Stride(), fromRect,
                  from.BitsPerPixel() / 8, (flags & VQCOPY_AVERAGE) != 0, (flags & VQCOPY_OVERWRITE_EDGES) != 0);
}

}  // namespace

HRESULT WINAPI VqDibCopy(const BITMAPINFOHEADER* destination, void* destinationBits, const RECT* destinationRect,
                         int destinationStride, const BITMAPINFOHEADER* source, const void* sourceBits,
                         const RECT* sourceRect, int sourceStride, DWORD flags)
try
{
    const DibView to(destination, destinationBits, destinationStride);
    const DibView from(source, sourceBits, sourceStride);
    RETURN_IF_FAILED(from.Status());
    RETURN_IF_FAILED(to.Status());
    const bool useScaler = KeepsFractions(flags) && HasScaler(to.Type(), from.Type());
    const bool bicubic = flags & VQCOPY_BICUBIC;

    // Fixed-point rectangles that lie on whole pixels skip this branch and take the whole-pixel
    // path or the plain scalers below.
    if ((flags & VQDIB_FIXEDRECTS) && KeepsFractions(flags) &&
        (HasFractions(destinationRect) || HasFractions(sourceRect)))
    {
        if (!useScaler)
            return CopySubPixels(to, destinationRect, from, sourceRect, flags);
        return RunScaler(bicubic ? VqDibScale_BiCubicSubPixel : VqDibScale_BilinearSubPixel, to, destinationRect, from,
                         sourceRect, flags);
    }

    const PixelRect toRect(destinationRect, flags);
    const PixelRect fromRect(sourceRect, flags);
    if (useScaler)
        return RunScaler(bicubic ? VqDibScale_BiCubic : VqDibScale_Bilinear, to, toRect.Get(), from, fromRect.Get(),
                         flags);

    DibCopyParam param;
    RETURN_IF_FAILED(DibPrepareCopyParam(param, to, toRect.Get(), from, fromRect.Get(), flags));
    // Stepping divides by the destination length and writes the last element of its list, so an
    // empty rectangle must not get there.
    return param.IsEmpty() ? S_OK : CopyWholePixels(param);
}
CATCH_RETURN_HRESULT()
