// The computer's MIDI ports, through the multimedia functions of Windows.
#pragma once

#include "host/midi_devices.h"

#include <mmsystem.h>

#include <mutex>
#include <optional>

namespace host
{

// The system's MIDI ports, as they are when the program starts. One that cannot be opened stays silent.
class SystemDevices : public MidiDevices
{
public:
    SystemDevices();
    ~SystemDevices() override;

    std::vector<Port> Outputs() const override { return m_outputs; }
    std::vector<Port> Inputs() const override { return m_inputs; }

    // Has every input post MM_MIM_DATA to the window.
    void StartInput(HWND window);

    // The event of such a message, if it is a channel message.
    std::optional<Event> DecodeInput(WPARAM wParam, LPARAM lParam) const;

private:
    void Transmit(LONG port, std::span<const BYTE> bytes) override;

    std::vector<Port> m_outputs;
    std::vector<Port> m_inputs;
    std::vector<HMIDIIN> m_inputHandles;
    std::mutex m_outputMutex;
    std::vector<std::optional<HMIDIOUT>> m_outputHandles;  // Each is tried once, when it is first used.
};

}  // namespace host
