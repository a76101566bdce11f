// Queueing the host's reports under the lock, and posting the window once until it takes them.
#include "plugin/notify/mailbox.h"

#include "support/kit/result.h"

#include <utility>

namespace plugin
{

// Holds the waiting reports, and flags that tell whether there is news and whether a message is
// already on its way to the window. Queueing a report marks news, PostListChanged turns news into
// a single message, and TakeAll empties the queue and allows the next one. PostList takes no lock
// itself, so its callers must hold m_lock.
void Mailbox::SetWindow(HWND window)
{
    const LockGuard lock(m_lock);
    if (window == m_window)
        return;
    m_window = window;
    // Messages posted to the old window will not reach the new one, so both kinds may be posted
    // again.
    m_listPosted = m_positionPosted = false;
    if (!m_queue.empty())
        PostList(m_queue.front().flags);
}

HRESULT Mailbox::QueueNotification(const RZLNotification& report)
try
{
    const LockGuard lock(m_lock);
    m_queue.push_back(report);
    m_news = true;
    return S_OK;
}
CATCH_RETURN_HRESULT()

bool Mailbox::IsEmpty() const
{
    const LockGuard lock(m_lock);
    return m_queue.empty();
}

std::vector<RZLNotification> Mailbox::TakeAll()
{
    const LockGuard lock(m_lock);
    m_listPosted = false;
    return std::exchange(m_queue, {});
}

void Mailbox::MarkNews()
{
    const LockGuard lock(m_lock);
    m_news = true;
}

void Mailbox::MarkNewsUnlessPosted()
{
    const LockGuard lock(m_lock);
    m_news = m_news || !m_listPosted;
}

void Mailbox::PostListChanged(const RZLNotification& report)
{
    const LockGuard lock(m_lock);
    if (m_news || (report.flags & RZL_CHANGE_TELL_VIEW))
        PostList(report.flags);
}

void Mailbox::PostPositionChanged()
{
    const LockGuard lock(m_lock);
    // A failed post returns zero, which leaves the flag clear for the next report to try again.
    if (m_window && !m_positionPosted)
        m_positionPosted = PostMessageW(m_window, WM_RZL_POSITION_CHANGED, 0, 0);
}

void Mailbox::ClearPositionPosted()
{
    const LockGuard lock(m_lock);
    m_positionPosted = false;
}

bool Mailbox::TakeForceFollow()
{
    const LockGuard lock(m_lock);
    return std::exchange(m_forceFollow, false);
}

void Mailbox::SetForceFollow()
{
    const LockGuard lock(m_lock);
    // Without a window the request is dropped, not kept for a later one.
    m_forceFollow = m_forceFollow || m_window;
}

void Mailbox::PostList(DWORD flags)
{
    if (m_window && !m_listPosted)
        m_listPosted = PostMessageW(m_window, WM_RZL_LIST_CHANGED, (flags & RZL_CHANGE_TELL_VIEW) != 0, flags);
    // A message still on its way covers this news too; after a failed post the news is kept.
    if (m_listPosted)
        m_news = false;
}

}  // namespace plugin
