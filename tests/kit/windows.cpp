// Windows for the tests: pumping messages, a plain frame, and snapshots of pixels.
#include "tests/kit/windows.h"

#include "support/kit/gdi.h"
#include "support/kit/geometry.h"

// Pumps the calling thread's messages, and builds on that a frame window for controls and a copy
// of the pixels a window shows. The timed wait and the frame's constructor and destructor go
// through the same pump, so what creation, showing and destruction leave in the queue is
// dispatched before they return. The frame's window procedure finds its object through the
// window's user data, which is set after creation and cleared before destruction. A snapshot
// paints what is pending and then copies, so it holds its own pixels and can be compared later.
void PumpMessages()
{
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);)
    {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool PumpUntil(const std::function<bool()>& done)
{
    constexpr DWORD kPatienceMs = 30'000;
    constexpr DWORD kPollMs = 5;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it is
    // 32.
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs;)
    {
        PumpMessages();
        if (done())
            return true;
        // Wakes early for new input; the timeout is for conditions that come true without a
        // message.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    return false;
}

std::wstring WindowText(HWND window)
{
    // The length can be larger than the text really is, so the string is cut to what was copied.
    // The + 1 counts the terminator, which falls on the string's own.
    std::wstring text(GetWindowTextLengthW(window), L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

HWND DialogOf(HWND owner)
{
    HWND dialog = nullptr;
    // Each search goes on from the dialog before it, and the null after the last one ends the
    // loop.
    do
        dialog = FindWindowExW(nullptr, dialog, WC_DIALOG, nullptr);
    while (dialog && GetWindow(dialog, GW_OWNER) != owner);
    return dialog;
}

TestWindow::TestWindow(int width, int height)
{
    // Registered once, by the first window, and shared by later ones.
    static const ATOM windowClass = [] {
        const WNDCLASSW description{.lpfnWndProc = WindowProc,
                                    .hInstance = GetModuleHandleW(nullptr),
                                    .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                    .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                    .lpszClassName = L"TestWindow"};
        return RegisterClassW(&description);
    }();

    constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
    // Grows the client size by borders and caption. The left and top edges become negative, so
    // just the width and height are used.
    RECT frame{0, 0, width, height};
    AdjustWindowRect(&frame, kStyle, FALSE);
    m_window = CreateWindowW(MAKEINTATOM(windowClass), L"Test", kStyle, 0, 0, Width(frame), Height(frame), nullptr,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
    // Messages sent during creation find no object here and get the default handling.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ShowWindow(m_window, SW_SHOW);
    SetForegroundWindow(m_window);
    PumpMessages();
}

TestWindow::~TestWindow()
{
    // Must come before DestroyWindow, whose messages would otherwise reach onMessage while the
    // object is going away.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    DestroyWindow(m_window);
    PumpMessages();
}

HWND TestWindow::AddChild(const wchar_t* className, DWORD style, const RECT& place, int id, void* param) const
{
    return CreateWindowW(className, L"", WS_CHILD | WS_VISIBLE | style, place.left, place.top, Width(place),
                         Height(place), m_window, reinterpret_cast<HMENU>(id), GetModuleHandleW(nullptr), param);
}

LRESULT CALLBACK TestWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && self->onMessage)
    {
        if (const auto result = self->onMessage(message, wParam, lParam))
            return *result;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

Snapshot::Snapshot(HWND window)
{
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RECT client = ClientRect(window);
    m_width = Width(client);

    // The negative height puts the top row first, so pixel (x, y) lies at y * m_width + x.
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), m_width, -Height(client), 1, 32}};
    DWORD* bits = nullptr;
    const UniqueBitmap bitmap(
        CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, reinterpret_cast<void**>(&bits), nullptr, 0));
    const MemoryDc memory(nullptr, bitmap.Get());

    // Without DCX_CLIPCHILDREN, so that child windows are in the picture.
    const HDC screen = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(memory, 0, 0, m_width, Height(client), screen, 0, 0, SRCCOPY);
    ReleaseDC(window, screen);
    // GDI may batch the copy, so it has to be finished before the bits are read directly.
    GdiFlush();
    m_pixels.assign(bits, bits + m_width * Height(client));
}

COLORREF Snapshot::At(int x, int y) const
{
    // A pixel has blue in its lowest byte, a COLORREF has red there. For 0x00FF0000, GetBValue
    // gives 255, which becomes the red part.
    const DWORD bgr = m_pixels.at(y * m_width + x);
    return RGB(GetBValue(bgr), GetGValue(bgr), GetRValue(bgr));
}

int Snapshot::Count(COLORREF color, const RECT& area) const
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
            count += At(x, y) == color;
    }
    return count;
}
