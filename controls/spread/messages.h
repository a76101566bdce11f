// The SPM_ messages.
#pragma once

#include <windows.h>

#include <type_traits>

namespace spread
{

class SpreadInst;

// 0 for a message that has no meaning.
LRESULT OnOwnerMessage(SpreadInst& grid, UINT message, WPARAM wParam, LPARAM lParam);
// Those among them that read or set the current cell, the ranges and the scroll position.
LRESULT OnSelectionMessage(SpreadInst& grid, UINT message, WPARAM wParam, LPARAM lParam);

// Calls `handler` with the record that a message parameter points to; answers 0 for null.
template <class Record, class Result, class... Args>
LRESULT WithRecord(Result (*handler)(SpreadInst&, Record&, Args...), SpreadInst& grid, LPARAM pointer,
                   std::type_identity_t<Args>... args)
{
    if (!pointer)
        return 0;
    Record& record = *reinterpret_cast<Record*>(pointer);
    if constexpr (std::is_void_v<Result>)
    {
        handler(grid, record, args...);
        return 0;
    }
    else
    {
        return handler(grid, record, args...);
    }
}

}  // namespace spread
