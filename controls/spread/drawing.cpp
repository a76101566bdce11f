// The off-screen strip, and the frames of the owner's image strips.
#include "controls/spread/drawing.h"

#include <algorithm>
#include <bit>

namespace spread
{

HDC Strip::Prepare(HDC compatibleWith, SIZE size)
{
    if (!m_dc)
        m_dc.Reset(CreateCompatibleDC(compatibleWith));
    if (size.cx <= m_size.cx && size.cy <= m_size.cy)
        return m_dc.Get();

    size = {std::max(size.cx, m_size.cx), std::max(size.cy, m_size.cy)};
    // Made to match the given context and not m_dc: a new memory context holds a monochrome
    // bitmap, and one compatible with it would be monochrome too.
    UniqueBitmap bitmap(CreateCompatibleBitmap(compatibleWith, size.cx, size.cy));
    if (!bitmap || !SelectObject(m_dc.Get(), bitmap.Get()))
        return nullptr;
    // Frees the old bitmap only now that the new one has replaced it in the context. After a
    // failure above, the old one stays in use at its old size.
    m_bitmap = std::move(bitmap);
    m_size = size;
    return m_dc.Get();
}

int FramesWidth(const SpreadCell& cell)
{
    return cell.image ? std::popcount<unsigned>(cell.flags & SPCELL_FRAMEMASK) * (cell.imageWidth + kFrameGap) : 0;
}

void DrawFrames(HDC dc, const SpreadCell& cell, int left, const RECT& clip, StripState state)
{
    const int stripHeight = FramesWidth(cell) ? BitmapSize(cell.image).cy : 0;
    if (stripHeight == 0)
        return;
    const int height = cell.frameHeight > 0 ? std::min(cell.frameHeight, stripHeight) : stripHeight;
    const int stateTop = static_cast<int>(state) * height;
    // A strip without a row for the state falls back to the first. At 32 pixels with frames 16
    // high, Selected starts at 16, but SelectedWithoutFocus would start at 32 and gets 0.
    const int sourceTop = stateTop + height <= stripHeight ? stateTop : 0;
    const int top = clip.top + (Height(clip) - height) / 2;

    const MemoryDc source(dc, static_cast<HBITMAP>(cell.image));
    const SavedDc saved(dc);
    IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
    for (int frame = 0; (SPCELL_FIRSTFRAME << frame) & SPCELL_FRAMEMASK; ++frame)
    {
        if (cell.flags & (SPCELL_FIRSTFRAME << frame))
        {
            // The source follows the frame's number, the target only the frames shown: 16 pixels
            // wide, frames 0 and 2 come from 0 and 32 and land 18 apart.
            BitBlt(dc, left, top, cell.imageWidth, height, source, frame * cell.imageWidth, sourceTop, SRCCOPY);
            left += cell.imageWidth + kFrameGap;
        }
    }
}

}  // namespace spread
