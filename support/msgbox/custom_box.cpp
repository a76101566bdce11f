// The custom box's template, icon and buttons, its dialog procedure, the details area and the check box.
#include "support/msgbox/custom_box.h"

#include "support/activation/activation.h"
#include "support/drawing/fonts.h"
#include "support/instance/instance.h"
#include "support/kit/geometry.h"
#include "support/kit/text.h"
#include "support/memory/memory.h"
#include "support/monitor/placement.h"
#include "support/msgbox/buttons.h"
#include "support/msgbox/layout.h"
#include "support/window/dialog_template.h"

#include <commctrl.h>

#include <vector>

namespace msgbox
{
namespace
{

constexpr int IDC_DETAILS_BUTTON = 200;
constexpr int IDC_DETAILS_TEXT = 201;
constexpr int IDC_CHECK_BOX = 300;
constexpr int IDC_BOX_ICON = 1001;
constexpr int IDC_BUTTON_PROTOTYPE = 1002;  // Never shown: it gives the buttons their least size.
constexpr int IDC_TEXT = 1003;

UniqueBlock<DLGTEMPLATE> CreateTemplate()
{
    const tVQDLGITEM items[] = {
        {WS_CHILD | BS_DEFPUSHBUTTON, 0, 39, 35, 30, 14, IDC_BUTTON_PROTOTYPE, MAKEINTRESOURCEW(DLGCLASS_BUTTON)},
        {WS_CHILD | SS_ICON, 0, 6, 6, 21, 20, IDC_BOX_ICON, MAKEINTRESOURCEW(DLGCLASS_STATIC)},
        // SS_EDITCONTROL breaks a word that is wider than the box, as a path often is.
        {WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_EDITCONTROL, 0, 31, 6, 70, 19, IDC_TEXT,
         MAKEINTRESOURCEW(DLGCLASS_STATIC)},
    };
    const tVQDLGTEMPLATE dialog{.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME,
                                .itemCount = std::size(items),
                                .cx = 107,
                                .cy = 55};
    return UniqueBlock<DLGTEMPLATE>(VqCreateDialogTemplate(LibraryLang(), &dialog, items));
}

HICON LoadBoxIcon(UINT flags)
{
    switch (flags & MB_ICONMASK)
    {
    case MB_ICONSTOP: return LoadIconW(nullptr, IDI_HAND);
    case MB_ICONQUESTION: return LoadIconW(nullptr, IDI_QUESTION);
    case MB_ICONEXCLAMATION: return LoadIconW(nullptr, IDI_EXCLAMATION);
    case MB_ICONINFORMATION: return LoadIconW(nullptr, IDI_ASTERISK);
    }
    return nullptr;
}

// What Escape and the Close command answer; 0 when the user has to choose a button.
int EscapeAnswer(std::span<const Button> set)
{
    return set.size() == 1 || set.back().id == IDCANCEL ? set.back().id : 0;
}

class CustomBox
{
public:
    CustomBox(const wchar_t* title, const CustomMsgBoxParams& params)
        : m_title(title), m_params(params), m_set(ButtonSet(params.flags)), m_buttons(m_set.begin(), m_set.end())
    {
        if (HasDetails())
            m_buttons.push_back({IDC_DETAILS_BUTTON, IDS_MSGBOX_SHOW_DETAILS});
    }

    static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_INITDIALOG)
        {
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            reinterpret_cast<CustomBox*>(lParam)->OnInitDialog(dialog);
            return FALSE;  // The focus is set.
        }
        auto* box = reinterpret_cast<CustomBox*>(GetWindowLongPtrW(dialog, DWLP_USER));
        if (!box || message != WM_COMMAND)
            return FALSE;
        box->OnCommand(LOWORD(wParam));
        return TRUE;
    }

private:
    bool HasDetails() const { return (m_params.flags & VQMB_DETAILS) == VQMB_DETAILS; }
    bool HasCheckBox() const { return m_params.flags & VQMB_CHECKBOX; }
    HWND Control(int id) const { return GetDlgItem(m_dialog, id); }

    const wchar_t* CheckText() const
    {
        return TextView(m_params.checkText).empty() ? LibraryString(IDS_MSGBOX_DO_NOT_SHOW_AGAIN) : m_params.checkText;
    }

    RECT PlaceOf(int id) const { return MapRect(nullptr, m_dialog, WindowRect(Control(id))); }

    SIZE ButtonSize() const
    {
        const RECT prototype = PlaceOf(IDC_BUTTON_PROTOTYPE);
        SIZE size{Width(prototype), Height(prototype)};
        const auto widenFor = [&](UINT caption) {
            SIZE extent{};
            VqGetTextExtent(m_font, LibraryString(caption), 0, &extent);
            size.cx = std::max(size.cx, extent.cx + m_unit.cx);
        };
        for (const Button& button : m_buttons)
            widenFor(button.caption);
        if (HasDetails())
            widenFor(IDS_MSGBOX_HIDE_DETAILS);
        return size;
    }

    BoxContents Contents(bool hasIcon) const
    {
        const RECT text = PlaceOf(IDC_TEXT);
        return {.font = m_font,
                .unit = m_unit,
                .screen = {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)},
                .templateWidth = Width(ClientRect(m_dialog)),
                .templateIcon = PlaceOf(IDC_BOX_ICON),
                .templateText = {Width(text), Height(text)},
                .button = ButtonSize(),
                .buttonCount = static_cast<int>(m_buttons.size()),
                .hasIcon = hasIcon,
                .hasDetails = HasDetails(),
                .text = TextView(m_params.text),
                .checkText = HasCheckBox() ? CheckText() : L""};
    }

    HWND AddControl(int id, const wchar_t* windowClass, DWORD style, const RECT& place, const wchar_t* text,
                    DWORD exStyle = 0) const
    {
        const HWND control =
            CreateWindowExW(exStyle, windowClass, nullptr, WS_CHILD | WS_TABSTOP | style, place.left, place.top,
                            Width(place), Height(place), m_dialog, reinterpret_cast<HMENU>(id), nullptr, nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        SetWindowTextW(control, text);
        return control;
    }

    void AddButtons(const BoxLayout& layout) const
    {
        const int defaultId = m_buttons[std::min(DefaultButtonIndex(m_params.flags), m_buttons.size() - 1)].id;
        RECT place = layout.firstButton;
        DWORD group = WS_GROUP;
        for (const Button& button : m_buttons)
        {
            const DWORD kind = button.id == defaultId ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            AddControl(button.id, WC_BUTTONW, WS_VISIBLE | kind | std::exchange(group, 0), place,
                       LibraryString(button.caption));
            place = Offset(place, layout.buttonStep, 0);
        }
        SendMessageW(m_dialog, DM_SETDEFID, defaultId, 0);
        SetFocus(Control(defaultId));
    }

    void AddCheckBox(const RECT& place) const
    {
        const DWORD lines = Height(place) > m_unit.cy ? BS_MULTILINE : 0;
        AddControl(IDC_CHECK_BOX, WC_BUTTONW, WS_VISIBLE | WS_GROUP | BS_AUTOCHECKBOX | lines, place, CheckText());
        CheckDlgButton(m_dialog, IDC_CHECK_BOX, m_params.checked && *m_params.checked ? BST_CHECKED : BST_UNCHECKED);
    }

    void ShowText(const RECT& place) const
    {
        const HWND text = Control(IDC_TEXT);
        SendMessageW(text, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        MoveWindow(text, place.left, place.top, Width(place), Height(place), FALSE);
        SetWindowTextW(text, m_params.text);
    }

    void ResizeBy(int dx, int dy) const
    {
        RECT place = WindowRect(m_dialog);
        place.right += dx;
        place.bottom += dy;
        VqForceRectOntoDesktop(&place, 0, 0);
        MoveWindow(m_dialog, place.left, place.top, Width(place), Height(place), TRUE);
    }

    void OnInitDialog(HWND dialog)
    {
        m_dialog = dialog;
        SetWindowTextW(dialog, m_title);
        if (EscapeAnswer(m_set) == 0)
            EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);

        const HICON icon = LoadBoxIcon(m_params.flags);
        if (icon)
        {
            SendMessageW(Control(IDC_BOX_ICON), STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
            ShowWindow(Control(IDC_BOX_ICON), SW_SHOWNA);
        }

        const BoxLayout layout = LayOutBox(Contents(icon != nullptr));
        const RECT client = ClientRect(dialog);
        ResizeBy(layout.client.cx - Width(client), layout.client.cy - Height(client));
        VqWndCenter(dialog, nullptr, nullptr, VQCENTER_PARENT | VQCENTER_UPPER_THIRD);

        ShowText(layout.text);
        AddButtons(layout);
        if (HasCheckBox())
            AddCheckBox(layout.checkBox);
        if (HasDetails())
        {
            // Hidden while it lies below the edge, so that Tab does not lose the focus in it.
            AddControl(IDC_DETAILS_TEXT, WC_EDITW, WS_GROUP | WS_VSCROLL | ES_MULTILINE | ES_READONLY, layout.details,
                       m_params.details, WS_EX_CLIENTEDGE);
            m_detailsHeight = layout.detailsHeight;
        }
    }

    void OnCommand(int id)
    {
        if (id == IDCANCEL)
            id = EscapeAnswer(m_set);

        if (id == IDC_DETAILS_BUTTON)
            ToggleDetails();
        else if (std::ranges::find(m_set, id, &Button::id) != m_set.end())
            End(id);
    }

    void ToggleDetails()
    {
        m_detailsShown = !m_detailsShown;
        if (GetFocus() == Control(IDC_DETAILS_TEXT))
            SendMessageW(m_dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Control(IDC_DETAILS_BUTTON)), TRUE);
        ShowWindow(Control(IDC_DETAILS_TEXT), m_detailsShown ? SW_SHOWNA : SW_HIDE);
        ResizeBy(0, m_detailsShown ? m_detailsHeight : -m_detailsHeight);
        SetDlgItemTextW(m_dialog, IDC_DETAILS_BUTTON,
                        LibraryString(m_detailsShown ? IDS_MSGBOX_HIDE_DETAILS : IDS_MSGBOX_SHOW_DETAILS));
    }

    void End(int answer) const
    {
        if (HasCheckBox() && m_params.checked)
            *m_params.checked = IsDlgButtonChecked(m_dialog, IDC_CHECK_BOX) == BST_CHECKED;
        EndDialog(m_dialog, answer);
    }

    const wchar_t* m_title;
    const CustomMsgBoxParams& m_params;
    std::span<const Button> m_set;
    std::vector<Button> m_buttons;  // The set, then Details.
    HFONT m_font = VqGetUIFont(VQFONT_NORMAL);
    SIZE m_unit = *VqGetUIFontSize(VQFONT_NORMAL);
    HWND m_dialog = nullptr;
    int m_detailsHeight = 0;
    bool m_detailsShown = false;
};

}  // namespace

int RunCustomBox(HINSTANCE instance, HWND owner, const wchar_t* title, const CustomMsgBoxParams& params)
{
    const UniqueBlock<DLGTEMPLATE> dialog = CreateTemplate();
    if (!dialog)
        return 0;
    CustomBox box(title, params);
    return InModuleContext(DialogBoxIndirectParamW, instance, dialog.Get(), owner, CustomBox::DialogProc,
                           reinterpret_cast<LPARAM>(&box));
}

}  // namespace msgbox
