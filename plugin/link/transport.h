// The host's transport, loop region, cursor and other properties.
// Every operation answers S_FALSE while detached, and otherwise what the host says, unless stated.
#pragma once

#include "plugin/link/host_link.h"

namespace plugin
{

class HostTransport
{
public:
    static constexpr LONGLONG kUnchanged = -1;

    explicit HostTransport(HostLink& host) : m_host(host) {}

    // S_OK when the host has a transport.
    HRESULT QueryTransport() const;
    HRESULT SetTransportFlags(RZLTransportFlags bits) const { return ChangeFlags(bits, true); }
    HRESULT ClearTransportFlags(RZLTransportFlags bits) const { return ChangeFlags(bits, false); }
    // S_FALSE when none of the bits is set, S_OK when one is.
    HRESULT AreTransportFlagsClear(RZLTransportFlags bits) const;
    bool IsPlaying() const { return AreTransportFlagsClear(RZL_TRANSPORT_PLAYING) == S_OK; }

    // A negative start or length stays as it is.
    HRESULT SetLoopRegion(LONGLONG start, LONGLONG length, bool loopOn) const;
    // S_OK when the loop is on, S_FALSE when it is off. A region that cannot be read gives 0 and 0.
    HRESULT GetLoopRegion(LONGLONG& start, LONGLONG& length) const;

    HRESULT GetCursor(RZLTimePosition& position) const;
    HRESULT SetCursor(const RZLTimePosition& position) const;
    HRESULT GetTimingRecord(RZLTimingRecord& record) const;
    HRESULT GetNoteOffsetProperty(DWORD& offset) const;

private:
    template <typename Value>
    HRESULT Read(REFGUID id, Value& value, const Value& initial = {}) const;
    template <typename Value>
    HRESULT Write(REFGUID id, const Value& value) const;
    HRESULT ChangeFlags(RZLTransportFlags bits, bool set) const;

    HostLink& m_host;
};

}  // namespace plugin
