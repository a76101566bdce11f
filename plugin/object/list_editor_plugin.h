// The object that the host creates: a plug-in with the editor's page, its settings and live MIDI input.
#pragma once

#include "plugin/object/plugin.h"
#include "plugin/object/settings.h"

class CListEditorPlugin final : public CVqRZLPlugin
{
public:
    // Gives a new, detached object.
    static HRESULT Create(ComPtr<CListEditorPlugin>& object);
    // The object behind an interface pointer that has been through the host. E_NOINTERFACE for any other object.
    static HRESULT From(IUnknown* unknown, ComPtr<CListEditorPlugin>& object);

    const ListEditorViewSettings& GetViewSettings() const { return m_settings; }
    void SetViewSettings(const ListEditorViewSettings& settings) { m_settings = settings; }

    STDMETHODIMP QueryInterface(REFIID id, void** object) override;
    STDMETHODIMP Attach(IUnknown* host, IRZLMidiOutput* output, DWORD flags, DWORD reserved,
                        DWORD* capabilities) override;
    STDMETHODIMP GetPages(CAUUID* pages) override;
    STDMETHODIMP OnMidiInput(IRZLMidiInputSource* source, const RZLInputInfo* info) override;
    STDMETHODIMP GetInputState(DWORD* first, DWORD* value, DWORD* last) override;
    STDMETHODIMP SetInputValue(DWORD value) override;
    STDMETHODIMP OnNotifyDE0(const RZLNotification* report, BOOL fromSink) override;
    STDMETHODIMP OnNotifyDE9(const RZLNotification* report, BOOL fromSink) override;
    // The settings are saved with the project, but are never a reason to save it.
    STDMETHODIMP IsDirty() override { return S_FALSE; }
    STDMETHODIMP Load(IStream* stream) override;
    STDMETHODIMP Save(IStream* stream, BOOL clearDirty) override;
    STDMETHODIMP GetSizeMax(ULARGE_INTEGER* size) override;

private:
    CListEditorPlugin();

    HRESULT PassNotesToView(IRZLMidiInputSource& source);

    ListEditorViewSettings m_settings;
    DWORD m_inputValue = 1;
};
