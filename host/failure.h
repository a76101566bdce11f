// What can go wrong when a song is opened or saved.
#pragma once

#include <windows.h>

namespace host
{

enum class Problem
{
    System,  // See the failure's cause.
    NotMidi,
    Damaged,
    UnsupportedFormat,
    UnsupportedTiming,
    TooLarge,
    Plugin,
};

// Thrown where a song cannot be opened or saved.
struct Failure
{
    Problem problem;
    HRESULT cause = S_OK;
};

}  // namespace host
