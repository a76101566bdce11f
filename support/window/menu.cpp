// Finding the menu that holds a command, graying and culling commands, cleaning up separators, and token texts.
#include "support/window/menu.h"

#include "support/kit/text.h"
#include "support/language/resources.h"
#include "support/locale/format.h"

#include <span>

namespace
{

constexpr int kMaxListedIds = 10000;

std::span<const UINT> ListedIds(const UINT* ids, int count)
{
    const int limit = count < 0 ? kMaxListedIds : count;
    int length = 0;
    while (ids && length < limit && ids[length] != 0)
        ++length;
    return {ids, static_cast<size_t>(length)};
}

// The menu that holds the command; `position` is set when that is a popup.
HMENU FindHolder(HMENU menu, UINT id, int* position)
{
    for (int index = 0; index < GetMenuItemCount(menu); ++index)
    {
        const HMENU popup = GetSubMenu(menu, index);
        if (!popup && GetMenuItemID(menu, index) == id)
            return menu;
        if (const HMENU holder = popup ? FindHolder(popup, id, position) : nullptr)
        {
            if (holder == popup && position)
                *position = index;
            return holder;
        }
    }
    return nullptr;
}

// The state of a popup holds its item count where that of a command has MF_SEPARATOR.
bool IsSeparator(HMENU menu, int index)
{
    return !GetSubMenu(menu, index) && (GetMenuState(menu, index, MF_BYPOSITION) & MF_SEPARATOR);
}

void SetAllItems(HMENU menu, UINT state)
{
    for (int index = 0; index < GetMenuItemCount(menu); ++index)
        EnableMenuItem(menu, index, MF_BYPOSITION | state);
}

void ReplaceTokens(HMENU menu, int index)
{
    wchar_t text[kFormatBufferSize] = {}, expanded[kFormatBufferSize];
    GetMenuStringW(menu, index, text, std::size(text), MF_BYPOSITION);
    ExpandTokens(expanded, text);
    if (TextView(expanded) == text)
        return;
    const MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_STRING, .dwTypeData = expanded};
    SetMenuItemInfoW(menu, index, TRUE, &item);
}

}  // namespace

BOOL WINAPI VqFindSubMenu(HMENU menu, UINT id, HMENU* holder, int* position)
{
    const HMENU found = FindHolder(menu, id, position);
    if (found && holder)
        *holder = found;
    return found && found == menu;
}

HMENU WINAPI VqGetSubmenuByID(HMENU menu, UINT id, int* position)
{
    if (position)
        *position = -1;
    return FindHolder(menu, id, position);
}

BOOL WINAPI VqCleanMenu(HMENU menu, HMENU parent, int position)
{
    // From the end, so that what follows an item is already final when the item is judged.
    for (int index = GetMenuItemCount(menu) - 1; index >= 0; --index)
    {
        if (const HMENU popup = GetSubMenu(menu, index))
            VqCleanMenu(popup, menu, index);
        else if (IsSeparator(menu, index) && (index + 1 == GetMenuItemCount(menu) || IsSeparator(menu, index + 1)))
            DeleteMenu(menu, index, MF_BYPOSITION);
    }
    if (GetMenuItemCount(menu) > 0 && IsSeparator(menu, 0))
        DeleteMenu(menu, 0, MF_BYPOSITION);

    if (GetMenuItemCount(menu) != 0)
        return FALSE;
    if (parent)
        DeleteMenu(parent, position, MF_BYPOSITION);
    return TRUE;
}

void WINAPI VqGrayMenu(HMENU menu, const UINT* ids, int count)
{
    for (const UINT id : ListedIds(ids, count))
        EnableMenuItem(menu, id, MF_BYCOMMAND | MF_GRAYED);
}

BOOL WINAPI VqCullMenu(HMENU menu, const UINT* ids, int count, BOOL clean)
{
    for (const UINT id : ListedIds(ids, count))
        DeleteMenu(menu, id, MF_BYCOMMAND);
    return clean && VqCleanMenu(menu, nullptr, 0);
}

HMENU WINAPI VqLoadCulledMenu(HVQLANG lang, const wchar_t* name, const UINT* ids, int count, BOOL clean)
{
    const HMENU menu = VqLoadMenu(lang, name);
    if (menu)
        VqCullMenu(menu, ids, count, clean);
    return menu;
}

void WINAPI VqGrayAllMenuItems(HMENU menu)
{
    SetAllItems(menu, MF_GRAYED);
}

void WINAPI VqEnableAllMenuItems(HMENU menu)
{
    SetAllItems(menu, MF_ENABLED);
}

int WINAPI VqMenuReplaceTokens(HMENU menu)
{
    const int count = GetMenuItemCount(menu);
    for (int index = 0; index < count; ++index)
    {
        ReplaceTokens(menu, index);
        if (const HMENU popup = GetSubMenu(menu, index))
            VqMenuReplaceTokens(popup);
    }
    return count;
}
