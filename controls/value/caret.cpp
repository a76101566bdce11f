// Showing and removing the grey caret of a value control.
#include "controls/value/caret.h"

#include "support/drawing/colors.h"

#include <algorithm>
#include <utility>

namespace value
{
namespace
{

const HBITMAP kGreyCaret = reinterpret_cast<HBITMAP>(1);

// An embedded control is not always told when another window of its thread takes the caret.
bool OwnsCaret(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return window && GetGUIThreadInfo(GetCurrentThreadId(), &info) && info.hwndCaret == window;
}

SIZE SizeOf(const CaretShape& shape)
{
    return {Width(shape.area), Height(shape.area)};
}

UniqueBitmap RenderPatches(const CaretShape& shape)
{
    const SIZE size = SizeOf(shape);
    UniqueBitmap bitmap(CreateBitmap(size.cx, size.cy, 1, 1, nullptr));
    const MemoryDc dc(nullptr, bitmap.Get());
    if (!bitmap || !dc)
        return {};
    PatBlt(dc, 0, 0, size.cx, size.cy, BLACKNESS);
    for (const RECT& patch : shape.patches)
        FillRect(dc, &patch, VqGetUIBrush(VQBRUSH_DITHER));
    return bitmap;
}

}  // namespace

void Caret::Show(HWND window, const CaretShape& shape)
{
    // A host may move its instances while it paints. The caret is hidden then, and a new one would not be.
    if (window == m_window && OwnsCaret(window) && SizeOf(shape) == SizeOf(m_shape) && shape.patches == m_shape.patches)
    {
        if (std::exchange(m_shape.area, shape.area) != shape.area)
            SetCaretPos(shape.area.left, shape.area.top);
        return;
    }
    Remove();
    if (IsRectEmpty(&shape.area))
        return;
    if (!std::ranges::all_of(shape.patches, [](const RECT& patch) { return IsRectEmpty(&patch); }))
        m_bitmap = RenderPatches(shape);
    m_window = window;
    m_shape = shape;
    CreateCaret(window, m_bitmap ? m_bitmap.Get() : kGreyCaret, Width(shape.area), Height(shape.area));
    SetCaretPos(shape.area.left, shape.area.top);
    ShowCaret(window);
}

void Caret::Remove()
{
    if (OwnsCaret(m_window))
        DestroyCaret();
    m_window = nullptr;
    m_bitmap.Reset();
}

}  // namespace value
