// Visual styles, bound at run time so that drawing falls back to the classic look. User-interface thread only.
#pragma once

#include "support/kit/api.h"

#include <cstddef>
#include <uxtheme.h>
#include <vssym32.h>

// Indices into XPTHEME::handles.
enum XPTHEMECLASS
{
    XPTHEME_WINDOW,
    XPTHEME_BUTTON,
    XPTHEME_REBAR,
    XPTHEME_TOOLBAR,
    XPTHEME_STATUS,
    XPTHEME_LISTVIEW,
    XPTHEME_HEADER,
    XPTHEME_PROGRESS,
    XPTHEME_TAB,
    XPTHEME_TRACKBAR,
    XPTHEME_TOOLTIP,
    XPTHEME_TREEVIEW,
    XPTHEME_SPIN,
    XPTHEME_SCROLLBAR,
    XPTHEME_EDIT,
    XPTHEME_COMBOBOX,
    XPTHEME_EXPLORERBAR,
    XPTHEME_CLASS_COUNT
};

// clang-format off
#define XPTHEME_ENTRY_POINTS(X) \
    X(OpenThemeData) X(CloseThemeData) X(DrawThemeBackground) X(DrawThemeText) X(GetThemeBackgroundContentRect) \
    X(GetThemeBackgroundExtent) X(GetThemePartSize) X(GetThemeTextExtent) X(GetThemeTextMetrics) \
    X(GetThemeBackgroundRegion) X(HitTestThemeBackground) X(DrawThemeEdge) X(DrawThemeIcon) X(IsThemePartDefined) \
    X(IsThemeBackgroundPartiallyTransparent) X(GetThemeColor) X(GetThemeMetric) X(GetThemeMargins) X(GetThemeString) \
    X(GetThemeBool) X(GetThemeInt) X(GetThemeEnumValue) X(GetThemePosition) X(GetThemeFont) X(GetThemeRect) \
    X(GetThemeIntList) X(GetThemePropertyOrigin) X(SetWindowTheme) X(GetThemeFilename) X(GetThemeSysColor) \
    X(GetThemeSysColorBrush) X(GetThemeSysBool) X(GetThemeSysSize) X(GetThemeSysFont) X(GetThemeSysString) \
    X(GetThemeSysInt) X(IsThemeActive) X(IsAppThemed) X(GetWindowTheme) X(EnableThemeDialogTexture) \
    X(IsThemeDialogTextureEnabled) X(GetThemeAppProperties) X(SetThemeAppProperties) X(GetCurrentThemeName) \
    X(GetThemeDocumentationProperty) X(DrawThemeParentBackground) X(EnableTheming)
// clang-format on

struct XPTHEME
{
    BOOL themed;   // The handles are open and themed drawing is to be used.
    BOOL enabled;  // The application allows theming.
    HTHEME handles[XPTHEME_CLASS_COUNT];
    HMODULE module;  // Null until initialised; the entry points are all there when it is set.
#define XPTHEME_MEMBER(name) decltype(&::name) name;
    XPTHEME_ENTRY_POINTS(XPTHEME_MEMBER)
#undef XPTHEME_MEMBER

    // Null when the class is to be drawn in the classic look.
    HTHEME Handle(XPTHEMECLASS themeClass) const
    {
        return themed ? handles[themeClass] : nullptr;
    }
};
static_assert(sizeof(XPTHEME) == 268 && offsetof(XPTHEME, module) == 76);

// Fills the record and makes it the process default. With `followApplication` it takes `enabled` from the
// application's theme properties; without, it sets them from `enabled`. S_FALSE on a system without visual styles.
// A record must be cleaned up before its memory goes.
VQAPI HRESULT WINAPI XPTheme_Initialize(XPTHEME* theme, HWND window, BOOL followApplication);
// Empties the record, which stops being the process default, and returns null. Given null, returns the default.
VQAPI XPTHEME* WINAPI XPTheme_Cleanup(XPTHEME* theme);
VQAPI XPTHEME* WINAPI XPTheme_GetDefault();
// Empties the library's own record, sets its `enabled` and clears the process default.
VQAPI BOOL WINAPI XPTheme_Default(BOOL enabled);
// Reopens the handles of the record (null: the process default, and the library's own record).
VQAPI LRESULT WINAPI XPTheme_Handle_WM_THEMECHANGED(XPTHEME* theme, HWND window);
// Draws the check box or radio button that the DFCS_ flags describe; in the classic look when there is no theme.
VQAPI HRESULT WINAPI XPTheme_DrawFrameControl(HDC dc, const RECT* rect, UINT state);

// The library's own record, empty until a control initialises it.
XPTHEME& LibraryTheme();
// What controls paint with: the process default, else the library's own record. Ask again for each paint.
XPTHEME& CurrentTheme();

// A record that cleans itself up.
struct ScopedTheme : XPTHEME
{
    ScopedTheme() : XPTHEME{} {}
    ScopedTheme(const ScopedTheme&) = delete;
    ScopedTheme& operator=(const ScopedTheme&) = delete;
    ~ScopedTheme() { XPTheme_Cleanup(this); }
};
