// Owners for what Windows wants given back.
#pragma once

#include <windows.h>

#include <utility>

// Owns a handle and passes it to `Close` at the end. Null means none.
template <class Handle, auto Close>
class Unique
{
public:
    constexpr Unique() = default;
    explicit Unique(Handle handle) : m_handle(handle) {}
    Unique(Unique&& other) noexcept : m_handle(other.Release()) {}
    ~Unique() { Reset(); }

    Unique& operator=(Unique&& other) noexcept
    {
        Reset(other.Release());
        return *this;
    }

    explicit operator bool() const { return m_handle != Handle{}; }
    Handle Get() const { return m_handle; }
    Handle operator->() const { return m_handle; }

    // Gives up ownership without closing.
    Handle Release() { return std::exchange(m_handle, Handle{}); }

    void Reset(Handle handle = {})
    {
        if (const Handle old = std::exchange(m_handle, handle))
            Close(old);
    }

    // For a function that returns its handle through a pointer.
    Handle* Put()
    {
        Reset();
        return &m_handle;
    }

private:
    Handle m_handle{};
};

using UniqueHandle = Unique<HANDLE, CloseHandle>;
using UniqueFind = Unique<HANDLE, FindClose>;
using UniqueKey = Unique<HKEY, RegCloseKey>;
using UniqueLibrary = Unique<HMODULE, FreeLibrary>;
using UniqueGlobal = Unique<HGLOBAL, GlobalFree>;
using UniqueWindow = Unique<HWND, DestroyWindow>;
using UniqueMenu = Unique<HMENU, DestroyMenu>;

// For the file functions, which fail with INVALID_HANDLE_VALUE: `UniqueHandle file(NullIfInvalid(CreateFileW(...)))`.
inline HANDLE NullIfInvalid(HANDLE handle)
{
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A library's export as a pointer of the given type, usually `decltype(&Function)`; null when there is none.
template <class Pointer>
Pointer FindExport(HMODULE library, const char* name)
{
    return library ? reinterpret_cast<Pointer>(reinterpret_cast<void*>(GetProcAddress(library, name))) : nullptr;
}
