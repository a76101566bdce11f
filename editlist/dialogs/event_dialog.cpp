// The dialog that inserts events, and edits one.
#include "editlist/common/track_box.h"
#include "editlist/dialogs/dialogs.h"
#include "editlist/dialogs/event_fields.h"
#include "editlist/dialogs/event_kinds.h"
#include "editlist/dialogs/modal_dialog.h"
#include "resources/dialog_ids.h"
#include "resources/strings/dialogs.h"
#include "support/language/language.h"

#include <windowsx.h>

namespace editlist
{
namespace
{

// Keeps a working copy of an event in step with the dialog's controls and hands it to the plugin's
// edits on OK. The base class shows the event and takes each field as it loses the focus;
// inserting adds the choice of kind and track, while editing fixes both. The kind decides the
// sub-types, and both decide labels and visible fields, so ShowKind ends in ShowFields. Start
// times count from the song's start here and pass through the target's ForHost before an edit.
struct LabelledField
{
    EventFieldFlags field;
    int label;
    int edit;
};

// IDC_META_TEXT also stands for kField4 but is left out, as it is shown by hasText instead of the
// layout's flags.
constexpr LabelledField kDataControls[] = {
    {kField1, IDC_LABEL1, IDC_FIELD1},
    {kField2, IDC_LABEL2, IDC_FIELD2},
    {kField3, IDC_LABEL3, IDC_FIELD3},
    {kField4, IDC_LABEL4, IDC_FIELD4},
};

// What inserting and editing share.
class EventDialog : public ModalDialog
{
protected:
    EventDialog(CVqRZLPlugin& plugin, plugin::OwnedEvent event, const Target& target)
        : ModalDialog(IDD_EVENT), m_plugin(plugin), m_event(std::move(event)), m_target(target)
    {}

    // Call from OnInit with m_event and m_target ready: the controls must exist, and the fields
    // must be attached before ShowKind fills them.
    void SetUp(UINT captionId, UINT okId, UINT cancelId, std::span<const RZLEventKind> kinds)
    {
        SetWindowTextW(Window(), LibraryString(captionId));
        SetDlgItemTextW(Window(), IDOK, LibraryString(okId));
        SetDlgItemTextW(Window(), IDCANCEL, LibraryString(cancelId));
        m_fields.Attach(Window());
        ListKinds(kinds);
        ShowKind();
    }

    void OnCommand(int id, UINT code) override
    {
        // Take answers true for a control that is not a field, so only a refused text counts as a
        // failure here.
        if (code == EN_KILLFOCUS)
            NoteLeftField(!m_fields.Take(id));
        else if (code == EN_MAXTEXT || code == EN_CHANGE)
            m_fields.Notice(id, code);
        else if (code == CBN_SELCHANGE && id == IDC_SUB_TYPE)
            OnSubTypeChosen();
    }

    void ShowKind()
    {
        const ChoiceBox box(Window(), IDC_SUB_TYPE);
        const std::vector<BYTE> subTypes = SubTypesOf(m_event.kind);
        box.Clear();
        for (const BYTE subType : subTypes)
        {
            wchar_t name[MAX_PATH];
            FormatSubType(m_event.kind, subType, name);
            box.Add(name, subType);
        }
        if (const auto subType = SubTypeOf(m_event))
            box.Select(*subType);
        ShowControl(IDC_SUB_TYPE, !subTypes.empty());
        ShowFields();
    }

    CVqRZLPlugin& m_plugin;
    plugin::OwnedEvent m_event;
    Target m_target;
    // Stays below the three members that it is built from, since members are initialised in the
    // order of their declaration.
    EventFields m_fields{m_plugin, m_event, m_target};

private:
    void ListKinds(std::span<const RZLEventKind> kinds) const
    {
        const ChoiceBox box(Window(), IDC_KIND);
        for (const RZLEventKind kind : kinds)
        {
            // An event with nothing but its kind set is enough to have the kind's name formatted.
            RZLMidiEvent sample{};
            sample.kind = kind;
            wchar_t name[MAX_PATH];
            m_plugin.Text().FormatEventMessage(sample, name, kFieldKindName);
            box.Add(name, kind);
        }
        box.Select(m_event.kind);
    }

    // A list also reports the entry that was selected already, which must not reset the event's values.
    void OnSubTypeChosen()
    {
        const auto subType = ChoiceBox(Window(), IDC_SUB_TYPE).Selected();
        if (!subType || subType == SubTypeOf(m_event))
            return;
        // Typed texts are stored while the fields still have their old meaning. A refused one has
        // been replaced by the old value, so the answer can be ignored.
        m_fields.TakeAll();
        SetSubType(m_event, static_cast<BYTE>(*subType));
        ShowFields();
    }

    void ShowFields() const
    {
        // The texts come first: hiding the field that has the focus stores its text.
        m_fields.Show();

        const FieldLayout layout = LayoutOf(m_event);
        for (const LabelledField& controls : kDataControls)
        {
            ShowField(controls, layout.shown & controls.field);
            // Set both ways each time, because an earlier sub-type may have left the control
            // read-only.
            Edit_SetReadOnly(Control(controls.edit), (layout.readOnly & controls.field) != 0);
        }
        ShowField({kField4, IDC_META_LABEL, IDC_META_TEXT}, layout.hasText);
        for (const int id : {IDC_CHANNEL_LABEL, IDC_CHANNEL})
            ShowControl(id, m_event.kind != RZL_KIND_META);
    }

    void ShowField(const LabelledField& controls, bool shown) const
    {
        wchar_t label[MAX_PATH];
        FormatLabel(m_event, controls.field, label);
        SetDlgItemTextW(Window(), controls.label, label);
        ShowControl(controls.label, shown);
        ShowControl(controls.edit, shown);
    }

    // Visibility also decides what is stored: EventFields::Take passes over a control without
    // WS_VISIBLE. SW_SHOWNA leaves the activation alone.
    void ShowControl(int id, bool shown) const { ShowWindow(Control(id), shown ? SW_SHOWNA : SW_HIDE); }
};

class InsertDialog final : public EventDialog
{
public:
    InsertDialog(CVqRZLPlugin& plugin, ListEditorViewSettings& settings, LONGLONG start,
                 const std::optional<RZLItemKey>& cursor)
        : EventDialog(plugin, {}, {}), m_settings(settings), m_tracks(plugin.Tracks()), m_cursor(cursor)
    {
        // Stored settings may name a kind or a sub-type that is not offered.
        const bool offered = std::ranges::count(kInsertableKinds, settings.lastKind) != 0;
        SetKind(plugin, m_event, offered ? settings.lastKind : kInsertableKinds[0]);
        // The sub-type is checked against the kind just set, and dropped when the stored kind was
        // not offered, since it belonged to that one.
        if (std::ranges::count(SubTypesOf(m_event.kind), settings.lastDataByte) != 0 && offered)
            SetSubType(m_event, static_cast<BYTE>(settings.lastDataByte));
        m_event.start = start;
        m_event.timeUnit = RZL_TIME_HOST;
    }

private:
    void OnInit() override
    {
        const TrackBox tracks(Window(), IDC_TRACK);
        tracks.AddTracks(m_plugin.Tracks());
        // The order matters: the selection gives the target, the target helps to choose the
        // channel, and SetUp then shows the result.
        tracks.Select(TrackForNewEvents(m_plugin));
        AimAtChosenTrack();
        m_event.channel = ChannelForNewEvents(m_plugin, m_target, m_cursor).value_or(m_event.channel);
        SetUp(IDS_INSERT_CAPTION, IDS_BUTTON_INSERT, IDS_BUTTON_CLOSE, kInsertableKinds);
    }

    void OnCommand(int id, UINT code) override
    {
        if (code == CBN_SELCHANGE && id == IDC_KIND)
        {
            OnKindChosen();
        }
        else if (code == CBN_SELCHANGE && id == IDC_TRACK)
        {
            // Another track can change the channel, whether it may be edited, and the earliest
            // start, so the fields are shown again.
            AimAtChosenTrack();
            m_fields.Show();
        }
        else
        {
            EventDialog::OnCommand(id, code);
        }
    }

    // The dialog stays open for the next event.
    bool OnOk() override
    {
        // Renewed before the fields are taken, because a typed start is checked against the
        // target's start.
        m_target = Target::Track(m_plugin, m_target.block);
        if (!m_fields.TakeAll())
            return false;
        RZLItemKey key = m_target.block;
        // The start is tested again because an unchanged text is not checked by TakeAll: if the
        // track now begins at 960, a start of 480 left in the field must not go in.
        if (m_target.Exists() && m_event.start >= m_target.start &&
            SUCCEEDED(m_plugin.Edits().InsertEvent(key, m_target.ForHost(m_event))))
        {
            // Remembered only after a successful insertion, for the next time the dialog opens; 0
            // stands in where the kind has no sub-type.
            m_settings.lastKind = m_event.kind;
            m_settings.lastDataByte = SubTypeOf(m_event).value_or(0);
        }
        return false;
    }

    void AimAtChosenTrack()
    {
        m_target = Target::Track(m_plugin, m_tracks.At(TrackBox(Window(), IDC_TRACK).Selected().value_or(-1)));
        // Only ever moves the start later: with a track beginning at 1920, 0 becomes 1920 and 3840
        // stays.
        m_event.start = std::max(m_event.start, m_target.start);
        m_event.channel = m_target.channel.value_or(m_event.channel);
        m_event.context = m_target.block.track;
    }

    void OnKindChosen()
    {
        const auto kind = ChoiceBox(Window(), IDC_KIND).Selected();
        if (!kind || static_cast<RZLEventKind>(*kind) == m_event.kind)
            return;
        // As with sub-types, what was typed is taken before the fields change their meaning.
        m_fields.TakeAll();
        SetKind(m_plugin, m_event, *kind);
        ShowKind();
    }

    ListEditorViewSettings& m_settings;
    const TrackKeys m_tracks;
    const std::optional<RZLItemKey> m_cursor;
};

class EditDialog final : public EventDialog
{
public:
    EditDialog(CVqRZLPlugin& plugin, const RZLItemKey& key, plugin::OwnedEvent event, const Target& block)
        : EventDialog(plugin, std::move(event), block), m_key(key)
    {
        // The event was read with a start counted from its block: 240 in a block at 1920 is shown
        // as 2160.
        m_event.start = plugin::AddTimes(block.start, m_event.start);
    }

private:
    void OnInit() override
    {
        const TrackBox tracks(Window(), IDC_TRACK);
        const int index = m_plugin.Tracks().FindTrack(m_key);
        tracks.AddTrack(m_plugin.Tracks(), index);
        tracks.Select(index);
        // The event's own kind is the only one listed, so it cannot be changed here.
        SetUp(IDS_EDIT_CAPTION, IDS_BUTTON_OK, IDS_BUTTON_CANCEL, {&m_event.kind, 1});
    }

    bool OnOk() override
    {
        // A refused text or a failed edit returns false, which keeps the dialog open; after a
        // refusal no edit is tried.
        return m_fields.TakeAll() && SUCCEEDED(m_plugin.Edits().ModifyEvent(m_key, m_target.ForHost(m_event)));
    }

    const RZLItemKey m_key;
};

}  // namespace

void RunInsertDialog(HWND owner, CVqRZLPlugin& plugin, ListEditorViewSettings& settings, LONGLONG start,
                     const std::optional<RZLItemKey>& cursor)
{
    InsertDialog(plugin, settings, start, cursor).Run(owner);
}

void RunEditDialog(HWND owner, CVqRZLPlugin& plugin, const RZLItemKey& key)
{
    plugin::OwnedEvent event;
    const Target block = Target::Block(plugin, key);
    // OnInit uses the track's index unchecked, so an event whose track is not found must be turned
    // away here.
    if (plugin.Host().ReadEvent(key, event) == S_OK && block.Exists() && plugin.Tracks().FindTrack(key) >= 0)
        EditDialog(plugin, key, std::move(event), block).Run(owner);
}

}  // namespace editlist
