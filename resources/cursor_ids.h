// The library's cursors, for VqGetUICursor. Every id up to IDC_UI_LAST has a picture.
#pragma once

#define IDC_UI_HAND 4
#define IDC_UI_COLUMN_DIVIDER 9
#define IDC_UI_DRAG_HORIZONTAL 11
#define IDC_UI_DRAG_VERTICAL 12
#define IDC_UI_DRAG_COLUMN 18
#define IDC_UI_DRAG_COLUMNS 19
#define IDC_UI_DRAG_ROW 20
#define IDC_UI_DRAG_ROWS 21
#define IDC_UI_REMOVE_COLUMN 26
#define IDC_UI_FIRST_CHANNEL 27
#define IDC_UI_SECOND_CHANNEL 28

// Auto-scroll: the direction of travel,
#define IDC_UI_SCROLL_N 39
#define IDC_UI_SCROLL_E 40
#define IDC_UI_SCROLL_S 41
#define IDC_UI_SCROLL_W 42
#define IDC_UI_SCROLL_NE 43
#define IDC_UI_SCROLL_SE 44
#define IDC_UI_SCROLL_NW 45
#define IDC_UI_SCROLL_SW 46
// the pointer at rest,
#define IDC_UI_SCROLL_VERTICAL 47
#define IDC_UI_SCROLL_HORIZONTAL 48
#define IDC_UI_SCROLL_BOTH 49
// and the mark left where the button went down.
#define IDC_UI_ORIGIN_VERTICAL 50
#define IDC_UI_ORIGIN_HORIZONTAL 51
#define IDC_UI_ORIGIN_BOTH 52

#define IDC_UI_LAST 57
