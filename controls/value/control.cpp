// Life, values, focus and notifications of a value control. The mouse and the keys are in control_input.cpp.
#include "controls/value/control.h"

namespace value
{

// Keeps a control's range, values, focus and caret, and tells the owner about changes. Messages
// enter through OnMessage, which answers the value messages and focus changes here and hands the
// rest to the input code. Value changes are stored first, shown through ShowValues and reported
// last. Since the owner may destroy the control during a report, Retire only silences it, and the
// record is deleted when the last Hold goes.
bool IsCtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

Control::Hold::~Hold()
{
    // Code further up the stack may still use the control, so only the outermost hold deletes it.
    if (--m_control.m_holds == 0 && m_control.m_retired)
        delete &m_control;
}

Control::Control(const Traits& traits, const Creation& creation)
    : m_traits(traits), m_embedded(creation.host == creation.parent), m_style(creation.style), m_host(creation.host),
      m_id(creation.id), m_userData(creation.userData)
{}

void Control::Retire()
{
    // Set before the capture is released, which sends WM_CAPTURECHANGED at once: whatever runs
    // then reports nothing.
    m_retired = true;
    m_focused = false;
    m_caret.Remove();
    if (IsTracking())
        StopTracking();
}

void Control::Move(const RECT& bounds)
{
    m_bounds = bounds;
    Layout();
}

void Control::SetHost(HWND host)
{
    if (m_embedded)
        m_host = host;
}

Answer Control::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Private messages that nobody knows answer 0 here and do not reach the default window
    // procedure.
    if (message >= WM_USER && message < WM_APP)
        return OnValueMessage(message, wParam, lParam).value_or(0);
    switch (message)
    {
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_KILLFOCUS: OnKillFocus(); return 0;
    case WM_ENABLE: Repaint(); return 0;
    default: return OnInputMessage(message, wParam, lParam);
    }
}

LRESULT Control::OnEmbeddedMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_ERASEBKGND)
        return OnMessage(message, wParam, lParam).value_or(0);
    // An embedded control has no WM_PAINT of its own here: the erase message carries the device
    // context to paint into.
    Paint(reinterpret_cast<HDC>(wParam));
    return 0;
}

Answer Control::OnValueMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int argument = static_cast<int>(lParam);
    const bool repaint = wParam != 0;
    switch (message)
    {
    case VCM_GETVALUE: return m_values[0];
    case VCM_GETMIN: return m_range.minimum;
    case VCM_GETMAX: return m_range.maximum;
    case VCM_SETRANGE:
        // Each half is read as signed, so a low word of 0xFFF6 gives a minimum of -10.
        SetRange({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}, repaint);
        return 0;
    case VCM_SETMIN: SetRange({argument, m_range.maximum}, repaint); return 0;
    case VCM_SETMAX: SetRange({m_range.minimum, argument}, repaint); return 0;
    case VCM_SETVALUE: SetValue(argument, repaint); return m_values[0];
    case VCM_SETRESET: return m_reset = m_range.Clamp(argument);
    default: return {};
    }
}

void Control::SetRange(Range range, bool repaint)
{
    m_range = range;
    UpdateRange(repaint);
}

void Control::UpdateRange(bool repaint)
{
    // Replaces the reset value set before, so VCM_SETRESET has to follow the change of range.
    m_reset = m_range.Midpoint(m_traits.midpoint);
    ClampValues();
    ShowValues(repaint);
}

void Control::ClampValues()
{
    for (int& value : m_values)
        value = m_range.Clamp(value);
}

Values Control::MovedBy(int64_t amount) const
{
    // The sum is formed in 64 bits, so a large move cannot overflow before it is clamped.
    return Changed([&](int channel) { return m_values[channel] + amount; });
}

int Control::StepValue(UINT code, Steps steps)
{
    SetValue(Stepped(m_values[0], code, m_range, steps, m_traits.Steps(m_style), IsCtrlDown()), true);
    return m_values[0];
}

void Control::Jump(int value)
{
    m_values = Changed([value](int) { return value; });
    ShowValues(true);
    Report(SB_THUMBPOSITION, m_values[0]);
}

Taper Control::ActiveTaper() const
{
    return HasStyle(VCS_TAPER) ? ValueTaper : Taper{};
}

void Control::Repaint() const
{
    if (m_retired || HasStyle(m_traits.noRepaintStyle))
        return;
    // A window is painted at once; an embedded control leaves the time of painting to its host.
    InvalidateRect(m_host, &m_bounds, FALSE);
    if (!m_embedded)
        UpdateWindow(m_host);
}

void Control::OnSetFocus()
{
    if (!AcceptsFocus())
        return;
    // Set before the notice, during which the owner may move the focus on. OnKillFocus then clears
    // it, and the caret update below sees the final state.
    m_focused = true;
    SendNotice(VCN_SETFOCUS);
    UpdateCaret();
}

void Control::OnKillFocus()
{
    m_focused = false;
    // Comes before the check below, so that a control that no longer accepts the focus still loses
    // its caret.
    UpdateCaret();
    if (!AcceptsFocus())
        return;
    NMHDR header{};
    if (m_embedded)
        SendNotice(VCN_KILLFOCUS);
    else
        SendNotify(NM_KILLFOCUS, header);
}

void Control::UpdateCaret()
{
    if (m_focused && !IsTracking() && AcceptsFocus() && GetFocus() == m_host)
        m_caret.Show(m_host, FocusShape());
    else
        m_caret.Remove();
}

void Control::Report(UINT code, int value)
{
    if (!m_retired)
        CallScrollProc(code, value);
}

void Control::SendScrollMessage(UINT code, int value) const
{
    const UINT message = HasStyle(VCS_VERTICAL) ? WM_VSCROLL : WM_HSCROLL;
    // The value shares wParam with the code, so only its low 16 bits travel.
    SendMessageW(Recipient(), message, MAKEWPARAM(code, value), reinterpret_cast<LPARAM>(m_host));
}

void Control::SendNotice(WORD code) const
{
    if (!m_retired && HasStyle(m_traits.noticeStyle))
        SendMessageW(Recipient(), WM_COMMAND, MAKEWPARAM(m_id, code), reinterpret_cast<LPARAM>(m_host));
}

void Control::SendNotify(UINT code, NMHDR& header) const
{
    header = {m_host, m_id, code};
    if (!m_retired)
        SendMessageW(Recipient(), WM_NOTIFY, m_id, reinterpret_cast<LPARAM>(&header));
}

}  // namespace value
