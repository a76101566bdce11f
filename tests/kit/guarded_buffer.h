// Memory set against a page that cannot be touched, so that one access too far faults at once.
#pragma once

#include <cstddef>
#include <span>

enum class Guard
{
    After,   // The byte after the last one faults.
    Before,  // The byte before the first one faults.
};

class GuardedBytes
{
public:
    GuardedBytes(size_t size, Guard guard);
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;
    ~GuardedBytes();

    void* Data() const { return m_data; }

private:
    std::byte* m_region;
    std::byte* m_data;
};

// A span of `count` zeroed elements that owns its memory.
template <class T>
class GuardedBuffer : GuardedBytes, public std::span<T>
{
public:
    explicit GuardedBuffer(size_t count, Guard guard = Guard::After)
        : GuardedBytes(count * sizeof(T), guard), std::span<T>(static_cast<T*>(Data()), count)
    {}
};
