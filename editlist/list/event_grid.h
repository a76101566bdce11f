// The list of events. It holds no data: each row is read from the plug-in object when the grid asks for it.
#pragma once

#include "editlist/grid/row_grid.h"
#include "editlist/list/kept_selection.h"
#include "plugin/object/plugin.h"

#include <functional>

namespace editlist
{

class EventGrid final : public RowGrid
{
public:
    // What the grid leaves to the dialog around it.
    class Owner
    {
    public:
        virtual void RunCommand(UINT command) = 0;
        virtual void OpenEventDialog(const RZLItemKey& key) = 0;

        // The user has made this event's row the current one.
        virtual void OnEventChosen(const RZLItemKey& key, LONGLONG time) = 0;

        // An edit made in the list has moved the current event, or left the current cell on another: the cursor
        // goes with it.
        virtual void OnCurrentMoved(LONGLONG time) = 0;

        // Brings the list up to date with what the host has changed and not yet told the window of.
        virtual void CatchUp() = 0;
        // Whether the host has changed the list since the window last heard of it.
        virtual bool HasUnheardChanges() = 0;

    protected:
        ~Owner() = default;
    };

    EventGrid(CVqRZLPlugin& plugin, Owner& owner) : m_plugin(plugin), m_owner(owner) {}

    void Attach(HWND window);
    LRESULT OnNotify(SpreadNotify& notify);

    // Shows a row and selects its message. The owner does not hear of it.
    void ShowRow(int row);

    // Whether moving the selection now would get in the user's way.
    bool IsBusy() const { return m_menuOpen || IsInUse(); }

    // Rows move whenever the list changes; the selection and the current cell stay on their events. This notes
    // them if the grid was changed without telling, as it must be before the list changes.
    void NoteSelection();
    // Counts the rows again, and puts the selection and the current cell back on the events they stood on. The grid
    // stays scrolled as it was, as far as the current cell stays in view.
    void ShowCurrentRows();
    // Counts the rows again, and shows them from the first, with the current cell there; and the cursor when the user
    // has chosen the rows.
    void ShowFromStart(bool movesCursor);

    // What the selection holds once the list is up to date; none while the rows highlighted may not be those chosen.
    std::optional<std::vector<RZLItemKey>> SelectedEvents();
    std::optional<int> FirstSelectedEventRow();
    // The event at the cursor once the list is up to date, if its row has one.
    std::optional<RZLItemKey> CurrentEvent();

    // Runs one of the list's own edits of the song. The drains that put the rows back after the edits it commits,
    // during it or after it, take the cursor along with the current event; a change that the list did not make never
    // does.
    void EditSong(const std::function<void()>& edit);

    void EditFirstSelected();
    void DeleteSelection() override;

private:
    int RowCount() override;
    std::optional<COLORREF> DescribeCell(int row, int column, bool forEditing, std::span<wchar_t> text) override;
    bool MayEdit(int row, int column) override;
    void Commit(int row, int column, const wchar_t* text) override;
    void OnKeyDown(UINT key) override;

    bool OnCurrentChanged(int row);
    void OnSelectionChanged();
    LRESULT OnBeginEdit(int row, int column);
    void OnContextMenu(const SpreadNotify& notify);
    bool EndsMeasure(int row);
    bool EditCell(const std::optional<RZLItemKey>& key, int column);
    void DeleteEvents(const std::vector<RZLItemKey>& events);
    std::optional<RZLItemKey> KeyAt(int row) const;
    std::optional<RZLItemKey> ShownKeyAt(int row) const;

    // Puts the selection that an edit or a drag held back on its events, once neither is under way.
    void PutBack();
    // False while the rows cannot be read, when the rows highlighted may not be those of the events that were chosen,
    // and once more when the user chose rows meanwhile, so that the choice put back is seen before a command acts.
    bool BringUpToDate();
    void NoteChoice();
    GridPlace Place() const;
    void Put(const GridPlace& place) const;
    void Remember();

    // The cell that the in-place edit was opened on, and the event that its own commit goes to.
    struct EditedCell
    {
        int row;
        int column;
        std::optional<RZLItemKey> key;
    };

    CVqRZLPlugin& m_plugin;
    Owner& m_owner;
    std::optional<EditedCell> m_edited;
    KeptSelection m_kept;
    std::optional<LONGLONG> m_keptTime;  // Of the current row's event.
    ULONG m_heardEdits = 0;              // The host link's count of committed edits when the rows were last put back.
    bool m_behind = false;  // An edit, a drag or rows that could not be read kept the selection from being put back.
    bool m_restoring = false;
    bool m_unread = false;       // The rows were counted, or were to be, while they could not be read.
    bool m_choseUnread = false;  // The user moved the selection or the current cell meanwhile.
    bool m_selectionSpansRows = false;
    bool m_showingRow = false;
    bool m_menuOpen = false;
};

}  // namespace editlist
