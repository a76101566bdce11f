// The song: its items, its history of edits and its tempo map.
#pragma once

#include "host/item_tree.h"
#include "host/tempo_map.h"

#include <functional>
#include <map>
#include <span>

namespace host
{

// The project: its items, its history of edits and its tempo map. The first track is the conductor track.
class Song
{
public:
    // Hears of each change as it is made, undone or redone; `flags` are RZL_CHANGE_ bits.
    // A change of the tempo map or of a track's name is followed by one of kRoot.
    using Observer = std::function<void(const RZLItemKey& key, DWORD flags)>;

    static constexpr WORD kDefaultResolution = 480;

    explicit Song(WORD resolution = kDefaultResolution) : m_resolution(resolution) {}

    void Observe(Observer observer) { m_observer = std::move(observer); }

    WORD Resolution() const { return m_resolution; }  // Ticks per quarter note.
    const TempoMap& Tempo() const;
    const ItemTree& Items() const { return m_items; }
    unsigned Revision() const { return m_revision; }  // Differs after any change.

    // Null unless the key names a present item of that type.
    template <class T>
    const T* Find(const RZLItemKey& key) const
    {
        return std::get_if<T>(m_items.Find(key));
    }

    std::vector<RZLItemKey> Children(const RZLItemKey& parent) const;
    std::wstring TrackName(const RZLItemKey& track) const;

    // These fail, with kRoot or false, for a key that names nothing or an item of the wrong type.
    // A change made outside an edit cannot be undone, and neither can anything before it.
    RZLItemKey Insert(const RZLItemKey& parent, Item item);
    bool Modify(const RZLItemKey& key, Item item);
    bool Remove(const RZLItemKey& key);

    // Edits nest; the outermost becomes one step of the history, if it changed anything.
    void BeginEdit(std::wstring label);
    void EndEdit(bool commit);
    bool IsEditing() const { return !m_editStarts.empty(); }

    // False when there is no such step, or an edit is open.
    bool Undo() { return Replay(m_undo, m_redo); }
    bool Redo() { return Replay(m_redo, m_undo); }
    std::optional<std::wstring> UndoLabel() const { return LastLabel(m_undo); }
    std::optional<std::wstring> RedoLabel() const { return LastLabel(m_redo); }

    // Names the place in the history, which undo and redo lead back to; 0 before the first edit.
    unsigned Version() const { return m_undo.empty() ? 0 : m_undo.back().version; }

private:
    // What to put at a key. Applying it turns it into its own reverse.
    struct Change
    {
        RZLItemKey key;
        std::optional<Item> item;
    };

    struct Step
    {
        std::wstring label;
        unsigned version = 0;
        std::vector<Change> changes;
    };

    struct Move
    {
        RZLItemKey key;
        Ticks from;
        Ticks to;
    };

    static std::optional<std::wstring> LastLabel(const std::vector<Step>& steps);

    void Make(Change change);
    void Apply(Change& change);
    bool Replay(std::vector<Step>& from, std::vector<Step>& to);
    void KeepMovedInSequence();
    void Resequence(std::span<const Move> moves);
    void Report(const RZLItemKey& key, DWORD flags);
    void ReportOvertaken();

    WORD m_resolution;
    ItemTree m_items;
    std::uint32_t m_lastOrder = 0;
    unsigned m_revision = 0;

    Step m_edit;
    std::vector<std::size_t> m_editStarts;  // For each open edit, the count of changes before it.
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;

    std::map<RZLHandle, RZLItemKey> m_timingEvents;
    mutable std::optional<TempoMap> m_tempo;

    Observer m_observer;
    std::vector<RZLItemKey> m_placed;  // Events that have taken a new place since ReportOvertaken.
};

}  // namespace host
