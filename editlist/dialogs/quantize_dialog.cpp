// Choosing a grid, and quantizing to it.
#include "editlist/dialogs/choices.h"
#include "editlist/dialogs/dialogs.h"
#include "editlist/dialogs/modal_dialog.h"
#include "resources/dialog_ids.h"

namespace editlist
{
namespace
{

// Asks for a grid and options, keeps them in the view settings and quantizes with them. The dialog
// writes the settings only on OK, so Cancel leaves them as they were. RunQuantizeDialog then turns
// them into flags, hands these to the quantizer, and has it quantize either the selected events,
// queued one by one, or those it finds itself.
class QuantizeDialog final : public ModalDialog
{
public:
    QuantizeDialog(ListEditorViewSettings& settings, bool hasSelection)
        : ModalDialog(IDD_QUANTIZE), m_settings(settings), m_hasSelection(hasSelection)
    {}

private:
    void OnInit() override
    {
        ListNoteValues({Window(), IDC_RESOLUTION}, m_settings.quantizeIndex);
        Check(IDC_QUANTIZE_STARTS, m_settings.quantizeStarts);
        Check(IDC_QUANTIZE_DURATIONS, m_settings.quantizeDurations);
        Check(IDC_NOTES_ONLY, m_settings.quantizeNotesOnly);
        // Without a selection the box is cleared as well as disabled. OK then stores false, so
        // QuantizeSelection is not called with an empty span.
        Check(IDC_SELECTION_ONLY, m_hasSelection && m_settings.quantizeSelectionOnly);
        EnableWindow(Control(IDC_SELECTION_ONLY), m_hasSelection);
    }

    bool OnOk() override
    {
        m_settings.quantizeIndex = ChoiceBox(Window(), IDC_RESOLUTION).Selected().value_or(m_settings.quantizeIndex);
        m_settings.quantizeStarts = IsChecked(IDC_QUANTIZE_STARTS);
        m_settings.quantizeDurations = IsChecked(IDC_QUANTIZE_DURATIONS);
        m_settings.quantizeNotesOnly = IsChecked(IDC_NOTES_ONLY);
        m_settings.quantizeSelectionOnly = IsChecked(IDC_SELECTION_ONLY);
        return true;
    }

    ListEditorViewSettings& m_settings;
    const bool m_hasSelection;
};

plugin::RZLQuantizeFlags FlagsFor(const ListEditorViewSettings& settings, plugin::RZLQuantizeFlags present)
{
    using namespace plugin;
    const NoteValue& grid = kNoteValues[settings.quantizeIndex];
    // The old grid code is cleared before the new one is added: or-ing a code of 1 with a code of
    // 2 would give 3, another grid. Flags that the dialog does not show are kept.
    const RZLQuantizeFlags kept =
        present & ~(kQuantizeGridCode | kQuantizeTriplet | kQuantizeStarts | kQuantizeDurations);
    return kept | kQuantizeOn | grid.gridCode | (grid.triplet ? kQuantizeTriplet : 0) |
           (settings.quantizeStarts ? kQuantizeStarts : 0) | (settings.quantizeDurations ? kQuantizeDurations : 0);
}

// Empty while the list shows all tracks.
RZLItemKey ShownTrack(CVqRZLPlugin& plugin)
{
    RZLItemKey key{};
    plugin.Tracks().GetTrackKey(plugin.Events().SelectedTrack(), key);
    return key;
}

void QuantizeSelection(CVqRZLPlugin& plugin, std::span<const RZLItemKey> selection, RZLEventKind kinds)
{
    bool queued = true;
    for (const RZLItemKey& key : selection)
    {
        // An event that cannot be read is skipped. The first one that cannot be queued ends the
        // queuing, because `queued` is tested before each read.
        if (plugin::OwnedEvent event; queued && plugin.Host().ReadEvent(key, event) == S_OK)
            queued = SUCCEEDED(plugin.Edits().QueueEventModification(key, event));
    }
    // Called after a failure too, and then with true as its second argument.
    plugin.Quantize().QuantizeQueuedEvents(kinds, !queued);
}

}  // namespace

void RunQuantizeDialog(HWND owner, CVqRZLPlugin& plugin, ListEditorViewSettings& settings,
                       std::span<const RZLItemKey> selection)
{
    // Read before the dialog runs, to be compared with the track shown after it. A selection needs
    // no such check, as its keys name the events themselves.
    const RZLItemKey track = ShownTrack(plugin);
    if (!QuantizeDialog(settings, !selection.empty()).Run(owner))
        return;

    plugin::Quantizer& quantizer = plugin.Quantize();
    quantizer.SetQuantizeFlags(FlagsFor(settings, quantizer.GetQuantizeFlags()));
    const RZLEventKind kinds = settings.quantizeNotesOnly ? RZL_KIND_NOTE_ON : RZL_KINDS_SHORT;
    if (settings.quantizeSelectionOnly)
        QuantizeSelection(plugin, selection, kinds);
    else if (ShownTrack(plugin) == track)  // When the host removes the track, the list moves on to another.
        quantizer.QuantizeEvents(kinds);
}

}  // namespace editlist
