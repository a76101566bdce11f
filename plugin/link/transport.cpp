// The host's properties read and written by id: the transport's flags, the loop region, the cursor and the timing.
#include "plugin/link/transport.h"

#include "plugin/link/timeline.h"
#include "support/kit/result.h"

namespace plugin
{
namespace
{

// Passes fixed-size values to and from the host's properties, each named by a GUID. A read first
// sets the value to a default, so it is defined even when the host writes nothing, and without the
// properties interface both directions answer S_FALSE. The flags and the loop region are changed
// by reading them, altering the copy and writing it back.
constexpr RZLLoopRegion kEmptyLoop{0, 0, RZL_TIME_HOST, 0};

}  // namespace

template <typename Value>
HRESULT HostTransport::Read(REFGUID id, Value& value, const Value& initial) const
{
    value = initial;
    IRZLHostProperties* properties = m_host.Properties();
    return properties ? properties->GetProperty(id, 0, 0, 0, sizeof(value), &value) : S_FALSE;
}

template <typename Value>
HRESULT HostTransport::Write(REFGUID id, const Value& value) const
{
    IRZLHostProperties* properties = m_host.Properties();
    return properties ? properties->SetProperty(id, 0, 0, sizeof(value), &value) : S_FALSE;
}

HRESULT HostTransport::QueryTransport() const
{
    RZLTransportFlags flags;
    return Read(RZL_PROPERTY_TRANSPORT, flags);
}

HRESULT HostTransport::ChangeFlags(RZLTransportFlags bits, bool set) const
{
    RZLTransportFlags flags;
    // S_FALSE has to stop this as well: the flags would then be the default, and writing them back
    // would wipe the host's other bits.
    RETURN_UNLESS_OK(Read(RZL_PROPERTY_TRANSPORT, flags));
    return Write(RZL_PROPERTY_TRANSPORT, set ? flags | bits : flags & ~bits);
}

HRESULT HostTransport::AreTransportFlagsClear(RZLTransportFlags bits) const
{
    RZLTransportFlags flags;
    RETURN_IF_FAILED(Read(RZL_PROPERTY_TRANSPORT, flags));
    // When detached, the read's S_FALSE is no failure and gets this far, but the flags are then
    // zero and the answer is S_FALSE again.
    return flags & bits ? S_OK : S_FALSE;
}

HRESULT HostTransport::SetLoopRegion(LONGLONG start, LONGLONG length, bool loopOn) const
{
    RZLLoopRegion old;
    RETURN_UNLESS_OK(Read(RZL_PROPERTY_LOOP, old, kEmptyLoop));
    RZLLoopRegion region = old;
    if (start >= 0)
        region.start = start;
    // Counted from the start just chosen. On an old region of 100 to 500, start 200 and length 50
    // give 200 to 250, while start -1 and length 50 give 100 to 150.
    if (length >= 0)
        region.end = AddTimes(region.start, length);
    // A region that comes out the same is not written, so the host sees no needless change.
    if (region.start != old.start || region.end != old.end)
        RETURN_IF_FAILED(Write(RZL_PROPERTY_LOOP, region));

    RZLTransportFlags flags;
    RETURN_UNLESS_OK(Read(RZL_PROPERTY_TRANSPORT, flags));
    // The bit is flipped only when it differs from what is wanted, which leaves it right and the
    // other flags untouched.
    if (((flags & RZL_TRANSPORT_LOOP) != 0) != loopOn)
        RETURN_IF_FAILED(Write(RZL_PROPERTY_TRANSPORT, flags ^ RZL_TRANSPORT_LOOP));
    return S_OK;
}

HRESULT HostTransport::GetLoopRegion(LONGLONG& start, LONGLONG& length) const
{
    // Set first, because the next read may return before the region is used.
    start = length = 0;
    RZLLoopRegion region;
    RETURN_UNLESS_OK(Read(RZL_PROPERTY_LOOP, region, kEmptyLoop));
    start = region.start;
    length = region.end >= region.start ? SubtractTimes(region.end, region.start) : region.start;
    // The result tells whether the loop is on. The outputs are filled in either case.
    return AreTransportFlagsClear(RZL_TRANSPORT_LOOP);
}

HRESULT HostTransport::GetCursor(RZLTimePosition& position) const
{
    return Read(RZL_PROPERTY_CURSOR, position);
}

HRESULT HostTransport::SetCursor(const RZLTimePosition& position) const
{
    return Write(RZL_PROPERTY_CURSOR, position);
}

HRESULT HostTransport::GetTimingRecord(RZLTimingRecord& record) const
{
    return Read(RZL_PROPERTY_TIMING, record);
}

HRESULT HostTransport::GetNoteOffsetProperty(DWORD& offset) const
{
    return Read(RZL_PROPERTY_NOTE_OFFSET, offset);
}

}  // namespace plugin
