// The module's own activation context. Its manifest asks for common controls 6, but a window gets the version of
// whichever context is active when it is created, and that is the host's unless we say otherwise.
#pragma once

#include "support/kit/api.h"

#include <type_traits>

// Keeps the module's context active on this thread. The last error survives the end of the scope.
class ActivationScope
{
public:
    ActivationScope();
    ~ActivationScope();
    ActivationScope(const ActivationScope&) = delete;
    ActivationScope& operator=(const ActivationScope&) = delete;

private:
    ULONG_PTR m_cookie = 0;
    bool m_active = false;
};

// Calls a Windows function inside the module's context: InModuleContext(CreateWindowExW, 0, WC_EDITW, ...).
// Use it for whatever creates windows or dialogs, and for registering and looking up window classes.
// Image lists need none: the loader binds the module's imports through the same manifest.
template <typename Result, typename... Params>
Result InModuleContext(Result(WINAPI* function)(Params...), std::type_identity_t<Params>... arguments)
{
    ActivationScope scope;
    return function(arguments...);
}

// Loads a component from the system folder, never from the current one. Null when it is not there.
HMODULE LoadSystemLibrary(const wchar_t* fileName);
