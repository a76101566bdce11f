// What the host's COM objects share: interface ids, references, early returns, and objects lent by their owners.
#pragma once

#include "plugin/wire/host.h"

#include <wrl/client.h>

#include <atomic>

#define RETURN_ON_FAILURE(call)                                                                                        \
    do                                                                                                                 \
    {                                                                                                                  \
        if (const HRESULT failure = (call); FAILED(failure))                                                           \
            return failure;                                                                                            \
    } while (false)

namespace host
{

template <class Interface>
using Ref = Microsoft::WRL::ComPtr<Interface>;

template <class Interface>
inline const IID& kInterfaceId = __uuidof(Interface);

// These two are handed over as arguments and never asked for, so they have no ids of their own.
template <>
inline const IID& kInterfaceId<IRZLMidiOutput> = IID_IUnknown;
template <>
inline const IID& kInterfaceId<IRZLMidiInputSource> = IID_IUnknown;

// A COM object that lives as long as its C++ owner says. Its references are counted, and own nothing.
template <class First, class... Others>
class Lent : public First, public Others...
{
public:
    Lent() = default;
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    virtual ~Lent() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = id == IID_IUnknown ? Identity() : nullptr;
        if (!*object && !(Offer<First>(id, object) || ... || Offer<Others>(id, object)))
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }
    STDMETHODIMP_(ULONG) Release() override { return --m_references; }

    IUnknown* Identity() { return static_cast<First*>(this); }
    LONG References() const { return m_references; }

private:
    template <class Interface>
    bool Offer(REFIID id, void** object)
    {
        if (id == kInterfaceId<Interface>)
            *object = static_cast<Interface*>(this);
        return *object != nullptr;
    }

    std::atomic<LONG> m_references = 0;
};

}  // namespace host
