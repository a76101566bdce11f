// Showing where the failures of the checked build began, when a case fails or the program crashes.
#pragma once

#include "support/kit/trace.h"

#include <ostream>

// Writes `trace` a failure to a line, oldest first, each after `indent` and in the form "file:line: 0x80004005 text",
// as doctest names a place, then how many failures found no ring.
void WriteFailureTrace(std::ostream& stream, const FailureTrace& trace, const char* indent);
