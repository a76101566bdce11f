// The plug-in object's part that shows events as text and takes text back, with the host's help where it is needed.
#pragma once

#include "plugin/link/timeline.h"
#include "plugin/text/event_format.h"
#include "plugin/text/event_parse.h"
#include "plugin/text/event_time.h"

namespace plugin
{

// Each answers as the MidiEventText function of its subject does.
class EventText
{
public:
    explicit EventText(HostLink& host) : m_host(host) {}

    HRESULT FormatEventMessage(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags) const
    {
        return MidiEventText_FormatMessage(event, buffer, flags);
    }

    HRESULT FormatEventField(const RZLMidiEvent& event, std::span<wchar_t> buffer, EventFieldFlags flags) const
    {
        return MidiEventText_FormatField(m_host.TimeConverter(), event, buffer, flags);
    }

    HRESULT FormatEventTime(LONGLONG time, RZLTimeUnit unit, EventTimeFormat format, bool countFromZero,
                            std::span<wchar_t> buffer, bool shortForm = false) const
    {
        return MidiEventText_FormatTime(m_host.TimeConverter(), time, unit, format, countFromZero, buffer, shortForm);
    }

    // Changes the record only, not the song. `key` names the event or its block: a start is typed on the song's scale.
    HRESULT SetEventFieldFromText(const RZLItemKey& key, RZLMidiEvent& event, EventFieldFlags flags,
                                  const wchar_t* text) const;

    // Fails when the event cannot be read, as when it is gone.
    HRESULT GetEventFieldEditText(const RZLItemKey& key, EventFieldFlags field, std::span<wchar_t> buffer) const;

private:
    HostLink& m_host;
};

}  // namespace plugin
