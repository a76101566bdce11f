// Between the song's items and the records that cross to the plug-in.
#pragma once

#include "host/items.h"

namespace host
{

// A CoTaskMem copy for the plug-in to free. Like the functions below, throws std::bad_alloc.
wchar_t* CopyForPlugin(const std::wstring& text);

// Tracks and blocks come without their names; an event comes with a copy of its long data.
RZLTrackInfo ToRecord(const Track& track);
RZLBlockInfo ToRecord(const Block& block);
RZLMidiEvent ToRecord(const Event& event);

// Takes the fields named by RZL_FIELD_ bits. A record without a name leaves the name as it is.
void Assign(Track& track, const RZLTrackInfo& record, DWORD fields);
void Assign(Block& block, const RZLBlockInfo& record, DWORD fields);
void Assign(Event& event, const RZLMidiEvent& record, DWORD fields);

}  // namespace host
