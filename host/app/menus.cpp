// The menus in the program's three languages, the shortcuts, and the undo, redo and track items kept up to date.
#include "host/app/menus.h"

#include "host/app/commands.h"
#include "host/app/texts.h"
#include "plugin/wire/page.h"

#include <windowsx.h>

#include <algorithm>

namespace host
{
namespace
{

// An item gives its text in every language, as a Text does: one that lacks it does not compile.
struct MenuItem
{
    WORD command;  // 0 for a separator.
    Text text;
};

constexpr MenuItem kSeparator{0, {nullptr, nullptr, nullptr}};

// No title takes the letter L, which is the page's own mnemonic.
constexpr Text kFileTitle{L"&File", L"&Datei", L"ファイル(&F)"};
constexpr Text kEditTitle{L"&Edit", L"&Bearbeiten", L"編集(&E)"};
constexpr Text kTrackTitle{L"&Track", L"S&pur", L"トラック(&T)"};
constexpr Text kHelpTitle{L"&Help", L"&Hilfe", L"ヘルプ(&H)"};
constexpr int kTrackMenuPosition = 2;

constexpr Text kUndoText{L"&Undo{}\tCtrl+Z", L"&Rückgängig{}\tStrg+Z", L"元に戻す(&U){}\tCtrl+Z"};
constexpr Text kRedoText{L"&Redo{}\tCtrl+Y", L"&Wiederholen{}\tStrg+Y", L"やり直し(&R){}\tCtrl+Y"};
constexpr Text kLabelText{L" {}", L": {}", L": {}"};

constexpr MenuItem kFileItems[] = {
    {kOpen, {L"&Open...\tCtrl+O", L"Ö&ffnen...\tStrg+O", L"開く(&O)...\tCtrl+O"}},
    {kSave, {L"&Save\tCtrl+S", L"&Speichern\tStrg+S", L"上書き保存(&S)\tCtrl+S"}},
    {kSaveAs, {L"Save &As...", L"Speichern &unter...", L"名前を付けて保存(&A)..."}},
    kSeparator,
    {kExit, {L"E&xit", L"&Beenden", L"終了(&X)"}},
};

constexpr MenuItem kEditItems[] = {
    {kUndo, kUndoText},
    {kRedo, kRedoText},
    kSeparator,
    {RZL_PAGE_STEP_RECORDING, {L"&Step Recording...", L"&Schrittaufnahme...", L"ステップ録音(&S)..."}},
    {RZL_PAGE_PREFERENCES, {L"&Preferences...", L"&Einstellungen...", L"ユーザー設定(&P)..."}},
};

constexpr MenuItem kHelpItems[] = {
    {RZL_PAGE_ABOUT, {L"&About List Editor...", L"&Info über List Editor...", L"バージョン情報(&A)..."}},
};

void AppendPopup(HMENU bar, const Text& title, std::span<const MenuItem> items)
{
    const HMENU popup = CreatePopupMenu();
    for (const MenuItem& item : items)
        AppendMenuW(popup, item.command ? MF_STRING : MF_SEPARATOR, item.command, item.text.Get());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), title.Get());
}

// A text from a song or a plug-in, with nothing left in it that a menu would act on.
std::wstring Literal(std::wstring_view text)
{
    std::wstring literal;
    for (const wchar_t letter : text)
        literal.append(letter == L'&' ? 2 : 1, std::max(letter, L' '));
    return literal;
}

void UpdateHistoryItem(HMENU bar, Command command, const Text& text, const std::optional<std::wstring>& label)
{
    const std::wstring caption = text.With(label ? kLabelText.With(Literal(*label)) : L"");
    ModifyMenuW(bar, command, label ? MF_ENABLED : MF_GRAYED, command, caption.c_str());
}

void FillTrackMenu(HMENU menu, HWND selector)
{
    while (DeleteMenu(menu, 0, MF_BYPOSITION))
    {}
    const int count = std::min(ComboBox_GetCount(selector), kLastTrack - kFirstTrack + 1);
    for (int entry = 0; entry < count; ++entry)
    {
        std::wstring name(ComboBox_GetLBTextLen(selector, entry), L'\0');
        ComboBox_GetLBText(selector, entry, name.data());
        if (entry == 1)
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuW(menu, MF_STRING, kFirstTrack + entry, Literal(name).c_str());
    }
    CheckMenuRadioItem(menu, kFirstTrack, kFirstTrack + count - 1, kFirstTrack + ComboBox_GetCurSel(selector),
                       MF_BYCOMMAND);
}

}  // namespace

HMENU CreateMenuBar()
{
    const HMENU bar = CreateMenu();
    AppendPopup(bar, kFileTitle, kFileItems);
    AppendPopup(bar, kEditTitle, kEditItems);
    AppendPopup(bar, kTrackTitle, {});
    AppendPopup(bar, kHelpTitle, kHelpItems);
    return bar;
}

HACCEL CreateShortcuts()
{
    constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
    ACCEL shortcuts[] = {
        {kCtrl, 'O', kOpen},
        {kCtrl, 'S', kSave},
        {kCtrl, 'Z', kUndo},
        {kCtrl, 'Y', kRedo},
        {kCtrl | FSHIFT, 'Z', kRedo},
        // The page's tooltips name these keys, and leave them to the host.
        {kCtrl, 'E', RZL_PAGE_EDIT_EVENT},
        {kCtrl, VK_HOME, RZL_PAGE_GO_TO_START},
        {kCtrl, VK_END, RZL_PAGE_GO_TO_END},
    };
    return CreateAcceleratorTableW(shortcuts, std::size(shortcuts));
}

void UpdateMenuBar(HMENU bar, const Song& song, HWND trackSelector)
{
    UpdateHistoryItem(bar, kUndo, kUndoText, song.UndoLabel());
    UpdateHistoryItem(bar, kRedo, kRedoText, song.RedoLabel());
    FillTrackMenu(GetSubMenu(bar, kTrackMenuPosition), trackSelector);
}

}  // namespace host
