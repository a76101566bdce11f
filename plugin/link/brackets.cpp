// Opening a bracket on the host and closing it once, keeping or dropping what was done inside.
#include "plugin/link/brackets.h"

#include "support/kit/result.h"
#include "support/language/language.h"

namespace plugin
{

HostBracket::HostBracket(HostLink& host, bool undoable, const wchar_t* label)
    : m_host(host), m_status(host.BeginHostEdit(undoable, label))
{
    if (SUCCEEDED(m_status))
        m_data = host.Data();
}

HRESULT HostBracket::Close(bool commit)
{
    if (!m_data)
        return E_UNEXPECTED;
    m_data.Reset();
    return m_host.EndHostEdit(commit);
}

HostEdit::HostEdit(HostLink& host, UINT labelId) : HostBracket(host, true, LibraryString(labelId)) {}

HRESULT HostEdit::CommitWith(HRESULT result)
{
    RETURN_IF_FAILED(Commit());
    return result;
}

}  // namespace plugin
