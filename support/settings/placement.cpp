// Saving and restoring a window's placement, and the default inside the work area for a window not stored.
#include "support/settings/placement.h"

#include "support/kit/geometry.h"
#include "support/monitor/placement.h"

namespace
{

WINDOWPLACEMENT DefaultPlacement()
{
    constexpr int kInsetFraction = 16;
    constexpr POINT kUnset{-1, -1};
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {.length = sizeof(WINDOWPLACEMENT),
            .showCmd = SW_SHOWNORMAL,
            .ptMinPosition = kUnset,
            .ptMaxPosition = kUnset,
            .rcNormalPosition = Inflated(area, -Width(area) / kInsetFraction, -Height(area) / kInsetFraction)};
}

}  // namespace

HRESULT WINAPI VqLoadWindowPlacement(HVQMETRIC metric, int id, VQPLACEMENTACTION action, WINDOWPLACEMENT* placement)
{
    const bool stored = VqGetMetricBinary(metric, id, placement, sizeof *placement) == sizeof *placement;
    if (action != VQPLACEMENT_RESTORE_OR_DEFAULT)
        return stored ? S_OK : S_FALSE;

    // A maximised window has its frame outside the screen, so any other position marks a record as not ours.
    if (stored && placement->ptMaxPosition.x < 0 && placement->ptMaxPosition.y < 0)
        return S_OK;
    *placement = DefaultPlacement();
    return S_FALSE;
}

HRESULT WINAPI VqWindowPlacement(HWND window, HVQMETRIC metric, int id, VQPLACEMENTACTION action)
{
    WINDOWPLACEMENT placement{sizeof placement};
    if (action == VQPLACEMENT_SAVE)
        return GetWindowPlacement(window, &placement) ? VqSetMetricBinary(metric, id, &placement, sizeof placement)
                                                      : E_FAIL;
    if (action != VQPLACEMENT_RESTORE && action != VQPLACEMENT_RESTORE_OR_DEFAULT)
        return E_FAIL;

    const HRESULT loaded = VqLoadWindowPlacement(metric, id, action, &placement);
    if (loaded != S_OK && action == VQPLACEMENT_RESTORE)
        return loaded;
    VqFixWindowPlacement(&placement);
    return SetWindowPlacement(window, &placement) ? loaded : E_FAIL;
}
