// The editor's modal dialogs, used as a person would.
#pragma once

#include "resources/dialog_ids.h"
#include "tests/editlist/list/small_song.h"

#include <windowsx.h>

#include <exception>

class DialogDriver
{
public:
    using Script = std::function<void(const DialogDriver&)>;

    // Sends the page a command, and runs the script in the dialog that opens. A dialog that the script leaves open is
    // cancelled. False when none opened.
    static bool Run(const TestEditor& editor, int command, const Script& script)
    {
        return Run(
            editor, [&] { editor.Command(command); }, script);
    }

    static bool Run(const TestEditor& editor, const std::function<void()>& open, const Script& script)
    {
        Pending pending{editor.frame, script};
        s_pending = &pending;
        const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, OnTimer);
        open();
        KillTimer(nullptr, timer);
        if (pending.failure)
            std::rethrow_exception(pending.failure);
        return pending.ran;
    }

    operator HWND() const { return m_dialog; }
    HWND Control(int id) const { return GetDlgItem(m_dialog, id); }
    bool IsOpen() const { return IsWindowVisible(m_dialog); }
    bool IsEnabled(int id) const { return IsWindowEnabled(Control(id)); }
    bool IsChecked(int id) const { return IsDlgButtonChecked(m_dialog, id); }
    std::wstring Text(int id) const { return WindowText(Control(id)); }

    // The event's fields that show, with the read-only ones in brackets.
    std::wstring Fields() const
    {
        std::wstring texts;
        for (const int id : {IDC_START, IDC_CHANNEL, IDC_FIELD1, IDC_FIELD2, IDC_FIELD3, IDC_FIELD4, IDC_META_TEXT})
        {
            if (IsWindowVisible(Control(id)))
                texts += GetWindowStyle(Control(id)) & ES_READONLY ? L" [" + Text(id) + L']' : L' ' + Text(id);
        }
        return texts.substr(1);
    }

    // Of a drop-down list, joined by "|".
    std::wstring Entries(int id) const
    {
        std::wstring texts;
        for (int entry = 0; entry < ComboBox_GetCount(Control(id)); ++entry)
        {
            wchar_t text[MAX_PATH];
            ComboBox_GetLBText(Control(id), entry, text);
            texts += (entry ? L"|"s : L""s) + text;
        }
        return texts;
    }

    // Replaces a field's text, and stays in the field.
    void Type(int id, std::wstring_view text) const
    {
        SetFocus(Control(id));
        Edit_SetSel(Control(id), 0, -1);
        PressKey(VK_DELETE);
        TypeText(text);
    }

    void Choose(int id, int entry) const
    {
        REQUIRE(ComboBox_SetCurSel(Control(id), entry) != CB_ERR);
        Command(id, CBN_SELCHANGE);
    }

    void Choose(int id, const wchar_t* text) const { Choose(id, ComboBox_FindStringExact(Control(id), -1, text)); }

    // As its key would: the focus stays where it is.
    void Press(int id) const
    {
        REQUIRE(IsEnabled(id));
        Command(id, BN_CLICKED);
    }

    // As the mouse would: the button takes the focus as it is pressed, and is clicked when it is let go.
    void Click(int id) const
    {
        REQUIRE(IsEnabled(id));
        SendMessageW(Control(id), BM_CLICK, 0, 0);
        PumpMessages();
    }

    void Check(int id, bool checked) const
    {
        CheckDlgButton(m_dialog, id, checked);
        Press(id);
    }

private:
    struct Pending
    {
        HWND owner;
        const Script& script;
        bool ran = false;
        std::exception_ptr failure{};
    };

    explicit DialogDriver(HWND dialog) : m_dialog(dialog) {}

    void Command(int id, UINT code) const
    {
        FORWARD_WM_COMMAND(m_dialog, id, Control(id), code, SendMessageW);
        PumpMessages();
    }

    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR timer, DWORD)
    {
        const HWND window = DialogOf(s_pending->owner);
        if (!IsWindowVisible(window))
            return;

        KillTimer(nullptr, timer);
        s_pending->ran = true;
        const DialogDriver dialog(window);
        try
        {
            s_pending->script(dialog);
        }
        catch (...)
        {
            s_pending->failure = std::current_exception();
        }
        if (dialog.IsOpen())
            dialog.Command(IDCANCEL, BN_CLICKED);
    }

    static inline Pending* s_pending = nullptr;
    HWND m_dialog;
};

// Kind, start, channel, duration and data: what a dialog decides about an event.
inline std::string Describe(const std::vector<host::Event>& events)
{
    std::string text;
    for (const host::Event& event : events)
    {
        for (const LONGLONG value :
             std::initializer_list<LONGLONG>{event.kind, event.start, event.channel, event.duration})
            text += std::to_string(value) + ' ';
        for (const BYTE byte : event.bytes.empty() ? std::span<const BYTE>(event.data) : std::span(event.bytes))
            text += ',' + std::to_string(byte);
        text += "; ";
    }
    return text;
}

struct DialogSong : SmallSong
{
    void Open(int command, const DialogDriver::Script& script) const
    {
        REQUIRE(DialogDriver::Run(editor, command, script));
    }

    // Every event, block by block.
    std::string Contents()
    {
        std::string text;
        for (const RZLItemKey& track : host.GetSong().Children(host::kRoot))
        {
            for (const RZLItemKey& block : host.GetSong().Children(track))
                text += Describe(host.EventsOf(block)) + '\n';
        }
        return text;
    }

    // The song has had exactly one edit, with this label, and undoing it gives `before` back.
    void CheckOneEdit(std::wstring_view label, const std::string& before)
    {
        CHECK(host.OpenBrackets() == 0);
        CHECK(host.GetSong().UndoLabel().value_or(L"") == label);
        CHECK(host.Undo());
        CHECK(!host.GetSong().UndoLabel());
        CHECK(Contents() == before);
        PumpMessages();
    }

    void Remove(const RZLItemKey& key)
    {
        host.Edit([&](host::Song& song) { song.Remove(key); });
        PumpMessages();
    }

    void RemoveTrack(const RZLItemKey& key) { Remove({key.track, 0, 0}); }
};
