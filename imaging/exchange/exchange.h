// The pixel exchange. Every conversion reads source pixels into working pixels, may combine them, and writes them
// out again, through routines that are chosen once for a pair of pixel types.
#pragma once

#include "imaging/dib/dib_view.h"

// The low four bits of the flags are a mode. Modes 1 to 4 stand for a set of the bits below; the others for none.
constexpr DWORD VQXCHG_MODE_MASK = 0xF;
constexpr DWORD VQXCHG_MODE_DRAFT = 1;
constexpr DWORD VQXCHG_MODE_PREVIEW = 2;
constexpr DWORD VQXCHG_MODE_GOOD = 3;  // Interpolates.
constexpr DWORD VQXCHG_MODE_BEST = 4;  // Interpolates in 16 bits.

constexpr DWORD VQXCHG_WIDE = 0x10;         // 16-bit working pixels; forced unless both types have 8-bit routines.
constexpr DWORD VQXCHG_INTERPOLATE = 0x20;  // Interpolating readers, which widen a byte by 257 and not by 256.
constexpr DWORD VQXCHG_BLEND_FINE = 0x40;   // These two choose the 8-bit rounding of VQXCHGOP_BLEND.
constexpr DWORD VQXCHG_BLEND_FLOOR = 0x80;
constexpr DWORD VQXCHG_FROM_MODE = 0x100;  // The flags were expanded from a mode.
constexpr int VQXCHG_FEATHER_SHIFT = 16;   // Bits 16 to 23 hold the feather width.

// What an operation does to working pixel 0, the one underneath, with working pixel 1, the one on top.
enum VQXCHGOPCODE : int
{
    VQXCHGOP_COPY,
    VQXCHGOP_OVER,            // By the top alpha.
    VQXCHGOP_FADE,            // Fades the one underneath by the top alpha.
    VQXCHGOP_BLEND,           // By the amount.
    VQXCHGOP_KEY,             // Copies where the top is off key.
    VQXCHGOP_KEY_BLEND,       // Blends where the top is off key.
    VQXCHGOP_KEY_SHADOW,      // The same, and darkens by the second amount where it is on key.
    VQXCHGOP_KEY_BRIGHTNESS,  // Transfers brightness by the second amount where the top is off key.
    VQXCHGOP_DIFFERENCE,
    VQXCHGOP_COPY_2,
    VQXCHGOP_COPY_3,
    VQXCHGOP_TINT,  // The top, moved toward the key colour.
    VQXCHGOP_BLEND_INVERTED,
    VQXCHGOP_BLEND_GRAY,
    VQXCHGOP_RECOMPOSITE,  // The top was composited over the key colour.
    VQXCHGOP_DISTANCE,     // Grey by the distance from the key colour.
    VQXCHGOP_NONE,
    VQXCHGOP_LUMA_KEY,  // Grey by a ramp from the second amount, as wide as the tolerance.
    VQXCHGOP_NONE_2,
    VQXCHGOP_ADD,  // Weighted by the amount; wraps around.
};

template <class Value, class Tolerance>
struct VQXCHGOPVALUES
{
    imaging::Bgra<Value> key;  // Alpha is not read.
    Tolerance tolerance;       // The greatest sum of channel differences that is still on key.
    Value amount;
    Value amount2;
};

struct VQXCHGOP
{
    VQXCHGOPCODE operation;
    VQXCHGOPVALUES<WORD, LONG> wide;
    VQXCHGOPVALUES<BYTE, SHORT> narrow;
};
static_assert(sizeof(VQXCHGOP) == 28 && offsetof(VQXCHGOP, wide.tolerance) == 12 && offsetof(VQXCHGOP, narrow) == 20);

union VQWORKPIXEL
{
    VQRGBA16 wide;
    VQRGBA narrow;
};

struct VQXCHG;
using VQXCHGPROC = void(CALLBACK*)(VQXCHG* exchange);
using VQXCHGPAIRPROC = void(CALLBACK*)(VQXCHG* underneath, const VQXCHG* top);  // Takes its values from `top`.

// The routines check nothing: the caller sets the cursors, weights and tables that they use.
struct VQXCHG
{
    DWORD flags;
    VQPIXELTYPE sourceType;
    VQPIXELTYPE destinationType;

    VQXCHGPROC readOne;           // Into working pixel 0; advances the source cursor.
    VQXCHGPROC writeOne;          // From working pixel 0; advances the destination cursor.
    VQXCHGPROC readInterpolated;  // Bilinear with VQXCHG_INTERPOLATE, else readOne.
    VQXCHGPROC read2x2;           // The pixel, its right neighbour, and the two that are one row away.
    VQXCHGPROC readFour;
    VQXCHGPROC writeFour;
    VQXCHGPROC readVertical;  // Between two rows with VQXCHG_INTERPOLATE, else readOne.
    VQXCHGPROC operateOne;
    VQXCHGPAIRPROC operateFour;
    VQXCHGPROC keyMask;  // These two only for VQXCHGOP_KEY and VQXCHGOP_KEY_BLEND.
    VQXCHGPROC keyEdge;
    VQXCHGPROC readArea;  // readInterpolated, but a box average for 24-bit pixels in 8-bit form.

    VQWORKPIXEL pixels[4];
    imaging::PixelCursor source;
    imaging::PixelCursor destination;
    DWORD reserved[2];
    int nextRow;  // Bytes from the source cursor to the adjacent row; pixels for the box average.
    int xWeight;  // 14-bit fractions; for the box average the box's left and top.
    int yWeight;
    int areaWidth;
    int areaHeight;
    int featherWidth;
    const VQRGBA* sourcePalette;
    const VQRGBA* destinationPalette;
    const BYTE* inverseColorMap;
    VQXCHGOP op;
    const void* tables[2];  // The second maps the grey of VQXCHGOP_DISTANCE and VQXCHGOP_LUMA_KEY.
};
static_assert(sizeof(VQXCHG) == 188 && offsetof(VQXCHG, pixels) == 60 && offsetof(VQXCHG, source) == 92 &&
              offsetof(VQXCHG, nextRow) == 116 && offsetof(VQXCHG, sourcePalette) == 140 &&
              offsetof(VQXCHG, op) == 152);

// Clears the record and chooses its routines. E_INVALIDARG for an unknown type, E_NOTIMPL for an unknown operation.
VQAPI HRESULT WINAPI VqXCHGGetFunctionPointers(VQPIXELTYPE destinationType, VQPIXELTYPE sourceType, DWORD flags,
                                               VQXCHG* exchange, const VQXCHGOP* op);

namespace imaging
{

// A working pixel in the format whose channels are T.
template <class T, class Slot>
auto& As(Slot& slot)
{
    if constexpr (std::is_same_v<T, WORD>)
        return slot.wide;
    else
        return slot.narrow;
}

// Calls action(WORD{}) or action(BYTE{}), by the working format that the effective flags select.
template <class Action>
auto WithWorkingFormat(DWORD flags, Action action)
{
    return flags & VQXCHG_WIDE ? action(WORD{}) : action(BYTE{});
}

}  // namespace imaging
