#include "controls/value/forms.h"

#include "controls/painting.h"
#include "support/window/window.h"

namespace value
{
namespace
{

constexpr int kControlSlot = 0;

LRESULT OnCreate(ControlFactory create, HWND window, const CREATESTRUCTW& request)
{
    Control* control =
        create({static_cast<DWORD>(request.style), window, request.hwndParent, reinterpret_cast<DWORD>(request.hMenu),
                reinterpret_cast<LPARAM>(request.lpCreateParams)});
    if (!control)
        return -1;
    SetWindowLongPtrW(window, kControlSlot, reinterpret_cast<LONG_PTR>(control));
    control->OnWindowCreated();
    control->Move(ClientRect(window));
    return 0;
}

Answer OnWindowMessage(Control& control, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DESTROY:
        SetWindowLongPtrW(window, kControlSlot, 0);
        control.Retire();
        return 0;
    case WM_SIZE: control.Move(ClientRect(window)); return 0;
    case WM_PAINT: PaintBuffered(window, [&control](HDC dc) { control.Paint(dc); }); return 0;
    case WM_ERASEBKGND: return 0;
    case WM_GETDLGCODE: return control.DialogCode();
    case WM_CONTEXTMENU: return control.IsTracking() ? Answer{0} : Answer{};
    default: return control.OnMessage(message, wParam, lParam);
    }
}

}  // namespace

LRESULT DispatchToControl(ControlFactory create, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(create, window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
    if (auto* control = reinterpret_cast<Control*>(GetWindowLongPtrW(window, kControlSlot)))
    {
        const Control::Hold hold(*control);
        if (const Answer answer = OnWindowMessage(*control, window, message, wParam, lParam))
            return *answer;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

BOOL RegisterControlClass(HINSTANCE module, const wchar_t* className, WNDPROC windowProc, HCURSOR cursor)
{
    WNDCLASSW windowClass{};
    windowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;
    windowClass.lpfnWndProc = windowProc;
    windowClass.cbWndExtra = sizeof(Control*);
    windowClass.hInstance = module;
    windowClass.hCursor = cursor;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    return VqRegisterClass(&windowClass) != 0;
}

int SteppedWindowValue(HWND window, const Traits& traits, WPARAM code, Steps steps)
{
    const auto ask = [window](UINT message) { return static_cast<int>(SendMessageW(window, message, 0, 0)); };
    const Range range{ask(VCM_GETMIN), ask(VCM_GETMAX)};
    const StepRule rule = traits.Steps(GetWindowLongW(window, GWL_STYLE));
    return Stepped(ask(VCM_GETVALUE), LOWORD(code), range, steps, rule, IsCtrlDown());
}

}  // namespace value
