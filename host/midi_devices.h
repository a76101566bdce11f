// The MIDI ports, and the devices that events are played on.
#pragma once

#include "host/midi_message.h"

#include <span>

namespace host
{

struct Port
{
    LONG id;  // Above 0.
    GUID guid;
    std::wstring name;
};

// The MIDI hardware, for any thread.
class MidiDevices
{
public:
    static constexpr LONG kDefaultOutput = 0;

    virtual ~MidiDevices() = default;

    virtual std::vector<Port> Outputs() const = 0;
    virtual std::vector<Port> Inputs() const = 0;

    // Sends as much of a message as goes over a cable. An id that is no output's means the default output.
    void Play(LONG port, const Message& message)
    {
        const std::span bytes = std::span(message).subspan(message[0] == kEscape ? 1 : 0);
        if (message[0] != kMeta && !bytes.empty())
            Transmit(port, bytes);
    }

private:
    virtual void Transmit(LONG port, std::span<const BYTE> bytes) = 0;
};

}  // namespace host
