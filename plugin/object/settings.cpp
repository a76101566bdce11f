// The settings in their stream: a version and sizes first, a rewind when they do not fit, and mended ranges.
#include "plugin/object/settings.h"

#include "support/kit/result.h"

#include <bit>

namespace plugin
{
namespace
{

// Turns a SettingsRecord into one 72-byte block and back: an 8-byte header, then a 64-byte body
// that holds the record's size and the 60-byte record. WriteSettings hands over the block in a
// single call. ReadSettings goes by stages, version, body size and body, and touches the caller's
// record only when all have passed; MendRanges then replaces single values that are out of range.
constexpr DWORD kVersion = 1;
constexpr DWORD kLargestDataByte = 127;

struct Body
{
    DWORD recordSize;
    SettingsRecord record;
};

struct Header
{
    DWORD version;
    DWORD bodySize;
};

struct Stored
{
    Header header;
    Body body;
};
static_assert(sizeof(Stored) == kSettingsStreamSize);

// A stream may report success and still deliver fewer bytes at its end, so the count decides.
// S_FALSE passes RETURN_IF_FAILED, and callers therefore compare with S_OK.
template <typename Value>
HRESULT ReadWhole(IStream& stream, Value& value)
{
    ULONG count = 0;
    RETURN_IF_FAILED(stream.Read(&value, sizeof(value), &count));
    return count == sizeof(value) ? S_OK : S_FALSE;
}

HRESULT Rewind(IStream& stream, ULARGE_INTEGER position)
{
    // Seek reports a position as unsigned but takes a signed one; the cast keeps the bits.
    RETURN_IF_FAILED(stream.Seek(std::bit_cast<LARGE_INTEGER>(position), STREAM_SEEK_SET, nullptr));
    return S_FALSE;
}

void MendRanges(SettingsRecord& record)
{
    const ListEditorViewSettings defaults;
    if (record.stepSizeIndex >= kNoteValueCount)
        record.stepSizeIndex = defaults.stepSizeIndex;
    if (record.stepDurationIndex >= kNoteValueCount)
        record.stepDurationIndex = defaults.stepDurationIndex;
    // -1 is kept and -2 becomes 1. There is no upper check, since the number of tracks is not
    // known here.
    if (record.trackIndex < -1)
        record.trackIndex = kDefaultTrackIndex;
    // Exactly one bit must be set, and it must be a known kind other than RZL_KIND_NONE. So 0 and
    // a mask of two kinds both give the default.
    if (!std::has_single_bit(record.lastKind) || !(record.lastKind & RZL_KINDS_ALL & ~RZL_KIND_NONE))
        record.lastKind = defaults.lastKind;
    if (record.lastDataByte > kLargestDataByte)
        record.lastDataByte = defaults.lastDataByte;
}

}  // namespace

HRESULT WriteSettings(IStream& stream, const SettingsRecord& record)
{
    const Stored stored{{kVersion, sizeof(Body)}, {sizeof(record), record}};
    ULONG count = 0;
    RETURN_IF_FAILED(stream.Write(&stored, sizeof(stored), &count));
    return count == sizeof(stored) ? S_OK : STG_E_MEDIUMFULL;
}

HRESULT ReadSettings(IStream& stream, SettingsRecord& record)
{
    ULARGE_INTEGER start;
    RETURN_IF_FAILED(stream.Seek({}, STREAM_SEEK_CUR, &start));

    Header header{};
    const HRESULT versionRead = ReadWhole(stream, header.version);
    RETURN_IF_FAILED(versionRead);
    if (versionRead != S_OK || header.version != kVersion || ReadWhole(stream, header.bodySize) != S_OK)
        return Rewind(stream, start);
    // A header without a body is complete, so the stream stays behind its 8 bytes instead of being
    // rewound.
    if (header.bodySize == 0)
        return S_FALSE;

    Body body{};
    // The order matters: the size is checked before the body is read, and the two inner sizes only
    // after it has arrived. A larger bodySize passes, but just 64 bytes are read.
    if (header.bodySize < sizeof(body) || ReadWhole(stream, body) != S_OK || body.recordSize != sizeof(record) ||
        body.record.size != sizeof(record))
        return Rewind(stream, start);

    record = body.record;
    MendRanges(record);
    return S_OK;
}

}  // namespace plugin
