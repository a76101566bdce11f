// How an application drives faders and trackbars from a hardware controller with axes, buttons and a spring.
#pragma once

#include <windows.h>

#include <cstddef>

struct IDirectInputEffect;

// Each returns 1 when the control acted on it, and otherwise 0 after sending VCN_CONTROLLER.
constexpr UINT VCM_CONTROLLER_ATTACH = 0x7F0A;   // lParam: ControllerState or null, for the whole class.
constexpr UINT VCM_CONTROLLER_AXIS = 0x7F0B;     // wParam: the axis that moved.
constexpr UINT VCM_CONTROLLER_OTHER = 0x7F0C;    // Only ever passed on.
constexpr UINT VCM_CONTROLLER_BUTTON = 0x7F0D;   // wParam: mapping index. lParam: CONTROLLER_BUTTON_HELD or not.
constexpr UINT VCM_CONTROLLER_REFRESH = 0x7F0E;  // Applies the current value again.

constexpr UINT VCN_CONTROLLER = static_cast<UINT>(-108);

constexpr BYTE CONTROLLER_BUTTON_HELD = 0x80;
constexpr UINT CONTROLLER_AXES = 12;
constexpr UINT CONTROLLER_BUTTONS = 32;

enum class ControllerMappingKind : LONG
{
    Absolute = 1,   // The axis covers the range.
    UpToReset = 2,  // The axis covers the range as far as the reset value.
    Reset = 3,      // The button sets the reset value.
};

struct ControllerAxisMapping
{
    LONG axis;
    LONG scale;   // In ten-thousandths.
    LONG offset;  // In axis units.
};

struct ControllerMapping
{
    ControllerMappingKind kind;
    ControllerAxisMapping horizontal;
    ControllerAxisMapping vertical;
    DWORD reserved;
};
static_assert(sizeof(ControllerMapping) == 32 && offsetof(ControllerMapping, vertical) == 16);

// The application's record, which must stay valid until it is replaced. Controls write only boundControl.
struct ControllerState
{
    DWORD reserved1[2];
    IDirectInputEffect* spring;  // Null: no force feedback.
    void* boundControl;          // The instance that the spring follows.
    DWORD reserved2;
    LONG axes[CONTROLLER_AXES];  // 0 to 0xFFFF.
    BYTE buttons[CONTROLLER_BUTTONS];
    LONG mappingCount;  // Banks of CONTROLLER_BUTTONS entries: the trackbars', then the faders'.
    const ControllerMapping* mappings;
};
static_assert(offsetof(ControllerState, spring) == 0x08 && offsetof(ControllerState, boundControl) == 0x0C);
static_assert(offsetof(ControllerState, axes) == 0x14 && offsetof(ControllerState, buttons) == 0x44);
static_assert(offsetof(ControllerState, mappingCount) == 0x64 && offsetof(ControllerState, mappings) == 0x68);

struct ControllerNotify
{
    NMHDR header;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
static_assert(sizeof(ControllerNotify) == 24);
