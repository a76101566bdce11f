// Putting a function of the test in the place of one that the module imports.
#include "tests/kit/import_hook.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace
{

// Redirects a function that listeditor.dll imports by swapping its pointer in the loaded module's
// import table. FindSlot walks the PE headers to the pointer's slot, and Exchange swaps it and
// returns the old value, which the destructor puts back.
template <class T>
T* InModule(DWORD offset)
{
    return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(GetModuleHandleW(L"listeditor.dll")) + offset);
}

}  // namespace

void** ImportHook::FindSlot(const char* name)
{
    const auto* headers = InModule<IMAGE_NT_HEADERS>(InModule<IMAGE_DOS_HEADER>(0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (const auto* library = InModule<IMAGE_IMPORT_DESCRIPTOR>(imports); library->Name; ++library)
    {
        void** slot = InModule<void*>(library->FirstThunk);
        // The two tables run in parallel. The loader overwrites the one at FirstThunk with
        // addresses, so names are read from the other while the slot keeps step.
        for (const DWORD* entry = InModule<DWORD>(library->OriginalFirstThunk); *entry; ++entry, ++slot)
        {
            // An entry imported by ordinal has no name to compare.
            if (!IMAGE_SNAP_BY_ORDINAL(*entry) &&
                std::strcmp(InModule<char>(*entry + offsetof(IMAGE_IMPORT_BY_NAME, Name)), name) == 0)
                return slot;
        }
    }
    throw std::invalid_argument(name);
}

void* ImportHook::Exchange(void* function)
{
    DWORD protection;
    // The table may be read-only after loading, and a write would then fault. The protection found
    // here is put back after the swap.
    VirtualProtect(m_slot, sizeof *m_slot, PAGE_READWRITE, &protection);
    void* previous = std::exchange(*m_slot, function);
    VirtualProtect(m_slot, sizeof *m_slot, protection, &protection);
    return previous;
}
