// What the formatters and parsers of event text are asked for.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>

// One of the selectors below, optionally with kEditForm.
using EventFieldFlags = DWORD;

constexpr EventFieldFlags kFieldDescription = 0;
constexpr EventFieldFlags kField1 = 0x1;
constexpr EventFieldFlags kField2 = 0x2;
constexpr EventFieldFlags kField3 = 0x4;
constexpr EventFieldFlags kField4 = 0x8;
constexpr EventFieldFlags kLabel1 = 0x10;  // A field's label in the event dialog.
constexpr EventFieldFlags kLabel2 = 0x20;
constexpr EventFieldFlags kLabel3 = 0x40;
constexpr EventFieldFlags kLabel4 = 0x80;
constexpr EventFieldFlags kFieldStart = 0x100;    // For parsing only.
constexpr EventFieldFlags kFieldChannel = 0x200;  // For parsing only.
constexpr EventFieldFlags kFieldKindName = 0x400;

// A parser's answer to text that is no value of its field: all of it must read as one, blanks around it aside. The
// event is left as it was. This is HRESULT_FROM_WIN32(ERROR_INVALID_DATA).
constexpr HRESULT kTextRefused = HRESULT(0x8007000D);

// Formatters write plain numbers in place of names; the NRPN and RPN parsers take one byte a field.
constexpr EventFieldFlags kEditForm = 0x10000000;

constexpr EventFieldFlags WithoutEditForm(EventFieldFlags flags)
{
    return flags & ~kEditForm;
}

constexpr std::array kDataFields{kField1, kField2, kField3, kField4};

// 0 to 3 for a data field, else 4.
constexpr size_t FieldIndex(EventFieldFlags flags)
{
    return std::ranges::find(kDataFields, WithoutEditForm(flags)) - kDataFields.begin();
}

constexpr EventFieldFlags LabelOf(EventFieldFlags dataField)
{
    return dataField * kLabel1;
}
