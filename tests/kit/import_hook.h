// Stands in for a system function that the DLL calls, where the real one would reach outside the test.
#pragma once

#include <windows.h>

class ImportHook
{
public:
    // Throws when the DLL does not import the function, so that the real one is never reached by mistake.
    template <class Function>
    ImportHook(const char* name, Function* replacement)
        : m_slot(FindSlot(name)), m_original(Exchange(reinterpret_cast<void*>(replacement)))
    {}

    ImportHook(const ImportHook&) = delete;
    ImportHook& operator=(const ImportHook&) = delete;
    ~ImportHook() { Exchange(m_original); }

private:
    static void** FindSlot(const char* name);
    void* Exchange(void* function);

    void** m_slot;
    void* m_original;
};
