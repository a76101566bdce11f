// The spinner's classic and themed looks.
#include "controls/spinner/glyphs.h"
#include "controls/spinner/spinner_inst.h"
#include "controls/value/shapes.h"
#include "support/theme/theme.h"

using namespace value;
using spinner::Glyph;

namespace
{

// The thumb is left out because it is painted after these two and covers the pixel they share with
// it.
constexpr Part kButtons[] = {Part::LineUp, Part::LineDown};
constexpr int kCaretInset = 2;

// The system colour in which a glyph stands out on a themed button.
int InkOn(HTHEME theme, int part, int state)
{
    // Compared with the mean of the three channels: a face of 240, 240, 240 takes the dark text
    // colour, while a mean of exactly 180 still takes the highlight.
    constexpr int kLightFace = 180;
    COLORREF face = 0;
    // A theme need not define this hint, so the system's button face stands in for it.
    if (FAILED(CurrentTheme().GetThemeColor(theme, part, state, TMT_FILLCOLORHINT, &face)))
        face = GetSysColor(COLOR_BTNFACE);
    return (GetRValue(face) + GetGValue(face) + GetBValue(face)) / 3 > kLightFace ? COLOR_BTNTEXT : COLOR_BTNHIGHLIGHT;
}

}  // namespace

HTHEME SpinnerInst::ScrollbarTheme()
{
    return CurrentTheme().Handle(XPTHEME_SCROLLBAR);
}

int SpinnerInst::ThemeThumbPart() const
{
    return HasStyle(VCS_VERTICAL) ? SBP_THUMBBTNVERT : SBP_THUMBBTNHORZ;
}

int SpinnerInst::ThemeState(Part part) const
{
    // Disabled goes before pressed, so a part that is held while the window is disabled does not
    // look sunken.
    if (!IsWindowEnabled(m_host))
        return SCRBS_DISABLED;
    return m_pressedLook == part ? SCRBS_PRESSED : SCRBS_NORMAL;
}

RECT SpinnerInst::PartRect(Part part) const
{
    // The buttons take what the band leaves free on either side. With the inside from 0 to 60, a
    // band from 25 to 35 and a thumb, LineUp runs from 0 to 26 and LineDown from 34 to 60.
    const Axis axis = Orientation();
    const RECT inside = Inset(m_bounds, m_ownFrame ? 1 : 0);
    const int overlap = m_hasThumb ? 1 : 0;
    Span along = m_band;
    if (part == Part::LineUp)
        along = {axis.Along(inside).start, m_band.start + overlap};
    else if (part == Part::LineDown)
        along = {m_band.end - overlap, axis.Along(inside).end};
    return axis.Rect(along, axis.Across(inside));
}

CaretShape SpinnerInst::FocusShape() const
{
    const RECT band = Orientation().Rect(m_band, Orientation().Across(m_bounds));
    const HTHEME theme = ScrollbarTheme();
    if (!theme)
        return {Inset(band, kCaretInset)};
    // Starts out empty, so that a theme which yields no content rectangle leads to the one-pixel
    // inset below.
    RECT content{};
    CurrentTheme().GetThemeBackgroundContentRect(theme, nullptr, ThemeThumbPart(), SCRBS_NORMAL, &band, &content);
    return {IsRectEmpty(&content) ? Inset(band, 1) : content};
}

void SpinnerInst::Paint(HDC dc)
{
    if (const HTHEME theme = ScrollbarTheme())
        DrawThemed(dc, theme);
    else
        DrawClassic(dc);
}

void SpinnerInst::DrawClassic(HDC dc) const
{
    const PaintScope scope(dc, m_bounds);
    if (RECT frame = m_bounds; m_ownFrame)
        DrawEdge(dc, &frame, EDGE_SUNKEN, BF_RECT);
    for (const Part button : kButtons)
        DrawClassicButton(dc, button);
    if (m_hasThumb)
        DrawButtonFace(dc, PartRect(Part::Thumb), !m_ownFrame, m_pressedLook == Part::Thumb);
}

void SpinnerInst::DrawClassicButton(HDC dc, Part part) const
{
    RECT button = PartRect(part);
    DrawButtonFace(dc, button, !m_ownFrame, m_pressedLook == part);
    // The face is already drawn and stays put; the arrow or glyph on it moves.
    if (m_pressedLook == part)
        OffsetRect(&button, 1, 1);
    if (HasGlyphs())
        return DrawButtonGlyph(dc, part, button, COLOR_BTNTEXT);

    const Axis axis = Orientation();
    const bool forward = part == Part::LineDown;
    // An arrow's base is the end towards the band. For a button from 0 to 20 the inset gives 2 to
    // 18; without a frame of its own, the forward arrow gets 3 to 18 and the backward one 2 to 17.
    Span along = axis.Along(button).Inset(2);
    if (!m_ownFrame)  // The base keeps clear of the outline.
        along = forward ? Span{along.start + 1, along.end} : Span{along.start, along.end - 1};
    DrawArrow(dc, axis.Rect(along, axis.Across(button).Inset(3)), axis, forward, IsWindowEnabled(m_host));
}

void SpinnerInst::DrawButtonGlyph(HDC dc, Part part, const RECT& button, int ink) const
{
    // The pictures are made for zooming, where a larger value shows more and so shows it smaller.
    const bool raises = (part == Part::LineUp) == HasStyle(VCS_VERTICAL);
    const Glyph sign = raises ? Glyph::Minus : Glyph::Plus;
    const Glyph magnifier = raises ? Glyph::SmallMagnifier : Glyph::LargeMagnifier;
    spinner::DrawGlyph(dc, button, HasStyle(SNS_PLUSMINUS) ? sign : magnifier, IsWindowEnabled(m_host), ink);
}

void SpinnerInst::DrawThemed(HDC dc, HTHEME theme) const
{
    const PaintScope scope(dc, m_bounds);
    const XPTHEME& library = CurrentTheme();
    const auto draw = [&](HTHEME handle, int part, int state, RECT rect) {
        library.DrawThemeBackground(handle, dc, part, state, &rect, nullptr);
    };
    // A base coat for whatever the theme's parts leave uncovered; the parent's background goes
    // over it when the part is partly transparent.
    FillSystem(dc, m_bounds, COLOR_BTNFACE);
    if (RECT area = m_bounds; library.IsThemeBackgroundPartiallyTransparent(theme, SBP_THUMBBTNVERT, SCRBS_NORMAL))
        library.DrawThemeParentBackground(m_host, dc, &area);
    if (m_ownFrame)
        draw(library.Handle(XPTHEME_EDIT), EP_EDITTEXT, IsWindowEnabled(m_host) ? ETS_NORMAL : ETS_DISABLED, m_bounds);

    for (const Part button : kButtons)
    {
        const int state = ThemeState(button);
        if (HasGlyphs())
        {
            draw(theme, ThemeThumbPart(), state, PartRect(button));
            DrawButtonGlyph(dc, button, PartRect(button), InkOn(theme, ThemeThumbPart(), state));
        }
        else
        {
            const int backward = HasStyle(VCS_VERTICAL) ? ABS_UPNORMAL : ABS_LEFTNORMAL;
            const int forward = HasStyle(VCS_VERTICAL) ? ABS_DOWNNORMAL : ABS_RIGHTNORMAL;
            // Each direction has its own run of four states in the same order as the SCRBS_
            // states, so the distance from SCRBS_NORMAL carries over. A pressed down arrow is
            // ABS_DOWNNORMAL + 3 - 1, which is ABS_DOWNPRESSED.
            draw(theme, SBP_ARROWBTN, (button == Part::LineUp ? backward : forward) + state - SCRBS_NORMAL,
                 PartRect(button));
        }
    }
    if (m_hasThumb)
        draw(theme, ThemeThumbPart(), ThemeState(Part::Thumb), PartRect(Part::Thumb));
}
