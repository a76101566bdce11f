// The plug-in's object, created through its module's entry points and attached to a host.
#pragma once

#include "host/host.h"
#include "plugin/wire/plugin.h"

#include <span>

namespace host
{

// An entry point of the module, or null.
template <class Proc>
Proc EntryPoint(HMODULE module, const char* name)
{
    return reinterpret_cast<Proc>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

// A module's plug-in object, attached to a host for as long as this lives. The module stays the caller's.
class PluginObject
{
public:
    PluginObject() = default;
    ~PluginObject() { Close(); }
    PluginObject(const PluginObject&) = delete;
    PluginObject& operator=(const PluginObject&) = delete;

    HRESULT Open(HMODULE module, Host& host);
    void Close();

    HMODULE Module() const { return m_module; }
    IRZLPlugin* Get() const { return m_plugin.Get(); }

    HRESULT SetLanguage(LCID locale) const;
    HRESULT LoadSettings(std::span<const BYTE> settings) const;
    HRESULT SaveSettings(Bytes& settings) const;

    // Hands over short events that came in, each with the id of its port. Call it on the plug-in's thread.
    HRESULT DeliverInput(std::span<const Event> events) const;

private:
    HMODULE m_module = nullptr;
    Ref<IRZLPlugin> m_plugin;
};

}  // namespace host
