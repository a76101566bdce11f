// The modules and the language handle themselves, with the calls by which start-up and shutdown set them.
#include "support/instance/instance.h"

#include <utility>

namespace
{

HINSTANCE g_libraryModule;
HINSTANCE g_programModule;
HVQLANG g_libraryLang;

}  // namespace

HINSTANCE LibraryModule()
{
    return g_libraryModule;
}

HINSTANCE ProgramModule()
{
    return g_programModule;
}

HVQLANG LibraryLang()
{
    return g_libraryLang;
}

namespace instance
{

void SetModules(HINSTANCE libraryModule, HINSTANCE programModule)
{
    g_libraryModule = libraryModule;
    g_programModule = programModule ? programModule : GetModuleHandleW(nullptr);
}

HVQLANG ExchangeLibraryLang(HVQLANG lang)
{
    return std::exchange(g_libraryLang, lang);
}

}  // namespace instance
