// The frame of the editor's modal dialogs. They show no messages: what the host refuses leaves a dialog as it was.
#pragma once

#include <windows.h>

#include <utility>

namespace editlist
{

class ModalDialog
{
public:
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // Shows the dialog over the owner's top-level window until it is closed. True when OK closed it.
    bool Run(HWND owner);

protected:
    explicit ModalDialog(int templateId) : m_templateId(templateId) {}
    ~ModalDialog() = default;

    HWND Window() const { return m_window; }
    HWND Control(int id) const { return GetDlgItem(m_window, id); }
    bool IsChecked(int id) const { return IsDlgButtonChecked(m_window, id) == BST_CHECKED; }
    void Check(int id, bool checked) const { CheckDlgButton(m_window, id, checked ? BST_CHECKED : BST_UNCHECKED); }

    // A field whose text was refused as the focus left it notes so. The click that takes the focus to a button is
    // the one that presses it: that press is refused too, so that the user sees the field's value shown again. Tab
    // only moves the focus, and a press that follows it comes after the value was seen.
    void NoteLeftField(bool refused)
    {
        const bool byTab = GetKeyState(VK_TAB) < 0;
        m_refusedFor = refused && !byTab ? GetFocus() : nullptr;
    }
    // Whether a button's press comes of a refusal noted last, which it uses up.
    bool IsPressRefused(int button)
    {
        const HWND refusedFor = std::exchange(m_refusedFor, nullptr);
        return refusedFor && refusedFor == Control(button);
    }

    virtual void OnInit() = 0;

    // Returns whether the dialog closes.
    virtual bool OnOk() { return true; }

    // Every command but OK and Cancel.
    virtual void OnCommand(int, UINT) {}

    // Every other message. Answers as a dialog procedure does.
    virtual INT_PTR OnMessage(UINT, WPARAM, LPARAM) { return FALSE; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Dispatch(int id, UINT code);

    const int m_templateId;
    HWND m_window = nullptr;
    HWND m_refusedFor = nullptr;  // The control that the focus went to from a field that refused its text.
};

}  // namespace editlist
