// Measuring the custom box's text and check box, and sizing the box and placing its controls around them.
#include "support/msgbox/layout.h"

#include "support/drawing/fonts.h"
#include "support/kit/gdi.h"
#include "support/kit/geometry.h"

#include <algorithm>
#include <ranges>

namespace msgbox
{
namespace
{

struct TextBlock
{
    int width;
    int lines;
};

constexpr int Eighths(int length, int count)
{
    return length * count / 8;
}

constexpr RECT RectAt(int left, int top, SIZE size)
{
    return {left, top, left + size.cx, top + size.cy};
}

TextBlock Measure(const BoxContents& box, std::wstring_view text, int widthLimit)
{
    widthLimit = std::max(widthLimit, 1);
    TextBlock block{};
    for (const auto line : std::views::split(text, L'\n'))
    {
        SIZE extent{};
        if (!line.empty())
            VqGetTextExtent(box.font, line.data(), static_cast<int>(line.size()), &extent);
        const int width = extent.cx + box.unit.cx;
        block.width = std::max(block.width, std::min(width, widthLimit));
        block.lines += (width + widthLimit - 1) / widthLimit;
    }
    return block;
}

// Measure supposes full lines. Wrapping at words may need more, and the end of the text must not be lost.
int WrappedHeight(const BoxContents& box, std::wstring_view text, int width)
{
    const ClientDc screen(nullptr);
    const SelectedObject font(screen, box.font);
    RECT area{0, 0, width, 0};
    DrawTextW(screen, text.data(), static_cast<int>(text.size()), &area,
              DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_EXPANDTABS | DT_NOPREFIX);
    return area.bottom;
}

SIZE TextArea(const BoxContents& box, int widthLimit)
{
    const TextBlock block = Measure(box, box.text, widthLimit);
    const int width = std::max<int>(block.width, box.templateText.cx);
    const int height =
        std::max<LONG>({box.unit.cy * (block.lines + 1), box.templateText.cy, WrappedHeight(box, box.text, width)});
    return {width, std::min(height, Eighths(box.screen.cy, box.hasDetails ? 3 : 6))};
}

SIZE CheckBoxSize(const BoxContents& box, int widthLimit)
{
    if (box.checkText.empty())
        return {};
    const int markWidth = 3 * box.unit.cx;
    const TextBlock block = Measure(box, box.checkText, widthLimit - markWidth);
    return {block.width + markWidth,
            std::max<LONG>(block.lines * box.unit.cy, WrappedHeight(box, box.checkText, block.width))};
}

}  // namespace

BoxLayout LayOutBox(const BoxContents& box)
{
    const int marginX = box.templateIcon.left;
    const int marginY = box.templateIcon.top;
    const int iconRoom = box.hasIcon ? Width(box.templateIcon) + marginX : 0;
    const int contentLimit = Eighths(box.screen.cx, 3);

    SIZE text = TextArea(box, contentLimit - iconRoom);
    const SIZE checkBox = CheckBoxSize(box, contentLimit - iconRoom);
    text.cx = std::max(text.cx, checkBox.cx);  // They share a left edge.

    BoxLayout layout{.buttonStep = box.button.cx + box.unit.cx};
    const int buttonsWidth = box.buttonCount * layout.buttonStep - box.unit.cx;

    // The text keeps within its limit by wrapping. The buttons cannot, and must not be cut off.
    const int width = std::max<int>({box.templateWidth, iconRoom + static_cast<int>(text.cx) + 2 * marginX,
                                     buttonsWidth + 2 * marginX, box.hasDetails ? contentLimit : 0});

    const int textLeft = iconRoom + (width - iconRoom - text.cx) / 2;
    layout.text = RectAt(textLeft, marginY, text);

    int top = std::max(layout.text.bottom, box.hasIcon ? box.templateIcon.bottom : 0) + marginY;
    int buttonsLeft = (width - buttonsWidth) / 2;
    if (!box.checkText.empty())
    {
        layout.checkBox = RectAt(textLeft, top, checkBox);
        top = layout.checkBox.bottom + marginY;
        buttonsLeft = width - marginX - buttonsWidth;
    }
    layout.firstButton = RectAt(buttonsLeft, top, box.button);
    layout.client = {width, layout.firstButton.bottom + marginY};

    const int detailsHeight = std::clamp<int>(layout.client.cy, Eighths(box.screen.cy, 2), Eighths(box.screen.cy, 3));
    layout.details = RectAt(marginX, layout.client.cy + marginY, {width - 2 * marginX, detailsHeight});
    layout.detailsHeight = detailsHeight + 2 * marginY;
    return layout;
}

}  // namespace msgbox
