// Counts the standard beeps that the DLL starts, in place of playing them.
#pragma once

#include "tests/kit/import_hook.h"

#include <mmsystem.h>

#include <string_view>
#include <utility>

class BeepCounter
{
public:
    BeepCounter() { s_count = 0; }

    // The beeps since the counter was made, or since the last call.
    int Take() { return std::exchange(s_count, 0); }

private:
    static BOOL WINAPI Play(const wchar_t* alias, UINT flags)
    {
        s_count += alias && std::wstring_view(alias) == L"SystemDefault" && (flags & SND_ASYNC);
        return TRUE;
    }

    static inline int s_count = 0;
    ImportHook m_hook{"sndPlaySoundW", Play};
};
