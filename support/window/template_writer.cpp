// Measuring and then writing a template, in either form, from the records and their items.
#include "support/kit/text.h"
#include "support/memory/memory.h"
#include "support/window/dialog_template.h"
#include "support/window/template_format.h"

#include <cstring>

using namespace dialog_template;

namespace
{

constexpr WORD kMaxStandardItems = 256;

// Without a block, it only measures.
class Writer
{
public:
    Writer(HVQLANG lang, void* block) : m_lang(lang), m_block(static_cast<BYTE*>(block)) {}

    DWORD Size() const { return m_size; }

    void Bytes(const void* data, size_t size)
    {
        if (m_block && size)
            std::memcpy(m_block + m_size, data, size);
        m_size += size;
    }

    // Each at the width of its type.
    void Fields(auto... values) { (Bytes(&values, sizeof values), ...); }

    void Align() { m_size = (m_size + 3) & ~3u; }

    // A text, or the string that an id stands for.
    void Text(const wchar_t* field)
    {
        const std::wstring_view text =
            TextView(field && IS_INTRESOURCE(field) ? VqGetString(m_lang, Number(field)) : field);
        Bytes(text.data(), (text.size() + 1) * sizeof(wchar_t));
    }

    // A text, or a number that stays one.
    void Name(const wchar_t* field)
    {
        if (field && IS_INTRESOURCE(field))
            Fields(kOrdinalMark, Number(field));
        else
            Text(field);
    }

private:
    static WORD Number(const wchar_t* field) { return LOWORD(field); }

    HVQLANG m_lang;
    BYTE* m_block;
    DWORD m_size = 0;
};

void Write(Writer& out, const tVQDLGTEMPLATE& dialog, const tVQDLGITEM* items)
{
    const WORD count = std::min(dialog.itemCount, kMaxStandardItems);
    out.Fields(dialog.style, dialog.exStyle, count, dialog.x, dialog.y, dialog.cx, dialog.cy);
    out.Name(MAKEINTRESOURCEW(dialog.menuId));
    out.Name(MAKEINTRESOURCEW(dialog.classAtom));
    out.Text(dialog.title);
    if (dialog.style & DS_SETFONT)
    {
        out.Fields(static_cast<WORD>(dialog.face ? dialog.pointSize : kDefaultPointSize));
        out.Text(dialog.face ? dialog.face : kDefaultFace);
    }

    for (const tVQDLGITEM& item : std::span(items, count))
    {
        out.Align();
        out.Fields(item.style, item.exStyle, item.x, item.y, item.cx, item.cy, item.id);
        out.Name(item.windowClass);
        out.Text(item.title);
        out.Fields(WORD{0});  // No creation data.
    }
}

void Write(Writer& out, const tVQDLGTEMPLATEEX& dialog, const tVQDLGITEMEX* items)
{
    out.Fields(kExtendedVersion, kExtendedSignature, dialog.helpId, dialog.exStyle, dialog.style, dialog.itemCount);
    out.Fields(dialog.x, dialog.y, dialog.cx, dialog.cy);
    out.Name(dialog.menu);
    out.Name(dialog.windowClass);
    out.Text(dialog.title);
    if (dialog.style & DS_SETFONT)
    {
        if (dialog.face)
            out.Fields(dialog.pointSize, dialog.weight, dialog.italic, dialog.charset);
        else
            out.Fields(kDefaultPointSize, WORD{FW_NORMAL}, BYTE{FALSE}, BYTE{DEFAULT_CHARSET});
        out.Text(dialog.face ? dialog.face : kDefaultFace);
    }

    for (const tVQDLGITEMEX& item : std::span(items, dialog.itemCount))
    {
        out.Align();
        out.Fields(item.helpId, item.exStyle, item.style, item.x, item.y, item.cx, item.cy, item.id);
        out.Name(item.windowClass);
        out.Text(item.title);
        const WORD dataSize = item.data ? item.dataSize : 0;
        out.Fields(dataSize);
        out.Bytes(item.data, dataSize);
    }
}

DLGTEMPLATE* Create(HVQLANG lang, const auto& dialog, const auto* items, DWORD* size)
{
    Writer measure(lang, nullptr);
    Write(measure, dialog, items);

    void* block = VqMemAlloc(measure.Size());
    Writer out(lang, block);
    Write(out, dialog, items);
    if (size)
        *size = block ? out.Size() : 0;
    return static_cast<DLGTEMPLATE*>(block);
}

}  // namespace

DLGTEMPLATE* WINAPI VqCreateDialogTemplate(HVQLANG lang, const tVQDLGTEMPLATE* dialog, const tVQDLGITEM* items)
{
    return Create(lang, *dialog, items, nullptr);
}

DLGTEMPLATE* WINAPI VqCreateDialogTemplateEx(HVQLANG lang, const tVQDLGTEMPLATEEX* dialog, const tVQDLGITEMEX* items,
                                             DWORD* size)
{
    return Create(lang, *dialog, items, size);
}
