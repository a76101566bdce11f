// Answering the library's message boxes in a test, and remembering the last.
#pragma once

#include "support/msgbox/msgbox.h"

#include <string>

// Answers the library's message boxes for a scope, and remembers the last one.
struct BoxRecorder
{
    BoxRecorder() { VqMsgBoxSetHook(Record, this); }
    BoxRecorder(const BoxRecorder&) = delete;
    BoxRecorder& operator=(const BoxRecorder&) = delete;
    ~BoxRecorder() { VqMsgBoxSetHook(nullptr, nullptr); }

    static int CALLBACK Record(void* data, HWND owner, const wchar_t* text, const wchar_t* caption, UINT type)
    {
        auto& self = *static_cast<BoxRecorder*>(data);
        ++self.count;
        self.owner = owner;
        self.text = text;
        self.caption = caption ? caption : L"(null)";
        self.type = type;
        return IDRETRY;
    }

    int count = 0;
    HWND owner = nullptr;
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
};
