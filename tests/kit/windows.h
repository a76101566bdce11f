// Real windows for tests: a frame to put controls in, a message pump, and the pixels that a window shows.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// Dispatches the messages that are waiting.
void PumpMessages();

// Dispatches messages until `done` says so; false when that takes longer than any sound run would.
bool PumpUntil(const std::function<bool()>& done);

std::wstring WindowText(HWND window);

// The dialog that a window owns, or null.
HWND DialogOf(HWND owner);

// A visible, active top-level window whose client area has the given size.
class TestWindow
{
public:
    explicit TestWindow(int width = 400, int height = 300);
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    ~TestWindow();

    operator HWND() const { return m_window; }

    HWND AddChild(const wchar_t* className, DWORD style, const RECT& place, int id = 0, void* param = nullptr) const;

    // Sees every message first; an answer is the message's result.
    std::function<std::optional<LRESULT>(UINT message, WPARAM wParam, LPARAM lParam)> onMessage;

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window;
};

// What a window's client area shows, after any pending painting.
class Snapshot
{
public:
    explicit Snapshot(HWND window);

    COLORREF At(int x, int y) const;
    int Count(COLORREF color, const RECT& area) const;
    bool operator==(const Snapshot&) const = default;

private:
    int m_width;
    std::vector<DWORD> m_pixels;
};
