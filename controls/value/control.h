// The core of the spinner, the fader and the trackbar: range and values, focus, presses, drags and keys.
#pragma once

#include "controls/value/axis.h"
#include "controls/value/caret.h"
#include "controls/value/range.h"
#include "controls/value/value.h"

#include <array>
#include <optional>

namespace value
{

// What a press can land on. Each part but the thumb repeats the scroll code of its name.
enum class Part
{
    None = -1,
    LineUp = SB_LINEUP,
    LineDown = SB_LINEDOWN,
    PageUp = SB_PAGEUP,
    PageDown = SB_PAGEDOWN,
    Thumb = SB_THUMBTRACK,
};

// Only a stereo fader has a second channel.
using Values = std::array<int, 2>;

struct Channels
{
    int count = 1;
    UINT mask = 1;  // Those that moves and steps apply to.
    int lead = 0;   // The one that follows the pointer.

    UINT All() const { return (1u << count) - 1; }
    bool IsActive(int channel) const { return mask >> channel & 1; }
};

// The plain differences between the three controls.
struct Traits
{
    DWORD noticeStyle;
    DWORD noRepaintStyle;
    Rounding midpoint;
    StepRule horizontalSteps;
    StepRule verticalSteps;

    StepRule Steps(DWORD style) const { return style & VCS_VERTICAL ? verticalSteps : horizontalSteps; }
};

struct Creation
{
    DWORD style;
    HWND host;
    HWND parent;  // The host itself for an embedded instance.
    DWORD id;
    LPARAM userData;
};

// Empty when the message is left to the default window procedure.
using Answer = std::optional<LRESULT>;

// The truth value that messages answer with.
constexpr int AllOrNone(bool value)
{
    return value ? -1 : 0;
}

bool IsCtrlDown();

class Control
{
public:
    // Keeps the control of a window alive: any call to the owner may destroy that window.
    class Hold
    {
    public:
        explicit Hold(Control& control) : m_control(control) { ++control.m_holds; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

    private:
        Control& m_control;
    };

    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    // The messages that both forms answer.
    virtual Answer OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnEmbeddedMessage(UINT message, WPARAM wParam, LPARAM lParam);

    // Window form only.
    virtual void OnWindowCreated() {}
    UINT DialogCode() const;

    // Lets go of everything outside the record. The control reports nothing from here on.
    virtual void Retire();
    void Move(const RECT& bounds);
    // The whole control with its background.
    virtual void Paint(HDC dc) = 0;
    DWORD SetId(DWORD id) { return m_id = id; }
    virtual void SetHost(HWND host);
    // Applies the step rule to the first channel; returns the new value.
    int StepValue(UINT code, Steps steps);
    bool IsTracking() const { return m_part != Part::None; }

protected:
    Control(const Traits& traits, const Creation& creation);

    virtual void Layout() = 0;
    virtual Part HitTest(POINT point) const = 0;
    virtual CaretShape FocusShape() const = 0;
    virtual void CallScrollProc(UINT code, int value) = 0;
    // VCM_SETVALUE.
    virtual void SetValue(int value, bool repaint) = 0;
    // Brings the picture in line with m_values.
    virtual void ShowValues(bool repaint) = 0;
    virtual Taper ActiveTaper() const;
    virtual bool IsOperable() const { return true; }
    virtual bool AcceptsFocus() const { return true; }
    virtual bool FocusesOnPress() const = 0;
    virtual void OnSetFocus();
    virtual void UpdateRange(bool repaint);

    // The mouse.
    virtual Part Grab(POINT point, WPARAM) { return HitTest(point); }
    virtual HCURSOR CursorAt(POINT) const { return nullptr; }
    virtual void OnButtonDown(POINT point, WPARAM keys);
    // Calls RememberPress and Capture and reports SB_BEGINSCROLL, in the control's own order.
    virtual void BeginPress(Part part, POINT point);
    virtual void OnMoveWhileStepping(POINT point, WPARAM keys);
    virtual int ValueUnderCursor(int along) const;
    virtual int ConfineAcross(int across) const { return across; }
    virtual void OnCaptureEnded() {}
    virtual void OnEscaped() {}
    virtual void OnThumbDoubleClick();
    virtual void OnWheel(int delta, bool ctrl) = 0;
    void Press(Part part, POINT point);
    void RememberPress(POINT point);
    void Capture(Part part);
    void Drag(POINT point, WPARAM keys);
    void EndPress();

    // The keyboard.
    virtual std::optional<UINT> CodeOfKey(UINT key) const;
    virtual void OnStepKey(UINT code, LPARAM) { Step(code); }
    virtual void OnOtherKey(UINT, LPARAM) {}

    // A step that the user asked for: up to the owner, unless the control steps itself.
    virtual void Step(UINT code) { Report(code); }
    // One step for each whole notch; a line with Ctrl, else a page.
    void StepByNotches(int delta, bool ctrl, bool forwardIsUp);
    // Sets the active channels and reports SB_THUMBPOSITION.
    void Jump(int value);
    void Report(UINT code, int value = 0);
    void SendScrollMessage(UINT code, int value) const;
    void SendNotice(WORD code) const;
    // Completes the header, which may begin a longer record.
    void SendNotify(UINT code, NMHDR& header) const;
    HWND Recipient() const { return m_owner ? m_owner : GetParent(m_host); }

    // The values, with each active channel replaced by what `change` makes of its index.
    template <typename Change>
    Values Changed(Change change) const
    {
        Values values = m_values;
        for (int channel = 0; channel < m_channels.count; ++channel)
        {
            if (m_channels.IsActive(channel))
                values[channel] = m_range.Clamp(change(channel));
        }
        return values;
    }
    Values MovedBy(int64_t amount) const;
    void ClampValues();

    bool HasStyle(DWORD bits) const { return (m_style & bits) != 0; }
    Axis Orientation() const { return {HasStyle(VCS_VERTICAL)}; }
    Scale CurrentScale() const { return {m_range, ActiveTaper()}; }
    int PixelOf(int value) const { return m_track.PixelOf(value, CurrentScale()); }
    void Repaint() const;
    void UpdateCaret();

    const Traits& m_traits;
    const bool m_embedded;
    DWORD m_style;
    HWND m_host;
    HWND m_owner = nullptr;  // Null: the parent of the host.
    DWORD m_id;
    LPARAM m_userData;
    RECT m_bounds{};
    Track m_track;

    Range m_range;
    int m_reset = 50;
    Values m_values{50, 50};
    Channels m_channels;

    Part m_part = Part::None;
    Part m_pressedLook = Part::None;  // m_part while the pointer is over it.
    Values m_pressValues = m_values;
    Values m_reportedValues = m_values;
    POINT m_lastCursor{};  // Stays at the press unless the thumb is dragged.

private:
    Answer OnValueMessage(UINT message, WPARAM wParam, LPARAM lParam);
    Answer OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void SetRange(Range range, bool repaint);
    void OnKillFocus();
    Answer OnSetCursor() const;
    void OnMouseMove(POINT point, WPARAM keys);
    void OnRepeatTimer();
    void OnRelease();
    void OnKeyDown(UINT key, LPARAM keyData);
    void OnKeyUp(UINT key);
    void Escape();
    void WarpCursorToThumb(int value);
    void SetPressedLook(Part part);
    Part StopTracking();
    bool HasCapture() const { return GetCapture() == m_host; }

    int m_grabOffset = 0;  // From the pointer to the pixel of the value, at the press.
    bool m_focused = false;
    bool m_retired = false;
    int m_holds = 0;
    Caret m_caret;
};

}  // namespace value
