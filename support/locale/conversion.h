// One printf conversion of the formatter. It is taken apart and checked here, so that the runtime is only ever handed
// a conversion that we have put together ourselves: never %n, and never one that reads another type than it is given.
#pragma once

#include "support/kit/text.h"

#include <cstdarg>
#include <optional>
#include <string_view>

namespace format
{

struct Conversion
{
    std::wstring_view flags;
    int width = 0;
    std::optional<int> precision;
    std::wstring_view size;  // Such as "h" or "I64".
    wchar_t letter = 0;
    bool localised = false;
};

// `modifiers` is what stands between the introducer and the letter. Empty when printf would not understand it.
std::optional<Conversion> ParseConversion(std::wstring_view modifiers, wchar_t letter, bool localised);

// Takes the conversion's argument and writes it.
void WriteConversion(TextWriter& out, const Conversion& conversion, va_list& arguments);

}  // namespace format
