// The host's notifications, properties, time converter and ports.
#include "host/host.h"

#include "host/records.h"

#include <cstring>
#include <utility>

namespace host
{
namespace
{

template <class T>
HRESULT Give(const T& property, DWORD size, void* value)
{
    if (size != sizeof(T))
        return E_INVALIDARG;
    std::memcpy(value, &property, size);
    return S_OK;
}

template <class T, class Action>
HRESULT Take(DWORD size, const void* value, Action action)
{
    if (size != sizeof(T))
        return E_INVALIDARG;
    T property;
    std::memcpy(&property, value, size);
    if constexpr (requires { property.timeUnit; })
    {
        if (property.timeUnit != RZL_TIME_HOST)
            return E_INVALIDARG;
    }
    action(property);
    return S_OK;
}

std::optional<Ticks> ToTicks(const TempoMap& tempo, LONGLONG time, RZLTimeUnit unit)
{
    if (unit == RZL_TIME_HOST)
        return time;
    return unit == RZL_TIME_NANO ? tempo.FromNanos(time) : std::nullopt;
}

HRESULT FromTicks(const TempoMap& tempo, std::optional<Ticks> time, RZLTimeUnit unit, LONGLONG& result)
{
    if (time && unit != RZL_TIME_HOST)
        time = unit == RZL_TIME_NANO ? tempo.ToNanos(*time) : std::nullopt;
    if (!time)
        return E_INVALIDARG;
    result = *time;
    return S_OK;
}

}  // namespace

Host::Host(Song song, MidiDevices& devices) : m_song(std::move(song)), m_devices(devices), m_audition(devices)
{
    m_song.Observe([this](const RZLItemKey& key, DWORD flags) { OnSongChanged(key, flags); });
}

void Host::Notify(const RZLNotification& notification)
{
    for (const auto& sink : m_notifyPoint.Sinks())
        sink->OnNotify(&notification);
}

void Host::OnSongChanged(const RZLItemKey& key, DWORD flags)
{
    // A plug-in ignores reports about events that it does not list, so what shows everywhere needs one of its own.
    if (key == kRoot)
        return Notify({.id = RZL_NOTIFY_REFRESH, .flags = RZL_CHANGE_TELL_VIEW});

    RZLNotification notification{};
    notification.id = RZL_NOTIFY_ITEM;
    notification.flags = flags | RZL_CHANGE_TELL_VIEW;
    notification.level = key.event ? RZLItemLevel::Event : key.block ? RZLItemLevel::Block : RZLItemLevel::Track;
    notification.oldKey = flags & RZL_CHANGE_ADDED ? kRoot : key;
    notification.newKey = flags & RZL_CHANGE_REMOVED ? kRoot : key;
    Notify(notification);
}

void Host::OnTransportChanged(bool jumped)
{
    RZLNotification notification{};
    notification.id = RZL_NOTIFY_TRANSPORT;
    notification.flags = RZL_CHANGE_TELL_VIEW;
    notification.viewFlags = jumped ? RZL_VIEW_FOLLOW : 0;
    Notify(notification);
}

void Host::OnCursorMoved(Ticks cursor)
{
    for (const auto& sink : m_positionPoint.Sinks())
        sink->OnPosition(static_cast<DWORD>(cursor), static_cast<DWORD>(cursor >> 32));
}

HRESULT Host::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    RETURN_ON_FAILURE(Admit(HostCall::QueryInterface));
    return Lent::QueryInterface(id, object);
}

HRESULT Host::FindConnectionPoint(REFIID id, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    RETURN_ON_FAILURE(Admit(HostCall::FindConnectionPoint));
    if (id == IID_IRZLNotifySink)
        return m_notifyPoint.QueryInterface(IID_PPV_ARGS(point));
    return id == IID_IRZLPositionSink ? m_positionPoint.QueryInterface(IID_PPV_ARGS(point)) : CONNECT_E_NOCONNECTION;
}

HRESULT Host::GetProperty(REFGUID id, DWORD, DWORD, DWORD, DWORD size, void* value)
{
    RETURN_ON_FAILURE(Admit(HostCall::GetProperty));
    if (!value)
        return E_POINTER;
    const TransportState state = m_transport.State();
    if (id == RZL_PROPERTY_TRANSPORT)
        return Give(state.flags, size, value);
    if (id == RZL_PROPERTY_LOOP)
        return Give(RZLLoopRegion{state.loopStart, state.loopEnd, RZL_TIME_HOST, 0}, size, value);
    if (id == RZL_PROPERTY_CURSOR)
        return Give(RZLTimePosition{state.cursor, RZL_TIME_HOST, 0}, size, value);
    if (id == RZL_PROPERTY_TIMING)
        return Give(RZLTimingRecord{{}, RZL_BEAT_UNIT_QUARTER}, size, value);
    return id == RZL_PROPERTY_NOTE_OFFSET ? Give(DWORD{0}, size, value) : E_INVALIDARG;
}

HRESULT Host::SetProperty(REFGUID id, DWORD, DWORD, DWORD size, const void* value)
{
    RETURN_ON_FAILURE(Admit(HostCall::SetProperty));
    if (!value)
        return E_POINTER;
    return Guarded([&] {
        if (id == RZL_PROPERTY_TRANSPORT)
            return Take<RZLTransportFlags>(size, value, [&](auto flags) { m_transport.SetFlags(flags); });
        if (id == RZL_PROPERTY_LOOP)
            return Take<RZLLoopRegion>(size, value, [&](auto loop) { m_transport.SetLoop(loop.start, loop.end); });
        if (id == RZL_PROPERTY_CURSOR)
            return Take<RZLTimePosition>(size, value, [&](auto cursor) { m_transport.SetCursor(cursor.time); });
        return E_INVALIDARG;
    });
}

HRESULT Host::ConvertTime(LONGLONG time, RZLTimeUnit from, DWORD, LONGLONG* result, RZLTimeUnit to, DWORD)
{
    RETURN_ON_FAILURE(Admit(HostCall::ConvertTime));
    if (!result)
        return E_POINTER;
    return Guarded([&] { return FromTicks(m_song.Tempo(), ToTicks(m_song.Tempo(), time, from), to, *result); });
}

HRESULT Host::TimeToMBT(LONGLONG time, RZLTimeUnit unit, DWORD, LONG* measure, LONG* beat, LONG* tick)
{
    RETURN_ON_FAILURE(Admit(HostCall::TimeToMBT));
    if (!measure || !beat || !tick)
        return E_POINTER;
    return Guarded([&] {
        const std::optional<Ticks> ticks = ToTicks(m_song.Tempo(), time, unit);
        const std::optional<MusicalTime> musical = ticks ? m_song.Tempo().ToMusical(*ticks) : std::nullopt;
        if (!musical)
            return E_INVALIDARG;
        *measure = musical->measure;
        *beat = musical->beat;
        *tick = musical->tick;
        return S_OK;
    });
}

HRESULT Host::MBTToTime(LONG measure, LONG beat, LONG tick, LONGLONG* time, RZLTimeUnit unit, DWORD)
{
    RETURN_ON_FAILURE(Admit(HostCall::MBTToTime));
    if (!time)
        return E_POINTER;
    return Guarded([&] {
        return FromTicks(m_song.Tempo(), m_song.Tempo().FromMusical({measure, beat, tick}), unit, *time);
    });
}

HRESULT Host::GetResolution(RZLTimeUnit unit, DWORD* resolution)
{
    RETURN_ON_FAILURE(Admit(HostCall::GetResolution));
    if (!resolution)
        return E_POINTER;
    if (unit != RZL_TIME_HOST)
        return E_INVALIDARG;
    *resolution = m_song.Resolution();
    return S_OK;
}

HRESULT Host::GetPorts(RZLPortKind kind, RZLPortList* list)
{
    RETURN_ON_FAILURE(Admit(HostCall::GetPorts));
    if (!list)
        return E_POINTER;
    *list = {};
    const HRESULT result = Guarded([&] {
        const std::vector<Port> ports = kind == RZLPortKind::Output ? m_devices.Outputs() : m_devices.Inputs();
        if (ports.empty())
            return S_OK;
        list->ports = static_cast<RZLPortInfo*>(CoTaskMemAlloc(ports.size() * sizeof(RZLPortInfo)));
        if (!list->ports)
            return E_OUTOFMEMORY;
        for (const Port& port : ports)
        {
            list->ports[list->count] = {port.id, port.guid, port.name.empty() ? nullptr : CopyForPlugin(port.name)};
            ++list->count;
        }
        return S_OK;
    });
    if (FAILED(result))
    {
        while (list->count)
            CoTaskMemFree(list->ports[--list->count].name);
        CoTaskMemFree(std::exchange(list->ports, nullptr));
    }
    return result;
}

HRESULT Host::Send(const RZLMidiEvent* record, BOOL)
{
    RETURN_ON_FAILURE(Admit(HostCall::Send));
    if (!record)
        return E_POINTER;
    return Guarded([&] {
        Event event;
        Assign(event, *record, RZL_FIELD_ALL);
        // The editor has just put the cursor on the event, so the tempo there is the note's own.
        const Ticks cursor = m_transport.State().cursor;
        const std::optional<Nanos> start = m_song.Tempo().ToNanos(cursor);
        m_audition.Play(event, start ? m_song.Tempo().ToNanos(cursor + event.duration).value_or(0) - *start : 0);
        return S_OK;
    });
}

}  // namespace host
