// Seeded damage to what comes from outside. It must end in a clear error or a harmless result.
#pragma once

#include "tests/fixtures/seeded.h"
#include "tests/fixtures/test.h"

#include <cstdio>
#include <cstring>
#include <random>

using Random = std::mt19937;

template <class Range>
auto OneOf(Random& random, const Range& choices)
{
    return std::data(choices)[random() % std::size(choices)];
}

template <class T>
T OneOf(Random& random, std::initializer_list<T> choices)
{
    return OneOf<std::initializer_list<T>>(random, choices);
}

// Mostly from the edges of the ranges that fields have.
inline DWORD AwkwardNumber(Random& random)
{
    const int bits = OneOf(random, {0, 1, 3, 4, 7, 8, 14, 16, 24, 31, 32});
    return random() % 4 ? static_cast<DWORD>((1ULL << bits) - random() % 3) : random() >> random() % 32;
}

// One to three times: bytes are changed, dropped or repeated, or the end is cut off.
template <class Bytes>
Bytes Damaged(Random& random, Bytes bytes)
{
    for (int left = 1 + random() % 3; left > 0 && !bytes.empty(); --left)
    {
        const size_t at = random() % bytes.size();
        const size_t length = std::min<size_t>(1 + random() % 8, bytes.size() - at);
        const auto start = bytes.begin() + at;
        const Bytes piece(start, start + length);
        const DWORD number = AwkwardNumber(random);
        switch (random() % 10)
        {
        case 0: bytes.resize(at); break;
        case 1: bytes.erase(start, start + length); break;
        case 2: bytes.insert(start, piece.begin(), piece.end()); break;
        case 3:
        case 4: std::memcpy(&*start, &number, std::min(length, sizeof number)); break;
        case 5:
        case 6: *start = LOBYTE(number); break;
        default: *start ^= 1 << random() % 8; break;
        }
    }
    return bytes;
}

// Runs a case for each seed. It answers whether its input was taken, which some must be and some not, or the damage
// reaches nothing.
template <class Case>
void ForEachSeed(const char* subject, int usualCount, Case run)
{
    const int count = SeededCount(usualCount);
    int taken = 0;
    for (int seed = FirstSeed(); seed < FirstSeed() + count; ++seed)
    {
        // After a crash or a hang, scripts/lib/run-test shows the last of these lines.
        std::printf("[running] %s, seed %d\n", subject, seed);
        std::fflush(stdout);
        CAPTURE(seed);
        Random random(seed);
        taken += run(random);
    }
    std::printf("%s: %d of %d taken\n", subject, taken, count);
    if (count >= usualCount)
        CHECK((taken > 0 && taken < count));
}
