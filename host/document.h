// A song as the program has it open: where it came from, its host, the plug-in object and the player.
#pragma once

#include "host/midi_file.h"
#include "host/player.h"
#include "host/plugin_object.h"

#include <filesystem>

namespace host
{

// What every document of a program shares.
struct Environment
{
    HMODULE module;
    MidiDevices& devices;
    LCID locale;
};

// An open song with its host, its plug-in object and its player. Opening and saving throw Failure.
class Document
{
public:
    // Without a path, the demo song.
    Document(const Environment& environment, const std::filesystem::path& path);

    // On success the document goes by this path from now on.
    void SaveAs(const std::filesystem::path& path);

    void Undo();
    void Redo();

    const std::filesystem::path& Path() const { return m_path; }
    bool IsChanged() const { return GetSong().Version() != m_savedVersion; }
    const Song& GetSong() const { return m_host.GetSong(); }
    Host& GetHost() { return m_host; }
    const PluginObject& Plugin() const { return m_plugin; }

private:
    Document(const Environment& environment, const std::filesystem::path& path, MidiFile file);

    std::filesystem::path m_path;
    FileExtras m_extras;
    unsigned m_savedVersion = 0;
    Host m_host;
    PluginObject m_plugin;
    Player m_player{m_host};  // Last, so that it has stopped reporting when the plug-in goes.
};

}  // namespace host
