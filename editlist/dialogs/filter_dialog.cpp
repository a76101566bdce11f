// The event filter: a check box for each group of kinds, which hides them from the list.
#include "editlist/dialogs/dialogs.h"
#include "editlist/dialogs/modal_dialog.h"
#include "resources/dialog_ids.h"
#include "resources/strings/dialogs.h"
#include "support/drawing/fonts.h"
#include "support/window/window.h"

#include <commctrl.h>
#include <windowsx.h>

namespace editlist
{
namespace
{

constexpr std::pair<RZLEventKind, UINT> kGroups[] = {
    {RZL_KIND_NOTE_ON | RZL_KIND_NOTE_OFF, IDS_FILTER_NOTE},  // A lone Note Off is a note to the user.
    {RZL_KIND_CONTROL_CHANGE, IDS_FILTER_CONTROL_CHANGE},
    {RZL_KIND_PROGRAM_CHANGE | RZL_KIND_BANK_PROGRAM, IDS_FILTER_PROGRAM_CHANGE},
    {RZL_KIND_POLY_PRESSURE, IDS_FILTER_POLY_PRESSURE},
    {RZL_KIND_AFTERTOUCH, IDS_FILTER_AFTERTOUCH},
    {RZL_KIND_PITCH_BEND, IDS_FILTER_PITCH_BEND},
    {RZL_KIND_NRPN, IDS_FILTER_NRPN},
    {RZL_KIND_RPN, IDS_FILTER_RPN},
};

constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

class FilterDialog final : public ModalDialog
{
public:
    explicit FilterDialog(plugin::EventList& events) : ModalDialog(IDD_FILTER), m_events(events) {}

private:
    void OnInit() override
    {
        // A tree keeps the check marks it is given only if it gets the style after it has been created.
        const HWND tree = Control(IDC_KIND_TREE);
        SetWindowFont(tree, VqGetUIFont(VQFONT_NORMAL), FALSE);
        SetWindowStyle(tree, GetWindowStyle(tree) | TVS_CHECKBOXES | TVS_NOHSCROLL);

        for (const auto& [kinds, nameId] : kGroups)
        {
            TVINSERTSTRUCTW entry{};
            entry.hParent = TVI_ROOT;
            entry.hInsertAfter = TVI_LAST;
            entry.item.mask = TVIF_TEXT | TVIF_PARAM;
            entry.item.pszText = const_cast<wchar_t*>(LibraryString(nameId));
            entry.item.lParam = kinds;
            const HTREEITEM item = TreeView_InsertItem(tree, &entry);
            const UINT state = m_events.Filter().kinds & kinds ? kUnchecked : kChecked;
            TreeView_SetItemState(tree, item, state, TVIS_STATEIMAGEMASK);
        }
    }

    bool OnOk() override
    {
        const HWND tree = Control(IDC_KIND_TREE);
        plugin::EventFilter filter = m_events.Filter();
        TVITEMW item{};
        item.mask = TVIF_PARAM | TVIF_STATE;
        item.stateMask = TVIS_STATEIMAGEMASK;
        for (item.hItem = TreeView_GetRoot(tree); item.hItem; item.hItem = TreeView_GetNextSibling(tree, item.hItem))
        {
            TreeView_GetItem(tree, &item);
            const bool hidden = (item.state & TVIS_STATEIMAGEMASK) == kChecked;
            filter.kinds = hidden ? filter.kinds & ~item.lParam : filter.kinds | item.lParam;
        }
        m_events.SetFilter(filter);
        return true;
    }

    // The tree leaves the images of its check boxes to its owner.
    INT_PTR OnMessage(UINT message, WPARAM, LPARAM) override
    {
        if (message == WM_DESTROY)
            ImageList_Destroy(TreeView_SetImageList(Control(IDC_KIND_TREE), nullptr, TVSIL_STATE));
        return FALSE;
    }

    plugin::EventList& m_events;
};

}  // namespace

bool RunFilterDialog(HWND owner, CVqRZLPlugin& plugin)
{
    const plugin::EventFilter before = plugin.Events().Filter();
    const plugin::ReadBracket bracket(plugin.Host());
    FilterDialog(plugin.Events()).Run(owner);
    return plugin.Events().Filter() != before;
}

}  // namespace editlist
