// Clipping the two rectangles for a plug-in, keeping them by the record's address, and describing both images.
#include "imaging/blend/plugin_param.h"

#include "imaging/copy/copy_param.h"
#include "support/kit/geometry.h"
#include "support/kit/lock.h"
#include "support/kit/result.h"

#include <map>

using namespace imaging;

namespace
{

struct ClippedRects
{
    RECT destination;
    RECT source;
};

// A record has no room for its rectangles and is never given back, so they are kept here, by the record's address.
// Filling a record again reuses its entry, so the table grows with the places where records lie, not with the calls.
CriticalSection g_rectsLock;
std::map<const DibPluginParam*, ClippedRects> g_rects;

const ClippedRects& KeepRects(const DibPluginParam* param, const ClippedRects& rects)
{
    const LockGuard lock(g_rectsLock);
    return g_rects[param] = rects;
}

DibPluginImage Describe(const DibView& dib, const RECT& rect)
{
    const PixelCursor first = dib.At(rect.left, rect.bottom - 1);
    return {dib.Header(), dib.Bits(), first.byte, first.bit, &rect, Width(rect), Height(rect), dib.Stride()};
}

void SetFlag(BOOL* flag, bool value)
{
    if (flag)
        *flag = value;
}

}  // namespace

HRESULT WINAPI DibPreparePluginParam(DibPluginParam* param, const BITMAPINFOHEADER* header, void* bits,
                                     const RECT* rect, int stride, const BITMAPINFOHEADER* sourceHeader,
                                     const void* sourceBits, const RECT* sourceRect, int sourceStride, LPARAM extra,
                                     BOOL* isFloat, BOOL* nothingToDo)
try
{
    if (!param || !header || !sourceHeader)
        return E_POINTER;
    *param = {};
    SetFlag(isFloat, false);
    SetFlag(nothingToDo, false);

    const DibView to(header, bits, stride);
    const DibView from(sourceHeader, sourceBits, sourceStride);
    if (to.Type() != from.Type() || !(IsBgra32(to.Type()) || to.Type() == VQPIXEL_RGBAFLOAT))
        return E_INVALIDARG;
    SetFlag(isFloat, to.Type() == VQPIXEL_RGBAFLOAT);

    DibCopyParam copy;
    RETURN_IF_FAILED(DibPrepareCopyParam(copy, to, rect, from, sourceRect, 0));
    SetFlag(nothingToDo, copy.IsEmpty());
    if (copy.IsEmpty())
        return S_OK;
    if (copy.IsScaled())
        return E_INVALIDARG;

    const ClippedRects& rects = KeepRects(param, {copy.destinationRect, copy.sourceRect});
    *param = {Describe(to, rects.destination), Describe(from, rects.source), copy.cuts, extra, 0};
    return S_OK;
}
CATCH_RETURN_HRESULT()
