// A window's placement as a binary setting.
#pragma once

#include "support/settings/settings.h"

enum VQPLACEMENTACTION : int
{
    VQPLACEMENT_SAVE = 0,
    VQPLACEMENT_RESTORE = 1,
    VQPLACEMENT_RESTORE_OR_DEFAULT = 2,  // The default is most of the work area.
};

// S_OK when the stored placement is used, else S_FALSE.
VQAPI HRESULT WINAPI VqLoadWindowPlacement(HVQMETRIC metric, int id, VQPLACEMENTACTION action,
                                           WINDOWPLACEMENT* placement);

// A window is never restored minimised or out of reach.
VQAPI HRESULT WINAPI VqWindowPlacement(HWND window, HVQMETRIC metric, int id, VQPLACEMENTACTION action);
