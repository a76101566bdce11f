// Moving on to the last event that the cursor has passed, and back to the first at the loop's end or a jump.
#include "editlist/list/follow.h"

#include "editlist/list/loop.h"

namespace editlist
{

std::optional<int> Follower::Advance(LONGLONG cursor)
{
    plugin::EventList& events = m_plugin.Events();
    int next = m_row + 1;
    if (const auto time = events.GetEventTime(next); !time || IsBeyondLoop(*time))
        next = 0;

    const auto nextTime = events.GetEventTime(next);
    if (!nextTime)
        return std::nullopt;
    if (*nextTime > cursor)
    {
        // The next event is still to come, unless the host has said that the cursor jumped.
        if (!m_plugin.Reports().TakeForceFollow())
            return std::nullopt;
        next = 0;
    }
    const int row = std::max(next, events.FindRowAtTime(cursor) - 1);
    SetRow(row);
    return row;
}

void Follower::SetRow(int row)
{
    m_row = m_plugin.Events().GetEventKey(row, m_event) == S_OK ? row : kNoRow;
}

void Follower::Relocate()
{
    if (m_row != kNoRow)
        m_row = m_plugin.Events().FindRow(m_event);
}

bool Follower::IsBeyondLoop(LONGLONG time) const
{
    const Loop loop = Loop::Read(m_plugin.Transport());
    return loop.isOn && time >= loop.End();
}

}  // namespace editlist
