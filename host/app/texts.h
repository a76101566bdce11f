// The program's own texts. The page's come from the plug-in.
#pragma once

#include "host/command_line.h"
#include "host/failure.h"

#include <string>

namespace host
{

void SetProgramLanguage(Language language);
Language ProgramLanguage();

// A text in each of the program's languages. A row that lacks one does not compile, and neither does a language that
// Get does not choose.
class Text
{
public:
    constexpr Text(const wchar_t* english, const wchar_t* german, const wchar_t* japanese)
        : m_english(english), m_german(german), m_japanese(japanese)
    {}

    // In the program's language.
    const wchar_t* Get() const;

    // With the argument in the place of "{}".
    std::wstring With(std::wstring_view argument) const;

private:
    const wchar_t* m_english;
    const wchar_t* m_german;
    const wchar_t* m_japanese;
};

constexpr wchar_t kProgramName[] = L"List Editor";

constexpr Text kDemoName{L"Demo Song", L"Demosong", L"デモ ソング"};
constexpr Text kMidiFiles{L"MIDI files", L"MIDI-Dateien", L"MIDI ファイル"};
constexpr Text kAllFiles{L"All files", L"Alle Dateien", L"すべてのファイル"};
constexpr Text kAskToSave{L"Save the changes to \"{}\"?", L"Änderungen an »{}« speichern?",
                          L"「{}」への変更を保存しますか?"};
constexpr Text kCannotOpen{L"\"{}\" could not be opened.", L"»{}« konnte nicht geöffnet werden.",
                           L"「{}」を開けませんでした。"};
constexpr Text kCannotSave{
    L"\"{}\" could not be saved. An existing file of that name is unchanged.",
    L"»{}« konnte nicht gespeichert werden. Eine vorhandene Datei dieses Namens ist unverändert.",
    L"「{}」を保存できませんでした。同じ名前の既存のファイルは変更されていません。"};
constexpr Text kUsage{L"Usage: {}", L"Aufruf: {}", L"使い方: {}"};

// One line that says why.
std::wstring Describe(const Failure& failure);

// The name by which the user knows a song.
std::wstring SongName(const std::filesystem::path& path);

// Runs an action on a song's file. If it fails, returns the heading with the song's name, and why.
template <class Action>
std::optional<std::wstring> Attempt(const Text& heading, const std::filesystem::path& path, Action action)
{
    Failure failure{Problem::System, E_OUTOFMEMORY};
    try
    {
        action();
        return std::nullopt;
    }
    catch (const Failure& thrown)
    {
        failure = thrown;
    }
    catch (const std::bad_alloc&)
    {}
    return heading.With(SongName(path)) + L' ' + Describe(failure);
}

}  // namespace host
