// The program's start: the command line, the plug-in's module, and either a saved copy or the main window.
#include "host/app/main_window.h"
#include "host/app/standard_error.h"
#include "host/app/texts.h"

#include <commctrl.h>

#include <cstdlib>

namespace host
{
namespace
{

constexpr wchar_t kSyntax[] = L"listhost [song.mid] [--lang en|de|ja] [--save-as OUT]";

int Fail(const CommandLine& line, const std::wstring& message)
{
    PrintError(message);
    if (!line.saveAs)
        MessageBoxW(nullptr, message.c_str(), kProgramName, MB_ICONERROR);
    return EXIT_FAILURE;
}

int SaveCopy(const Environment& environment, const CommandLine& line)
{
    std::optional<Document> document;
    auto failure = Attempt(kCannotOpen, line.song, [&] { document.emplace(environment, line.song); });
    if (!failure)
        failure = Attempt(kCannotSave, *line.saveAs, [&] { document->SaveAs(*line.saveAs); });
    return failure ? Fail(line, *failure) : EXIT_SUCCESS;
}

int Run(const CommandLine& line)
{
    SetProgramLanguage(line.language.value_or(LanguageOf(GetUserDefaultUILanguage())));
    if (!line.understood)
        return Fail(line, kUsage.With(kSyntax));

    // Never from the current folder, which may be wherever the song is.
    const std::unique_ptr<HINSTANCE__, decltype(&FreeLibrary)> module(
        LoadLibraryExW(L"listeditor.dll", nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS), FreeLibrary);
    if (!module)
        return Fail(line, Describe({Problem::Plugin, HRESULT_FROM_WIN32(GetLastError())}));

    SystemDevices devices;
    const Environment environment{module.get(), devices, LocaleOf(ProgramLanguage())};
    if (line.saveAs)
        return SaveCopy(environment, line);

    // The file dialogs change the current folder while they are open.
    std::error_code error;
    const std::filesystem::path song = std::filesystem::absolute(line.song, error);
    return MainWindow(environment, devices).Run(error ? line.song : song) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace host

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int)
{
    const HRESULT started = OleInitialize(nullptr);
    InitCommonControls();
    const int status = host::Run(host::ParseCommandLine({__wargv + 1, __wargv + __argc}));
    if (SUCCEEDED(started))
        OleUninitialize();
    return status;
}
