// The tear-offs, and their shared link to the owner, which counts the calls under way and is cut when it goes.
#include "plugin/object/tear_offs.h"

#include "support/kit/result.h"
#include "support/memory/memory.h"

#include <atomic>

namespace plugin
{

// Calls are counted rather than locked: a lock held while the editor's thread calls the host from a sink could
// deadlock with a host thread that notifies under the host's own lock.
class OwnerLink
{
public:
    explicit OwnerLink(IRZLPlugin& owner) : m_owner(&owner) {}

    // Runs the action on the owner, or answers E_UNEXPECTED once the link is cut. An action must
    // not lead to Cut on its own thread: Cut would wait for a count that this very call holds up.
    template <typename Action>
    HRESULT Use(Action action)
    {
        // The call is counted before the owner is read. Either this read finds null, or Cut finds
        // the count above zero and waits. In the reverse order Cut could see zero between the two
        // steps and return while the owner is about to be called.
        ++m_calls;
        // Read once into a local, so that a Cut between the test and the call cannot turn the
        // pointer null.
        IRZLPlugin* owner = m_owner;
        const HRESULT result = owner ? action(*owner) : E_UNEXPECTED;
        --m_calls;
        return result;
    }

    void Cut()
    {
        // Null goes in first, so that new calls turn away and the count can only run out. Those
        // that already hold the pointer finish during the wait, after which the owner may be
        // destroyed.
        m_owner = nullptr;
        while (m_calls != 0)
            Sleep(1);
    }

private:
    std::atomic<IRZLPlugin*> m_owner;
    std::atomic<int> m_calls = 0;
};

namespace
{

// What QueryInterface does with an id that the tear-off does not answer itself: fail with
// E_NOINTERFACE, or pass it to the owner.
enum class OtherIds
{
    Refused,
    AskOwner,
};

// Answers `Interface` and `AlsoAnswered` with itself.
template <typename Interface, OtherIds otherIds, typename... AlsoAnswered>
class TearOff : public Interface, public ZeroedObject
{
public:
    explicit TearOff(std::shared_ptr<OwnerLink> link) : m_link(std::move(link)) {}
    virtual ~TearOff() = default;

    STDMETHODIMP QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        // With no AlsoAnswered types the fold is false, and only Interface matches. The listed
        // types are bases of Interface, so the one pointer serves them all.
        if (id == __uuidof(Interface) || (... || (id == __uuidof(AlsoAnswered))))
        {
            *object = static_cast<Interface*>(this);
            AddRef();
            return S_OK;
        }
        if (otherIds == OtherIds::Refused)
            return E_NOINTERFACE;
        // The owner fills in `object` and counts the reference on whatever it returns. After the
        // cut the answer is E_UNEXPECTED, with `object` already null.
        return m_link->Use([&](IRZLPlugin& owner) { return owner.QueryInterface(id, object); });
    }

    STDMETHODIMP_(ULONG) AddRef() override { return ++m_references; }

    STDMETHODIMP_(ULONG) Release() override
    {
        // The result is kept in a local because the member must not be read again: after the
        // decrement, a Release on another thread may delete the object.
        const ULONG references = --m_references;
        if (references == 0)
            delete this;
        return references;
    }

protected:
    // Calls one method of the owner under the link's count and returns its result. The arguments
    // are copied, but a pointer among them still leads to the caller's data, which must last for
    // the call.
    template <typename Method, typename... Arguments>
    HRESULT Forward(Method method, Arguments... arguments)
    {
        return m_link->Use([&](IRZLPlugin& owner) { return (owner.*method)(arguments...); });
    }

    // Shared, so that the link outlives both the owner and TearOffs. A tear-off that the host
    // still keeps then finds a null owner instead of freed memory.
    const std::shared_ptr<OwnerLink> m_link;

private:
    // A new object has no references: the first AddRef makes it 1, and the Release that returns it
    // to 0 deletes it.
    std::atomic<ULONG> m_references = 0;
};

struct CVqRZLNotifySink : TearOff<IRZLNotifySink, OtherIds::Refused, IUnknown>
{
    using TearOff::TearOff;

    STDMETHODIMP OnNotify(const RZLNotification* report) override
    {
        return Forward(&IRZLPlugin::OnNotification, report, TRUE);
    }
};

struct CVqRZLPositionSink : TearOff<IRZLPositionSink, OtherIds::Refused, IUnknown>
{
    using TearOff::TearOff;

    STDMETHODIMP OnPosition(DWORD low, DWORD high) override { return Forward(&IRZLPlugin::OnPosition, low, high); }
};

struct PagesTearOff : TearOff<ISpecifyPropertyPages, OtherIds::Refused, IUnknown>
{
    using TearOff::TearOff;

    STDMETHODIMP GetPages(CAUUID* pages) override { return Forward(&IRZLPlugin::GetPages, pages); }
};

// IUnknown is not in the list, so a query for it goes to the owner, unlike in the other tear-offs,
// which answer it with themselves.
struct InputTearOff : TearOff<IRZLInputSink, OtherIds::AskOwner>
{
    using TearOff::TearOff;

    STDMETHODIMP OnMidiInput(IRZLMidiInputSource* source, const RZLInputInfo* info) override
    {
        return Forward(&IRZLPlugin::OnMidiInput, source, info);
    }

    STDMETHODIMP GetInputState(DWORD* first, DWORD* value, DWORD* last) override
    {
        return Forward(&IRZLPlugin::GetInputState, first, value, last);
    }

    STDMETHODIMP SetInputValue(DWORD value) override { return Forward(&IRZLPlugin::SetInputValue, value); }
};

struct StreamTearOff : TearOff<IPersistStream, OtherIds::AskOwner, IUnknown, IPersist>
{
    using TearOff::TearOff;

    // Hosts know the object by its entry points, and get the null class here.
    STDMETHODIMP GetClassID(CLSID* classId) override
    {
        if (!classId)
            return E_POINTER;
        *classId = {};
        // The action does nothing; going through the link only tells a living owner, S_OK, from
        // one that is gone, E_UNEXPECTED.
        return m_link->Use([](IRZLPlugin&) { return S_OK; });
    }

    STDMETHODIMP IsDirty() override { return Forward(&IRZLPlugin::IsDirty); }
    STDMETHODIMP Load(IStream* stream) override { return Forward(&IRZLPlugin::Load, stream); }
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override
    {
        return Forward(&IRZLPlugin::Save, stream, clearDirty);
    }
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override { return Forward(&IRZLPlugin::GetSizeMax, size); }
};

}  // namespace

HRESULT TearOffs::Create(IRZLPlugin& owner)
try
{
    // The link is never reset, so Create works once: a second call is refused, even after a Cut or
    // a Create that failed halfway.
    if (m_link)
        return E_UNEXPECTED;
    m_link = std::make_shared<OwnerLink>(owner);
    notifySink = new CVqRZLNotifySink(m_link);
    positionSink = new CVqRZLPositionSink(m_link);
    pages = new PagesTearOff(m_link);
    inputSink = new InputTearOff(m_link);
    stream = new StreamTearOff(m_link);
    // One null among the five fails the whole call; the objects already made stay in their
    // members.
    return notifySink && positionSink && pages && inputSink && stream ? S_OK : E_OUTOFMEMORY;
}
CATCH_RETURN_HRESULT()

void TearOffs::Cut()
{
    if (m_link)
        m_link->Cut();
}

}  // namespace plugin
