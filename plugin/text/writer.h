// The last step of every event formatter.
#pragma once

#include "resources/strings/event_text.h"
#include "support/kit/text.h"
#include "support/language/language.h"
#include "support/locale/format.h"

namespace event_text
{

// Empties a buffer and then adds text to it, cut to fit. Only the string table ever supplies a format.
class Writer
{
public:
    explicit Writer(std::span<wchar_t> buffer) : m_rest(buffer) { CopyText(buffer, L""); }

    // Characters that still fit.
    size_t Room() const { return m_rest.empty() ? 0 : m_rest.size() - 1; }

    // All return S_OK, for the formatter to pass on.
    HRESULT Text(std::wstring_view text) { return Advance(CopyText(m_rest, text)); }
    HRESULT Name(UINT id) { return Text(LibraryString(id)); }
    HRESULT Number(int value) { return Format(IDS_EVENT_NUMBER, value); }

    template <typename... Arguments>
    HRESULT Format(UINT id, Arguments... arguments)
    {
        return Advance(FormatText(m_rest, LibraryString(id), arguments...));
    }

private:
    HRESULT Advance(size_t length)
    {
        m_rest = m_rest.subspan(length);
        return S_OK;
    }

    std::span<wchar_t> m_rest;
};

}  // namespace event_text
