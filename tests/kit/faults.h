// Ending a run at a fault in our own code, which Windows would pass over inside a window procedure.
#pragma once

#include <windows.h>

// From now on, a fault in this program or in listeditor.dll, and any exception that nobody handles, prints the
// exception, its address and the failures that its thread traced, and ends the process with `status`.
void EndRunOnFaults(UINT status);
