// Moving rows or one channel from frame to frame, and calling the caller's blend for each pair of pixels or channels.
#include "imaging/blend/pairwise.h"

using namespace imaging;

HRESULT WINAPI VqDibCopyUnscaled(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                 const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize)
{
    // Rows are moved without looking at channels, so one lambda serves both pixel types and float
    // values keep their exact bits.
    return RunOnFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&](const RawArea& to, const RawArea& from) { MoveRows(to, from, pixelSize); });
}

HRESULT WINAPI VqDibChannelCopyUnscaled(void* bits, const RECT* bounds, int stride, const RECT* rect, int channel,
                                        const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                                        const RECT* sourceRect, int sourceChannel, int pixelSize)
{
    // ChannelOf yields a reference into the pixel, so the assignment writes one channel and leaves
    // the others alone. The channel numbers may differ, for example to fill alpha from red.
    return VisitFrames({{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
                       [&](auto& to, auto& from) { ChannelOf(to, channel) = ChannelOf(from, sourceChannel); });
}

// Leaves the callback and frame checks to VqDibChannelOp.
HRESULT WINAPI VqDibCustomBlend(void* bits, const RECT* bounds, int stride, const RECT* rect, const void* sourceBits,
                                const RECT* sourceBounds, int sourceStride, const RECT* sourceRect, int pixelSize,
                                VQBLENDPROC callback, void* context)
{
    // A pixel's address is that of its first channel.
    return VqDibChannelOp(bits, bounds, stride, rect, kBlue, sourceBits, sourceBounds, sourceStride, sourceRect, kBlue,
                          pixelSize, callback, context);
}

HRESULT WINAPI VqDibChannelOp(void* bits, const RECT* bounds, int stride, const RECT* rect, int channel,
                              const void* sourceBits, const RECT* sourceBounds, int sourceStride,
                              const RECT* sourceRect, int sourceChannel, int pixelSize, VQBLENDPROC callback,
                              void* context)
{
    // Comes before any look at the frames, so a null callback is E_POINTER whatever the rectangles
    // are.
    if (!callback)
        return E_POINTER;
    // The callback writes straight into the destination. It is not told whether a channel is a
    // byte or a float, so the caller must choose one that suits `pixelSize` or say so through
    // `context`. It returns nothing and so cannot end the walk early.
    return VisitFrames(
        {{bits, bounds, stride, rect}, {sourceBits, sourceBounds, sourceStride, sourceRect}, pixelSize},
        [&](auto& to, auto& from) { callback(&ChannelOf(to, channel), &ChannelOf(from, sourceChannel), context); });
}
