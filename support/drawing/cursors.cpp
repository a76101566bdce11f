// Each cursor loaded once from the library, the program or the system, and all of them given back together.
#include "support/drawing/cursors.h"

#include "support/instance/instance.h"
#include "support/kit/handle.h"

#include <array>

namespace
{

constexpr UINT kProgramCursorCount = 50;

using UniqueCursor = Unique<HCURSOR, DestroyCursor>;

std::array<UniqueCursor, IDC_UI_LAST> g_libraryCursors;
std::array<UniqueCursor, kProgramCursorCount> g_programCursors;

bool IsBetween(UINT id, const wchar_t* first, const wchar_t* last)
{
    return id >= reinterpret_cast<UINT_PTR>(first) && id <= reinterpret_cast<UINT_PTR>(last);
}

HCURSOR Arrow()
{
    return LoadCursorW(nullptr, IDC_ARROW);
}

// Not shared, so that it can be destroyed before its module goes.
HCURSOR LoadOnce(UniqueCursor& slot, HINSTANCE module, UINT id)
{
    if (!slot)
        slot.Reset(static_cast<HCURSOR>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE)));
    return slot.Get();
}

HCURSOR Find(UINT id)
{
    if (id >= 1 && id <= IDC_UI_LAST)
        return LoadOnce(g_libraryCursors[id - 1], LibraryModule(), id);
    if (id >= kProgramCursorBase && id < kProgramCursorBase + kProgramCursorCount)
        return LoadOnce(g_programCursors[id - kProgramCursorBase], ProgramModule(), id);
    if (IsBetween(id, IDC_ARROW, IDC_UPARROW) || IsBetween(id, IDC_SIZENWSE, IDC_HELP))
        return LoadCursorW(nullptr, MAKEINTRESOURCEW(id));  // The system keeps these.
    return nullptr;
}

}  // namespace

HCURSOR WINAPI VqGetUICursor(UINT cursorId)
{
    const HCURSOR cursor = Find(cursorId);
    return cursor ? cursor : Arrow();
}

BOOL WINAPI VqDestroyUICursors()
{
    SetCursor(Arrow());
    g_libraryCursors = {};
    g_programCursors = {};
    return TRUE;
}
