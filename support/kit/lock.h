// Locks for what more than one thread reaches: a critical section and the guard that holds one for a scope.
#pragma once

#include <windows.h>

// A lock that its holder may take again.
class CriticalSection
{
public:
    CriticalSection() { InitializeCriticalSection(&m_section); }
    CriticalSection(const CriticalSection&) = delete;
    CriticalSection& operator=(const CriticalSection&) = delete;
    ~CriticalSection() { DeleteCriticalSection(&m_section); }

    operator CRITICAL_SECTION*() { return &m_section; }

private:
    CRITICAL_SECTION m_section;
};

// Holds a lock for a scope. A null lock holds nothing.
class [[nodiscard]] LockGuard
{
public:
    explicit LockGuard(CRITICAL_SECTION* section) : m_section(section)
    {
        if (m_section)
            EnterCriticalSection(m_section);
    }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;
    ~LockGuard()
    {
        if (m_section)
            LeaveCriticalSection(m_section);
    }

private:
    CRITICAL_SECTION* m_section;
};
