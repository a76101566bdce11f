// What the plug-in offers the host: three entry points, and the interfaces of its object, which also answers
// ISpecifyPropertyPages and IPersistStream.
#pragma once

#include "plugin/wire/host.h"
#include "plugin/wire/notification.h"

#include <ocidl.h>

inline constexpr CLSID CLSID_ListEditor{0x989EF27A, 0x4796, 0x4FB9, {0x85, 0xCB, 0xA1, 0x51, 0xD8, 0x9A, 0x2B, 0xD8}};
inline constexpr CLSID CLSID_ListEditorPage{
    0xFA681F9F, 0xF10F, 0x4F3C, {0x87, 0x94, 0xC7, 0x39, 0x9D, 0xE2, 0xC7, 0x7C}};

// VqRZLPlug_GetRZLObjectInfo, VqRZLPlug_CreateRZLObject and VqRZLPlug_CreateRZLPropertyPage.
using RZLGetObjectInfoProc = HRESULT(WINAPI*)(CLSID* classId, wchar_t* name, int nameSize, DWORD* flags);
using RZLCreateObjectProc = HRESULT(WINAPI*)(IUnknown** object);
using RZLCreatePropertyPageProc = HRESULT(WINAPI*)(REFCLSID classId, IPropertyPage** page);

constexpr DWORD RZL_ATTACH_MIDI = 0x1;        // Attach fails without this flag.
constexpr DWORD RZL_CAPABILITY_INPUT = 0x40;  // The plug-in takes live notes through IRZLInputSink.

struct RZLInputInfo
{
    DWORD reserved[6];
    RZLEventKind kinds;  // The kinds among the source's events.
};
static_assert(offsetof(RZLInputInfo, kinds) == 24);

struct IRZLInputSink : IUnknown
{
    STDMETHOD(OnMidiInput)(IRZLMidiInputSource* source, const RZLInputInfo* info) = 0;
    STDMETHOD(GetInputState)(DWORD* first, DWORD* value, DWORD* last) = 0;
    STDMETHOD(SetInputValue)(DWORD value) = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLInputSink, 0x0958ECA3)

struct IRZLLanguage : IUnknown
{
    STDMETHOD(SetLanguage)(LCID locale) = 0;
};
RZL_INTERFACE_ID(IRZLLanguage, 0x9E43494C, 0x2217, 0x425F, 0xB3, 0x6A, 0x76, 0x2C, 0x9D, 0x4E, 0xE5, 0x8A)

// The module's own types, which a host never needs to see inside.
class CVqPluginView;
struct tVQLIST;

// A host calls Attach and Detach. The other slots serve the object's tear-offs, its sinks and its page.
struct IRZLPlugin : IUnknown
{
    // `capabilities` comes in as what the host offers and goes out as what the plug-in will use.
    STDMETHOD(Attach)(IUnknown* host, IRZLMidiOutput* output, DWORD flags, DWORD reserved, DWORD* capabilities) = 0;
    STDMETHOD(Detach)() = 0;
    STDMETHOD_(void, Destroy)(DWORD flags) = 0;
    STDMETHOD(Init)() = 0;
    STDMETHOD(GetPages)(CAUUID* pages) = 0;
    STDMETHOD(OnMidiInput)(IRZLMidiInputSource* source, const RZLInputInfo* info) = 0;
    STDMETHOD(GetInputState)(DWORD* first, DWORD* value, DWORD* last) = 0;
    STDMETHOD(SetInputValue)(DWORD value) = 0;
    STDMETHOD(DropView)(CVqPluginView* page) = 0;
    STDMETHOD(SetView)(CVqPluginView* page) = 0;
    STDMETHOD(OnNotification)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE0)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE4)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE5)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE3)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE6)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE7)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDEE)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE8)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE9)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDEA)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDEB)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDEC)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyOther)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(OnNotifyDE1)(const RZLNotification* notification, BOOL fromSink) = 0;
    STDMETHOD(DrainNotifications)(BOOL discard) = 0;
    STDMETHOD(QueueNotification)(const RZLNotification* notification) = 0;
    STDMETHOD(OnPosition)(DWORD low, DWORD high) = 0;
    STDMETHOD(RebuildLists)(BOOL reset) = 0;
    STDMETHOD(LoadTracks)() = 0;
    STDMETHOD(LoadBlocks)(tVQLIST* blocks, RZLHandle track) = 0;
    STDMETHOD(SelectTrackBlock)(int trackIndex, int blockIndex) = 0;
    STDMETHOD(AddBlockEvents)(int trackIndex, int blockIndex) = 0;
    STDMETHOD(LoadBlockEvents)(tVQLIST* events, RZLHandle track, RZLHandle block) = 0;
    STDMETHOD_(DWORD, GetUsedChannelMask)() = 0;
    STDMETHOD_(int, GetUsedChannelCount)() = 0;
    STDMETHOD_(LONG, GetPortId)(RZLPortKind kind) = 0;
    STDMETHOD(SetPortId)(RZLPortKind kind, LONG id) = 0;
    STDMETHOD(IsDirty)() = 0;
    STDMETHOD(Load)(IStream* stream) = 0;
    STDMETHOD(Save)(IStream* stream, BOOL clearDirty) = 0;
    STDMETHOD(GetSizeMax)(ULARGE_INTEGER* size) = 0;
    STDMETHOD(OnCleanup)() = 0;
    STDMETHOD(OnInit)() = 0;
};
RZL_FAMILY_INTERFACE_ID(IRZLPlugin, 0x0958ECA1)
