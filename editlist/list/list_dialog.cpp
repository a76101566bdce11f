// The list dialog's messages, and showing the host's state.
#include "editlist/list/list_dialog.h"

#include "editlist/common/track_box.h"
#include "editlist/list/event_cells.h"
#include "editlist/list/layout.h"
#include "resources/list_ids.h"
#include "support/drawing/fonts.h"
#include "support/help/help.h"
#include "support/instance/instance.h"
#include "support/kit/result.h"
#include "support/kit/scope.h"
#include "support/language/resources.h"

namespace editlist
{
namespace
{

constexpr VQHELPPOPUP kHelpTopics[] = {
    {IDC_TRACK, 2000},
    {IDC_POSITION, 2010},
    {IDC_GRID, 2020},
    {IDC_LOOP_LABEL, 2030},
    {IDC_LOOP_START, 2040},
    {IDC_LOOP_END, 2050},
    {IDC_LOOP_LENGTH, 2060},
    {ID_EDIT_EVENT, 2070},
    {ID_INSERT_EVENT, 2080},
    {ID_DELETE, 2090},
    {ID_MARK_LOOP_START, 2100},
    {ID_MARK_LOOP_END, 2110},
    {ID_SOLO, 2120},
    {ID_EVENT_FILTER, 2130},
    {ID_QUANTIZE, 2140},
    {ID_MONITOR, 2150},
    {ID_PLAY, 2160},
    {ID_PAUSE, 2170},
    {ID_STOP, 2180},
    {ID_GO_TO_START, 2190},
    {ID_STEP_RECORDING, 2200},
    {ID_LOOP, 2210},
    {ID_GO_TO_END, 2220},
    {ID_PLAY_FROM_START, 2230},
    {},
};

// Wine draws some small fonts wider than it measures them, which pushes the end of a right-aligned text out of sight.
// Justified text is drawn as measured, and a text without spaces is none the wider for it.
void KeepTextAsMeasured(HDC dc)
{
    SetTextJustification(dc, 1, 1);
}

}  // namespace

HWND ListDialog::Create(ListPage& page, HWND parent)
{
    return VqCreateDialogParam(LibraryLang(), MAKEINTRESOURCEW(IDD_LIST), parent, DialogProc,
                               reinterpret_cast<LPARAM>(&page));
}

SIZE ListDialog::Measure()
{
    SIZE size{};
    VqGetDialogSize(LibraryLang(), IDD_LIST, DialogProc, 0, &size);
    return size;
}

ListDialog::ListDialog(ListPage& page, HWND window) : m_page(page), m_plugin(page.Plugin()), m_window(window) {}

INT_PTR CALLBACK ListDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
try
{
    auto* dialog = reinterpret_cast<ListDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_INITDIALOG && lParam)
    {
        const auto created = std::make_shared<ListDialog>(*reinterpret_cast<ListPage*>(lParam), window);
        dialog = (created->m_self = created).get();
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(dialog));
    }
    if (!dialog)
        return FALSE;

    // The host may close and release the page while a menu or a modal dialog of ours is open.
    const ComPtr<ListPage> page(&dialog->m_page);
    return std::shared_ptr(dialog->m_self)->OnMessage(message, wParam, lParam);
}
CATCH_RETURN(FALSE)

INT_PTR ListDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_INITDIALOG: OnInit(); return FALSE;
    case WM_SIZE: LayOut(m_window); return FALSE;
    case WM_SETFONT: return VqDlgInitFont(m_window, reinterpret_cast<HFONT>(wParam));
    case WM_COMMAND: OnCommand(LOWORD(wParam), HIWORD(wParam)); return FALSE;
    case WM_HELP: OnHelp(*reinterpret_cast<HELPINFO*>(lParam)); return TRUE;
    case WM_THEMECHANGED: XPTheme_Handle_WM_THEMECHANGED(&m_theme, m_window); return TRUE;
    case WM_RZL_LIST_CHANGED: OnListChanged(); return TRUE;
    case WM_RZL_POSITION_CHANGED:
        // First, so that a move of the cursor from here on is not lost.
        m_plugin->Reports().ClearPositionPosted();
        ShowPosition();
        return TRUE;
    case WM_CTLCOLORSTATIC:
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IDC_POSITION)
            KeepTextAsMeasured(reinterpret_cast<HDC>(wParam));
        return FALSE;
    case WM_NOTIFY:
    {
        const LRESULT result = OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        SetWindowLongPtrW(m_window, DWLP_MSGRESULT, result);
        return result;
    }
    case WM_NCDESTROY:
        // Not sooner: the grid, which calls back into this object, goes after WM_DESTROY.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_page.OnWindowDestroyed(m_window);
        m_self.reset();
        return FALSE;
    default: return FALSE;
    }
}

void ListDialog::OnInit()
{
    XPTheme_Initialize(&m_theme, m_window, TRUE);
    m_toolbars.Create(m_window, m_page.Images());
    m_plugin->RebuildLists(TRUE);
    m_plugin->SelectTrackBlock(plugin::kDefaultTrackIndex, plugin::kAllBlocks);
    ShowTracks(plugin::kAllTracks);
    ShowButtonStates();
    m_grid.Attach(GetDlgItem(m_window, IDC_GRID));
    m_rowsTrack = ShownTrack();
    ShowPosition();
    ShowLoop(m_window, *m_plugin.Get());
    LayOut(m_window);
}

LRESULT ListDialog::OnNotify(NMHDR& header)
{
    if (header.code == TTN_GETDISPINFOW)
        return m_toolbars.FillTooltip(reinterpret_cast<NMTTDISPINFOW&>(header));
    return header.hwndFrom == m_grid.Window() ? m_grid.OnNotify(reinterpret_cast<SpreadNotify&>(header)) : 0;
}

void ListDialog::OnCommand(UINT id, UINT code)
{
    switch (id)
    {
    case IDC_TRACK:
        if (code == CBN_SELCHANGE)
            OnTrackChosen();
        break;
    case IDC_LOOP_START:
    case IDC_LOOP_END:
    case IDC_LOOP_LENGTH:
        if (code == EN_KILLFOCUS)
            TakeLoopField(m_window, *m_plugin.Get(), id);
        break;
    default: RunCommand(id);
    }
}

void ListDialog::OnHelp(HELPINFO& help) const
{
    const auto control = static_cast<HWND>(help.hItemHandle);
    if (help.iCtrlId == IDC_EDIT_TOOLBAR || help.iCtrlId == IDC_TRANSPORT_TOOLBAR)
        VqHelp_HitTestToolbar(control, &help);
    VqHelp_ContextPopupHelp(VQHELP_HTML, control, 0, help.iCtrlId, kHelpTopics, nullptr);
}

void ListDialog::OnListChanged()
{
    m_grid.NoteSelection();
    m_plugin->DrainNotifications(FALSE);
    ShowTracks(0);
    ShowButtonStates();
    ShowLoop(m_window, *m_plugin.Get(), GetFocus());
    // The rows of another track hold none of the selected events: they are shown as if the user had chosen it.
    if (ShownTrack() == m_rowsTrack)
        ShowRows();
    else
        ShowFromStart(false);
}

void ListDialog::OnTrackChosen()
{
    if (const auto track = TrackBox(m_window, IDC_TRACK).Selected())
        m_plugin->SelectTrackBlock(*track, plugin::kAllBlocks);
    ShowButtonStates();
    ShowFromStart(true);
}

void ListDialog::OnEventChosen(const RZLItemKey& key, LONGLONG time)
{
    // A list that gets shorter pulls its current row up, which is no reason for the music to jump.
    const bool isPlaying = m_plugin->Transport().IsPlaying();
    if (isPlaying && m_recounting)
        return;

    m_plugin->Transport().SetCursor({time, RZL_TIME_HOST});
    m_follower.Forget();
    if (isPlaying)
        return;
    if (m_toolbars.IsChecked(ID_MONITOR))
        AuditionEvent(*m_plugin.Get(), key);
    ShowPosition();
}

// While playing the time box shows where the music is.
void ListDialog::OnCurrentMoved(LONGLONG time)
{
    if (m_plugin->Transport().IsPlaying())
        return;
    m_plugin->Transport().SetCursor({time, RZL_TIME_HOST});
    ShowPosition();
}

// A command that reads the selection must not act on rows that the host has moved since.
void ListDialog::CatchUp()
{
    MSG waiting;
    if (PeekMessageW(&waiting, m_window, WM_RZL_LIST_CHANGED, WM_RZL_LIST_CHANGED, PM_REMOVE))
        OnListChanged();
}

bool ListDialog::HasUnheardChanges()
{
    MSG waiting;
    return PeekMessageW(&waiting, m_window, WM_RZL_LIST_CHANGED, WM_RZL_LIST_CHANGED, PM_NOREMOVE);
}

// The selector and the rows always name the same track: when the selected one is gone, both move to the fallback.
void ListDialog::ShowTracks(int fallbackIndex)
{
    const plugin::TrackList& tracks = m_plugin->Tracks();
    if (m_plugin->Events().SelectedTrack() >= tracks.GetTrackCount())
        m_plugin->SelectTrackBlock(tracks.GetTrackCount() ? fallbackIndex : plugin::kAllTracks, plugin::kAllBlocks);

    const TrackBox box(m_window, IDC_TRACK);
    box.Clear();
    box.AddAllTracksEntry();
    box.AddTracks(tracks);
    box.Select(m_plugin->Events().SelectedTrack());
}

// None when the rows are those of all tracks. The host's changes made on this thread reach the lists at once, before
// the window hears of them.
std::optional<RZLItemKey> ListDialog::ShownTrack() const
{
    RZLItemKey key{};
    if (m_plugin->Tracks().GetTrackKey(m_plugin->Events().SelectedTrack(), key) != S_OK)
        return std::nullopt;
    return key;
}

void ListDialog::ShowFromStart(bool movesCursor)
{
    m_rowsTrack = ShownTrack();
    m_follower.Forget();
    const ScopedValue recounting(m_recounting, true);
    m_grid.ShowFromStart(movesCursor);
}

void ListDialog::ShowRows()
{
    const ScopedValue recounting(m_recounting, true);
    m_grid.ShowCurrentRows();
    m_follower.Relocate();
}

void ListDialog::ShowButtonStates()
{
    const bool canMonitor = !m_plugin->Ports().HasNoMidiOutput() && m_plugin->Ports().Outputs().HasSelection();
    if (!canMonitor)
        m_plugin->SetAudition(false);
    m_toolbars.Enable(ID_MONITOR, canMonitor);
    m_toolbars.Check(ID_MONITOR, m_plugin->IsAuditionOn());

    const int trackIndex = m_plugin->Events().SelectedTrack();
    plugin::TrackInfo track;
    if (trackIndex > 0)
        m_plugin->Tracks().GetTrackInfoByIndex(trackIndex, track);
    m_toolbars.Enable(ID_SOLO, trackIndex > 0);
    m_toolbars.Check(ID_SOLO, track.flags & RZL_TRACK_SOLO);

    const bool hasTransport = m_plugin->Transport().QueryTransport() == S_OK;
    for (const UINT command : {ID_PLAY_FROM_START, ID_PLAY, ID_PAUSE, ID_STOP})
        m_toolbars.Enable(command, hasTransport);

    const Loop loop = Loop::Read(m_plugin->Transport());
    m_toolbars.Check(ID_LOOP, loop.isOn);
    m_toolbars.Enable(ID_LOOP, loop.length > 0);
}

void ListDialog::ShowPosition()
{
    RZLTimePosition cursor;
    if (m_plugin->Transport().GetCursor(cursor) != S_OK)
        return;
    ShowTime(m_window, IDC_POSITION, *m_plugin.Get(), cursor.time, cursor.timeUnit);

    // Moving the selection would store a cell that is half typed, or change what a menu or a dialog is about.
    if (!m_plugin->Transport().IsPlaying() || m_grid.IsBusy() || m_dialogOpen)
        return;
    if (const auto row = m_follower.Advance(cursor.time))
        m_grid.ShowRow(*row);
}

}  // namespace editlist
