// The fields in which a dialog shows an event: start, channel, the four data fields and a meta event's text.
// The event's start counts from the start of the song.
#pragma once

#include "editlist/dialogs/target.h"

namespace editlist
{

// `field` is kFieldStart, kFieldChannel or a data field.
void FormatField(CVqRZLPlugin& plugin, const RZLMidiEvent& event, EventFieldFlags field, std::span<wchar_t> text);

// Unusable text changes nothing, and neither does a start before `earliest`.
void StoreField(CVqRZLPlugin& plugin, RZLMidiEvent& event, EventFieldFlags field, const wchar_t* text,
                LONGLONG earliest);

// Keeps the edit controls of a dialog and its event in step. The event and the target stay the dialog's.
class EventFields
{
public:
    EventFields(CVqRZLPlugin& plugin, RZLMidiEvent& event, const Target& target)
        : m_plugin(plugin), m_event(event), m_target(target)
    {}

    void Attach(HWND dialog) { m_dialog = dialog; }

    void Show() const;

    // Stores what a control holds, and has it show what came of that. Hidden fields and other controls are ignored.
    void Take(int control) const;
    void TakeAll() const;

private:
    void Show(int control, EventFieldFlags field) const;

    CVqRZLPlugin& m_plugin;
    RZLMidiEvent& m_event;
    const Target& m_target;
    HWND m_dialog = nullptr;
};

}  // namespace editlist
