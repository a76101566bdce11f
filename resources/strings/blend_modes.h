// The names of the overlay blend modes.
#pragma once

#include "resources/ui_string.h"

UI_STRING(IDS_BLEND_SCREEN, 48562, "Screen", "Negativ multiplizieren", "スクリーン")
UI_STRING(IDS_BLEND_CUT, 48563, "Cut", "Ausschneiden", "カット")
UI_STRING(IDS_BLEND_OVERLAY, 48564, "Overlay", "Überlagern", "オーバーレイ")
UI_STRING(IDS_BLEND_HARD_LIGHT, 48566, "Hard Light", "Hartes Licht", "ハードライト")
UI_STRING(IDS_BLEND_DODGE, 48567, "Dodge", "Abwedeln", "覆い焼き")
UI_STRING(IDS_BLEND_BURN, 48568, "Burn", "Nachbelichten", "焼き込み")
UI_STRING(IDS_BLEND_DARKEN, 48569, "Darken", "Abdunkeln", "比較 (暗)")
UI_STRING(IDS_BLEND_LIGHTEN, 48570, "Lighten", "Aufhellen", "比較 (明)")
UI_STRING(IDS_BLEND_DIFFERENCE, 48571, "Difference", "Differenz", "差の絶対値")
UI_STRING(IDS_BLEND_DIFFERENCE_SQUARED, 48577, "Difference Squared", "Quadrierte Differenz", "差の二乗")
