// The plug-in's handlers for the host's reports. A call on another thread touches nothing but the mailbox.
#include "plugin/object/plugin.h"

namespace
{

using Handler = HRESULT (STDMETHODCALLTYPE IRZLPlugin::*)(const RZLNotification*, BOOL);

// The topics of the family that the two sides give no meaning. Each has a handler of its own, named for its last byte.
// These are queued from the sink, so that the view refreshes itself once the queue is drained.
constexpr GUID kQueuedTopicE1 = RZLTopicId(0x9DD48DE1);
constexpr GUID kQueuedTopicE4 = RZLTopicId(0x9DD48DE4);
constexpr GUID kQueuedTopicEA = RZLTopicId(0x9DD48DEA);
constexpr GUID kQueuedTopicEE = RZLTopicId(0x9DD48DEE);
// These leave the plug-in nothing to do.
constexpr GUID kIgnoredTopicE3 = RZLTopicId(0x9DD48DE3);
constexpr GUID kIgnoredTopicE5 = RZLTopicId(0x9DD48DE5);
constexpr GUID kIgnoredTopicE7 = RZLTopicId(0x9DD48DE7);
constexpr GUID kIgnoredTopicE8 = RZLTopicId(0x9DD48DE8);
constexpr GUID kIgnoredTopicEB = RZLTopicId(0x9DD48DEB);

constexpr std::pair<GUID, Handler> kHandlers[] = {
    {RZL_NOTIFY_ITEM, &IRZLPlugin::OnNotifyDE0},      {RZL_NOTIFY_PORTS, &IRZLPlugin::OnNotifyDE6},
    {RZL_NOTIFY_TRANSPORT, &IRZLPlugin::OnNotifyDE9}, {RZL_NOTIFY_REFRESH, &IRZLPlugin::OnNotifyDEC},
    {kQueuedTopicE1, &IRZLPlugin::OnNotifyDE1},       {kQueuedTopicE4, &IRZLPlugin::OnNotifyDE4},
    {kQueuedTopicEA, &IRZLPlugin::OnNotifyDEA},       {kQueuedTopicEE, &IRZLPlugin::OnNotifyDEE},
    {kIgnoredTopicE3, &IRZLPlugin::OnNotifyDE3},      {kIgnoredTopicE5, &IRZLPlugin::OnNotifyDE5},
    {kIgnoredTopicE7, &IRZLPlugin::OnNotifyDE7},      {kIgnoredTopicE8, &IRZLPlugin::OnNotifyDE8},
    {kIgnoredTopicEB, &IRZLPlugin::OnNotifyDEB},
};

}  // namespace

HRESULT CVqRZLPlugin::Dispatch(const RZLNotification& report, BOOL fromSink)
{
    for (const auto& [id, handler] : kHandlers)
    {
        if (report.id == id)
            return (this->*handler)(&report, fromSink);
    }
    return OnNotifyOther(&report, fromSink);
}

STDMETHODIMP CVqRZLPlugin::OnNotification(const RZLNotification* report, BOOL fromSink)
{
    if (!report)
        return E_POINTER;
    const HRESULT result = Dispatch(*report, fromSink);
    if (!fromSink)
        m_patcher.Finish();
    else if (result == S_OK)
        m_mailbox.PostListChanged(*report);
    return result;
}

STDMETHODIMP CVqRZLPlugin::DrainNotifications(BOOL discard)
{
    const std::vector<RZLNotification> reports = m_mailbox.TakeAll();
    for (const RZLNotification& report : reports)
    {
        // Whoever discards goes on to rebuild the lists, but not the ports.
        if (!discard || report.id == RZL_NOTIFY_PORTS)
            Dispatch(report, FALSE);
    }
    m_patcher.Finish();
    return reports.empty() ? S_FALSE : S_OK;
}

STDMETHODIMP CVqRZLPlugin::QueueNotification(const RZLNotification* report)
{
    return report ? m_mailbox.QueueNotification(*report) : E_POINTER;
}

STDMETHODIMP CVqRZLPlugin::OnPosition(DWORD, DWORD)
{
    m_mailbox.PostPositionChanged();
    return S_OK;
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDE0(const RZLNotification* report, BOOL fromSink)
{
    if (!fromSink)
        return m_patcher.Replay(*report);
    const plugin::SinkVerdict verdict =
        IsOnOwnThread() ? m_patcher.ApplyAtOnce(*report, m_mailbox.IsEmpty()) : plugin::ListPatcher::Defer(*report);
    return verdict.queue ? QueueNotification(report) : verdict.result;
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDE6(const RZLNotification* report, BOOL)
{
    if (!IsOnOwnThread())
        return QueueNotification(report);
    m_ports.Reload();
    m_mailbox.MarkNews();
    return S_OK;
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDEC(const RZLNotification*, BOOL)
{
    m_mailbox.MarkNews();
    return S_OK;
}

// The rest are queued only so that the view refreshes itself.

STDMETHODIMP CVqRZLPlugin::OnNotifyDE4(const RZLNotification* report, BOOL fromSink)
{
    return fromSink ? QueueNotification(report) : S_FALSE;
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDEE(const RZLNotification* report, BOOL fromSink)
{
    return CVqRZLPlugin::OnNotifyDE4(report, fromSink);
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDEA(const RZLNotification* report, BOOL fromSink)
{
    return fromSink ? QueueNotification(report) : S_OK;
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDE9(const RZLNotification* report, BOOL fromSink)
{
    return CVqRZLPlugin::OnNotifyDEA(report, fromSink);
}

STDMETHODIMP CVqRZLPlugin::OnNotifyDE1(const RZLNotification* report, BOOL fromSink)
{
    CVqRZLPlugin::OnNotifyDEA(report, fromSink);
    return S_OK;
}
