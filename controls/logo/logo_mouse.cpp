// The logo strip under the mouse: the hot logo and buttons, presses, and the timer that sees the mouse leave.
#include "controls/logo/logo.h"
#include "controls/logo/logo_inst.h"
#include "support/drawing/cursors.h"
#include "support/internet/internet.h"
#include "support/kit/geometry.h"

namespace logo
{
namespace
{

// No message says that the mouse has left, so a timer looks.
constexpr UINT_PTR kHoverTimerId = 51;
constexpr UINT kHoverMilliseconds = 130;

}  // namespace

// Also gives the hot look to the button at the point, and takes it from the others.
LogoInst::Hit LogoInst::HitTest(POINT point)
{
    Hit hit{Contains(m_caption, point) ? kOnCaption : kOnNothing};
    if (Contains(m_logo, point))
        hit.id = GetDlgCtrlID(m_window);
    for (LogoItem& button : m_buttons)
    {
        const bool hot = Contains(button.rect, point);
        if (std::exchange(button.hot, hot) != hot)
            Repaint();
        if (hot)
            hit = {button.id, &button};
    }
    return hit;
}

LogoInst::Hit LogoInst::HitTestCursor()
{
    POINT point{};
    GetCursorPos(&point);
    ScreenToClient(m_window, &point);
    return HitTest(point);
}

void LogoInst::SetHot(int id)
{
    if (std::exchange(m_hotId, id) != id)
        Repaint();
}

void LogoInst::StartHoverTimer()
{
    if (!m_hoverTimer)
        m_hoverTimer = SetTimer(m_window, kHoverTimerId, kHoverMilliseconds, nullptr);
}

void LogoInst::StopHoverTimer()
{
    if (std::exchange(m_hoverTimer, 0))
        KillTimer(m_window, kHoverTimerId);
}

void LogoInst::OnSetCursor()
{
    const Hit hit = HitTestCursor();
    SetCursor(hit.IsClickable() ? VqGetUICursor(IDC_UI_HAND) : LoadCursorW(nullptr, IDC_ARROW));
    if (hit.IsTarget())
        StartHoverTimer();
}

void LogoInst::OnMouseMove(POINT point)
{
    StartHoverTimer();
    SetHot(HitTest(point).id);
    if (m_pressed)
    {
        LogoItem& button = m_buttons[*m_pressed];
        button.looksPressed = button.hot && !button.checked;
    }
}

void LogoInst::OnHoverTimer()
{
    const Hit hit = HitTestCursor();
    if (hit.id == kOnNothing)
        StopHoverTimer();
    SetHot(hit.id);
}

void LogoInst::OnButtonDown(POINT point)
{
    SetCapture(m_window);
    LogoItem* button = HitTest(point).button;
    if (!button || !button->enabled)
        return;
    m_pressed = button - m_buttons.begin();
    button->looksPressed = !button->checked;
    Repaint();
}

void LogoInst::OnButtonUp(POINT point)
{
    const Hit hit = HitTest(point);
    const bool strayed = m_pressed && hit.button != &m_buttons[*m_pressed];
    const bool clicked = !strayed && hit.id == m_hotId && hit.IsClickable();

    ReleaseCapture();
    EndPress();
    m_hotId = kOnNothing;

    // Last, since the shell dispatches messages while it opens a page, and one of them may destroy this window.
    if (clicked)
        Click(hit);
}

void LogoInst::EndPress()
{
    if (m_pressed)
        m_buttons[*m_pressed].looksPressed = false;
    m_pressed.reset();
    Repaint();
}

void LogoInst::Click(const Hit& hit) const
{
    const HWND parent = GetParent(m_window);
    if (!HasText())
    {
        if (!hit.button)
            PostMessageW(parent, LGN_LOGOCLICKED, 0, 0);
    }
    else if (hit.button || m_logoPostsCommand)
        PostMessageW(parent, WM_COMMAND, MAKEWPARAM(hit.id, 0), reinterpret_cast<LPARAM>(m_window));
    else
        Internet_BrowseWebPage(parent, MAKEINTRESOURCEW(WEBPAGE_HOME));
}

}  // namespace logo
