// The small pictures that a spinner's buttons can show in place of arrows.
#pragma once

#include <windows.h>

namespace spinner
{

enum class Glyph
{
    Plus,
    Minus,
    SmallMagnifier,
    LargeMagnifier,
};

// Draws the glyph in the middle of the button, leaving the face to show through. `ink` is a system colour index.
void DrawGlyph(HDC dc, const RECT& button, Glyph glyph, bool enabled, int ink);

}  // namespace spinner
