// Storing a field's text against the start of its block, and reading an event for a field's edit text.
#include "plugin/text/event_text.h"

namespace plugin
{

HRESULT EventText::SetEventFieldFromText(const RZLItemKey& key, RZLMidiEvent& event, EventFieldFlags flags,
                                         const wchar_t* text) const
{
    const std::optional<LONGLONG> blockStart =
        WithoutEditForm(flags) == kFieldStart ? Timeline(m_host).ToAbsolute(key, 0) : 0;
    return blockStart ? MidiEventText_SetField(m_host.TimeConverter(), event, flags, text, *blockStart) : E_FAIL;
}

HRESULT EventText::GetEventFieldEditText(const RZLItemKey& key, EventFieldFlags field, std::span<wchar_t> buffer) const
{
    OwnedEvent event;
    if (const HRESULT result = m_host.ReadEvent(key, event); result != S_OK)
        return FAILED(result) ? result : E_FAIL;  // S_FALSE would read as an answer about the field.
    return MidiEventText_GetEditText(m_host.TimeConverter(), event, field, buffer);
}

}  // namespace plugin
