// Inserting, changing and removing items, edits with undo and redo, keeping order at a tick, and reporting.
#include "host/song.h"

#include "plugin/wire/notification.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

// Stores the song's items in a tree and routes each mutation through Apply, which swaps a Change's
// item with the stored one, so applying the same Change again reverses it. Make records the change
// in the open edit, or clears the history when none is open. The outermost EndEdit settles the
// order of moved events and pushes a step, which Replay moves between the undo and redo stacks.
// Observers hear of each change from Apply, and of events pushed behind a newly placed one from
// ReportOvertaken.
bool FitsUnder(const RZLItemKey& parent, const Item& item)
{
    if (parent.block)
        return !parent.event && std::holds_alternative<Event>(item);
    return parent.track ? std::holds_alternative<Block>(item) : std::holds_alternative<Track>(item);
}

DWORD ChangeFlags(const Track& before, const Track& after)
{
    const bool resorts = before.number != after.number || before.channel != after.channel;
    return resorts ? RZL_CHANGE_ATTRIBUTES : RZL_CHANGE_CHANGED;
}

DWORD ChangeFlags(const Block& before, const Block& after)
{
    return RZL_CHANGE_CHANGED | (before.start != after.start ? RZL_CHANGE_ORDER : 0);
}

DWORD ChangeFlags(const Event& before, const Event& after)
{
    if (before.kind != after.kind)
        return RZL_CHANGE_REPLACED;
    const bool resorts = before.start != after.start || before.channel != after.channel || before.order != after.order;
    return RZL_CHANGE_CHANGED | (resorts ? RZL_CHANGE_ORDER : 0);
}

// Either side may be empty, for an insertion or a removal. With both present their types agree,
// since Modify refuses a change of type.
DWORD ChangeFlags(const std::optional<Item>& before, const Item* after)
{
    if (!before || !after)
        return after ? RZL_CHANGE_ADDED : RZL_CHANGE_REMOVED;
    return std::visit([&]<class T>(const T& old) { return ChangeFlags(old, std::get<T>(*after)); }, *before);
}

// A modified event keeps its order, and as much of its spelling as still applies.
void CarryOver(const Event& before, Event& after)
{
    after.order = before.order;
    after.spelling = before.spelling;
    // The details of the note's off belong to its old start, length, channel and first data byte,
    // so a change to any of these resets them.
    if (before.start != after.start || before.duration != after.duration || before.channel != after.channel ||
        before.data[0] != after.data[0])
    {
        after.spelling.offOrder = 0;
        after.spelling.offIsMissing = false;
    }
    after.spelling.exactBytes &= before.bytes == after.bytes;
}

// Whether an item shows beyond its own row: in every time, or as the name of its track.
bool ShowsElsewhere(const Item* item)
{
    // get_if gives null for a null pointer, so an absent item shows nowhere.
    const auto* event = std::get_if<Event>(item);
    return event && (TempoMap::Heeds(*event) || event->IsMeta(RZL_META_TRACK_NAME));
}

std::wstring MetaText(const Event& event)
{
    // Skips the first byte, which holds the meta type; the text follows it.
    const std::string text(event.bytes.begin() + 1, event.bytes.end());
    std::wstring wide(text.size() + 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    // Going through c_str cuts the string at its first null and drops the unused room.
    return wide.c_str();
}

}  // namespace

// Builds the map on demand and caches it until Apply resets it. The reference does not outlive
// that reset, so a caller who needs the map for longer must copy it.
const TempoMap& Song::Tempo() const
{
    if (m_tempo)
        return *m_tempo;
    // Sorted by absolute time, then order, with the handle to break ties, because Append needs its
    // events in time order.
    std::map<std::tuple<Ticks, std::uint32_t, RZLHandle>, const Event*> sorted;
    for (const auto& [handle, key] : m_timingEvents)
    {
        // Removing a block leaves its events' entries in m_timingEvents, so an entry whose event
        // is not found is passed over.
        if (const Event* event = Find<Event>(key))
            sorted[{Find<Block>(ParentOf(key))->start + event->start, event->order, handle}] = event;
    }
    TempoMap tempo(m_resolution);
    for (const auto& [place, event] : sorted)
        tempo.Append(std::get<Ticks>(place), *event);
    return m_tempo.emplace(std::move(tempo));
}

std::vector<RZLItemKey> Song::Children(const RZLItemKey& parent) const
{
    std::vector<RZLItemKey> keys;
    for (RZLItemKey key = m_items.First(parent); key != kRoot; key = m_items.Next(key))
        keys.push_back(key);
    return keys;
}

// Looks only at events at tick 0 of the track's first block, then falls back on the stored name.
// The key must name a present track.
std::wstring Song::TrackName(const RZLItemKey& track) const
{
    const RZLItemKey block = m_items.First(track);
    for (RZLItemKey key = m_items.First(block); key.event && Find<Event>(key)->start == 0; key = m_items.Next(key))
    {
        if (const Event& event = *Find<Event>(key); event.IsMeta(RZL_META_TRACK_NAME))
            return MetaText(event);
    }
    return Find<Track>(track)->name;
}

RZLItemKey Song::Insert(const RZLItemKey& parent, Item item)
{
    if ((parent != kRoot && !m_items.Find(parent)) || !FitsUnder(parent, item))
        return kRoot;
    if (auto* event = std::get_if<Event>(&item))
    {
        // An order of 0 means none was given, so the event goes after all others: with a last
        // order of 7 it gets 8. Off orders raise the last order too.
        if (event->order == 0)
            event->order = m_lastOrder + 1;
        m_lastOrder = std::max({m_lastOrder, event->order, event->spelling.offOrder});
    }
    const RZLItemKey key = m_items.Reserve(parent);
    Make({key, std::move(item)});
    return key;
}

bool Song::Modify(const RZLItemKey& key, Item item)
{
    const Item* before = m_items.Find(key);
    if (!before || before->index() != item.index())
        return false;
    if (auto* event = std::get_if<Event>(&item))
        CarryOver(std::get<Event>(*before), *event);
    // An equal item makes no change, no history and no report, but still counts as success.
    // CarryOver has to run first, or a differing order or spelling alone would look like a change.
    if (item != *before)
        Make({key, std::move(item)});
    return true;
}

bool Song::Remove(const RZLItemKey& key)
{
    if (!m_items.Find(key))
        return false;
    Make({key, std::nullopt});
    return true;
}

void Song::BeginEdit(std::wstring label)
{
    if (!IsEditing())
        m_edit.label = std::move(label);
    // Marks where a rollback of this edit stops. An inner edit opened after three changes stores
    // 3, so cancelling it leaves those three in place.
    m_editStarts.push_back(m_edit.changes.size());
}

// Needs an open edit, as it reads the last entry of m_editStarts.
void Song::EndEdit(bool commit)
{
    // Reverses the newest change first, so that each one meets the state it left behind.
    for (; !commit && m_edit.changes.size() > m_editStarts.back(); m_edit.changes.pop_back())
        Apply(m_edit.changes.back());
    // Runs before the last start is popped: Make must still see an open edit, or it would clear
    // the history instead of recording these changes.
    if (m_editStarts.size() == 1)
        KeepMovedInSequence();
    m_editStarts.pop_back();
    if (IsEditing())
        return;
    if (!m_edit.changes.empty())
    {
        // The revision grows with each applied change, which gives each step a number of its own.
        m_edit.version = m_revision;
        m_undo.push_back(std::exchange(m_edit, {}));
        // The undone steps lead on from a state that this new step has replaced.
        m_redo.clear();
    }
    ReportOvertaken();
}

std::optional<std::wstring> Song::LastLabel(const std::vector<Step>& steps)
{
    return steps.empty() ? std::nullopt : std::optional(steps.back().label);
}

void Song::Make(Change change)
{
    if (IsEditing())
    {
        // Stored first and then applied in place, so that the list holds the reverse.
        Apply(m_edit.changes.emplace_back(std::move(change)));
        return;
    }
    // Recorded steps fit only the state they left, which this unrecorded change alters.
    m_undo.clear();
    m_redo.clear();
    Apply(change);
    ReportOvertaken();
}

void Song::Apply(Change& change)
{
    const RZLItemKey key = change.key;
    // From here on change.item is the old item, and the tree holds the new one.
    change.item = m_items.Exchange(key, std::move(change.item));
    ++m_revision;

    const Event* event = Find<Event>(key);
    const bool setsTiming = event && TempoMap::Heeds(*event);
    const bool didSetTiming = m_timingEvents.erase(key.event) != 0;
    if (setsTiming)
        m_timingEvents[key.event] = key;
    // A track or block can shift, remove or bring back timing events below it, so any change to
    // one drops the cached map.
    if (setsTiming || didSetTiming || !key.event)
        m_tempo.reset();

    const DWORD flags = ChangeFlags(change.item, m_items.Find(key));
    // A bare RZL_CHANGE_CHANGED means that the event kept its place.
    if (event && flags != RZL_CHANGE_CHANGED)
        m_placed.push_back(key);
    Report(key, flags);
    // Checks old and new, since removing a tempo matters as much as adding one.
    if (ShowsElsewhere(m_items.Find(key)) || (change.item && ShowsElsewhere(&*change.item)))
        Report(kRoot, RZL_CHANGE_CHANGED);
    if (flags == RZL_CHANGE_ADDED && !key.block)
    {
        // A block that comes back implies its events, but a track does not imply its blocks.
        for (const RZLItemKey& block : Children(key))
            Report(block, RZL_CHANGE_ADDED);
    }
}

bool Song::Replay(std::vector<Step>& from, std::vector<Step>& to)
{
    if (from.empty() || IsEditing())
        return false;
    Step& step = to.emplace_back(std::move(from.back()));
    from.pop_back();
    // Undoing changes A and B applies B first, then A, and leaves them in that order. The next
    // replay turns them round again and applies A before B.
    std::ranges::reverse(step.changes);
    for (Change& change : step.changes)
        Apply(change);
    ReportOvertaken();
    return true;
}

// Events that an edit brings onto one tick follow each other as they did before it, whenever each was made: quantizing
// must leave a bank select before its program change.
void Song::KeepMovedInSequence()
{
    // Collected in full first, because Resequence adds to the list of changes being read here.
    std::vector<Move> moves;
    for (const Change& change : m_edit.changes)
    {
        // Holds the item from before the change, so insertions have none and are left out.
        const Event* before = change.item ? std::get_if<Event>(&*change.item) : nullptr;
        if (const Event* now = before ? Find<Event>(change.key) : nullptr)
            moves.push_back({change.key, before->start, now->start});
    }
    const auto destination = [](const Move& move) { return std::pair(move.key.block, move.to); };
    // The stable sort keeps an event's entries in the order they were made, so its first one holds
    // the start from before the edit.
    std::ranges::stable_sort(moves, {}, [&](const Move& move) { return std::pair(destination(move), move.key.event); });
    for (auto first = moves.begin(); first != moves.end();)
    {
        const auto end = std::find_if(first, moves.end(),
                                      [&](const Move& move) { return destination(move) != destination(*first); });
        if (std::any_of(first, end, [](const Move& move) { return move.from != move.to; }))
            Resequence({first, end});
        first = end;
    }
}

// Deals the orders of the events at one tick out again, by where each came from. `moves` is sorted by handle,
// and an event's first entry counts.
void Song::Resequence(std::span<const Move> moves)
{
    const Ticks tick = moves.front().to;
    const auto isAtTick = [&](const RZLItemKey& key) { return key.event && Find<Event>(key)->start == tick; };
    RZLItemKey key = moves.front().key;
    // Backs up to the first event at the tick, so that events which did not move are dealt in too.
    while (isAtTick(m_items.Previous(key)))
        key = m_items.Previous(key);

    std::vector<Move> gathered;
    std::vector<std::uint32_t> orders;
    for (; isAtTick(key); key = m_items.Next(key))
    {
        const auto move = std::ranges::lower_bound(moves, key.event, {}, [](const Move& m) { return m.key.event; });
        gathered.push_back(move != moves.end() && move->key == key ? *move : Move{key, tick, tick});
        orders.push_back(Find<Event>(key)->order);
    }
    // Say orders 5, 7 and 9 belong to a program change from tick 475, an event already at 480 and
    // a bank select from 470. Sorted by origin, the bank select gets 5, the program change 7 and
    // the resident 9. Equal origins keep their present sequence.
    std::ranges::stable_sort(gathered, {}, &Move::from);
    for (std::size_t index = 0; index < gathered.size(); ++index)
    {
        if (Find<Event>(gathered[index].key)->order == orders[index])
            continue;
        Event event = *Find<Event>(gathered[index].key);
        event.order = orders[index];
        event.spelling.offOrder = 0;  // So that no other note's off at this tick cuts it short.
        // Calls Make directly, because Modify would put the old order back.
        Make({gathered[index].key, std::move(event)});
    }
}

void Song::Report(const RZLItemKey& key, DWORD flags)
{
    if (m_observer)
        m_observer(key, flags);
}

// An observer cannot tell cheaply where among the events of its tick and channel one has landed, and takes it for the
// last. So those that do come after it are reported as moved too, once each and in their order.
void Song::ReportOvertaken()
{
    const auto channelOf = [this](const RZLItemKey& key) {
        // A track's own channel overrides those of its events.
        const LONG trackChannel = Find<Track>({key.track})->channel;
        return trackChannel != RZL_NO_CHANNEL ? trackChannel : Find<Event>(key)->channel;
    };
    std::map<std::tuple<RZLHandle, Ticks, LONG>, RZLItemKey> firstPlaced;
    for (const RZLItemKey& key : std::exchange(m_placed, {}))
    {
        // The event may have been removed again since it was noted.
        const Event* event = Find<Event>(key);
        const Event* next = event ? Find<Event>(m_items.Next(key)) : nullptr;
        if (!next || next->start != event->start)
            continue;
        RZLItemKey& first = firstPlaced.try_emplace({key.block, event->start, channelOf(key)}, key).first->second;
        // Keeps the lowest order for each block, tick and channel. With events placed at orders 3
        // and 6, one walk from 3 covers both, and nothing is reported twice.
        if (event->order < Find<Event>(first)->order)
            first = key;
    }
    for (const auto& [place, first] : firstPlaced)
    {
        const auto& [block, tick, channel] = place;
        for (RZLItemKey key = m_items.Next(first); key.event && Find<Event>(key)->start == tick;
             key = m_items.Next(key))
        {
            if (channelOf(key) == channel)
                Report(key, RZL_CHANGE_CHANGED | RZL_CHANGE_ORDER);
        }
    }
}

}  // namespace host
