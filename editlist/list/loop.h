// The loop region as a value, and the three fields that show it.
#pragma once

#include "plugin/object/plugin.h"

namespace editlist
{

struct Loop
{
    LONGLONG start = 0;
    LONGLONG length = 0;
    bool isOn = false;

    static Loop Read(const plugin::HostTransport& transport);
    void Write(const plugin::HostTransport& transport) const;

    LONGLONG End() const { return plugin::AddTimes(start, length); }

    // Moving one end past the other takes that one along.
    void MoveStart(LONGLONG time);
    void MoveEnd(LONGLONG time);
};

void ShowLoop(HWND dialog, CVqRZLPlugin& plugin, HWND except = nullptr);

// Hands the host what was typed into one of the fields. Text that is no time, or longer than the field takes, is
// refused, and the loop stays.
void TakeLoopField(HWND dialog, CVqRZLPlugin& plugin, int field);

// Writes a time as measures, beats and ticks into a control.
void ShowTime(HWND dialog, int control, CVqRZLPlugin& plugin, LONGLONG time, RZLTimeUnit unit = RZL_TIME_HOST);

}  // namespace editlist
