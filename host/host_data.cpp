// The host's tracks, blocks and events, as IRZLHostData shows them.
#include "host/host.h"
#include "host/records.h"

namespace host
{
namespace
{

template <class T>
using RecordOf = decltype(ToRecord(std::declval<T>()));

// The key without the handles below the level.
RZLItemKey KeyAt(const RZLItemKey& key, RZLItemLevel level)
{
    return {key.track, level >= RZLItemLevel::Block ? key.block : 0, level >= RZLItemLevel::Event ? key.event : 0};
}

RZLItemKey WithOwnHandle(RZLItemKey key, RZLItemLevel level, RZLHandle handle)
{
    (level == RZLItemLevel::Track ? key.track : level == RZLItemLevel::Block ? key.block : key.event) = handle;
    return KeyAt(key, level);
}

// Calls `action` with a new item of the level's type.
template <class Action>
HRESULT ByLevel(RZLItemLevel level, Action action)
{
    switch (level)
    {
    case RZLItemLevel::Track: return action(Track{});
    case RZLItemLevel::Block: return action(Block{});
    case RZLItemLevel::Event: return action(Event{});
    }
    return E_INVALIDARG;
}

// Calls `action` with the item that the key names at that level.
template <class Action>
HRESULT WithItem(const Song& song, const RZLItemKey& key, RZLItemLevel level, Action action)
{
    return ByLevel(level, [&]<class T>(const T&) {
        const T* item = song.Find<T>(KeyAt(key, level));
        if (!item)
            return E_INVALIDARG;
        action(*item);
        return S_OK;
    });
}

HRESULT ReadItem(const Song& song, const RZLItemKey& key, RZLItemLevel level, void* out, bool withName)
{
    return WithItem(song, key, level, [&]<class T>(const T& item) {
        RecordOf<T> record = ToRecord(item);
        if constexpr (std::is_same_v<T, Event>)
            record.context = key.track;
        else if constexpr (std::is_same_v<T, Block>)
            record.name = withName ? CopyForPlugin(item.name) : nullptr;
        else
            record.name = withName ? CopyForPlugin(song.TrackName(KeyAt(key, level))) : nullptr;
        *static_cast<RecordOf<T>*>(out) = record;
    });
}

}  // namespace

HRESULT Host::FindFirst(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask)
{
    RETURN_ON_FAILURE(Admit(HostCall::FindFirst));
    return Find(Search::First, key, level, record, more, mask);
}

HRESULT Host::FindNext(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask)
{
    RETURN_ON_FAILURE(Admit(HostCall::FindNext));
    return Find(Search::Next, key, level, record, more, mask);
}

HRESULT Host::FindPrevious(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask)
{
    RETURN_ON_FAILURE(Admit(HostCall::FindPrevious));
    return Find(Search::Previous, key, level, record, more, mask);
}

// While items follow, `more` is the handle of the one found. Without one, a search backwards starts at the end.
HRESULT Host::Find(Search search, RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask)
{
    if (!key || !record || !more)
        return E_POINTER;
    return Guarded([&] {
        const ItemTree& items = m_song.Items();
        const auto step = [&](const RZLItemKey& from) {
            return search == Search::Previous ? items.Previous(from) : items.Next(from);
        };
        const auto skipUnwanted = [&](RZLItemKey at) {
            while (at.event && !(m_song.Find<Event>(at)->kind & mask))
                at = step(at);
            return at;
        };

        const RZLItemKey parent = WithOwnHandle(*key, level, 0);
        const RZLItemKey last = WithOwnHandle(*key, level, search == Search::First ? 0 : *more);
        if (!items.Find(last) && (level != RZLItemLevel::Track || last != kRoot))
            return E_INVALIDARG;
        RZLItemKey found = kRoot;
        if (last != parent)
            found = step(last);
        else if (search != Search::Next)
            found = search == Search::First ? items.First(parent) : items.Last(parent);
        found = skipUnwanted(found);

        *key = found == kRoot ? parent : found;
        *more = found != kRoot && skipUnwanted(step(found)) != kRoot ? OwnHandle(found) : 0;
        return found == kRoot ? S_OK : ReadItem(m_song, found, level, record, false);
    });
}

HRESULT Host::GetItem(const RZLItemKey* key, RZLItemLevel level, void* record, DWORD flags)
{
    RETURN_ON_FAILURE(Admit(HostCall::GetItem));
    if (!key || !record)
        return E_POINTER;
    return Guarded([&] { return ReadItem(m_song, *key, level, record, flags & RZL_ITEM_WITH_NAME); });
}

HRESULT Host::ModifyItem(const RZLItemKey* key, RZLItemLevel level, const void* record, DWORD fields)
{
    RETURN_ON_FAILURE(Admit(HostCall::ModifyItem));
    if (!key || !record)
        return E_POINTER;
    return Guarded([&] {
        if (!m_song.IsEditing())
            return E_UNEXPECTED;
        return WithItem(m_song, *key, level, [&]<class T>(T item) {
            Assign(item, *static_cast<const RecordOf<T>*>(record), fields);
            m_song.Modify(KeyAt(*key, level), std::move(item));
        });
    });
}

HRESULT Host::InsertItem(RZLItemKey* key, RZLItemLevel level, const void* record)
{
    RETURN_ON_FAILURE(Admit(HostCall::InsertItem));
    if (!key || !record)
        return E_POINTER;
    return Guarded([&] {
        if (!m_song.IsEditing())
            return E_UNEXPECTED;
        return ByLevel(level, [&]<class T>(T item) {
            Assign(item, *static_cast<const RecordOf<T>*>(record), RZL_FIELD_ALL);
            const RZLItemKey made = m_song.Insert(WithOwnHandle(*key, level, 0), std::move(item));
            if (made == kRoot)
                return E_INVALIDARG;
            *key = made;
            return S_OK;
        });
    });
}

HRESULT Host::DeleteItem(RZLItemLevel level, const RZLItemKey* key)
{
    RETURN_ON_FAILURE(Admit(HostCall::DeleteItem));
    if (!key)
        return E_POINTER;
    return Guarded([&] {
        if (!m_song.IsEditing())
            return E_UNEXPECTED;
        return WithItem(m_song, *key, level, [&](const auto&) { m_song.Remove(KeyAt(*key, level)); });
    });
}

HRESULT Host::BeginEdit(BOOL undoable, const wchar_t* label)
{
    RETURN_ON_FAILURE(Admit(HostCall::BeginEdit));
    return Guarded([&] {
        m_brackets.reserve(m_brackets.size() + 1);
        if (undoable)
            m_song.BeginEdit(label ? label : L"");
        m_brackets.push_back(undoable);
        m_lock.lock();
        return S_OK;
    });
}

HRESULT Host::EndEdit(BOOL commit)
{
    const HRESULT admitted = Admit(HostCall::EndEdit);
    const HRESULT result = Guarded([&] {
        if (m_brackets.empty())
            return E_UNEXPECTED;
        const bool isEdit = m_brackets.back();
        m_brackets.pop_back();
        m_lock.unlock();
        if (isEdit)
            m_song.EndEdit(commit);
        return S_OK;
    });
    return FAILED(admitted) ? admitted : result;
}

}  // namespace host
