// What the controls of one class know of the application's controller.
#pragma once

#include "controls/value/controller.h"
#include "controls/value/range.h"

#include <optional>

namespace value
{

// How hard the spring may pull toward the value.
enum class Saturation : DWORD
{
    None = 0,  // A hand is on the axis.
    Gentle = 5000,
    Full = 10000,
};

// The control that a controller message was sent to.
struct ControllerTarget
{
    bool vertical;
    Scale scale;
    int value;
    int reset;
};

// What a controller message asks of it.
struct ControllerOrder
{
    int value;
    Saturation saturation;
    std::optional<bool> hasSpring{};  // Whether its axis carries force feedback, where the message tells.
    bool wasTracking = false;
    bool tracking = false;
};

class ControllerLink
{
public:
    // `bank` is the class's place in the mapping table.
    explicit constexpr ControllerLink(int bank) : m_bank(bank) {}

    // Empty when the message is to be passed on to the control's owner.
    std::optional<ControllerOrder> Interpret(UINT message, WPARAM wParam, LPARAM lParam,
                                             const ControllerTarget& target);

    // The spring follows one control at a time.
    bool IsBound(const void* control) const { return m_state && m_state->boundControl == control; }
    void Bind(void* control);
    void Unbind(const void* control);
    void CenterSpring(const ControllerTarget& target, Saturation saturation) const;

private:
    void Attach(ControllerState* state);
    std::optional<ControllerOrder> OnButton(UINT index, bool held, const ControllerTarget& target);
    std::optional<ControllerOrder> OnAxis(UINT axis, const ControllerTarget& target);
    ControllerOrder FollowAxis(const ControllerTarget& target) const;

    const int m_bank;
    ControllerState* m_state = nullptr;
    bool m_tracking = false;  // A mapping button is held.
    UINT m_button = 0;
    ControllerMapping m_mapping{};
    LONG m_horizontalSpringScale = 0;
    LONG m_verticalSpringScale = 0;
};

}  // namespace value
