// SMPTE time codes: frame counts, nano time (100 ns units), arithmetic modulo a day, and reading from text.
#pragma once

#include "support/kit/api.h"

#include <cstddef>

enum SmpteKind : DWORD
{
    SMPTE_CLOCK = 0,  // Plain clock time, at a frame rate given separately.
    SMPTE_30 = 1,
    SMPTE_2997_DROP = 2,  // Leaves out the labels 00 and 01 of every minute that is not a multiple of ten.
    SMPTE_25 = 3,
    SMPTE_24 = 4,
    SMPTE_2997 = 5,
    SMPTE_23976 = 6,
};

struct _smpteval
{
    SmpteKind kind;
    DWORD hours;
    DWORD minutes;
    DWORD seconds;
    DWORD frames;
    DWORD reserved;
};
static_assert(sizeof(_smpteval) == 24 && offsetof(_smpteval, frames) == 16);

constexpr bool IsTimeCode(SmpteKind kind)
{
    return kind >= SMPTE_30 && kind <= SMPTE_23976;
}

// Frames since 00:00:00:00. A label that drop-frame leaves out counts as the next one that exists.
// Functions that fill a record take the kind from it.
VQAPI _smpteval* WINAPI VQSMPTE_FrameCountToSMPTE(_smpteval* time, DWORD frameCount);
VQAPI DWORD WINAPI VQSMPTE_SMPTEToFrameCount(const _smpteval* time);

// Change and return `a`. Each operand counts its frames by its own kind.
VQAPI _smpteval* WINAPI VQSMPTE_AddSMPTE(_smpteval* a, const _smpteval* b);
VQAPI _smpteval* WINAPI VQSMPTE_SubtractSMPTE(_smpteval* a, const _smpteval* b);

// A frame's nano time lies at or just after its start, so that it converts back to the same frame.
VQAPI void WINAPI VQSMPTE_NanoToSMPTE(LONGLONG nanoTime, _smpteval* time);
VQAPI LONGLONG WINAPI VQSMPTE_SMPTEToNanos(const _smpteval* time);
VQAPI LONGLONG WINAPI VQSMPTE_SmpteLikeToNanos(double frameRate, const _smpteval* time);  // Ignores the kind.

// 1 when `a` has the later label, -1 the earlier, else 0. Ignores the kinds.
VQAPI int WINAPI VQSMPTE_SMPTECompare(const _smpteval* a, const _smpteval* b);

// Step to the next or previous label, round midnight too.
VQAPI _smpteval* WINAPI VQSMPTE_IncrementByFrame(_smpteval* time, DWORD unused);
VQAPI void WINAPI VQSMPTE_DeccrementByFrame(_smpteval* time, DWORD unused);

// Reads "1:2:3:4" or "01020304". The last field is the frames; what is too large carries into the next unit.
VQAPI void WINAPI VQSMPTE_TextToSMPTE(const wchar_t* text, _smpteval* time);
