// The spinner's styles, layout and input.
#include "controls/spinner/spinner_inst.h"

#include "support/drawing/cursors.h"
#include "support/theme/theme.h"
#include "support/window/dialog_controls.h"
#include "support/window/window.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

using namespace value;

namespace
{

constexpr int kFrameWidth = 2;
constexpr int kMinimumBreadth = 6;
constexpr int kDragThreshold = 3;  // Pixels that a held button may move before it becomes a drag.
constexpr int kLongestDrag = 1 << 24;

struct Metrics
{
    int minimumWithThumb;
    int band;
};
constexpr Metrics kClassicMetrics{12, 6};
constexpr Metrics kThemedMetrics{20, 4};

}  // namespace

SpinnerInst::SpinnerInst(const Creation& creation, SpinnerScrollProc scrollProc)
    : Control(kTraits, creation), m_scrollProc(scrollProc)
{
    ApplyStyle();
}

void SpinnerInst::OnWindowCreated()
{
    if (!XPTheme_GetDefault())
        XPTheme_Initialize(&LibraryTheme(), m_host, TRUE);
    const XPTHEME& theme = CurrentTheme();
    if (theme.module && !theme.IsThemeActive() != !theme.themed)
        PostMessageW(m_host, WM_THEMECHANGED, 0, 0);
    ApplyStyle();
    if (HasStyle(SNS_NUDGE))
        Nudge();
}

void SpinnerInst::Nudge() const
{
    const bool widen =
        HasStyle(VCS_VERTICAL) && Width(WindowRect(m_host)) % 2 == 0;  // An odd width centres the arrows.
    VqDlgDeltaControlMove(GetParent(m_host), m_id, 0, -1);
    VqDlgDeltaControlSize(GetParent(m_host), m_id, widen ? 1 : 0, 2);
}

void SpinnerInst::Retire()
{
    UnbindBuddy();
    Control::Retire();
}

void SpinnerInst::SetScrollProc(SpinnerScrollProc scrollProc, LPARAM userData)
{
    m_scrollProc = scrollProc;
    m_userData = userData;
}

void SpinnerInst::CallScrollProc(UINT code, int value)
{
    if (m_scrollProc)
        m_scrollProc(this, m_id, m_userData, code, value);
}

int CALLBACK SpinnerInst::WindowScrollProc(SpinnerInst* spinner, DWORD, LPARAM, UINT code, int value)
{
    spinner->SendScrollMessage(code, value);
    const HWND buddy = spinner->m_buddy;
    if (code == SB_BEGINSCROLL && buddy && spinner->HasStyle(SNS_BUDDY) && GetFocus() != buddy)
        SendMessageW(GetParent(buddy), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(buddy), TRUE);
    return 0;
}

Answer SpinnerInst::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case SNM_GETDRAGSPAN: return m_dragSpan;
    case SNM_SETDRAGSPAN: SetDragSpan(lParam); return 0;
    case SNM_GETNOTIFY: return reinterpret_cast<LRESULT>(m_owner);
    case SNM_SETNOTIFY: m_owner = reinterpret_cast<HWND>(wParam); return wParam;
    case SNM_SETSTYLE:
        ChangeStyle(0xFFFF, LOWORD(wParam));
        if (LOWORD(lParam))
            Repaint();
        return 0;
    case SNM_GETBUDDY: return reinterpret_cast<LRESULT>(m_buddy);
    case SNM_SETBUDDY: return reinterpret_cast<LRESULT>(BindBuddy(reinterpret_cast<HWND>(wParam), LOWORD(lParam)));
    case WM_THEMECHANGED:
        XPTheme_Handle_WM_THEMECHANGED(nullptr, m_host);
        Layout();
        Repaint();
        return 0;
    default: return Control::OnMessage(message, wParam, lParam);
    }
}

void SpinnerInst::SetDragSpan(int pixels)
{
    m_dragSpan = pixels;
    Layout();
    UpdateRange(false);
}

void SpinnerInst::ChangeStyle(DWORD removed, DWORD added)
{
    if (m_embedded)
        return;  // The window's style is the host's own.
    m_style = (GetWindowLongW(m_host, GWL_STYLE) & ~removed) | added;
    SetWindowStyle(m_host, m_style);
    ApplyStyle();
    Layout();
}

void SpinnerInst::ApplyStyle()
{
    m_ownFrame = !HasGlyphs() && !ScrollbarTheme();
}

void SpinnerInst::Layout()
{
    const Axis axis = Orientation();
    const Span along = axis.Along(m_bounds);
    const Metrics& metrics = ScrollbarTheme() ? kThemedMetrics : kClassicMetrics;
    const int frame = m_ownFrame ? 2 * kFrameWidth : 0;
    m_hasThumb = HasStyle(SNS_THUMB) && along.Length() >= metrics.minimumWithThumb + frame &&
                 axis.Across(m_bounds).Length() >= kMinimumBreadth + frame;
    // An odd length takes a pixel off the band, which leaves the buttons equal.
    m_band = along.Centered((m_hasThumb ? metrics.band : 0) - (along.Length() & 1));
    m_track = {axis.vertical, 0, std::clamp(m_dragSpan, 0, kLongestDrag)};
    ClampValues();
    UpdateCaret();
}

Part SpinnerInst::HitTest(POINT point) const
{
    const Axis axis = Orientation();
    const int along = axis.Along(point);
    const bool mayStartDrag = !m_hasThumb && IsTracking();
    if (!IsWindowEnabled(m_host) || (!mayStartDrag && !Contains(m_bounds, point)))
        return Part::None;
    if (mayStartDrag && std::abs(along - axis.Along(m_lastCursor)) > kDragThreshold)
        return Part::Thumb;
    if (along >= m_band.end)
        return Part::LineDown;
    return m_hasThumb && along >= m_band.start ? Part::Thumb : Part::LineUp;
}

HCURSOR SpinnerInst::DragCursor() const
{
    return VqGetUICursor(HasStyle(VCS_VERTICAL) ? IDC_UI_DRAG_VERTICAL : IDC_UI_DRAG_HORIZONTAL);
}

HCURSOR SpinnerInst::CursorAt(POINT point) const
{
    return HitTest(point) == Part::Thumb ? DragCursor() : nullptr;
}

void SpinnerInst::BeginPress(Part part, POINT point)
{
    // The owner goes first: this is its chance to take the value from what was typed into the buddy.
    Report(SB_BEGINSCROLL);
    Capture(part);
    if (IsTracking() && !AcceptsFocus())
        m_focusBeforePress = SetFocus(m_host);  // Borrowed, to hear Escape.
    RememberPress(point);
}

void SpinnerInst::OnCaptureEnded()
{
    if (const HWND previous = std::exchange(m_focusBeforePress, nullptr); IsWindow(previous))
        SetFocus(previous);
}

void SpinnerInst::OnMoveWhileStepping(POINT point, WPARAM keys)
{
    if (m_hasThumb || HitTest(point) != Part::Thumb)
        return Control::OnMoveWhileStepping(point, keys);
    EndPress();
    Press(Part::Thumb, point);
    if (!IsTracking())
        return;
    Drag(point, keys);
    SetCursor(DragCursor());
}

int SpinnerInst::ValueUnderCursor(int along) const
{
    // The invisible slider lies so that the value at the press is in the middle of the control.
    const Span extent = Orientation().Along(m_bounds);
    const int origin = extent.start + extent.Length() / 2 - PixelOf(m_pressValues[0]);
    return m_track.ValueAt(along - origin, CurrentScale());
}

void SpinnerInst::OnWheel(int delta, bool ctrl)
{
    Report(SB_BEGINSCROLL);
    StepByNotches(delta, ctrl, true);
    Report(SB_ENDSCROLL);
}

void SpinnerInst::OnStepKey(UINT code, LPARAM keyData)
{
    if (!(HIWORD(keyData) & KF_REPEAT))
        Report(SB_BEGINSCROLL);
    Report(code);
}
