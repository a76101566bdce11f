// This program has the module linked in, and so does not import the DLL: it can load and unload it as a host does.
#include "editlist/list/event_cells.h"
#include "editlist/module.h"
#include "host/demo_song.h"
#include "resources/class_names.h"
#include "resources/list_ids.h"
#include "support/kit/gdi.h"
#include "tests/fixtures/task_memory.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_editor.h"

namespace
{

struct Usage
{
    int heapBytes = 0;
    int heapBlocks = 0;
    int gdiObjects = 0;
    int userObjects = 0;
};

// Wine's own static control never frees its record: a font handle and two empty words.
bool IsLeftByStaticControl(const PROCESS_HEAP_ENTRY& entry)
{
    constexpr BYTE kFontHandleType = 0x0A;
    const auto* words = static_cast<const DWORD*>(entry.lpData);
    return entry.cbData == 3 * sizeof(DWORD) && LOBYTE(HIWORD(words[0])) == kFontHandleType && !words[1] && !words[2];
}

Usage CurrentUsage()
{
    Usage usage;
    HANDLE heaps[64];
    for (const HANDLE heap :
         std::span(heaps, std::min<size_t>(GetProcessHeaps(std::size(heaps), heaps), std::size(heaps))))
    {
        HeapLock(heap);
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);)
        {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY && !IsLeftByStaticControl(entry))
            {
                usage.heapBytes += entry.cbData;
                ++usage.heapBlocks;
            }
        }
        HeapUnlock(heap);
    }

    // GetGuiResources answers 0 under Wine, which however takes a handle by its low word alone.
    for (UINT_PTR handle = 1; handle <= MAXWORD; ++handle)
        usage.gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    for (UINT_PTR handle = 2; handle <= MAXWORD; handle += 2)
        usage.userObjects += IsWindow(reinterpret_cast<HWND>(handle)) || IsMenu(reinterpret_cast<HMENU>(handle));
    return usage;
}

void CALLBACK CancelDialog(HWND frame, UINT, UINT_PTR, DWORD)
{
    if (const HWND dialog = DialogOf(frame))
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}

// Creates the editor, shows it, edits, opens one of its dialogs and releases it.
void UseEditor(HMODULE module, int cycle)
{
    constexpr int kDialogs[] = {ID_INSERT_EVENT, ID_STEP_RECORDING, ID_EVENT_FILTER,
                                ID_QUANTIZE,     ID_PREFERENCES,    ID_ABOUT};
    const TaskMemoryWatch taskMemory;
    TestHost host(host::DemoSong());
    {
        const TestEditor editor(host, module);
        editor.TypeInCell(8, editlist::kFirstDataColumn + 1, L"1");
        editor.TypeInCell(0, editlist::kLastDataColumn, L"A new name");
        editor.Command(ID_DELETE);
        REQUIRE(host.GetSong().UndoLabel());

        SetTimer(editor.frame, 1, USER_TIMER_MINIMUM, CancelDialog);
        editor.Command(kDialogs[cycle % std::size(kDialogs)]);
    }
    REQUIRE(host.HeldReferences() == 0);
    REQUIRE(taskMemory.LiveBlocks() == 0);
}

// The first cycles fill the caches, the system's among them. After those, a cycle may leave no more than is allowed.
void CheckLevel(int cycles, Usage allowed, const std::function<void(int cycle)>& run)
{
    constexpr int kWarmUp = 12;
    for (int cycle = 0; cycle < kWarmUp; ++cycle)
        run(cycle);
    const Usage before = CurrentUsage();
    for (int cycle = 0; cycle < cycles; ++cycle)
        run(cycle);
    const Usage after = CurrentUsage();

    MESSAGE(cycles, " cycles: heap ", before.heapBytes, " -> ", after.heapBytes, " bytes, ", before.heapBlocks, " -> ",
            after.heapBlocks, " blocks; GDI ", before.gdiObjects, " -> ", after.gdiObjects, "; windows and menus ",
            before.userObjects, " -> ", after.userObjects);
    // What a cycle leaves is the average over all of them: a few blocks that the system's caches take once, late,
    // are not a leak, and a leak of one block a cycle shows as one.
    CHECK((after.heapBlocks - before.heapBlocks) / cycles <= allowed.heapBlocks);
    CHECK((after.heapBytes - before.heapBytes) / cycles <= allowed.heapBytes);
    CHECK(after.gdiObjects <= before.gdiObjects);
    CHECK(after.userObjects <= before.userObjects);
}

// The linked-in module's window classes would stand in the way of the DLL's.
struct WithoutOwnModule
{
    WithoutOwnModule() { DetachModule(GetModuleHandleW(nullptr)); }
    ~WithoutOwnModule() { AttachModule(GetModuleHandleW(nullptr)); }
};

}  // namespace

TEST_CASE("the measure of usage sees a block, a brush and a menu")
{
    const Usage before = CurrentUsage();
    const std::vector<char> block(5000);
    const UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
    const UniqueMenu menu(CreateMenu());
    const Usage after = CurrentUsage();
    CHECK(after.heapBytes - before.heapBytes >= std::ssize(block));
    CHECK(after.gdiObjects == before.gdiObjects + 1);
    CHECK(after.userObjects == before.userObjects + 1);
}

TEST_CASE_FIXTURE(WithoutOwnModule, "editors come and go without a leak")
{
    const UniqueLibrary library(LoadLibraryW(L"listeditor.dll"));
    CheckLevel(200, {}, [&](int cycle) { UseEditor(library.Get(), cycle); });
}

TEST_CASE_FIXTURE(WithoutOwnModule, "the DLL comes and goes, and leaves nothing but its runtime's locks")
{
    // The threads library of the C++ runtime has no way to give back the locks that it makes on first use.
    constexpr Usage kRuntimeLocks{.heapBytes = 512, .heapBlocks = 6};
    CheckLevel(20, kRuntimeLocks, [](int cycle) {
        HINSTANCE module = nullptr;
        {
            const UniqueLibrary library(LoadLibraryW(L"listeditor.dll"));
            module = library.Get();
            UseEditor(module, cycle);
        }
        REQUIRE(!GetModuleHandleW(L"listeditor.dll"));
        for (const wchar_t* name : {LOGO_CLASS, SPREAD_CLASS, SPINNER_CLASS})
        {
            CAPTURE(std::wstring_view(name));
            WNDCLASSEXW info{.cbSize = sizeof info};
            CHECK(!GetClassInfoExW(module, name, &info));
            CHECK(!GetClassInfoExW(nullptr, name, &info));
        }
    });
}
