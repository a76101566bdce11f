// Operations that put a colour or one channel into a raw buffer. See frame.h for the first four arguments.
#pragma once

#include "imaging/raw/frame.h"

using VQCHANNELPROC = void(CALLBACK*)(void* channel, void* context);

// Moves blue, green and red toward the colour by the colour's alpha.
VQAPI HRESULT WINAPI VqDibBlendWithColor(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                         const VQRGBADOUBLE* color);

VQAPI HRESULT WINAPI VqDibSetUnscaled(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                      double red, double green, double blue, double alpha);

// The value is not clamped: a byte keeps the low bits of value * 255.
VQAPI HRESULT WINAPI VqDibChannelSet(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                     int channel, double value);

// Calls back with the address of the channel in every pixel.
VQAPI HRESULT WINAPI VqDibChannelInPlaceOp(void* bits, const RECT* bounds, int stride, const RECT* rect, int pixelSize,
                                           int channel, VQCHANNELPROC callback, void* context);

// The library draws no lines: both ignore their arguments and return E_NOTIMPL.
VQAPI HRESULT WINAPI VqDibLine(int, int, int, int, int, int, int, int, int, int, int, int, int, int);
VQAPI HRESULT WINAPI VqDibChannelLine(int, int, int, int, int, int, int, int, int, int, int, int, int, int, int, int);
