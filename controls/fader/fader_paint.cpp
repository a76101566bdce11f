// The fader's scale and thumbs, and the backdrop that a window paints them from.
#include "controls/fader/fader_inst.h"
#include "controls/value/shapes.h"

using namespace value;

namespace
{

constexpr int kTickSpacing = 10;
constexpr int kGripSpacing = 4;
constexpr int kGripInset = 3;

}  // namespace

void FaderInst::Paint(HDC dc)
{
    FillBackground(dc, m_bounds);
    if (!m_embedded && !m_tooSmall && !m_backdrop)
        RenderBackdrop(dc);
    if (m_backdrop)
        DrawFromBackdrop(dc);
    else
        Draw(dc);
}

RECT FaderInst::BackdropThumb(int channel) const
{
    const Axis axis = Orientation();
    return axis.Rect(Span::From(axis.Along(m_bounds).end + channel * m_thumbLength, m_thumbLength),
                     axis.Across(m_thumbs[channel]));
}

void FaderInst::RenderBackdrop(HDC compatibleWith)
{
    const Axis axis = Orientation();
    const RECT whole = axis.Rect({0, axis.Along(BackdropThumb(m_channels.count - 1)).end}, axis.Across(m_bounds));
    UniqueBitmap bitmap(CreateCompatibleBitmap(compatibleWith, whole.right, whole.bottom));
    const MemoryDc dc(compatibleWith, bitmap.Get());
    if (!bitmap || !dc)
        return;
    FillSystem(dc, whole, COLOR_BTNFACE);
    DrawScale(dc);
    for (int channel = 0; channel < m_channels.count; ++channel)
        DrawThumbFace(dc, BackdropThumb(channel));
    m_backdrop = std::move(bitmap);
}

void FaderInst::DrawFromBackdrop(HDC dc) const
{
    const MemoryDc backdrop(dc, m_backdrop.Get());
    const auto copy = [&](const RECT& to, const RECT& from) {
        BitBlt(dc, to.left, to.top, Width(to), Height(to), backdrop, from.left, from.top, SRCCOPY);
    };
    copy(m_rect, m_rect);
    DrawFill(dc);
    // The owner's pictures let the scale show through, so they cannot be copied.
    if (m_images.normal || m_thumbBitmap || HidesThumbs())
        return DrawThumbs(dc);
    for (int channel = 0; channel < m_channels.count; ++channel)
        copy(m_thumbs[channel], BackdropThumb(channel));
}

void FaderInst::DrawScale(HDC dc) const
{
    if (!m_flat && HasStyle(FDS_TICKS))
    {
        const Axis axis = Orientation();
        const Span guides = axis.Across(m_groove).Inset(-2);
        const Span ticked = Span::From(m_track.start, m_track.length / kTickSpacing * kTickSpacing + 1);
        for (int pixel = ticked.start; pixel < ticked.end; pixel += kTickSpacing)
            DrawTick(dc, pixel);
        DrawEtchedLine(dc, axis, ticked, guides.start);
        if ((m_style & FDS_GROOVEMASK) == VCS_WIDEGROOVE)
            DrawEtchedLine(dc, axis, ticked, guides.end - 1);
    }
    DrawGroove(dc);
}

void FaderInst::DrawFill(HDC dc) const
{
    const Span across = Orientation().Across(m_groove);
    const int share = IsStereo() ? (across.Length() + 1) / 2 : across.Length();
    for (int channel = 0; m_flat && channel < m_channels.count; ++channel)
        FillGroove(dc, PixelOf(m_range.minimum), PixelOf(m_values[channel]),
                   Span::From(channel == 0 ? across.start : across.end - share, share));
}

void FaderInst::DrawThumbs(HDC dc) const
{
    if (!HidesThumbs())
        Slider::DrawThumbs(dc);
}

void FaderInst::DrawThumbFace(HDC dc, const RECT& thumb) const
{
    Slider::DrawThumbFace(dc, thumb);
    if (m_flat || (m_style & VCS_THUMBMASK) == VCS_SHORTTHUMB)
        return;
    const Axis axis = Orientation();
    for (const int offset : {-kGripSpacing, 0, kGripSpacing})
        DrawEtchedLine(dc, Axis{!axis.vertical}, axis.Across(thumb).Inset(kGripInset),
                       axis.Along(thumb).Middle() - 1 + offset);
}
