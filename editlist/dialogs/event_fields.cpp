// Formatting each field into its control, and storing what was typed there, with a beep for a refused text.
#include "editlist/dialogs/event_fields.h"

#include "editlist/common/channels.h"
#include "editlist/common/refusal.h"
#include "editlist/common/typed_text.h"
#include "plugin/text/event_values.h"
#include "resources/dialog_ids.h"
#include "resources/strings/list.h"
#include "support/locale/format.h"
#include "support/window/window_text.h"

#include <windowsx.h>

namespace editlist
{
namespace
{

// The most characters that a field takes. A meta event's text is cut to what the song keeps of it instead.
constexpr size_t kLongestStart = 64;
constexpr size_t kLongestChannel = 8;
constexpr size_t kLongestData = 32;
constexpr size_t kAnyLength = SIZE_MAX;

struct FieldControl
{
    int control;
    EventFieldFlags field;
    size_t longest;
};

constexpr FieldControl kControls[] = {
    {IDC_START, kFieldStart, kLongestStart}, {IDC_CHANNEL, kFieldChannel, kLongestChannel},
    {IDC_FIELD1, kField1, kLongestData},     {IDC_FIELD2, kField2, kLongestData},
    {IDC_FIELD3, kField3, kLongestData},     {IDC_FIELD4, kField4, kLongestData},
    {IDC_META_TEXT, kField4, kAnyLength},
};

const FieldControl* ControlOf(int control)
{
    const auto entry = std::ranges::find(kControls, control, &FieldControl::control);
    return entry == std::end(kControls) ? nullptr : entry;
}

using FieldText = event_text::Meta::TextBuffer;

bool IsOneByte(const RZLMidiEvent& event, EventFieldFlags field)
{
    if (event.kind == RZL_KIND_NOTE_ON)
        return field != kField4;
    return (event.kind & RZL_KINDS_SHORT) && event.kind != RZL_KIND_PITCH_BEND;
}

}  // namespace

void FormatField(CVqRZLPlugin& plugin, const RZLMidiEvent& event, EventFieldFlags field, std::span<wchar_t> text)
{
    if (field == kFieldStart)
        plugin.Text().FormatEventTime(event.start, event.timeUnit, EventTimeFormat::Measures, false, text);
    else if (field == kFieldChannel)
        FormatText(text, LibraryString(IDS_CHANNEL_NUMBER), ChannelNumber(event.channel));
    else if (IsOneByte(event, field))
        FormatText(text, L"%d", event.data[FieldIndex(field)]);
    else
        plugin.Text().FormatEventField(event, text, field | kEditForm);
}

HRESULT StoreField(CVqRZLPlugin& plugin, RZLMidiEvent& event, EventFieldFlags field, const wchar_t* text,
                   LONGLONG earliest)
{
    // A time may be finer than its text, and must not be rounded by merely passing through its field.
    FieldText shown;
    FormatField(plugin, event, field, shown);
    if (*text == 0 || std::wstring_view(text) == shown.data())
        return S_FALSE;

    IRZLTimeConverter* converter = plugin.Host().TimeConverter();
    if (field == kFieldStart)
    {
        LONGLONG start = event.start;
        const HRESULT answer = MidiEventText_ParseTime(converter, text, event.timeUnit, 0, start);
        if (answer != S_OK)
            return answer;
        if (start < earliest)
            return kTextRefused;
        event.start = start;
        return S_OK;
    }
    if (field != kFieldChannel)
        return MidiEventText_SetField(converter, event, field | kEditForm, text);

    const auto number = event_text::WholeNumber(text, event_text::Sign::Plus);
    if (!number)
        return kTextRefused;
    event.channel = std::clamp<LONG>(*number, 1, RZL_CHANNEL_COUNT) - 1;
    return S_OK;
}

void EventFields::Show() const
{
    for (const FieldControl& entry : kControls)
        Show(entry.control, entry.field);
    Edit_SetReadOnly(GetDlgItem(m_dialog, IDC_CHANNEL), m_target.channel.has_value());
}

bool EventFields::Take(int control)
{
    const FieldControl* entry = ControlOf(control);
    const HWND edit = GetDlgItem(m_dialog, control);
    if (!entry || !edit || !(GetWindowStyle(edit) & WS_VISIBLE))
        return true;
    const std::wstring text = TypedText(edit);
    const bool fits = !std::erase(m_overfilled, control) && FitsField(edit, text, entry->longest);
    const HRESULT answer =
        HeardIfRefused(fits ? StoreField(m_plugin, m_event, entry->field, text.c_str(), m_target.start) : kTextRefused);
    Show(control, entry->field);
    return answer != kTextRefused;
}

bool EventFields::TakeAll()
{
    bool allTaken = true;
    for (const FieldControl& entry : kControls)
        allTaken &= Take(entry.control);
    return allTaken;
}

void EventFields::Notice(int control, UINT code)
{
    const FieldControl* entry = ControlOf(control);
    if (!entry || entry->longest == kAnyLength)
        return;

    // An edit control cuts what is pasted to its limit, and says so; that text is then no longer what was typed. It
    // is again once the field has room to spare.
    const HWND edit = GetDlgItem(m_dialog, control);
    if (code == EN_MAXTEXT && std::ranges::count(m_overfilled, control) == 0)
        m_overfilled.push_back(control);
    else if (code == EN_CHANGE && static_cast<size_t>(GetWindowTextLengthW(edit)) < LimitOf(edit))
        std::erase(m_overfilled, control);
}

void EventFields::Show(int control, EventFieldFlags field) const
{
    RZLMidiEvent shown = m_event;
    shown.channel = m_target.channel.value_or(shown.channel);
    FieldText text;
    FormatField(m_plugin, shown, field, text);
    VqSetDlgItemTextNoFlash(m_dialog, control, L"%s", text.data());
}

}  // namespace editlist
