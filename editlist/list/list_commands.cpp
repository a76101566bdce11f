// The list dialog's commands. One that cannot reach the host does nothing.
#include "editlist/common/refusal.h"
#include "editlist/dialogs/dialogs.h"
#include "editlist/list/list_dialog.h"
#include "resources/list_ids.h"
#include "resources/strings/list.h"
#include "support/help/help.h"
#include "support/kit/scope.h"

namespace editlist
{
namespace
{

// Carries out the commands of the toolbars, menus and grid: RunCommand passes each to the grid,
// the transport or a helper below. Song changes made here run inside m_grid.EditSong, while a
// filter change calls NoteSelection first and ShowRows afterwards. Solo, monitor and loop end in
// ShowButtonStates, which reads the real state back into the buttons. Dialogs open through
// RunModal, which lends them the view settings and keeps a second one from opening.
constexpr std::pair<UINT, RZLEventKind> kHideButtons[] = {
    {ID_HIDE_NOTES, RZL_KIND_NOTE_ON | RZL_KIND_NOTE_OFF},
    {ID_HIDE_CONTROL_CHANGES, RZL_KIND_CONTROL_CHANGE},
    {ID_HIDE_PROGRAM_CHANGES, RZL_KIND_PROGRAM_CHANGE | RZL_KIND_BANK_PROGRAM},
    {ID_HIDE_PRESSURE, RZL_KIND_AFTERTOUCH | RZL_KIND_POLY_PRESSURE},
    {ID_HIDE_PITCH_BEND, RZL_KIND_PITCH_BEND},
    {ID_HIDE_PARAMETERS, RZL_KIND_RPN | RZL_KIND_NRPN},
    {ID_HIDE_LONG_EVENTS, RZL_KIND_SYSEX | RZL_KIND_SYSEX_CONTINUE | RZL_KIND_META},
};

}  // namespace

void ListDialog::RunCommand(UINT command)
{
    switch (command)
    {
    case ID_INSERT_EVENT:
    case ID_STEP_RECORDING:
    case ID_EVENT_FILTER:
    case ID_QUANTIZE:
    case ID_PREFERENCES:
    case ID_ABOUT: OpenDialog(command); break;
    case ID_EDIT_EVENT: m_grid.EditFirstSelected(); break;
    case ID_DELETE: m_grid.DeleteSelection(); break;
    case ID_MARK_LOOP_START: MarkLoop(&Loop::MoveStart); break;
    case ID_MARK_LOOP_END: MarkLoop(&Loop::MoveEnd); break;
    case ID_SOLO: ApplySolo(); break;
    // ShowButtonStates switches the audition off again at once if no MIDI output is selected.
    case ID_MONITOR:
        m_plugin->SetAudition(!m_plugin->IsAuditionOn());
        ShowButtonStates();
        break;
    case ID_HELP_CONTENTS: VqHelp_ContextHelp(VQHELP_HTML, m_window, 0, 0, nullptr); break;
    case ID_LOOP: ToggleLoop(); break;
    case ID_PLAY_FROM_START: PlayFromStart(); break;
    case ID_PLAY: m_plugin->Transport().SetTransportFlags(RZL_TRANSPORT_PLAYING); break;
    case ID_PAUSE: Pause(); break;
    case ID_STOP: m_plugin->Transport().ClearTransportFlags(RZL_TRANSPORT_PLAYING); break;
    case ID_GO_TO_START: GoToRow(0); break;
    case ID_GO_TO_END: GoToRow(m_grid.ShownRowCount() - 1); break;
    // A new hide button needs a number between these two as well as a row in kHideButtons. Other
    // unknown commands are ignored.
    default:
        if (command >= ID_HIDE_NOTES && command <= ID_HIDE_LONG_EVENTS)
            ApplyHideButtons();
    }
}

void ListDialog::PlayFromStart()
{
    // The cursor goes to time 0 before playback starts, so that the music begins there.
    m_plugin->Transport().SetCursor({0, RZL_TIME_HOST});
    RunCommand(ID_PLAY);
}

// A host may take its cursor back to where playback began when it stops.
void ListDialog::Pause()
{
    const plugin::HostTransport& transport = m_plugin->Transport();
    RZLTimePosition cursor;
    if (!transport.IsPlaying())
    {
        // Pausing while stopped starts playback, so the command works as a toggle.
        RunCommand(ID_PLAY);
    }
    else if (transport.GetCursor(cursor) == S_OK)
    {
        // The cursor must be read before the stop and written back after it. If it cannot be read,
        // the music plays on.
        RunCommand(ID_STOP);
        transport.SetCursor(cursor);
    }
}

void ListDialog::ToggleLoop()
{
    const plugin::HostTransport& transport = m_plugin->Transport();
    // Only the on flag is flipped; kUnchanged stands in for both the start and the length.
    transport.SetLoopRegion(transport.kUnchanged, transport.kUnchanged, !Loop::Read(transport).isOn);
    ShowButtonStates();
}

// Puts one end of the loop at the music's cursor while playing, or at the selected event while
// stopped. Without a time, the loop stays as it is.
void ListDialog::MarkLoop(void (Loop::*moveEnd)(LONGLONG))
{
    const plugin::HostTransport& transport = m_plugin->Transport();
    const bool isPlaying = transport.IsPlaying();
    std::optional<LONGLONG> time;
    if (!isPlaying)
        time = SelectedTime();
    else if (RZLTimePosition cursor; transport.GetCursor(cursor) == S_OK)
        time = cursor.time;
    if (!time)
        return;

    Loop loop = Loop::Read(transport);
    (loop.*moveEnd)(*time);
    // The on flag goes back as it was read, so marking an end does not switch the loop on or off.
    loop.Write(transport);
    ShowLoop(m_window, *m_plugin.Get());
    if (isPlaying)
        ShowPosition();
}

void ListDialog::GoToRow(int row)
{
    const auto time = m_plugin->Events().GetEventTime(row);
    if (!time)
        return;
    // The follower is told the row itself, since a time alone does not tell apart events that
    // sound together.
    m_follower.SetRow(row);
    m_plugin->Transport().SetCursor({*time, RZL_TIME_HOST});
    m_grid.ShowRow(row);
}

void ListDialog::ApplySolo()
{
    const int index = m_plugin->Events().SelectedTrack();
    plugin::TrackInfo track;
    // The click has already changed the button, so the track is edited only where the two differ.
    // With the button down and the flag clear, the XOR below sets the flag; with the button up and
    // the flag set, it clears it.
    if (m_plugin->Tracks().GetTrackInfoByIndex(index, track) == S_OK &&
        m_toolbars.IsChecked(ID_SOLO) != bool(track.flags & RZL_TRACK_SOLO))
    {
        track.flags ^= RZL_TRACK_SOLO;
        m_grid.EditSong([&] { m_plugin->Edits().SetTrackInfoAt(index, track, RZL_FIELD_TRACK_FLAGS, IDS_UNDO_SOLO); });
    }
    // Runs even when nothing was edited, so a button that disagrees with the track is put right.
    ShowButtonStates();
}

void ListDialog::ApplyHideButtons()
{
    // The selection is noted while the rows still match the old filter.
    m_grid.NoteSelection();
    plugin::EventFilter filter = m_plugin->Events().Filter();
    // A pressed button hides its kinds. All buttons are read again, whichever was clicked, and
    // kinds that belong to none of them keep their bits.
    for (const auto& [button, kinds] : kHideButtons)
        filter.kinds = m_toolbars.IsChecked(button) ? filter.kinds & ~kinds : filter.kinds | kinds;
    m_plugin->Events().SetFilter(filter);
    ShowRows();
}

// Of the first selected event, or of the first event.
std::optional<LONGLONG> ListDialog::SelectedTime()
{
    return m_plugin->Events().GetEventTime(m_grid.FirstSelectedEventRow().value_or(0));
}

void ListDialog::OpenDialog(UINT command)
{
    CVqRZLPlugin& plugin = *m_plugin.Get();
    const std::optional<RZLItemKey> cursor = m_grid.CurrentEvent();
    RunModal([&](ListEditorViewSettings& settings) {
        switch (command)
        {
        case ID_INSERT_EVENT:
        {
            // With no event to take a time from, inserting starts at 0.
            const LONGLONG start = SelectedTime().value_or(0);
            m_grid.EditSong([&] { RunInsertDialog(m_window, plugin, settings, start, cursor); });
            break;
        }
        case ID_STEP_RECORDING:
        {
            const LONGLONG start = SelectedTime().value_or(0);
            m_grid.EditSong([&] { RunStepDialog(m_window, plugin, settings, start, cursor, m_page.StepWindow()); });
            break;
        }
        case ID_EVENT_FILTER:
            // Noted before the dialog can change the filter; the rows are shown again only if it
            // returns true.
            m_grid.NoteSelection();
            if (RunFilterDialog(m_window, plugin))
                ShowRows();
            break;
        case ID_QUANTIZE:
            // A selection that cannot be told is not an empty one, which would quantize the whole list.
            if (const auto selection = m_grid.SelectedEvents())
                m_grid.EditSong([&] { RunQuantizeDialog(m_window, plugin, settings, *selection); });
            else
                SignalRefusal();
            break;
        case ID_PREFERENCES:
            RunPreferencesDialog(m_window, plugin);
            // The monitor button depends on the selected outputs, which may differ after the
            // dialog.
            ShowButtonStates();
            break;
        case ID_ABOUT: RunAboutDialog(m_window); break;
        }
    });
}

void ListDialog::OpenEventDialog(const RZLItemKey& key)
{
    RunModal([&](ListEditorViewSettings&) { m_grid.EditSong([&] { RunEditDialog(m_window, *m_plugin.Get(), key); }); });
}

// One dialog at a time. The object has the settings back as soon as it closes, whenever the host may save them.
void ListDialog::RunModal(const std::function<void(ListEditorViewSettings&)>& run)
{
    if (m_dialogOpen)
        return;
    // Cleared again on every way out, exceptions included. While it is set, ShowPosition leaves
    // the grid's selection alone.
    const ScopedValue open(m_dialogOpen, true);
    // The dialog works on a copy, which is stored only when run returns normally.
    ListEditorViewSettings settings = m_plugin->GetViewSettings();
    run(settings);
    m_plugin->SetViewSettings(settings);
}

}  // namespace editlist
