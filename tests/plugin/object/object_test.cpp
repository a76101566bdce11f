// The plug-in object as a host sees it.
#include "plugin/object/entry_points.h"
#include "support/kit/com.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/test_host.h"

namespace
{

// The host is declared before the object and so destroyed after it: what the object calls on its
// last release still finds a host.
struct ObjectFixture
{
    TestHost host;
    ComPtr<IRZLPlugin> object;

    ObjectFixture()
    {
        ComPtr<IUnknown> unknown;
        // `unknown` gives up its reference when the constructor ends. That leaves `object` with
        // the one reference that the tests count on where Reset() has to return 0.
        REQUIRE(VqRZLPlug_CreateRZLObject(unknown.GetAddressOf()) == S_OK);
        REQUIRE(unknown.As(&object) == S_OK);
    }

    HRESULT Attach(DWORD flags = RZL_ATTACH_MIDI)
    {
        return object->Attach(host.Identity(), &host, flags, 0, &capabilities);
    }

    template <class Interface>
    ComPtr<Interface> As()
    {
        ComPtr<Interface> result;
        REQUIRE(object.As(&result) == S_OK);
        return result;
    }

    // All bits set, so that an Attach() that leaves it alone cannot pass for one that reports 64.
    DWORD capabilities = ~0u;
};

// Null when it is refused. The pointer is for comparing only.
void* Ask(IUnknown* object, REFIID id)
{
    // Not null to begin with, so the check below also proves that a refused query clears the
    // pointer.
    void* answer = &answer;
    const HRESULT result = object->QueryInterface(id, &answer);
    CHECK(SUCCEEDED(result) == (answer != nullptr));
    if (SUCCEEDED(result))
        static_cast<IUnknown*>(answer)->Release();
    return answer;
}

}  // namespace

TEST_CASE("the object's name is cut to its buffer")
{
    // "List Editor" has 11 characters and needs 12 with its terminator. 5 leaves room for four and
    // 1 for the terminator alone, while 0 or less leaves the buffer as it was. The call succeeds
    // each time.
    for (const auto& [size, expected] :
         {std::pair{12, L"List Editor"sv}, {5, L"List"}, {1, L""}, {0, L"?"}, {-1, L"?"}})
    {
        wchar_t name[12] = L"?";
        CLSID classId{};
        DWORD flags = 0;
        CHECK(VqRZLPlug_GetRZLObjectInfo(&classId, name, size, &flags) == S_OK);
        CHECK(name == expected);
        CHECK(classId == CLSID_ListEditor);
        CHECK(flags == 82);
    }
}

TEST_CASE_FIXTURE(ObjectFixture, "who answers which interface")
{
    const auto language = As<IRZLLanguage>();
    const auto input = As<IRZLInputSink>();
    const auto stream = As<IPersistStream>();
    const auto pages = As<ISpecifyPropertyPages>();
    CHECK(Ask(language.Get(), IID_IUnknown) == object.Get());
    CHECK(Ask(input.Get(), IID_IUnknown) == object.Get());
    // Unlike the language and input interfaces, the stream and the pages answer IUnknown with
    // themselves, so comparing identities does not show that they belong to the object.
    CHECK(Ask(stream.Get(), IID_IUnknown) == stream.Get());
    CHECK(Ask(pages.Get(), IID_IUnknown) == pages.Get());
    CHECK(Ask(object.Get(), IID_IPersist) == stream.Get());
    CHECK(Ask(stream.Get(), IID_IRZLInputSink) == input.Get());
    CHECK(!Ask(pages.Get(), IID_IRZLPlugin));
    for (IUnknown* each : std::initializer_list<IUnknown*>{object.Get(), input.Get(), stream.Get()})
    {
        CHECK(!Ask(each, IID_IStream));
        void* answer = &answer;
        CHECK(each->QueryInterface(IID_IStream, &answer) == E_NOINTERFACE);
    }

    CAUUID list;
    REQUIRE(pages->GetPages(&list) == S_OK);
    // The caller owns the array that GetPages() allocates and has to free it.
    const UniqueTaskMem<GUID> ids(list.pElems);
    CHECK(list.cElems == 1);
    CHECK(list.pElems[0] == CLSID_ListEditorPage);
    CHECK(pages->GetPages(nullptr) == E_POINTER);

    std::array<DWORD, 3> state;
    input->GetInputState(&state[0], &state[1], &state[2]);
    CHECK(state == std::array<DWORD, 3>{2, 1, 2});
    input->SetInputValue(9);
    input->GetInputState(&state[0], &state[1], &state[2]);
    CHECK(state[1] == 9);

    CLSID classId = CLSID_ListEditor;
    ULARGE_INTEGER size;
    CHECK(stream->GetClassID(&classId) == S_OK);
    CHECK(classId == CLSID{});
    CHECK(stream->GetSizeMax(&size) == S_OK);
    CHECK(size.QuadPart == 72);
    CHECK(stream->IsDirty() == S_FALSE);
}

// The body runs anew for each subcase, and each way out has to meet the same three checks at the
// end: no sink and no reference left. Attaching twice replaces the first attachment, hence one
// sink of each sort.
TEST_CASE_FIXTURE(ObjectFixture, "attaching and detaching")
{
    CHECK(object->Detach() == S_OK);
    CHECK(Attach() == S_OK);
    CHECK(Attach() == S_OK);
    CHECK(capabilities == 64);
    CHECK(host.NotifySinks().size() == 1);
    CHECK(host.PositionSinks().size() == 1);

    SUBCASE("twice")
    {
        CHECK(object->Detach() == S_OK);
        CHECK(object->Detach() == S_OK);
    }
    SUBCASE("without the MIDI flag")
    {
        CHECK(Attach(0) == E_FAIL);
    }
    SUBCASE("the second sink refused")
    {
        host.Fail(HostCall::Advise, 1);
        CHECK(Attach() == E_FAIL);
    }
    SUBCASE("a host without ports to list")
    {
        int asked = 0;
        host.onCall = [&](HostCall call) {
            // Only queries are counted, and the fourth is refused. This depends on the order in
            // which Attach() asks the host for interfaces: one more query ahead of it would shift
            // the count to another interface.
            return call == HostCall::QueryInterface && ++asked == 4 ? E_NOINTERFACE : S_OK;
        };
        CHECK(Attach() == E_NOINTERFACE);
        // The handler refers to `asked`, which ends with this subcase, while the host is still
        // called afterwards.
        host.onCall = nullptr;
    }
    SUBCASE("by the last release")
    {
        CHECK(object.Reset() == 0);
    }
    CHECK(host.NotifySinks().empty());
    CHECK(host.PositionSinks().empty());
    CHECK(host.HeldReferences() == 0);
}

TEST_CASE_FIXTURE(ObjectFixture, "what the host still holds after the object is gone fails its calls")
{
    Attach();
    const auto notify = host.NotifySinks().front();
    const auto position = host.PositionSinks().front();
    const auto input = As<IRZLInputSink>();
    const auto stream = As<IPersistStream>();
    const auto pages = As<ISpecifyPropertyPages>();

    // It goes while another thread is reporting to it.
    const RZLNotification report{.id = RZL_NOTIFY_TRANSPORT};
    std::atomic<int> reports = 0;
    std::jthread other([&] {
        // Only a failing call ends this loop, so if the sink went on succeeding after the release,
        // the join below would never return.
        while (SUCCEEDED(notify->OnNotify(&report)))
            ++reports;
    });
    while (reports < 100)
        std::this_thread::yield();
    // The count reaches 0 although input, stream and pages are still held: references to them do
    // not keep the object alive, they only let the caller get E_UNEXPECTED.
    CHECK(object.Reset() == 0);
    other.join();

    CAUUID list;
    CHECK(position->OnPosition(0, 0) == E_UNEXPECTED);
    CHECK(input->SetInputValue(1) == E_UNEXPECTED);
    CHECK(stream->IsDirty() == E_UNEXPECTED);
    CHECK(pages->GetPages(&list) == E_UNEXPECTED);
    CHECK(!Ask(stream.Get(), IID_IRZLPlugin));
}
