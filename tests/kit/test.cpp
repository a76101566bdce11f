// Text as UTF-8, and points, sizes and rectangles, as the tests' messages print them.
#include "tests/kit/test.h"

// Turns values into text for failure messages. UTF-8 needs at most three bytes for each UTF-16
// unit, so the buffer is made that large and then cut to the converted length, which is 0 for
// empty text.
std::string Utf8(std::wstring_view text)
{
    const int length = static_cast<int>(text.size());
    std::string utf8(text.size() * 3, '\0');
    utf8.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), length * 3, nullptr, nullptr));
    return utf8;
}

std::ostream& operator<<(std::ostream& stream, const POINT& point)
{
    return stream << '(' << point.x << ", " << point.y << ')';
}

std::ostream& operator<<(std::ostream& stream, const SIZE& size)
{
    return stream << size.cx << " x " << size.cy;
}

std::ostream& operator<<(std::ostream& stream, const RECT& rect)
{
    // Prints as (10, 20)-(110, 60).
    return stream << POINT{rect.left, rect.top} << '-' << POINT{rect.right, rect.bottom};
}
