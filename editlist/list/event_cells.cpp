// The list's columns, the text and the editor of each cell, storing typed text, and auditioning an event.
#include "editlist/list/event_cells.h"

#include "editlist/common/channels.h"
#include "plugin/text/event_values.h"
#include "resources/strings/list.h"
#include "support/kit/enum_table.h"
#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/locale/format.h"
#include "support/locale/number_parse.h"
#include "support/time/units.h"

namespace editlist
{
namespace
{

// Turns an event into the cells of a grid row, and typed text back into the event. The table
// kColumns ties each column to its header, edit gate and width sample, and both EventColumns and
// EditGateOf read it. FormatCell writes a cell's text and EditorOfCell decides how the cell can be
// edited. StoreCell asks EditorOfCell again, then changes a copy of the event read by its key and
// hands that to the plugin's edits. AuditionEvent adjusts such a copy too, but only sends it out.
// Nothing is remembered between calls.
bool IsDataColumn(int column)
{
    return column >= kFirstDataColumn && column <= kLastDataColumn;
}

// What a column's width is measured on.
enum class Sample
{
    // Gives an empty sample text, which makes RowGrid measure the header instead.
    Header,
    TimeCode,
    Measures,
    LongestMessage,
};

struct Column
{
    // RowGrid numbers its columns by their place, from 1, so the table's order must follow these
    // values. Otherwise a callback's column number would mean another column here.
    EventColumn column;
    UINT header;  // A data column's has its number put in.
    EditGate gate;
    Sample sample = Sample::Header;
    int widthFactor = 1;
};

constexpr EventColumn DataColumn(int index)
{
    return static_cast<EventColumn>(kFirstDataColumn + index);
}

constexpr int kDataWidthFactor = 2;

// clang-format off
constexpr Column kColumns[] = {
    {kTrackColumn,    IDS_COLUMN_TRACK,     EditGate::Cell},
    {kTimeCodeColumn, IDS_COLUMN_TIME_CODE, EditGate::Grid, Sample::TimeCode},
    {kMeasuresColumn, IDS_COLUMN_MEASURES,  EditGate::List, Sample::Measures},
    {kChannelColumn,  IDS_COLUMN_CHANNEL,   EditGate::List},
    {kMessageColumn,  IDS_COLUMN_MESSAGE,   EditGate::None, Sample::LongestMessage},
    {DataColumn(0),   IDS_COLUMN_DATA,      EditGate::Cell, Sample::Header, kDataWidthFactor},
    {DataColumn(1),   IDS_COLUMN_DATA,      EditGate::Cell, Sample::Header, kDataWidthFactor},
    {DataColumn(2),   IDS_COLUMN_DATA,      EditGate::Cell, Sample::Header, kDataWidthFactor},
    {DataColumn(3),   IDS_COLUMN_DATA,      EditGate::Cell, Sample::Header, kDataWidthFactor},
};
// clang-format on
static_assert(RunsThrough(kColumns, kTrackColumn, kLastDataColumn, &Column::column));

// List and Grid look the same to the grid itself. What sets them apart is left to the callers of
// EditGateOf.
WORD FlagsOf(EditGate gate)
{
    switch (gate)
    {
    case EditGate::Cell: return SPCOL_ASKMAYEDIT;
    case EditGate::List:
    case EditGate::Grid: return SPCOL_EDITABLE;
    case EditGate::None: break;
    }
    return 0;
}

// The widest time code the column shows: a day's hours, and the last minute, second and frame of 30 a second.
std::wstring SampleTimeCode()
{
    constexpr DWORD kTimeCodeFrameRate = 30;
    constexpr size_t kTimeCodeLength = 32;  // Room for that time code in any language's form.
    wchar_t timeCode[kTimeCodeLength];
    FormatText(timeCode, LibraryString(IDS_SAMPLE_TIME_CODE), position::kHoursPerDay, position::kMinutesPerHour - 1,
               position::kSecondsPerMinute - 1, kTimeCodeFrameRate - 1);
    return timeCode;
}

std::wstring SampleText(Sample sample)
{
    switch (sample)
    {
    case Sample::TimeCode: return SampleTimeCode();
    case Sample::Measures: return MeasuresColumn().sample;
    case Sample::LongestMessage:
    {
        wchar_t message[MAX_PATH];
        MidiEventText_GetLongestMessageName(message);
        return message;
    }
    case Sample::Header: break;
    }
    return {};
}

EventFieldFlags FieldOf(int dataColumn)
{
    // The index is not checked, so the column must have passed IsDataColumn.
    return kDataFields[dataColumn - kFirstDataColumn];
}

void FormatTime(CVqRZLPlugin& plugin, const RZLItemKey& key, const RZLMidiEvent& event, EventTimeFormat format,
                std::span<wchar_t> text)
{
    // Without an absolute time the text is left as it was, so the caller must have emptied it, as
    // RowGrid does before each cell.
    if (const auto time = plugin.Time().ToAbsolute(key, event.start))
        plugin.Text().FormatEventTime(*time, event.timeUnit, format, false, text);
}

CellEditor EditorOfField(CVqRZLPlugin& plugin, const RZLItemKey& key, EventFieldFlags field)
{
    // The empty buffer means that only the answer is wanted, not the text. Any success other than
    // kEditElsewhere and kEditInPlace leads to a dialog.
    const HRESULT answer = plugin.Text().GetEventFieldEditText(key, field, {});
    if (FAILED(answer) || answer == kEditElsewhere)
        return CellEditor::None;
    return answer == kEditInPlace ? CellEditor::InPlace : CellEditor::Dialog;
}

// A sum that does not fit a data byte becomes the highest that does.
void AddToDataByte(BYTE& value, DWORD offset)
{
    constexpr BYTE kHighest = 0x7F;
    // 100 + 40 gives 140, which is cut to 127. An offset of -12 wraps in the DWORD but still
    // works, since only the low byte is kept: 60 becomes 48.
    value = std::min(LOBYTE(value + offset), kHighest);
}

}  // namespace

std::vector<GridColumn> EventColumns()
{
    std::vector<GridColumn> columns;
    for (const Column& column : kColumns)
    {
        wchar_t header[MAX_PATH];
        // Data columns share one header text with a place for the number, which counts from 1: the
        // first becomes 1 and the fourth 4.
        if (IsDataColumn(column.column))
            FormatText(header, LibraryString(column.header), column.column - kFirstDataColumn + 1);
        else
            CopyText(header, LibraryString(column.header));
        columns.push_back({.header = header,
                           .flags = FlagsOf(column.gate),
                           .widthFactor = column.widthFactor,
                           .sample = SampleText(column.sample)});
    }
    // The last column takes up the width that the others leave.
    columns.back().flags |= SPCOL_STRETCH;
    return columns;
}

EditGate EditGateOf(int column)
{
    // A number that is not in the table, such as the hidden column 0, cannot be edited.
    const auto found = std::ranges::find(kColumns, column, &Column::column);
    return found == std::end(kColumns) ? EditGate::None : found->gate;
}

void FormatCell(CVqRZLPlugin& plugin, const RZLItemKey& key, const RZLMidiEvent& event, int column, bool forEditing,
                std::span<wchar_t> text)
{
    const EventFieldFlags form = forEditing ? kEditForm : 0;
    switch (column)
    {
    case kTrackColumn:
        if (plugin::TrackInfo track; plugin.Host().GetTrackInfo(key, track) == S_OK)
            FormatText(text, L"%d", track.number);
        break;
    case kTimeCodeColumn: FormatTime(plugin, key, event, EventTimeFormat::TimeCode, text); break;
    case kMeasuresColumn: FormatTime(plugin, key, event, EventTimeFormat::Measures, text); break;
    case kChannelColumn:
        // Tested first, because a long event has no channel and its record's channel field means
        // nothing. For the rest, the track's channel wins over the event's own, as it does in
        // AuditionEvent.
        if (event.kind & RZL_KINDS_LONG)
            CopyText(text, LibraryString(IDS_NO_CHANNEL));
        else
            FormatText(text, LibraryString(IDS_CHANNEL_NUMBER),
                       ChannelNumber(TrackChannel(plugin.Host(), key).value_or(event.channel)));
        break;
    case kMessageColumn:
        plugin.Text().FormatEventMessage(event, text, event.kind == RZL_KIND_RPN ? form : form | kFieldKindName);
        break;
    default:
        if (IsDataColumn(column))
            plugin.Text().FormatEventField(event, text, form | FieldOf(column));
    }
}

CellEditor EditorOfCell(CVqRZLPlugin& plugin, const RZLItemKey& key, int column)
{
    // For these columns the text service decides, so the event need not be read here.
    if (column == kMessageColumn || IsDataColumn(column))
        return EditorOfField(plugin, key, column == kMessageColumn ? kFieldDescription : FieldOf(column));

    plugin::OwnedEvent event;
    if (plugin.Host().ReadEvent(key, event) != S_OK)
        return CellEditor::None;
    const bool hasOwnTime = column == kMeasuresColumn && !(event.flags & RZL_EVENT_TIME_LOCKED);
    // Where the track sets a channel, FormatCell shows that one, so a change to the event's own
    // would not be seen.
    const bool hasOwnChannel =
        column == kChannelColumn && !(event.kind & RZL_KINDS_LONG) && !TrackChannel(plugin.Host(), key);
    // The track and time code columns meet neither condition, so they always end as None.
    return hasOwnTime || hasOwnChannel ? CellEditor::InPlace : CellEditor::None;
}

HRESULT StoreCell(CVqRZLPlugin& plugin, const RZLItemKey& key, int column, const wchar_t* text)
{
    plugin::OwnedEvent event;
    // Checked again because the host's event may have changed or gone since the editor was opened.
    // S_FALSE tells that nothing was stored.
    if (EditorOfCell(plugin, key, column) != CellEditor::InPlace || plugin.Host().ReadEvent(key, event) != S_OK)
        return S_FALSE;

    if (column == kMeasuresColumn)
    {
        // The text is applied to the local copy, so refused text leaves the host's event as it
        // was.
        RETURN_UNLESS_OK_UNTRACED(plugin.Text().SetEventFieldFromText(key, event, kFieldStart, text));
        return plugin.Edits().ModifyEvent(key, event, RZL_FIELD_START);
    }
    if (column == kChannelColumn)
    {
        const auto number = event_text::WholeNumber(text);
        if (!number)
            return kTextRefused;
        // Typed channels count from 1 and stored ones from 0: 10 is stored as 9. Numbers out of
        // range are not refused but moved to the nearest end, so 0 is stored as channel 0, the
        // same as 1.
        event.channel = std::clamp<LONG>(*number, 1, RZL_CHANNEL_COUNT) - 1;
    }
    else if (IsDataColumn(column))
        RETURN_UNLESS_OK_UNTRACED(plugin.Text().SetEventFieldFromText(key, event, FieldOf(column), text));
    return plugin.Edits().ModifyEvent(key, event);
}

HRESULT AuditionEvent(CVqRZLPlugin& plugin, const RZLItemKey& key)
{
    plugin::OwnedEvent event;
    plugin::TrackInfo track;
    RETURN_UNLESS_OK(plugin.Host().ReadEvent(key, event));
    if (plugin.Host().GetTrackInfo(key, track) == S_OK && track.channel != RZL_NO_CHANNEL)
        event.channel = track.channel;

    if (event.kind & RZL_KINDS_SHORT)
    {
        // Starts at 0 because the result of the query is not tested.
        DWORD noteOffset = 0;
        plugin.Transport().GetNoteOffsetProperty(noteOffset);
        // The offsets are added together before the limit applies. With a first data byte of 100,
        // offsets of 40 and -20 give 120, while limiting after each step would give 107.
        AddToDataByte(event.data[0], noteOffset + track.data1Offset);
        AddToDataByte(event.data[1], track.data2Offset);
    }
    return plugin.Ports().SendMidiEvent(event, true);
}

}  // namespace editlist
