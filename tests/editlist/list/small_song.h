// A small song of a conductor track and two others, open in the editor, that the list's tests share.
#pragma once

#include "editlist/list/event_cells.h"
#include "resources/list_ids.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_editor.h"

constexpr int kBeat = host::Song::kDefaultResolution;
constexpr int kMeasure = 4 * kBeat;

// Track 1 has two blocks, the second from measure 3; track 2 has a channel of its own.
struct SmallSong
{
    TestHost host;
    RZLItemKey conductor = host.AddTrack({TempoEvent(0, 500'000)});
    RZLItemKey intro =
        host.AddTrack({NoteEvent(0, 60, kBeat), ControlEvent(kBeat, 7, 90, 1), SysexEvent(kMeasure, {0x7E, 0xF7})});
    RZLItemKey verse = host.AddBlock(intro.track, 2 * kMeasure, {NoteEvent(0, 62, kBeat), NoteEvent(kBeat, 64, kBeat)});
    RZLItemKey drums = host.AddTrack({NoteEvent(0, 36, 10)},
                                     {.name = L"100%s Drums", .channel = 9, .data1Offset = 2, .data2Offset = 40});
    TestEditor editor{host};

    GridDriver Grid() const { return editor.Grid(); }
    host::TransportState Transport() { return host.GetTransport().State(); }
};
