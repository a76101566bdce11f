// The ring that hands out short-lived texts without allocating.
#include "support/language/language_record.h"
#include "support/text/strings.h"

namespace
{

// The longest text that a slot takes. The ring starts again when less than this is left.
constexpr int kReserve = 1024;

}  // namespace

wchar_t* WINAPI VqGetTempStringBuffer(HVQLANG lang, int length)
{
    if (!lang || length < 0 || length > kReserve)
        return nullptr;

    LockGuard lock(lang->lock);
    if (lang->ringPosition > lang->ringSize - kReserve)
        lang->ringPosition = 0;
    wchar_t* slot = lang->ring.Get() + lang->ringPosition;
    if (length == 0)
        *slot = L'\0';
    lang->ringPosition = (lang->ringPosition + length + 2) & ~1UL;
    return slot;
}

const wchar_t* WINAPI VqGetWideFromPrintString(HVQLANG lang, const wchar_t* text)
{
    return lang ? text : L"";
}

const wchar_t* WINAPI VqGetPrintFromWideString(HVQLANG lang, const wchar_t* text)
{
    return VqGetWideFromPrintString(lang, text);
}

const char* WINAPI VqGetMultiByteFromPrintString(HVQLANG lang, const wchar_t* text)
{
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    auto* slot = reinterpret_cast<char*>(VqGetTempStringBuffer(lang, bytes / sizeof(wchar_t)));
    return VqWideToMultiByte(slot, text, bytes) ? slot : "";
}

const wchar_t* WINAPI VqGetPrintFromMultiByteString(HVQLANG lang, const char* text)
{
    const int size = MultiByteToWideChar(CP_ACP, MB_PRECOMPOSED, text, -1, nullptr, 0);
    wchar_t* slot = VqGetTempStringBuffer(lang, size - 1);
    return VqMultiByteToWide(slot, text, size) ? slot : L"";
}
