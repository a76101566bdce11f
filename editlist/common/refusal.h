// Input that the editor cannot take is refused as in any Windows program: with the standard beep, while the control
// goes on showing what it showed before.
#pragma once

#include "plugin/text/event_fields.h"
#include "support/platform/platform.h"

namespace editlist
{

inline void SignalRefusal()
{
    VqBeep(VQBEEP_DEFAULT);
}

// Passes the answer of a parser on, and is heard when it refused the text.
inline HRESULT HeardIfRefused(HRESULT answer)
{
    if (answer == kTextRefused)
        SignalRefusal();
    return answer;
}

}  // namespace editlist
