// The trackbar's window class and its exported functions, for the window and for an instance in a host's memory.
#include "controls/trackbar/trackbar_inst.h"
#include "controls/value/forms.h"
#include "controls/window_class.h"
#include "support/language/resources.h"
#include "support/window/window.h"

BOOL WINAPI TrackbarInitialize(HINSTANCE module, const wchar_t* className)
{
    return RegisterControlClass(module, className, value::WindowProc<TrackbarInst>, VqLoadCursor(nullptr, IDC_ARROW));
}

BOOL WINAPI TrackbarTerminate(HINSTANCE module, const wchar_t* className)
{
    return VqUnregisterClass(className, module);
}

int WINAPI Trackbar_DefScrollProc(HWND, WPARAM code, HWND trackbar, int lineStep, int pageStep)
{
    const int stepped = value::SteppedWindowValue(trackbar, TrackbarInst::kTraits, code, {lineStep, pageStep});
    return SendMessageW(trackbar, VCM_SETVALUE, TRUE, stepped);
}

UINT WINAPI TrackbarInst_GetSize()
{
    return sizeof(TrackbarInst);
}

BOOL WINAPI TrackbarInst_Init(TrackbarInst* memory, DWORD style, const RECT* size, HWND host, DWORD id,
                              TrackbarScrollProc scrollProc, LPARAM userData)
{
    return value::Embed(memory, {style, host, host, id, userData}, *size, scrollProc);
}

void WINAPI TrackbarInst_Deinit(TrackbarInst* trackbar)
{
    trackbar->Retire();
}

void WINAPI TrackbarInst_Move(TrackbarInst* trackbar, const RECT* rect)
{
    trackbar->Move(*rect);
}

LRESULT WINAPI TrackbarInst_Message(TrackbarInst* trackbar, UINT message, WPARAM wParam, LPARAM lParam)
{
    return trackbar ? trackbar->OnEmbeddedMessage(message, wParam, lParam) : 0;
}

void WINAPI TrackbarInst_Draw(TrackbarInst* trackbar, HDC dc)
{
    trackbar->Draw(dc);
}

void WINAPI TrackbarInst_DrawThumb(TrackbarInst* trackbar, HDC dc)
{
    trackbar->DrawThumbs(dc);
}

DWORD WINAPI TrackbarInst_SetId(TrackbarInst* trackbar, DWORD id)
{
    return trackbar->SetId(id);
}

TrackbarInst* WINAPI TrackbarInst_SetOwnerHwnd(TrackbarInst* trackbar, HWND host)
{
    trackbar->SetHost(host);
    return trackbar;
}

int WINAPI TrackbarInst_DefScrollProc(TrackbarInst* trackbar, UINT code, int, int lineStep, int pageStep)
{
    return trackbar->StepValue(code, {lineStep, pageStep});
}

void WINAPI TrackbarInst_GetMinSize(TrackbarInst*, SIZE* size)
{
    constexpr SIZE kMinimumSize{50, 19};
    *size = kMinimumSize;
}

RECT WINAPI TrackbarInst_GetThumbRect(TrackbarInst* trackbar)
{
    return trackbar->ThumbRect();
}

HBITMAP WINAPI TrackbarInst_SetThumbBitmap(TrackbarInst* trackbar, HBITMAP bitmap, HBITMAP mask)
{
    return trackbar->SetThumbBitmap(bitmap, mask);
}

BOOL WINAPI TrackbarInst_SetThumbImageList(TrackbarInst* trackbar, const ThumbImageLists* lists,
                                           const ThumbImageMetrics* metrics)
{
    return trackbar->SetThumbImages(lists, metrics);
}
