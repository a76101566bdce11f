// Expanding a quality mode into the exchange's flags, and filling an exchange record for a pair of pixel types.
#include "imaging/exchange/exchange.h"

#include "imaging/exchange/operations.h"
#include "imaging/exchange/routines.h"
#include "support/kit/result.h"

using namespace imaging;

namespace
{

// Settles the effective flags first and then picks routines by them, so the order of the steps
// matters: the mode is expanded, wide pixels are forced where a type needs them, and only then are
// operations, readers and writers chosen. The record is cleared before the types are checked, so a
// failure there leaves null routines.
DWORD ExpandMode(DWORD flags)
{
    constexpr DWORD kKeptBits = 0x07FFF1F0;
    constexpr DWORD kDraft = VQXCHG_FROM_MODE | VQXCHG_BLEND_FLOOR;
    constexpr DWORD kPreview = kDraft | VQXCHG_BLEND_FINE;
    constexpr DWORD kGood = kPreview | VQXCHG_INTERPOLATE;
    constexpr DWORD kModeBits[] = {kDraft, kPreview, kGood, kGood | VQXCHG_WIDE};

    const DWORD mode = flags & VQXCHG_MODE_MASK;
    if (mode < VQXCHG_MODE_DRAFT || mode > VQXCHG_MODE_BEST)
        return flags;
    // The mode number itself is dropped, while a caller's own wide bit survives: 0x00050013 keeps
    // 0x00050010, gains 0x1E0 for mode 3 and becomes 0x000501F0.
    return (flags & kKeptBits) | kModeBits[mode - VQXCHG_MODE_DRAFT];
}

}  // namespace

HRESULT WINAPI VqXCHGGetFunctionPointers(VQPIXELTYPE destinationType, VQPIXELTYPE sourceType, DWORD flags,
                                         VQXCHG* exchange, const VQXCHGOP* op)
{
    if (!exchange)
        return E_POINTER;
    *exchange = {};
    if (!IsSupported(destinationType) || !IsSupported(sourceType))
        return E_INVALIDARG;

    exchange->flags = ExpandMode(flags);
    if (!HasNarrowRoutines(destinationType) || !HasNarrowRoutines(sourceType))
        exchange->flags |= VQXCHG_WIDE;
    exchange->sourceType = sourceType;
    exchange->destinationType = destinationType;
    exchange->featherWidth = static_cast<BYTE>(flags >> VQXCHG_FEATHER_SHIFT);

    if (op)
    {
        exchange->op = *op;
        // A failure returns before the readers and writers are chosen, so those stay null.
        RETURN_IF_FAILED(ChooseOperations(*exchange));
    }
    ChooseReadersAndWriters(*exchange);
    return S_OK;
}
