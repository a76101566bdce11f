// The drop-down lists that more than one dialog offers.
#pragma once

#include "editlist/common/choice_box.h"
#include "plugin/link/ports.h"

namespace editlist
{

// The entries go by their index in plugin::kNoteValues.
void ListNoteValues(const ChoiceBox& box, DWORD selected);

// An entry for no port, whose value is `noPortId`, and then the ports by their ids. Without ports the box is disabled.
void ListPorts(const ChoiceBox& box, std::span<const RZLPortInfo> ports, LONG selectedId, UINT noPortTextId,
               LONG noPortId);

}  // namespace editlist
