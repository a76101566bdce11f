// How a value control answers the mouse and the keyboard.
#include "controls/value/control.h"
#include "support/scroll/wheel.h"

#include <cstdlib>
#include <utility>

namespace value
{
namespace
{

// Turns mouse and key messages into steps, drags and jumps. A press goes through Grab, BeginPress
// and Capture, after which m_part names the held part: the timer repeats steps on it, or moves
// drag the thumb. Release, cancel, lost capture and Escape lead to EndPress, which clears the
// tracking state before it reports. The owner runs inside each report and may end the press or
// retire the control, so state is stored beforehand and Press checks it again after BeginPress.
constexpr UINT kRepeatPeriod = 250;

POINT ToClient(HWND window, POINT point)
{
    ScreenToClient(window, &point);
    return point;
}

// A fine drag moves the value by one for every two pixels, rounded away from zero.
int FineStep(int pixels)
{
    // 1 gives 2 / 2 = 1, 3 gives 4 / 2 = 2, -3 gives -4 / 2 = -2, and 0 stays 0.
    return (pixels + (pixels < 0 ? -1 : 1)) / 2;
}

}  // namespace

Answer Control::OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_SETCURSOR: return OnSetCursor();
    case WM_LBUTTONDOWN: OnButtonDown(PointFromLParam(lParam), wParam); return 0;
    case WM_LBUTTONDBLCLK:
        // Off the thumb, the second click of a quick pair counts as another press, so fast
        // clicking loses no steps.
        if (Grab(PointFromLParam(lParam), wParam) == Part::Thumb)
            OnThumbDoubleClick();
        else
            OnButtonDown(PointFromLParam(lParam), wParam);
        return 0;
    case WM_MOUSEMOVE: OnMouseMove(PointFromLParam(lParam), wParam); return 0;
    case WM_TIMER: OnRepeatTimer(); return 0;
    case WM_LBUTTONUP:
    case WM_CANCELMODE: OnRelease(); return 0;
    case WM_CAPTURECHANGED:
        if (IsTracking() && reinterpret_cast<HWND>(lParam) != m_host)
            EndPress();
        return 0;
    case WM_MOUSEWHEEL:
        if (IsOperable())
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), (wParam & MK_CONTROL) != 0);
        return VQWHEEL_HANDLED;
    case WM_KEYDOWN: OnKeyDown(wParam, lParam); return 0;
    case WM_KEYUP: OnKeyUp(wParam); return 0;
    default: return {};
    }
}

UINT Control::DialogCode() const
{
    // During a capture the control asks for all keys, so that a dialog passes on the Escape that
    // cancels a drag and does not close on it.
    return HasCapture() || !AcceptsFocus() ? DLGC_WANTALLKEYS : DLGC_WANTARROWS | DLGC_WANTCHARS;
}

Answer Control::OnSetCursor() const
{
    POINT point{};
    const HCURSOR cursor = GetCursorPos(&point) ? CursorAt(ToClient(m_host, point)) : nullptr;
    if (!cursor)
        return {};
    SetCursor(cursor);
    return TRUE;
}

void Control::OnButtonDown(POINT point, WPARAM keys)
{
    if (FocusesOnPress())
        SetFocus(m_host);
    SendNotice(VCN_PRESS);
    if (const Part part = Grab(point, keys); part != Part::None)
        Press(part, point);
}

void Control::Press(Part part, POINT point)
{
    BeginPress(part, point);
    if (m_part != part)
        return;  // The owner has ended the press already.
    SetPressedLook(part);
    if (part == Part::Thumb)
    {
        // Taken again, as the owner may have set another value during SB_BEGINSCROLL.
        m_reportedValues = m_values;
        Report(SB_THUMBTRACK, m_values[0]);
    }
    else
    {
        // Started before the step: if the owner ends the press during its report, StopTracking
        // still finds the timer to kill.
        SetTimer(m_host, VALUE_REPEAT_TIMER, kRepeatPeriod, nullptr);
        Step(static_cast<UINT>(part));
    }
}

void Control::BeginPress(Part part, POINT point)
{
    RememberPress(point);
    Capture(part);
    Report(SB_BEGINSCROLL);
}

void Control::RememberPress(POINT point)
{
    m_pressValues = m_reportedValues = m_values;
    // With the value at pixel 40 and the press at 43 the offset is -3, so a pointer at 53 later
    // stands for pixel 50. The thumb does not jump to the pointer.
    m_grabOffset = PixelOf(m_values[m_channels.lead]) - Orientation().Along(point);
    m_lastCursor = point;
}

void Control::Capture(Part part)
{
    // The focus change or the notice before the press may have retired the control. m_part then
    // stays None, and Press stops.
    if (m_retired)
        return;
    SetCapture(m_host);
    m_part = part;
    UpdateCaret();
}

void Control::SetPressedLook(Part part)
{
    if (std::exchange(m_pressedLook, part) != part)
        Repaint();
}

void Control::OnRepeatTimer()
{
    // Sliding off the part pauses the steps and coming back resumes them, as the timer runs on
    // until the press ends.
    if (IsTracking() && m_part != Part::Thumb && HasCapture() &&
        HitTest(ToClient(m_host, PointFromLParam(GetMessagePos()))) == m_part)
        Step(static_cast<UINT>(m_part));
}

void Control::OnMouseMove(POINT point, WPARAM keys)
{
    if (!IsTracking())
        return;
    // Taking the capture and warping the cursor both cause a move that goes nowhere. It must not round
    // the value to a pixel.
    if (m_part != Part::Thumb)
        OnMoveWhileStepping(point, keys);
    else if (Orientation().Along(point) != Orientation().Along(m_lastCursor))
        Drag(point, keys);
}

void Control::OnMoveWhileStepping(POINT point, WPARAM)
{
    SetPressedLook(HitTest(point) == m_part ? m_part : Part::None);
}

void Control::Drag(POINT point, WPARAM keys)
{
    const Axis axis = Orientation();
    const int lead = m_channels.lead;
    const int pixels = axis.Along(point) - axis.Along(std::exchange(m_lastCursor, point));
    Values values{};
    if (keys & (MK_CONTROL | MK_RBUTTON))
    {
        // Screen y grows downwards, so the sign is turned for a vertical control: moving up raises
        // the value.
        values = MovedBy(FineStep(axis.vertical ? -pixels : pixels));
        // Fine steps leave the pointer ahead of the thumb. Bringing it back lets a normal drag
        // continue from there without a jump when the key is let go.
        if (values != m_values)
            WarpCursorToThumb(values[lead]);
    }
    else
    {
        // Measured from the press, not from the last move, so channels regain their distance after
        // one hits a limit. In a range of 0 to 100, 20 and 90 moved by 15 become 35 and 100; moved
        // by 5 they are 25 and 95.
        const int64_t amount = int64_t{ValueUnderCursor(axis.Along(point))} - m_pressValues[lead];
        values = Changed([&](int channel) { return m_pressValues[channel] + amount; });
    }
    if (values == m_reportedValues)
        return;
    m_values = m_reportedValues = values;
    ShowValues(true);
    Report(SB_THUMBTRACK, values[0]);
}

int Control::ValueUnderCursor(int along) const
{
    return m_track.ValueAt(along + m_grabOffset, CurrentScale());
}

void Control::WarpCursorToThumb(int value)
{
    const Axis axis = Orientation();
    // Takes the grab offset off again: pixel 50 with an offset of -3 puts the pointer at 53, the
    // same place on the thumb as at the press.
    POINT point = axis.Point(PixelOf(value) - m_grabOffset, ConfineAcross(axis.Across(m_lastCursor)));
    ClientToScreen(m_host, &point);
    // Read back, as the edge of the screen may have stopped it short.
    if (SetCursorPos(point.x, point.y) && GetCursorPos(&point))
        m_lastCursor = ToClient(m_host, point);
}

void Control::OnRelease()
{
    if (HasCapture())
        EndPress();
    SendNotice(VCN_RELEASE);
}

Part Control::StopTracking()
{
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once; that handler would
    // otherwise end the press a second time.
    const Part part = std::exchange(m_part, Part::None);
    m_pressedLook = Part::None;
    KillTimer(m_host, VALUE_REPEAT_TIMER);
    if (HasCapture())
        ReleaseCapture();
    return part;
}

void Control::EndPress()
{
    const Part part = StopTracking();
    OnCaptureEnded();
    if (part == Part::Thumb)
        Report(SB_THUMBPOSITION, m_reportedValues[0]);
    Report(SB_ENDSCROLL);
    ShowValues(false);
    Repaint();
    UpdateCaret();
}

void Control::OnThumbDoubleClick()
{
    Jump(m_reset);
}

void Control::StepByNotches(int delta, bool ctrl, bool forwardIsUp)
{
    const bool up = (delta > 0) == forwardIsUp;
    const UINT line = up ? SB_LINEUP : SB_LINEDOWN;
    const UINT page = up ? SB_PAGEUP : SB_PAGEDOWN;
    // A delta of 300 makes two steps; the remaining 60 is not kept for the next message.
    for (int notches = std::abs(delta) / WHEEL_DELTA; notches > 0; --notches)
        Step(ctrl ? line : page);
}

std::optional<UINT> Control::CodeOfKey(UINT key) const
{
    switch (key)
    {
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    case VK_LEFT:
    case VK_UP: return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN: return SB_LINEDOWN;
    default: return {};
    }
}

void Control::OnKeyDown(UINT key, LPARAM keyData)
{
    if (!IsOperable())
        return;
    // While the mouse is captured, Escape is the only key that acts, so keys cannot change the
    // value under a drag.
    if (HasCapture())
    {
        if (key == VK_ESCAPE && IsTracking())
            Escape();
    }
    else if (const auto code = CodeOfKey(key))
    {
        OnStepKey(*code, keyData);
    }
    else if (key < '0' || key > '9')
    {
        OnOtherKey(key, keyData);
    }
    else if (!IsTracking())
    {
        Jump(m_range.AtTenths(key - '0'));
    }
}

void Control::OnKeyUp(UINT key)
{
    // Holding a key down repeats its steps; letting go closes the series with one SB_ENDSCROLL.
    if (IsOperable() && !HasCapture() && CodeOfKey(key))
        Report(SB_ENDSCROLL);
}

void Control::Escape()
{
    // The reported values are restored too, as EndPress sends them with SB_THUMBPOSITION: the
    // owner gets back the value from before the press.
    m_values = m_reportedValues = m_pressValues;
    ShowValues(true);
    OnEscaped();
    OnRelease();
}

}  // namespace value
