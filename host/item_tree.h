// Keys and the tree of items that they name.
#pragma once

#include "host/items.h"

#include <deque>
#include <optional>
#include <set>

namespace host
{

// The key of the song itself, the parent of its tracks; also the answer when there is no such item.
constexpr RZLItemKey kRoot{};

constexpr RZLItemKey ParentOf(const RZLItemKey& key)
{
    return {key.block ? key.track : 0, key.event ? key.block : 0, 0};
}

// The handle of the item that the key names.
constexpr RZLHandle OwnHandle(const RZLItemKey& key)
{
    return key.event ? key.event : key.block ? key.block : key.track;
}

// Keeps items by key and in order: tracks by number, blocks as they were made, events by start. A key stays reserved
// for good, and an item that is taken out keeps its children, so that either can come back in one step.
class ItemTree
{
public:
    ItemTree();
    ItemTree(ItemTree&&) = default;
    ItemTree& operator=(ItemTree&&) = default;

    // A key under the parent, as yet without an item.
    RZLItemKey Reserve(const RZLItemKey& parent);

    // Puts an item, or none, at a reserved key, and returns what was there.
    std::optional<Item> Exchange(const RZLItemKey& key, std::optional<Item> item);

    // Null when the key is unknown, or the item or one above it is taken out.
    const Item* Find(const RZLItemKey& key) const;

    // Each returns kRoot at the end. Next and Previous take the key of an item that is there.
    RZLItemKey First(const RZLItemKey& parent) const;
    RZLItemKey Last(const RZLItemKey& parent) const;
    RZLItemKey Next(const RZLItemKey& key) const;
    RZLItemKey Previous(const RZLItemKey& key) const;

private:
    struct Place
    {
        std::int64_t rank;
        std::uint32_t order;
        std::uint32_t node;

        auto operator<=>(const Place&) const = default;
    };

    struct Node
    {
        RZLItemKey key{};
        std::optional<Item> item;
        std::set<Place> children;
        std::set<Place>::const_iterator place;  // Among the parent's children, while there is an item.
    };

    const Node& NodeOf(const RZLItemKey& key) const;
    bool HasChildren(const RZLItemKey& parent) const;

    std::deque<Node> m_nodes;  // The root first.
};

}  // namespace host
