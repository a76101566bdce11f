// Running a dialog in the library's language, in the upper third of its owner, and passing its messages to the object.
#include "editlist/dialogs/modal_dialog.h"

#include "support/instance/instance.h"
#include "support/kit/result.h"
#include "support/language/resources.h"
#include "support/monitor/placement.h"

namespace editlist
{

// Runs a dialog template and hands its messages to the object behind the window. Run passes `this`
// along, DialogProc keeps it in the window's user data, and Dispatch parts OK and Cancel from the
// other commands. A result other than IDOK counts as false.
bool ModalDialog::Run(HWND owner)
{
    return VqDialogBoxParam(LibraryLang(), MAKEINTRESOURCEW(m_templateId), GetAncestor(owner, GA_ROOT), DialogProc,
                            reinterpret_cast<LPARAM>(this)) == IDOK;
}

INT_PTR CALLBACK ModalDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
try
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
    auto* dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Some messages, such as WM_SETFONT, come before WM_INITDIALOG, when no object is known yet.
    if (!dialog)
        return FALSE;

    switch (message)
    {
    case WM_INITDIALOG:
        dialog->m_window = window;
        VqWndCenter(window, nullptr, nullptr, VQCENTER_PARENT | VQCENTER_UPPER_THIRD);
        dialog->OnInit();
        return TRUE;
    case WM_COMMAND: dialog->Dispatch(LOWORD(wParam), HIWORD(wParam)); return TRUE;
    default: return dialog->OnMessage(message, wParam, lParam);
    }
}
CATCH_RETURN(FALSE)

void ModalDialog::Dispatch(int id, UINT code)
{
    // For OK the refusal is tested first, so a refused press does not reach OnOk. Cancel asks
    // neither.
    if (id != IDOK && id != IDCANCEL)
        OnCommand(id, code);
    else if (id == IDCANCEL || (!IsPressRefused(IDOK) && OnOk()))
        EndDialog(m_window, id);
}

}  // namespace editlist
