// The fader's window class and its exported functions, for the window and for an instance in a host's memory.
#include "controls/fader/fader_inst.h"
#include "controls/value/forms.h"
#include "controls/window_class.h"
#include "support/window/window.h"

// Exports the fader in two forms that share the class FaderInst: a registered window class, and an
// instance that a host embeds in memory of its own. For the second form a host asks
// FaderInst_GetSize for the room, calls FaderInst_Init on that memory before any other call, and
// ends with FaderInst_Deinit. Most of the functions only forward to the instance, so behaviour is
// changed in FaderInst and not here.
BOOL WINAPI FaderInitialize(HINSTANCE module, const wchar_t* className)
{
    return RegisterControlClass(module, className, value::WindowProc<FaderInst>, nullptr);
}

BOOL WINAPI FaderTerminate(HINSTANCE module, const wchar_t* className)
{
    return VqUnregisterClass(className, module);
}

int WINAPI Fader_DefScrollProc(HWND, WPARAM code, HWND fader, int lineStep, int pageStep)
{
    // Works out the new value from the window's present one first, then sends it. The value itself
    // travels in lParam, not a pointer to it, and the caller gets the window's answer to the
    // message.
    const int stepped = value::SteppedWindowValue(fader, FaderInst::kTraits, code, {lineStep, pageStep});
    return SendMessageW(fader, FDM_SETVALUES, MAKEWPARAM(TRUE, 1), stepped);
}

UINT WINAPI FaderInst_GetSize()
{
    return sizeof(FaderInst);
}

BOOL WINAPI FaderInst_Init(FaderInst* memory, DWORD style, const RECT* size, HWND host, DWORD id,
                           FaderScrollProc scrollProc, LPARAM userData)
{
    // The one window fills both window fields of the settings. The size is read through its
    // pointer, so it must not be null.
    return value::Embed(memory, {style, host, host, id, userData}, *size, scrollProc);
}

void WINAPI FaderInst_Deinit(FaderInst* fader)
{
    fader->Retire();
}

void WINAPI FaderInst_Move(FaderInst* fader, const RECT* rect)
{
    fader->Move(*rect);
}

LRESULT WINAPI FaderInst_Message(FaderInst* fader, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The host has to pass messages on through here, since an embedded instance is not reached by
    // the window procedure registered above.
    return fader->OnEmbeddedMessage(message, wParam, lParam);
}

void WINAPI FaderInst_Draw(FaderInst* fader, HDC dc)
{
    fader->Draw(dc);
}

void WINAPI FaderInst_DrawThumb(FaderInst* fader, HDC dc)
{
    fader->DrawThumbs(dc);
}

DWORD WINAPI FaderInst_SetId(FaderInst* fader, DWORD id)
{
    return fader->SetId(id);
}

void WINAPI FaderInst_SetScrollProc(FaderInst* fader, FaderScrollProc scrollProc, LPARAM userData)
{
    fader->SetScrollProc(scrollProc, userData);
}

FaderInst* WINAPI FaderInst_SetOwnerHwnd(FaderInst* fader, HWND host)
{
    fader->SetHost(host);
    // Returns the instance it was given, not the previous owner.
    return fader;
}

int WINAPI FaderInst_DefScrollProc(FaderInst* fader, UINT code, int, int lineStep, int pageStep)
{
    // The unnamed argument is ignored: the step depends on the code, the two step sizes and the
    // instance.
    return fader->StepValue(code, {lineStep, pageStep});
}

void WINAPI FaderInst_GetMinSize(FaderInst* fader, SIZE* size)
{
    *size = fader->MinimumSize();
}

int WINAPI FaderInst_IsStereo(FaderInst* fader)
{
    return value::AllOrNone(fader->IsStereo());
}

HBITMAP WINAPI FaderInst_SetThumbBitmap(FaderInst* fader, HBITMAP bitmap, HBITMAP mask)
{
    return fader->SetThumbBitmap(bitmap, mask);
}

BOOL WINAPI FaderInst_SetThumbImageList(FaderInst* fader, const ThumbImageLists* lists,
                                        const ThumbImageMetrics* metrics)
{
    return fader->SetThumbImages(lists, metrics);
}
