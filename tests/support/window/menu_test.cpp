// Menus: culling commands and separators, finding and graying, and expanding tokens.
#include "support/kit/handle.h"
#include "support/locale/tokens.h"
#include "support/window/menu.h"
#include "tests/fixtures/module_lang.h"
#include "tests/fixtures/test.h"
#include "tests/support/program_ids.h"

#include <tuple>

namespace
{

// A letter is the command with that id, '-' a separator, and brackets hold a popup.
HMENU ParseMenu(const char*& layout)
{
    // The layout pointer is shared by all levels of the recursion. A popup reads up to its closing
    // bracket, and its parent carries on right behind it: in a(bc)d the inner call takes b and c,
    // and the outer one then adds d.
    const HMENU menu = CreatePopupMenu();
    while (*layout)
    {
        const char item = *layout++;
        if (item == ')')
            break;
        if (item == '(')
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(ParseMenu(layout)), L"popup");
        else
            AppendMenuW(menu, item == '-' ? MF_SEPARATOR : MF_STRING, item == '-' ? 0 : item, L"command");
    }
    return menu;
}

UniqueMenu Menu(const char* layout)
{
    // Only the top menu needs an owner, because destroying a menu destroys its popups too.
    return UniqueMenu(ParseMenu(layout));
}

// A grayed item is followed by '!'.
std::string Layout(HMENU menu)
{
    std::string layout;
    for (int index = 0; index < GetMenuItemCount(menu); ++index)
    {
        // The id is 0 for a separator and -1 for an item that opens a popup, so a grayed popup
        // passes the test for '!' below but a separator does not.
        const UINT id = GetMenuItemID(menu, index);
        const HMENU popup = GetSubMenu(menu, index);
        layout += popup ? '(' + Layout(popup) + ')' : std::string(1, id ? id : '-');
        if (id && (GetMenuState(menu, index, MF_BYPOSITION) & MF_GRAYED))
            layout += '!';
    }
    return layout;
}

std::wstring ItemText(HMENU menu, int index)
{
    wchar_t text[300];
    GetMenuStringW(menu, index, text, std::size(text), MF_BYPOSITION);
    return text;
}

}  // namespace

TEST_CASE("culling commands leaves no empty popup and no needless separator")
{
    // A count of -1 means that the list ends at its zero, so the 'a' behind it must survive in the
    // cases below.
    constexpr UINT kCulled[] = {'x', 'y', 0, 'a'};
    // A popup goes once its last command has gone, at any depth, and takes its separator along: in
    // a-(x-(y)) only a is left. The eight commands in one popup check that a long popup with
    // nothing to cull stays whole.
    const std::pair<const char*, std::string> cases[] = {
        {"a-x-b", "a-b"},
        {"--a---b--", "a-b"},
        {"a-(x-(y))", "a"},
        {"a-(x)-", "a"},
        {"(x)-a", "a"},
        {"-x-", ""},
        {"a-(bcdefghi)", "a-(bcdefghi)"},
        {"(a-x)-(-b)", "(a)-(b)"},
    };
    for (const auto& [before, after] : cases)
    {
        const UniqueMenu menu = Menu(before);
        // TRUE is returned only if the menu itself ends up empty, as with -x-.
        CHECK(VqCullMenu(menu.Get(), kCulled, -1, TRUE) == after.empty());
        CHECK(Layout(menu.Get()) == after);
    }

    const UniqueMenu menu = Menu("y-x-");
    // A count of 1 reads only 'x' from the list, so y stays, and FALSE leaves both separators
    // where they are.
    CHECK_FALSE(VqCullMenu(menu.Get(), kCulled, 1, FALSE));
    CHECK(Layout(menu.Get()) == "y--");
}

TEST_CASE("a menu is culled as it loads")
{
    const ModuleLang program(nullptr);
    constexpr UINT kCulled[] = {ID_CULLED, 0};
    const UniqueMenu menu(VqLoadCulledMenu(program, MAKEINTRESOURCEW(IDR_PROGRAM), kCulled, -1, TRUE));
    // The kept command's id serves as the one character that Layout makes of it, so no separator
    // or popup may be left beside it.
    CHECK(Layout(menu.Get()) == std::string(1, ID_KEPT));
    CHECK(VqLoadCulledMenu(program, L"Absent", kCulled, -1, TRUE) == nullptr);
}

TEST_CASE("commands are found and grayed at any depth")
{
    const UniqueMenu menu = Menu("a(bc(d))");
    const HMENU top = menu.Get(), middle = GetSubMenu(top, 1);
    // The position is that of the holding popup within its own parent, not of the command: 'd'
    // comes first in its popup, but that popup is item 2 of the middle one. The top menu has no
    // parent, hence -1.
    const std::tuple<UINT, HMENU, int> cases[] = {
        {'a', top, -1}, {'c', middle, 1}, {'d', GetSubMenu(middle, 2), 2}, {'z', nullptr, -1}};
    for (const auto& [id, holder, position] : cases)
    {
        // 99 is no possible answer, so the -1 for a command that is not found must have been
        // written by the call.
        int foundAt = 99;
        HMENU found = nullptr;
        CHECK(VqGetSubmenuByID(top, id, &foundAt) == holder);
        CHECK(foundAt == position);
        // TRUE means that the command sits directly in the menu searched. One found deeper still
        // sets found but gives FALSE.
        CHECK(VqFindSubMenu(top, id, &found, &foundAt) == (holder == top));
        CHECK(found == holder);
    }

    constexpr UINT kGrayed[] = {'d', 'b', 0};
    VqGrayMenu(top, kGrayed, -1);
    // Reaches only the items of the menu itself: c stays enabled, while b and d are gray because
    // of the list above.
    VqGrayAllMenuItems(top);
    CHECK(Layout(top) == "a!(b!c(d!))!");
    // Again one level only, so d stays gray, and so does the entry that opens this popup from the
    // top.
    VqEnableAllMenuItems(middle);
    CHECK(Layout(top) == "a!(bc(d!))!");
}

TEST_CASE("tokens expand in a menu, and nothing else about its items changes")
{
    const UniqueMenu menu = Menu("-");
    const HMENU popup = CreatePopupMenu();
    // Long enough to show that an item's text is not cut at a short buffer.
    const std::wstring longName(150, L'n');
    // Neither %s nor a $ without brackets is a token, so both must come through as they are.
    AppendMenuW(popup, MF_GRAYED, 'a', (L"$(Song) 100%s $d " + longName).c_str());
    AppendMenuW(menu.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup), L"&Open $(Song)");

    VqPrintF_AddToken(L"Song", L"Waltz");
    CHECK(VqMenuReplaceTokens(menu.Get()) == 2);
    // Tokens outlive the menu, so this one is deleted before the checks and cannot reach a later
    // test.
    VqPrintF_DeleteToken(L"Song");
    CHECK(Layout(menu.Get()) == "-(a!)");
    CHECK(ItemText(menu.Get(), 1) == L"&Open Waltz");
    CHECK(ItemText(popup, 0) == L"Waltz 100%s $d " + longName);
}
