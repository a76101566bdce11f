// Turning the controller's axes and buttons into orders for the bound value controls.
#include "controls/value/controller_link.h"

// dinput.h reads this macro to choose its interface version, so it has to be defined before the
// include.
#define DIRECTINPUT_VERSION 0x0800
#include <dinput.h>

namespace value
{
namespace
{

constexpr int kAxisCenter = 0x8000;
constexpr Range kAxisRange{0, 0xFFFF};
// A mapping scale of this size passes the axis deflection through unchanged.
constexpr int kUnitScale = 10000;
// These two axis numbers also index the condition array in CenterSpring, so they have to stay 0
// and 1.
constexpr LONG kHorizontalSpringAxis = 0;
constexpr LONG kVerticalSpringAxis = 1;

const ControllerAxisMapping& AxisFor(const ControllerMapping& mapping, const ControllerTarget& target)
{
    return target.vertical ? mapping.vertical : mapping.horizontal;
}

}  // namespace

std::optional<ControllerOrder> ControllerLink::Interpret(UINT message, WPARAM wParam, LPARAM lParam,
                                                         const ControllerTarget& target)
{
    // Attaching comes before the test of m_state, so that the first attach message gets past it.
    // It gives no order, so the owner hears of it too.
    if (message == VCM_CONTROLLER_ATTACH)
        Attach(reinterpret_cast<ControllerState*>(lParam));
    if (!m_state)
        return {};

    // Read before the handlers change m_tracking, so that the order shows both sides of the
    // transition and the slider can tell where a scroll begins and ends.
    const bool wasTracking = m_tracking;
    std::optional<ControllerOrder> order;
    if (message == VCM_CONTROLLER_BUTTON)
        order = OnButton(wParam, (lParam & CONTROLLER_BUTTON_HELD) != 0, target);
    else if (message == VCM_CONTROLLER_AXIS)
        order = OnAxis(wParam, target);
    else if (message == VCM_CONTROLLER_REFRESH)
        order = ControllerOrder{target.value, Saturation::Gentle};
    if (order)
    {
        order->wasTracking = wasTracking;
        order->tracking = m_tracking;
    }
    return order;
}

void ControllerLink::Attach(ControllerState* state)
{
    // A held button belongs to the state it was pressed in, so tracking does not carry over to
    // another one.
    if (state != m_state)
        m_tracking = false;
    m_state = state;
}

std::optional<ControllerOrder> ControllerLink::OnButton(UINT index, bool held, const ControllerTarget& target)
{
    // The table holds mappingCount banks of CONTROLLER_BUTTONS entries each. Button 3 in bank 2 is
    // entry 2 * CONTROLLER_BUTTONS + 3.
    if (m_state->mappingCount <= m_bank || !m_state->mappings || index >= CONTROLLER_BUTTONS)
        return {};
    const ControllerMapping& mapping = m_state->mappings[m_bank * CONTROLLER_BUTTONS + index];
    // A reset acts on press and release alike and leaves any tracking under another button as it
    // was.
    if (mapping.kind == ControllerMappingKind::Reset)
        return ControllerOrder{target.reset, Saturation::Gentle};
    const LONG axis = AxisFor(mapping, target).axis;
    const bool followsAxis =
        mapping.kind == ControllerMappingKind::Absolute || mapping.kind == ControllerMappingKind::UpToReset;
    // The cast turns a negative axis into a huge number, so one comparison rejects both ends.
    if (!followsAxis || static_cast<UINT>(axis) >= CONTROLLER_AXES)
        return {};

    // Stored before FollowAxis runs, which reads m_mapping, and kept for the axis messages that
    // follow.
    m_button = index;
    m_mapping = mapping;
    m_tracking = held;
    // The scales are taken over only from a mapping that uses the spring's own axes in their
    // natural places. Other mappings leave the earlier scales standing.
    if (held && mapping.horizontal.axis == kHorizontalSpringAxis && mapping.vertical.axis == kVerticalSpringAxis)
    {
        m_horizontalSpringScale = mapping.horizontal.scale;
        m_verticalSpringScale = mapping.vertical.scale;
    }
    // A press moves the value to where the axis already stands. A release keeps the value and lets
    // the spring hold it at full strength.
    ControllerOrder order = held ? FollowAxis(target) : ControllerOrder{target.value, Saturation::Full};
    order.hasSpring = axis == kHorizontalSpringAxis || axis == kVerticalSpringAxis;
    return order;
}

std::optional<ControllerOrder> ControllerLink::OnAxis(UINT axis, const ControllerTarget& target)
{
    if (!m_tracking || axis >= CONTROLLER_AXES)
        return {};
    // The button's state is checked again here, so tracking also ends when the axis moves after a
    // release that brought no button message.
    if (!(m_state->buttons[m_button] & CONTROLLER_BUTTON_HELD))
    {
        m_tracking = false;
        return ControllerOrder{target.value, Saturation::Full};
    }
    if (static_cast<LONG>(axis) != AxisFor(m_mapping, target).axis)
        return {};
    return FollowAxis(target);
}

// With scale 10000, offset 0 and a plain range of 0 to 100, a reading of 0xC000 is a deflection of
// 16384 and a travel of 49152, which gives 49152 * 100 / 65535 = 75. With UpToReset and a reset
// value of 50, the full travel covers half the range and the same reading gives 37.
ControllerOrder ControllerLink::FollowAxis(const ControllerTarget& target) const
{
    const ControllerAxisMapping& mapping = AxisFor(m_mapping, target);
    const int64_t deflection = Scaled(int64_t{m_state->axes[mapping.axis]} - kAxisCenter, mapping.scale, kUnitScale);
    const int travel = kAxisRange.Clamp(deflection + mapping.offset + kAxisCenter);

    const Range range = target.scale.Limits();
    const int64_t end =
        m_mapping.kind == ControllerMappingKind::UpToReset ? target.scale.PositionOf(target.reset) : range.maximum;
    const int64_t position = Scaled(travel, end - range.minimum, kAxisRange.maximum) + range.minimum;
    // The way back through a taper can round the maximum down.
    return {position == range.maximum ? range.maximum : target.scale.ValueAt(position), Saturation::None};
}

void ControllerLink::Bind(void* control)
{
    // The binding lives in the attached state, so a new one replaces whichever control was there.
    if (m_state)
        m_state->boundControl = control;
}

void ControllerLink::Unbind(const void* control)
{
    // A control that has already lost the binding must not clear another's.
    if (IsBound(control))
        Bind(nullptr);
}

void ControllerLink::CenterSpring(const ControllerTarget& target, Saturation saturation) const
{
    // Both scales are zero until a suitable button press stores them, and one of them is the
    // divisor below.
    if (!m_state || !m_state->spring || !m_horizontalSpringScale || !m_verticalSpringScale)
        return;
    const Range range = target.scale.Limits();
    const int64_t position = target.scale.PositionOf(target.value);
    // Spreads the range over -10000 to 10000: 75 in a plain range of 0 to 100 becomes 75 * 20000 /
    // 100 - 10000 = 5000. A range of zero width would divide by zero.
    const int64_t center = range.Width()
                               ? Scaled(position - range.minimum, 2 * DI_FFNOMINALMAX, range.Width()) - DI_FFNOMINALMAX
                               : position;

    // The axis that is not the target's keeps zero coefficients and so gets no spring force.
    DICONDITION conditions[2]{};
    DICONDITION& condition = conditions[target.vertical ? kVerticalSpringAxis : kHorizontalSpringAxis];
    // Undoes the mapping's scale: at a scale of 5000 the stick must go twice as far, so a centre
    // of 5000 becomes 10000.
    condition.lOffset =
        Saturated(Scaled(center, kUnitScale, target.vertical ? m_verticalSpringScale : m_horizontalSpringScale));
    condition.lPositiveCoefficient = condition.lNegativeCoefficient = DI_FFNOMINALMAX;
    condition.dwPositiveSaturation = condition.dwNegativeSaturation = static_cast<DWORD>(saturation);

    DIEFFECT effect{};
    effect.dwSize = sizeof effect;
    effect.dwFlags = DIEFF_OBJECTOFFSETS | DIEFF_CARTESIAN;
    effect.cbTypeSpecificParams = sizeof conditions;
    effect.lpvTypeSpecificParams = conditions;
    // The flags limit the update to the conditions and keep a playing effect from being restarted,
    // so the other fields of the effect can stay zero.
    m_state->spring->SetParameters(&effect, DIEP_TYPESPECIFICPARAMS | DIEP_NORESTART);
}

}  // namespace value
