// How the host reports changes. It calls both sinks on any of its threads.
#pragma once

#include "plugin/wire/interface_id.h"
#include "plugin/wire/records.h"

// The other ids of the family, up to 0x9DD48DEE, have no meaning that the two sides agree on.
inline constexpr GUID RZL_NOTIFY_ITEM = RZLTopicId(0x9DD48DE0);       // A track, a block or an event.
inline constexpr GUID RZL_NOTIFY_PORTS = RZLTopicId(0x9DD48DE6);      // The lists of MIDI ports.
inline constexpr GUID RZL_NOTIFY_TRANSPORT = RZLTopicId(0x9DD48DE9);  // Transport, loop region or cursor.
inline constexpr GUID RZL_NOTIFY_REFRESH = RZLTopicId(0x9DD48DEC);    // The view is to be drawn again.

// RZLNotification::flags
constexpr DWORD RZL_CHANGE_ORDER = 0x10;        // The item's place in the sort order changed.
constexpr DWORD RZL_CHANGE_BLOCK_ORDER = 0x20;  // The same, heeded for blocks only.
constexpr DWORD RZL_CHANGE_CHANGED = 0x10000;
constexpr DWORD RZL_CHANGE_ADDED = 0x20000;
constexpr DWORD RZL_CHANGE_REMOVED = 0x40000;
constexpr DWORD RZL_CHANGE_REPLACED = 0x80000;
constexpr DWORD RZL_CHANGE_ADDED_COPY = 0x100000;  // Counts as RZL_CHANGE_ADDED.
constexpr DWORD RZL_CHANGE_ATTRIBUTES = 0x200000;
constexpr DWORD RZL_CHANGE_TELL_VIEW = 0x80000000;

// RZLNotification::viewFlags
constexpr DWORD RZL_VIEW_FOLLOW = 0x1;  // The play position has jumped: look for it afresh.

struct RZLNotification
{
    GUID id;
    DWORD reserved[5];
    DWORD flags;
    DWORD viewFlags;
    RZLItemLevel level;
    RZLItemKey oldKey;
    RZLItemKey newKey;
};
static_assert(sizeof(RZLNotification) == 72);
static_assert(offsetof(RZLNotification, flags) == 36 && offsetof(RZLNotification, viewFlags) == 40);
static_assert(offsetof(RZLNotification, level) == 44 && offsetof(RZLNotification, oldKey) == 48);
static_assert(offsetof(RZLNotification, newKey) == 60);

struct IRZLNotifySink : IUnknown
{
    STDMETHOD(OnNotify)(const RZLNotification* notification) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLNotifySink, 0x0958ECAB)

struct IRZLPositionSink : IUnknown
{
    // The play position has moved; the two words are the halves of its time.
    STDMETHOD(OnPosition)(DWORD low, DWORD high) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLPositionSink, 0x0958ECA6)
