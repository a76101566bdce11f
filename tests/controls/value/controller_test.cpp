// The value controller: axes, mappings, what goes to the owner, and the spring.
#include "controls/value/controller.h"
#include "tests/controls/value/rig.h"

// Drives value controls through controller messages and compares three results: the values they
// take, the scroll codes and notifications their owner hears, and the conditions they write to the
// spring. Desk shares one ControllerState with the control: a test stores a button or axis in it
// first, then sends the message about it. The control moves its value and calls SetParameters on
// the recording effect, while Rig collects what reaches the owner. Both records are emptied when
// read, so a check covers what happened since the previous read.
#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

using namespace value_tests;

namespace
{

// Writes down each change of the spring as "axis offset saturation".
struct RecordingSpring final : IDirectInputEffect
{
    STDMETHODIMP SetParameters(LPCDIEFFECT effect, DWORD flags) override
    {
        CHECK(flags == 0x40000100);
        CHECK(effect->dwSize == 56);
        CHECK(effect->dwFlags == 0x12);
        // A DICONDITION is six 4-byte fields, so 48 bytes make the two conditions that the loop
        // reads, one for x and one for y.
        REQUIRE(effect->cbTypeSpecificParams == 48);
        const auto* conditions = static_cast<const DICONDITION*>(effect->lpvTypeSpecificParams);
        for (const int axis : {0, 1})
        {
            const DICONDITION& condition = conditions[axis];
            // An axis with other coefficients or uneven saturation leaves no entry, so the
            // expected strings name just the axis in use. The inner parentheses build a string
            // first; without them the character would be added to a pointer.
            if (condition.lPositiveCoefficient == 10000 && condition.lNegativeCoefficient == 10000 &&
                condition.dwPositiveSaturation == condition.dwNegativeSaturation)
                m_changes += "xy"[axis] + (" " + std::to_string(condition.lOffset)) + " " +
                             std::to_string(condition.dwPositiveSaturation) + ";";
        }
        return S_OK;
    }

    std::string Changes() { return std::exchange(m_changes, {}); }

    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    // The effect is a plain member of Desk, so counting references must not delete it.
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP Initialize(HINSTANCE, DWORD, REFGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetEffectGuid(LPGUID) override { return E_NOTIMPL; }
    STDMETHODIMP GetParameters(LPDIEFFECT, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Start(DWORD, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stop() override { return E_NOTIMPL; }
    STDMETHODIMP GetEffectStatus(LPDWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Download() override { return E_NOTIMPL; }
    STDMETHODIMP Unload() override { return E_NOTIMPL; }
    STDMETHODIMP Escape(LPDIEFFESCAPE) override { return E_NOTIMPL; }

private:
    std::string m_changes;
};

constexpr UINT kButton = 3;

// A slider with a controller attached, whose button 3 follows axis 0 horizontally and axis 1 vertically.
struct Desk : Rig
{
    // The fader's entry is 3 + 32 = 35 and the trackbar's is 3. Attaching makes the control send
    // its owner one notification, which is read here so that tests start with an empty record.
    Desk(Kind kind, Form form, DWORD style = 0)
        : Rig(kind, form, style), mapping(mappings[kButton + (kind == Kind::Fader ? 32 : 0)])
    {
        mapping = {ControllerMappingKind::Absolute, {0, 10000, 0}, {1, 5000, 0}};
        Send(VCM_CONTROLLER_ATTACH, 0, &state);
        CHECK(Heard() == "n-108");
    }

    // Detaches while the state, the mappings and the spring still exist; Rig's destructor destroys
    // the control after these members are gone.
    ~Desk() { Send(VCM_CONTROLLER_ATTACH); }

    LRESULT Button(bool held, UINT index = kButton)
    {
        // The state changes before the message goes out, and it is button 3 that changes, whatever
        // index is sent.
        state.buttons[kButton] = held ? CONTROLLER_BUTTON_HELD : 0;
        return Send(VCM_CONTROLLER_BUTTON, index, state.buttons[kButton]);
    }

    LRESULT Axis(UINT axis, LONG position)
    {
        state.axes[axis] = position;
        return Send(VCM_CONTROLLER_AXIS, axis);
    }

    RecordingSpring spring;
    // Two banks of 32, trackbars first and faders from 32, plus one entry past the end for the
    // out-of-range test.
    ControllerMapping mappings[65]{};
    ControllerMapping& mapping;
    ControllerState state{.spring = &spring, .mappingCount = 2, .mappings = mappings};
};

}  // namespace

TEST_CASE("controller: an axis drives the value like a drag, and the spring follows")
{
    for (const Kind kind : kSliders)
    {
        for (const Form form : kForms)
        {
            Desk desk(kind, form);
            desk.state.axes[0] = 0x8000;
            CHECK(desk.Button(true) == 1);
            CHECK(desk.Axis(0, 0xFFFF) == 1);
            desk.Axis(0, 0x4000);
            desk.Button(false);
            // Positions 0x8000, 0xFFFF and 0x4000 give 50, 100 and 25. Over 0 to 100 the spring's
            // offset is value * 200 - 10000, so 25 gives -5000. Its saturation stays 0 while the
            // button is held and becomes 10000 on release.
            CHECK(desk.Heard() == "9 5:50 5:100 5:25 4:25 8");
            CHECK(desk.spring.Changes() == "x 0 0;x 10000 0;x -5000 0;x -5000 10000;");
            CHECK(desk.state.boundControl == desk.Instance());

            desk.Send(VCM_SETVALUE, TRUE, 60);
            desk.Send(VCM_CONTROLLER_REFRESH);
            desk.mapping.kind = ControllerMappingKind::Reset;
            desk.Button(true);
            CHECK(desk.Heard() == "4:60 4:50");
            CHECK(desk.spring.Changes() == "x 2000 10000;x 2000 5000;x 0 5000;");
        }
    }
}

TEST_CASE("controller: mappings")
{
    using enum ControllerMappingKind;
    // Scaling works about the centre, 0x8000, and the mapping's offset is added afterwards. With
    // -10000 and 0x2000, position 0xC000 lies 0x4000 above the centre, becomes -0x4000 + 0x2000 =
    // -0x2000, and so 0x6000, which is 37.5% and gives 37. A tapered control places its spring by
    // position: value 30 of 1000 sits at 250, hence -5000. Axis 5 moves the value but leaves the
    // spring alone.
    const struct
    {
        DWORD style;
        int maximum;
        ControllerMapping mapping;
        LONG position;
        int value;
        std::string spring;
    } cases[] = {
        {VCS_VERTICAL, 100, {Absolute, {0, 10000, 0}, {1, 5000, 0}}, 0xFFFF, 74, "y 9600 0;"},
        {0, 100, {Absolute, {0, 10000, 0}, {1, 1, 0}}, 0, 0, "x -10000 0;"},
        {0, 100, {Absolute, {0, -10000, 0x2000}, {1, 1, 0}}, 0xC000, 37, "x 2600 0;"},
        {0, 100, {Absolute, {5, 30000, 0}, {}}, 0xF000, 100, ""},
        {0, 100, {UpToReset, {5, 10000, 0}, {}}, 0xFFFF, 50, ""},
        {VCS_TAPER, 1000, {Absolute, {0, 10000, 0}, {1, 1, 0}}, 0x4000, 30, "x -5000 0;"},
        {VCS_TAPER, 1000, {UpToReset, {5, 10000, 0}, {}}, 0xFFFF, 500, ""},
        {0, INT_MAX, {Absolute, {0, 10000, 0}, {1, 1, 0}}, 0xFFFF, INT_MAX, "x 10000 0;"},
    };
    for (const auto& c : cases)
    {
        CAPTURE(&c - cases);
        Desk desk(Kind::Trackbar, Form::Embedded, c.style);
        desk.SetRange(0, c.maximum, 0);
        desk.mapping = c.mapping;
        // Gives every axis the same position, so a case may map whichever one it likes.
        std::ranges::fill(desk.state.axes, c.position);
        desk.Button(true);
        CHECK(desk.Value() == c.value);
        CHECK(desk.spring.Changes() == c.spring);
    }
}

TEST_CASE("controller: what a control cannot serve goes to its owner")
{
    Desk desk(Kind::Fader, Form::Window);
    ControllerNotify passed{};
    desk.onNotify = [&](const NMHDR& header) { passed = reinterpret_cast<const ControllerNotify&>(header); };
    const auto passesOn = [&](UINT message, WPARAM wParam) {
        const LRESULT result = desk.Send(message, wParam, CONTROLLER_BUTTON_HELD);
        return result == 0 && desk.Heard() == "n-108" && passed.message == message && passed.wParam == wParam;
    };
    // For a fader, index -1 would land on entry 31 and index 32 on entry 64. Both hold a usable
    // mapping, so a missing bounds check would show as a moved value.
    desk.mappings[31] = desk.mappings[64] = desk.mapping;
    CHECK(passesOn(VCM_CONTROLLER_OTHER, 0));
    CHECK(passesOn(VCM_CONTROLLER_AXIS, 0));
    for (const int index : {0, -1, 32})
        CHECK(passesOn(VCM_CONTROLLER_BUTTON, index));
    for (const LONG axis : {-1, 12})
    {
        desk.mapping.horizontal.axis = axis;
        CHECK(passesOn(VCM_CONTROLLER_BUTTON, kButton));
    }
    desk.mapping.horizontal.axis = 0;
    // One bank ends at entry 31, which puts the fader's entry 35 out of reach.
    desk.state.mappingCount = 1;
    CHECK(passesOn(VCM_CONTROLLER_BUTTON, kButton));

    desk.state.mappingCount = 2;
    desk.Button(true);
    CHECK(desk.Heard() == "9 5:0");
    CHECK(passesOn(VCM_CONTROLLER_AXIS, 1));
    // The button is let go without a message. Axis 12 is still passed on, but the next message for
    // axis 1 ends the drag, although this fader follows axis 0.
    desk.state.buttons[kButton] = 0;
    CHECK(passesOn(VCM_CONTROLLER_AXIS, 12));
    desk.Axis(1, 0);
    CHECK(desk.Heard() == "4:0 8");

    // One bank of mappings serves a trackbar, whose table ends where the faders' begins.
    Desk trackbar(Kind::Trackbar, Form::Window);
    trackbar.state.mappingCount = 1;
    trackbar.mappings[32] = trackbar.mapping;
    CHECK(trackbar.Send(VCM_CONTROLLER_BUTTON, 32, CONTROLLER_BUTTON_HELD) == 0);
    CHECK(trackbar.Heard() == "n-108");
    CHECK(trackbar.Button(true) == 1);
    CHECK(trackbar.Heard() == "9 5:0");
}

TEST_CASE("controller: the spring follows the focus, and lets go of a destroyed control")
{
    Desk desk(Kind::Trackbar, Form::Window);
    desk.Button(true);
    const HWND other = desk.frame.AddChild(L"Trackbar", 0, {0, 0, 100, 20});
    // This control never attached anything itself, yet a button message to it is enough to stop
    // the first one from moving the spring.
    SendMessageW(other, VCM_CONTROLLER_BUTTON, kButton, 0);
    desk.spring.Changes();

    desk.Send(VCM_SETVALUE, TRUE, 75);
    CHECK(desk.spring.Changes() == "");
    SetFocus(desk.window);
    CHECK(desk.spring.Changes() == "x 5000 5000;");

    SetFocus(other);
    CHECK(desk.state.boundControl != desk.Instance());
    SetFocus(desk.frame);
    DestroyWindow(other);
    CHECK(desk.state.boundControl == nullptr);
}
