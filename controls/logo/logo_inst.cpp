// A logo window's messages, its buttons and its layout.
#include "controls/logo/logo_inst.h"

#include "controls/logo/logo.h"
#include "controls/painting.h"
#include "support/drawing/fonts.h"
#include "support/instance/instance.h"
#include "support/kit/text.h"
#include "support/language/resources.h"

#include <ranges>

namespace logo
{
namespace
{

constexpr int kFrameWidth = 1;
constexpr int kMarginWidth = 2;
constexpr int kTextPadding = 8;  // Both sides of a button together.

BITMAPINFOHEADER* LoadPackedBitmap(UINT id)
{
    const HGLOBAL resource = VqLoadResourceCustom(LibraryLang(), MAKEINTRESOURCEW(id), RT_BITMAP, nullptr);
    auto* header = static_cast<BITMAPINFOHEADER*>(resource ? LockResource(resource) : nullptr);
    return header && header->biSize == sizeof(BITMAPINFOHEADER) ? header : nullptr;
}

bool SetImageList(HIMAGELIST& slot, WPARAM list)
{
    slot = reinterpret_cast<HIMAGELIST>(list);
    if (slot)
        ImageList_SetBkColor(slot, kStripColor);
    return true;
}

int TextButtonWidth(const LogoItem& button)
{
    SIZE size{};
    VqGetTextExtent(VqGetUIFont(VQFONT_SMALL), button.text, 0, &size);
    return size.cx + kTextPadding;
}

}  // namespace

LogoInst::LogoInst(HWND window, UINT normalBitmapId, UINT hoverBitmapId)
    : m_window(window), m_normalBitmap(LoadPackedBitmap(normalBitmapId)), m_hoverBitmap(LoadPackedBitmap(hoverBitmapId))
{
    Layout();
}

LogoInst::~LogoInst()
{
    StopHoverTimer();
}

std::optional<LRESULT> LogoInst::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case LGM_REMOVEBUTTONS: RemoveButtons(); return TRUE;
    case LGM_ADDTEXTBUTTON:
        return AddTextButton(LOWORD(wParam), reinterpret_cast<const wchar_t*>(lParam), HIWORD(wParam));
    case LGM_SETLOGOCLICK: m_logoPostsCommand = wParam; return wParam;
    case LGM_ADDIMAGEBUTTON:
        return AddButton({LogoItem::Kind::Image, static_cast<int>(wParam), static_cast<int>(lParam)}, true);
    case LGM_SETIMAGES: return SetImageList(m_images, wParam);
    case LGM_SETHOTIMAGES: return SetImageList(m_hotImages, wParam);
    case LGM_SETDISABLEDIMAGES: return SetImageList(m_disabledImages, wParam);
    case LGM_CHECKBUTTON: return SetButtonState(wParam, &LogoItem::checked, lParam);
    case LGM_ENABLEBUTTON: return SetButtonState(wParam, &LogoItem::enabled, lParam);
    case WM_SETTEXT:
    {
        const LRESULT result = DefWindowProcW(m_window, message, wParam, lParam);
        Layout();
        Repaint();
        return result;
    }
    case WM_SIZE: Layout(); return 0;
    case WM_ERASEBKGND: return FALSE;
    case WM_PAINT: PaintBuffered(m_window, [this](HDC dc) { Paint(dc); }); return 0;
    case WM_SETCURSOR: OnSetCursor(); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(PointFromLParam(lParam)); return 0;
    case WM_TIMER: OnHoverTimer(); return 0;
    case WM_LBUTTONDOWN: OnButtonDown(PointFromLParam(lParam)); return 0;
    case WM_LBUTTONUP: OnButtonUp(PointFromLParam(lParam)); return 0;
    case WM_CAPTURECHANGED: EndPress(); return 0;
    default: return std::nullopt;
    }
}

bool LogoInst::AddButton(const LogoItem& button, bool repaint)
{
    if (FAILED(m_buttons.Append(button)))
        return false;
    Layout();
    if (repaint)
        Repaint();
    return true;
}

bool LogoInst::AddTextButton(int id, const wchar_t* text, bool repaint)
{
    LogoItem button{LogoItem::Kind::Text, id};
    CopyText(button.text, TextView(text));
    return AddButton(button, repaint);
}

void LogoInst::RemoveButtons()
{
    m_pressed.reset();
    m_buttons.Clear();
    Layout();
    Repaint();
}

bool LogoInst::SetButtonState(int id, bool LogoItem::*state, bool value)
{
    LogoItem* button = std::ranges::find(m_buttons, id, &LogoItem::id);
    if (button == m_buttons.end())
        return false;
    button->*state = value;
    Repaint();
    return true;
}

void LogoInst::Layout()
{
    m_hotId = kOnNothing;
    m_logo = ClientRect(m_window);
    if (!m_normalBitmap || !m_drawDib)
        return;

    m_strip = {m_normalBitmap->biWidth, 0, m_logo.right, m_normalBitmap->biHeight};
    m_logo = {0, 0, m_strip.left, m_strip.bottom};
    m_caption = Inflated(m_strip, -kFrameWidth, -kFrameWidth);
    if (!m_buttons.IsEmpty())
    {
        m_margin = m_caption;
        m_caption.right = m_margin.left = m_margin.right - kMarginWidth;
        m_caption.right = LayOutButtons(m_caption);
    }
    if (!HasText() || IsRectEmpty(&m_caption))
        m_strip = m_caption = {};
}

// Fills `space` from the right, and returns where the first button starts.
int LogoInst::LayOutButtons(const RECT& space)
{
    int imageWidth = 0, imageHeight = 0;
    if (m_images)
        ImageList_GetIconSize(m_images, &imageWidth, &imageHeight);

    int right = space.right;
    for (LogoItem& button : m_buttons | std::views::reverse)
    {
        const int room = std::max<int>(right - space.left, 0);
        const int width = button.kind == LogoItem::Kind::Text ? std::min(room, TextButtonWidth(button)) : imageWidth;
        button.rect = {right - width, space.top, right, space.bottom};
        button.imageTop = (Height(space) - imageHeight) / 2;
        right -= width;
    }
    return right;
}

}  // namespace logo
