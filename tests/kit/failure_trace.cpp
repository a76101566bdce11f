// Writing what the module traced before a failed check.
#include "tests/kit/failure_trace.h"

#include <cstdio>

// Prints the failures in the order that the trace gives them, and adds a closing line only if some
// were missed.
void WriteFailureTrace(std::ostream& stream, const FailureTrace& trace, const char* indent)
{
    for (const TracedFailure& failure : trace.Failures())
    {
        // The sizeof counts the terminating null, so the 11 bytes just fit "0x" and eight digits.
        char result[sizeof "0x80004005"];
        std::snprintf(result, sizeof result, "0x%08lX", static_cast<unsigned long>(failure.result));
        stream << indent << failure.file << ':' << failure.line << ": " << result << ' ' << failure.expression << '\n';
    }
    if (trace.missed)
        stream << indent << "and " << trace.missed << " not traced, while every ring was held by a running thread\n";
}
