// Listing the ports under GUIDs that outlast renumbering, starting the inputs, decoding their data, and sending.
#include "host/app/system_devices.h"

#include <algorithm>
#include <bit>

namespace host
{
namespace
{

// Far enough apart that a recorded event, which keeps the id of its input, never names an output.
constexpr LONG kFirstOutputId = 1;
// An input's id therefore matches no output in Transmit.
constexpr LONG kFirstInputId = 0x10000;

// Device numbers change as devices come and go, so a port is known again by its name and its place among namesakes.
GUID PortGuid(const std::wstring& name, const std::vector<Port>& earlier)
{
    // Data2 is the place among namesakes, counted from 1: of two ports named "Synth", the first
    // gets 1 and the second 2. Data1 is a hash of the name that wraps at 32 bits; "AB" gives 65 *
    // 131 + 66 = 8581. Another factor would give the ports other GUIDs.
    constexpr DWORD kHashFactor = 131;
    GUID guid{.Data2 = static_cast<WORD>(std::ranges::count(earlier, name, &Port::name) + 1)};
    for (const wchar_t letter : name)
        guid.Data1 = guid.Data1 * kHashFactor + letter;
    return guid;
}

template <class Caps>
std::vector<Port> ListPorts(UINT count, MMRESULT(WINAPI* describe)(UINT_PTR, Caps*, UINT), LONG firstId)
{
    std::vector<Port> ports;
    for (UINT device = 0; device < count; ++device)
    {
        // Zeroed, so that a device that cannot be described still gets a port, with an empty name.
        // Skipping it would shift the later ports, whose index is also their device number.
        Caps caps{};
        describe(device, &caps, sizeof caps);
        ports.push_back({firstId + static_cast<LONG>(device), PortGuid(caps.szPname, ports), caps.szPname});
    }
    return ports;
}

void SendLong(HMIDIOUT output, std::span<const BYTE> bytes)
{
    // MIDIHDR wants a pointer to writable bytes, hence the copy. Both must live until the driver
    // is done, so the loop below waits for that.
    std::string data(bytes.begin(), bytes.end());
    MIDIHDR header{.lpData = data.data(), .dwBufferLength = data.size()};
    if (midiOutPrepareHeader(output, &header, sizeof header) != MMSYSERR_NOERROR)
        return;
    midiOutLongMsg(output, &header, sizeof header);
    while (midiOutUnprepareHeader(output, &header, sizeof header) == MIDIERR_STILLPLAYING)
        Sleep(1);
}

}  // namespace

// Members are initialized in the order of their declaration, so both lists are complete when the
// handles are sized from them.
SystemDevices::SystemDevices()
    : m_outputs(ListPorts(midiOutGetNumDevs(), midiOutGetDevCapsW, kFirstOutputId)),
      m_inputs(ListPorts(midiInGetNumDevs(), midiInGetDevCapsW, kFirstInputId)), m_inputHandles(m_inputs.size()),
      m_outputHandles(m_outputs.size())
{}

SystemDevices::~SystemDevices()
{
    for (const HMIDIIN input : m_inputHandles)
    {
        if (input)
        {
            midiInReset(input);
            midiInClose(input);
        }
    }
    for (const std::optional<HMIDIOUT>& output : m_outputHandles)
    {
        if (output && *output)
            midiOutClose(*output);
    }
}

void SystemDevices::StartInput(HWND window)
{
    for (UINT device = 0; device < m_inputHandles.size(); ++device)
    {
        HMIDIIN input = nullptr;
        if (midiInOpen(&input, device, reinterpret_cast<DWORD_PTR>(window), 0, CALLBACK_WINDOW) != MMSYSERR_NOERROR)
            continue;
        m_inputHandles[device] = input;
        midiInStart(input);
    }
}

std::optional<Event> SystemDevices::DecodeInput(WPARAM wParam, LPARAM lParam) const
{
    const auto input = std::ranges::find(m_inputHandles, reinterpret_cast<HMIDIIN>(wParam));
    // The low byte is the status, followed by the data bytes: 0x00643C90 gives 0x90, 0x3C and
    // 0x64.
    const auto bytes = std::bit_cast<std::array<BYTE, sizeof lParam>>(lParam);
    if (input == m_inputHandles.end() || !IsChannelStatus(bytes[0]))
        return std::nullopt;
    Event event = DecodeChannelMessage(bytes[0], bytes[1], bytes[2]);
    event.port = m_inputs[input - m_inputHandles.begin()].id;
    return event;
}

void SystemDevices::Transmit(LONG port, std::span<const BYTE> bytes)
{
    if (m_outputs.empty())
        return;
    const auto named = std::ranges::find(m_outputs, port, &Port::id);
    // An id that names no output, such as that of an input, falls back to the first one.
    const UINT device = named == m_outputs.end() ? 0 : named - m_outputs.begin();

    const std::scoped_lock lock(m_outputMutex);
    std::optional<HMIDIOUT>& output = m_outputHandles[device];
    // An empty optional means not tried yet. A null handle means that opening failed, and keeps
    // the device from being opened again for later messages.
    if (!output && midiOutOpen(&output.emplace(), device, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR)
        output = nullptr;
    if (!*output)
        return;
    // A short message holds exactly one channel message; anything else, such as system exclusive
    // data, goes out as a long one.
    if (!IsChannelStatus(bytes[0]) || std::ssize(bytes) != 1 + DataByteCount(bytes[0]))
        return SendLong(*output, bytes);
    std::array<BYTE, sizeof(DWORD)> packed{};
    std::ranges::copy(bytes, packed.begin());
    midiOutShortMsg(*output, std::bit_cast<DWORD>(packed));
}

}  // namespace host
