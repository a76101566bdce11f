// The calls that a plug-in makes on the host, and the gate that each of them passes first.
#pragma once

#include <windows.h>

namespace host
{

enum class HostCall
{
    Any,  // No call in particular: what a gate counts or refuses of every call.
    QueryInterface,
    FindFirst,
    FindNext,
    FindPrevious,
    GetItem,
    ModifyItem,
    InsertItem,
    DeleteItem,
    BeginEdit,
    EndEdit,  // Closes its bracket even when the gate refuses it, so that no lock stays held.
    GetProperty,
    SetProperty,
    ConvertTime,
    TimeToMBT,
    MBTToTime,
    GetResolution,
    GetPorts,
    FindConnectionPoint,
    Advise,  // These two on a connection point.
    Unadvise,
    Send,
};

constexpr int kHostCallCount = static_cast<int>(HostCall::Send) + 1;

// Called on the caller's thread as a call begins, before the song's lock is taken; a failure that it returns is the
// call's result. The host's own gate lets every call through. A stand-in for another host, say one that fails,
// overrides it.
class CallGate
{
public:
    virtual HRESULT Admit(HostCall) { return S_OK; }

protected:
    ~CallGate() = default;
};

}  // namespace host
