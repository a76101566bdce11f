// What the fader and the trackbar share: thumbs that travel along a groove, and the external controller.
#pragma once

#include "controls/value/control.h"
#include "controls/value/controller_link.h"

namespace value
{

struct ThumbLengths
{
    int flat;
    int classicShort;
    int classic;
};

struct SliderTraits : Traits
{
    DWORD grooveMask;
    ThumbLengths thumbLengths;
};

struct Groove
{
    int thickness;
    int endMargin;  // From each end of the groove to the end of the travel.
};

class Slider : public Control
{
public:
    Answer OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Retire() override;
    void SetHost(HWND host) override;

    // Everything but the background.
    void Draw(HDC dc) const;
    virtual void DrawThumbs(HDC dc) const;
    virtual HBITMAP SetThumbBitmap(HBITMAP bitmap, HBITMAP mask);
    BOOL SetThumbImages(const ThumbImageLists* lists, const ThumbImageMetrics* metrics);

protected:
    Slider(const SliderTraits& traits, ControllerLink& controller, const Creation& creation);

    void ShowValues(bool repaint) final;
    CaretShape FocusShape() const override;
    bool IsOperable() const final { return !m_disabled && !m_tooSmall; }
    bool FocusesOnPress() const final { return !HasStyle(VCS_NOFOCUS); }
    void OnSetFocus() final;
    std::optional<UINT> CodeOfKey(UINT key) const override;
    void OnOtherKey(UINT key, LPARAM keyData) override;

    // Layout.
    virtual Span ThumbExtent(int pixel) const = 0;
    Groove GrooveShape() const;
    int DrawnThumbLength() const;
    int ImageBreadth() const;
    void UpdateThumbLength();
    // Centres the groove across m_rect and takes the travel from it.
    void PlaceGroove(Span along);
    // Ends the layout of a control that is too small.
    void HideThumbs();

    // Drawing, in slider_paint.cpp.
    virtual void DrawScale(HDC dc) const = 0;  // What lies under the thumbs and stays as the value changes.
    virtual void DrawFill(HDC dc) const = 0;
    virtual void DrawButtons(HDC) const {}
    virtual void DrawThumbFace(HDC dc, const RECT& thumb) const;
    void FillBackground(HDC dc, const RECT& area) const;
    void DrawGroove(HDC dc) const;
    // Marks the flat groove between two pixels.
    void FillGroove(HDC dc, int from, int to, Span across) const;
    // An etched line on both sides of the groove.
    void DrawTick(HDC dc, int pixel) const;
    static void DrawEtchedLine(HDC dc, Axis axis, Span along, int across);
    void TestDisplay();

    static constexpr int kThumbInset = 2;

    const SliderTraits& m_sliderTraits;
    RECT m_rect{};  // m_bounds, narrowed to the thumb images.
    RECT m_groove{};
    std::array<RECT, 2> m_thumbs{};
    int m_thumbLength = 0;
    COLORREF m_color = GetSysColor(COLOR_BTNFACE);
    HBITMAP m_thumbBitmap = nullptr;
    HBITMAP m_thumbMask = nullptr;
    ThumbImageLists m_images{};
    ThumbImageMetrics m_imageMetrics{};
    bool m_disabled;
    bool m_tooSmall = true;
    bool m_flat = true;
    bool m_trueColor = false;

private:
    void PlaceThumbs(Saturation saturation);
    void DrawThumbImage(HDC dc, int channel) const;
    void DrawThumbBitmap(HDC dc, const RECT& thumb) const;

    ControllerTarget AsTarget() const;
    bool OnControllerMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Obey(const ControllerOrder& order);
    void SendFeedback(Saturation saturation) const;

    ControllerLink& m_controller;
    bool m_hasSpring = false;  // The controller last moved it on an axis with force feedback.
};

}  // namespace value
