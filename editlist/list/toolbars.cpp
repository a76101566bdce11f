// The buttons of both toolbars, made in place of the dialog's placeholders, and their tooltips and states.
#include "editlist/list/toolbars.h"

#include "resources/list_ids.h"
#include "resources/strings/list.h"
#include "support/instance/instance.h"
#include "support/kit/geometry.h"
#include "support/kit/text.h"
#include "support/window/dialog_controls.h"
#include "support/window/window.h"

namespace editlist
{
namespace
{

constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CCS_NORESIZE | CCS_NOPARENTALIGN |
                         CCS_ADJUSTABLE | CCS_NODIVIDER | TBSTYLE_TOOLTIPS | TBSTYLE_FLAT | TBSTYLE_LIST |
                         TBSTYLE_TRANSPARENT;

// The pictures of the toolbar strip, in its order.
enum Image
{
    kDeleteImage,
    kSoloImage,
    kMonitorImage,
    kLoopImage,
    kPlayFromStartImage,
    kPlayImage,
    kPauseImage,
    kStopImage,
    kGoToStartImage,
    kGoToEndImage,
    kStepRecordingImage,
    kEditImage,
    kInsertImage,
    kLoopStartImage,
    kLoopEndImage,
    kFilterImage,
    kQuantizeImage,
    kHelpImage,
};

constexpr TBBUTTON Button(int command, Image image, BYTE style = TBSTYLE_BUTTON, BYTE state = TBSTATE_ENABLED)
{
    return {.iBitmap = image,
            .idCommand = command,
            .fsState = state,
            .fsStyle = static_cast<BYTE>(style | TBSTYLE_AUTOSIZE),
            .iString = -1};
}

constexpr TBBUTTON kSeparator{.fsStyle = TBSTYLE_SEP, .iString = -1};

constexpr TBBUTTON kEditButtons[] = {
    Button(ID_EDIT_EVENT, kEditImage),
    Button(ID_INSERT_EVENT, kInsertImage),
    Button(ID_DELETE, kDeleteImage),
    kSeparator,
    Button(ID_MARK_LOOP_START, kLoopStartImage),
    Button(ID_MARK_LOOP_END, kLoopEndImage),
    kSeparator,
    Button(ID_SOLO, kSoloImage, TBSTYLE_CHECK),
    kSeparator,
    Button(ID_EVENT_FILTER, kFilterImage),
    Button(ID_QUANTIZE, kQuantizeImage),
    kSeparator,
    Button(ID_MONITOR, kMonitorImage, TBSTYLE_CHECK, 0),
    kSeparator,
    Button(ID_HELP_CONTENTS, kHelpImage),
};

constexpr TBBUTTON kTransportButtons[] = {
    Button(ID_LOOP, kLoopImage, TBSTYLE_CHECK),
    kSeparator,
    Button(ID_PLAY_FROM_START, kPlayFromStartImage),
    Button(ID_PLAY, kPlayImage),
    Button(ID_PAUSE, kPauseImage),
    Button(ID_STOP, kStopImage),
    kSeparator,
    Button(ID_GO_TO_START, kGoToStartImage),
    Button(ID_GO_TO_END, kGoToEndImage),
};

constexpr std::pair<UINT, UINT> kTooltips[] = {
    {ID_CUT, IDS_TIP_CUT},
    {ID_COPY, IDS_TIP_COPY},
    {ID_PASTE, IDS_TIP_PASTE},
    {ID_INSERT_EVENT, IDS_TIP_INSERT_EVENT},
    {ID_DELETE, IDS_TIP_DELETE},
    {ID_CLEAR, IDS_TIP_DELETE},
    {ID_EDIT_EVENT, IDS_TIP_EDIT_EVENT},
    {ID_MARK_LOOP_START, IDS_TIP_MARK_LOOP_START},
    {ID_MARK_LOOP_END, IDS_TIP_MARK_LOOP_END},
    {ID_PREFERENCES, IDS_TIP_PREFERENCES},
    {ID_HIDE_NOTES, IDS_TIP_HIDE_NOTES},
    {ID_HIDE_POLY_PRESSURE, IDS_TIP_HIDE_POLY_PRESSURE},
    {ID_HIDE_CONTROL_CHANGES, IDS_TIP_HIDE_CONTROL_CHANGES},
    {ID_HIDE_PROGRAM_CHANGES, IDS_TIP_HIDE_PROGRAM_CHANGES},
    {ID_HIDE_CHANNEL_PRESSURE, IDS_TIP_HIDE_CHANNEL_PRESSURE},
    {ID_HIDE_PITCH_BEND, IDS_TIP_HIDE_PITCH_BEND},
    {ID_HIDE_RPN, IDS_TIP_HIDE_RPN},
    {ID_HIDE_NRPN, IDS_TIP_HIDE_NRPN},
    {ID_HIDE_SYSEX, IDS_TIP_HIDE_SYSEX},
    {ID_HIDE_META, IDS_TIP_HIDE_META},
    {ID_EVENT_FILTER, IDS_TIP_EVENT_FILTER},
    {ID_HIDE_PRESSURE, IDS_TIP_HIDE_PRESSURE},
    {ID_HIDE_PARAMETERS, IDS_TIP_HIDE_PARAMETERS},
    {ID_HIDE_LONG_EVENTS, IDS_TIP_HIDE_LONG_EVENTS},
    {ID_QUANTIZE, IDS_TIP_QUANTIZE},
    {ID_PLAY, IDS_TIP_PLAY},
    {ID_STOP, IDS_TIP_STOP},
    {ID_PLAY_LOOPED, IDS_TIP_PLAY_LOOPED},
    {ID_STEP_RECORDING, IDS_TIP_STEP_RECORDING},
    {ID_LOOP, IDS_TIP_LOOP},
    {ID_PLAY_FROM_START, IDS_TIP_PLAY_FROM_START},
    {ID_PAUSE, IDS_TIP_PAUSE},
    {ID_GO_TO_START, IDS_TIP_GO_TO_START},
    {ID_GO_TO_END, IDS_TIP_GO_TO_END},
    {ID_MONITOR, IDS_TIP_MONITOR},
    {ID_SOLO, IDS_TIP_SOLO},
};

HWND TooltipOf(HWND toolbar)
{
    return reinterpret_cast<HWND>(SendMessageW(toolbar, TB_GETTOOLTIPS, 0, 0));
}

// A double click beside the buttons would open the customizing dialog, with nothing in it. As a plain press, it still
// counts on a button.
LRESULT CALLBACK ToolbarProc(HWND toolbar, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR)
{
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(toolbar, ToolbarProc, id);
    return DefSubclassProc(toolbar, message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, wParam, lParam);
}

HWND ReplacePlaceholder(HWND dialog, int id, std::span<const TBBUTTON> buttons, const ToolbarImages& images)
{
    const HWND placeholder = GetDlgItem(dialog, id);
    const HWND before = GetWindow(placeholder, GW_HWNDPREV);
    RECT place{};
    VqDlgGetControlRect(dialog, placeholder, id, &place);
    DestroyWindow(placeholder);

    const HWND toolbar = VqCreateToolbarEmpty(LibraryLang(), dialog, kStyle, id);
    SetWindowSubclass(toolbar, ToolbarProc, 0, 0);
    SendMessageW(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    SendMessageW(toolbar, TB_ADDBUTTONSW, buttons.size(), reinterpret_cast<LPARAM>(buttons.data()));
    const HWND tooltip = TooltipOf(toolbar);
    SetWindowStyle(tooltip, GetWindowLongW(tooltip, GWL_STYLE) | TTS_ALWAYSTIP);
    SendMessageW(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images.normal.Get()));
    SendMessageW(toolbar, TB_SETHOTIMAGELIST, 0, reinterpret_cast<LPARAM>(images.hot.Get()));
    SendMessageW(toolbar, TB_SETDISABLEDIMAGELIST, 0, reinterpret_cast<LPARAM>(images.disabled.Get()));
    SetWindowPos(toolbar, before, place.left, place.top, Width(place), Height(place), SWP_SHOWWINDOW | SWP_NOACTIVATE);
    return toolbar;
}

}  // namespace

void Toolbars::Create(HWND dialog, const ToolbarImages& images)
{
    m_edit = ReplacePlaceholder(dialog, IDC_EDIT_TOOLBAR, kEditButtons, images);
    m_transport = ReplacePlaceholder(dialog, IDC_TRANSPORT_TOOLBAR, kTransportButtons, images);
}

void Toolbars::Enable(UINT command, bool enabled) const
{
    SendMessageW(ToolbarOf(command), TB_ENABLEBUTTON, command, enabled);
}

void Toolbars::Check(UINT command, bool checked) const
{
    SendMessageW(ToolbarOf(command), TB_CHECKBUTTON, command, checked);
}

// A button that is not there answers -1, and counts as not checked.
bool Toolbars::IsChecked(UINT command) const
{
    return SendMessageW(ToolbarOf(command), TB_ISBUTTONCHECKED, command, 0) > 0;
}

bool Toolbars::FillTooltip(NMTTDISPINFOW& request) const
{
    const auto* tip = std::ranges::find(kTooltips, request.hdr.idFrom, &std::pair<UINT, UINT>::first);
    const HWND sender = request.hdr.hwndFrom;
    if (tip == std::end(kTooltips) || (sender != TooltipOf(m_edit) && sender != TooltipOf(m_transport)))
        return false;
    CopyText(request.szText, LibraryString(tip->second));
    request.lpszText = request.szText;
    return true;
}

HWND Toolbars::ToolbarOf(UINT command) const
{
    return SendMessageW(m_transport, TB_COMMANDTOINDEX, command, 0) >= 0 ? m_transport : m_edit;
}

}  // namespace editlist
