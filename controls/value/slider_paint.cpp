// The groove, the ticks and the thumbs of a slider.
#include "controls/value/shapes.h"
#include "controls/value/slider.h"

#include <algorithm>

namespace value
{

// Paints a slider in layers, later ones covering earlier: scale, fill, thumbs, then buttons.
// Shapes are worked out as spans along and across the travel, so one path serves both
// orientations. TestDisplay has to run before the drawing methods can rely on m_trueColor:
// NUMCOLORS is -1 above 8 bits per pixel, and only then do the groove and the thumb face use
// gradients.
void Slider::TestDisplay()
{
    m_trueColor = GetDeviceCaps(ClientDc(nullptr), NUMCOLORS) == -1;
}

void Slider::FillBackground(HDC dc, const RECT& area) const
{
    // Set before the message goes out, because whoever answers WM_CTLCOLORDLG may choose another
    // background colour for the same dc.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(Recipient(), WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_host)));
    // A null answer falls back to the system's brush. Neither brush belongs to the slider, so
    // neither is deleted.
    FillRect(dc, &area, brush ? brush : GetSysColorBrush(COLOR_BTNFACE));
}

void Slider::Draw(HDC dc) const
{
    if (m_tooSmall)
        return;
    const PaintScope scope(dc, m_bounds);
    DrawScale(dc);
    DrawFill(dc);
    DrawThumbs(dc);
    DrawButtons(dc);
}

void Slider::DrawGroove(HDC dc) const
{
    const Axis axis = Orientation();
    // The flat groove is too thin to hold its edges as well as the fill.
    const RECT channel = m_flat ? axis.Rect(axis.Along(m_groove), axis.Across(m_groove).Inset(-1)) : m_groove;
    if (m_trueColor && !m_flat)
        FillGradient(dc, Inset(channel, 1), Axis{!axis.vertical}, COLOR_BTNSHADOW, COLOR_BTNFACE);
    else
        FillSystem(dc, channel, COLOR_BTNFACE);
    // Comes last, since the plain fill covers the whole channel, edges included.
    DrawBevel(dc, channel, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
}

void Slider::FillGroove(HDC dc, int from, int to, Span across) const
{
    // The ends may come in either order: from 80 to 30 fills 30 to 80.
    FillBlend(dc, Orientation().Rect({std::min(from, to), std::max(from, to)}, across), COLOR_BTNFACE, COLOR_BTNTEXT);
}

void Slider::DrawEtchedLine(HDC dc, Axis axis, Span along, int across)
{
    FillSystem(dc, axis.Rect(along, Span::From(across, 1)), COLOR_WINDOWFRAME);
    FillSystem(dc, axis.Rect(along, Span::From(across + 1, 1)), COLOR_BTNHIGHLIGHT);
}

void Slider::DrawTick(HDC dc, int pixel) const
{
    constexpr int kGap = 2;
    const Axis axis = Orientation();
    const Span room = axis.Across(m_rect);
    // The gap keeps ticks off the groove: with room 0 to 30 and a groove at 12 to 18, the lines
    // run 0 to 10 and 20 to 30.
    const Span groove = axis.Across(m_groove).Inset(-kGap);
    for (const Span side : {Span{room.start, groove.start}, Span{groove.end, room.end}})
        DrawEtchedLine(dc, Axis{!axis.vertical}, side, pixel);
}

void Slider::DrawThumbs(HDC dc) const
{
    if (m_tooSmall)
        return;
    const SavedDc saved(dc);
    for (int channel = 0; channel < m_channels.count; ++channel)
    {
        if (m_images.normal)
            DrawThumbImage(dc, channel);
        else if (m_thumbBitmap)
            DrawThumbBitmap(dc, m_thumbs[channel]);
        else
            DrawThumbFace(dc, m_thumbs[channel]);
    }
}

void Slider::DrawThumbImage(HDC dc, int channel) const
{
    // Disabled wins over pressed, and a list that was not supplied falls back to the normal one.
    const HIMAGELIST special = m_disabled ? m_images.disabled : IsTracking() ? m_images.pressed : nullptr;
    const Axis axis = Orientation();
    const RECT& thumb = m_thumbs[channel];
    // The two images of a stereo pair share their middle line.
    const POINT corner = axis.Point(axis.Along(thumb).start, axis.Across(thumb).end - ImageBreadth());
    ImageList_Draw(special ? special : m_images.normal, 0, dc, corner.x, corner.y, ILD_TRANSPARENT);
}

void Slider::DrawThumbBitmap(HDC dc, const RECT& thumb) const
{
    const Axis axis = Orientation();
    const SIZE size = BitmapSize(m_thumbBitmap);
    const POINT corner =
        axis.Point(axis.Along(thumb).start, axis.Across(thumb).Centered(axis.Across(POINT{size.cx, size.cy})).start);
    const auto combine = [&](HBITMAP bitmap, DWORD operation) {
        BitBlt(dc, corner.x, corner.y, size.cx, size.cy, MemoryDc(dc, bitmap), 0, 0, operation);
    };
    const PaintScope scope(dc, thumb);
    // A monochrome bitmap takes its 0 bits from the text colour and its 1 bits from the background
    // colour, so these two keep the mask pure black and white.
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, RGB(255, 255, 255));
    if (m_thumbMask)
        combine(m_thumbMask, SRCAND);
    // After SRCAND the background survives where the mask is white and is black elsewhere;
    // SRCINVERT then adds the image, which must be black outside its shape.
    combine(m_thumbBitmap, m_thumbMask ? SRCINVERT : SRCCOPY);
}

void Slider::DrawThumbFace(HDC dc, const RECT& thumb) const
{
    DrawButtonFace(dc, thumb, true, false);
    if (m_flat && m_trueColor)
        FillGradient(dc, Inset(thumb, kThumbInset), Orientation(), COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    if (m_disabled)
        DrawBevel(dc, thumb, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
}

}  // namespace value
