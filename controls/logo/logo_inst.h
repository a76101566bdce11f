// What one logo window holds.
#pragma once

#include "support/kit/gdi.h"
#include "support/list/typed_list.h"

#include <vfw.h>

#include <optional>

namespace logo
{

constexpr COLORREF kStripColor = RGB(150, 150, 150);

struct LogoItem
{
    enum class Kind
    {
        Image,
        Text
    };

    Kind kind;
    int id;
    int image = 0;
    wchar_t text[64]{};
    RECT rect{};
    int imageTop = 0;  // From the top of the button.
    bool enabled = true;
    bool checked = false;
    bool hot = false;
    bool looksPressed = false;
};

class LogoInst
{
public:
    LogoInst(HWND window, UINT normalBitmapId, UINT hoverBitmapId);
    ~LogoInst();

    // Empty for a message that is left to Windows.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    // What a point is on, where that has no id of its own.
    static constexpr int kOnNothing = -1;
    static constexpr int kOnCaption = 0;

    struct Hit
    {
        int id;
        LogoItem* button = nullptr;

        bool IsTarget() const { return id > kOnCaption; }
        bool IsClickable() const { return IsTarget() && (!button || button->enabled); }
    };

    bool AddButton(const LogoItem& button, bool repaint);
    bool AddTextButton(int id, const wchar_t* text, bool repaint);
    void RemoveButtons();
    bool SetButtonState(int id, bool LogoItem::*state, bool value);
    void Layout();
    int LayOutButtons(const RECT& space);
    bool HasText() const { return GetWindowTextLengthW(m_window) > 0; }
    void Repaint() const { InvalidateRect(m_window, nullptr, FALSE); }

    // logo_mouse.cpp
    Hit HitTest(POINT point);
    Hit HitTestCursor();
    void SetHot(int id);
    void StartHoverTimer();
    void StopHoverTimer();
    void OnSetCursor();
    void OnMouseMove(POINT point);
    void OnHoverTimer();
    void OnButtonDown(POINT point);
    void OnButtonUp(POINT point);
    void EndPress();
    void Click(const Hit& hit) const;

    // logo_paint.cpp
    void Paint(HDC dc) const;
    void DrawLogo(HDC dc) const;
    void DrawCaption(HDC dc) const;
    void DrawImageButton(HDC dc, const LogoItem& button) const;

    HWND m_window;
    BITMAPINFOHEADER* m_normalBitmap;  // Packed DIBs in the resources; null when missing.
    BITMAPINFOHEADER* m_hoverBitmap;
    Unique<HDRAWDIB, DrawDibClose> m_drawDib{DrawDibOpen()};
    HIMAGELIST m_images = nullptr;
    HIMAGELIST m_hotImages = nullptr;
    HIMAGELIST m_disabledImages = nullptr;
    List<LogoItem> m_buttons;
    bool m_logoPostsCommand = false;

    RECT m_logo{};
    RECT m_strip{};
    RECT m_caption{};
    RECT m_margin{};  // Between the last button and the strip's frame.

    int m_hotId = kOnNothing;
    std::optional<int> m_pressed;  // An index, since the list moves as it grows.
    UINT_PTR m_hoverTimer = 0;
};

}  // namespace logo
