// Creating and attaching the editor's object, its page, notes played live, the reports it marks, and its settings.
#include "plugin/object/list_editor_plugin.h"

#include "support/kit/result.h"

namespace
{

// Known only inside the module: it gives the C++ object itself.
constexpr IID kSelfId{0x5B0D7E31, 0x92C4, 0x4A6F, {0x8D, 0x17, 0x3E, 0xA9, 0x60, 0xC2, 0x4B, 0xF5}};

// What the input sink reports on either side of its value.
constexpr DWORD kInputState = 2;

}  // namespace

CListEditorPlugin::CListEditorPlugin() : CVqRZLPlugin(RZL_CAPABILITY_INPUT)
{
    Events().Select(plugin::kDefaultTrackIndex);
}

HRESULT CListEditorPlugin::Create(ComPtr<CListEditorPlugin>& object)
{
    // The reference count starts at zero, so this pointer takes the first reference before Init
    // runs. If Init fails, releasing it destroys the half-made object.
    const ComPtr<CListEditorPlugin> created(new CListEditorPlugin);
    if (!created)
        return E_OUTOFMEMORY;
    RETURN_IF_FAILED(created->Init());
    object = created;
    return S_OK;
}

HRESULT CListEditorPlugin::From(IUnknown* unknown, ComPtr<CListEditorPlugin>& object)
{
    // The pointer may be any of the object's interfaces, so IRZLPlugin is asked for first and the
    // private id is then put to the object itself.
    ComPtr<IRZLPlugin> plugin;
    RETURN_IF_FAILED(unknown->QueryInterface(IID_PPV_ARGS(plugin.GetAddressOf())));
    return plugin->QueryInterface(kSelfId, reinterpret_cast<void**>(object.ReleaseAndGetAddressOf()));
}

STDMETHODIMP CListEditorPlugin::QueryInterface(REFIID id, void** object)
{
    // A null output goes to the base as well, which answers E_POINTER.
    if (id != kSelfId || !object)
        return CVqRZLPlugin::QueryInterface(id, object);
    *object = this;
    AddRef();
    return S_OK;
}

STDMETHODIMP CListEditorPlugin::Attach(IUnknown* host, IRZLMidiOutput* output, DWORD flags, DWORD reserved,
                                       DWORD* capabilities)
{
    // Settings that were loaded before there were any ports name theirs too.
    const bool hadPorts = !Ports().Inputs().All().empty();
    // The base detaches and reloads the ports, so whether there were any has to be noted before
    // this call.
    RETURN_IF_FAILED(CVqRZLPlugin::Attach(host, output, flags, reserved, capabilities));
    // Only when there were no inputs before is the port from the settings selected; on a later
    // attach it would override a choice made since.
    if (!hadPorts)
        Ports().Inputs().SelectByGuid(m_settings.inputPort);
    return S_OK;
}

STDMETHODIMP CListEditorPlugin::GetPages(CAUUID* pages)
{
    if (!pages)
        return E_POINTER;
    *pages = {};
    // The caller frees this array with CoTaskMemFree, so it has to come from the COM allocator.
    auto* ids = static_cast<GUID*>(CoTaskMemAlloc(sizeof(GUID)));
    if (!ids)
        return E_OUTOFMEMORY;
    *ids = CLSID_ListEditorPage;
    *pages = {1, ids};
    return S_OK;
}

STDMETHODIMP CListEditorPlugin::OnMidiInput(IRZLMidiInputSource* source, const RZLInputInfo* info)
{
    if (!source || !info)
        return E_POINTER;
    // Nothing is read from the source without a page to show it, a note-on among the kinds, and a
    // selected input port.
    const bool wanted = View() && (info->kinds & RZL_KIND_NOTE_ON) && Ports().Inputs().HasSelection();
    const HRESULT result = wanted ? PassNotesToView(*source) : S_OK;
    // The filter is cleared on every path, also after a failure, so that the source is not left
    // restricted to one port. An earlier failure takes precedence over the result of clearing.
    const HRESULT cleared = source->SetFilter(nullptr, 0);
    return FAILED(result) ? result : cleared;
}

// The events stay the source's.
HRESULT CListEditorPlugin::PassNotesToView(IRZLMidiInputSource& source)
try
{
    // Holds a reference of its own, so that the page outlives the loop even if the view is
    // replaced meanwhile.
    const ComPtr<CVqPluginView> view(View());
    const LONG port = Ports().Inputs().SelectedId();
    const RZLInputFilter filter{1, &port};
    RETURN_IF_FAILED(source.SetFilter(&filter, 0));

    DWORD more = 0;
    // The first pass is forced, because more is still zero until GetFirst sets it. If more reads
    // 2, 1 and 0 after successive calls, there are three passes.
    for (bool first = true; first || more != 0; first = false)
    {
        BOOL found = FALSE;
        RZLMidiEvent event{};
        RETURN_IF_FAILED(first ? source.GetFirst(&found, &event, &more, RZL_KIND_NOTE_ON)
                               : source.GetNext(&found, &event, &more, RZL_KIND_NOTE_ON));
        // A call that finds no event does not end the loop; only more reaching zero or a failure
        // does.
        if (found && event.kind == RZL_KIND_NOTE_ON)
            view->OnLiveNote(event);
    }
    return S_OK;
}
CATCH_RETURN_HRESULT()

STDMETHODIMP CListEditorPlugin::GetInputState(DWORD* first, DWORD* value, DWORD* last)
{
    if (!first || !value || !last)
        return E_POINTER;
    *first = *last = kInputState;
    *value = m_inputValue;
    return S_OK;
}

STDMETHODIMP CListEditorPlugin::SetInputValue(DWORD value)
{
    m_inputValue = value;
    return S_OK;
}

STDMETHODIMP CListEditorPlugin::OnNotifyDE0(const RZLNotification* report, BOOL fromSink)
{
    const HRESULT result = CVqRZLPlugin::OnNotifyDE0(report, fromSink);
    // A report that the base applies at once is not queued, so without this mark OnNotification
    // might post nothing to the view.
    if (fromSink && (report->flags & RZL_CHANGE_CHANGED))
        Reports().MarkNewsUnlessPosted();
    return result;
}

STDMETHODIMP CListEditorPlugin::OnNotifyDE9(const RZLNotification* report, BOOL fromSink)
{
    const HRESULT result = CVqRZLPlugin::OnNotifyDE9(report, fromSink);
    // Asked only from the sink: the base queues this report, and its replay must not ask a second
    // time.
    if (fromSink && (report->viewFlags & RZL_VIEW_FOLLOW))
        Reports().SetForceFollow();
    return result;
}

STDMETHODIMP CListEditorPlugin::Load(IStream* stream)
{
    if (!stream)
        return E_POINTER;
    plugin::SettingsRecord record{};
    // Everything is read into a local record first, so a failure changes no setting. S_FALSE also
    // keeps the current settings, but counts as a successful load.
    if (const HRESULT result = plugin::ReadSettings(*stream, record); result != S_OK)
        return FAILED(result) ? result : S_OK;

    m_settings.autoAdvance = record.autoAdvance;
    m_settings.stepSizeIndex = record.stepSizeIndex;
    m_settings.stepDurationIndex = record.stepDurationIndex;
    m_settings.inputPort = record.inputPort;
    m_settings.lastKind = record.lastKind;
    m_settings.lastDataByte = record.lastDataByte;
    // The record holds only a track, so the selected block is kept.
    Events().Select(record.trackIndex, Events().SelectedBlock());
    Events().SetFilter({record.kindMask, record.channelMask});
    // This takes effect when the ports are already there; otherwise Attach repeats it from
    // m_settings.inputPort.
    Ports().Inputs().SelectByGuid(record.inputPort);
    // Only the lowest bit counts: the -1 that Save writes gives 1, and 0 gives 0.
    SetAudition(record.audition & 1);
    return S_OK;
}

STDMETHODIMP CListEditorPlugin::Save(IStream* stream, BOOL)
{
    if (!stream)
        return E_POINTER;
    // Track, filter, port and audition are taken from the parts that use them, since m_settings
    // does not follow changes made there.
    const plugin::SettingsRecord record{
        .autoAdvance = m_settings.autoAdvance,
        .stepSizeIndex = m_settings.stepSizeIndex,
        .stepDurationIndex = m_settings.stepDurationIndex,
        .trackIndex = Events().SelectedTrack(),
        .reserved = m_settings.reserved,
        .kindMask = Events().Filter().kinds,
        .channelMask = Events().Filter().channels,
        .inputPort = Ports().Inputs().SelectedGuid(),
        .lastKind = m_settings.lastKind,
        .lastDataByte = m_settings.lastDataByte,
        .audition = IsAuditionOn() ? -1 : 0,
    };
    return plugin::WriteSettings(*stream, record);
}

STDMETHODIMP CListEditorPlugin::GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_POINTER;
    size->QuadPart = plugin::kSettingsStreamSize;
    return S_OK;
}
