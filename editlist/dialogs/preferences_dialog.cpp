// Choosing the ports for auditioning and for step recording. A choice holds at once, and Cancel does not undo it.
#include "editlist/dialogs/choices.h"
#include "editlist/dialogs/dialogs.h"
#include "editlist/dialogs/modal_dialog.h"
#include "resources/dialog_ids.h"
#include "resources/strings/dialogs.h"

namespace editlist
{
namespace
{

// Lists the host's ports in two boxes and passes a choice on to the plugin through TakePort.
// OnInit fills the boxes with the current ports selected, OnCommand reacts to a changed choice,
// and OnOk passes on the output once more. The dialog keeps no copy of the choices.
constexpr LONG kNoPortId = -1;

class PreferencesDialog final : public ModalDialog
{
public:
    explicit PreferencesDialog(CVqRZLPlugin& plugin) : ModalDialog(IDD_PREFERENCES), m_plugin(plugin) {}

private:
    void OnInit() override
    {
        plugin::MidiPorts& ports = m_plugin.Ports();
        // Without a MIDI output the list gets an empty span, whatever Outputs() holds.
        const auto outputs = ports.HasNoMidiOutput() ? std::span<const RZLPortInfo>() : ports.Outputs().All();
        ListPorts({Window(), IDC_OUTPUT_PORT}, outputs, ports.Outputs().SelectedId(), IDS_NO_OUTPUT_PORT, kNoPortId);
        ListPorts({Window(), IDC_INPUT_PORT}, ports.Inputs().All(), ports.Inputs().SelectedId(), IDS_NO_INPUT_PORT,
                  kNoPortId);
    }

    void OnCommand(int id, UINT code) override
    {
        if (code == CBN_SELCHANGE && (id == IDC_OUTPUT_PORT || id == IDC_INPUT_PORT))
            TakePort(id);
    }

    bool OnOk() override
    {
        // The output shown is set even if the user never touched its list.
        TakePort(IDC_OUTPUT_PORT);
        return true;
    }

    void TakePort(int list) const
    {
        // A list without a selection sets nothing.
        if (const auto id = ChoiceBox(Window(), list).Selected())
            m_plugin.SetPortId(list == IDC_OUTPUT_PORT ? RZLPortKind::Output : RZLPortKind::Input, *id);
    }

    CVqRZLPlugin& m_plugin;
};

}  // namespace

void RunPreferencesDialog(HWND owner, CVqRZLPlugin& plugin)
{
    PreferencesDialog(plugin).Run(owner);
}

}  // namespace editlist
