// The fields in which a dialog shows an event: start, channel, the four data fields and a meta event's text.
// The event's start counts from the start of the song.
#pragma once

#include "editlist/dialogs/target.h"

namespace editlist
{

// `field` is kFieldStart, kFieldChannel or a data field.
void FormatField(CVqRZLPlugin& plugin, const RZLMidiEvent& event, EventFieldFlags field, std::span<wchar_t> text);

// S_OK when the event changed. An empty text or the one shown changes nothing (S_FALSE); text that is no value of
// the field, or a start before `earliest`, is refused (kTextRefused) and changes nothing either.
HRESULT StoreField(CVqRZLPlugin& plugin, RZLMidiEvent& event, EventFieldFlags field, const wchar_t* text,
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

    // Stores what a control holds, and has it show what came of that; a refused text is heard, and false. So is a
    // text longer than the field takes. Hidden fields and other controls are ignored.
    bool Take(int control);
    bool TakeAll();

    // Follows an edit control's notification of its text.
    void Notice(int control, UINT code);

private:
    void Show(int control, EventFieldFlags field) const;

    CVqRZLPlugin& m_plugin;
    RZLMidiEvent& m_event;
    const Target& m_target;
    HWND m_dialog = nullptr;
    std::vector<int> m_overfilled;  // The fields whose text their control has cut.
};

}  // namespace editlist
