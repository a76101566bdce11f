// What the reader and the writer of MIDI files share.
#pragma once

#include "host/midi_message.h"
#include "plugin/wire/plugin.h"

#include <climits>
#include <span>

namespace host
{

constexpr DWORD kHeaderChunk = 0x4D546864;  // "MThd"
constexpr DWORD kTrackChunk = 0x4D54726B;   // "MTrk"
constexpr WORD kSingleTrackFormat = 0;
constexpr WORD kMultiTrackFormat = 1;

// A variable-length number has seven bits to the byte.
constexpr int kQuantityBits = 7;
constexpr int kLongestQuantity = 4;

// Up to here every duration fits an event.
constexpr Ticks kLatestFileTime = LONG_MAX;

// How the long data of the event that holds the plug-in's settings begins. Anyone may use the non-commercial id, so
// the plug-in's class id follows it.
inline Bytes SettingsPrefix()
{
    constexpr BYTE kNonCommercialId = 0x7D;
    Bytes prefix{RZL_META_SEQUENCER_SPECIFIC, kNonCommercialId};
    for (const std::byte byte : std::as_bytes(std::span(&CLSID_ListEditor, 1)))
        prefix.push_back(std::to_integer<BYTE>(byte));
    return prefix;
}

}  // namespace host
