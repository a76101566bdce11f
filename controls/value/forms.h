// The two forms of a value control: a window, and an instance in its host's memory.
#pragma once

#include "controls/value/control.h"

#include <new>

namespace value
{

using ControlFactory = Control* (*)(const Creation& creation);

LRESULT DispatchToControl(ControlFactory create, HWND window, UINT message, WPARAM wParam, LPARAM lParam);

template <typename Instance>
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const ControlFactory create = [](const Creation& creation) -> Control* {
        return new (std::nothrow) Instance(creation, Instance::WindowScrollProc);
    };
    return DispatchToControl(create, window, message, wParam, lParam);
}

// The value that the step rule gives for a control's window, which is not changed.
int SteppedWindowValue(HWND window, const Traits& traits, WPARAM code, Steps steps);

template <typename Instance, typename ScrollProc>
BOOL Embed(Instance* memory, const Creation& creation, const RECT& size, ScrollProc scrollProc)
{
    static_assert(alignof(Instance) <= 4);
    Instance* instance = new (memory) Instance(creation, scrollProc);
    instance->Move({0, 0, Width(size), Height(size)});
    return TRUE;
}

}  // namespace value
