// Answering the host: interfaces and references, attaching and detaching, the view, the lists and the ports.
#include "plugin/object/plugin.h"

#include "plugin/lists/key_lists.h"
#include "support/instance/instance.h"
#include "support/kit/result.h"
#include "support/language/language.h"

#include <bit>

namespace
{

// Answers the host for the plug-in object, handing list, port and view calls to the parts that
// hold the state. Init has to run before QueryInterface can serve the tear-offs' interfaces.
// Attach begins with Detach, connects the host link and the sinks, and then reads the resolution
// and the ports. Detach drops what depends on the host's handles but leaves the view in place, and
// Destroy ends by detaching.
constexpr wchar_t kClipboardFormat[] = L"Orva RZL 1.0";

}  // namespace

CVqRZLPlugin::CVqRZLPlugin(DWORD capabilities) : m_capabilities(capabilities) {}

CVqRZLPlugin::~CVqRZLPlugin() = default;

STDMETHODIMP CVqRZLPlugin::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    // A tear-off hands out its own pointer and counts the reference, so these branches return
    // before the AddRef below.
    if (id == IID_IRZLInputSink)
        return m_tearOffs.inputSink->QueryInterface(id, object);
    if (id == IID_IPersistStream || id == IID_IPersist)
        return m_tearOffs.stream->QueryInterface(id, object);

    // Two bases derive from IUnknown, and COM requires the same IUnknown pointer each time, so it
    // is always the one of IRZLPlugin.
    if (id == IID_IUnknown || id == IID_IRZLPlugin)
        *object = static_cast<IRZLPlugin*>(this);
    else if (id == IID_IRZLLanguage)
        *object = static_cast<IRZLLanguage*>(this);
    else
        return m_tearOffs.pages->QueryInterface(id, object);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CVqRZLPlugin::AddRef()
{
    return ++m_references;
}

STDMETHODIMP_(ULONG) CVqRZLPlugin::Release()
{
    // The count is copied because Destroy frees the object, after which the member can no longer
    // be read.
    const ULONG references = --m_references;
    if (references == 0)
        Destroy(RZL_DESTROY_FREE);
    return references;
}

STDMETHODIMP CVqRZLPlugin::SetLanguage(LCID locale)
{
    return VqLang_UpdateKernelLCID(LibraryLang(), locale, 0) ? S_OK : E_FAIL;
}

STDMETHODIMP CVqRZLPlugin::Attach(IUnknown* host, IRZLMidiOutput* output, DWORD flags, DWORD, DWORD* capabilities)
{
    // Comes before the checks, so even a refused call leaves the object detached from its former
    // host.
    Detach();
    if (!(flags & RZL_ATTACH_MIDI))
        return E_FAIL;
    if (!host)
        return E_POINTER;
    // In and out: the host passes what it offers and gets back what both sides have. An offer of 7
    // against capabilities of 2 leaves 2.
    if (capabilities)
        *capabilities &= m_capabilities;
    if (const HRESULT result = Connect(host, output); FAILED(result))
    {
        Detach();
        return result;
    }
    m_quantizer.ReadResolution();
    m_ports.Reload();
    return S_OK;
}

HRESULT CVqRZLPlugin::Connect(IUnknown* host, IRZLMidiOutput* output)
{
    // The link comes before the sinks, because reports may arrive as soon as a sink is advised.
    // Attach undoes a connection that fails partway.
    RETURN_IF_FAILED(m_host.Connect(host, output));
    RETURN_IF_FAILED(m_notifyConnection.Advise(host, IID_IRZLNotifySink, m_tearOffs.notifySink.Get()));
    return m_positionConnection.Advise(host, IID_IRZLPositionSink, m_tearOffs.positionSink.Get());
}

STDMETHODIMP CVqRZLPlugin::Detach()
{
    // The sinks go first, so that no report is queued behind the emptying of the mailbox below.
    m_notifyConnection.Unadvise();
    m_positionConnection.Unadvise();
    m_host.Disconnect();

    // This host's handles would mean something else to the next.
    m_mailbox.TakeAll();
    m_events.Clear();
    m_pending = {};
    return S_OK;
}

STDMETHODIMP_(void) CVqRZLPlugin::Destroy(DWORD flags)
{
    m_tearOffs.Cut();
    // Called here and not from the destructor, where a virtual call would no longer reach the
    // derived class.
    OnCleanup();
    Detach();
    // Without the flag only the destructor runs and the memory stays with the caller. The last
    // Release always frees it.
    if (flags & RZL_DESTROY_FREE)
        delete this;
    else
        this->~CVqRZLPlugin();
}

STDMETHODIMP CVqRZLPlugin::Init()
{
    OnInit();
    RETURN_IF_FAILED(m_tearOffs.Create(*this));
    RegisterClipboardFormatW(kClipboardFormat);
    return S_OK;
}

STDMETHODIMP CVqRZLPlugin::DropView(CVqPluginView* page)
{
    // A null page is accepted only when there is no view. The page is not compared with the view
    // that is dropped.
    return !page && m_view ? E_UNEXPECTED : SetView(nullptr);
}

STDMETHODIMP CVqRZLPlugin::SetView(CVqPluginView* page)
{
    // The mailbox changes windows first, so nothing more is posted to the old page while it is
    // being released.
    m_mailbox.SetWindow(page ? page->Window() : nullptr);
    // A page that is released looks whether it is still the view, so the old one goes last.
    ComPtr<CVqPluginView> other(page);
    m_view.Swap(other);
    return S_OK;
}

STDMETHODIMP CVqRZLPlugin::RebuildLists(BOOL reset)
{
    return m_events.RebuildLists(reset);
}

STDMETHODIMP CVqRZLPlugin::LoadTracks()
{
    return m_events.RebuildLists(true);
}

STDMETHODIMP CVqRZLPlugin::LoadBlocks(tVQLIST* blocks, RZLHandle track)
{
    return plugin::AppendBlockKeys(m_host, track, blocks);
}

STDMETHODIMP CVqRZLPlugin::SelectTrackBlock(int trackIndex, int blockIndex)
{
    m_events.Select(trackIndex, blockIndex);
    return m_events.Update();
}

STDMETHODIMP CVqRZLPlugin::AddBlockEvents(int trackIndex, int)
{
    return m_events.ReloadTrack(trackIndex);
}

STDMETHODIMP CVqRZLPlugin::LoadBlockEvents(tVQLIST* events, RZLHandle track, RZLHandle block)
{
    return plugin::MergeEventKeys(m_host, {track, block, 0}, m_events.Filter(), events);
}

STDMETHODIMP_(DWORD) CVqRZLPlugin::GetUsedChannelMask()
{
    return m_tracks.GetUsedChannelMask();
}

STDMETHODIMP_(int) CVqRZLPlugin::GetUsedChannelCount()
{
    // A mask of binary 101 gives 2. One track without a channel of its own makes this the full
    // channel count.
    return std::popcount(m_tracks.GetUsedChannelMask());
}

STDMETHODIMP_(LONG) CVqRZLPlugin::GetPortId(RZLPortKind kind)
{
    return m_ports.OfKind(kind).SelectedId();
}

STDMETHODIMP CVqRZLPlugin::SetPortId(RZLPortKind kind, LONG id)
{
    m_ports.OfKind(kind).Select(id);
    return S_OK;
}
