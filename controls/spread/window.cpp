// The grid's window class and procedure.

#include "controls/spread/commands.h"
#include "controls/spread/grid.h"
#include "controls/spread/keyboard.h"
#include "controls/spread/messages.h"
#include "controls/spread/painter.h"
#include "support/activation/activation.h"
#include "support/kit/result.h"
#include "support/theme/theme.h"

#include <memory>

namespace spread
{
namespace
{

using InstReference = std::shared_ptr<SpreadInst>;

InstReference* ReferenceOf(HWND window)
{
    return reinterpret_cast<InstReference*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void OnCreate(HWND window, const CREATESTRUCTW& creation)
{
    auto* reference = new InstReference(std::make_shared<SpreadInst>(window, creation));
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(reference));
    if ((*reference)->options.border)  // The client area was computed before there was a grid to ask.
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void OnDestroy(SpreadInst& grid)
{
    delete ReferenceOf(grid.window);
    SetWindowLongPtrW(grid.window, GWLP_USERDATA, 0);
    grid.OnDestroy();
}

// The line at the left of the grid doubles as the window's border.
LRESULT OnCalcSize(const SpreadInst& grid, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProcW(grid.window, WM_NCCALCSIZE, wParam, lParam);
    if (grid.options.border)
        --reinterpret_cast<RECT*>(lParam)->left;
    return result;
}

LRESULT OnHitTest(SpreadInst& grid, LPARAM screenPoint)
{
    const LRESULT hit = DefWindowProcW(grid.window, WM_NCHITTEST, 0, screenPoint);
    POINT point = PointFromLParam(screenPoint);
    if (hit == HTCLIENT && ScreenToClient(grid.window, &point))
        grid.pointer.Locate(point);
    return hit;
}

LRESULT OnMouseActivate(const SpreadInst& grid, WPARAM wParam, LPARAM lParam)
{
    const bool eat = !grid.options.HasEx(SPS_EX_CLICKTHROUGH) && GetActiveWindow() != GetAncestor(grid.window, GA_ROOT);
    const LRESULT answer = DefWindowProcW(grid.window, WM_MOUSEACTIVATE, wParam, lParam);
    return eat ? MA_ACTIVATEANDEAT : answer;
}

LRESULT OnMouse(SpreadInst& grid, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = grid.pointer.OnMouse(message, wParam, lParam);
    grid.tooltip.Update();
    return result;
}

void OnTimer(SpreadInst& grid, WPARAM timer)
{
    if (timer == kTooltipTimer)
        grid.tooltip.OnTimer();
    else if (timer == kHeaderDragTimer || timer == kCellDragTimer)
        grid.pointer.OnTimer();
    else
        grid.controls.PassToHeld(WM_TIMER, timer, 0);
}

void OnCaptureEnding(SpreadInst& grid, UINT message, LPARAM newHolder)
{
    if (reinterpret_cast<HWND>(newHolder) != grid.window && !grid.controls.PassToHeld(message, 0, newHolder))
        grid.pointer.Cancel();
}

void OnThemeChanged(SpreadInst& grid)
{
    XPTheme_Handle_WM_THEMECHANGED(nullptr, grid.window);
    grid.InvalidateLayout();
}

// Nothing for a message that is left to the system.
std::optional<LRESULT> Dispatch(SpreadInst& grid, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER && message <= SPM_ENABLESCROLLBAR)
        return OnOwnerMessage(grid, message, wParam, lParam);
    if (message >= WM_MOUSEMOVE && message <= WM_XBUTTONDBLCLK)
        return OnMouse(grid, message, wParam, lParam);

    switch (message)
    {
    case WM_DESTROY: OnDestroy(grid); return 0;
    case WM_NCCALCSIZE: return OnCalcSize(grid, wParam, lParam);
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED && lParam != 0)
            grid.OnSize();
        return 0;
    case WM_SHOWWINDOW:
        if (wParam)
            grid.SetCurrent(grid.selection.current, Select::No);
        return std::nullopt;
    case WM_SETTEXT: return lParam ? std::nullopt : std::optional<LRESULT>(0);
    case WM_SETFONT: grid.SetFont(reinterpret_cast<HFONT>(wParam)); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(grid.Font());
    case WM_DROPFILES: PostMessageW(GetParent(grid.window), message, wParam, lParam); return 0;

    case WM_PAINT: OnPaint(grid); return 0;
    case WM_ERASEBKGND: OnEraseBackground(grid, reinterpret_cast<HDC>(wParam)); return 1;
    case WM_ENABLE: RedrawWindow(grid.window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); return 0;
    case WM_SYSCOLORCHANGE: grid.InvalidateLayout(); return 0;
    case WM_THEMECHANGED: OnThemeChanged(grid); return 0;

    case WM_NCHITTEST: return OnHitTest(grid, lParam);
    case WM_SETCURSOR:
        if (reinterpret_cast<HWND>(wParam) != grid.window || LOWORD(lParam) != HTCLIENT)
            return std::nullopt;
        grid.pointer.ShowCursor();
        return TRUE;
    case WM_MOUSEACTIVATE: return OnMouseActivate(grid, wParam, lParam);
    case WM_MOUSELEAVE: grid.tooltip.Update(); return 0;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED: OnCaptureEnding(grid, message, lParam); return std::nullopt;
    case WM_TIMER: OnTimer(grid, wParam); return 0;
    case WM_HSCROLL: grid.OnScroll(SB_HORZ, LOWORD(wParam), HIWORD(wParam)); return 0;
    case WM_VSCROLL: grid.OnScroll(SB_VERT, LOWORD(wParam), HIWORD(wParam)); return 0;

    case WM_SETFOCUS:
    case WM_KILLFOCUS: grid.OnFocus(message == WM_SETFOCUS, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_GETDLGCODE: return DialogCode(grid, wParam);
    case WM_KEYDOWN: OnKeyDown(grid, wParam, lParam); return 0;
    case WM_KEYUP: return 0;
    case WM_CHAR: OnChar(grid, wParam, lParam); return 0;
    case WM_CONTEXTMENU: OnContextMenu(grid); return 0;
    case WM_COMMAND:
        // Embedded controls send theirs under the number of their row, which may look like one of the edit's ids.
        if (reinterpret_cast<HWND>(lParam) != grid.window)
            grid.edit.OnCommand(LOWORD(wParam), HIWORD(wParam), lParam);
        return 0;

    case WM_CUT:
    case WM_COPY: return CopyToClipboard(grid, message);
    case WM_PASTE: return Paste(grid);
    case WM_CLEAR:
    case WM_UNDO:
    case SPM_REDO:
    case SPM_SELECTALL: RunCommand(grid, message); return 0;
    case WM_DESTROYCLIPBOARD: RunQuietly(grid, message); return 0;
    default: return std::nullopt;
    }
}

LRESULT CALLBACK GridProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
try
{
    if (message == WM_CREATE)
    {
        OnCreate(window, *reinterpret_cast<const CREATESTRUCTW*>(lParam));
        return 0;
    }
    if (const InstReference* reference = ReferenceOf(window))
    {
        const InstReference grid = *reference;
        if (const std::optional<LRESULT> result = Dispatch(*grid, message, wParam, lParam))
            return *result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
CATCH_RETURN(message == WM_CREATE ? -1 : 0)

}  // namespace
}  // namespace spread

BOOL WINAPI SpreadInitialize(HINSTANCE instance, const wchar_t* className)
{
    if (!spread::RegisterEditClass(instance))
        return FALSE;
    if (WNDCLASSW existing; InModuleContext(GetClassInfoW, instance, className, &existing))
        return TRUE;

    WNDCLASSW record{};
    record.style = CS_GLOBALCLASS | CS_DBLCLKS;
    record.lpfnWndProc = spread::GridProc;
    record.hInstance = instance;
    record.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    record.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    record.lpszClassName = className;
    return InModuleContext(RegisterClassW, &record);
}

BOOL WINAPI SpreadTerminate(HINSTANCE instance, const wchar_t* className)
{
    return InModuleContext(UnregisterClassW, className, instance);
}

void SpreadShutdown()
{
    spread::UnregisterEditClass();
}
