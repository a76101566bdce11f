// The step recorder's grid, and the phrase that it shows.
#pragma once

#include "editlist/dialogs/phrase.h"
#include "editlist/grid/row_grid.h"

#include <functional>

namespace editlist
{

class NoteGrid final : public RowGrid
{
public:
    // The target stays the dialog's. `onChange` is called when the notes or the selection may have changed.
    NoteGrid(CVqRZLPlugin& plugin, const Target& target, std::function<void()> onChange)
        : m_plugin(plugin), m_target(target), m_onChange(std::move(onChange))
    {}

    void Attach(HWND window);
    LRESULT OnNotify(SpreadNotify& notify);

    const Phrase& Notes() const { return m_phrase; }

    // Stores a cell that is being typed and closes the menu: both are about rows that any change would move.
    void FinishInput() const;

    // Selects the new row.
    void Insert(const RZLMidiEvent& note);
    void DeleteSelection() override;
    void Clear();

private:
    int RowCount() override { return m_phrase.Count(); }
    std::optional<COLORREF> DescribeCell(int row, int column, bool forEditing, std::span<wchar_t> text) override;
    bool MayEdit(int row, int column) override;
    void Commit(int row, int column, const wchar_t* text) override;
    void OnKeyDown(UINT key) override;

    void OnSelected(UINT code, int row);
    void OnContextMenu(POINT point);
    bool EndsMeasure(int row) const;
    void ShowNotes() const;

    CVqRZLPlugin& m_plugin;
    const Target& m_target;
    const std::function<void()> m_onChange;
    Phrase m_phrase;
    bool m_selectingNewRow = false;
    UINT m_lastSelectionCode = 0;
};

}  // namespace editlist
