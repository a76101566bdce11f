// Painting the logo strip: the logo, the caption and the buttons.
#include "controls/logo/logo_inst.h"
#include "controls/painting.h"
#include "support/drawing/colors.h"
#include "support/drawing/fonts.h"

#include <ranges>

namespace logo
{
namespace
{

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kCheckedColor = RGB(210, 210, 210);
constexpr int kCaptionIndent = 4;
constexpr int kPressedShift = 1;
constexpr int kMaxPaletteDepth = 8;

void* PackedBits(BITMAPINFOHEADER* header)
{
    DWORD colors = header->biClrUsed;
    if (!colors && header->biBitCount <= kMaxPaletteDepth)
        colors = 1u << header->biBitCount;
    return reinterpret_cast<RGBQUAD*>(header + 1) + colors;
}

void DrawSunken(HDC dc, RECT rect)
{
    DrawBorder(dc, rect, kWhite, kBlack);
}

void DrawRaised(HDC dc, RECT rect)
{
    DrawBorder(dc, rect, kBlack, kWhite);
}

// Fills `rect`, and writes the text from `left` on, `shift` below the middle.
void DrawLabel(HDC dc, const RECT& rect, std::wstring_view text, int left, int shift)
{
    TEXTMETRICW font{};
    GetTextMetricsW(dc, &font);
    SetTextColor(dc, kWhite);
    SetBkColor(dc, kStripColor);
    const int top = (rect.top + rect.bottom - font.tmHeight + 1) / 2 + shift;
    ExtTextOutW(dc, left, top, ETO_OPAQUE | ETO_CLIPPED, &rect, text.data(), text.size(), nullptr);
}

void DrawTextButton(HDC dc, const LogoItem& button)
{
    const RECT& rect = button.rect;
    const int shift = button.looksPressed ? kPressedShift : 0;
    DrawLabel(dc, rect, button.text, (rect.left + rect.right - TextWidth(dc, button.text)) / 2 + shift, shift);
    if (button.looksPressed)
        DrawSunken(dc, rect);
    else if (button.hot)
        DrawRaised(dc, rect);
}

void FillChecked(HDC dc, const RECT& rect)
{
    SetTextColor(dc, kCheckedColor);
    SetBkColor(dc, kStripColor);
    FillRect(dc, &rect, VqGetUIBrush(VQBRUSH_DITHER));
}

}  // namespace

void LogoInst::Paint(HDC dc) const
{
    Fill(dc, ClientRect(m_window), GetSysColor(COLOR_BTNFACE));
    if (!m_normalBitmap || !m_drawDib)
        return;
    if (m_hoverBitmap)
        DrawLogo(dc);
    if (!IsRectEmpty(&m_strip))
        DrawCaption(dc);
    if (m_buttons.IsEmpty())
        return;

    Fill(dc, m_margin, kStripColor);
    const SelectedObject font(dc, VqGetUIFont(VQFONT_SMALL));
    for (const LogoItem& button : m_buttons | std::views::reverse)
    {
        if (IsRectEmpty(&button.rect))
            continue;
        if (button.kind == LogoItem::Kind::Text)
            DrawTextButton(dc, button);
        else
            DrawImageButton(dc, button);
    }
}

void LogoInst::DrawLogo(HDC dc) const
{
    const bool lit = m_hotId != kOnNothing && m_hotId == GetDlgCtrlID(m_window);
    BITMAPINFOHEADER* bitmap = lit ? m_hoverBitmap : m_normalBitmap;
    DrawDibDraw(m_drawDib.Get(), dc, m_logo.left, m_logo.top, bitmap->biWidth, bitmap->biHeight, bitmap,
                PackedBits(bitmap), 0, 0, bitmap->biWidth, bitmap->biHeight, DDF_BACKGROUNDPAL);
}

void LogoInst::DrawCaption(HDC dc) const
{
    RECT frame = m_strip;
    DrawFrame(dc, frame, kWhite);

    wchar_t text[MAX_PATH]{};
    GetWindowTextW(m_window, text, std::size(text));
    const SelectedObject font(dc, VqGetUIFont(VQFONT_BOLD));
    DrawLabel(dc, m_caption, text, m_caption.left + kCaptionIndent, 0);
}

void LogoInst::DrawImageButton(HDC dc, const LogoItem& button) const
{
    const RECT& rect = button.rect;
    const auto draw = [&](HIMAGELIST images, int shift = 0, UINT style = ILD_NORMAL) {
        if (images)
            ImageList_Draw(images, button.image, dc, rect.left + shift, rect.top + button.imageTop + shift, style);
    };

    Fill(dc, rect, kStripColor);
    if (button.checked && button.enabled && m_hotImages)
    {
        FillChecked(dc, rect);
        draw(m_hotImages, kPressedShift, ILD_TRANSPARENT);
        DrawSunken(dc, rect);
    }
    else if (button.checked)
        draw(m_hotImages);
    else if (button.looksPressed && m_hotImages)
    {
        draw(m_hotImages, kPressedShift);
        DrawSunken(dc, rect);
    }
    else if (!button.enabled && m_disabledImages)
        draw(m_disabledImages);
    else if (button.hot && m_hotImages)
    {
        draw(m_hotImages);
        DrawRaised(dc, rect);
    }
    else
        draw(m_images);
}

}  // namespace logo
