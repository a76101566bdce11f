// Adding entries under their names, and selecting and reading an entry by the value that it stands for.
#include "editlist/common/choice_box.h"

#include <windowsx.h>

namespace editlist
{

void ChoiceBox::Clear() const
{
    ComboBox_ResetContent(m_box);
}

void ChoiceBox::Add(const wchar_t* name, int value) const
{
    if (const int entry = ComboBox_AddString(m_box, name); entry >= 0)
        ComboBox_SetItemData(m_box, entry, value);
}

bool ChoiceBox::Select(int value) const
{
    int entry = ComboBox_GetCount(m_box) - 1;
    while (entry >= 0 && ComboBox_GetItemData(m_box, entry) != value)
        --entry;
    ComboBox_SetCurSel(m_box, entry);
    return entry >= 0;
}

std::optional<int> ChoiceBox::Selected() const
{
    const int entry = ComboBox_GetCurSel(m_box);
    return entry == CB_ERR ? std::nullopt : std::optional<int>(ComboBox_GetItemData(m_box, entry));
}

}  // namespace editlist
