// Carries the host's reports from its threads to the editor's window. Any thread may call.
// Its lock is never held while the host or the view runs, so it cannot deadlock with theirs.
#pragma once

#include "plugin/wire/notification.h"
#include "support/kit/lock.h"

#include <vector>

// Posted once until the queue is drained. wParam: whether the flags hold RZL_CHANGE_TELL_VIEW; lParam: the flags.
constexpr UINT WM_RZL_LIST_CHANGED = WM_APP + 1;
// Posted once until ClearPositionPosted is called.
constexpr UINT WM_RZL_POSITION_CHANGED = WM_APP + 2;

namespace plugin
{

class Mailbox
{
public:
    // The window to post to, or null. A new one hears at once of reports that are waiting.
    void SetWindow(HWND window);

    HRESULT QueueNotification(const RZLNotification& report);
    bool IsEmpty() const;
    // Empties the queue. From here on a report posts a new message, even while these are being replayed.
    std::vector<RZLNotification> TakeAll();

    // There is news for the view although nothing is queued.
    void MarkNews();
    // The same, unless the view is about to look anyway.
    void MarkNewsUnlessPosted();
    // Tells the view if there is news or the report asks for it.
    void PostListChanged(const RZLNotification& report);

    void PostPositionChanged();
    void ClearPositionPosted();

    // Whether the host has asked, since the last call, that the play position be looked for afresh.
    bool TakeForceFollow();
    void SetForceFollow();

private:
    void PostList(DWORD flags);

    mutable CriticalSection m_lock;
    std::vector<RZLNotification> m_queue;
    HWND m_window = nullptr;
    bool m_news = false;
    bool m_listPosted = false;
    bool m_positionPosted = false;
    bool m_forceFollow = false;
};

}  // namespace plugin
