// The editor's name, version and notices.
#include "controls/logo/logo.h"
#include "editlist/dialogs/dialogs.h"
#include "editlist/dialogs/modal_dialog.h"
#include "resources/dialog_ids.h"
#include "resources/strings/dialogs.h"
#include "support/instance/instance.h"
#include "support/internet/internet.h"
#include "support/window/window_text.h"

namespace editlist
{
namespace
{

// Fills the about box once when it opens, and afterwards reacts to one message only, a click on
// the logo, which opens the home page in a browser.
class AboutDialog final : public ModalDialog
{
public:
    AboutDialog() : ModalDialog(IDD_ABOUT) {}

private:
    void OnInit() override
    {
        const wchar_t* name = LibraryString(IDS_EDITOR_NAME);
        // The name is an argument for the caption and name texts, so both follow the one string
        // IDS_EDITOR_NAME.
        VqSetWindowTextId(LibraryLang(), Window(), IDS_ABOUT_CAPTION, name);
        VqSetDlgItemTextId(LibraryLang(), Window(), IDC_ABOUT_NAME, IDS_ABOUT_NAME, name);
        SetDlgItemTextW(Window(), IDC_ABOUT_VERSION, L"Version 1.0 (Build 1385)");
        SetDlgItemTextW(Window(), IDC_ABOUT_PURPOSE, LibraryString(IDS_ABOUT_PURPOSE));
        SetDlgItemTextW(Window(), IDC_ABOUT_NOTICE, LibraryString(IDS_ABOUT_NOTICE));
    }

    INT_PTR OnMessage(UINT message, WPARAM, LPARAM) override
    {
        // FALSE marks the message as not handled here.
        if (message != LGN_LOGOCLICKED)
            return FALSE;
        Internet_BrowseWebPage(Window(), MAKEINTRESOURCEW(WEBPAGE_HOME));
        return TRUE;
    }
};

}  // namespace

void RunAboutDialog(HWND owner)
{
    // The temporary lives until Run has returned, which is when the dialog is closed.
    AboutDialog().Run(owner);
}

}  // namespace editlist
