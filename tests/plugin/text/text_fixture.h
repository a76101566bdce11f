// Events written as a kind and its bytes, and a song in 4/4 at 120 BPM with 960 ticks to the beat.
#pragma once

#include "plugin/event/event.h"
#include "plugin/text/event_format.h"
#include "tests/fixtures/test.h"

#include <algorithm>
#include <vector>

using Bytes = std::vector<BYTE>;

// The kind decides where the bytes live: in longData with a length, or in the fixed data array.
struct Sample : plugin::OwnedEvent
{
    Sample(RZLEventKind eventKind, const Bytes& bytes)
    {
        // The kind has to be set first, because HasLongData reads it to choose the branch below.
        // Short content must fit in data.
        kind = eventKind;
        timeUnit = RZL_TIME_HOST;
        if (HasLongData())
            plugin::SetLongData(*this, bytes);
        else
            std::ranges::copy(bytes, data);
    }

    bool HasLongData() const { return kind & RZL_KINDS_WITH_DATA; }
    // For a short event this is the whole data array, including places the constructor was given
    // no byte for.
    Bytes Content() const { return HasLongData() ? Bytes(longData, longData + length) : Bytes(data, std::end(data)); }
};

struct CommonTime final : IRZLTimeConverter
{
    static constexpr LONG kBeat = 960;
    // Returned by the three conversions. A test can set a failure here, and the outputs are still
    // written.
    HRESULT result = S_OK;

    STDMETHODIMP QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    // The count is fixed because the object lives on the stack, as in FieldText, and must not
    // delete itself.
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetResolution(RZLTimeUnit, DWORD*) override { return E_NOTIMPL; }

    STDMETHODIMP ConvertTime(LONGLONG time, RZLTimeUnit, DWORD, LONGLONG* nanoTime, RZLTimeUnit, DWORD) override
    {
        *nanoTime = time * 5'000'000 / kBeat;
        return result;
    }

    // Measures and beats count from 1, ticks from 0: time 4800 is beat 5 from zero, so 2.2.0, and
    // MBTToTime turns that back into 4800.
    STDMETHODIMP TimeToMBT(LONGLONG time, RZLTimeUnit, DWORD, LONG* measure, LONG* beat, LONG* tick) override
    {
        *measure = time / kBeat / 4 + 1;
        *beat = time / kBeat % 4 + 1;
        *tick = time % kBeat;
        return result;
    }

    STDMETHODIMP MBTToTime(LONG measure, LONG beat, LONG tick, LONGLONG* time, RZLTimeUnit, DWORD) override
    {
        *time = ((measure - 1LL) * 4 + beat - 1) * kBeat + tick;
        return result;
    }
};

inline std::wstring FieldText(const RZLMidiEvent& event, EventFieldFlags flags)
{
    CommonTime song;
    // The old content shows up in the result if the formatter writes nothing.
    wchar_t text[256] = L"stale";
    MidiEventText_FormatField(&song, event, text, flags);
    return text;
}
