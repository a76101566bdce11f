// Event text on the song's scale and in the user's language.
#include "plugin/text/event_text.h"

#include "support/language/language.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"
#include "tests/fixtures/user_locale.h"

// One note is typed on, read back and named through the same texts object, first with the host
// connected and then without it.
TEST_CASE("an event in a later block is typed on the song's scale, in the user's language")
{
    TestHost host;
    plugin::HostLink link;
    REQUIRE(link.Connect(static_cast<IRZLHostData*>(&host), nullptr) == S_OK);
    const plugin::EventText texts(link);

    // The block starts here and the event's own start counts from it, so 2.1.007 on the song's
    // scale leaves 7 in event.start.
    const LONGLONG secondMeasure = plugin::Timeline(link).TimeAt(2, 1, 0).value();
    const RZLItemKey key = host.AddEvent(host.AddBlock(host.AddTrack().track, secondMeasure), NoteEvent(0, 60, 5));
    plugin::OwnedEvent event;
    REQUIRE(link.ReadEvent(key, event) == S_OK);
    CHECK(texts.SetEventFieldFromText(key, event, kFieldStart, L"2.1.007") == S_OK);
    // This position lies before the block, where the event would need a negative start.
    CHECK(texts.SetEventFieldFromText(key, event, kFieldStart, L"1.4.000") == kTextRefused);

    wchar_t text[32];
    CHECK(texts.GetEventFieldEditText(key, kField4, text) == kEditInPlace);
    CHECK(text == L"0.0.005"sv);
    for (const auto& [lcid, name] : {std::pair(LCID_GERMAN, L"Note an"sv), std::pair(LCID_JAPANESE, L"ノートオン"sv)})
    {
        const ScopedLanguage language(lcid);
        texts.FormatEventMessage(event, text, kFieldKindName);
        CHECK(text == name);
    }

    link.Disconnect();
    // These calls must fail even where the event itself is passed in, and a refused start must
    // leave the 7 from the last accepted edit.
    CHECK(FAILED(texts.SetEventFieldFromText(key, event, kFieldStart, L"3.1.000")));
    CHECK(FAILED(texts.GetEventFieldEditText(key, kField1, text)));
    CHECK(FAILED(texts.FormatEventField(event, text, kField4)));
    CHECK(event.start == 7);
}
