// The editor's settings, and the stream in which the host keeps some of them with the project.
#pragma once

#include "plugin/edit/note_values.h"
#include "plugin/wire/records.h"

#include <objidl.h>

#include <cstddef>

// The choices made in the editor's dialogs. The indexes are those of plugin::kNoteValues, and always inside it.
struct ListEditorViewSettings
{
    BOOL autoAdvance = TRUE;
    DWORD stepSizeIndex = plugin::kQuarterNoteIndex;
    DWORD stepDurationIndex = plugin::kQuarterNoteIndex;
    DWORD quantizeIndex = plugin::kQuarterNoteIndex;
    BOOL quantizeStarts = TRUE;
    BOOL quantizeDurations = TRUE;
    BOOL quantizeNotesOnly = TRUE;
    BOOL quantizeSelectionOnly = FALSE;
    BOOL quantizeOn = TRUE;
    DWORD reserved = 0;  // Saved with the project, and not read back.
    GUID inputPort{};    // As last loaded; the port in use is the one selected in the plug-in's list.
    RZLEventKind lastKind = RZL_KIND_NOTE_ON;  // Any one kind, not only those that can be inserted.
    DWORD lastDataByte = 0;                    // 0-127: the controller, the registered parameter or the meta type.
};
// The page copies the record whole.
static_assert(sizeof(ListEditorViewSettings) == 64 && offsetof(ListEditorViewSettings, inputPort) == 40);

namespace plugin
{

// The first track after the conductor track.
constexpr int kDefaultTrackIndex = 1;

struct SettingsRecord
{
    DWORD size = sizeof(SettingsRecord);
    BOOL autoAdvance;
    DWORD stepSizeIndex;
    DWORD stepDurationIndex;
    LONG trackIndex;
    DWORD reserved = 0;
    RZLEventKind kindMask;
    DWORD channelMask;
    GUID inputPort;
    RZLEventKind lastKind;
    DWORD lastDataByte;
    LONG audition;  // Written as 0 or -1; bit 0 is read.
};
static_assert(sizeof(SettingsRecord) == 60);
static_assert(offsetof(SettingsRecord, trackIndex) == 16 && offsetof(SettingsRecord, inputPort) == 32);

constexpr DWORD kSettingsStreamSize = 72;

HRESULT WriteSettings(IStream& stream, const SettingsRecord& record);

// Values outside their tables come back as the defaults. S_FALSE when there is nothing to apply: the stream is
// empty, or else of another version, short or damaged, and then put back where it was.
HRESULT ReadSettings(IStream& stream, SettingsRecord& record);

}  // namespace plugin
