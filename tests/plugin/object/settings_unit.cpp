// The plug-in's settings stream: the same bytes after a round trip, and streams that change nothing.
#include "tests/plugin/fixture.h"

namespace
{

using Words = std::vector<DWORD>;

// Positions in the stream counted in DWORDs, so kStepSize is at byte 20. The words skipped here
// have no name because no test changes them singly.
enum Word
{
    kVersion,
    kCount,
    kSize,
    kSizeAgain,
    kStepSize = 5,
    kStepDuration,
    kTrack,
    kPort = 11,
    kLastKind = 15,
    kLastByte,
};

const Words kDefaults{1, 64, 60, 60, 1, 2, 2, 1, 0, 0x3F0FFF, ~0u, 0xB1, 0, 0, 0, 0x40, 0, 0};
// What the setters in the first test below lead to. Port 12 is stored as 0xB2, the filter takes
// words 9 and 10, all tracks is ~0u, and auditioning turns the last word from 0 to ~0u.
const Words kChosen{1, 64, 60, 60, 0, 10, 4, ~0u, 0, 0x140, 0xFF, 0xB2, 0, 0, 0, 0x100, 127, ~0u};

Words With(Words words, Word word, DWORD value)
{
    words[word] = value;
    return words;
}

struct SettingsFixture : PluginFixture
{
    static ComPtr<IStream> NewStream()
    {
        ComPtr<IStream> stream;
        REQUIRE(CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()) == S_OK);
        return stream;
    }

    Words Save()
    {
        const ComPtr<IStream> stream = NewStream();
        REQUIRE(object->Save(stream.Get(), TRUE) == S_OK);
        // Room for far more than the 18 words expected, so that a stream that has grown shows up
        // in the size instead of being cut off.
        Words words(100);
        ULONG size = 0;
        // Saving leaves the position behind the last byte, where a read would find nothing.
        stream->Seek({}, STREAM_SEEK_SET, nullptr);
        stream->Read(words.data(), words.size() * sizeof(DWORD), &size);
        CHECK(size == 72);
        words.resize(size / sizeof(DWORD));
        return words;
    }

    // The settings follow other data of the host's. Returns how many of their bytes were used up.
    int Load(const Words& words, ULONG size = 72)
    {
        // Something ahead of the settings shows up a Load() that starts from the beginning of the
        // stream rather than from its current position.
        constexpr int kBefore = 3;
        const ComPtr<IStream> stream = NewStream();
        stream->Write("abc", kBefore, nullptr);
        // A size below 72 cuts the stream short; a larger one would read past the words.
        stream->Write(words.data(), size, nullptr);
        stream->Seek({.QuadPart = kBefore}, STREAM_SEEK_SET, nullptr);
        CHECK(object->Load(stream.Get()) == S_OK);
        ULARGE_INTEGER position;
        // Moving by nothing reports the position. Where Load() has gone back to where it began
        // this is 3, and the result is 0.
        stream->Seek({}, STREAM_SEEK_CUR, &position);
        return static_cast<int>(position.QuadPart) - kBefore;
    }
};

}  // namespace

TEST_CASE_FIXTURE(SettingsFixture, "saving, recreating, loading and saving give the same bytes")
{
    Attach();
    CHECK(Save() == kDefaults);
    object->SetViewSettings({.autoAdvance = FALSE,
                             .stepSizeIndex = 10,
                             .stepDurationIndex = 4,
                             .quantizeIndex = 7,
                             .lastKind = RZL_KIND_CONTROL_CHANGE,
                             .lastDataByte = 127});
    object->Events().Select(kAllTracks);
    object->Events().SetFilter({0x140, 0xFF});
    object->SetPortId(RZLPortKind::Input, 12);
    object->SetAudition(true);
    CHECK(Save() == kChosen);

    REQUIRE(CListEditorPlugin::Create(object) == S_OK);
    // The host may attach and load in either order, and both have to end in the same bytes.
    SUBCASE("attached first")
    {
        Attach();
        CHECK(Load(kChosen) == 72);
    }
    SUBCASE("loaded first")
    {
        Load(kChosen);
        Attach();
    }
    CHECK(Save() == kChosen);
    // The quantize index was set to 7 but is not part of the stream, so the new object has its own
    // 2.
    CHECK(object->GetViewSettings().quantizeIndex == 2);
}

TEST_CASE_FIXTURE(SettingsFixture, "a short, damaged or foreign stream changes nothing")
{
    Attach();
    for (ULONG size = 0; size < 72; ++size)
        CHECK(Load(kChosen, size) == 0);
    for (const auto& [word, value] : {std::pair{kVersion, 2}, {kCount, 8}, {kSize, 56}, {kSize, 64}, {kSizeAgain, 0}})
        CHECK(Load(With(kChosen, word, value)) == 0);
    // A count of 0 is accepted as a stream that ends there: the version and the count are used up,
    // 2 x 4 bytes, and no setting is touched.
    CHECK(Load(With(kChosen, kCount, 0)) == 8);
    CHECK(Save() == kDefaults);
}

TEST_CASE_FIXTURE(SettingsFixture, "a stored value outside its table gives way to the default")
{
    Attach();
    // Several values lie just past the last good one: step size 10 is taken and 11 is not, data
    // byte 127 and not 128, track -1 (all tracks) and not -2. The port has to come first, since an
    // unknown port keeps the current one, and that is the default 0xB1 only until a later round
    // has loaded 0xB2.
    const std::pair<Word, int> cases[] = {{kPort, 0xB9},     {kStepSize, 11}, {kStepDuration, -1}, {kTrack, -2},
                                          {kLastKind, 0x60}, {kLastKind, 1},  {kLastKind, 0x1000}, {kLastByte, 128}};
    for (const auto& [word, value] : cases)
    {
        Load(With(kChosen, word, value));
        // Only the bad word falls back to its default; the others are taken from the same stream.
        CHECK(Save() == With(kChosen, word, kDefaults[word]));
    }

    // A port that has gone leaves the one chosen, whichever that is.
    for (const DWORD port : {0xB9u, 0u})
    {
        Load(With(kChosen, kPort, port));
        CHECK(Save()[kPort] == kChosen[kPort]);
    }

    // No port chosen, or one that is not listed, is saved as none.
    object->SetPortId(RZLPortKind::Input, 99);
    CHECK(Save()[kPort] == 0);
}
