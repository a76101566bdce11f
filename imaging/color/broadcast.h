// "Hot" colours: those whose composite video signal would exceed what NTSC or PAL allows. Colours are linear light.
#pragma once

#include "imaging/pixel/pixel.h"
#include "support/kit/api.h"

// TRUE for an illegal colour.
VQAPI BOOL WINAPI HotCheckNTSCYIQ(const VQRGBAFLOAT* color);
VQAPI BOOL WINAPI HotCheckNTSCYUV(const VQRGBAFLOAT* color);
VQAPI BOOL WINAPI HotCheckPALYUV(const VQRGBAFLOAT* color);

// The same, and an illegal colour is replaced by one of the same luma and less chroma.
VQAPI BOOL WINAPI HotCheckNTSCYIQReturn(VQRGBAFLOAT* color);
VQAPI BOOL WINAPI HotCheckNTSCYUVReturn(VQRGBAFLOAT* color);
VQAPI BOOL WINAPI HotCheckPALYUVReturn(VQRGBAFLOAT* color);
