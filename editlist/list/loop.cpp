// Reading and writing the loop, moving its ends, and showing and taking its start, end and length fields.
#include "editlist/list/loop.h"

#include "editlist/common/refusal.h"
#include "editlist/common/typed_text.h"
#include "resources/list_ids.h"
#include "support/window/window_text.h"

#include <windowsx.h>

namespace editlist
{

// Moves the loop between the host and the three edit fields. Each change reads a fresh Loop,
// adjusts it and writes it back whole, so the parts not being edited keep the host's values.
// TakeLoopField ends in ShowLoop, which replaces the typed text with what the host now holds.
Loop Loop::Read(const plugin::HostTransport& transport)
{
    Loop loop;
    loop.isOn = transport.GetLoopRegion(loop.start, loop.length) == S_OK;
    return loop;
}

void Loop::Write(const plugin::HostTransport& transport) const
{
    transport.SetLoopRegion(start, length, isOn);
}

// The end stays put unless the start passes it. From start 100 and length 50, moving to 120 leaves
// length 30, and moving to 200 leaves 0. The length comes first because End() still needs the old
// start.
void Loop::MoveStart(LONGLONG time)
{
    length = plugin::SubtractTimes(std::max(End(), time), time);
    start = time;
}

void Loop::MoveEnd(LONGLONG time)
{
    // From start 100, an end at 80 pulls the start to 80 and leaves length 0.
    start = std::min(start, time);
    length = plugin::SubtractTimes(time, start);
}

void ShowLoop(HWND dialog, CVqRZLPlugin& plugin, HWND except)
{
    const Loop loop = Loop::Read(plugin.Transport());
    const std::pair<int, LONGLONG> fields[] = {
        {IDC_LOOP_START, loop.start}, {IDC_LOOP_END, loop.End()}, {IDC_LOOP_LENGTH, loop.length}};
    for (const auto& [field, time] : fields)
    {
        // The skipped field is one the user may be typing in.
        const HWND edit = GetDlgItem(dialog, field);
        if (edit == except)
            continue;

        // Tab selects the next field's text before the last one is taken, and what is typed must still replace it.
        const bool allSelected = Edit_GetSel(edit) == MAKEWPARAM(0, Edit_GetTextLength(edit));
        ShowTime(dialog, field, plugin, time);
        if (allSelected)
            Edit_SetSel(edit, 0, -1);
    }
}

void TakeLoopField(HWND dialog, CVqRZLPlugin& plugin, int field)
{
    constexpr size_t kLongestText = 50;
    const HWND edit = GetDlgItem(dialog, field);
    const std::wstring text = TypedText(edit);
    MeasureBeatTick typed;
    if (!FitsField(edit, text, kLongestText) || MidiEventText_ParseMBT(typed, text.c_str(), false) != S_OK)
        SignalRefusal();
    else if (const auto time = plugin.Time().TimeAt(typed.measure, typed.beat, typed.tick))
    {
        Loop loop = Loop::Read(plugin.Transport());
        if (field == IDC_LOOP_START)
            loop.MoveStart(*time);
        else if (field == IDC_LOOP_END)
            loop.MoveEnd(*time);
        else
            loop.length = *time;
        loop.Write(plugin.Transport());
    }
    // Also runs after a refusal, which puts the old time back in the field.
    ShowLoop(dialog, plugin);
}

void ShowTime(HWND dialog, int control, CVqRZLPlugin& plugin, LONGLONG time, RZLTimeUnit unit)
{
    wchar_t text[32];
    // If the time cannot be formatted, the control keeps its old text.
    if (plugin.Text().FormatEventTime(time, unit, EventTimeFormat::Measures, false, text) == S_OK)
        VqSetDlgItemTextNoFlash(dialog, control, L"%s", text);
}

}  // namespace editlist
