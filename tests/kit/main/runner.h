// The test programs' entry.
#pragma once

// Runs the test cases that the command line selects, and returns the program's exit code.
int RunTests(int argc, char** argv);
