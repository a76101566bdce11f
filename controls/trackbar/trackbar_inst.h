// The trackbar's instance record.
#pragma once

#include "controls/trackbar/trackbar.h"
#include "controls/value/slider.h"

// Fits the shared slider to the trackbar: constant traits supply its style bits and step rules,
// and the private overrides supply layout, hit testing, keys and drawing. The base code calls
// these hooks while it handles messages, so input and painting follow the shared path. The record
// itself adds only the scroll procedure, the step button rectangles and two fill options.
struct TrackbarInst final : value::Slider
{
    // Static, because the control core keeps only a reference to its traits.
    static constexpr value::SliderTraits kTraits{
        {
            .noticeStyle = TKS_NOTICES,
            .noRepaintStyle = TKS_NOREPAINT,
            .midpoint = value::Rounding::TowardZero,
            .horizontalSteps = {.upRaises = false, .stopsAtZero = false},
            .verticalSteps = {.upRaises = true, .stopsAtZero = false},
        },
        TKS_GROOVEMASK,
        {.flat = 12, .classicShort = 8, .classic = 10},
    };

    TrackbarInst(const value::Creation& creation, TrackbarScrollProc scrollProc);
    static int CALLBACK WindowScrollProc(TrackbarInst* trackbar, DWORD id, LPARAM userData, UINT code, int value);

    value::Answer OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    HBITMAP SetThumbBitmap(HBITMAP bitmap, HBITMAP mask) override;
    // Refers into the record: it shows later changes and is valid only while the instance lives.
    const RECT& ThumbRect() const { return m_thumbs[0]; }

private:
    using Part = value::Part;

    void Layout() override;
    value::Span ThumbExtent(int pixel) const override;
    Part HitTest(POINT point) const override;
    void CallScrollProc(UINT code, int value) override;
    void SetValue(int value, bool repaint) override;
    value::Taper ActiveTaper() const override;
    int ConfineAcross(int across) const override;
    void OnWheel(int delta, bool ctrl) override;
    std::optional<UINT> CodeOfKey(UINT key) const override;
    void DrawScale(HDC dc) const override;
    void DrawFill(HDC dc) const override;
    void DrawButtons(HDC dc) const override;

    void PlaceButtons();
    RECT ButtonRect(Part part) const;
    // The groove bits form one field, so they are compared as a whole.
    bool HasGroove() const { return (m_style & TKS_GROOVEMASK) != TKS_NOGROOVE; }
    LRESULT SetFillOption(bool& option, bool on, bool repaint);

    TrackbarScrollProc m_scrollProc;
    RECT m_buttons{};  // Empty without step buttons.
    bool m_showFill = true;
    bool m_fillFromReset = false;
};
