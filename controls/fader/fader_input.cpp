// Which channels a press takes hold of, and the fader's keys and wheel.
#include "controls/fader/fader_inst.h"
#include "support/drawing/cursors.h"

#include <utility>

using namespace value;

namespace
{

constexpr UINT kFirstChannel = 1;
constexpr UINT kSecondChannel = 2;
constexpr UINT kBothChannels = kFirstChannel | kSecondChannel;
constexpr int kUnitsPerNotch = 10;
constexpr int kSecondCenterShift = 2;

// The channels that a letter selects; 0 for other keys.
UINT ChannelsOfKey(UINT key)
{
    switch (key)
    {
    case 'L': return kFirstChannel;
    case 'R': return kSecondChannel;
    case 'B':
    case 'C':
    case 'G':
    case 'S': return kBothChannels;
    default: return 0;
    }
}

}  // namespace

// Empty when the point is on no thumb.
std::optional<Channels> FaderInst::ChannelsAt(POINT point, bool shift) const
{
    const Axis axis = Orientation();
    for (int channel = 0; IsOperable() && channel < m_channels.count; ++channel)
    {
        if (!Contains(m_thumbs[channel], point))
            continue;
        const int center = axis.Across(m_thumbs[channel]).Middle();
        const bool innerHalf =
            channel == 0 ? axis.Across(point) > center : axis.Across(point) < center - kSecondCenterShift;
        const bool together = shift != m_grabTogether || (innerHalf && !m_noSplit);
        return Channels{m_channels.count, together ? m_channels.All() : 1u << channel, channel};
    }
    return {};
}

Part FaderInst::HitTest(POINT point) const
{
    if (!IsOperable() || !Contains(m_rect, point))
        return Part::None;
    if (ChannelsAt(point, false))
        return Part::Thumb;
    const RECT& thumb = m_thumbs[m_channels.lead];
    const bool lowers = HasStyle(VCS_VERTICAL) ? point.y >= thumb.top : point.x < thumb.left;
    if (Contains(m_groove, point))
        return lowers ? Part::PageDown : Part::PageUp;
    return lowers ? Part::LineDown : Part::LineUp;
}

Part FaderInst::Grab(POINT point, WPARAM keys)
{
    const Part part = HitTest(point);
    if (part == Part::Thumb)
        m_channels = *ChannelsAt(point, (keys & MK_SHIFT) != 0);
    return part;
}

HCURSOR FaderInst::CursorAt(POINT point) const
{
    const auto channels = ChannelsAt(point, false);
    if (!channels)
        return nullptr;
    if (channels->mask == channels->All())
        return LoadCursorW(nullptr, IDC_ARROW);
    return VqGetUICursor(channels->mask == kFirstChannel ? IDC_UI_FIRST_CHANNEL : IDC_UI_SECOND_CHANNEL);
}

void FaderInst::OnButtonDown(POINT point, WPARAM keys)
{
    if (!(keys & MK_RBUTTON))
        Slider::OnButtonDown(point, keys);
    else if (FocusesOnPress())
        SetFocus(m_host);
}

// The right button makes a drag fine; letting go of it must not open a context menu.
Answer FaderInst::OnRightButton(UINT message, WPARAM keys)
{
    const bool swallow = message == WM_RBUTTONUP ? std::exchange(m_swallowedRightButton, false)
                                                 : (m_swallowedRightButton = (keys & MK_LBUTTON) != 0);
    return swallow ? Answer{0} : Answer{};
}

void FaderInst::OnThumbDoubleClick()
{
    const bool joins = m_channels.mask != m_channels.All();
    m_channels.mask = m_channels.All();
    Jump(joins ? m_values[m_channels.lead] : m_reset);
}

void FaderInst::OnWheel(int delta, bool ctrl)
{
    m_values = MovedBy(delta * (ctrl ? 1 : kUnitsPerNotch) / WHEEL_DELTA);
    ShowValues(true);
    Report(SB_THUMBPOSITION);
}

std::optional<UINT> FaderInst::CodeOfKey(UINT key) const
{
    switch (key)
    {
    case VK_LEFT: return SB_LINEDOWN;
    case VK_RIGHT: return SB_LINEUP;
    default: return Slider::CodeOfKey(key);
    }
}

void FaderInst::OnOtherKey(UINT key, LPARAM keyData)
{
    const UINT mask = HasStyle(FDS_SELFSTEP) ? ChannelsOfKey(key) : 0;
    if (!mask)
        return Slider::OnOtherKey(key, keyData);
    Activate(mask);
    Repaint();
}

void FaderInst::Step(UINT code)
{
    if (HasStyle(FDS_SELFSTEP))
    {
        m_values = Changed([&](int channel) {
            return Stepped(m_values[channel], code, m_range, m_steps, kTraits.Steps(m_style), IsCtrlDown());
        });
        ShowValues(true);
    }
    Report(code);
}
