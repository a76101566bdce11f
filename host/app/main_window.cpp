// The main window's messages and commands, the keys it shares with the page, and opening, saving and closing songs.
#include "host/app/main_window.h"

#include "host/app/commands.h"
#include "host/app/file_dialogs.h"
#include "host/app/menus.h"
#include "host/app/standard_error.h"
#include "host/app/texts.h"
#include "plugin/wire/page.h"

#include <windowsx.h>

namespace host
{
namespace
{

constexpr UINT kSongChanged = WM_APP;
constexpr SIZE kFirstSize{960, 640};
constexpr POINT kSmallestSize{500, 220};  // All of the page's controls still show.

bool IsTextField(HWND window)
{
    return IsWindowVisible(window) && SendMessageW(window, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL;
}

// A field keeps the shortcuts that move its caret or undo its typing.
bool IsForTextField(const MSG& key)
{
    return IsTextField(key.hwnd) &&
           (key.wParam == VK_HOME || key.wParam == VK_END || (key.wParam == 'Z' && Edit_CanUndo(key.hwnd)));
}

}  // namespace

MainWindow::MainWindow(const Environment& environment, SystemDevices& devices)
    : m_environment(environment), m_devices(devices), m_shortcuts(CreateShortcuts())
{
    const WNDCLASSW windowClass{
        .lpfnWndProc = WindowProc,
        .hInstance = GetModuleHandleW(nullptr),
        .hIcon = LoadIconW(nullptr, IDI_APPLICATION),
        .hCursor = LoadCursorW(nullptr, IDC_ARROW),
        .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
        .lpszClassName = kWindowClass,
    };
    RegisterClassW(&windowClass);
    m_window = CreateWindowW(kWindowClass, kProgramName, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, 0,
                             kFirstSize.cx, kFirstSize.cy, nullptr, CreateMenuBar(), windowClass.hInstance, nullptr);
}

MainWindow::~MainWindow()
{
    SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
    m_page.reset();
    DestroyWindow(m_window);
    DestroyAcceleratorTable(m_shortcuts);
}

bool MainWindow::Run(const std::filesystem::path& song)
{
    if (!m_window || !((!song.empty() && Open(song)) || Open({})))
        return false;
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));  // From here on there is a song.
    m_devices.StartInput(m_window);
    ShowWindow(m_window, SW_SHOWDEFAULT);
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;)
    {
        if (TranslateKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

LRESULT CALLBACK MainWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
try
{
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const std::optional<LRESULT> result = self ? self->OnMessage(message, wParam, lParam) : std::nullopt;
    return result ? *result : DefWindowProcW(window, message, wParam, lParam);
}
catch (const std::exception&)
{
    MessageBeep(MB_ICONERROR);
    return 0;
}

std::optional<LRESULT> MainWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_COMMAND: OnCommand(LOWORD(wParam)); return 0;
    case WM_CLOSE: OnCommand(kExit); return 0;
    case WM_QUERYENDSESSION: return MayCloseSong();
    case WM_INITMENU: UpdateMenuBar(GetMenu(m_window), m_document->GetSong(), TrackSelector()); return 0;
    case WM_ACTIVATE: OnActivate(LOWORD(wParam) != WA_INACTIVE); return 0;
    case WM_SETFOCUS: FocusPage(); return 0;
    case WM_SIZE: m_page->FitToParent(); return 0;
    case WM_GETMINMAXINFO: reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = kSmallestSize; return 0;
    case MM_MIM_DATA: OnMidiInput(wParam, lParam); return 0;
    case kSongChanged: UpdateTitle(); return 0;
    }
    return std::nullopt;
}

void MainWindow::OnCommand(WORD command)
{
    FinishTyping();
    switch (command)
    {
    case kOpen:
        if (const auto path = MayCloseSong() ? AskWhatToOpen(m_window, m_document->Path()) : std::nullopt)
            Open(*path);
        break;
    case kSave:
    case kSaveAs: Save(command == kSaveAs); break;
    case kExit:
        if (MayCloseSong())
            PostQuitMessage(0);
        break;
    case kUndo: m_document->Undo(); break;
    case kRedo: m_document->Redo(); break;
    default:
        if (command >= kFirstTrack && command <= kLastTrack)
            SelectTrack(command - kFirstTrack);
        else
            SendMessageW(m_page->Window(), WM_COMMAND, command, 0);
    }
}

// As in a dialog, the focus comes back to where it was.
void MainWindow::OnActivate(bool active)
{
    if (!active)
        m_lastFocus = GetFocus();
    else if (IsChild(m_window, m_lastFocus) && IsWindowVisible(m_lastFocus))
        SetFocus(m_lastFocus);
    else
        FocusPage();
}

void MainWindow::OnMidiInput(WPARAM wParam, LPARAM lParam)
{
    if (const std::optional<Event> event = m_devices.DecodeInput(wParam, lParam))
        m_document->Plugin().DeliverInput({&*event, 1});
}

HRESULT MainWindow::OnNotify(const RZLNotification* notification)
{
    if (notification->id == RZL_NOTIFY_ITEM && !m_titleIsStale.exchange(true))
        PostMessageW(m_window, kSongChanged, 0, 0);
    return S_OK;
}

bool MainWindow::TranslateKey(MSG& message) const
{
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST || GetAncestor(message.hwnd, GA_ROOT) != m_window)
        return false;
    if (m_page->Get()->TranslateAccelerator(&message) == S_OK)
        return true;
    return (!IsForTextField(message) && TranslateAcceleratorW(m_window, m_shortcuts, &message)) ||
           IsDialogMessageW(m_page->Window(), &message);
}

void MainWindow::FocusPage() const
{
    SetFocus(GetNextDlgTabItem(m_page->Window(), nullptr, FALSE));
}

// So that a command acts on what the user sees. A cell takes its text on Enter, a field when it loses the focus.
void MainWindow::FinishTyping() const
{
    const HWND focus = GetFocus();
    if (!IsTextField(focus))
        return;
    if (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & DLGC_WANTALLKEYS)
        SendMessageW(focus, WM_KEYDOWN, VK_RETURN, 0);
    FocusPage();
}

void MainWindow::SelectTrack(int entry) const
{
    ComboBox_SetCurSel(TrackSelector(), entry);
    FORWARD_WM_COMMAND(m_page->Window(), RZL_PAGE_TRACK_SELECTOR, TrackSelector(), CBN_SELCHANGE, SendMessageW);
}

void MainWindow::UpdateTitle()
{
    m_titleIsStale = false;
    const std::wstring mark = m_document->IsChanged() ? L"*" : L"";
    SetWindowTextW(m_window, (SongName(m_document->Path()) + mark + L" - " + kProgramName).c_str());
}

HWND MainWindow::TrackSelector() const
{
    return GetDlgItem(m_page->Window(), RZL_PAGE_TRACK_SELECTOR);
}

bool MainWindow::Open(const std::filesystem::path& path)
{
    return Report(Attempt(kCannotOpen, path, [&] { Show(std::make_unique<Document>(m_environment, path)); }));
}

// The old song goes only when the new one is on screen.
void MainWindow::Show(std::unique_ptr<Document> document)
{
    auto page = std::make_unique<PluginPage>();
    if (const HRESULT result = page->Open(document->Plugin(), m_window, m_environment.locale); FAILED(result))
        throw Failure{Problem::Plugin, result};

    Ref<IConnectionPoint> point;
    DWORD cookie = 0;  // The connection ends with the document.
    document->GetHost().FindConnectionPoint(IID_IRZLNotifySink, point.GetAddressOf());
    point->Advise(this, &cookie);

    m_page = std::move(page);
    m_document = std::move(document);
    UpdateTitle();
    if (GetActiveWindow() == m_window)
        FocusPage();
}

bool MainWindow::Save(bool askForName)
{
    std::optional<std::filesystem::path> path = m_document->Path();
    if (askForName || path->empty())
        path = AskWhereToSave(m_window, *path);
    if (!path || !Report(Attempt(kCannotSave, *path, [&] { m_document->SaveAs(*path); })))
        return false;
    UpdateTitle();
    return true;
}

bool MainWindow::MayCloseSong()
{
    if (!m_document->IsChanged())
        return true;
    const std::wstring question = kAskToSave.With(SongName(m_document->Path()));
    const int answer = MessageBoxExW(m_window, question.c_str(), kProgramName, MB_YESNOCANCEL | MB_ICONWARNING,
                                     LANGIDFROMLCID(m_environment.locale));
    return answer == IDNO || (answer == IDYES && Save(false));
}

bool MainWindow::Report(const std::optional<std::wstring>& failure) const
{
    if (!failure)
        return true;
    // Also for a terminal, where the box may be on a screen that nobody sees.
    PrintError(*failure);
    MessageBoxExW(m_window, failure->c_str(), kProgramName, MB_ICONERROR, LANGIDFROMLCID(m_environment.locale));
    return false;
}

}  // namespace host
