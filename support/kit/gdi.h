// Owners for drawing objects and device contexts, and guards for what is selected into them.
#pragma once

#include "support/kit/handle.h"

#include <commctrl.h>

#include <string_view>

using UniqueBitmap = Unique<HBITMAP, DeleteObject>;
using UniqueBrush = Unique<HBRUSH, DeleteObject>;
using UniquePen = Unique<HPEN, DeleteObject>;
using UniqueFont = Unique<HFONT, DeleteObject>;
using UniqueRegion = Unique<HRGN, DeleteObject>;
using UniqueDc = Unique<HDC, DeleteDC>;
using UniqueImageList = Unique<HIMAGELIST, ImageList_Destroy>;

// Keeps an object selected for a scope. A null object selects nothing.
class SelectedObject
{
public:
    SelectedObject(HDC dc, HGDIOBJ object) : m_dc(dc), m_previous(object ? SelectObject(dc, object) : nullptr) {}
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;
    ~SelectedObject()
    {
        if (m_previous)
            SelectObject(m_dc, m_previous);
    }

private:
    HDC m_dc;
    HGDIOBJ m_previous;
};

// Puts a device context's colours, modes, objects and clipping back at the end of a scope.
class SavedDc
{
public:
    explicit SavedDc(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    SavedDc(const SavedDc&) = delete;
    SavedDc& operator=(const SavedDc&) = delete;
    ~SavedDc() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// The device context of a window's client area; of the screen for a null window.
class ClientDc
{
public:
    explicit ClientDc(HWND window) : m_window(window), m_dc(GetDC(window)) {}
    ClientDc(const ClientDc&) = delete;
    ClientDc& operator=(const ClientDc&) = delete;
    ~ClientDc() { ReleaseDC(m_window, m_dc); }

    operator HDC() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// The bracket around the answer to WM_PAINT.
class PaintDc
{
public:
    explicit PaintDc(HWND window) : m_window(window) { BeginPaint(window, &m_paint); }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(m_window, &m_paint); }

    operator HDC() const { return m_paint.hdc; }
    const RECT& Area() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint{};
};

// A memory device context that draws into a bitmap, which stays the caller's.
class MemoryDc
{
public:
    MemoryDc(HDC compatibleWith, HBITMAP bitmap) : m_dc(CreateCompatibleDC(compatibleWith)), m_bitmap(*this, bitmap) {}

    operator HDC() const { return m_dc.Get(); }

private:
    UniqueDc m_dc;
    SelectedObject m_bitmap;
};

// In the context's font; 0 when it cannot be measured.
inline int TextWidth(HDC dc, std::wstring_view text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}
