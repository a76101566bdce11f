// Messages, layout and controller binding of a slider. Its drawing is in slider_paint.cpp.
#include "controls/value/slider.h"

#include "controls/value/shapes.h"

#include <algorithm>
#include <utility>

namespace value
{
namespace
{

// Each pair is the thickness and then the margin at each end.
constexpr Groove kFlatGroove{3, 1};
constexpr Groove kWideGroove{10, 1};
constexpr Groove kClassicGroove{8, 2};

}  // namespace

Slider::Slider(const SliderTraits& traits, ControllerLink& controller, const Creation& creation)
    : Control(traits, creation), m_sliderTraits(traits), m_disabled(HasStyle(WS_DISABLED)), m_controller(controller)
{
    // The parent named at creation can differ from the host's actual parent, and then it becomes
    // the owner.
    if (creation.parent != GetParent(m_host))
        m_owner = creation.parent;
    TestDisplay();
}

void Slider::Retire()
{
    // The controller's state holds a plain pointer to the bound control, so it has to go before
    // the control does. Clearing m_hasSpring keeps a late focus change from binding it again.
    m_controller.Unbind(this);
    m_hasSpring = false;
    Control::Retire();
}

void Slider::SetHost(HWND host)
{
    // A control that is a window keeps the host it was created with.
    if (m_embedded)
        m_host = m_owner = host;
}

Answer Slider::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Relies on the controller messages being numbered without foreign ones between them. They are
    // answered here and do not reach Control::OnMessage.
    if (message >= VCM_CONTROLLER_ATTACH && message <= VCM_CONTROLLER_REFRESH)
        return OnControllerMessage(message, wParam, lParam);
    switch (message)
    {
    case VCM_SETCOLOR: m_color = lParam; return 0;
    case VCM_GETCOLOR: return m_color;
    case VCM_SETUSERDATA: m_userData = lParam; return 0;
    case VCM_GETUSERDATA: return m_userData;
    // Leaves the switch instead of returning, so that the base class sees the change too.
    case WM_ENABLE: m_disabled = !wParam; break;
    }
    return Control::OnMessage(message, wParam, lParam);
}

void Slider::OnSetFocus()
{
    Control::OnSetFocus();
    if (m_hasSpring && !m_controller.IsBound(this))
    {
        // Another slider may have taken the spring meanwhile. Binding has to come first, since
        // SendFeedback does nothing for an unbound control.
        m_controller.Bind(this);
        SendFeedback(Saturation::Gentle);
    }
}

std::optional<UINT> Slider::CodeOfKey(UINT key) const
{
    // Goes through the virtual function again, so a derived class that treats the arrow keys
    // differently treats F3 and F9 the same way.
    if (key == VK_F3 || key == VK_F9)
        return CodeOfKey(key == VK_F3 ? VK_LEFT : VK_RIGHT);
    return Control::CodeOfKey(key);
}

void Slider::OnOtherKey(UINT key, LPARAM keyData)
{
    // The number pad's digits, and its 5 without Num Lock, are not reported to the owner.
    if (key == VK_CLEAR || (key >= VK_NUMPAD0 && key <= VK_NUMPAD9))
        return;
    ValueKeyNotify notify{{}, key, LOWORD(keyData), HIWORD(keyData)};
    SendNotify(VCN_KEYDOWN, notify.header);
}

HBITMAP Slider::SetThumbBitmap(HBITMAP bitmap, HBITMAP mask)
{
    // The old bitmap goes back to the caller and is not deleted here.
    const HBITMAP previous = std::exchange(m_thumbBitmap, bitmap);
    m_thumbMask = mask;
    if (bitmap)
        m_flat = false;
    // Comes last, because the length depends on the bitmap and, without one, on m_flat.
    UpdateThumbLength();
    return previous;
}

BOOL Slider::SetThumbImages(const ThumbImageLists* lists, const ThumbImageMetrics* metrics)
{
    if (!lists || !metrics)
        return FALSE;
    // New metrics are taken only together with different lists; the same lists again change
    // nothing.
    if (*lists != m_images)
    {
        m_images = *lists;
        m_imageMetrics = *metrics;
        m_flat = true;
        Layout();
        Repaint();
    }
    return TRUE;
}

Groove Slider::GrooveShape() const
{
    if (m_flat)
        return kFlatGroove;
    return (m_style & m_sliderTraits.grooveMask) == VCS_WIDEGROOVE ? kWideGroove : kClassicGroove;
}

int Slider::DrawnThumbLength() const
{
    const ThumbLengths& lengths = m_sliderTraits.thumbLengths;
    if (m_flat)
        return lengths.flat;
    return (m_style & VCS_THUMBMASK) == VCS_SHORTTHUMB ? lengths.classicShort : lengths.classic;
}

int Slider::ImageBreadth() const
{
    return HasStyle(VCS_VERTICAL) ? m_imageMetrics.vertical.cx : m_imageMetrics.horizontal.cy;
}

void Slider::UpdateThumbLength()
{
    const bool vertical = HasStyle(VCS_VERTICAL);
    // Images take precedence over a bitmap, and a bitmap over the drawn thumb.
    if (m_images.normal)
        m_thumbLength = vertical ? m_imageMetrics.vertical.cy : m_imageMetrics.horizontal.cx;
    else if (m_thumbBitmap)
        m_thumbLength = vertical ? BitmapSize(m_thumbBitmap).cy : BitmapSize(m_thumbBitmap).cx;
    else
        m_thumbLength = DrawnThumbLength();
}

// In a control 21 pixels across, a groove 3 thick starts (21 - 3) / 2 = 9 pixels in. The travel is
// shorter than the groove by the margin at both ends and is held at 0 where the margins leave
// nothing.
void Slider::PlaceGroove(Span along)
{
    const Axis axis = Orientation();
    const Groove shape = GrooveShape();
    const Span across = axis.Across(m_rect);
    const Span travel = along.Inset(shape.endMargin);
    m_groove = axis.Rect(along, Span::From(across.start + (across.Length() - shape.thickness) / 2, shape.thickness));
    m_track = {axis.vertical, travel.start, std::max(travel.Length(), 0)};
}

void Slider::HideThumbs()
{
    m_thumbs = {};
    UpdateCaret();
}

void Slider::PlaceThumbs(Saturation saturation)
{
    const Axis axis = Orientation();
    // Moves the thumbs along the axis and keeps their extent across it, which the layout must have
    // set before. A control that is too small keeps its thumbs as they are.
    for (int channel = 0; !m_tooSmall && channel < m_channels.count; ++channel)
        m_thumbs[channel] = axis.Rect(ThumbExtent(PixelOf(m_values[channel])), axis.Across(m_thumbs[channel]));
    SendFeedback(saturation);
    // Follows the move, since the focus shape is taken from the first thumb.
    UpdateCaret();
}

void Slider::ShowValues(bool repaint)
{
    PlaceThumbs(Saturation::Full);
    if (repaint)
        Repaint();
}

CaretShape Slider::FocusShape() const
{
    return {Inset(m_thumbs[0], kThumbInset)};
}

ControllerTarget Slider::AsTarget() const
{
    // The first channel stands for the whole control, even where there are two.
    return {HasStyle(VCS_VERTICAL), CurrentScale(), m_values[0], m_reset};
}

bool Slider::OnControllerMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (const auto order = m_controller.Interpret(message, wParam, lParam, AsTarget()))
    {
        Obey(*order);
        return true;
    }
    // A message that gives no order is offered to the owner with its original parameters.
    ControllerNotify notify{{}, message, wParam, lParam};
    SendNotify(VCN_CONTROLLER, notify.header);
    return false;
}

void Slider::Obey(const ControllerOrder& order)
{
    // Orders from a reset, a refresh or an axis move say nothing of the spring, so the last answer
    // stands. Binding precedes PlaceThumbs, which sends the feedback.
    m_hasSpring = order.hasSpring.value_or(m_hasSpring);
    if (m_hasSpring)
        m_controller.Bind(this);
    m_values = Changed([&](int) { return order.value; });
    // Copied so that the reports below agree, even if the owner changes the value while handling
    // one.
    const int value = m_values[0];
    PlaceThumbs(order.saturation);
    Repaint();

    // A press reports SB_BEGINSCROLL and SB_THUMBTRACK, a release SB_THUMBPOSITION and
    // SB_ENDSCROLL. A reset outside tracking reports SB_THUMBPOSITION alone.
    if (order.tracking && !order.wasTracking)
        Report(SB_BEGINSCROLL, value);
    Report(order.tracking ? SB_THUMBTRACK : SB_THUMBPOSITION, value);
    if (!order.tracking && order.wasTracking)
        Report(SB_ENDSCROLL, value);
}

void Slider::SendFeedback(Saturation saturation) const
{
    // The spring is shared, so a slider that is not bound must not pull it toward its own value.
    if (m_hasSpring && m_controller.IsBound(this))
        m_controller.CenterSpring(AsTarget(), saturation);
}

}  // namespace value
