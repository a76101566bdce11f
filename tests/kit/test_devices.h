// MIDI devices that only write down what they are sent.
#pragma once

#include "host/midi_devices.h"

#include <mutex>

class TestDevices : public host::MidiDevices
{
public:
    struct Sent
    {
        LONG port;
        host::Bytes bytes;

        bool operator==(const Sent&) const = default;
    };

    // Ports are told apart by the first word of their GUID.
    std::vector<host::Port> outputs{{1, {0xA1}, L"Synth"}, {2, {0xA2}, L"Sampler"}};
    std::vector<host::Port> inputs{{11, {0xB1}, L"Keyboard"}, {12, {0xB2}, L"Pads"}};

    std::vector<host::Port> Outputs() const override { return outputs; }
    std::vector<host::Port> Inputs() const override { return inputs; }

    std::vector<Sent> SentSoFar() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_sent;
    }

private:
    void Transmit(LONG port, std::span<const BYTE> bytes) override
    {
        const std::scoped_lock lock(m_mutex);
        m_sent.push_back({port, {bytes.begin(), bytes.end()}});
    }

    mutable std::mutex m_mutex;
    std::vector<Sent> m_sent;
};
