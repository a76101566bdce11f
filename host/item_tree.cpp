// Handles that hide their node's index, and inserting, exchanging, finding and walking the children of an item.
#include "host/item_tree.h"

#include <utility>

namespace host
{
namespace
{

// A handle is a node's index times an odd number: it says nothing about order, and a stray word is hardly ever one.
constexpr std::uint32_t kIndexToHandle = 0x9E3779B1;
constexpr std::uint32_t kHandleToIndex = 0x0E8B2F51;
static_assert(kIndexToHandle * kHandleToIndex == 1);

std::uint32_t IndexOf(const RZLItemKey& key)
{
    return OwnHandle(key) * kHandleToIndex;
}

}  // namespace

ItemTree::ItemTree() : m_nodes(1) {}

RZLItemKey ItemTree::Reserve(const RZLItemKey& parent)
{
    RZLItemKey key = parent;
    RZLHandle& own = parent.block ? key.event : parent.track ? key.block : key.track;
    own = m_nodes.size() * kIndexToHandle;
    m_nodes.push_back({.key = key});
    return key;
}

std::optional<Item> ItemTree::Exchange(const RZLItemKey& key, std::optional<Item> item)
{
    Node& node = m_nodes[IndexOf(key)];
    std::set<Place>& siblings = m_nodes[IndexOf(ParentOf(key))].children;
    if (node.item)
        siblings.erase(node.place);
    if (item)
    {
        Place place{0, 0, IndexOf(key)};
        if (const auto* track = std::get_if<Track>(&*item))
            place.rank = track->number;
        else if (const auto* event = std::get_if<Event>(&*item))
            place = {event->start, event->order, place.node};
        node.place = siblings.insert(siblings.end(), place);
    }
    return std::exchange(node.item, std::move(item));
}

const Item* ItemTree::Find(const RZLItemKey& key) const
{
    if (IndexOf(key) >= m_nodes.size() || NodeOf(key).key != key)
        return nullptr;
    const std::optional<Item>& item = NodeOf(key).item;
    return item && (!key.block || Find(ParentOf(key))) ? &*item : nullptr;
}

RZLItemKey ItemTree::First(const RZLItemKey& parent) const
{
    return HasChildren(parent) ? m_nodes[NodeOf(parent).children.begin()->node].key : kRoot;
}

RZLItemKey ItemTree::Last(const RZLItemKey& parent) const
{
    return HasChildren(parent) ? m_nodes[NodeOf(parent).children.rbegin()->node].key : kRoot;
}

RZLItemKey ItemTree::Next(const RZLItemKey& key) const
{
    const auto next = std::next(NodeOf(key).place);
    return next == NodeOf(ParentOf(key)).children.end() ? kRoot : m_nodes[next->node].key;
}

RZLItemKey ItemTree::Previous(const RZLItemKey& key) const
{
    const auto place = NodeOf(key).place;
    return place == NodeOf(ParentOf(key)).children.begin() ? kRoot : m_nodes[std::prev(place)->node].key;
}

const ItemTree::Node& ItemTree::NodeOf(const RZLItemKey& key) const
{
    return m_nodes[IndexOf(key)];
}

bool ItemTree::HasChildren(const RZLItemKey& parent) const
{
    return (parent == kRoot || Find(parent)) && !NodeOf(parent).children.empty();
}

}  // namespace host
