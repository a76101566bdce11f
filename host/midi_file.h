// Standard MIDI Files of formats 0 and 1. Reading and writing throw Failure.
#pragma once

#include "host/song.h"

#include <span>

namespace host
{

// What a file says besides its song.
struct FileExtras
{
    bool singleTrack = false;  // Format 0. It is written as such again unless the song has gained tracks.
    Bytes settings;            // The plug-in's stream, or nothing.
};

struct MidiFile
{
    Song song;
    FileExtras extras;
};

// Each track gets one block. A note's on and off become one event; an off without an on stays a Note Off.
MidiFile ReadMidiFile(std::span<const BYTE> bytes);

Bytes WriteMidiFile(const Song& song, const FileExtras& extras);

}  // namespace host
