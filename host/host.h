// The host object that a plug-in attaches to, and the interfaces it answers.
#pragma once

#include "host/audition.h"
#include "host/call_gate.h"
#include "host/connection_point.h"
#include "host/lock.h"
#include "host/song.h"
#include "host/transport.h"
#include "plugin/wire/notification.h"

namespace host
{

// The object that a plug-in attaches to: one song, its transport and the MIDI devices. It must outlive the plug-in.
// Any thread may call it, and each call passes its CallGate first. A bracket holds the song's lock until it is closed,
// and changes are reported under that lock.
class Host : public Lent<IRZLHostData, IRZLHostProperties, IRZLTimeConverter, IRZLPortEnum, IConnectionPointContainer,
                         IRZLMidiOutput>,
             protected CallGate,
             private Transport::Observer
{
public:
    Host(Song song, MidiDevices& devices);

    // While other threads are about, hold the lock to use the song.
    Song& GetSong() { return m_song; }
    const Song& GetSong() const { return m_song; }
    Lock& SongLock() { return m_lock; }
    Transport& GetTransport() { return m_transport; }
    MidiDevices& Devices() { return m_devices; }
    std::size_t OpenBrackets() const { return m_brackets.size(); }

    // Calls the notification sinks, on the caller's thread.
    virtual void Notify(const RZLNotification& notification);

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP FindFirst(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask) override;
    STDMETHODIMP FindNext(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask) override;
    STDMETHODIMP FindPrevious(RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask) override;
    STDMETHODIMP GetItem(const RZLItemKey* key, RZLItemLevel level, void* record, DWORD flags) override;
    STDMETHODIMP ModifyItem(const RZLItemKey* key, RZLItemLevel level, const void* record, DWORD fields) override;
    STDMETHODIMP InsertItem(RZLItemKey* key, RZLItemLevel level, const void* record) override;
    STDMETHODIMP DeleteItem(RZLItemLevel level, const RZLItemKey* key) override;
    STDMETHODIMP BeginEdit(BOOL undoable, const wchar_t* label) override;
    STDMETHODIMP EndEdit(BOOL commit) override;

    STDMETHODIMP GetProperty(REFGUID id, DWORD, DWORD, DWORD, DWORD size, void* value) override;
    STDMETHODIMP SetProperty(REFGUID id, DWORD, DWORD, DWORD size, const void* value) override;

    STDMETHODIMP ConvertTime(LONGLONG time, RZLTimeUnit from, DWORD, LONGLONG* result, RZLTimeUnit to, DWORD) override;
    STDMETHODIMP TimeToMBT(LONGLONG time, RZLTimeUnit unit, DWORD, LONG* measure, LONG* beat, LONG* tick) override;
    STDMETHODIMP MBTToTime(LONG measure, LONG beat, LONG tick, LONGLONG* time, RZLTimeUnit unit, DWORD) override;
    STDMETHODIMP GetResolution(RZLTimeUnit unit, DWORD* resolution) override;

    STDMETHODIMP GetPorts(RZLPortKind kind, RZLPortList* list) override;
    STDMETHODIMP Send(const RZLMidiEvent* event, BOOL immediate) override;

    STDMETHODIMP FindConnectionPoint(REFIID id, IConnectionPoint** point) override;

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints**) override { return E_NOTIMPL; }
    STDMETHODIMP Reserved1() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved3() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved4() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved7() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }

protected:
    ConnectionPoint<IRZLNotifySink> m_notifyPoint{*this, *this};
    ConnectionPoint<IRZLPositionSink> m_positionPoint{*this, *this};

private:
    enum class Search
    {
        First,
        Next,
        Previous,
    };

    // Runs the body of a method under the lock, and lets no exception out.
    template <class Body>
    HRESULT Guarded(Body body)
    {
        try
        {
            const std::scoped_lock lock(m_lock);
            return body();
        }
        catch (const std::exception&)
        {
            return E_OUTOFMEMORY;
        }
    }

    HRESULT Find(Search search, RZLItemKey* key, RZLItemLevel level, void* record, DWORD* more, DWORD mask);
    void OnSongChanged(const RZLItemKey& key, DWORD flags);
    void OnTransportChanged(bool jumped) override;
    void OnCursorMoved(Ticks cursor) override;

    Lock m_lock;
    Song m_song;
    std::vector<bool> m_brackets;  // Whether each is an edit.
    Transport m_transport{*this};
    MidiDevices& m_devices;
    Audition m_audition;
};

}  // namespace host
