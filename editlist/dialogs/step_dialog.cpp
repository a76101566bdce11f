// Step recording: a phrase is typed or played one note at a time, and then added to a track as one edit.
#include "controls/spinner/spinner.h"
#include "editlist/common/channels.h"
#include "editlist/common/track_box.h"
#include "editlist/dialogs/choices.h"
#include "editlist/dialogs/dialogs.h"
#include "editlist/dialogs/event_fields.h"
#include "editlist/dialogs/event_kinds.h"
#include "editlist/dialogs/modal_dialog.h"
#include "editlist/dialogs/note_grid.h"
#include "resources/dialog_ids.h"
#include "resources/strings/dialogs.h"
#include "resources/strings/list.h"
#include "support/help/help.h"
#include "support/kit/result.h"
#include "support/language/language.h"
#include "support/locale/format.h"

#include <climits>

namespace editlist
{
namespace
{

// m_note is the note being prepared: the fields show and edit it, and InsertNote puts a copy into
// the grid's phrase. The Insert button and WM_STEP_LIVE_NOTE both lead there. Spinners, lists and
// played notes first call TakeAll, so that typed text is stored before m_note changes.
// AimAtChosenTrack sets m_target, which bounds the start and may fix the channel. OK and the Add
// button hand the phrase to the host through AddPhrase. RunStepDialog must read the note lengths
// before it builds the dialog, whose constructor uses them.
constexpr VQHELPPOPUP kHelpTopics[] = {
    {IDC_TRACK, 2300},
    {IDC_STEP_PORT, 2310},
    {IDC_STEP_SIZE, 2320},
    {IDC_STEP_DURATION, 2330},
    {IDC_INSERT_NOTE, 2331},
    {IDC_AUTO_ADVANCE, 2340},
    {IDC_START, 2350},
    {IDC_CHANNEL, 2360},
    {IDC_FIELD1, 2370},
    {IDC_FIELD2, 2380},
    {IDC_FIELD3, 2390},
    {IDC_FIELD4, 2400},
    {IDC_CLEAR_ALL, 2410},
    {IDC_DELETE_SELECTION, 2420},
    {IDC_REPEAT_SELECTION, 2430},
    {IDC_RIPPLE, 2440},
    {},
};

constexpr LONG kFallbackChannel = RZL_CHANNEL_COUNT - 1;  // When neither the track nor the keyboard names one.
constexpr LONG kNoPortId = 0;

// The lengths of the note values, module-wide as the dialog is, and rebuilt as it opens. When the host tells no
// length, those of the dialog before serve.
plugin::NoteLengths g_noteLengths;

// The quantizer's whole note, so that a step is the same note in every meter. Failing that, the song's first
// measure.
void ReadNoteLengths(CVqRZLPlugin& plugin)
{
    const LONGLONG wholeNote = plugin.Quantize().GetNoteValueLength(plugin::kWholeNoteIndex);
    g_noteLengths.Rebuild(wholeNote != 0 ? wholeNote : plugin.Time().FirstMeasureLength());
}

// Callers add in 64 bits, so the limits apply to the true sum: a duration of 100 less a step of
// 240 is -140 and becomes 0, and a sum too large for a LONG becomes LONG_MAX.
LONG ToDuration(LONGLONG length)
{
    return static_cast<LONG>(std::clamp<LONGLONG>(length, 0, LONG_MAX));
}

class StepDialog final : public ModalDialog
{
public:
    StepDialog(CVqRZLPlugin& plugin, ListEditorViewSettings& settings, LONGLONG start,
               const std::optional<RZLItemKey>& cursor, HWND& window)
        : ModalDialog(IDD_STEP), m_plugin(plugin), m_settings(settings), m_publishedWindow(window), m_cursor(cursor)
    {
        // Must come before the duration is set below, since it stores the length of the first beat
        // there. It relies on m_note being zeroed, and so without long data.
        SetKind(plugin, m_note, RZL_KIND_NOTE_ON);
        m_note.channel = kFallbackChannel;
        m_note.start = start;
        m_note.timeUnit = RZL_TIME_HOST;
        m_note.duration = ToDuration(LengthOf(plugin::kQuarterNoteIndex));
    }

private:
    void OnInit() override
    {
        // The track list must be filled before AimAtChosenTrack reads its selection.
        ListTracks();
        const plugin::PortList& inputs = m_plugin.Ports().Inputs();
        ListPorts({Window(), IDC_STEP_PORT}, inputs.All(), inputs.SelectedId(), IDS_NO_INPUT_PORT, kNoPortId);
        ListNoteValues({Window(), IDC_STEP_SIZE}, m_settings.stepSizeIndex);
        ListNoteValues({Window(), IDC_STEP_DURATION}, m_settings.stepDurationIndex);
        Check(IDC_AUTO_ADVANCE, m_settings.autoAdvance);
        SetUpSpinner(IDC_START_SPINNER, IDC_START);
        SetUpSpinner(IDC_DURATION_SPINNER, IDC_FIELD4);
        // AimAtChosenTrack shows the fields, so they need the window first.
        m_fields.Attach(Window());
        AimAtChosenTrack();
        // Needs the target that was just aimed at. The channel may change here, so the fields are
        // shown again.
        m_note.channel = ChannelForNewEvents(m_plugin, m_target, m_cursor).value_or(m_note.channel);
        m_fields.Show();
        m_grid.Attach(Control(IDC_GRID));
        EnableButtons();
        // Published last: whoever sends live notes finds the window only when the fields, the
        // target and the grid are ready.
        m_publishedWindow = Window();
    }

    // An empty phrase gives S_FALSE, which counts as success, so OK closes the dialog. After a
    // failure it stays open with its notes.
    bool OnOk() override { return SUCCEEDED(AddPhrase()); }

    void OnCommand(int id, UINT code) override
    {
        switch (id)
        {
        case IDC_AUTO_ADVANCE: m_settings.autoAdvance = IsChecked(id); break;
        case IDC_INSERT_NOTE:
            // A press that was refused is used up here. TakeAll then stores text still in the
            // fields, and a refused one stops the insertion.
            if (!IsPressRefused(id) && m_fields.TakeAll())
                InsertNote();
            break;
        case IDC_DELETE_SELECTION: m_grid.DeleteSelection(); break;
        case IDC_CLEAR_ALL: m_grid.Clear(); break;
        case IDC_ADD_PHRASE:
            // The notes are cleared only after they were added, so that a failed attempt can be
            // repeated.
            if (SUCCEEDED(AddPhrase()))
                m_grid.Clear();
            break;
        case IDC_TRACK:
        case IDC_STEP_PORT:
        case IDC_STEP_SIZE:
        case IDC_STEP_DURATION:
            if (const auto value = ChoiceBox(Window(), id).Selected(); value && code == CBN_SELCHANGE)
                OnChosen(id, *value);
            break;
        default:
            // An accepted text also passes here, and clears a refusal noted before it.
            if (code == EN_KILLFOCUS)
                NoteLeftField(!m_fields.Take(id));
            else if (code == EN_MAXTEXT || code == EN_CHANGE)
                m_fields.Notice(id, code);
        }
    }

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message)
        {
        case WM_NOTIFY: return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
        // For a control's scroll message lParam is its window handle, from which the spinner's id
        // is found.
        case WM_VSCROLL: OnSpin(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), LOWORD(wParam)); return TRUE;
        case WM_HELP: OnHelp(*reinterpret_cast<HELPINFO*>(lParam)); return TRUE;
        case WM_STEP_LIVE_NOTE:
            // The event belongs to the sender and must live until the message returns, so the
            // message has to be sent and not posted.
            if (lParam)
                OnLiveNote(*reinterpret_cast<const RZLMidiEvent*>(lParam));
            return TRUE;
        case WM_DESTROY: m_publishedWindow = nullptr; return FALSE;
        default: return FALSE;
        }
    }

    bool OnNotify(NMHDR& header)
    {
        if (header.hwndFrom != m_grid.Window())
            return false;
        // What a dialog procedure returns only says that the message was handled. The grid's own
        // answer, such as whether a row ends a measure, has to go through DWLP_MSGRESULT.
        SetWindowLongPtrW(Window(), DWLP_MSGRESULT, m_grid.OnNotify(reinterpret_cast<SpreadNotify&>(header)));
        return true;
    }

    static void OnHelp(const HELPINFO& help)
    {
        VqHelp_ContextPopupHelp(VQHELP_HTML, static_cast<HWND>(help.hItemHandle), 0, help.iCtrlId, kHelpTopics,
                                nullptr);
    }

    void OnChosen(int list, int value)
    {
        // Showing the fields below would otherwise overwrite text that is typed but not yet
        // stored. The choice holds even if a text is refused.
        m_fields.TakeAll();
        switch (list)
        {
        case IDC_TRACK: AimAtChosenTrack(); break;
        case IDC_STEP_PORT: m_plugin.SetPortId(RZLPortKind::Input, value); break;
        case IDC_STEP_SIZE: m_settings.stepSizeIndex = value; break;
        case IDC_STEP_DURATION:
            m_settings.stepDurationIndex = value;
            // The new length applies to the note being prepared at once, not only to the next one.
            m_note.duration = ToDuration(LengthOf(value));
            m_fields.Show();
            break;
        }
    }

    static LONGLONG LengthOf(DWORD noteValue) { return g_noteLengths.Of(noteValue); }

    void OnSpin(int spinner, UINT code)
    {
        if (code != SB_LINEUP && code != SB_LINEDOWN)
            return;
        // The start moves by the step size, the duration by the step duration. With a target start
        // of 0, a start of 100 less a step of 240 stops at 0.
        const int sign = code == SB_LINEUP ? 1 : -1;
        m_fields.TakeAll();
        if (spinner == IDC_START_SPINNER)
            MoveStart(sign * LengthOf(m_settings.stepSizeIndex));
        else if (spinner == IDC_DURATION_SPINNER)
            m_note.duration = ToDuration(m_note.duration + sign * LengthOf(m_settings.stepDurationIndex));
        m_fields.Show();
    }

    void OnLiveNote(const RZLMidiEvent& played)
    {
        // Only the start of a note counts. Its length comes from the duration field, not from how
        // long the key is held.
        if (played.kind != RZL_KIND_NOTE_ON)
            return;
        // Typed text is taken before the played values are copied, so a typed start and duration
        // hold while the played pitch and velocity win.
        m_fields.TakeAll();
        m_note.port = played.port;
        // The target's channel goes first, then the one played if it is valid, and last the
        // fallback.
        m_note.channel = m_target.channel.value_or(IsChannel(played.channel) ? played.channel : kFallbackChannel);
        m_note.context = m_target.block.track;
        std::ranges::copy(played.data, m_note.data);
        InsertNote();
    }

    // Nothing is recorded into the conductor track. A song that has no other is offered a new one.
    void ListTracks()
    {
        const TrackBox box(Window(), IDC_TRACK);
        box.AddTracks(m_plugin.Tracks(), plugin::kDefaultTrackIndex);
        if (NeedsNewTrack())
            box.AddTrack(m_plugin.Tracks(), plugin::kDefaultTrackIndex);
        // An index below the first listed track, such as the conductor's, is raised to that track.
        box.Select(std::max(TrackForNewEvents(m_plugin), plugin::kDefaultTrackIndex));
    }

    // Goes by the dialog's own keys, so it turns false once AddPhraseToNewTrack has appended one.
    bool NeedsNewTrack() const { return m_tracks.Count() == plugin::kDefaultTrackIndex; }

    void SetUpSpinner(int id, int buddy) const
    {
        constexpr int kLongestText = 16;
        const HWND spinner = Control(id);
        SendMessageW(spinner, SNM_SETBUDDY, reinterpret_cast<WPARAM>(Control(buddy)), kLongestText);
        SendMessageW(spinner, VCM_SETMIN, 0, 0);
        SendMessageW(spinner, VCM_SETMAX, 0, LONG_MAX);
        SendMessageW(spinner, VCM_SETRESET, 0, 0);
    }

    void AimAtChosenTrack()
    {
        if (NeedsNewTrack())
            m_target = {.channel = 0};
        else
            m_target = Target::Track(m_plugin, m_tracks.At(TrackBox(Window(), IDC_TRACK).Selected().value_or(-1)));
        // A target without a channel leaves the note's own in place.
        m_note.channel = m_target.channel.value_or(m_note.channel);
        // A move by 0 only applies the lower bound: a note at 0 goes to 960 when the new target
        // starts there.
        MoveStart(0);
        m_fields.Show();
    }

    // Stops at the start of the target.
    void MoveStart(LONGLONG by) { m_note.start = std::max(plugin::AddTimes(m_note.start, by), m_target.start); }

    void InsertNote()
    {
        // Inserted before the start moves on. Pitch and velocity stay, so pressing Insert again
        // repeats the note: a step of 240 gives notes at 0, 240 and 480. Without auto-advance the
        // start stays too, and further notes build a chord.
        m_grid.Insert(m_note);
        if (m_settings.autoAdvance)
            MoveStart(LengthOf(m_settings.stepSizeIndex));
        m_note.duration = ToDuration(LengthOf(m_settings.stepDurationIndex));
        m_fields.Show();
    }

    // S_FALSE without notes.
    HRESULT AddPhrase()
    {
        // A cell still being typed must reach the phrase before it is read.
        m_grid.FinishInput();
        if (m_grid.Notes().IsEmpty())
            return S_FALSE;
        if (NeedsNewTrack())
            return AddPhraseToNewTrack();
        // The track may have changed since it was chosen, so the target is looked up afresh. AddTo
        // refuses one that no longer exists.
        m_target = Target::Track(m_plugin, m_target.block);
        return m_grid.Notes().AddTo(m_plugin, m_target);
    }

    HRESULT AddPhraseToNewTrack()
    {
        wchar_t name[MAX_PATH];
        FormatText(name, LibraryString(IDS_NUMBERED_TRACK), plugin::kDefaultTrackIndex + 1);
        plugin::TrackInfo conductor;
        m_plugin.Host().GetTrackInfo(m_tracks.At(0), conductor);
        RZLTrackInfo track{};
        track.flags = RZL_TRACK_MIDI;
        track.number = conductor.number + 1;
        // Points into the local buffer, which outlives the call that uses it.
        track.name = name;

        RZLItemKey key{};
        // On failure no key is appended, so the next attempt makes a new track again.
        RETURN_IF_FAILED(m_grid.Notes().AddToNewTrack(m_plugin, track, key));
        m_tracks.Append(plugin::TrackOf(key));  // The next phrase goes to the same track.
        AimAtChosenTrack();
        return S_OK;
    }

    void EnableButtons() const
    {
        const bool hasNotes = !m_grid.Notes().IsEmpty();
        const bool hasSelection = hasNotes && !m_grid.SelectedRanges().empty();
        Enable(IDC_ADD_PHRASE, hasNotes);
        Enable(IDC_CLEAR_ALL, hasNotes);
        Enable(IDC_DELETE_SELECTION, hasSelection);
        Enable(IDC_REPEAT_SELECTION, hasSelection);
    }

    // A disabled button that kept the focus would leave the keyboard dead.
    void Enable(int button, bool enabled) const
    {
        // Sent while the button is still enabled. Unlike SetFocus, WM_NEXTDLGCTL also moves the
        // default button's border.
        if (!enabled && GetFocus() == Control(button))
            SendMessageW(Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(IDC_INSERT_NOTE)), TRUE);
        EnableWindow(Control(button), enabled);
    }

    // Must stay the first member: the initialisers of m_tracks, m_fields and m_grid use it.
    CVqRZLPlugin& m_plugin;
    ListEditorViewSettings& m_settings;
    HWND& m_publishedWindow;
    const std::optional<RZLItemKey> m_cursor;
    TrackKeys m_tracks{m_plugin.Tracks()};
    Target m_target;
    RZLMidiEvent m_note{};  // The one that the fields show.
    // Holds references to the note and the target, so it is declared after both and destroyed
    // before them.
    EventFields m_fields{m_plugin, m_note, m_target};
    NoteGrid m_grid{m_plugin, m_target, [this] { EnableButtons(); }};
};

}  // namespace

void RunStepDialog(HWND owner, CVqRZLPlugin& plugin, ListEditorViewSettings& settings, LONGLONG start,
                   const std::optional<RZLItemKey>& cursor, HWND& window)
{
    // Nothing opens when the track for new events has no first block.
    if (RZLItemKey block; plugin.Tracks().GetBlockKey(TrackForNewEvents(plugin), 0, block) != S_OK)
        return;
    ReadNoteLengths(plugin);
    StepDialog(plugin, settings, start, cursor, window).Run(owner);
}

}  // namespace editlist
