// Opening a song or the demo with the plug-in and its saved settings, saving it, and undoing and redoing.
#include "host/document.h"

#include "host/demo_song.h"
#include "host/failure.h"
#include "host/whole_file.h"

namespace host
{
namespace
{

void CheckPlugin(HRESULT result)
{
    if (FAILED(result))
        throw Failure{Problem::Plugin, result};
}

}  // namespace

Document::Document(const Environment& environment, const std::filesystem::path& path)
    : Document(environment, path, path.empty() ? MidiFile{DemoSong()} : ReadMidiFile(ReadWholeFile(path)))
{}

Document::Document(const Environment& environment, const std::filesystem::path& path, MidiFile file)
    : m_path(path), m_extras(std::move(file.extras)), m_host(std::move(file.song), environment.devices)
{
    CheckPlugin(m_plugin.Open(environment.module, m_host));

    // A language or settings that the plug-in cannot use are no reason to refuse the song.
    m_plugin.SetLanguage(environment.locale);
    if (!m_extras.settings.empty())
        m_plugin.LoadSettings(m_extras.settings);
}

void Document::SaveAs(const std::filesystem::path& path)
{
    CheckPlugin(m_plugin.SaveSettings(m_extras.settings));
    ReplaceWholeFile(path, WriteMidiFile(GetSong(), m_extras));
    m_path = path;
    m_savedVersion = GetSong().Version();
}

void Document::Undo()
{
    const std::scoped_lock lock(m_host.SongLock());
    m_host.GetSong().Undo();
}

void Document::Redo()
{
    const std::scoped_lock lock(m_host.SongLock());
    m_host.GetSong().Redo();
}

}  // namespace host
