#include "host/song.h"

#include "plugin/wire/notification.h"

#include <algorithm>
#include <utility>

namespace host
{
namespace
{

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
    const bool resorts = before.start != after.start || before.channel != after.channel;
    return RZL_CHANGE_CHANGED | (resorts ? RZL_CHANGE_ORDER : 0);
}

DWORD ChangeFlags(const std::optional<Item>& before, const Item* after)
{
    if (!before || !after)
        return after ? RZL_CHANGE_ADDED : RZL_CHANGE_REMOVED;
    return std::visit([&]<class T>(const T& old) { return ChangeFlags(old, std::get<T>(*after)); }, *before);
}

// An event keeps its order for life, and as much of its spelling as still applies.
void CarryOver(const Event& before, Event& after)
{
    after.order = before.order;
    after.spelling = before.spelling;
    if (before.start != after.start || before.duration != after.duration || before.channel != after.channel ||
        before.data[0] != after.data[0])
    {
        after.spelling.offOrder = 0;
        after.spelling.offIsMissing = false;
    }
    after.spelling.exactBytes &= before.bytes == after.bytes;
}

std::wstring MetaText(const Event& event)
{
    const std::string text(event.bytes.begin() + 1, event.bytes.end());
    std::wstring wide(text.size() + 1, L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
    return wide.c_str();
}

}  // namespace

const TempoMap& Song::Tempo() const
{
    if (m_tempo)
        return *m_tempo;
    std::map<std::tuple<Ticks, std::uint32_t, RZLHandle>, const Event*> sorted;
    for (const auto& [handle, key] : m_timingEvents)
    {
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
    m_editStarts.push_back(m_edit.changes.size());
}

void Song::EndEdit(bool commit)
{
    for (; !commit && m_edit.changes.size() > m_editStarts.back(); m_edit.changes.pop_back())
        Apply(m_edit.changes.back());
    m_editStarts.pop_back();
    if (IsEditing())
        return;
    if (!m_edit.changes.empty())
    {
        m_edit.version = m_revision;
        m_undo.push_back(std::exchange(m_edit, {}));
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
        Apply(m_edit.changes.emplace_back(std::move(change)));
        return;
    }
    m_undo.clear();
    m_redo.clear();
    Apply(change);
    ReportOvertaken();
}

void Song::Apply(Change& change)
{
    const RZLItemKey key = change.key;
    change.item = m_items.Exchange(key, std::move(change.item));
    ++m_revision;

    const Event* event = Find<Event>(key);
    const bool setsTiming = event && TempoMap::Heeds(*event);
    const bool didSetTiming = m_timingEvents.erase(key.event) != 0;
    if (setsTiming)
        m_timingEvents[key.event] = key;
    if (setsTiming || didSetTiming || !key.event)
        m_tempo.reset();

    const DWORD flags = ChangeFlags(change.item, m_items.Find(key));
    if (event && flags != RZL_CHANGE_CHANGED)
        m_placed.push_back(key);
    Report(key, flags);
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
    std::ranges::reverse(step.changes);
    for (Change& change : step.changes)
        Apply(change);
    ReportOvertaken();
    return true;
}

void Song::Report(const RZLItemKey& key, DWORD flags)
{
    if (m_observer)
        m_observer(key, flags);
}

// An observer cannot tell where among the events of its tick one has landed, and takes it for the last. So the events
// that do come after it are reported as moved too, once each and in their order.
void Song::ReportOvertaken()
{
    std::map<std::pair<RZLHandle, Ticks>, std::pair<std::uint32_t, RZLItemKey>> firstAtTick;
    for (const RZLItemKey& key : std::exchange(m_placed, {}))
    {
        const Event* event = Find<Event>(key);
        const Event* next = event ? Find<Event>(m_items.Next(key)) : nullptr;
        if (!next || next->start != event->start)
            continue;
        auto& first = firstAtTick.try_emplace({key.block, event->start}, event->order, key).first->second;
        if (event->order < first.first)
            first = {event->order, key};
    }
    for (const auto& [tick, first] : firstAtTick)
    {
        for (RZLItemKey key = m_items.Next(first.second); key.event && Find<Event>(key)->start == tick.second;
             key = m_items.Next(key))
            Report(key, RZL_CHANGE_CHANGED | RZL_CHANGE_ORDER);
    }
}

}  // namespace host
