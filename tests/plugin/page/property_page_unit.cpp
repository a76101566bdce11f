// The property page and its object: refusals, letting go, catching up, and live notes.
#include "tests/plugin/fixture.h"

TEST_CASE_FIXTURE(PluginFixture, "a page refuses what it cannot do, and keeps its object")
{
    page = new RecordingPage;
    // Letting go of objects is no error for a page that has none.
    CHECK(page->SetObjects(0, nullptr) == S_OK);
    CHECK(Activate() == E_UNEXPECTED);
    CHECK(page->Deactivate() == E_UNEXPECTED);
    IUnknown* objects[] = {host.Identity(), host.Identity()};
    // The count is right here, but the host's identity is no plug-in object, so the query for one
    // decides the result.
    CHECK(page->SetObjects(1, objects) == E_NOINTERFACE);

    // From here on the page is connected, and each refused call has to leave both directions of
    // that connection as they are.
    Open();
    CHECK(page->Activate(nullptr, nullptr, FALSE) == E_POINTER);
    CHECK(page->SetObjects(2, objects) == E_UNEXPECTED);
    CHECK(object->DropView(nullptr) == E_UNEXPECTED);
    CHECK(page->Plugin() == object.Get());
    CHECK(object->View() == page.Get());
}

TEST_CASE_FIXTURE(PluginFixture, "page and object may be given up in any order")
{
    Open();
    // Kept as a bare handle, because the page may be gone by the time the window is checked.
    const HWND window = page->Window();
    SUBCASE("by the book")
    {
        CHECK(page->Deactivate() == S_OK);
        CHECK(page->SetObjects(0, nullptr) == S_OK);
        CHECK(!object->View());
    }
    SUBCASE("the page just released")
    {
        // Releasing the page without Deactivate() or SetObjects() has to clear the object's
        // pointer to it, which would otherwise dangle.
        page.Reset();
        CHECK(!object->View());
    }
    SUBCASE("the object first")
    {
        object.Reset();
        // The page still holds the plug-in, which therefore stays attached to the host until the
        // page goes too.
        CHECK(host.HeldReferences() > 0);
    }
    SUBCASE("after a second page has taken over")
    {
        ComPtr<RecordingPage> first = page;
        ConnectPage();
        // The first page is no longer the object's view, so its end must not drop the page that
        // has taken its place.
        first.Reset();
        CHECK(object->View() == page.Get());
    }
    page.Reset();
    object.Reset();
    // Counted over all pages, so a page that leaked in any of the subcases shows here.
    CHECK(RecordingPage::alive == 0);
    CHECK(!IsWindow(window));
    CHECK(host.HeldReferences() == 0);
}

TEST_CASE_FIXTURE(PluginFixture, "a page that opens catches up with what it missed")
{
    host.AddTrack({Marked(0, 1)});
    Open();
    page->Deactivate();
    const RZLItemKey block = host.AddTrack({Marked(1, 2)});
    Activate();
    // Activating has already read the track added in the meantime, so no update is left waiting in
    // the page's queue.
    CHECK(page->TakePosted().empty());
    CHECK(Marks() == std::vector{1, 2});

    // Also with what comes between its rebuild and its window.
    page->Deactivate();
    host.AddEvent(block, Marked(2, 3));
    page->OpenWindow();
    // This event came too late for the rebuild, so here the page has to be told, unlike above.
    CHECK(DrainIfTold());
    CHECK(Marks() == std::vector{1, 2, 3});

    // Reports that wait for it make it read the tracks afresh, those it has not heard of too.
    page->Deactivate();
    // The host keeps its own report about the new track to itself. The one sent by hand below is
    // all that the page gets, and mark 4 appears only if that makes it read all tracks again.
    host.SetDelivery(Delivery::Held);
    host.AddTrack({Marked(3, 4)});
    const RZLNotification report{.id = RZLTopicId(0x9DD48DE4)};
    REQUIRE(host.NotifySinks().front()->OnNotify(&report) == S_OK);
    Activate();
    CHECK(Marks() == std::vector{1, 2, 3, 4});
}

TEST_CASE_FIXTURE(PluginFixture, "live notes of the selected port reach the page")
{
    struct Source : host::Lent<IRZLMidiInputSource>
    {
        std::vector<LONG> filters;  // 0 for none.
        // The position in a run of four events, kept across calls: 60 is a note on, 61 a note off,
        // 62 is reported as not found although more follows, and 63 is a note on and the last.
        // Only 60 and 63 may reach the page.
        BYTE next = 60;

        STDMETHODIMP SetFilter(const RZLInputFilter* filter, DWORD) override
        {
            filters.push_back(filter ? filter->ports[0] : 0);
            return S_OK;
        }
        STDMETHODIMP GetFirst(BOOL* found, RZLMidiEvent* event, DWORD* more, RZLEventKind kinds) override
        {
            return GetNext(found, event, more, kinds);
        }
        STDMETHODIMP GetNext(BOOL* found, RZLMidiEvent* event, DWORD* more, RZLEventKind) override
        {
            *event = {.kind = next == 61 ? RZL_KIND_NOTE_OFF : RZL_KIND_NOTE_ON, .data{next}};
            *found = next != 62;
            *more = ++next < 64;
            return S_OK;
        }
    } source;

    Open();
    RZLInputInfo info{.kinds = RZL_KIND_CONTROL_CHANGE};
    object->OnMidiInput(&source, &info);
    info.kinds |= RZL_KIND_NOTE_ON;
    object->SetPortId(RZLPortKind::Input, 0);
    object->OnMidiInput(&source, &info);
    object->SetPortId(RZLPortKind::Input, 12);
    // The first two calls must not read anything: one announces no notes, the other comes while no
    // port is selected. Had either taken an event, `next` would have moved on and 60 would be
    // missing here.
    CHECK(object->OnMidiInput(&source, &info) == S_OK);
    CHECK(page->liveNotes == std::vector{60, 63});
    // The last call puts the filter for port 12 on and takes it off again; the zeros before it are
    // calls without a filter.
    CHECK(source.filters == std::vector<LONG>{0, 0, 12, 0});
}

TEST_CASE_FIXTURE(PluginFixture, "the host's own input source passes on only the notes of the selected port")
{
    host::PluginObject plugin;
    REQUIRE(plugin.Open(PluginModule(), host) == S_OK);
    IUnknown* unknown = plugin.Get();
    page = new RecordingPage;
    REQUIRE(page->SetObjects(1, &unknown) == S_OK);

    std::vector events{ControlEvent(0, 7, 1), NoteEvent(0, 60, 0), NoteEvent(0, 61, 0), NoteEvent(0, 62, 0)};
    // Note 61 comes from the second port and the rest from the first. No port is selected in this
    // test, so 60 and 62 arrive because the plug-in starts with the first one. The control event
    // is on that port too and is dropped for its kind.
    for (host::Event& event : events)
        event.port = host.inputs[event.data[0] == 61 ? 1 : 0].id;
    CHECK(plugin.DeliverInput(events) == S_OK);
    CHECK(page->liveNotes == std::vector{60, 62});
}
