// A drop-down list whose entries each stand for a value.
#pragma once

#include <windows.h>

#include <optional>

namespace editlist
{

class ChoiceBox
{
public:
    ChoiceBox(HWND dialog, int id) : m_box(GetDlgItem(dialog, id)) {}

    HWND Window() const { return m_box; }

    void Clear() const;
    void Add(const wchar_t* name, int value) const;

    // Selects nothing, and says so, when no entry has the value.
    bool Select(int value) const;
    std::optional<int> Selected() const;

private:
    HWND m_box;
};

}  // namespace editlist
