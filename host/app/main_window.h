// The program's main window, which holds the plug-in's page and answers the menus.
#pragma once

#include "host/app/system_devices.h"
#include "host/document.h"
#include "host/plugin_page.h"

#include <memory>

namespace host
{

// The program's window: a menu bar, and below it the plug-in's page on the open song.
class MainWindow : private Lent<IRZLNotifySink>
{
public:
    MainWindow(const Environment& environment, SystemDevices& devices);
    ~MainWindow() override;

    // Opens a song, or the demo song, and runs until the user closes the window. False when nothing can be shown.
    bool Run(const std::filesystem::path& song);

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(WORD command);
    void OnActivate(bool active);
    void OnMidiInput(WPARAM wParam, LPARAM lParam);
    STDMETHODIMP OnNotify(const RZLNotification* notification) override;

    bool TranslateKey(MSG& message) const;
    void FocusPage() const;
    void FinishTyping() const;
    void SelectTrack(int entry) const;
    void UpdateTitle();
    HWND TrackSelector() const;

    // These tell the user why, when they fail.
    bool Open(const std::filesystem::path& path);
    bool Save(bool askForName);
    bool MayCloseSong();
    bool Report(const std::optional<std::wstring>& failure) const;
    void Show(std::unique_ptr<Document> document);

    const Environment& m_environment;
    SystemDevices& m_devices;
    HWND m_window = nullptr;
    HACCEL m_shortcuts;
    HWND m_lastFocus = nullptr;
    std::atomic<bool> m_titleIsStale = false;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<PluginPage> m_page;
};

}  // namespace host
