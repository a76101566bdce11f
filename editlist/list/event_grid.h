// The list of events. It holds no data: each row is read from the plug-in object when the grid asks for it.
#pragma once

#include "editlist/grid/row_grid.h"
#include "plugin/object/plugin.h"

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

    // Rows move whenever the host changes the song; keys don't.
    std::vector<RZLItemKey> SelectedEvents() const;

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
    std::optional<RZLItemKey> KeyAt(int row) const;

    CVqRZLPlugin& m_plugin;
    Owner& m_owner;
    std::optional<RZLItemKey> m_editedEvent;  // The one that the in-place edit was opened on.
    bool m_selectionSpansRows = false;
    bool m_showingRow = false;
    bool m_menuOpen = false;
};

}  // namespace editlist
