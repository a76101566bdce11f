// An auto-scroll from start to end: the pull of the pointer, the timer that scrolls, and the origin's window.
#include "support/scroll/auto_scroll.h"

#include "resources/cursor_ids.h"
#include "support/activation/activation.h"
#include "support/kit/geometry.h"
#include "support/language/resources.h"
#include "support/scroll/origin_image.h"

#include <algorithm>
#include <utility>

using wheel::kOriginSize;

namespace
{

constexpr wchar_t kOriginClass[] = L"VQ.OriginIcon";
// Only an identifier for SetTimer; the interval comes from the record.
constexpr UINT_PTR kScrollTimer = VQWHEEL_DEFAULT;

// Prepare puts these in place of VQWHEEL_DEFAULT alone, so any other value from the caller, 0
// included, is kept.
constexpr std::pair<int VQAUTOSCROLL::*, int> kTunableDefaults[] = {
    {&VQAUTOSCROLL::originHalfSize, 16},
    {&VQAUTOSCROLL::timerInterval, 75},
    {&VQAUTOSCROLL::pixelsPerStep, 25},
    {&VQAUTOSCROLL::ticksPerHorizontalStep, 3},
};

// Timer ticks since the last horizontal step. It lies outside the record because OnTimer works on
// a copy, where a count would be lost.
int g_horizontalTicks;

// Where the pointer lies along one axis of the origin rectangle.
struct Pull
{
    // The order matters: VqWheel_AutoScrollSetCursor uses these values as indexes into its cursor
    // tables.
    enum Side
    {
        Before,
        Inside,
        After
    } side;
    // Set from `side`, so it must be declared after it. Inside the range it is negative and Steps
    // ignores it.
    int distance;

    // The range includes `low` but not `high`, as PtInRect has it. With 84 to 116, position 60 is
    // Before at distance 24, and 116 is already After at distance 0.
    Pull(int position, int low, int high)
        : side(position < low    ? Before
               : position < high ? Inside
                                 : After),
          distance(side == Before ? low - position : position - high)
    {}

    int Direction() const { return side == Before ? VQWHEEL_BACK : VQWHEEL_FORWARD; }
    int Steps(int pixelsPerStep) const
    {
        // Outside the origin there is at least one step: at 25 pixels a step, distance 24 gives 1
        // and distance 75 gives 3. The inner max keeps a tunable of 0 from dividing by zero.
        return side == Inside ? 0 : std::max(1, distance / std::max(1, pixelsPerStep));
    }
};

// The pulls across and down.
std::pair<Pull, Pull> PointerPull(const VQAUTOSCROLL& scroll)
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(scroll.target, &point);
    const RECT& origin = scroll.originRect;
    return {Pull(point.x, origin.left, origin.right), Pull(point.y, origin.top, origin.bottom)};
}

int ByAxes(const VQAUTOSCROLL& scroll, int horizontalOnly, int verticalOnly, int both)
{
    // The negations compare the flags as truth values, so 2 and 1 count as equal. Neither axis set
    // also gives `both`.
    return !scroll.horizontal == !scroll.vertical ? both : scroll.horizontal ? horizontalOnly : verticalOnly;
}

HCURSOR LibraryCursor(int id)
{
    return VqLoadCursor(nullptr, MAKEINTRESOURCEW(id));
}

// Null once auto-scroll has ended.
VQAUTOSCROLL* RecordOf(HWND originWindow)
{
    return reinterpret_cast<VQAUTOSCROLL*>(GetWindowLongPtrW(originWindow, GWLP_USERDATA));
}

void ScrollHorizontally(const VQAUTOSCROLL& scroll, Pull pull)
{
    const int steps = pull.Steps(scroll.pixelsPerStep);
    // The caller's procedure is called on every such tick, without the wait below, and gets a
    // count of 0 when only the other axis is outside the origin.
    if (scroll.scroll)
        return scroll.scroll(scroll.target, VQWHEEL_HORIZONTAL, pull.Direction(), steps);
    // With 3 ticks per step, two ticks pass and the third scrolls, so at 75 ms the window moves
    // about every 225 ms.
    if (++g_horizontalTicks < scroll.ticksPerHorizontalStep)
        return;

    g_horizontalTicks = 0;
    // Single steps let the loop stop as soon as the target ends auto-scroll while handling one.
    // They also avoid the limit of 5 in VqWheel_ScrollWindow: a pull of 8 steps gives 8 here, but
    // 5 vertically.
    for (int step = 0; step < steps && RecordOf(scroll.originWindow); ++step)
    {
        if (scroll.invalidate)
            InvalidateRect(scroll.target, &scroll.originRect, FALSE);
        VqWheel_ScrollWindow(scroll.target, VQWHEEL_HORIZONTAL, pull.Direction(), 1);
    }
}

void ScrollVertically(const VQAUTOSCROLL& scroll, Pull pull)
{
    const int steps = pull.Steps(scroll.pixelsPerStep);
    if (scroll.scroll)
        scroll.scroll(scroll.target, VQWHEEL_VERTICAL, pull.Direction(), steps);
    else
        VqWheel_ScrollWindow(scroll.target, VQWHEEL_VERTICAL, pull.Direction(), steps);
}

// Takes a copy, because the target may end auto-scroll and free the record while it scrolls.
void OnTimer(const VQAUTOSCROLL scroll)
{
    const auto [across, down] = PointerPull(scroll);
    if (across.side == Pull::Inside && down.side == Pull::Inside)
        return;
    if (scroll.horizontal)
        ScrollHorizontally(scroll, across);
    // Scrolling across may have ended auto-scroll. The copy would not show that, but the window's
    // cleared or vanished record does.
    if (scroll.vertical && RecordOf(scroll.originWindow))
        ScrollVertically(scroll, down);
    // Paints what the horizontal steps invalidated now, instead of when the target's queue runs
    // empty.
    if (scroll.horizontal && !scroll.scroll && scroll.invalidate)
        UpdateWindow(scroll.target);
}

void OnMouse(VQAUTOSCROLL& scroll, UINT message, WPARAM keys, POINT point)
{
    MapWindowPoints(scroll.originWindow, scroll.target, &point, 1);
    // Without the capture the origin window only marks a place, so the target gets the message as
    // if it had been hit itself.
    if (!VqWheel_AutoScrollInProgress(&scroll))
        PostMessageW(scroll.target, message, keys, MAKELPARAM(point.x, point.y));
    else if (message == WM_MOUSEMOVE)
        VqWheel_AutoScrollSetCursor(&scroll);
    else if (message != WM_MBUTTONUP || !PtInRect(&scroll.originRect, point))  // A click in place goes on hands-free.
        VqWheel_AutoScrollTerminate(&scroll);
}

void OnPaint(const VQAUTOSCROLL& scroll)
{
    BitBlt(PaintDc(scroll.originWindow), 0, 0, kOriginSize, kOriginSize, scroll.memoryDc, 0, 0, SRCCOPY);
}

LRESULT CALLBACK VqWheel_OriginWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    VQAUTOSCROLL* scroll = RecordOf(window);
    // There is no record during the messages sent by CreateWindowExW, nor after DestroyOrigin has
    // cleared it.
    if (!scroll)
        return DefWindowProcW(window, message, wParam, lParam);
    // WM_MOUSEWHEEL lies just beyond this range and is handled below; its point is in screen
    // coordinates, while these are in client coordinates.
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
    {
        OnMouse(*scroll, message, wParam, PointFromLParam(lParam));
        return 0;
    }

    switch (message)
    {
    case WM_PAINT: OnPaint(*scroll); return 0;
    // TRUE keeps the class's arrow from replacing the cursor. During capture this message does not
    // come, which is why OnMouse sets the cursor on each move.
    case WM_SETCURSOR: VqWheel_AutoScrollSetCursor(scroll); return TRUE;
    case WM_TIMER:
        // A target that has gone can no longer end auto-scroll, so the timer does.
        if (IsWindow(scroll->target))
            OnTimer(*scroll);
        else
            VqWheel_AutoScrollTerminate(scroll);
        return 0;
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
        if (VqWheel_AutoScrollInProgress(scroll))
            VqWheel_AutoScrollTerminate(scroll);
        return 0;
    case WM_CAPTURECHANGED:
    case WM_DESTROY:  // Along with its owner.
        if (scroll->interactive)
            VqWheel_AutoScrollTerminate(scroll);
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND CreateOriginPopup(const VQAUTOSCROLL& scroll)
{
    const ActivationScope scope;
    WNDCLASSW windowClass{};
    // The class is registered once per instance; later popups find it.
    if (!GetClassInfoW(scroll.instance, kOriginClass, &windowClass))
    {
        windowClass.lpfnWndProc = VqWheel_OriginWndProc;
        windowClass.hInstance = scroll.instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kOriginClass;
        RegisterClassW(&windowClass);
    }

    POINT centre = scroll.origin;
    ClientToScreen(scroll.target, &centre);
    // The target owns the popup, so destroying the target destroys it too. A centre at 300, 200
    // puts its corner at 284, 184.
    return CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_WINDOWEDGE | WS_EX_NOPARENTNOTIFY, kOriginClass,
                           nullptr, WS_POPUP, centre.x - kOriginSize / 2, centre.y - kOriginSize / 2, kOriginSize,
                           kOriginSize, scroll.target, nullptr, scroll.instance, nullptr);
}

void CreateOrigin(VQAUTOSCROLL& scroll)
{
    const HWND window = scroll.originWindow = CreateOriginPopup(scroll);
    if (!window)
        return;
    // The window keeps this address, so the record must not move. It has to be set before the
    // window is shown, or the first WM_PAINT would find no picture.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&scroll));

    const int picture = ByAxes(scroll, IDC_UI_ORIGIN_HORIZONTAL, IDC_UI_ORIGIN_VERTICAL, IDC_UI_ORIGIN_BOTH);
    // The system owns the region once it is set, hence the Release.
    SetWindowRgn(window, wheel::CreateOriginImage(scroll, LibraryCursor(picture)).Release(), FALSE);
    ShowWindow(window, SW_SHOWNA);
    UpdateWindow(window);
    if (scroll.interactive)
    {
        // Read before the focus moves, so that DestroyOrigin can give it back. With the focus
        // here, a key press reaches the window procedure and ends auto-scroll.
        scroll.previousFocus = GetFocus();
        SetFocus(window);
    }
}

// The timer and the capture go with the window.
void DestroyOrigin(VQAUTOSCROLL& scroll)
{
    // Clearing the handle first makes a second or nested call return at once.
    const HWND window = std::exchange(scroll.originWindow, nullptr);
    if (!window)
        return;
    // Cuts the window off from the record before the rest: messages caused by the focus change and
    // the destruction then cannot terminate again, nor paint from the deleted picture.
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    wheel::DeleteOriginImage(scroll);
    if (scroll.interactive)
        SetFocus(std::exchange(scroll.previousFocus, nullptr));
    DestroyWindow(window);
}

// Completes what the caller filled in, and returns whether there is anything to scroll.
bool Prepare(VQAUTOSCROLL& scroll)
{
    if (scroll.interactive)
    {
        // Axes set by the caller stay set even without a scroll bar, unless Shift is down and
        // drops the vertical one.
        const wheel::Axes axes = wheel::ScrollableAxes(scroll.target, {scroll.horizontal != 0, scroll.vertical != 0});
        scroll.horizontal = axes.horizontal;
        scroll.vertical = axes.vertical;
    }
    for (const auto& [tunable, value] : kTunableDefaults)
    {
        if (scroll.*tunable == VQWHEEL_DEFAULT)
            scroll.*tunable = value;
    }
    const auto [x, y] = scroll.origin;
    scroll.originRect = Inflated({x, y, x, y}, scroll.originHalfSize, scroll.originHalfSize);
    return scroll.horizontal || scroll.vertical;
}

}  // namespace

BOOL WINAPI VqWheel_AutoScrollInit(VQAUTOSCROLL* scroll)
{
    // Callers may leave the handles at the end uninitialised, and terminate even what did not start.
    ZeroMemory(&scroll->originBitmap, sizeof *scroll - offsetof(VQAUTOSCROLL, originBitmap));
    if (!IsWindow(scroll->target) || !scroll->instance || !Prepare(*scroll))
        return FALSE;
    // Without interaction there is no window, capture or timer; the caller runs the scrolling and
    // may show the origin through VqWheel_AutoScrollOriginIcon.
    if (!scroll->interactive)
        return TRUE;

    CreateOrigin(*scroll);
    if (!scroll->originWindow)
        return FALSE;
    VqWheel_AutoScrollSetCursor(scroll);
    // Until the capture is taken, VqWheel_AutoScrollInProgress is false and OnMouse would post
    // mouse messages on to the target.
    SetCapture(scroll->originWindow);
    SetTimer(scroll->originWindow, kScrollTimer, scroll->timerInterval, nullptr);
    return TRUE;
}

int WINAPI VqWheel_AutoScrollTerminate(VQAUTOSCROLL* scroll)
{
    // Must come before the zeroing, which wipes the handles it needs. The caller's own fields are
    // wiped too and have to be filled in again before another start.
    DestroyOrigin(*scroll);
    *scroll = {};
    return 0;
}

BOOL WINAPI VqWheel_AutoScrollInProgress(const VQAUTOSCROLL* scroll)
{
    // The test for a window matters: without it, a null originWindow would equal the null that
    // GetCapture returns when nothing is captured.
    return scroll->interactive && scroll->originWindow && GetCapture() == scroll->originWindow;
}

BOOL WINAPI VqWheel_AutoScrollPtInOrigin(const VQAUTOSCROLL* scroll, int x, int y)
{
    return PtInRect(&scroll->originRect, {x, y});
}

HCURSOR WINAPI VqWheel_AutoScrollSetCursor(const VQAUTOSCROLL* scroll)
{
    constexpr int kHorizontal[] = {IDC_UI_SCROLL_W, IDC_UI_SCROLL_HORIZONTAL, IDC_UI_SCROLL_E};
    constexpr int kVertical[] = {IDC_UI_SCROLL_N, IDC_UI_SCROLL_VERTICAL, IDC_UI_SCROLL_S};
    constexpr int kBoth[][3] = {
        {IDC_UI_SCROLL_NW, IDC_UI_SCROLL_N, IDC_UI_SCROLL_NE},
        {IDC_UI_SCROLL_W, IDC_UI_SCROLL_BOTH, IDC_UI_SCROLL_E},
        {IDC_UI_SCROLL_SW, IDC_UI_SCROLL_S, IDC_UI_SCROLL_SE},
    };
    const auto [across, down] = PointerPull(*scroll);
    // With both axes, the row is the vertical side and the column the horizontal: a pointer left
    // of and below the origin takes kBoth[2][0], the south-west cursor.
    const int id = ByAxes(*scroll, kHorizontal[across.side], kVertical[down.side], kBoth[down.side][across.side]);
    return SetCursor(LibraryCursor(id));
}

void WINAPI VqWheel_AutoScrollOriginIcon(VQAUTOSCROLL* scroll, int action)
{
    // Creating overwrites the handles in the record, so an origin that exists must be destroyed
    // first.
    if (action == VQORIGIN_CREATE)
        CreateOrigin(*scroll);
    else if (action == VQORIGIN_DESTROY)
        DestroyOrigin(*scroll);
    else if (action == VQORIGIN_HIDE || action == VQORIGIN_SHOW)
        ShowWindow(scroll->originWindow, action == VQORIGIN_HIDE ? SW_HIDE : SW_SHOWNA);
}
