// The object's name, class and flags as the host asks for them, and creating the object.
#include "plugin/object/entry_points.h"

#include "plugin/object/list_editor_plugin.h"
#include "support/kit/result.h"
#include "support/kit/text.h"

namespace
{

constexpr wchar_t kObjectName[] = L"List Editor";
constexpr DWORD kObjectFlags = 0x52;  // For the host to interpret.

}  // namespace

HRESULT WINAPI VqRZLPlug_GetRZLObjectInfo(CLSID* classId, wchar_t* name, int nameSize, DWORD* flags)
{
    CopyText(TextSpan(name, nameSize), kObjectName);
    if (classId)
        *classId = CLSID_ListEditor;
    if (flags)
        *flags = kObjectFlags;
    return S_OK;
}

HRESULT WINAPI VqRZLPlug_CreateRZLObject(IUnknown** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    ComPtr<CListEditorPlugin> created;
    RETURN_IF_FAILED(CListEditorPlugin::Create(created));
    return created->QueryInterface(IID_PPV_ARGS(object));
}
