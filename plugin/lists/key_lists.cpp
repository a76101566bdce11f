// Filling a caller's list with the keys of a track's blocks, or with a block's events that pass a filter.
#include "plugin/lists/key_lists.h"

#include "plugin/lists/track_list.h"
#include "support/kit/result.h"

namespace plugin
{
namespace
{

bool HoldsKeys(const tVQLIST* list)
{
    return list && (list->options & VQLIST_IN_PLACE) && list->itemSize == sizeof(RZLItemKey);
}

HRESULT Append(tVQLIST* list, const std::vector<RZLItemKey>& keys)
{
    return keys.empty() ? S_OK : VqList_InsertList(list, list->count, keys.data(), keys.size());
}

}  // namespace

HRESULT AppendBlockKeys(HostLink& host, RZLHandle track, tVQLIST* list)
try
{
    if (!HoldsKeys(list))
        return E_UNEXPECTED;
    std::vector<RZLItemKey> blocks;
    RETURN_IF_FAILED(ReadBlockKeys(host, track, blocks));
    return Append(list, blocks);
}
CATCH_RETURN_HRESULT()

HRESULT MergeEventKeys(HostLink& host, const RZLItemKey& block, const EventFilter& filter, tVQLIST* list)
try
{
    if (!HoldsKeys(list))
        return E_UNEXPECTED;
    RowTable table;
    RowReader reader(host, table, filter);
    std::vector<Row> rows;
    DWORD source;
    const int oldCount = list->count;
    for (const RZLItemKey& key : std::span(static_cast<const RZLItemKey*>(list->items), oldCount))
    {
        if (BlockOf(key) == block)
            continue;
        RZLEventKind kind;
        RETURN_IF_FAILED(reader.AddSource(key, source));
        // A key whose event is gone is dropped rather than kept without its handle.
        const HRESULT read = reader.ReadRow(source, key.event, rows.emplace_back(), kind);
        RETURN_IF_FAILED(read);
        if (read != S_OK)
            rows.pop_back();
    }
    RETURN_IF_FAILED(reader.AddSource(block, source));
    RETURN_IF_FAILED(reader.ReadBlock(source, rows));
    table.Merge(std::move(rows));

    RETURN_IF_FAILED(Append(list, table.Keys()));
    return oldCount > 0 ? VqList_DeleteList(list, 0, oldCount, FALSE) : S_OK;
}
CATCH_RETURN_HRESULT()

}  // namespace plugin
