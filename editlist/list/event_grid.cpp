// The list's notifications, keys and menu, and showing the current rows while keeping the selection on its events.
#include "editlist/list/event_grid.h"

#include "editlist/common/refusal.h"
#include "editlist/list/event_cells.h"
#include "resources/list_ids.h"
#include "resources/strings/list.h"
#include "support/kit/scope.h"

#include <algorithm>

namespace editlist
{

void EventGrid::Attach(HWND window)
{
    RowGrid::Attach(window, EventColumns());
    Remember();
    // Edits committed before the list opened, as through an earlier window of the page, are none of its own.
    m_heardEdits = m_plugin.Host().CommittedEdits();
}

LRESULT EventGrid::OnNotify(SpreadNotify& notify)
{
    switch (notify.header.code)
    {
    case SPN_CURRENTCHANGED: return OnCurrentChanged(notify.row);
    case SPN_SELCHANGED: OnSelectionChanged(); return 0;
    case SPN_BEGINEDIT: return OnBeginEdit(notify.row, notify.column);
    case SPN_DBLCLK: return EditCell(ShownKeyAt(notify.row), notify.column);
    case SPN_COMMITTED: Send(SPM_REDRAWCELL, notify.row, MAKELONG(notify.column, TRUE)); return 0;
    // The focus comes back from the in-place edit as it closes, however it closed. Until the selection that the edit
    // held back is put on its events again, the rows highlighted are not those that a command would act on.
    case SPN_SETFOCUS: PutBack(); return 0;
    case SPN_RCLICK:
    case SPN_CONTEXTMENU: OnContextMenu(notify); return 0;
    case SPN_ROWLINE: return notify.column = EndsMeasure(notify.row);
    default: return 0;
    }
}

void EventGrid::ShowRow(int row)
{
    // A list may be longer than a grid can be.
    row = std::min<int>(row, SPREAD_MAX_ROWS - 1);
    const ScopedValue showing(m_showingRow, true);
    Send(SPM_SHOWCELL, row, kMessageColumn);
    Send(SPM_SETCURRENT, row, kMessageColumn);
}

void EventGrid::NoteSelection()
{
    if (!m_behind && !m_kept.IsOf(Place()))
        Remember();
}

void EventGrid::ShowCurrentRows()
{
    // Without its rows the grid would lose the selection, the current cell and where it is scrolled to. It keeps them,
    // and the events they stood on, until the rows can be read.
    if (FAILED(m_plugin.Events().Update()))
    {
        m_unread = m_behind = true;
        return;
    }
    const bool wasInUse = IsInUse();
    {
        const ScopedValue restoring(m_restoring, true);
        Recount();
        // Moving the current cell would store a cell that is half typed, or cut a drag short. The selection is put
        // back when the list next changes, or when a command asks for it.
        m_behind = wasInUse && IsInUse();
        if (m_behind)
            return;
        m_edited.reset();
        Put(m_kept.Restore(m_plugin.Events(), ShownRowCount()));
        m_choseUnread = false;
    }
    // The cursor stays where it is, unless an edit made in the list has moved the current event, or left the current
    // cell on another.
    const ULONG edits = m_plugin.Host().CommittedEdits();
    const bool ownEdit = std::exchange(m_heardEdits, edits) != edits;
    const std::optional<RZLItemKey> wasCurrent = m_kept.Current();
    const std::optional<LONGLONG> wasAt = m_keptTime;
    OnSelectionChanged();
    if (m_keptTime && ownEdit && (m_kept.Current() != wasCurrent || m_keptTime != wasAt))
        m_owner.OnCurrentMoved(*m_keptTime);
}

void EventGrid::ShowFromStart(bool movesCursor)
{
    m_heardEdits = m_plugin.Host().CommittedEdits();
    {
        const ScopedValue restoring(m_restoring, true);
        Recount();
        const spread::Cell first{0, Place().current.column};
        Put({{spread::RangeOf(first)}, first, first});
        Send(SPM_SETTOPROW, 0);
        // Rows that cannot be read yet are shown from the start too once they can be, and meanwhile act on none.
        Remember();
        m_behind = m_unread;
        m_choseUnread = false;
        OnSelectionChanged();
    }
    if (m_keptTime && movesCursor)
        m_owner.OnCurrentMoved(*m_keptTime);
}

std::optional<std::vector<RZLItemKey>> EventGrid::SelectedEvents()
{
    if (!BringUpToDate())
        return std::nullopt;
    std::vector<RZLItemKey> keys;
    for (const int row : SelectedRows())
    {
        if (const auto key = KeyAt(row))
            keys.push_back(*key);
    }
    return keys;
}

std::optional<int> EventGrid::FirstSelectedEventRow()
{
    return BringUpToDate() ? FirstSelectedRow() : std::nullopt;
}

std::optional<RZLItemKey> EventGrid::CurrentEvent()
{
    return BringUpToDate() ? KeyAt(CurrentRow()) : std::nullopt;
}

// Every edit that the list commits counts on the host link, and the next drain that puts the rows back takes the
// cursor along. Unless the host has news for the list once the edit returns, the edit changed nothing that the rows
// will show, and a change heard later is not its own; one that a drain of its own heard meanwhile is counted already.
void EventGrid::EditSong(const std::function<void()>& edit)
{
    edit();
    if (!(m_owner.HasUnheardChanges() || m_behind))
        m_heardEdits = m_plugin.Host().CommittedEdits();
}

void EventGrid::EditFirstSelected()
{
    const auto row = FirstSelectedEventRow();
    if (!row || !EditCell(KeyAt(*row), kMessageColumn))
        SignalRefusal();
}

void EventGrid::DeleteSelection()
{
    DeleteEvents(SelectedEvents().value_or(std::vector<RZLItemKey>{}));
}

void EventGrid::DeleteEvents(const std::vector<RZLItemKey>& events)
{
    EditSong([&] { m_plugin.Edits().DeleteEvents(events); });
}

// Rows that cannot be read keep their number, which the grid may ask for at any time, so that its selection stays
// until they can be read and it is put back on its events.
int EventGrid::RowCount()
{
    m_unread = FAILED(m_plugin.Events().Update());
    if (m_unread)
    {
        m_behind = true;
        return ShownRowCount();
    }
    return m_plugin.Events().GetEventCount();
}

std::optional<COLORREF> EventGrid::DescribeCell(int row, int column, bool forEditing, std::span<wchar_t> text)
{
    const auto key = KeyAt(row);
    plugin::OwnedEvent event;
    if (!key || m_plugin.Host().ReadEvent(*key, event) != S_OK)
        return std::nullopt;
    FormatCell(m_plugin, *key, event, column, forEditing, text);

    COLORREF color = GetSysColor(COLOR_WINDOWTEXT);
    MidiEventText_GetKindColor(event, color);
    return color;
}

bool EventGrid::MayEdit(int row, int column)
{
    const auto key = KeyAt(row);
    return key && EditorOfCell(m_plugin, *key, column) == CellEditor::InPlace;
}

// A range of several rows takes the colour from all their cells, of which the grid repaints only those it highlights.
void EventGrid::OnSelectionChanged()
{
    if (!m_restoring)
        NoteChoice();
    const bool spansRows =
        std::ranges::any_of(SelectedRanges(), [](const SpreadRange& range) { return range.firstRow != range.lastRow; });
    if (std::exchange(m_selectionSpansRows, spansRows) || spansRows)
        InvalidateRect(Window(), nullptr, FALSE);
}

LRESULT EventGrid::OnBeginEdit(int row, int column)
{
    if (m_unread || (EditGateOf(column) == EditGate::List && !MayEdit(row, column)))
        return SPREAD_REFUSE_EDIT;
    m_edited = {row, column, KeyAt(row)};
    return 0;
}

// The in-place edit's own commit goes to the event that it was opened on, whose row may since belong to another.
// Every other commit, such as the set-cell message, goes to the event of the row it names.
void EventGrid::Commit(int row, int column, const wchar_t* text)
{
    const bool isEdit = m_edited && IsInUse() && m_edited->row == row && m_edited->column == column;
    const std::optional<RZLItemKey> key = isEdit ? m_edited->key : ShownKeyAt(row);
    m_edited.reset();
    if (!key)
        return;
    EditSong([&] { HeardIfRefused(StoreCell(m_plugin, *key, column, text)); });
}

void EventGrid::OnKeyDown(UINT key)
{
    switch (key)
    {
    case VK_SPACE:
        if (GetKeyState(VK_SHIFT) < 0)
            m_owner.RunCommand(ID_PLAY_FROM_START);
        else
            m_owner.RunCommand(m_plugin.Transport().IsPlaying() ? ID_STOP : ID_PLAY);
        break;
    case 'I': m_owner.RunCommand(ID_MARK_LOOP_START); break;
    case 'O': m_owner.RunCommand(ID_MARK_LOOP_END); break;
    case 'L':
    case 'Q': m_owner.RunCommand(ID_LOOP); break;
    case VK_F2: Send(SPM_NOTIFY, SPN_DBLCLK); break;
    }
}

bool EventGrid::OnCurrentChanged(int row)
{
    if (!m_restoring)
        NoteChoice();
    const auto key = ShownKeyAt(row);
    const auto time = m_plugin.Events().GetEventTime(row);
    if (key && time && !m_showingRow && !m_restoring)
        m_owner.OnEventChosen(*key, *time);
    return key.has_value();
}

void EventGrid::OnContextMenu(const SpreadNotify& notify)
{
    static constexpr MenuEntry kEntries[] = {
        {ID_EDIT_EVENT, IDS_MENU_EDIT}, {ID_INSERT_EVENT, IDS_MENU_INSERT}, {}, {ID_DELETE, IDS_MENU_DELETE}};

    // The host goes on while the menu is open, so what it is about is settled first. The row clicked is as painted.
    const auto clicked = ShownKeyAt(notify.row);
    const std::vector<RZLItemKey> selected = SelectedEvents().value_or(std::vector<RZLItemKey>{});
    const ScopedValue menuOpen(m_menuOpen, true);
    switch (ChooseFromMenu(notify.point, kEntries))
    {
    case ID_EDIT_EVENT:
        if (!EditCell(clicked, kMessageColumn))
            SignalRefusal();
        break;
    case ID_INSERT_EVENT: m_owner.RunCommand(ID_INSERT_EVENT); break;
    case ID_DELETE: DeleteEvents(selected); break;
    }
}

bool EventGrid::EndsMeasure(int row)
{
    const auto measureOf = [this](int index) {
        const auto time = m_plugin.Events().GetEventTime(index);
        return time ? m_plugin.Time().MeasureAt(*time) : std::nullopt;
    };
    const auto measure = measureOf(row);
    return measure && measure < measureOf(row + 1);
}

bool EventGrid::EditCell(const std::optional<RZLItemKey>& key, int column)
{
    const CellEditor editor = key ? EditorOfCell(m_plugin, *key, column) : CellEditor::None;
    if (editor == CellEditor::InPlace)
        Send(SPM_BEGINEDIT);
    else if (editor == CellEditor::Dialog)
        m_owner.OpenEventDialog(*key);
    return editor != CellEditor::None;
}

void EventGrid::PutBack()
{
    if (m_behind && !IsInUse())
        ShowCurrentRows();
}

bool EventGrid::BringUpToDate()
{
    const bool choseUnread = m_choseUnread;
    m_owner.CatchUp();
    PutBack();
    return (!m_behind || IsInUse()) && !choseUnread;
}

// While the rows the grid counted could not be read, it shows rows that are older than the list, or none. A row chosen
// then may not be the one it showed: the choice from before stays, to be put back and seen before a command acts.
void EventGrid::NoteChoice()
{
    if (m_unread)
        m_choseUnread = true;
    else
        Remember();
}

GridPlace EventGrid::Place() const
{
    SpreadView view{};
    Send(SPM_GETVIEW, 0, reinterpret_cast<LPARAM>(&view));
    // The grid wants room for one range more than it has.
    std::vector<SpreadRange> ranges(view.rangeCount + 1);
    view.ranges = ranges.data();
    view.rangeCount = ranges.size();
    if (!Send(SPM_GETVIEW, 0, reinterpret_cast<LPARAM>(&view)))
        return {};
    ranges.resize(view.rangeCount);
    return {std::move(ranges), {view.anchorRow, view.anchorColumn}, {view.currentRow, view.currentColumn}};
}

// Where the grid is scrolled to stays as it is, as far as it can: then the current cell is scrolled into view, as
// the grid's own recount does.
void EventGrid::Put(const GridPlace& place) const
{
    SpreadPosition scrolled{};
    Send(SPM_GETPOSITION, sizeof scrolled, reinterpret_cast<LPARAM>(&scrolled));
    std::vector<SpreadRange> ranges = place.ranges;
    SpreadView view{scrolled.topRow,
                    scrolled.firstScrolledColumn,
                    place.anchor.row,
                    place.anchor.column,
                    place.current.row,
                    place.current.column,
                    static_cast<UINT>(ranges.size()),
                    ranges.data()};
    Send(SPM_SETVIEW, 0, reinterpret_cast<LPARAM>(&view));
    Send(SPM_SHOWCELL, place.current.row, place.current.column);
}

// What is noted here is true of the rows as they are now.
void EventGrid::Remember()
{
    m_behind = false;
    const GridPlace place = Place();
    m_kept.Keep(place, ShownRowCount(), [this](UINT row) { return KeyAt(row); });
    m_keptTime = m_kept.Current() ? m_plugin.Events().GetEventTime(place.current.row) : std::nullopt;
}

// In a list that is longer than the grid, a header's row number would otherwise name an event.
std::optional<RZLItemKey> EventGrid::KeyAt(int row) const
{
    RZLItemKey key;
    if (static_cast<UINT>(row) >= SPREAD_MAX_ROWS || m_plugin.Events().GetEventKey(row, key) != S_OK)
        return std::nullopt;
    return key;
}

// A row that the user pointed at, or that a message names, may show an older list while the rows cannot be read.
std::optional<RZLItemKey> EventGrid::ShownKeyAt(int row) const
{
    return m_unread ? std::nullopt : KeyAt(row);
}

}  // namespace editlist
