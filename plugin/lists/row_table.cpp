// Sorting the rows, finding them by key or by what they were sorted by, and taking them out or renaming them.
#include "plugin/lists/row_table.h"

#include "plugin/link/timeline.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace plugin
{
namespace
{

// Building the index costs about as much as this many scans of the rows.
constexpr int kSearchesWithoutIndex = 8;

// A stable merge sort that starts from the runs already in order: as a rule, one for each track.
void SortRuns(std::vector<Row>& rows)
{
    const auto before = [](const Row& a, const Row& b) { return ComesBefore(a, b); };
    // The end position of each run: times 1 4 9 2 3 5 give 3 and 6. Equal neighbours do not break
    // a run.
    std::vector<size_t> ends;
    for (auto run = rows.begin(); run != rows.end();)
    {
        run = std::is_sorted_until(run, rows.end(), before);
        ends.push_back(run - rows.begin());
    }
    if (ends.size() < 2)
        return;

    std::vector<Row> merged(rows.size());
    while (ends.size() > 1)
    {
        size_t kept = 0;
        for (size_t run = 0, begin = 0; run < ends.size(); run += 2)
        {
            const Row* from = rows.data();
            const size_t middle = ends[run];
            // With an odd number of runs the last has no partner: for ends 3, 5, 9 the second step
            // has middle and end both at 9, so the merge merely copies that run. On a tie
            // std::merge takes from the left run, which keeps the sort stable.
            const size_t end = ends[std::min(run + 1, ends.size() - 1)];
            std::merge(from + begin, from + middle, from + middle, from + end, merged.data() + begin, before);
            begin = ends[kept++] = end;
        }
        ends.resize(kept);
        rows.swap(merged);
    }
}

size_t Hash(DWORD source, RZLHandle event)
{
    return KeyHash()({0, source, event});
}

}  // namespace

DWORD RowTable::AddSource(const RowSource& source)
{
    // The number is an index into m_sources, and rows store it. Sources are only ever appended, so
    // the number in a row stays good.
    const DWORD number = m_sources.size();
    m_sources.push_back(source);
    m_sourceNumbers[source.key] = number;
    return number;
}

std::optional<DWORD> RowTable::FindSource(const RZLItemKey& key) const
{
    const auto found = m_sourceNumbers.find(BlockOf(key));
    if (found == m_sourceNumbers.end())
        return std::nullopt;
    return found->second;
}

Row RowTable::MakeRow(DWORD source, RZLHandle handle, const RZLMidiEvent& event) const
{
    const RowSource& block = m_sources[source];
    // The track's channel wins: a track on 9 with an event on 2 makes a row on 9.
    const LONG channel = block.trackChannel != RZL_NO_CHANNEL ? block.trackChannel : event.channel;
    return {AddTimes(block.start, event.start), block.trackNumber, channel, source, handle};
}

RZLItemKey RowTable::KeyOf(const Row& row) const
{
    const RZLItemKey& block = m_sources[row.source].key;
    return {block.track, block.block, row.event};
}

const std::vector<Row>& RowTable::Rows()
{
    Settle();
    // Asks to give memory back once the spare room exceeds about a quarter, for 1000 rows more
    // than 251. The growth by an eighth in Insert stays below that.
    if (m_rows.capacity() - m_rows.size() > m_rows.size() / 4 + 1)
        m_rows.shrink_to_fit();
    return m_rows;
}

std::vector<RZLItemKey> RowTable::Keys()
{
    std::vector<RZLItemKey> keys(Rows().size());
    std::ranges::transform(m_rows, keys.begin(), [this](const Row& row) { return KeyOf(row); });
    return keys;
}

std::vector<int> RowTable::PositionsOf(std::span<const RZLItemKey> keys)
{
    // Settled first, so that a row's place in the table is its place among the rows.
    Rows();
    std::vector<int> positions(keys.size());
    std::ranges::transform(keys, positions.begin(), [this](const RZLItemKey& key) {
        const Row* row = Find(key);
        return row ? static_cast<int>(row - m_rows.data()) : -1;
    });
    return positions;
}

bool RowTable::Remove(const RZLItemKey& key)
{
    Row* row = Find(key);
    if (!row)
        return false;
    // The row keeps its place, so the positions in the index still hold. Its index entry remains
    // but can no longer match, since Find refuses handle 0.
    row->event = 0;
    m_hasRemovedRows = true;
    return true;
}

void RowTable::Rename(const RZLItemKey& key, RZLHandle handle)
{
    if (handle == key.event)
        return;
    // A row already listed under the new handle would otherwise become a duplicate.
    Remove({key.track, key.block, handle});
    Row* row = Find(key);
    if (!row)
        return;
    row->event = handle;
    // The old handle's slot stays in use, so each rename fills one more. From three quarters full
    // the index is dropped, and the next Find builds it anew. This keeps free slots, without which
    // a probe would not end.
    if (m_indexed < m_index.size() / 4 * 3)
        AddToIndex(row - m_rows.data());
    else
        m_index.clear();
}

std::span<const Row> RowTable::EqualsOf(const Row& row)
{
    Settle();
    return std::ranges::equal_range(m_rows, row, ComesBefore);
}

void RowTable::Insert(const Row& row)
{
    Settle();
    // Grows by an eighth to keep spare memory small: 800 full rows get room for 901.
    if (m_rows.size() == m_rows.capacity())
        m_rows.reserve(m_rows.size() + m_rows.size() / 8 + 1);
    m_rows.insert(std::ranges::upper_bound(m_rows, row, ComesBefore), row);
}

void RowTable::Merge(std::vector<Row> rows)
{
    Settle();
    if (m_rows.empty())
        m_rows = std::move(rows);
    else
        m_rows.insert(m_rows.end(), rows.begin(), rows.end());
    // Rows that were in the table stay ahead of new ones that tie with them, because they stand
    // first and the sort is stable.
    SortRuns(m_rows);
}

Row* RowTable::Find(const RZLItemKey& key)
{
    const std::optional<DWORD> source = FindSource(key);
    // Handle 0 marks removed rows, so a search for it would match one of them.
    if (!source || key.event == 0)
        return nullptr;
    const auto matches = [&](const Row& row) { return row.event == key.event && row.source == *source; };

    if (m_searches < kSearchesWithoutIndex)
    {
        // The first eight searches scan the rows and the ninth builds the index. The count then
        // stays at eight until Settle.
        ++m_searches;
        const auto found = std::ranges::find_if(m_rows, matches);
        return found != m_rows.end() ? &*found : nullptr;
    }

    if (m_index.empty())
        BuildIndex();
    const size_t mask = m_index.size() - 1;
    for (size_t slot = Hash(*source, key.event) & mask; m_index[slot] != 0; slot = (slot + 1) & mask)
    {
        if (Row& row = m_rows[m_index[slot] - 1]; matches(row))
            return &row;
    }
    return nullptr;
}

void RowTable::BuildIndex()
{
    // A power of two, so that the mask can wrap the slots, and at most half full: 100 rows give
    // 201, rounded up to 256. An empty table still gets one free slot, which ends the probe.
    m_index.assign(std::bit_ceil(2 * m_rows.size() + 1), 0);
    m_indexed = 0;
    for (size_t position = 0; position < m_rows.size(); ++position)
    {
        if (m_rows[position].event != 0)
            AddToIndex(position);
    }
}

void RowTable::AddToIndex(size_t position)
{
    const size_t mask = m_index.size() - 1;
    size_t slot = Hash(m_rows[position].source, m_rows[position].event) & mask;
    while (m_index[slot] != 0)
        slot = (slot + 1) & mask;
    // Stored plus one, so that 0 can mean a free slot.
    m_index[slot] = position + 1;
    ++m_indexed;
}

void RowTable::Settle()
{
    // Rows are marked as removed and the index is built only after Find has counted a search, so
    // at zero there is nothing to tidy.
    if (m_searches == 0)
        return;
    m_searches = 0;
    // Assigning a new vector releases the memory, which clear would keep. The positions in it
    // would be wrong once the erase below moves rows.
    m_index = std::vector<DWORD>();
    if (std::exchange(m_hasRemovedRows, false))
        std::erase_if(m_rows, [](const Row& row) { return row.event == 0; });
}

}  // namespace plugin
