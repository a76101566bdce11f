// Finding resources in the language instance or the module, and the dialogs, menus, images and data loaded from them.
#include "support/language/resources.h"

#include "support/activation/activation.h"
#include "support/instance/instance.h"
#include "support/kit/geometry.h"
#include "support/language/language_record.h"

using namespace language;

namespace
{

constexpr ULONG_PTR kFirstSystemCursor = 0x7F00;

Resource FindInModule(HVQLANG lang, const wchar_t* name, const wchar_t* type)
{
    return {ModuleOf(lang), FindResourceW(ModuleOf(lang), name, type)};
}

// Windows reads a resource relative to the instance it is given, so that has to be the one it was found in.
HINSTANCE InstanceHolding(HVQLANG lang, HRSRC resource)
{
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(resource, &region, sizeof region);
    return region.AllocationBase == ModuleOf(lang) ? ModuleOf(lang) : VqLang_InstFromLang(lang);
}

void RemoveMarkers(HMENU menu, bool isPopup)
{
    for (int position = 0; position < GetMenuItemCount(menu); ++position)
    {
        wchar_t text[MAX_PATH];
        if (const HMENU popup = GetSubMenu(menu, position))
        {
            RemoveMarkers(popup, true);
        }
        else if (isPopup && GetMenuStringW(menu, position, text, MAX_PATH, MF_BYPOSITION) &&
                 std::wstring_view(text).starts_with(kMarker))
        {
            const MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_STRING, .dwTypeData = text + kMarker.size()};
            SetMenuItemInfoW(menu, position, TRUE, &item);
        }
    }
}

}  // namespace

Resource language::FindLocalized(HVQLANG lang, const wchar_t* name, const wchar_t* type)
{
    if (const HINSTANCE instance = InstanceInUse(lang))
        return {instance, FindResourceExW(instance, type, name, LANGIDFROMLCID(lang->lcid))};

    // Left to itself, a newer Windows picks the language of its own interface, whatever the thread's locale is.
    if (VqLang_IsLCIDEnglish(VqLang_GetLCID(lang)))
        return {lang->module, FindResourceExW(lang->module, type, name, LCID_ENGLISH)};
    return {};
}

HWND WINAPI VqCreateDialogParam(HVQLANG lang, const wchar_t* name, HWND parent, DLGPROC procedure, LPARAM param)
{
    const ActivationScope activation;
    const Resource localized = FindLocalized(lang, name, RT_DIALOG);
    if (const auto* dialog = localized.Data<DLGTEMPLATE>())
    {
        const HWND window = CreateDialogIndirectParamW(localized.instance, dialog, parent, procedure, param);
        if (window || !InstanceInUse(lang))
            return window;
    }
    return CreateDialogParamW(ModuleOf(lang), name, parent, procedure, param);
}

HWND WINAPI VqCreateDialogIndirectParam(HVQLANG lang, const DLGTEMPLATE* dialog, HWND parent, DLGPROC procedure,
                                        LPARAM param)
{
    const ActivationScope activation;
    if (const HINSTANCE instance = InstanceInUse(lang))
    {
        if (const HWND window = CreateDialogIndirectParamW(instance, dialog, parent, procedure, param))
            return window;
    }
    return CreateDialogIndirectParamW(ModuleOf(lang), dialog, parent, procedure, param);
}

INT_PTR WINAPI VqDialogBoxParam(HVQLANG lang, const wchar_t* name, HWND parent, DLGPROC procedure, LPARAM param)
{
    const ActivationScope activation;
    const Resource localized = FindLocalized(lang, name, RT_DIALOG);
    if (const auto* dialog = localized.Data<DLGTEMPLATE>())
    {
        const INT_PTR result = DialogBoxIndirectParamW(localized.instance, dialog, parent, procedure, param);
        if (result >= 0 || !InstanceInUse(lang))
            return result;
    }
    return DialogBoxParamW(ModuleOf(lang), name, parent, procedure, param);
}

INT_PTR WINAPI VqDialogBoxIndirectParam(HVQLANG lang, const DLGTEMPLATE* dialog, HWND parent, DLGPROC procedure,
                                        LPARAM param)
{
    return InModuleContext(DialogBoxIndirectParamW, ModuleOf(lang), dialog, parent, procedure, param);
}

BOOL WINAPI VqGetDialogSize(HVQLANG lang, UINT id, DLGPROC procedure, LPARAM param, SIZE* size)
{
    const UniqueWindow dialog(VqCreateDialogParam(lang, MAKEINTRESOURCEW(id), GetDesktopWindow(), procedure, param));
    if (!dialog || !size)
        return FALSE;
    const RECT bounds = WindowRect(dialog.Get());
    *size = {Width(bounds), Height(bounds)};
    return TRUE;
}

HACCEL WINAPI VqLoadAccelerators(HVQLANG lang, const wchar_t* name)
{
    const HINSTANCE instance = InstanceInUse(lang);
    const HACCEL table = instance ? LoadAcceleratorsW(instance, name) : nullptr;
    return table ? table : LoadAcceleratorsW(ModuleOf(lang), name);
}

HMENU WINAPI VqLoadMenu(HVQLANG lang, const wchar_t* name)
{
    const void* localized = FindLocalized(lang, name, RT_MENU).Data<void>();
    HMENU menu = localized ? LoadMenuIndirectW(localized) : nullptr;
    if (!menu)
        menu = LoadMenuW(ModuleOf(lang), name);
    if (menu)
        RemoveMarkers(menu, false);
    return menu;
}

HGLOBAL WINAPI VqLoadResourceCustom(HVQLANG lang, const wchar_t* name, const wchar_t* type, DWORD* size)
{
    Resource resource = FindLocalized(lang, name, type);
    if (!resource.Load())
        resource = FindInModule(lang, name, type);
    if (size)
        *size = resource.Size();
    return resource.Load();
}

HRSRC WINAPI VqFindResource(HVQLANG lang, const wchar_t* name, const wchar_t* type)
{
    return VqFindResourceMulti(lang, name, &type, 1, nullptr);
}

HRSRC WINAPI VqFindResourceMulti(HVQLANG lang, const wchar_t* name, const wchar_t* const* types, int count, int* index)
{
    for (const auto find : {FindLocalized, FindInModule})
    {
        for (int i = 0; i < count; ++i)
        {
            if (const Resource resource = find(lang, name, types[i]))
            {
                if (index)
                    *index = i;
                return resource.handle;
            }
        }
    }
    return nullptr;
}

HGLOBAL WINAPI VqLoadResource(HVQLANG lang, HRSRC resource)
{
    return Resource{InstanceHolding(lang, resource), resource}.Load();
}

DWORD WINAPI VqSizeofResource(HVQLANG lang, HRSRC resource)
{
    return Resource{InstanceHolding(lang, resource), resource}.Size();
}

HINSTANCE WINAPI VqFindResInstance(HVQLANG lang, const wchar_t* name, const wchar_t* type)
{
    const Resource localized = FindLocalized(lang, name, type);
    return localized ? localized.instance : ModuleOf(lang);
}

HBITMAP WINAPI VqLoadBitmap(HVQLANG lang, const wchar_t* name)
{
    return LoadBitmapW(ModuleOf(lang), name);
}

HICON WINAPI VqLoadIcon(HVQLANG lang, const wchar_t* name)
{
    return LoadIconW(ModuleOf(lang), name);
}

HANDLE WINAPI VqLoadImage(HVQLANG lang, const wchar_t* name, UINT type, int width, int height, UINT flags)
{
    return LoadImageW(ModuleOf(lang), name, type, width, height, flags);
}

HIMAGELIST WINAPI VqImageList_LoadImage(HVQLANG lang, const wchar_t* name, int width, int grow, COLORREF mask,
                                        UINT type, UINT flags)
{
    return ImageList_LoadImageW(ModuleOf(lang), name, width, grow, mask, type, flags);
}

HCURSOR WINAPI VqLoadCursor(HVQLANG lang, const wchar_t* name)
{
    if (lang)
        return LoadCursorW(lang->module, name);
    const bool isSystem = IS_INTRESOURCE(name) && reinterpret_cast<ULONG_PTR>(name) >= kFirstSystemCursor;
    return LoadCursorW(isSystem ? nullptr : LibraryModule(), name);
}
