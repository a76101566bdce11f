// The language in use, the texts of failures with the system's own message, and a song's name.
#include "host/app/texts.h"

#include <cstdio>

namespace host
{
namespace
{

// Turns failures, rows of translations and song paths into strings in the language held here.
// Text::Get reads it at the moment of the call, so a change affects later calls but not strings
// already made. Describe picks the row for a problem and puts the system's message for its cause
// in the place of "{}"; a row without that place leaves the message out.
Language g_language = Language::English;

// Whether texts of these types make a row.
template <class... Texts>
concept TextRow = requires(Texts... texts)
{
    Text{texts...};
};

using Words = const wchar_t*;
// Fails if the constructor ever gains default arguments, with which a row lacking a language would
// compile.
static_assert(TextRow<Words, Words, Words> && !TextRow<Words, Words> && !TextRow<Words> && !TextRow<>);

Text TextOf(Problem problem)
{
    switch (problem)
    {
    case Problem::NotMidi:
        return {L"It is not a Standard MIDI File.", L"Es ist keine Standard-MIDI-Datei.",
                L"標準 MIDI ファイルではありません。"};
    case Problem::Damaged:
        return {L"The file is damaged or incomplete.", L"Die Datei ist beschädigt oder unvollständig.",
                L"ファイルが破損しているか、途中で切れています。"};
    case Problem::UnsupportedFormat:
        return {L"Only MIDI files of formats 0 and 1 are supported.",
                L"Nur MIDI-Dateien der Formate 0 und 1 werden unterstützt.",
                L"フォーマット 0 と 1 の MIDI ファイルのみに対応しています。"};
    case Problem::UnsupportedTiming:
        return {L"MIDI files that count time in SMPTE frames are not supported.",
                L"MIDI-Dateien, die die Zeit in SMPTE-Frames zählen, werden nicht unterstützt.",
                L"時間を SMPTE フレームで表す MIDI ファイルには対応していません。"};
    case Problem::TooLarge:
        return {L"The song is too large, or one of its events lies too far from the start.",
                L"Der Song ist zu groß, oder eines seiner Events liegt zu weit vom Anfang entfernt.",
                L"ソングが大きすぎるか、先頭から離れすぎたイベントがあります。"};
    case Problem::Plugin:
        return {L"The plug-in listeditor.dll is missing or has failed: {}",
                L"Das Plug-In listeditor.dll fehlt oder meldet einen Fehler: {}",
                L"プラグイン listeditor.dll が見つからないか、エラーが発生しました: {}"};
    case Problem::System: break;
    }
    // For a system failure the system's message is the whole text.
    return {L"{}", L"{}", L"{}"};
}

std::wstring SystemMessage(HRESULT cause)
{
    // No arguments are passed, so inserts such as %1 must stay unexpanded. The width mask drops
    // the regular line breaks of the message.
    constexpr DWORD kOneLine =
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK;
    // 0x80070005 wraps the Win32 error 5 and is looked up as 5; results of other facilities are
    // looked up whole.
    const DWORD code = HRESULT_FACILITY(cause) == FACILITY_WIN32 ? HRESULT_CODE(cause) : cause;
    wchar_t text[512];
    // If there is no text in the program's language, the system chooses one; failing that, the
    // number itself is shown.
    if (!FormatMessageW(kOneLine, nullptr, code, LANGIDFROMLCID(LocaleOf(g_language)), text, std::size(text),
                        nullptr) &&
        !FormatMessageW(kOneLine, nullptr, code, 0, text, std::size(text), nullptr))
    {
        std::swprintf(text, std::size(text), L"0x%08lX", cause);
    }
    const std::wstring message = text;
    // For a blank message the search gives npos, and npos + 1 is 0, so the result is empty.
    return message.substr(0, message.find_last_not_of(L" \r\n") + 1);
}

}  // namespace

void SetProgramLanguage(Language language)
{
    g_language = language;
}

Language ProgramLanguage()
{
    return g_language;
}

const wchar_t* Text::Get() const
{
    switch (g_language)
    {
    case Language::English: break;
    case Language::German: return m_german;
    case Language::Japanese: return m_japanese;
    }
    return m_english;
}

std::wstring Text::With(std::wstring_view argument) const
{
    constexpr std::wstring_view kPlace = L"{}";
    std::wstring text = Get();
    // Only the first place is filled and the argument is not searched, so a song named "{}" comes
    // out as it is.
    if (const std::size_t at = text.find(kPlace); at != text.npos)
        text.replace(at, kPlace.size(), argument);
    return text;
}

std::wstring Describe(const Failure& failure)
{
    return TextOf(failure.problem).With(SystemMessage(failure.cause));
}

std::wstring SongName(const std::filesystem::path& path)
{
    // A path such as "C:\" has no file name and is shown whole.
    return path.empty() ? kDemoName.Get() : (path.has_filename() ? path.filename() : path).native();
}

}  // namespace host
