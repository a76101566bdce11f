// The sorted rows of the event list. Each row remembers what it was sorted by, so sorting and searching never ask
// the host, and stay sound while the host's data runs ahead of the notifications.
#pragma once

#include "plugin/event/items.h"

#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace plugin
{

// A block whose events are listed, with what they all have in common.
struct RowSource
{
    RZLItemKey key;
    LONGLONG start;
    DWORD trackNumber;
    LONG trackChannel;
};

struct Row
{
    LONGLONG time;  // From the start of the song.
    DWORD trackNumber;
    LONG channel;     // The track's, or the event's own when the track has none.
    DWORD source;     // Sources are numbered in the order of their tracks and blocks.
    RZLHandle event;  // 0 once removed.
};

// Rows that this leaves unordered are in one block, and keep the host's order.
inline bool ComesBefore(const Row& a, const Row& b)
{
    if (a.time != b.time)
        return a.time < b.time;
    if (a.trackNumber != b.trackNumber)
        return a.trackNumber < b.trackNumber;
    return a.channel != b.channel ? a.channel < b.channel : a.source < b.source;
}

class RowTable
{
public:
    // Returns the source's number.
    DWORD AddSource(const RowSource& source);
    const RowSource& Source(DWORD number) const { return m_sources[number]; }
    std::optional<DWORD> FindSource(const RZLItemKey& key) const;

    Row MakeRow(DWORD source, RZLHandle handle, const RZLMidiEvent& event) const;
    RZLItemKey KeyOf(const Row& row) const;

    // The rows in order. Any change ends the life of the reference.
    const std::vector<Row>& Rows();
    std::vector<RZLItemKey> Keys();

    // A run of these costs a constant time each: removed rows only leave the table when it is next looked at.
    bool Contains(const RZLItemKey& key) { return Find(key) != nullptr; }
    // The position of each key's row in Rows(), or -1 for an event that is not listed.
    std::vector<int> PositionsOf(std::span<const RZLItemKey> keys);
    bool Remove(const RZLItemKey& key);
    // Gives a listed event another handle in the same block.
    void Rename(const RZLItemKey& key, RZLHandle handle);

    template <typename Predicate>
    void RemoveIf(Predicate matches)
    {
        Settle();
        std::erase_if(m_rows, matches);
    }

    // The rows that tie with one, which may be among them. Any change ends the life of the span.
    std::span<const Row> EqualsOf(const Row& row);
    // After its equals.
    void Insert(const Row& row);
    // Adds rows that are in the host's order.
    void Merge(std::vector<Row> rows);

private:
    Row* Find(const RZLItemKey& key);
    void BuildIndex();
    void AddToIndex(size_t position);
    void Settle();

    std::vector<RowSource> m_sources;
    std::unordered_map<RZLItemKey, DWORD, KeyHash> m_sourceNumbers;
    std::vector<Row> m_rows;
    bool m_hasRemovedRows = false;

    // An open-addressed table of row positions + 1, kept only during a run of searches.
    std::vector<DWORD> m_index;
    size_t m_indexed = 0;
    int m_searches = 0;
};

}  // namespace plugin
