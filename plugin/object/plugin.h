// The base of a plug-in object. It answers the host, and is made of parts that its page works with directly.
// The two sinks are called on any thread; everything else belongs to the thread that created the object.
#pragma once

#include "plugin/edit/quantizer.h"
#include "plugin/edit/song_editor.h"
#include "plugin/link/ports.h"
#include "plugin/link/sink_connection.h"
#include "plugin/link/timeline.h"
#include "plugin/lists/list_patcher.h"
#include "plugin/notify/mailbox.h"
#include "plugin/object/tear_offs.h"
#include "plugin/object/view.h"
#include "plugin/text/event_text.h"
#include "support/memory/memory.h"

#include <atomic>

// Declares the object that the host holds, put together from parts that share one host link. The
// host's reports enter through OnNotification, which picks a handler by topic; fromSink tells a
// live report from one replayed by DrainNotifications. Handlers either act at once or queue the
// report in the mailbox, whose message brings the window back to drain it on the object's own
// thread.
constexpr DWORD RZL_DESTROY_FREE = 0x1;  // IRZLPlugin::Destroy frees the object's memory too.

// The constructor and destructor are protected, so only a derived class can create the object, and
// outside code ends it through Release or Destroy, not with delete.
class CVqRZLPlugin : public IRZLPlugin, public IRZLLanguage, public ZeroedObject
{
public:
    // All of these stay safe to use after Detach: they then have no tracks, and their calls fail.
    plugin::HostLink& Host() { return m_host; }
    plugin::Timeline& Time() { return m_timeline; }
    plugin::HostTransport& Transport() { return m_transport; }
    plugin::MidiPorts& Ports() { return m_ports; }
    // Read-only for the page: changes to the tracks go through the event list, which has to keep
    // its selection in step.
    const plugin::TrackList& Tracks() const { return m_tracks; }
    plugin::EventList& Events() { return m_events; }
    plugin::SongEditor& Edits() { return m_edits; }
    plugin::Quantizer& Quantize() { return m_quantizer; }
    plugin::Mailbox& Reports() { return m_mailbox; }
    plugin::EventText Text() { return plugin::EventText(m_host); }

    // Borrowed, without a reference added, and null when there is no page. Whoever calls into the
    // page while the view may change should hold a ComPtr, as PassNotesToView does.
    CVqPluginView* View() const { return m_view.Get(); }

    // Whether events are played as they are selected.
    bool IsAuditionOn() const { return m_audition; }
    void SetAudition(bool on) { m_audition = on; }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP SetLanguage(LCID locale) override;

    STDMETHODIMP Attach(IUnknown* host, IRZLMidiOutput* output, DWORD flags, DWORD reserved,
                        DWORD* capabilities) override;
    STDMETHODIMP Detach() override;
    // The object is gone when this returns, whatever references are still counted.
    STDMETHODIMP_(void) Destroy(DWORD flags) override;
    STDMETHODIMP Init() override;
    STDMETHODIMP DropView(CVqPluginView* page) override;
    STDMETHODIMP SetView(CVqPluginView* page) override;

    // The handlers answer S_OK when they handled a report, S_FALSE when there was nothing to do.
    STDMETHODIMP OnNotification(const RZLNotification* report, BOOL fromSink) override;
    // From the sink on the object's own thread, the patcher may apply the report at once, and is
    // told whether older ones are still waiting. On any other thread the report is only judged for
    // queueing. A replay goes straight to the lists.
    STDMETHODIMP OnNotifyDE0(const RZLNotification* report, BOOL fromSink) override;
    // Answers S_OK even if queueing failed, so OnNotification still goes on to PostListChanged.
    STDMETHODIMP OnNotifyDE1(const RZLNotification* report, BOOL fromSink) override;
    STDMETHODIMP OnNotifyDE4(const RZLNotification* report, BOOL fromSink) override;
    // Reloads the ports on the object's own thread only; elsewhere the report is queued. It is
    // replayed even when the queue is discarded, because rebuilding the lists does not reload
    // ports.
    STDMETHODIMP OnNotifyDE6(const RZLNotification* report, BOOL fromSink) override;
    STDMETHODIMP OnNotifyDE9(const RZLNotification* report, BOOL fromSink) override;
    STDMETHODIMP OnNotifyDEA(const RZLNotification* report, BOOL fromSink) override;
    // Queues nothing: it marks news, which PostListChanged then turns into a message.
    STDMETHODIMP OnNotifyDEC(const RZLNotification* report, BOOL fromSink) override;
    STDMETHODIMP OnNotifyDEE(const RZLNotification* report, BOOL fromSink) override;
    STDMETHODIMP OnNotifyDE3(const RZLNotification*, BOOL) override { return S_FALSE; }
    STDMETHODIMP OnNotifyDE5(const RZLNotification*, BOOL) override { return S_FALSE; }
    STDMETHODIMP OnNotifyDE7(const RZLNotification*, BOOL) override { return S_FALSE; }
    STDMETHODIMP OnNotifyDE8(const RZLNotification*, BOOL) override { return S_FALSE; }
    STDMETHODIMP OnNotifyDEB(const RZLNotification*, BOOL) override { return S_FALSE; }
    STDMETHODIMP OnNotifyOther(const RZLNotification*, BOOL) override { return S_FALSE; }
    // The answer to WM_RZL_LIST_CHANGED. S_FALSE when the queue was empty.
    STDMETHODIMP DrainNotifications(BOOL discard) override;
    // Stores a copy, so the report need not outlive the call.
    STDMETHODIMP QueueNotification(const RZLNotification* report) override;
    // The position itself is not passed on; the window only learns that it has changed.
    STDMETHODIMP OnPosition(DWORD low, DWORD high) override;

    STDMETHODIMP RebuildLists(BOOL reset) override;
    STDMETHODIMP LoadTracks() override;
    STDMETHODIMP LoadBlocks(tVQLIST* blocks, RZLHandle track) override;
    STDMETHODIMP SelectTrackBlock(int trackIndex, int blockIndex) override;
    STDMETHODIMP AddBlockEvents(int trackIndex, int blockIndex) override;
    STDMETHODIMP LoadBlockEvents(tVQLIST* events, RZLHandle track, RZLHandle block) override;
    STDMETHODIMP_(DWORD) GetUsedChannelMask() override;
    STDMETHODIMP_(int) GetUsedChannelCount() override;
    STDMETHODIMP_(LONG) GetPortId(RZLPortKind kind) override;
    STDMETHODIMP SetPortId(RZLPortKind kind, LONG id) override;
    // Runs after the tear-offs are cut but before Detach, so the host link can still be used.
    // OnInit runs before the tear-offs exist.
    STDMETHODIMP OnCleanup() override { return S_OK; }
    STDMETHODIMP OnInit() override { return S_OK; }

protected:
    explicit CVqRZLPlugin(DWORD capabilities);
    virtual ~CVqRZLPlugin();

private:
    HRESULT Connect(IUnknown* host, IRZLMidiOutput* output);
    // A topic without an entry in the handler table goes to OnNotifyOther.
    HRESULT Dispatch(const RZLNotification& report, BOOL fromSink);
    bool IsOnOwnThread() const { return GetCurrentThreadId() == m_threadId; }

    // Starts at zero, not one: the creator has to take a reference before Init, or a passing
    // AddRef and Release would destroy the object.
    std::atomic<ULONG> m_references = 0;
    const DWORD m_capabilities;
    // Taken at construction, so the object must be created on the thread that will use its lists
    // and ports.
    const DWORD m_threadId = GetCurrentThreadId();
    bool m_audition = false;
    ComPtr<CVqPluginView> m_view;
    plugin::TearOffs m_tearOffs;
    plugin::SinkConnection m_notifyConnection;
    plugin::SinkConnection m_positionConnection;
    plugin::Mailbox m_mailbox;

    // Members are built in the order declared and destroyed in reverse. The link has to stay ahead
    // of the parts that are given it, and the tracks ahead of the events.
    plugin::HostLink m_host;
    plugin::Timeline m_timeline{m_host};
    plugin::HostTransport m_transport{m_host};
    plugin::MidiPorts m_ports{m_host};
    plugin::TrackList m_tracks{m_host};
    plugin::EventList m_events{m_host, m_tracks};
    plugin::ListPatcher m_patcher{m_tracks, m_events};
    // Shared by the song editor and the quantizer, so it has to be declared before both. Detach
    // resets it.
    plugin::PendingEdits m_pending;
    plugin::SongEditor m_edits{m_host, m_tracks, m_events, m_pending};
    plugin::Quantizer m_quantizer{m_host, m_transport, m_events, m_pending};
};
