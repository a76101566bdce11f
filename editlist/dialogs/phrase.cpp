// Keeping the notes in order, and adding them as one edit to a block or to a new track.
#include "editlist/dialogs/phrase.h"

#include "resources/strings/dialogs.h"
#include "support/kit/result.h"
#include "support/language/language.h"
#include "support/locale/format.h"

#include <tuple>

namespace editlist
{
namespace
{

auto Rank(const RZLMidiEvent& note)
{
    return std::tuple(note.start, static_cast<DWORD>(note.channel), note.data[0], note.duration);
}

}  // namespace

int Phrase::Insert(const RZLMidiEvent& note)
{
    // Not a binary search: notes with one start stay where they are when their other values are edited.
    int row = Count();
    while (row > 0 && Rank(note) < Rank(m_notes[row - 1]))
        --row;
    m_notes.insert(m_notes.begin() + row, note);
    return row;
}

void Phrase::Replace(int row, const RZLMidiEvent& note)
{
    if (note.start == m_notes[row].start)
    {
        m_notes[row] = note;
        return;
    }
    m_notes.erase(m_notes.begin() + row);
    Insert(note);
}

void Phrase::Remove(std::span<const int> rows)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
    {
        if (HasRow(*row))
            m_notes.erase(m_notes.begin() + *row);
    }
}

HRESULT Phrase::AddTo(CVqRZLPlugin& plugin, const Target& target) const
{
    if (!target.Exists() || (!IsEmpty() && m_notes.front().start < target.start))
        return E_INVALIDARG;
    std::vector<RZLMidiEvent> notes;
    for (const RZLMidiEvent& note : m_notes)
        notes.push_back(target.ForHost(note));

    // Left to itself the list would keep the notes before a failure, and a second try would double them.
    plugin::HostEdit edit(plugin.Host(), IDS_UNDO_STEP_RECORD);
    RETURN_IF_FAILED(edit.Status());
    RETURN_IF_FAILED(plugin.Edits().InsertEventList(target.block, notes, IDS_UNDO_STEP_RECORD));
    return edit.Commit();
}

HRESULT Phrase::AddToNewTrack(CVqRZLPlugin& plugin, const RZLTrackInfo& track, RZLItemKey& key) const
{
    wchar_t blockName[MAX_PATH];
    FormatText(blockName, LibraryString(IDS_NUMBERED_BLOCK), 1);

    plugin::HostEdit edit(plugin.Host(), IDS_UNDO_STEP_RECORD);
    RETURN_IF_FAILED(edit.Status());
    RETURN_IF_FAILED(plugin.Edits().InsertTrack(key, track));
    RETURN_IF_FAILED(plugin.Edits().InsertBlock(key, plugin::NewBlock(blockName)));
    RETURN_IF_FAILED(AddTo(plugin, Target::Block(plugin, key)));
    return edit.Commit();
}

}  // namespace editlist
