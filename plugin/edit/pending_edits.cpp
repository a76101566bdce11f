// A later modification of an event replaces the earlier one, and deleting the event drops its modification.
#include "plugin/edit/pending_edits.h"

#include "support/kit/result.h"

#include <utility>

namespace plugin
{

// Keeps modifications in a list for their order, and a map from each key to its list entry for
// replacing or dropping one without a search. List and map must change together. Deletions
// likewise pair a vector for the order with a set against duplicates.
HRESULT PendingEdits::Modify(const RZLItemKey& key, const RZLMidiEvent& event, DWORD fields)
try
{
    std::list<RZLEventModification> entry(1);
    entry.front().key = key;
    entry.front().fields = fields;
    RETURN_IF_FAILED(entry.front().event.CopyFrom(event));

    // The iterator stays valid when splice moves its node into m_modifications.
    const auto [place, isNew] = m_modified.try_emplace(key, entry.begin());
    if (isNew)
        m_modifications.splice(m_modifications.end(), entry);
    else
        *place->second = std::move(entry.front());
    return S_OK;
}
CATCH_RETURN_HRESULT()

HRESULT PendingEdits::Delete(const RZLItemKey& key)
try
{
    if (const auto modified = m_modified.extract(key))
        m_modifications.erase(modified.mapped());
    if (m_deleted.insert(key).second)
        m_deletions.push_back(key);
    return S_OK;
}
CATCH_RETURN_HRESULT()

std::list<RZLEventModification> PendingEdits::TakeModifications()
{
    // Its iterators would otherwise lead a later Modify into the list given away.
    m_modified = decltype(m_modified)();
    return std::exchange(m_modifications, {});
}

std::vector<RZLItemKey> PendingEdits::TakeDeletions()
{
    m_deleted = KeySet();
    return std::exchange(m_deletions, {});
}

}  // namespace plugin
