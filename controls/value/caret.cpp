#include "controls/value/caret.h"

#include "support/look/colors.h"

#include <algorithm>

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

UniqueBitmap RenderPatches(const CaretShape& shape)
{
    const RECT& area = shape.area;
    UniqueBitmap bitmap(CreateBitmap(Width(area), Height(area), 1, 1, nullptr));
    const MemoryDc dc(nullptr, bitmap.Get());
    if (!bitmap || !dc)
        return {};
    SetWindowOrgEx(dc, area.left, area.top, nullptr);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (const RECT& patch : shape.patches)
        FillRect(dc, &patch, VqGetUIBrush(VQBRUSH_DITHER));
    return bitmap;
}

}  // namespace

void Caret::Show(HWND window, const CaretShape& shape)
{
    if (window == m_window && shape == m_shape && OwnsCaret(window))
        return;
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
