// Creating and attaching the plug-in's object, its language and settings, and handing it live input.
#include "host/plugin_object.h"

#include "host/records.h"

#include <algorithm>

namespace host
{
namespace
{

// Manages the plug-in's COM object from creation to detachment. Open has to succeed before the
// language, settings and input methods are called, as they query the attached object for the
// interfaces they need. Settings pass through a memory stream as bytes that are not interpreted
// here. Live input is pulled by the plug-in from an InputSource, which borrows the caller's events
// and lives only as long as the OnMidiInput call.
class InputSource : public Lent<IRZLMidiInputSource>
{
public:
    explicit InputSource(std::span<const Event> events) : m_events(events) {}

    STDMETHODIMP SetFilter(const RZLInputFilter* filter, DWORD) override
    {
        // No list means every port, whereas a filter with no ports leaves an empty list that lets
        // nothing through.
        m_ports.reset();
        if (filter)
            m_ports.emplace(filter->ports, filter->ports + filter->portCount);
        return S_OK;
    }

    STDMETHODIMP GetFirst(BOOL* found, RZLMidiEvent* event, DWORD* more, RZLEventKind kinds) override
    {
        *more = 0;
        return GetNext(found, event, more, kinds);
    }

    // `more` is the index to go on from.
    STDMETHODIMP GetNext(BOOL* found, RZLMidiEvent* event, DWORD* more, RZLEventKind kinds) override
    {
        // With a note, a controller and a note, a caller that wants notes gets the first and
        // `more` = 1, then the third and `more` = 0. An index to go on from is at least 1, so 0 is
        // free to mean the end.
        const std::size_t index = FirstWanted(*more, kinds);
        *found = index < m_events.size();
        if (*found)
            *event = ToRecord(m_events[index]);
        *more = FirstWanted(index + 1, kinds) < m_events.size() ? index + 1 : 0;
        return S_OK;
    }

private:
    std::size_t FirstWanted(std::size_t index, RZLEventKind kinds) const
    {
        const auto wanted = [&](const Event& event) {
            return event.kind & kinds && (!m_ports || std::ranges::count(*m_ports, event.port) != 0);
        };
        // An index beyond the end comes back unchanged, which GetNext relies on when it looks past
        // the last event.
        while (index < m_events.size() && !wanted(m_events[index]))
            ++index;
        return index;
    }

    std::span<const Event> m_events;
    std::optional<std::vector<LONG>> m_ports;
};

HRESULT Rewind(IStream& stream)
{
    return stream.Seek({}, STREAM_SEEK_SET, nullptr);
}

}  // namespace

HRESULT PluginObject::Open(HMODULE module, Host& host)
{
    // Whatever was open is detached first, so after a failure Get() returns null.
    Close();
    const auto getInfo = EntryPoint<RZLGetObjectInfoProc>(module, "VqRZLPlug_GetRZLObjectInfo");
    const auto create = EntryPoint<RZLCreateObjectProc>(module, "VqRZLPlug_CreateRZLObject");
    if (!getInfo || !create)
        return HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND);

    CLSID classId{};
    wchar_t name[MAX_PATH];
    DWORD flags = 0;
    RETURN_ON_FAILURE(getInfo(&classId, name, MAX_PATH, &flags));
    if (classId != CLSID_ListEditor)
        return CLASS_E_CLASSNOTAVAILABLE;

    Ref<IUnknown> object;
    Ref<IRZLPlugin> plugin;
    DWORD capabilities = RZL_CAPABILITY_INPUT;
    RETURN_ON_FAILURE(create(object.GetAddressOf()));
    RETURN_ON_FAILURE(object.As(&plugin));
    RETURN_ON_FAILURE(plugin->Attach(host.Identity(), &host, RZL_ATTACH_MIDI, 0, &capabilities));
    // Stored only once Attach has succeeded, so that Close does not detach an object that was
    // never attached.
    m_module = module;
    m_plugin = plugin;
    return S_OK;
}

void PluginObject::Close()
{
    // Runs code of the module, which therefore has to stay loaded until this object is closed or
    // destroyed. A second call finds null and does nothing.
    if (m_plugin)
        m_plugin->Detach();
    m_plugin.Reset();
}

HRESULT PluginObject::SetLanguage(LCID locale) const
{
    Ref<IRZLLanguage> language;
    RETURN_ON_FAILURE(m_plugin.As(&language));
    return language->SetLanguage(locale);
}

HRESULT PluginObject::LoadSettings(std::span<const BYTE> settings) const
{
    Ref<IPersistStream> persist;
    Ref<IStream> stream;
    RETURN_ON_FAILURE(m_plugin.As(&persist));
    // With a null handle the stream allocates its own memory, and TRUE frees that on the final
    // release.
    RETURN_ON_FAILURE(CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()));
    RETURN_ON_FAILURE(stream->Write(settings.data(), settings.size(), nullptr));
    // Writing leaves the position at the end, where Load would find nothing to read.
    RETURN_ON_FAILURE(Rewind(*stream.Get()));
    return persist->Load(stream.Get());
}

HRESULT PluginObject::SaveSettings(Bytes& settings) const
{
    Ref<IPersistStream> persist;
    Ref<IStream> stream;
    STATSTG status{};
    RETURN_ON_FAILURE(m_plugin.As(&persist));
    RETURN_ON_FAILURE(CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()));
    RETURN_ON_FAILURE(persist->Save(stream.Get(), TRUE));
    // The plug-in decides how much it writes, so the size is asked for afterwards. Until then
    // `settings` is untouched if a step fails.
    RETURN_ON_FAILURE(stream->Stat(&status, STATFLAG_NONAME));
    RETURN_ON_FAILURE(Rewind(*stream.Get()));
    settings.resize(status.cbSize.LowPart);
    return stream->Read(settings.data(), settings.size(), nullptr);
}

HRESULT PluginObject::DeliverInput(std::span<const Event> events) const
{
    Ref<IRZLInputSink> sink;
    RETURN_ON_FAILURE(m_plugin.As(&sink));
    InputSource source(events);
    // The union of the kinds tells the sink what is in the batch before it fetches an event.
    RZLInputInfo info{};
    for (const Event& event : events)
        info.kinds |= event.kind;
    return sink->OnMidiInput(&source, &info);
}

}  // namespace host
