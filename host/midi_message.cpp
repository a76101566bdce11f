// Encoding each kind of event as messages, and decoding a channel message into an event.
#include "host/midi_message.h"

#include <algorithm>

namespace host
{
namespace
{

// Translates events into MIDI messages and channel messages back into events. Kinds that
// correspond to one command share a table, searched by command when decoding and by kind when
// encoding, while the others are handled before the lookup. Channel messages are all built by
// ChannelMessage, which forces the channel and the data bytes into range.
struct PlainKind
{
    RZLEventKind kind;
    BYTE command;
};

// Has to list every channel command except Note Off, because DecodeChannelMessage uses what it
// finds without testing for the end.
constexpr PlainKind kPlainKinds[] = {
    {RZL_KIND_NOTE_ON, kNoteOn},
    {RZL_KIND_POLY_PRESSURE, kPolyPressure},
    {RZL_KIND_CONTROL_CHANGE, kControlChange},
    {RZL_KIND_PROGRAM_CHANGE, kProgramChange},
    {RZL_KIND_AFTERTOUCH, kAftertouch},
    {RZL_KIND_PITCH_BEND, kPitchBend},
};

Message ChannelMessage(const Event& event, BYTE command, BYTE first, BYTE second = 0)
{
    // A channel of 20 becomes 15, while a data byte of 200 is masked to 72. A stray top bit in the
    // data would read as a status.
    const LONG channel = std::clamp<LONG>(event.channel, 0, kChannelMask);
    Message message{LOBYTE(command | channel), LOBYTE(first & kDataMask), LOBYTE(second & kDataMask)};
    message.resize(1 + DataByteCount(command));
    return message;
}

Message LongMessage(BYTE status, const Bytes& bytes)
{
    Message message(bytes.size() + 1, status);
    std::ranges::copy(bytes, message.begin() + 1);
    return message;
}

Message MetaMessage(const Event& event)
{
    Message message = LongMessage(kMeta, event.bytes);
    // Reads the type byte, so the event must not be empty. EncodeEvent sees to that.
    const bool isText = event.bytes[0] >= RZL_META_TEXT && event.bytes[0] <= RZL_META_CUE_POINT;
    if (isText && !event.spelling.exactBytes && message.back() == 0)
        message.pop_back();  // The editor ends its texts with a terminator, which a file does not.
    return message;
}

}  // namespace

Event DecodeChannelMessage(BYTE status, BYTE first, BYTE second)
{
    const BYTE command = status & kCommandMask;
    Event event{.channel = status & kChannelMask};
    if (command == kNoteOff || (command == kNoteOn && second == 0))
    {
        event.kind = RZL_KIND_NOTE_OFF;
        // The release velocity goes to the third place, where a note keeps it too, so
        // EncodeNoteOff serves both.
        event.data = {first, 0, second};
        event.spelling.offIsNoteOn = command == kNoteOn;
    }
    else
    {
        event.kind = std::ranges::find(kPlainKinds, command, &PlainKind::command)->kind;
        event.data = {first, DataByteCount(status) == 2 ? second : BYTE{0}};
    }
    return event;
}

std::vector<Message> EncodeEvent(const Event& event)
{
    const auto& data = event.data;
    const auto control = [&](Controller controller, BYTE value) {
        return ChannelMessage(event, kControlChange, controller, value);
    };
    switch (event.kind)
    {
    // The parameter has to be selected before its value is sent. On channel 0, the data 1, 8, 64,
    // 0 give B0 63 01, B0 62 08, B0 06 40, B0 26 00.
    case RZL_KIND_NRPN:
        return {control(kNrpnMsb, data[0]), control(kNrpnLsb, data[1]), control(kDataMsb, data[2]),
                control(kDataLsb, data[3])};
    case RZL_KIND_RPN:
        return {control(kRpnMsb, data[0]), control(kRpnLsb, data[1]), control(kDataMsb, data[2]),
                control(kDataLsb, data[3])};
    // The program comes last, since a bank select takes effect with the next program change.
    case RZL_KIND_BANK_PROGRAM:
        return {control(kBankMsb, data[0]), control(kBankLsb, data[1]), ChannelMessage(event, kProgramChange, data[2])};
    case RZL_KIND_NOTE_OFF: return {EncodeNoteOff(event)};
    case RZL_KIND_NOTE_ON:  // With velocity 0 it would be an off, and the note would be gone from the file.
        return {ChannelMessage(event, kNoteOn, data[0], std::max<BYTE>(data[1] & kDataMask, 1))};
    case RZL_KIND_SYSEX: return {LongMessage(kSysex, event.bytes)};
    case RZL_KIND_SYSEX_CONTINUE:
    case RZL_KIND_LONG_MESSAGE: return {LongMessage(kEscape, event.bytes)};
    case RZL_KIND_META:
        // TrackChunk appends its own End of Track, and one in the middle would cut the track
        // short.
        if (event.bytes.empty() || event.IsMeta(RZL_META_END_OF_TRACK))
            return {};
        return {MetaMessage(event)};
    }
    const auto plain = std::ranges::find(kPlainKinds, event.kind, &PlainKind::kind);
    if (plain == std::end(kPlainKinds))
        return {};
    return {ChannelMessage(event, plain->command, data[0], data[1])};
}

Message EncodeNoteOff(const Event& note)
{
    const BYTE velocity = note.data[2];
    // With a release velocity other than 0 it has to be a real Note Off, as a Note On would start
    // another note.
    return ChannelMessage(note, note.spelling.offIsNoteOn && velocity == 0 ? kNoteOn : kNoteOff, note.data[0],
                          velocity);
}

}  // namespace host
