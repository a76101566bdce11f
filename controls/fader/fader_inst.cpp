// The fader's channels, messages and layout.
#include "controls/fader/fader_inst.h"

#include "controls/value/shapes.h"

#include <algorithm>
#include <bit>

using namespace value;

namespace
{

constexpr int kFlatThumbBreadth = 13;
constexpr int kMinimumStereoBreadth = 14;
constexpr int kControllerBank = 1;

ControllerLink g_controller(kControllerBank);

}  // namespace

FaderInst::FaderInst(const Creation& creation, FaderScrollProc scrollProc)
    : Slider(kTraits, g_controller, creation), m_scrollProc(scrollProc)
{
    CountChannels();
}

void FaderInst::SetScrollProc(FaderScrollProc scrollProc, LPARAM userData)
{
    m_scrollProc = scrollProc;
    m_userData = userData;
}

void FaderInst::CallScrollProc(UINT code, int)
{
    if (m_scrollProc)
        m_scrollProc(this, m_id, m_userData, code, m_values.data(), m_channels.mask);
}

int CALLBACK FaderInst::WindowScrollProc(FaderInst* fader, DWORD, LPARAM userData, UINT code, int* values,
                                         UINT channelMask)
{
    if (fader->HasStyle(FDS_SELFSTEP))
    {
        FaderScrollNotify notify{{}, userData, fader->m_channels.count, channelMask, code, values};
        fader->SendNotify(FDN_SCROLL, notify.header);
    }
    else
    {
        fader->SendScrollMessage(code, code == SB_THUMBPOSITION || code == SB_THUMBTRACK ? values[0] : 0);
    }
    return 0;
}

Answer FaderInst::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case FDM_SETUP:
        if (lParam)
            Setup(*reinterpret_cast<const FaderSetup*>(lParam));
        return 0;
    case FDM_SETACTIVE: Activate(lParam); return 0;
    case FDM_SETVALUES: return OnSetValues(HIWORD(wParam), lParam, LOWORD(wParam) != 0);
    case FDM_GETVALUES: return OnGetValues(HIWORD(wParam), reinterpret_cast<int*>(lParam));
    case FDM_SETGRABTOGETHER: m_grabTogether = lParam != 0; return 0;
    case FDM_GETGRABTOGETHER: return AllOrNone(m_grabTogether);
    case FDM_SETNOSPLIT: m_noSplit = lParam != 0; return 0;
    case FDM_GETNOSPLIT: return AllOrNone(m_noSplit);
    case FDM_SETTHUMBIMAGES:
        return SetThumbImages(reinterpret_cast<const ThumbImageLists*>(wParam),
                              reinterpret_cast<const ThumbImageMetrics*>(lParam));
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_RBUTTONUP: return OnRightButton(message, wParam);
    case WM_SYSCOLORCHANGE:
    case WM_WININICHANGE: TestDisplay(); [[fallthrough]];
    case WM_ENABLE: m_backdrop.Reset(); break;
    }
    return Slider::OnMessage(message, wParam, lParam);
}

void FaderInst::Setup(const FaderSetup& setup)
{
    m_range = {setup.minimum, setup.maximum};
    m_reset = m_range.Clamp(setup.resetValue);
    m_steps = {setup.lineStep, setup.pageStep ? setup.pageStep : std::max(m_range.DefaultPageStep(), 1)};
    m_style = (m_style & ~setup.styleMask) | (setup.styleBits & setup.styleMask);
    CountChannels();
    if (setup.values)
        std::copy_n(setup.values, m_channels.count, m_values.begin());
    ClampValues();
    Layout();
    Repaint();
}

void FaderInst::CountChannels()
{
    const int count = HasStyle(FDS_STEREO) ? 2 : 1;
    if (count == 2)
        m_style |= FDS_SELFSTEP;
    if (count != m_channels.count)
    {
        m_channels = {count};
        m_channels.mask = m_channels.All();
    }
}

void FaderInst::Activate(UINT mask)
{
    m_channels.mask = std::max(mask & m_channels.All(), 1u);
    m_channels.lead = std::countr_zero(m_channels.mask);
    UpdateCaret();
}

void FaderInst::UpdateRange(bool repaint)
{
    Slider::UpdateRange(repaint);
    m_reset = m_range.Clamp(m_reset);
}

void FaderInst::SetValue(int value, bool repaint)
{
    StoreValues({value, m_values[1]}, repaint);
}

void FaderInst::StoreValues(const Values& values, bool repaint)
{
    m_values = values;
    // Judged by where the thumbs are: the owner may have written the values through its pointer already.
    for (int channel = 0; channel < m_channels.count; ++channel)
    {
        if (ThumbExtent(PixelOf(values[channel])).start != Orientation().Along(m_thumbs[channel]).start)
            return ShowValues(repaint);
    }
}

LRESULT FaderInst::OnSetValues(int channelNumber, LPARAM argument, bool repaint)
{
    Values values = m_values;
    if (channelNumber > m_channels.count || (!channelNumber && !argument))
        return 0;
    if (channelNumber)
        values[channelNumber - 1] = argument;
    else
        std::copy_n(reinterpret_cast<const int*>(argument), m_channels.count, values.begin());
    StoreValues(values, repaint);
    return channelNumber ? argument : 0;
}

LRESULT FaderInst::OnGetValues(int channelNumber, int* values) const
{
    if (channelNumber)
        return channelNumber <= m_channels.count ? m_values[channelNumber - 1] : 0;
    if (values)
        std::copy_n(m_values.begin(), m_channels.count, values);
    return 0;
}

HBITMAP FaderInst::SetThumbBitmap(HBITMAP bitmap, HBITMAP mask)
{
    m_backdrop.Reset();
    return Slider::SetThumbBitmap(bitmap, mask);
}

int FaderInst::MinimumBreadth() const
{
    return std::max(GrooveShape().thickness, IsStereo() ? kMinimumStereoBreadth : 0);
}

SIZE FaderInst::MinimumSize() const
{
    const int thumb = DrawnThumbLength();
    const POINT size = Orientation().Point(thumb + 2 * (thumb / 2 - GrooveShape().endMargin), MinimumBreadth());
    return {size.x, size.y};
}

void FaderInst::Layout()
{
    const Axis axis = Orientation();
    const Span along = axis.Along(m_bounds);
    Span across = axis.Across(m_bounds);
    if (m_images.normal)
        across = across.Centered(IsStereo() ? 2 * ImageBreadth() - 1 : ImageBreadth());
    else if (IsStereo() && across.Length() > 0 && across.Length() % 2 == 0)
        --across.end;  // The thumbs meet on a middle line.
    m_rect = axis.Rect(along, across);
    m_backdrop.Reset();
    UpdateThumbLength();

    const int margin = GrooveShape().endMargin;
    m_tooSmall = along.Length() < 2 * (m_thumbLength - margin) || across.Length() < MinimumBreadth();
    if (m_tooSmall)
        return HideThumbs();

    if (IsStereo())
    {
        const int seam = across.start + (across.Length() + 1) / 2;
        m_thumbs = {axis.Rect({}, {across.start, seam}), axis.Rect({}, {seam, across.end})};
    }
    else
    {
        m_thumbs = {axis.Rect({}, m_flat && !m_images.normal ? across.AtMost(kFlatThumbBreadth) : across)};
    }
    PlaceGroove(Span::From(along.start + m_thumbLength / 2, along.Length() - m_thumbLength).Inset(-margin));
    ShowValues(false);
}

Span FaderInst::ThumbExtent(int pixel) const
{
    return Span::From(pixel - m_thumbLength / 2, m_thumbLength);
}

CaretShape FaderInst::FocusShape() const
{
    if (m_tooSmall || (m_flat && !IsStereo()))
        return Slider::FocusShape();
    CaretShape shape{m_rect};
    for (int channel = 0; channel < m_channels.count; ++channel)
    {
        if (m_channels.IsActive(channel))
            shape.patches[channel] = Offset(Inset(m_thumbs[channel], kThumbInset), -m_rect.left, -m_rect.top);
    }
    return shape;
}
