// Work collected for one later edit: events to modify and events to delete, each at most once.
#pragma once

#include "plugin/event/event.h"
#include "plugin/event/items.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace plugin
{

struct RZLEventModification
{
    RZLItemKey key;
    OwnedEvent event;
    DWORD fields;
};

class PendingEdits
{
public:
    // Replaces an earlier modification of the same event. The long data is copied.
    HRESULT Modify(const RZLItemKey& key, const RZLMidiEvent& event, DWORD fields);
    // Cancels a modification of the same event.
    HRESULT Delete(const RZLItemKey& key);

    const std::list<RZLEventModification>& Modifications() const { return m_modifications; }

    // In the order of their first mention.
    std::list<RZLEventModification> TakeModifications();
    std::vector<RZLItemKey> TakeDeletions();

private:
    std::list<RZLEventModification> m_modifications;
    std::unordered_map<RZLItemKey, std::list<RZLEventModification>::iterator, KeyHash> m_modified;
    std::vector<RZLItemKey> m_deletions;
    KeySet m_deleted;
};

}  // namespace plugin
