// The edit control that a spinner stands beside and takes the arrow keys from.
#include "controls/spinner/spinner_inst.h"

#include <utility>

namespace
{

constexpr wchar_t kSpinnerProperty[] = L"SpinMeRound";
constexpr wchar_t kPreviousProcProperty[] = L"SpinMeLo";
constexpr int kWidthBesideBuddy = 13;

SpinnerInst* SpinnerOf(HWND edit)
{
    return static_cast<SpinnerInst*>(GetPropW(edit, kSpinnerProperty));
}

WNDPROC PreviousProcOf(HWND edit)
{
    return reinterpret_cast<WNDPROC>(GetPropW(edit, kPreviousProcProperty));
}

WNDPROC SetWindowProc(HWND window, WNDPROC proc)
{
    return reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

bool Subclass(HWND edit, WNDPROC proc)
{
    if (PreviousProcOf(edit))
        return true;  // Still in the chain from an earlier binding.
    const WNDPROC previous = SetWindowProc(edit, proc);
    if (previous && !SetPropW(edit, kPreviousProcProperty, reinterpret_cast<HANDLE>(previous)))
        SetWindowProc(edit, previous);
    return PreviousProcOf(edit) != nullptr;
}

// A later subclass still calls `proc`, which then stays in the chain and passes everything on.
void Unsubclass(HWND edit, WNDPROC proc)
{
    if (GetWindowLongPtrW(edit, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(proc))
        return;
    SetWindowProc(edit, PreviousProcOf(edit));
    RemovePropW(edit, kPreviousProcProperty);
}

bool IsSpinKey(WPARAM key)
{
    if (key == VK_HOME || key == VK_END)
        return value::IsCtrlDown();
    return key == VK_PRIOR || key == VK_NEXT || key == VK_UP || key == VK_DOWN;
}

}  // namespace

HWND SpinnerInst::BindBuddy(HWND edit, UINT textLimit)
{
    UnbindBuddy();
    if (!edit || m_embedded)
        return nullptr;
    if (SpinnerInst* rival = SpinnerOf(edit))
        rival->UnbindBuddy();
    if (!Subclass(edit, BuddyProc))
        return nullptr;
    m_buddy = edit;
    SetPropW(edit, kSpinnerProperty, this);
    SendMessageW(edit, EM_LIMITTEXT, textLimit, 0);
    ChangeStyle(SNS_PLUSMINUS, SNS_BUDDY);
    PlaceBesideBuddy();
    return m_buddy;
}

void SpinnerInst::UnbindBuddy()
{
    if (const HWND edit = std::exchange(m_buddy, nullptr))
    {
        RemovePropW(edit, kSpinnerProperty);
        Unsubclass(edit, BuddyProc);
    }
}

void SpinnerInst::PlaceBesideBuddy() const
{
    const RECT edit = MapRect(nullptr, GetParent(m_host), WindowRect(m_buddy));
    SetWindowPos(m_host, nullptr, edit.right, edit.top, kWidthBesideBuddy, Height(edit), SWP_NOZORDER | SWP_NOACTIVATE);
}

bool SpinnerInst::TakesBuddyMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    const Hold hold(*this);
    switch (message)
    {
    case WM_SETFOCUS: Report(SB_BEGINSCROLL); return false;
    case WM_KILLFOCUS: Report(SB_ENDSCROLL); return false;
    case WM_CHAR: return IsSpinKey(wParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (!IsSpinKey(wParam))
            return false;
        OnMessage(message, wParam, lParam);
        return true;
    case WM_NCDESTROY: UnbindBuddy(); return false;
    default: return false;
    }
}

LRESULT CALLBACK SpinnerInst::BuddyProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    const WNDPROC previous = PreviousProcOf(edit);
    SpinnerInst* spinner = SpinnerOf(edit);
    if (spinner && spinner->TakesBuddyMessage(message, wParam, lParam))
        return 0;
    const LRESULT result = CallWindowProcW(previous, edit, message, wParam, lParam);
    if (message == WM_SETTEXT && spinner)
        SendMessageW(edit, EM_SETSEL, 0, -1);
    else if (message == WM_NCDESTROY)
        RemovePropW(edit, kPreviousProcProperty);
    return result;
}
