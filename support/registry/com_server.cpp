// A module's self-registration, asked of its version resource and called in it, a class's keys, and GUID texts.
#include "support/registry/com_server.h"

#include "support/kit/result.h"
#include "support/kit/scope.h"
#include "support/kit/text.h"
#include "support/locale/format.h"
#include "support/memory/memory.h"
#include "support/path/path.h"
#include "support/registry/key.h"
#include "support/registry/registry.h"

#include <objbase.h>

#include <cstdio>

namespace
{

constexpr int kBracedGuidSize = 39;

UniqueLibrary LoadQuietly(const wchar_t* path)
{
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const ScopeExit restore([&] { SetErrorMode(previousMode); });
    return UniqueLibrary(LoadLibraryExW(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

HRESULT AddClass(HKEY classes, const wchar_t* className, HMODULE module, const wchar_t* description)
{
    wchar_t path[MAX_PATH];
    const DWORD length = VqGetModuleFileName(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return E_FAIL;

    const UniqueKey classKey = CreateKey(classes, className);
    RETURN_IF_FAILED(WriteText(classKey.Get(), nullptr, description ? description : L""));
    const UniqueKey serverKey = CreateKey(classKey.Get(), L"InProcServer32");
    RETURN_IF_FAILED(WriteText(serverKey.Get(), nullptr, path));
    return WriteText(serverKey.Get(), L"ThreadingModel", L"Both");
}

}  // namespace

HRESULT WINAPI VqSelfRegister_IsSupported(const wchar_t* path)
{
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    if (size == 0)
        return E_FAIL;
    const UniqueBlock<void> info(VqMemAlloc(size));
    if (!info || !GetFileVersionInfoW(path, 0, size, info.Get()))
        return E_NOTIMPL;

    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(info.Get(), L"\\VarFileInfo\\Translation", &value, &length) || length < sizeof(DWORD))
        return E_NOTIMPL;

    const DWORD translation = *static_cast<const DWORD*>(value);
    wchar_t query[64];
    FormatText(query, L"\\StringFileInfo\\%04x%04x\\OLESelfRegister", LOWORD(translation), HIWORD(translation));
    return VerQueryValueW(info.Get(), query, &value, &length) ? S_OK : E_NOTIMPL;
}

HRESULT WINAPI VqSelfRegister_Register(const wchar_t* path, BOOL unregister)
{
    RETURN_IF_FAILED(VqSelfRegister_IsSupported(path));
    const UniqueLibrary library = LoadQuietly(path);
    if (!library)
        return E_FAIL;
    const auto entry =
        FindExport<HRESULT(WINAPI*)()>(library.Get(), unregister ? "DllUnregisterServer" : "DllRegisterServer");
    return entry ? entry() : E_NOTIMPL;
}

HRESULT WINAPI VqRegisterServer(HMODULE module, REFCLSID classId, const wchar_t* description, BOOL add)
{
    // Creating a class key needs that right on its parent; a delete needs none.
    wchar_t className[kBracedGuidSize];
    const UniqueKey classes = OpenKey(HKEY_CLASSES_ROOT, L"CLSID", add ? KEY_READ | KEY_CREATE_SUB_KEY : KEY_READ);
    if (!classes || !StringFromGUID2(classId, className, kBracedGuidSize))
        return E_FAIL;
    if (add)
        return AddClass(classes.Get(), className, module, description);
    return VqRegDeleteKey(classes.Get(), className) ? S_OK : E_FAIL;
}

HRESULT WINAPI VqGuidFromString(const wchar_t* text, GUID* guid)
{
    // Each conversion stores a whole int, so none may point into the GUID.
    unsigned head[4];
    unsigned tail[6];
    if (!text || !guid ||
        swscanf(text, L"%08x-%04x-%04x-%04x-%02x%02x%02x%02x%02x%02x", &head[0], &head[1], &head[2], &head[3], &tail[0],
                &tail[1], &tail[2], &tail[3], &tail[4], &tail[5]) != std::ssize(head) + std::ssize(tail))
    {
        return E_FAIL;
    }

    *guid = {head[0], LOWORD(head[1]), LOWORD(head[2]), {HIBYTE(head[3]), LOBYTE(head[3])}};
    std::ranges::copy(tail, guid->Data4 + 2);
    return S_OK;
}

HRESULT WINAPI VqGuidToString(REFGUID guid, wchar_t* buffer, int size)
{
    wchar_t braced[kBracedGuidSize];
    StringFromGUID2(guid, braced, kBracedGuidSize);
    const std::wstring_view text = CharLowerW(braced);
    CopyText(TextSpan(buffer, size), text.substr(1, text.size() - 2));
    return S_OK;
}
