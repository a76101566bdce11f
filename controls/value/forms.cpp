// Creating a value control as a window, and passing its window messages on to it.
#include "controls/value/forms.h"

#include "controls/painting.h"
#include "controls/window_class.h"

namespace value
{
namespace
{

LRESULT OnCreate(ControlFactory create, HWND window, const CREATESTRUCTW& request)
{
    Control* control =
        create({static_cast<DWORD>(request.style), window, request.hwndParent, reinterpret_cast<DWORD>(request.hMenu),
                reinterpret_cast<LPARAM>(request.lpCreateParams)});
    // Answering WM_CREATE with -1 makes the system destroy the window and the creation call fail.
    if (!control)
        return -1;
    // The slot is filled before the control's own setup, so that messages sent to the window
    // during that setup already reach the control.
    SetWindowLongPtrW(window, kInstanceSlot, reinterpret_cast<LONG_PTR>(control));
    control->OnWindowCreated();
    control->Move(ClientRect(window));
    return 0;
}

Answer OnWindowMessage(Control& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DESTROY:
        // Cleared first, so that messages arriving during or after retirement, such as
        // WM_NCDESTROY, go to the default procedure.
        SetWindowLongPtrW(window, kInstanceSlot, 0);
        control.Retire();
        return 0;
    case WM_SIZE: control.Move(ClientRect(window)); return 0;
    case WM_PAINT: PaintBuffered(window, [&control](HDC dc) { control.Paint(dc); }); return 0;
    // Answering here keeps the default procedure from erasing with the class brush.
    case WM_ERASEBKGND: return 0;
    case WM_GETDLGCODE: return control.DialogCode();
    // The menu is suppressed during tracking. Otherwise the empty answer lets the default
    // procedure pass the message to the parent.
    case WM_CONTEXTMENU: return control.IsTracking() ? Answer{0} : Answer{};
    default: return control.OnMessage(message, wParam, lParam);
    }
}

}  // namespace

LRESULT DispatchToControl(ControlFactory create, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(create, window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    // The slot is empty for messages that precede WM_CREATE, such as WM_NCCREATE, and again after
    // WM_DESTROY.
    if (auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(window, kInstanceSlot)))
    {
        // The hold spans the whole handling, including a WM_DESTROY that retires the control.
        const Control::Hold hold(*control);
        if (const Answer answer = OnWindowMessage(*control, window, message, wParam, lParam))
            return *answer;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int SteppedWindowValue(HWND window, const Traits& traits, WPARAM code, Steps steps)
{
    // Asks through messages, so the caller needs just the window and not the control behind it.
    const auto ask = [window](UINT message) { return static_cast<int>(SendMessageW(window, message, 0, 0)); };
    const Range range{ask(VCM_GETMIN), ask(VCM_GETMAX)};
    const StepRule rule = traits.Steps(GetWindowLongW(window, GWL_STYLE));
    return Stepped(ask(VCM_GETVALUE), LOWORD(code), range, steps, rule, IsCtrlDown());
}

}  // namespace value
