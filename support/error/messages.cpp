// From a code to its message.
#include "resources/strings/errors.h"
#include "support/error/error.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/locale/format.h"

namespace
{

// Two constant tables pair codes with string resources, and callers can register up to 32 tables
// of their own. A message is a context text followed by a reason, which is sought in the
// registered tables first and in the built-in one last. The result stands in one shared buffer, so
// the next message overwrites it.
struct TextRow
{
    DWORD key;
    UINT stringId;
};

#define ERROR_TEXT(code, id, en, de, ja) {static_cast<DWORD>(code), id},
constexpr TextRow kErrorTexts[] = {
#include "resources/error_texts.inc"
};

#define CONTEXT_TEXT(context, id, en, de, ja) {context, id},
constexpr TextRow kContextTexts[] = {
#include "resources/error_contexts.inc"
};

constexpr DWORD kGeneralContext = 0;

std::span<const VQERRORTABLEENTRY> g_addedTables[32];
size_t g_addedTableCount;

wchar_t g_message[kFormatBufferSize + 1];

const wchar_t* FindText(std::span<const TextRow> table, DWORD key)
{
    const auto row = std::ranges::find(table, key, &TextRow::key);
    return row == table.end() ? nullptr : LibraryString(row->stringId);
}

const wchar_t* ContextText(const wchar_t* context)
{
    // A pointer value up to 0xFFFF is taken as a number, so a null context reads as 0, the general
    // one.
    if (!IS_INTRESOURCE(context))
        return context;
    const wchar_t* text = FindText(kContextTexts, LOWORD(context));
    return text ? text : FindText(kContextTexts, kGeneralContext);
}

}  // namespace

HRESULT WINAPI VqErrorHandler_AddErrorTable(const VQERRORTABLEENTRY* entries, int count)
{
    if (g_addedTableCount == std::size(g_addedTables))
        return S_FALSE;
    // Only the pointer and the count are kept, so the array must outlive every lookup. Null or a
    // count below 1 still uses up a slot, as an empty table.
    g_addedTables[g_addedTableCount++] = {entries, entries && count > 0 ? static_cast<size_t>(count) : 0};
    return S_OK;
}

const wchar_t* WINAPI VqErrorHandler_GetHresultString(HRESULT error)
{
    // The table added first wins when two hold the same code, and an added entry hides a built-in
    // one.
    for (const auto table : std::span(g_addedTables, g_addedTableCount))
    {
        if (const auto entry = std::ranges::find(table, error, &VQERRORTABLEENTRY::key); entry != table.end())
            return ResolveText(entry->message);
    }
    return FindText(kErrorTexts, error);
}

const wchar_t* WINAPI VqErrorHandler_GetErrorMessage(const wchar_t* context, HRESULT error, const wchar_t* argument)
{
    // Composed aside, since the context or the argument may be the previous message.
    wchar_t message[std::size(g_message)];
    const int length = FormatText(message, ContextText(context), argument ? argument : L"");
    // After a context text of 20 characters the reason starts at index 20, over the terminator.
    const std::span rest = std::span(message).subspan(length);
    if (const wchar_t* reason = VqErrorHandler_GetHresultString(error))
        CopyText(rest, reason);
    else
        FormatText(rest, LibraryString(IDS_ERROR_MESSAGE_MISSING), error);

    CopyText(g_message, message);
    return g_message;
}
