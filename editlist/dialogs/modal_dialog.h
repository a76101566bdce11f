// The frame of the editor's modal dialogs. They show no messages: what the host refuses leaves a dialog as it was.
#pragma once

#include <windows.h>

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
};

}  // namespace editlist
