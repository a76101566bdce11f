// The trackbar's messages, value, layout and step buttons.
#include "controls/trackbar/trackbar_inst.h"

#include "controls/value/shapes.h"

#include <algorithm>

using namespace value;

namespace
{

constexpr int kFlatThumbBreadth = 18;
constexpr int kButtonsLength = 19;
constexpr int kButtonsHeight = 11;  // Beside a horizontal groove.
constexpr int kControllerBank = 0;

ControllerLink g_controller(kControllerBank);

}  // namespace

TrackbarInst::TrackbarInst(const Creation& creation, TrackbarScrollProc scrollProc)
    : Slider(kTraits, g_controller, creation), m_scrollProc(scrollProc)
{}

void TrackbarInst::CallScrollProc(UINT code, int value)
{
    if (m_scrollProc)
        m_scrollProc(this, m_id, m_userData, code, value);
}

int CALLBACK TrackbarInst::WindowScrollProc(TrackbarInst* trackbar, DWORD, LPARAM, UINT code, int value)
{
    trackbar->SendScrollMessage(code, value);
    return 0;
}

Answer TrackbarInst::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case TKM_GETTRACK: return MAKELONG(m_track.length, m_groove.left);
    case TKM_SETFILLFROMRESET: return SetFillOption(m_fillFromReset, lParam, wParam);
    case TKM_SHOWFILL: return SetFillOption(m_showFill, lParam, wParam);
    case TKM_SETTHUMBIMAGES:
        return SetThumbImages(reinterpret_cast<const ThumbImageLists*>(wParam),
                              reinterpret_cast<const ThumbImageMetrics*>(lParam));
    case WM_ENABLE: Layout(); break;
    }
    return Slider::OnMessage(message, wParam, lParam);
}

LRESULT TrackbarInst::SetFillOption(bool& option, bool on, bool repaint)
{
    option = on;
    if (repaint)
        InvalidateRect(m_host, nullptr, FALSE);
    return AllOrNone(option);
}

HBITMAP TrackbarInst::SetThumbBitmap(HBITMAP bitmap, HBITMAP mask)
{
    if (bitmap)
        m_color = MAKELONG(BitmapSize(bitmap).cx, BitmapSize(bitmap).cy);  // Read back with VCM_GETCOLOR.
    return Slider::SetThumbBitmap(bitmap, mask);
}

void TrackbarInst::SetValue(int value, bool repaint)
{
    const int pixel = PixelOf(m_values[0]);
    m_values[0] = m_range.Clamp(value);
    if (!repaint || PixelOf(m_values[0]) != pixel)
        ShowValues(repaint);
}

Taper TrackbarInst::ActiveTaper() const
{
    return HasStyle(VCS_TAPER) && HasStyle(TKS_DOUBLING) ? DoublingTaper : Slider::ActiveTaper();
}

void TrackbarInst::Layout()
{
    const Axis axis = Orientation();
    const Span along = axis.Along(m_bounds);
    const Span across = m_images.normal ? axis.Across(m_bounds).Centered(ImageBreadth()) : axis.Across(m_bounds);
    m_rect = axis.Rect(along, across);
    UpdateThumbLength();

    const int overhang = (m_thumbLength + 1) / 2 - GrooveShape().endMargin;  // Of the thumb, beyond the groove.
    const bool hasButtons = !m_flat && !HasStyle(TKS_NOBUTTONS);
    m_tooSmall = along.Length() < m_thumbLength + 2 * overhang || across.Length() < GrooveShape().thickness;
    m_buttons = {};
    if (m_tooSmall)
        return HideThumbs();

    m_thumbs[0] = axis.Rect({}, m_flat && !m_images.normal ? across.AtMost(kFlatThumbBreadth) : across);
    PlaceGroove(Span{along.start, along.end - (hasButtons ? kButtonsLength : 0)}.Inset(overhang));
    if (hasButtons)
        PlaceButtons();
    ShowValues(false);
}

void TrackbarInst::PlaceButtons()
{
    const Axis axis = Orientation();
    const Span across = axis.vertical ? axis.Across(m_groove).Inset(-1) : axis.Across(m_rect).AtMost(kButtonsHeight);
    m_buttons = axis.Rect(Span::From(axis.Along(m_rect).end - kButtonsLength, kButtonsLength), across);
}

RECT TrackbarInst::ButtonRect(Part part) const
{
    const Axis axis = Orientation();
    const Span along = axis.Along(m_buttons);
    // The two share their middle line.
    const Span half = part == Part::LineUp ? Span{along.start, along.Middle() + 1} : Span{along.Middle(), along.end};
    return axis.Rect(half, axis.Across(m_buttons));
}

Span TrackbarInst::ThumbExtent(int pixel) const
{
    return Span::From(pixel - (m_thumbLength + 1) / 2, m_thumbLength);
}

Part TrackbarInst::HitTest(POINT point) const
{
    const Axis axis = Orientation();
    if (!IsOperable())
        return Part::None;
    if (Contains(ThumbRect(), point))
        return Part::Thumb;
    if (Contains(m_buttons, point))
        return Contains(ButtonRect(Part::LineDown), point) ? Part::LineDown : Part::LineUp;
    if (Contains(m_groove, point))
        return axis.Along(point) >= axis.Along(ThumbRect()).start ? Part::PageDown : Part::PageUp;
    return Part::None;
}

int TrackbarInst::ConfineAcross(int across) const
{
    const Span thumb = Orientation().Across(ThumbRect());
    return Range{thumb.start, thumb.end - 1}.Clamp(across);
}

void TrackbarInst::OnWheel(int delta, bool ctrl)
{
    StepByNotches(delta, ctrl, HasStyle(VCS_VERTICAL));
    Report(SB_ENDSCROLL);
}

std::optional<UINT> TrackbarInst::CodeOfKey(UINT key) const
{
    // On a horizontal trackbar the "down" codes raise the value, which is what the keys that point up should do.
    if (!HasStyle(VCS_VERTICAL))
    {
        switch (key)
        {
        case VK_PRIOR: return SB_PAGEDOWN;
        case VK_NEXT: return SB_PAGEUP;
        case VK_UP: return SB_LINEDOWN;
        case VK_DOWN: return SB_LINEUP;
        }
    }
    return Slider::CodeOfKey(key);
}

void TrackbarInst::Paint(HDC dc)
{
    FillBackground(dc, ClientRect(m_host));
    Draw(dc);
}

void TrackbarInst::DrawScale(HDC dc) const
{
    if (HasStyle(TKS_TICKS))
    {
        const Span travel = Span::From(m_track.start, m_track.length);
        for (const int pixel : {travel.start, m_range.SpansZero() ? PixelOf(0) : travel.Middle(), travel.end})
            DrawTick(dc, pixel);
    }
    if (HasGroove())
        DrawGroove(dc);
}

void TrackbarInst::DrawFill(HDC dc) const
{
    if (!m_flat || !m_showFill || !HasGroove())
        return;
    const int origin = m_fillFromReset && !HasStyle(VCS_VERTICAL) ? m_reset : m_range.minimum;
    FillGroove(dc, PixelOf(origin), PixelOf(m_values[0]), Orientation().Across(m_groove));
}

void TrackbarInst::DrawButtons(HDC dc) const
{
    constexpr int kArrowLength = 3;
    constexpr int kArrowBreadth = 5;
    if (IsRectEmpty(&m_buttons))
        return;
    const Axis axis = Orientation();
    for (const Part part : {Part::LineUp, Part::LineDown})
    {
        const RECT button = ButtonRect(part);
        const bool pressed = m_pressedLook == part;
        const RECT arrow =
            axis.Rect(axis.Along(button).Centered(kArrowLength), axis.Across(button).Centered(kArrowBreadth));
        DrawButtonFace(dc, button, true, pressed);
        DrawArrow(dc, pressed ? Offset(arrow, 1, 1) : arrow, axis, part == Part::LineDown, !m_disabled);
    }
}
