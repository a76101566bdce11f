// Where the controls of the custom box go. Everything is in pixels of the client area.
#pragma once

#include <windows.h>

#include <string_view>

namespace msgbox
{

struct BoxContents
{
    HFONT font;
    SIZE unit;  // The digit 0.
    SIZE screen;

    // What the template gives, as lower limits. The icon's corner gives the margins.
    int templateWidth;
    RECT templateIcon;
    SIZE templateText;

    SIZE button;
    int buttonCount;
    bool hasIcon;
    bool hasDetails;
    std::wstring_view text;
    std::wstring_view checkText;  // Empty without a check box.
};

struct BoxLayout
{
    SIZE client;  // With the details hidden.
    RECT text;
    RECT checkBox;
    RECT firstButton;
    int buttonStep;
    RECT details;
    int detailsHeight;  // What showing them adds.
};

BoxLayout LayOutBox(const BoxContents& contents);

}  // namespace msgbox
