// Seeded runs: short ones as a rule, and long ones when the environment asks for them.
#pragma once

#include <cstdlib>

inline int NumberFromEnvironment(const char* name, int usual)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : usual;
}

// How many cases to run: TEST_CASES where that is set.
inline int SeededCount(int usual)
{
    return NumberFromEnvironment("TEST_CASES", usual);
}

// TEST_SEED replays a failure, or gives each of several long runs cases of its own.
inline int FirstSeed()
{
    return NumberFromEnvironment("TEST_SEED", 0);
}
