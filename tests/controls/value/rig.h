// A value control in either form, with an owner that steps it and writes down what it hears.
#pragma once

#include "controls/fader/fader.h"
#include "controls/spinner/spinner.h"
#include "controls/trackbar/trackbar.h"
#include "resources/class_names.h"
#include "support/kit/gdi.h"
#include "support/theme/theme.h"
#include "tests/fixtures/input.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

#include <algorithm>
#include <array>
#include <climits>
#include <utility>

namespace value_tests
{

// Runs a spinner, fader or trackbar as a child window or as an instance embedded in the frame,
// behind one set of calls, so that a test can cover both forms with the same steps. Input goes
// through Send, which picks the window or the instance function. What the control reports comes
// back through the frame's messages or the embedded callbacks, is written down as words, and is
// then answered with a default step where the code asks for one. Heard returns those words and
// clears them.
enum class Kind
{
    // Pick uses these values as array indices, so their order must match its parameters.
    Spinner,
    Fader,
    Trackbar
};
enum class Form
{
    Window,
    Embedded
};

constexpr Kind kKinds[] = {Kind::Spinner, Kind::Fader, Kind::Trackbar};
constexpr Kind kSliders[] = {Kind::Fader, Kind::Trackbar};
constexpr Form kForms[] = {Form::Window, Form::Embedded};

// Sizes that give a slider 100 pixels of travel, from pixel 9 (fader) or 6 (trackbar), and centre its groove on 10.
constexpr SIZE kFaderSize{118, 21};
// 112 less 6 at either end leaves 100, so over a range of 0 to 100 one pixel is one unit.
constexpr SIZE kTrackbarSize{112, 21};
constexpr SIZE kSpinnerSize{40, 21};

class Rig
{
public:
    static constexpr int kId = 7;
    // Being away from the origin, it makes host and control coordinates differ, so a mix-up in the
    // embedded form shows.
    static constexpr POINT kPlace{150, 120};

    // The size is that of the horizontal control, and is turned for a vertical one.
    Rig(Kind kind, Form form, DWORD style = 0, SIZE size = {}) : m_kind(kind)
    {
        SetCursorPos(0, 0);
        XPTheme_Initialize(&theme, frame, TRUE);
        // Cleared after initialisation and before the control is created, so the desktop's own
        // theme does not decide how a test starts.
        theme.themed = FALSE;
        if (!size.cx)
            size = Pick(kSpinnerSize, kFaderSize, kTrackbarSize);
        if (style & VCS_VERTICAL)
            std::swap(size.cx, size.cy);
        const RECT place = Offset({0, 0, size.cx, size.cy}, kPlace.x, kPlace.y);
        // Installed before the control exists, so whatever it sends during creation is recorded
        // too.
        frame.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            return OnOwnerMessage(message, wParam, lParam);
        };
        if (form == Form::Window)
            CreateControlWindow(style, place);
        else
            Embed(style, place);
    }

    ~Rig()
    {
        Destroy();
        // The callback captures this rig, and the frame is destroyed after the rig's buffer and
        // strings. Clearing it keeps the frame's last messages from reaching them.
        frame.onMessage = nullptr;
    }

    void Destroy()
    {
        if (window)
            DestroyWindow(window);
        else if (m_kind == Kind::Spinner)
            SpinnerInst_Deinit(Instance<SpinnerInst>());
        else if (m_kind == Kind::Fader)
            FaderInst_Deinit(Instance<FaderInst>());
    }

    template <typename T = void>
    T* Instance()
    {
        // A control window keeps its instance pointer in its extra bytes at offset 0. An embedded
        // instance is the start of the buffer itself.
        return window ? reinterpret_cast<T*>(GetWindowLongPtrW(window, 0)) : reinterpret_cast<T*>(m_memory.data());
    }

    // The window whose client coordinates the mouse messages use.
    HWND Host() const { return window ? window : frame; }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        if (window)
            return SendMessageW(window, message, wParam, lParam);
        if (m_kind == Kind::Spinner)
            return SpinnerInst_Message(Instance<SpinnerInst>(), message, wParam, lParam);
        if (m_kind == Kind::Fader)
            return FaderInst_Message(Instance<FaderInst>(), message, wParam, lParam);
        return TrackbarInst_Message(Instance<TrackbarInst>(), message, wParam, lParam);
    }

    template <typename T>
    LRESULT Send(UINT message, WPARAM wParam, T* record)
    {
        // Saves callers the cast when a message takes a structure by pointer.
        return Send(message, wParam, reinterpret_cast<LPARAM>(record));
    }

    int Value() { return Send(VCM_GETVALUE); }

    // The limits go first, so that the value is set against the new range and not the old one.
    void SetRange(int minimum, int maximum, int value)
    {
        Send(VCM_SETMIN, TRUE, minimum);
        Send(VCM_SETMAX, TRUE, maximum);
        Send(VCM_SETVALUE, TRUE, value);
    }

    // Points count from the control's corner, in both forms.
    POINT InHost(POINT point) const { return window ? point : POINT{point.x + kPlace.x, point.y + kPlace.y}; }
    void Mouse(UINT message, POINT point, WPARAM keys = 0)
    {
        // MAKELPARAM keeps the low 16 bits of each coordinate, so a point left of or above the
        // host is sent as a negative short, as in real mouse messages.
        Send(message, keys, MAKELPARAM(InHost(point).x, InHost(point).y));
    }
    void Down(POINT point, WPARAM keys = 0) { Mouse(WM_LBUTTONDOWN, point, keys | MK_LBUTTON); }
    // A move with the button down, in other words a drag; call Mouse directly for a plain hover.
    void Move(POINT point, WPARAM keys = 0) { Mouse(WM_MOUSEMOVE, point, keys | MK_LBUTTON); }
    // Carries no position: lParam is 0, whatever point was last sent.
    void Up() { Send(WM_LBUTTONUP); }

    void Click(POINT point)
    {
        Down(point);
        Up();
    }

    void Key(UINT key)
    {
        Send(WM_KEYDOWN, key);
        Send(WM_KEYUP, key);
    }

    // Moves the real cursor, unlike Mouse, which just sends a message with a point in it.
    void PutCursor(POINT point) const
    {
        point = InHost(point);
        ClientToScreen(Host(), &point);
        SetCursorPos(point.x, point.y);
    }

    POINT Cursor() const
    {
        POINT point{};
        GetCursorPos(&point);
        ScreenToClient(frame, &point);
        // Measured from the original place in the frame in both forms, so it does not follow a
        // control that has been moved.
        return {point.x - kPlace.x, point.y - kPlace.y};
    }

    // What the owner heard since the last call: scroll codes, with the value after the thumb's codes
    // (both values for a stereo fader), "c" and the code of a notice, "n" and the code of a notification,
    // and "menu" for a context menu.
    std::string Heard() { return std::exchange(m_heard, {}); }

    // Declared first and so destroyed last, after the theme that was initialised with it.
    TestWindow frame;
    ScopedTheme theme;  // The process default; classic until a test sets `themed`.
    // Null for an embedded control; Send, Instance, Host and InHost choose the form by it.
    HWND window = nullptr;
    // Runs after the code is written down and before the default step, so it still sees the
    // control as it was before that step.
    std::function<void(UINT code)> onScroll;
    std::function<void(const NMHDR&)> onNotify;

private:
    template <typename T>
    T Pick(T spinner, T fader, T trackbar) const
    {
        return std::array{spinner, fader, trackbar}[static_cast<int>(m_kind)];
    }

    void CreateControlWindow(DWORD style, const RECT& place)
    {
        // A class can be registered once per process, so the result is kept for later rigs, and
        // the check below repeats for each of them.
        static const bool registered = FaderInitialize(GetModuleHandleW(nullptr), L"Fader") &&
                                       TrackbarInitialize(GetModuleHandleW(nullptr), L"Trackbar");
        REQUIRE(registered);
        window = frame.AddChild(Pick<const wchar_t*>(SPINNER_CLASS, L"Fader", L"Trackbar"), style, place, kId);
        REQUIRE(window);
        // Takes back a spinner's request to catch up with the desktop's theme.
        MSG request;
        PeekMessageW(&request, window, WM_THEMECHANGED, WM_THEMECHANGED, PM_REMOVE);
    }

    void Embed(DWORD style, const RECT& place)
    {
        const auto self = reinterpret_cast<LPARAM>(this);
        // The size comes from the control, and the buffer is set before Instance is first used. It
        // must not be resized afterwards, since the instance lives in it.
        m_memory.resize(Pick(SpinnerInst_GetSize(), FaderInst_GetSize(), TrackbarInst_GetSize()));
        // Such a fader steps itself; a second step by the owner would move it twice.
        m_selfStepping = m_kind == Kind::Fader && (style & (FDS_SELFSTEP | FDS_STEREO));
        if (m_kind == Kind::Spinner)
        {
            SpinnerInst_Init(Instance<SpinnerInst>(), style, &place, frame, kId,
                             OnEmbeddedScroll<SpinnerInst_DefScrollProc>, self);
            SpinnerInst_Move(Instance<SpinnerInst>(), &place);
            // An embedded spinner is told explicitly which window gets its notifications. The
            // braces turn the frame into an HWND before the cast.
            Send(SNM_SETNOTIFY, reinterpret_cast<WPARAM>(HWND{frame}));
        }
        else if (m_kind == Kind::Fader)
        {
            FaderInst_Init(Instance<FaderInst>(), style, &place, frame, kId, OnEmbeddedFaderScroll, self);
            FaderInst_Move(Instance<FaderInst>(), &place);
        }
        else
        {
            TrackbarInst_Init(Instance<TrackbarInst>(), style, &place, frame, kId,
                              OnEmbeddedScroll<TrackbarInst_DefScrollProc>, self);
            TrackbarInst_Move(Instance<TrackbarInst>(), &place);
        }
    }

    void Hear(const std::string& word) { m_heard += (m_heard.empty() ? "" : " ") + word; }

    // Returns whether the code asks for a step.
    bool HearScroll(UINT code, const int* values, int count = 1)
    {
        // For these two codes the values join the word: code 5 with 20 and 30 from a stereo fader
        // reads "5:20/30", while a line step is just "0" or "1".
        const bool carriesValue = code == SB_THUMBPOSITION || code == SB_THUMBTRACK;
        std::string word = std::to_string(code);
        for (int i = 0; carriesValue && i < count; ++i)
            word += (i ? "/" : ":") + std::to_string(values[i]);
        Hear(word);
        if (onScroll)
            onScroll(code);
        // The line, page, top and bottom codes lie below SB_ENDSCROLL and ask for a step; the
        // thumb codes among them do not, since their value is already set.
        return !carriesValue && code < SB_ENDSCROLL;
    }

    template <auto DefScrollProc, typename Inst>
    static int CALLBACK OnEmbeddedScroll(Inst* instance, DWORD id, LPARAM self, UINT code, int value)
    {
        CHECK(id == kId);
        // The rig travels through the callback's LPARAM. The step uses the same 1 and 0 as the
        // window form, so both forms move alike.
        return reinterpret_cast<Rig*>(self)->HearScroll(code, &value) ? DefScrollProc(instance, code, 0, 1, 0) : 0;
    }

    static int CALLBACK OnEmbeddedFaderScroll(FaderInst* fader, DWORD, LPARAM self, UINT code, int* values, UINT)
    {
        Rig& rig = *reinterpret_cast<Rig*>(self);
        const bool step = rig.HearScroll(code, values, FaderInst_IsStereo(fader) ? 2 : 1);
        return step && !rig.m_selfStepping ? FaderInst_DefScrollProc(fader, code, 0, 1, 0) : 0;
    }

    void OnWindowScroll(UINT message, WPARAM wParam, HWND control)
    {
        // The message must match the control's orientation: WM_VSCROLL for a vertical style,
        // WM_HSCROLL otherwise.
        CHECK((message == WM_VSCROLL) == ((GetWindowLongW(control, GWL_STYLE) & VCS_VERTICAL) != 0));
        // The message has 16 bits for the value, and the cast restores its sign: 0xFFFB reads as
        // -5. Values outside the range of a short do not survive, so read those with Value.
        const int value = static_cast<short>(HIWORD(wParam));
        if (!HearScroll(LOWORD(wParam), &value))
            return;
        if (m_kind == Kind::Spinner)
            Spinner_DefScrollProc(frame, wParam, control, 1, 0, 0);
        else
            (m_kind == Kind::Fader ? Fader_DefScrollProc : Trackbar_DefScrollProc)(frame, wParam, control, 1, 0);
    }

    void OnNotify(const NMHDR& header)
    {
        if (header.code == FDN_SCROLL)
        {
            const auto& scroll = reinterpret_cast<const FaderScrollNotify&>(header);
            // The result is dropped, so a fader that reports by notification gets no step from the
            // owner.
            HearScroll(scroll.code, scroll.values, scroll.channelCount);
        }
        else
        {
            // The code is unsigned in NMHDR; the cast gives the familiar negative number, as in
            // "n-108".
            Hear("n" + std::to_string(static_cast<int>(header.code)));
        }
        if (onNotify)
            onNotify(header);
    }

    // Records and forwards but gives no answer of its own, hence the empty result. An embedded
    // control has no window, so its timer and capture messages arrive at the frame and are handed
    // on; a filled buffer marks that form.
    std::optional<LRESULT> OnOwnerMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_HSCROLL || message == WM_VSCROLL)
            OnWindowScroll(message, wParam, reinterpret_cast<HWND>(lParam));
        else if (message == WM_COMMAND && LOWORD(wParam) == kId)
            Hear("c" + std::to_string(HIWORD(wParam)));
        else if (message == WM_NOTIFY && wParam == kId)
            OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        else if (message == WM_CONTEXTMENU)
            Hear("menu");
        else if (!m_memory.empty() && (message == WM_TIMER || message == WM_CAPTURECHANGED))
            Send(message, wParam, lParam);
        return {};
    }

    Kind m_kind;
    // Set by Embed alone and read by the embedded fader's callback.
    bool m_selfStepping = false;
    std::vector<BYTE> m_memory;
    std::string m_heard;
};

inline UniqueBitmap SolidBitmap(int width, int height, COLORREF color)
{
    // The bitmap takes the screen's colour format; one made compatible with a new memory DC would
    // be monochrome.
    UniqueBitmap bitmap(CreateCompatibleBitmap(ClientDc(nullptr), width, height));
    const RECT all{0, 0, width, height};
    // The temporary DC and brush end with this statement, before the bitmap is returned.
    FillRect(MemoryDc(nullptr, bitmap.Get()), &all, UniqueBrush(CreateSolidBrush(color)).Get());
    return bitmap;
}

// The colour of a flat groove up to the value.
inline COLORREF FillColor()
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    // Averages the channels separately, so that a sum cannot carry into the next one: 240 and 0
    // give 120, and halves are dropped.
    return RGB((GetRValue(face) + GetRValue(text)) / 2, (GetGValue(face) + GetGValue(text)) / 2,
               (GetBValue(face) + GetBValue(text)) / 2);
}

}  // namespace value_tests
