// Between events and MIDI messages.
#pragma once

#include "host/items.h"

namespace host
{

constexpr BYTE kStatusBit = 0x80;
constexpr BYTE kDataMask = 0x7F;
constexpr BYTE kCommandMask = 0xF0;
constexpr BYTE kChannelMask = 0x0F;

constexpr BYTE kNoteOff = 0x80;
constexpr BYTE kNoteOn = 0x90;
constexpr BYTE kPolyPressure = 0xA0;
constexpr BYTE kControlChange = 0xB0;
constexpr BYTE kProgramChange = 0xC0;
constexpr BYTE kAftertouch = 0xD0;
constexpr BYTE kPitchBend = 0xE0;
constexpr BYTE kSysex = 0xF0;
constexpr BYTE kEscape = 0xF7;  // In a file: bytes to be sent as they are.
constexpr BYTE kMeta = 0xFF;    // In a file: bytes that are not sent.

enum Controller : BYTE
{
    kBankMsb = 0,
    kDataMsb = 6,
    kBankLsb = 32,
    kDataLsb = 38,
    kDamperPedal = 64,
    kDataIncrement = 96,
    kNrpnLsb = 98,
    kNrpnMsb = 99,
    kRpnLsb = 100,
    kRpnMsb = 101,
};

// A status byte and its data. Escapes and meta events have the status that a file gives them, and no length.
using Message = Bytes;

constexpr bool IsChannelStatus(BYTE status)
{
    return status >= kNoteOff && status < kSysex;
}

constexpr int DataByteCount(BYTE channelStatus)
{
    const BYTE command = channelStatus & kCommandMask;
    return command == kProgramChange || command == kAftertouch ? 1 : 2;
}

// The event of one channel message. A Note On of velocity 0 is a Note Off.
Event DecodeChannelMessage(BYTE status, BYTE first, BYTE second);

// What starts an event: several messages for the packed kinds, and none for kinds that MIDI does not know.
std::vector<Message> EncodeEvent(const Event& event);

// What ends a note.
Message EncodeNoteOff(const Event& note);

}  // namespace host
