// The program's data and hooks for message boxes, centring the system's box, and the calls that show either kind.
#include "support/msgbox/msgbox.h"

#include "support/kit/result.h"
#include "support/kit/text.h"
#include "support/locale/format.h"
#include "support/monitor/placement.h"
#include "support/msgbox/buttons.h"
#include "support/msgbox/custom_box.h"

using namespace msgbox;

namespace
{

constexpr int kAppNameSize = 128;

struct MsgBoxAppData
{
    DWORD thread;
    HINSTANCE instance;
    HWND mainWindow;
    VqMsgBoxHookProc hook;
    void* hookData;
    wchar_t appName[kAppNameSize];
} g_app;

// Centres the first dialog of a caption that this thread creates during a scope.
class CenteringHook
{
public:
    explicit CenteringHook(const wchar_t* caption) : m_caption(caption)
    {
        if (g_live)
            return;
        m_hook = SetWindowsHookExW(WH_CALLWNDPROC, HookProc, nullptr, GetCurrentThreadId());
        if (m_hook)
            g_live = this;
    }
    CenteringHook(const CenteringHook&) = delete;
    CenteringHook& operator=(const CenteringHook&) = delete;
    ~CenteringHook() { Remove(); }

private:
    static LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
    {
        const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && g_live && call->message == WM_CREATE && g_live->IsTheBox(call->hwnd))
        {
            g_live->Remove();
            VqWndCenter(call->hwnd, nullptr, nullptr, VQCENTER_PARENT | VQCENTER_UPPER_THIRD);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    bool IsTheBox(HWND window) const
    {
        wchar_t caption[kFormatBufferSize]{};
        if (MAKEINTATOM(GetClassWord(window, GCW_ATOM)) != WC_DIALOG)
            return false;
        GetWindowTextW(window, caption, std::size(caption));
        return m_caption == caption;
    }

    void Remove()
    {
        if (g_live != this)
            return;
        UnhookWindowsHookEx(m_hook);
        g_live = nullptr;
    }

    static inline thread_local CenteringHook* g_live = nullptr;
    std::wstring_view m_caption;
    HHOOK m_hook = nullptr;
};

bool OnRegisteringThread()
{
    return GetCurrentThreadId() == g_app.thread;
}

HWND ResolveOwner(HWND owner)
{
    if (owner)
        return owner == VQMB_NO_OWNER ? nullptr : owner;
    return g_app.mainWindow ? GetLastActivePopup(g_app.mainWindow) : nullptr;
}

int AskHook(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    const VqMsgBoxHookProc hook = g_app.hook;
    return hook ? hook(g_app.hookData, owner, text, caption, type) : VQMB_SHOW;
}

int CALLBACK NoUiHook(void* data, HWND, const wchar_t* text, const wchar_t*, UINT type)
{
    if (!OnRegisteringThread())
        return 0;
    const auto log = reinterpret_cast<VqMsgBoxLogProc>(data);
    log(text);

    const std::span set = ButtonSet(type);
    const size_t index = set.size() == 1 ? 0 : DefaultButtonIndex(type);
    if (index < set.size())
        return set[index].id;
    log(L"Invalid Message Box parameter...User intervention is needed!!!!");
    return VQMB_SHOW;
}

int ShowCustom(HWND owner, const CustomMsgBoxParams& params)
try
{
    const bool needsDetails = params.flags & VQMB_DETAILS;
    if (needsDetails && !params.details)
        return 0;

    owner = ResolveOwner(owner);
    const std::wstring hookText = TextWithDetails(params.text, needsDetails ? params.details : nullptr);
    const int answer = AskHook(owner, hookText.c_str(), g_app.appName, params.flags);
    return answer != VQMB_SHOW ? answer : RunCustomBox(g_app.instance, owner, g_app.appName, params);
}
CATCH_RETURN(0)

}  // namespace

const wchar_t* MsgBoxAppName()
{
    return g_app.appName;
}

std::wstring TextWithDetails(const wchar_t* text, const wchar_t* details)
{
    const std::wstring whole(TextView(text));
    return details ? whole + L"\r\n<Details>\r\n" + details + L"\r\n</Details>" : whole;
}

int ShowCustomMsgBox(HWND owner, UINT flags, const wchar_t* details, const wchar_t* text)
{
    return ShowCustom(owner, {flags, text, details});
}

BOOL WINAPI VqMsgBoxSetAppData(HINSTANCE instance, HWND mainWindow, const wchar_t* appName)
{
    MsgBoxAppData app{GetCurrentThreadId(), instance, mainWindow};
    CopyText(app.appName, TextView(appName));
    g_app = app;
    return TRUE;
}

BOOL WINAPI VqMsgBoxSetHook(VqMsgBoxHookProc hook, void* data)
{
    if (!OnRegisteringThread())
        return FALSE;
    g_app.hookData = data;
    g_app.hook = hook;
    return TRUE;
}

BOOL WINAPI VqMsgBoxSetNoUIHook(VqMsgBoxLogProc log)
{
    if (log)
        return VqMsgBoxSetHook(NoUiHook, reinterpret_cast<void*>(log));
    return g_app.hook == NoUiHook ? VqMsgBoxSetHook(nullptr, nullptr) : OnRegisteringThread();
}

int WINAPI VqMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
{
    owner = ResolveOwner(owner);
    if (const int answer = AskHook(owner, text, caption, type); answer != VQMB_SHOW)
        return answer;
    if (!caption)
        caption = g_app.appName;

    // This is the box for when memory has run out: nothing more is asked of the system for it.
    if (type == (MB_SYSTEMMODAL | MB_ICONSTOP))
        return MessageBoxW(owner, text, caption, type);

    const CenteringHook centering(caption);
    return MessageBoxW(owner, text, caption, type);
}

int __cdecl VqMsgBox(HWND owner, UINT type, const wchar_t* format, ...)
{
    FORMAT_ARGUMENTS(formatted, format, format)
    return VqMessageBox(owner, FormattedOrPlain(format, formatted), nullptr, type);
}

int __cdecl VqMsgBoxId(HVQLANG lang, HWND owner, UINT type, UINT formatId, ...)
{
    const wchar_t* format = VqGetString(lang, formatId);
    FORMAT_ARGUMENTS(formatted, format, formatId)
    return VqMessageBox(owner, FormattedOrPlain(format, formatted), nullptr, type);
}

int __cdecl VqMsgBox_Custom(HWND owner, UINT flags, const wchar_t* details, const wchar_t* format, ...)
{
    FORMAT_ARGUMENTS(formatted, format, format)
    return ShowCustom(owner, {flags, FormattedOrPlain(format, formatted), details});
}

int __cdecl VqMsgBox_CustomEx(HWND owner, UINT flags, const wchar_t* details, const wchar_t* checkText, BOOL* checked,
                              const wchar_t* format, ...)
{
    if ((flags & VQMB_CHECKBOX) && !checked)
        return 0;
    FORMAT_ARGUMENTS(formatted, format, format)
    return ShowCustom(owner, {flags, FormattedOrPlain(format, formatted), details, checkText, checked});
}
