// What the whole library shares: its own module, the program's, and the language handle of its resources. Start-up
// sets them and shutdown clears them; everything else only reads them.
#pragma once

#include "support/kit/api.h"

// A module, the language to serve its resources in, a cache of its strings and a ring of temporary texts.
using HVQLANG = struct tVQLANG*;

// The module that holds the library's resources; null after shutdown.
HINSTANCE LibraryModule();

HINSTANCE ProgramModule();

// The language handle of the library module. Null when start-up failed, which every language function accepts.
HVQLANG LibraryLang();

namespace instance
{

// For start-up and shutdown. A null program module means the process's executable.
void SetModules(HINSTANCE libraryModule, HINSTANCE programModule);

// Hands the previous handle back, for the caller to close.
HVQLANG ExchangeLibraryLang(HVQLANG lang);

}  // namespace instance
