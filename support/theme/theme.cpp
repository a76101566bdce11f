// Binding the visual-style functions, opening a handle for each control class, theme changes, and themed frames.
#include "support/theme/theme.h"

#include "support/activation/activation.h"
#include "support/kit/handle.h"

#include <utility>

namespace
{

constexpr const wchar_t* kClassNames[XPTHEME_CLASS_COUNT] = {
    L"Window",   L"Button",  L"Rebar",    L"Toolbar", L"Status",    L"ListView", L"Header",   L"Progress",   L"Tab",
    L"Trackbar", L"Tooltip", L"TreeView", L"Spin",    L"Scrollbar", L"Edit",     L"ComboBox", L"ExplorerBar"};

XPTHEME g_libraryTheme;
XPTHEME* g_default;

bool ResolveEntryPoints(XPTHEME& theme)
{
    bool complete = true;
#define RESOLVE(name) complete &= (theme.name = FindExport<decltype(theme.name)>(theme.module, #name)) != nullptr;
    XPTHEME_ENTRY_POINTS(RESOLVE)
#undef RESOLVE
    return complete;
}

bool ControlsAreThemed(const XPTHEME& theme)
{
    return theme.IsThemeActive() && (theme.GetThemeAppProperties() & STAP_ALLOW_CONTROLS);
}

void OpenHandles(XPTHEME& theme, HWND window)
{
    for (int i = 0; i < XPTHEME_CLASS_COUNT; ++i)
        theme.handles[i] = theme.OpenThemeData(window, kClassNames[i]);
    theme.themed = TRUE;
}

void CloseHandles(XPTHEME& theme)
{
    for (HTHEME& handle : theme.handles)
    {
        if (handle)
            theme.CloseThemeData(std::exchange(handle, nullptr));
    }
    theme.themed = FALSE;
}

void ReopenHandles(XPTHEME& theme, HWND window)
{
    if (!theme.module)
        return;
    CloseHandles(theme);
    if (ControlsAreThemed(theme))
        OpenHandles(theme, window);
}

// Settles `enabled` against the application's theme properties, and returns whether to draw themed.
bool Negotiate(XPTHEME& theme, bool followApplication)
{
    if (followApplication)
    {
        theme.enabled = theme.GetThemeAppProperties() != 0;
        return ControlsAreThemed(theme);
    }
    if (!theme.enabled)
    {
        theme.SetThemeAppProperties(0);
        return false;
    }
    if (!theme.IsThemeActive())
        return false;
    theme.SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS | STAP_ALLOW_WEBCONTENT);
    return true;
}

// Radio buttons number their states as check boxes do.
int ButtonState(UINT flags)
{
    const bool checked = flags & DFCS_CHECKED;
    if (flags & DFCS_INACTIVE)
        return checked ? CBS_CHECKEDDISABLED : CBS_UNCHECKEDDISABLED;
    if (flags & DFCS_PUSHED)
        return checked ? CBS_CHECKEDPRESSED : CBS_UNCHECKEDPRESSED;
    return checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
}

}  // namespace

XPTHEME& LibraryTheme()
{
    return g_libraryTheme;
}

XPTHEME& CurrentTheme()
{
    return g_default ? *g_default : g_libraryTheme;
}

HRESULT WINAPI XPTheme_Initialize(XPTHEME* theme, HWND window, BOOL followApplication)
{
    if (!theme)
        return E_POINTER;
    const BOOL enabled = theme->enabled;
    // Any other record may be uninitialised memory.
    if (theme == g_default || theme == &g_libraryTheme)
        XPTheme_Cleanup(theme);
    *theme = {};

    theme->module = LoadSystemLibrary(L"UxTheme.dll");
    if (!theme->module)
        return S_FALSE;
    if (!ResolveEntryPoints(*theme))
    {
        XPTheme_Cleanup(theme);
        g_default = nullptr;
        return E_UNEXPECTED;
    }

    theme->enabled = enabled;
    if (Negotiate(*theme, followApplication))
        OpenHandles(*theme, window);
    g_default = theme;
    return S_OK;
}

XPTHEME* WINAPI XPTheme_Cleanup(XPTHEME* theme)
{
    if (!theme)
        return g_default;
    if (theme->module)
    {
        CloseHandles(*theme);
        FreeLibrary(theme->module);
    }
    *theme = {};
    if (theme == g_default)
        g_default = nullptr;
    return nullptr;
}

XPTHEME* WINAPI XPTheme_GetDefault()
{
    return g_default;
}

BOOL WINAPI XPTheme_Default(BOOL enabled)
{
    XPTheme_Cleanup(&g_libraryTheme);
    g_libraryTheme.enabled = enabled;
    g_default = nullptr;
    return enabled;
}

LRESULT WINAPI XPTheme_Handle_WM_THEMECHANGED(XPTHEME* theme, HWND window)
{
    // The controls pass null. They fall back on the library's record when the default goes, so it has to keep up.
    if (!theme && g_default != &g_libraryTheme)
        ReopenHandles(g_libraryTheme, window);
    if (XPTHEME* record = theme ? theme : g_default)
        ReopenHandles(*record, window);
    return 0;
}

HRESULT WINAPI XPTheme_DrawFrameControl(HDC dc, const RECT* rect, UINT state)
{
    const XPTHEME& theme = CurrentTheme();
    if (const HTHEME button = theme.Handle(XPTHEME_BUTTON))
    {
        const int part = state & DFCS_BUTTONRADIO ? BP_RADIOBUTTON : BP_CHECKBOX;
        return theme.DrawThemeBackground(button, dc, part, ButtonState(state), rect, nullptr);
    }
    RECT area = *rect;
    return DrawFrameControl(dc, &area, DFC_BUTTON, state) ? S_OK : E_FAIL;
}
