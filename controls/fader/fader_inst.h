// The fader's instance record.
#pragma once

#include "controls/fader/fader.h"
#include "controls/value/slider.h"

struct FaderInst final : value::Slider
{
    static constexpr value::SliderTraits kTraits{
        {
            .noticeStyle = FDS_NOTICES,
            .noRepaintStyle = 0,
            .midpoint = value::Rounding::TowardZero,
            .horizontalSteps = {.upRaises = true, .stopsAtZero = true},
            .verticalSteps = {.upRaises = true, .stopsAtZero = true},
        },
        FDS_GROOVEMASK,
        {.flat = 18, .classicShort = 10, .classic = 20},
    };

    FaderInst(const value::Creation& creation, FaderScrollProc scrollProc);
    static int CALLBACK WindowScrollProc(FaderInst* fader, DWORD id, LPARAM userData, UINT code, int* values,
                                         UINT channelMask);

    value::Answer OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Paint(HDC dc) override;
    void DrawThumbs(HDC dc) const override;
    HBITMAP SetThumbBitmap(HBITMAP bitmap, HBITMAP mask) override;
    void SetScrollProc(FaderScrollProc scrollProc, LPARAM userData);
    bool IsStereo() const { return m_channels.count == 2; }
    SIZE MinimumSize() const;

private:
    using Part = value::Part;

    void CallScrollProc(UINT code, int) override;
    void SetValue(int value, bool repaint) override;
    void UpdateRange(bool repaint) override;
    void Setup(const FaderSetup& setup);
    void CountChannels();
    void Activate(UINT mask);
    void StoreValues(const value::Values& values, bool repaint);
    LRESULT OnSetValues(int channelNumber, LPARAM argument, bool repaint);
    LRESULT OnGetValues(int channelNumber, int* values) const;

    void Layout() override;
    value::Span ThumbExtent(int pixel) const override;
    int MinimumBreadth() const;
    value::CaretShape FocusShape() const override;

    // fader_input.cpp
    std::optional<value::Channels> ChannelsAt(POINT point, bool shift) const;
    Part HitTest(POINT point) const override;
    Part Grab(POINT point, WPARAM keys) override;
    HCURSOR CursorAt(POINT point) const override;
    void OnButtonDown(POINT point, WPARAM keys) override;
    value::Answer OnRightButton(UINT message, WPARAM keys);
    void OnThumbDoubleClick() override;
    void OnWheel(int delta, bool ctrl) override;
    std::optional<UINT> CodeOfKey(UINT key) const override;
    void OnOtherKey(UINT key, LPARAM keyData) override;
    void Step(UINT code) override;

    // fader_paint.cpp
    void DrawScale(HDC dc) const override;
    void DrawFill(HDC dc) const override;
    void DrawThumbFace(HDC dc, const RECT& thumb) const override;
    bool HidesThumbs() const { return m_disabled && !m_images.normal; }
    void RenderBackdrop(HDC compatibleWith);
    void DrawFromBackdrop(HDC dc) const;
    RECT BackdropThumb(int channel) const;

    FaderScrollProc m_scrollProc;
    value::Steps m_steps{.line = 1, .page = m_range.DefaultPageStep()};
    // A window's scale followed by its thumbs, so that a paint draws no gradients. Null when out of date.
    UniqueBitmap m_backdrop;
    bool m_grabTogether = false;
    bool m_noSplit = false;
    bool m_swallowedRightButton = false;
};
