// Keys, and the track and block records that own their names.
#pragma once

#include "plugin/wire/records.h"

#include <objbase.h>

#include <string_view>
#include <unordered_set>

namespace plugin
{

constexpr RZLItemKey TrackOf(const RZLItemKey& key)
{
    return {key.track, 0, 0};
}

constexpr RZLItemKey BlockOf(const RZLItemKey& key)
{
    return {key.track, key.block, 0};
}

// A new block at the start of the song. The record borrows the name.
inline RZLBlockInfo NewBlock(wchar_t* name)
{
    RZLBlockInfo block{};
    block.type = RZL_BLOCK_MIDI;
    block.timeUnit = RZL_TIME_HOST;
    block.name = name;
    return block;
}

// Handles are often addresses or counters, so every bit of them is spread over the result.
struct KeyHash
{
    size_t operator()(const RZLItemKey& key) const noexcept
    {
        constexpr DWORD kGoldenRatio = 0x9E3779B1;
        const DWORD mixed = ((key.track * kGoldenRatio + key.block) * kGoldenRatio + key.event) * kGoldenRatio;
        return mixed ^ (mixed >> 15);
    }
};

using KeySet = std::unordered_set<RZLItemKey, KeyHash>;

// A track or block record that frees its name.
template <typename Record>
class OwnedInfo : public Record
{
public:
    OwnedInfo() : Record{} {}
    OwnedInfo(const OwnedInfo&) = delete;
    OwnedInfo& operator=(const OwnedInfo&) = delete;
    ~OwnedInfo() { CoTaskMemFree(this->name); }

    std::wstring_view Name() const { return this->name ? this->name : L""; }

    // Empties the record for someone else to fill.
    Record* Put()
    {
        CoTaskMemFree(this->name);
        static_cast<Record&>(*this) = {};
        return this;
    }
};

using TrackInfo = OwnedInfo<RZLTrackInfo>;
using BlockInfo = OwnedInfo<RZLBlockInfo>;

}  // namespace plugin
