// Lines for whoever started the program from a terminal; a program of the Windows subsystem has no console of its own.
#pragma once

#include <string>

namespace host
{

// Writes the line and a line break to standard error, or to the console of the parent process.
void PrintError(std::wstring line);

}  // namespace host
