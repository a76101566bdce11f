// The spinner's window class and its exported functions, for the window and for an instance in a host's memory.
#include "controls/spinner/spinner_inst.h"
#include "controls/value/forms.h"
#include "controls/window_class.h"
#include "support/language/resources.h"
#include "support/window/window.h"

BOOL WINAPI SpinnerInitialize(HINSTANCE module, const wchar_t* className)
{
    return RegisterControlClass(module, className, value::WindowProc<SpinnerInst>, VqLoadCursor(nullptr, IDC_ARROW));
}

BOOL WINAPI SpinnerTerminate(HINSTANCE module, const wchar_t* className)
{
    return VqUnregisterClass(className, module);
}

int WINAPI Spinner_DefScrollProc(HWND, WPARAM code, HWND spinner, int lineStep, int pageStep, int value)
{
    if (LOWORD(code) != SB_BEGINSCROLL && LOWORD(code) != SB_ENDSCROLL)
        value = value::SteppedWindowValue(spinner, SpinnerInst::kTraits, code, {lineStep, pageStep});
    return SendMessageW(spinner, VCM_SETVALUE, TRUE, value);
}

UINT WINAPI SpinnerInst_GetSize()
{
    return sizeof(SpinnerInst);
}

BOOL WINAPI SpinnerInst_Init(SpinnerInst* memory, DWORD style, const RECT* size, HWND host, DWORD id,
                             SpinnerScrollProc scrollProc, LPARAM userData)
{
    return value::Embed(memory, {style, host, host, id, userData}, *size, scrollProc);
}

void WINAPI SpinnerInst_Deinit(SpinnerInst* spinner)
{
    spinner->Retire();
}

void WINAPI SpinnerInst_Move(SpinnerInst* spinner, const RECT* rect)
{
    spinner->Move(*rect);
}

LRESULT WINAPI SpinnerInst_Message(SpinnerInst* spinner, UINT message, WPARAM wParam, LPARAM lParam)
{
    return spinner->OnEmbeddedMessage(message, wParam, lParam);
}

void WINAPI SpinnerInst_Draw(SpinnerInst* spinner, HDC dc)
{
    spinner->DrawClassic(dc);
}

DWORD WINAPI SpinnerInst_SetId(SpinnerInst* spinner, DWORD id)
{
    return spinner->SetId(id);
}

void WINAPI SpinnerInst_SetScrollProc(SpinnerInst* spinner, SpinnerScrollProc scrollProc, LPARAM userData)
{
    spinner->SetScrollProc(scrollProc, userData);
}

SpinnerInst* WINAPI SpinnerInst_SetOwnerHwnd(SpinnerInst* spinner, HWND host)
{
    spinner->SetHost(host);
    return spinner;
}

int WINAPI SpinnerInst_DefScrollProc(SpinnerInst* spinner, UINT code, int, int lineStep, int pageStep)
{
    return spinner->StepValue(code, {lineStep, pageStep});
}
