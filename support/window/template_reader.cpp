// Finding a dialog template by name and unpacking it, in either form, into records in one block.
#include "support/kit/result.h"
#include "support/language/resources.h"
#include "support/memory/memory.h"
#include "support/window/dialog_template.h"
#include "support/window/template_format.h"

#include <cstring>
#include <span>

using namespace dialog_template;

namespace
{

// Hands out a range of bytes piece by piece, and throws at its end.
template <class Byte>
class Cursor
{
public:
    Cursor(Byte* start, size_t size) : m_bytes(start, size) {}

    Byte* Take(size_t size)
    {
        if (m_used + size > m_bytes.size())
            throw std::out_of_range("damaged dialog template");
        return m_bytes.data() + std::exchange(m_used, m_used + size);
    }

    Byte* Here() { return Take(0); }
    void Align(size_t boundary) { Take((boundary - m_used % boundary) % boundary); }

private:
    std::span<Byte> m_bytes;
    size_t m_used = 0;
};

// Reads a template into records. The block takes the records first, then whatever they point to.
class Unpacker
{
public:
    Unpacker(Cursor<const BYTE> source, Cursor<BYTE> block) : m_source(source), m_block(block) {}

    // Returns the size of the records.
    DWORD Run()
    {
        tVQDLGTEMPLATEEX& dialog = Records<tVQDLGTEMPLATEEX>(1).front();
        ReadFixedPart(dialog);
        const std::span items = Records<tVQDLGITEMEX>(dialog.itemCount);
        dialog.menu = Name();
        dialog.windowClass = Name();
        dialog.title = Name();
        if (dialog.style & DS_SETFONT)
            ReadFont(dialog);
        for (tVQDLGITEMEX& item : items)
            ReadItem(item);
        return sizeof dialog + items.size_bytes();
    }

private:
    template <class Record>
    std::span<Record> Records(size_t count)
    {
        return {reinterpret_cast<Record*>(m_block.Take(count * sizeof(Record))), count};
    }

    void Fields(auto&... fields) { (std::memcpy(&fields, m_source.Take(sizeof fields), sizeof fields), ...); }

    WORD Word()
    {
        WORD word;
        Fields(word);
        return word;
    }

    const void* Keep(const void* data, size_t size)
    {
        m_block.Align(sizeof(WORD));
        return std::memcpy(m_block.Take(size), data, size);
    }

    // A text, a number, or null for neither.
    const wchar_t* Name()
    {
        const BYTE* start = m_source.Here();
        const WORD first = Word();
        if (first == 0)
            return nullptr;
        if (first == kOrdinalMark)
            return MAKEINTRESOURCEW(Word());
        while (Word() != 0)
            continue;
        return static_cast<const wchar_t*>(Keep(start, m_source.Here() - start));
    }

    void ReadFixedPart(tVQDLGTEMPLATEEX& dialog)
    {
        Fields(dialog.style);
        m_extended = dialog.style == static_cast<DWORD>(MAKELONG(kExtendedVersion, kExtendedSignature));
        if (m_extended)
            Fields(dialog.helpId, dialog.exStyle, dialog.style);
        else
            Fields(dialog.exStyle);
        Fields(dialog.itemCount, dialog.x, dialog.y, dialog.cx, dialog.cy);
    }

    void ReadFont(tVQDLGTEMPLATEEX& dialog)
    {
        dialog.pointSize = Word();
        dialog.weight = FW_NORMAL;
        dialog.charset = DEFAULT_CHARSET;
        if (m_extended)
            Fields(dialog.weight, dialog.italic, dialog.charset);
        dialog.face = Name();
        if (dialog.pointSize == kDefaultPointSize && !IS_INTRESOURCE(dialog.face) &&
            lstrcmpiW(dialog.face, kDefaultFace) == 0)
            dialog.face = nullptr;
    }

    void ReadItem(tVQDLGITEMEX& item)
    {
        m_source.Align(sizeof(DWORD));
        if (m_extended)
        {
            Fields(item.helpId, item.exStyle, item.style, item.x, item.y, item.cx, item.cy, item.id);
        }
        else
        {
            Fields(item.style, item.exStyle, item.x, item.y, item.cx, item.cy);
            item.id = Word();
        }
        item.windowClass = Name();
        item.title = Name();
        item.dataSize = Word();
        if (item.dataSize)
            item.data = Keep(m_source.Take(item.dataSize), item.dataSize);
    }

    Cursor<const BYTE> m_source;
    Cursor<BYTE> m_block;
    bool m_extended = false;
};

}  // namespace

DWORD WINAPI VqDialogTemplateFromRCID(HVQLANG lang, const wchar_t* name, const DLGTEMPLATE** found)
{
    DWORD size = 0;
    *found = static_cast<const DLGTEMPLATE*>(LockResource(VqLoadResourceCustom(lang, name, RT_DIALOG, &size)));
    return *found ? size : 0;
}

DWORD WINAPI VqMapDialogTemplate(const DLGTEMPLATE* source, DWORD size, tVQDLGTEMPLATEEX** mapped)
try
{
    if (mapped)
        *mapped = nullptr;
    if (!source || !mapped || size == 0 || size > MAXLONG)
        return 0;

    // No record is more than twice the size of the shortest entry that it can come from.
    const DWORD blockSize = 2 * size;
    UniqueBlock<BYTE> block(static_cast<BYTE*>(VqMemAlloc(blockSize)));
    if (!block)
        return 0;
    const DWORD recordsSize = Unpacker({reinterpret_cast<const BYTE*>(source), size}, {block.Get(), blockSize}).Run();
    *mapped = reinterpret_cast<tVQDLGTEMPLATEEX*>(block.Release());
    return recordsSize;
}
CATCH_RETURN(0)
