// How the module marks what it exports.
#pragma once

#include <windows.h>

// Classes and overloaded functions, which keep C++ linkage.
#define VQEXPORT __declspec(dllexport)

// Everything else. The linker takes the @n off, so the names come out undecorated.
#define VQAPI extern "C" VQEXPORT
