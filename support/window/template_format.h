// What the writer and the reader of dialog templates share.
#pragma once

#include <windows.h>

namespace dialog_template
{

constexpr WORD kExtendedVersion = 1;
constexpr WORD kExtendedSignature = 0xFFFF;
// In place of a name's first character: a number follows.
constexpr WORD kOrdinalMark = 0xFFFF;

// The font that a record with a null face stands for.
constexpr wchar_t kDefaultFace[] = L"MS Sans Serif";
constexpr WORD kDefaultPointSize = 8;

}  // namespace dialog_template
