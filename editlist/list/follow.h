// Which row to show while the song plays.
#pragma once

#include "plugin/object/plugin.h"

namespace editlist
{

class Follower
{
public:
    explicit Follower(CVqRZLPlugin& plugin) : m_plugin(plugin) {}

    // The row for the cursor's time; nothing while the row shown is still the right one.
    std::optional<int> Advance(LONGLONG cursor);

    void SetRow(int row);
    void Forget() { m_row = kNoRow; }
    // Goes on from the row that the followed event has now; from the start when it is gone.
    void Relocate();

private:
    static constexpr int kNoRow = -1;

    bool IsBeyondLoop(LONGLONG time) const;

    CVqRZLPlugin& m_plugin;
    int m_row = kNoRow;
    RZLItemKey m_event{};  // That of the row, which the host may move.
};

}  // namespace editlist
