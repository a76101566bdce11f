// The note list's columns and cells, its keys and menu, and auditioning a note when it is selected.
#include "editlist/dialogs/note_grid.h"

#include "editlist/common/refusal.h"
#include "editlist/dialogs/event_fields.h"
#include "resources/list_ids.h"
#include "resources/strings/dialogs.h"
#include "resources/strings/list.h"
#include "support/kit/scope.h"
#include "support/language/language.h"

namespace editlist
{
namespace
{

// What the columns show, from column 1 on.
constexpr EventFieldFlags kColumnFields[] = {kFieldStart, kFieldChannel, kField1, kField2, kField3, kField4};

// Column 1 gives kFieldStart and column 6 gives kField4. Column 0 and anything past 6 have no
// field, which also makes them read-only through MayEdit.
std::optional<EventFieldFlags> FieldOf(int column)
{
    return column >= 1 && column <= std::ssize(kColumnFields) ? std::optional(kColumnFields[column - 1]) : std::nullopt;
}

}  // namespace

void NoteGrid::Attach(HWND window)
{
    // The order must follow kColumnFields, by which FieldOf turns a column number into a field.
    const GridColumn columns[] = {
        MeasuresColumn(),
        {.header = LibraryString(IDS_COLUMN_CHANNEL), .flags = SPCOL_ASKMAYEDIT},
        {.header = LibraryString(IDS_COLUMN_NOTE), .flags = SPCOL_ASKMAYEDIT, .widthFactor = 2},
        {.header = LibraryString(IDS_COLUMN_ON_VELOCITY), .flags = SPCOL_ASKMAYEDIT},
        {.header = LibraryString(IDS_COLUMN_OFF_VELOCITY), .flags = SPCOL_ASKMAYEDIT},
        {.header = LibraryString(IDS_COLUMN_DURATION), .flags = SPCOL_ASKMAYEDIT | SPCOL_STRETCH},
    };
    RowGrid::Attach(window, columns);
}

LRESULT NoteGrid::OnNotify(SpreadNotify& notify)
{
    switch (notify.header.code)
    {
    case SPN_CURRENTCHANGED:
    case SPN_SELCHANGED: OnSelected(notify.header.code, notify.row); return 0;
    case SPN_RCLICK:
    case SPN_CONTEXTMENU: OnContextMenu(notify.point); return 0;
    case SPN_DBLCLK:
        if (!m_phrase.IsEmpty())
            Send(SPM_BEGINEDIT);
        return !m_phrase.IsEmpty();
    // The answer goes back twice, in the notification and as the result.
    case SPN_ROWLINE: return notify.column = EndsMeasure(notify.row);
    default: return 0;
    }
}

void NoteGrid::FinishInput() const
{
    Send(SPM_COMMITEDIT);
    EndMenu();
}

void NoteGrid::Insert(const RZLMidiEvent& note)
{
    // Comes before the insertion: storing a typed start can move rows, and `row` would then point
    // to another note.
    FinishInput();
    const int row = m_phrase.Insert(note);
    // Making the row current sends selection notices. While this is set, OnSelected plays nothing
    // for them, so a note just played is not heard again.
    const ScopedValue selecting(m_selectingNewRow, true);
    ShowNotes();
    Send(SPM_SHOWCELL, row, SPREAD_WHOLE);
    Send(SPM_SETCURRENT, row, SPREAD_WHOLE);
    m_onChange();
}

void NoteGrid::DeleteSelection()
{
    FinishInput();
    // The selection is read after FinishInput, which may have reordered the notes.
    m_phrase.Remove(SelectedRows());
    ShowNotes();
    m_onChange();
}

void NoteGrid::Clear()
{
    FinishInput();
    m_phrase.Clear();
    ShowNotes();
    m_onChange();
}

std::optional<COLORREF> NoteGrid::DescribeCell(int row, int column, bool, std::span<wchar_t> text)
{
    if (const auto field = FieldOf(column); field && m_phrase.HasRow(row))
        FormatField(m_plugin, m_phrase[row], *field, text);
    return std::nullopt;
}

// The channel cannot be edited when the target names one, since the notes will go to that channel.
bool NoteGrid::MayEdit(int row, int column)
{
    const auto field = FieldOf(column);
    return field && m_phrase.HasRow(row) && !(field == kFieldChannel && m_target.channel);
}

void NoteGrid::Commit(int row, int column, const wchar_t* text)
{
    if (!MayEdit(row, column))
        return;
    // The edit is made on a copy, so a refused text leaves the phrase as it was.
    RZLMidiEvent note = m_phrase[row];
    if (HeardIfRefused(StoreField(m_plugin, note, *FieldOf(column), text, m_target.start)) == S_OK)
        m_phrase.Replace(row, note);
    // A new start can move the note to another row, so the whole grid is redrawn and not the one
    // cell.
    InvalidateRect(Window(), nullptr, FALSE);
}

// F2 takes the way of a double click, and so OnNotify decides whether editing begins.
void NoteGrid::OnKeyDown(UINT key)
{
    if (key == VK_RETURN || key == VK_SPACE)
        Send(SPM_NOTIFY, SPN_CLICK);
    else if (key == VK_F2)
        Send(SPM_NOTIFY, SPN_DBLCLK);
}

void NoteGrid::OnSelected(UINT code, int row)
{
    m_onChange();

    // One click moves the current cell and then the selection, and is to be heard once.
    const bool heard = std::exchange(m_lastSelectionCode, code) == SPN_CURRENTCHANGED && code == SPN_SELCHANGED;
    // The code was recorded above even if nothing is played now. Of a current change followed by a
    // selection change the first plays and the second is skipped; a selection change on its own
    // plays.
    if (heard || m_selectingNewRow || !m_plugin.IsAuditionOn() || !m_phrase.HasRow(row))
        return;
    RZLMidiEvent note = m_phrase[row];
    m_plugin.Ports().SendMidiEvent(note, true);
}

void NoteGrid::OnContextMenu(POINT point)
{
    static constexpr MenuEntry kEntries[] = {{ID_DELETE, IDS_MENU_DELETE}};
    if (ChooseFromMenu(point, kEntries) == ID_DELETE)
        DeleteSelection();
}

// The last note always ends a measure, and a row that does not exist never does. Otherwise the
// next note must lie in a later measure: notes in measures 1 and 3 have a line between them, two
// notes in measure 1 have none.
bool NoteGrid::EndsMeasure(int row) const
{
    if (!m_phrase.HasRow(row) || row == m_phrase.Count() - 1)
        return m_phrase.HasRow(row);
    const auto measure = m_plugin.Time().MeasureAt(m_phrase[row].start);
    return measure && measure < m_plugin.Time().MeasureAt(m_phrase[row + 1].start);
}

void NoteGrid::ShowNotes() const
{
    Recount();
    InvalidateRect(Window(), nullptr, FALSE);
}

}  // namespace editlist
