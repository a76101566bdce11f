// The connection points on which plug-ins advise their sinks.
#pragma once

#include "host/call_gate.h"
#include "host/com.h"

#include <ocidl.h>
#include <olectl.h>

#include <map>
#include <mutex>
#include <vector>

namespace host
{

// The sinks of one interface, for any thread.
template <class Sink>
class ConnectionPoint : public Lent<IConnectionPoint>
{
public:
    // Both are kept by reference and must outlive this object.
    ConnectionPoint(IConnectionPointContainer& container, CallGate& gate) : m_container(container), m_gate(gate) {}

    // A copy, so that the caller holds no lock of this object while it calls them.
    std::vector<Ref<Sink>> Sinks() const
    {
        const std::scoped_lock lock(m_mutex);
        std::vector<Ref<Sink>> sinks;
        // Sinks come in the order of their cookies. Each copy holds a reference, so a sink
        // unadvised meanwhile lives on until the caller drops it.
        for (const auto& [cookie, sink] : m_sinks)
            sinks.push_back(sink);
        return sinks;
    }

    STDMETHODIMP GetConnectionInterface(IID* id) override
    {
        *id = __uuidof(Sink);
        return S_OK;
    }

    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override
    {
        return m_container.QueryInterface(IID_PPV_ARGS(container));
    }

    STDMETHODIMP Advise(IUnknown* object, DWORD* cookie) override
    {
        // The gate comes first, so its failure wins over one about the arguments.
        RETURN_ON_FAILURE(m_gate.Admit(HostCall::Advise));
        if (!object || !cookie)
            return E_POINTER;
        Ref<Sink> sink;
        // Asked before the lock is taken: the sink's own code runs here and may call back, and the
        // mutex is not recursive.
        if (FAILED(object->QueryInterface(IID_PPV_ARGS(sink.GetAddressOf()))))
            return CONNECT_E_CANNOTCONNECT;
        const std::scoped_lock lock(m_mutex);
        *cookie = ++m_lastCookie;
        // A sink advised twice has two cookies and two entries, and needs Unadvise for each.
        m_sinks.emplace(*cookie, sink);
        return S_OK;
    }

    STDMETHODIMP Unadvise(DWORD cookie) override
    {
        RETURN_ON_FAILURE(m_gate.Admit(HostCall::Unadvise));
        const std::scoped_lock lock(m_mutex);
        // An unknown cookie, or one already removed, erases nothing.
        return m_sinks.erase(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
    }

    STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

private:
    IConnectionPointContainer& m_container;
    CallGate& m_gate;
    mutable std::mutex m_mutex;
    std::map<DWORD, Ref<Sink>> m_sinks;
    // Raised before it is used, so the first cookie is 1.
    DWORD m_lastCookie = 0;
};

}  // namespace host
