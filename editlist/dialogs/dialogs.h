// The editor's modal dialogs. Each returns when it has been closed. Times count from the start of the song.
#pragma once

#include "plugin/object/plugin.h"
#include "plugin/object/settings.h"

namespace editlist
{

// Inserts any number of events into the track that the list shows, each as one edit. `cursor` is the event at the
// list's cursor: on a track without a channel of its own, new events take its channel.
void RunInsertDialog(HWND owner, CVqRZLPlugin& plugin, ListEditorViewSettings& settings, LONGLONG start,
                     const std::optional<RZLItemKey>& cursor);

// Does not open for an event that is gone.
void RunEditDialog(HWND owner, CVqRZLPlugin& plugin, const RZLItemKey& key);

// Sent to the step recorder's window. lParam: the RZLMidiEvent that was played, lent for the call.
constexpr UINT WM_STEP_LIVE_NOTE = WM_APP + 3;

// `window` is the dialog's while that can take WM_STEP_LIVE_NOTE, and null afterwards. `cursor` as for inserting.
void RunStepDialog(HWND owner, CVqRZLPlugin& plugin, ListEditorViewSettings& settings, LONGLONG start,
                   const std::optional<RZLItemKey>& cursor, HWND& window);

// Returns whether the list's filter has changed.
bool RunFilterDialog(HWND owner, CVqRZLPlugin& plugin);

// Quantizes the selected events or all that are listed, as one edit.
void RunQuantizeDialog(HWND owner, CVqRZLPlugin& plugin, ListEditorViewSettings& settings,
                       std::span<const RZLItemKey> selection);

void RunPreferencesDialog(HWND owner, CVqRZLPlugin& plugin);

void RunAboutDialog(HWND owner);

}  // namespace editlist
