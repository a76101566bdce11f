// The page's window: the event grid between two toolbars, kept in step with the host.
#pragma once

#include "editlist/list/event_grid.h"
#include "editlist/list/follow.h"
#include "editlist/list/list_page.h"
#include "editlist/list/loop.h"
#include "editlist/list/toolbars.h"
#include "plugin/object/list_editor_plugin.h"
#include "support/theme/theme.h"

#include <functional>
#include <memory>

namespace editlist
{

class ListDialog final : EventGrid::Owner
{
public:
    // Creates the window of a page that has its plug-in object; null on failure. The window owns the object.
    static HWND Create(ListPage& page, HWND parent);

    // The size that the template gives the window.
    static SIZE Measure();

    ListDialog(ListPage& page, HWND window);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnInit();
    LRESULT OnNotify(NMHDR& header);
    void OnCommand(UINT id, UINT code);
    void OnHelp(HELPINFO& help) const;
    void OnListChanged();
    void OnTrackChosen();
    void OnEventChosen(const RZLItemKey& key, LONGLONG time) override;
    void OnCurrentMoved(LONGLONG time) override;
    void CatchUp() override;
    bool HasUnheardChanges() override;

    void ShowTracks(int fallbackIndex);
    std::optional<RZLItemKey> ShownTrack() const;
    void ShowFromStart(bool movesCursor);
    void ShowRows();
    void ShowButtonStates();
    void ShowPosition();

    // In list_commands.cpp.
    void RunCommand(UINT command) override;
    void OpenEventDialog(const RZLItemKey& key) override;
    void PlayFromStart();
    void Pause();
    void ToggleLoop();
    void MarkLoop(void (Loop::*moveEnd)(LONGLONG));
    void GoToRow(int row);
    void ApplySolo();
    void ApplyHideButtons();
    std::optional<LONGLONG> SelectedTime();
    void OpenDialog(UINT command);
    void RunModal(const std::function<void(ListEditorViewSettings&)>& run);

    std::shared_ptr<ListDialog> m_self;  // The window's share. Each message being handled holds another.
    ListPage& m_page;
    const ComPtr<CListEditorPlugin> m_plugin;
    const HWND m_window;
    ScopedTheme m_theme;
    Toolbars m_toolbars;
    EventGrid m_grid{*m_plugin.Get(), *this};
    Follower m_follower{*m_plugin.Get()};
    std::optional<RZLItemKey> m_rowsTrack;  // The track that the grid's rows were last counted for.
    bool m_dialogOpen = false;
    bool m_recounting = false;
};

}  // namespace editlist
