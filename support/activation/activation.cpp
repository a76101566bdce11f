// Finding the module's context, the scope that keeps it active, and loading from the system folder.
#include "support/activation/activation.h"

#include "support/kit/text.h"

namespace
{

// The context that the loader made from the manifest of the module holding this code. It lives as long as that.
HANDLE ModuleContext()
{
    static const HANDLE context = [] {
        ACTIVATION_CONTEXT_BASIC_INFORMATION info{};
        QueryActCtxW(QUERY_ACTCTX_FLAG_ACTCTX_IS_ADDRESS | QUERY_ACTCTX_FLAG_NO_ADDREF,
                     reinterpret_cast<HANDLE>(&ModuleContext), nullptr, ActivationContextBasicInformation, &info,
                     sizeof info, nullptr);
        return info.hActCtx;
    }();
    return context;
}

}  // namespace

ActivationScope::ActivationScope() : m_active(ModuleContext() && ActivateActCtx(ModuleContext(), &m_cookie)) {}

ActivationScope::~ActivationScope()
{
    if (!m_active)
        return;
    const DWORD error = GetLastError();
    DeactivateActCtx(0, m_cookie);
    SetLastError(error);
}

HMODULE LoadSystemLibrary(const wchar_t* fileName)
{
    wchar_t path[MAX_PATH];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length + 1 + lstrlenW(fileName) >= MAX_PATH)
        return nullptr;
    AppendText(path, L"\\");
    AppendText(path, fileName);
    return InModuleContext(LoadLibraryExW, path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}
