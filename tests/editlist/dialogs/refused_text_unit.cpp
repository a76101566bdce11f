// A text that the editor refuses is an answer, which the user hears, and no failure: the checked build's trace keeps
// to the real ones however often a text is refused.
#include "editlist/dialogs/event_fields.h"
#include "editlist/list/event_cells.h"
#include "support/kit/trace.h"
#include "tests/plugin/fixture.h"

using namespace editlist;

TEST_CASE_FIXTURE(PluginFixture, "a refused text leaves no trace, in a cell or a field, however often it is typed")
{
    constexpr int kBeat = host::Song::kDefaultResolution;
    constexpr int kVelocityColumn = kFirstDataColumn + 1;
    const RZLItemKey block = host.AddBlock(host.AddTrack().track, 4 * kBeat);
    const RZLItemKey note = host.AddEvent(block, NoteEvent(0, 60, kBeat));
    Open();
    OwnedEvent event;
    REQUIRE(object->Host().ReadEvent(note, event) == S_OK);

    constexpr int kRealFailureLine = -1;
    ClearFailureTrace();
    TraceFailure(E_FAIL, "a real failure", __FILE__, kRealFailureLine);

    const struct
    {
        int column;
        EventFieldFlags field;
        std::wstring_view typed;  // Each ends in a terminator, being a literal.
    } cases[] = {
        {kMeasuresColumn, kFieldStart, L"soon"},    {kMeasuresColumn, kFieldStart, L"1.4"},
        {kMeasuresColumn, kFieldStart, L"3.x"},     {kFirstDataColumn, kField1, L"H9"},
        {kFirstDataColumn, kField1, L"200"},        {kFirstDataColumn, kField1, L"C#13"},
        {kVelocityColumn, kField2, L"-5"},          {kVelocityColumn, kField2, L"1a2"},
        {kVelocityColumn, kField2, L"90 loud"},     {kLastDataColumn, kField4, L"x"},
        {kLastDataColumn, kField4, L"1.0.5 beats"}, {kChannelColumn, kFieldChannel, L"ch"},
    };
    static_assert(2 * std::size(cases) > kTraceDepth);  // Enough to push a real failure out of the ring.
    for (const auto& c : cases)
    {
        CAPTURE(c.typed);
        CHECK(StoreCell(*object.Get(), note, c.column, c.typed.data()) == kTextRefused);
        RZLMidiEvent copy = event;
        CHECK(StoreField(*object.Get(), copy, c.field, c.typed.data(), 4 * kBeat) == kTextRefused);
        const FailureTrace trace = ReadFailureTrace();
        REQUIRE(trace.count == 1);
        CHECK(trace.failures[0].line == kRealFailureLine);
    }
    CHECK(!host.GetSong().UndoLabel());
    CHECK(host.EventAt(note).data[0] == 60);
}
