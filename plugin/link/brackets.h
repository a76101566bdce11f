// Guards for the host's brackets. They nest, and an edit inside another becomes part of the outer one.
#pragma once

#include "plugin/link/host_link.h"

namespace plugin
{

class HostBracket
{
public:
    HostBracket(const HostBracket&) = delete;
    HostBracket& operator=(const HostBracket&) = delete;

    // Whether the host opened the bracket. Only then may its data be reached through the arrow.
    HRESULT Status() const { return m_status; }
    IRZLHostData* operator->() const { return m_data.Get(); }

protected:
    HostBracket(HostLink& host, bool undoable, const wchar_t* label);
    ~HostBracket() { Close(false); }

    HRESULT Close(bool commit);

private:
    HostLink& m_host;
    HRESULT m_status;
    ComPtr<IRZLHostData> m_data;  // Set while the bracket is open.
};

class ReadBracket : public HostBracket
{
public:
    explicit ReadBracket(HostLink& host) : HostBracket(host, false, nullptr) {}

    // Calls `visit(key, record)` for each item of a level below `parent`, in the host's order, for as long
    // as it answers true. `Owner` is TrackInfo, BlockInfo or OwnedEvent.
    template <typename Owner, typename Visit>
    HRESULT ForEach(const RZLItemKey& parent, RZLItemLevel level, DWORD mask, Visit visit) const
    {
        if (FAILED(Status()))
            return Status();
        Owner record;
        DWORD more = 0;
        for (bool first = true; first || more != 0; first = false)
        {
            RZLItemKey key = parent;
            const HRESULT result = first ? (*this)->FindFirst(&key, level, record.Put(), &more, mask)
                                         : (*this)->FindNext(&key, level, record.Put(), &more, mask);
            if (FAILED(result))
                return result;
            if (key != parent && !visit(key, record))
                break;
        }
        return S_OK;
    }
};

// One undoable edit, rolled back unless it is committed.
class HostEdit : public HostBracket
{
public:
    HostEdit(HostLink& host, UINT labelId);

    HRESULT Commit() { return Close(true); }

    // Commits, and answers `result` unless it is the commit that failed.
    HRESULT CommitWith(HRESULT result);
};

}  // namespace plugin
