// The note values, and the ports under their names or numbers after the entry for none.
#include "editlist/dialogs/choices.h"

#include "plugin/edit/note_values.h"
#include "resources/strings/dialogs.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/locale/format.h"

namespace editlist
{

// Fills drop-down lists with names and the values behind them, then selects the current one; a
// note value goes by its table index, a port by its id.
void ListNoteValues(const ChoiceBox& box, DWORD selected)
{
    for (DWORD index = 0; index < plugin::kNoteValueCount; ++index)
        box.Add(LibraryString(plugin::kNoteValues[index].nameId), index);
    box.Select(selected);
}

void ListPorts(const ChoiceBox& box, std::span<const RZLPortInfo> ports, LONG selectedId, UINT noPortTextId,
               LONG noPortId)
{
    box.Add(LibraryString(noPortTextId), noPortId);
    for (size_t index = 0; index < ports.size(); ++index)
    {
        wchar_t name[MAX_PATH];
        // A port without a name is numbered from 1, so the one at index 0 becomes number 1.
        if (CopyText(name, TextView(ports[index].name)) == 0)
            FormatText(name, LibraryString(IDS_NUMBERED_PORT), index + 1);
        box.Add(name, ports[index].id);
    }
    // An id that matches no listed port, such as that of a removed device, selects the entry for
    // none.
    if (!box.Select(selectedId))
        box.Select(noPortId);
    EnableWindow(box.Window(), !ports.empty());
}

}  // namespace editlist
