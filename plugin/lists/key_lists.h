// Fills a caller's own list of RZLItemKey, held in place. E_UNEXPECTED for any other list, or none.
#pragma once

#include "plugin/lists/row_reader.h"
#include "support/list/list.h"

namespace plugin
{

HRESULT AppendBlockKeys(HostLink& host, RZLHandle track, tVQLIST* list);

// Adds a block's events to a list that is in the order of the event list, and keeps that order.
HRESULT MergeEventKeys(HostLink& host, const RZLItemKey& block, const EventFilter& filter, tVQLIST* list);

}  // namespace plugin
