// A plug-in object on a test host, and a page that only writes down what reaches it.
#pragma once

#include "plugin/page/property_page.h"
#include "tests/fixtures/task_memory.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"

using namespace plugin;
using Keys = std::vector<RZLItemKey>;

// Sets up a plug-in, a test host and a page without a visible window, so that tests can follow a
// change from the host to the list. The host's notices reach the page as posted messages; the
// fixture takes them from the queue and drains the plug-in's notifications if there were some.
// Opening has to go in order: attach, connect the page, activate it, then select what to show.
// Rows are compared by their keys or by the first data byte of their events.
class RecordingPage : public CVqPropertyPage
{
public:
    struct Posted
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;

        bool operator==(const Posted&) const = default;
    };

    // Counts the pages that exist, so a test can tell whether one was released.
    static inline int alive = 0;
    std::vector<int> liveNotes;

    RecordingPage() { ++alive; }
    ~RecordingPage() override { --alive; }

    STDMETHODIMP Activate(HWND parent, const RECT* rect, BOOL modal) override
    {
        const HRESULT result = CVqPropertyPage::Activate(parent, rect, modal);
        if (SUCCEEDED(result))
            OpenWindow();
        return result;
    }

    HRESULT OnLiveNote(const RZLMidiEvent& event) override
    {
        liveNotes.push_back(event.data[0]);
        return S_OK;
    }

    void OpenWindow()
    {
        // A message-only window can be posted to but is not shown and gets no broadcasts.
        SetWindow(CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr));
    }

    std::vector<Posted> TakePosted() const
    {
        std::vector<Posted> posted;
        // Takes just the page's own messages in this range and leaves others queued. They are
        // removed, so a second call returns what came in between.
        for (MSG message; PeekMessageW(&message, Window(), WM_RZL_LIST_CHANGED, WM_RZL_POSITION_CHANGED, PM_REMOVE);)
            posted.push_back({message.message, message.wParam, message.lParam});
        return posted;
    }
};

struct PluginFixture
{
    // Destroyed in reverse order, so the page and the plug-in let go before the host is gone.
    TestHost host;
    ComPtr<CListEditorPlugin> object;
    ComPtr<RecordingPage> page;

    PluginFixture() { REQUIRE(CListEditorPlugin::Create(object) == S_OK); }

    HRESULT Attach() { return object->Attach(host.Identity(), &host, RZL_ATTACH_MIDI, 0, nullptr); }

    HRESULT ConnectPage()
    {
        page = new RecordingPage;
        IUnknown* unknown = static_cast<IRZLPlugin*>(object.Get());
        return page->SetObjects(1, &unknown);
    }

    HRESULT Activate()
    {
        const RECT rect{};
        return page->Activate(nullptr, &rect, FALSE);
    }

    // What a host and the editor do to get the list on screen.
    void Open(int track = kAllTracks)
    {
        REQUIRE(Attach() == S_OK);
        REQUIRE(ConnectPage() == S_OK);
        REQUIRE(Activate() == S_OK);
        REQUIRE(object->SelectTrackBlock(track, kAllBlocks) == S_OK);
    }

    // As the editor does it: only when told to. Returns whether it was.
    bool DrainIfTold()
    {
        // Delivery comes first, since it can be what posts the messages looked for next.
        host.Deliver();
        const bool told = !page->TakePosted().empty();
        if (told)
            object->DrainNotifications(FALSE);
        return told;
    }

    Keys Rows()
    {
        Keys keys(object->Events().GetEventCount());
        for (int row = 0; row < std::ssize(keys); ++row)
            REQUIRE(object->Events().GetEventKey(row, keys[row]) == S_OK);
        return keys;
    }

    // The first data byte of each row, by which the tests tell their events apart.
    std::vector<int> Marks()
    {
        std::vector<int> marks;
        // The order comes from the plug-in and the byte from the host, so a key that is wrong
        // shows up as a wrong mark.
        for (const RZLItemKey& key : Rows())
            marks.push_back(host.EventAt(key).data[0]);
        return marks;
    }

    void MoveInHost(const RZLItemKey& key, host::Ticks start)
    {
        // Changes the start alone, as an edit of the host's song and not through the plug-in,
        // which has to hear of it by notification.
        host::Event event = host.EventAt(key);
        event.start = start;
        host.Edit([&](host::Song& song) { song.Modify(key, event); });
    }
};

// The mark becomes the event's first data byte, where Marks() looks for it.
inline host::Event Marked(host::Ticks start, BYTE mark, LONG channel = 0)
{
    return NoteEvent(start, mark, 100, 100, channel);
}

// Lets doctest print vectors when a check fails: 1, 2 and 3 appear as { 1 2 3 }, an empty one as {
// }.
template <class T>
struct doctest::StringMaker<std::vector<T>>
{
    static String convert(const std::vector<T>& items)
    {
        String text = "{";
        for (const T& item : items)
            text += String(" ") + toString(item);
        return text + " }";
    }
};
