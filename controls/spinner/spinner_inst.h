// The spinner's instance record.
#pragma once

#include "controls/spinner/spinner.h"
#include "controls/value/control.h"

#include <uxtheme.h>

struct SpinnerInst final : value::Control
{
    static constexpr value::Traits kTraits{
        .noticeStyle = SNS_NOTICES,
        .noRepaintStyle = 0,
        .midpoint = value::Rounding::TowardMinimum,
        .horizontalSteps = {.upRaises = false, .stopsAtZero = false},
        .verticalSteps = {.upRaises = true, .stopsAtZero = true},
    };

    SpinnerInst(const value::Creation& creation, SpinnerScrollProc scrollProc);
    static int CALLBACK WindowScrollProc(SpinnerInst* spinner, DWORD id, LPARAM userData, UINT code, int value);

    value::Answer OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnWindowCreated() override;
    void Retire() override;
    void Paint(HDC dc) override;
    void DrawClassic(HDC dc) const;
    void SetScrollProc(SpinnerScrollProc scrollProc, LPARAM userData);

private:
    using Part = value::Part;

    void Layout() override;
    Part HitTest(POINT point) const override;
    value::CaretShape FocusShape() const override;
    void CallScrollProc(UINT code, int value) override;
    void SetValue(int value, bool) override { m_values[0] = m_range.Clamp(value); }
    void ShowValues(bool) override {}  // A spinner looks the same at every value.
    bool AcceptsFocus() const override { return m_hasThumb && !HasStyle(SNS_BUDDY); }
    bool FocusesOnPress() const override { return AcceptsFocus(); }
    HCURSOR CursorAt(POINT point) const override;
    void BeginPress(Part part, POINT point) override;
    void OnMoveWhileStepping(POINT point, WPARAM keys) override;
    int ValueUnderCursor(int along) const override;
    void OnCaptureEnded() override;
    void OnEscaped() override { Report(SB_THUMBTRACK, m_values[0]); }
    void OnWheel(int delta, bool ctrl) override;
    void OnStepKey(UINT code, LPARAM keyData) override;

    void ApplyStyle();
    void ChangeStyle(DWORD removed, DWORD added);
    void SetDragSpan(int pixels);
    void Nudge() const;
    HCURSOR DragCursor() const;
    bool HasGlyphs() const { return HasStyle(SNS_MAGNIFIERS | SNS_PLUSMINUS); }

    // spinner_buddy.cpp
    HWND BindBuddy(HWND edit, UINT textLimit);
    void UnbindBuddy();
    void PlaceBesideBuddy() const;
    bool TakesBuddyMessage(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK BuddyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

    // spinner_paint.cpp
    static HTHEME ScrollbarTheme();
    int ThemeThumbPart() const;
    int ThemeState(Part part) const;
    RECT PartRect(Part part) const;
    void DrawThemed(HDC dc, HTHEME theme) const;
    void DrawClassicButton(HDC dc, Part part) const;
    void DrawButtonGlyph(HDC dc, Part part, const RECT& button, int ink) const;

    SpinnerScrollProc m_scrollProc;
    HWND m_buddy = nullptr;
    HWND m_focusBeforePress = nullptr;
    int m_dragSpan = GetSystemMetrics(SM_CYSCREEN) / 4;
    value::Span m_band;  // The thumb; without one, where the buttons meet.
    bool m_hasThumb = false;
    bool m_ownFrame = false;
};
