// The Spread, a spreadsheet grid that holds no data: everything its owner needs to drive it.
//
// The owner creates the window, hands over columns (SPM_SETLAYOUT) and callbacks (SPM_SETCALLBACKS), and hears of
// the user through WM_NOTIFY. It may change its rows or destroy the grid inside any callback or notification.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>

#include "support/kit/api.h"

// Registers the grid's window class under the given name. Nonzero on success, 1 when it is registered already.
VQAPI BOOL WINAPI SpreadInitialize(HINSTANCE instance, const wchar_t* className);

// Unregisters the grid's class. The class of the in-place edit stays, as other grid classes may share it.
VQAPI BOOL WINAPI SpreadTerminate(HINSTANCE instance, const wchar_t* className);

// Unregisters the class of the in-place edit; for the moment the module that holds its procedure is unloaded.
void SpreadShutdown();

// As a row: whole columns, or the column header. As a column: whole rows, or the row header.
constexpr UINT SPREAD_WHOLE = 0xFFFF;
// Every index from here up reads as SPREAD_WHOLE, so this is also the most rows a grid shows.
constexpr UINT SPREAD_MAX_ROWS = 0xFF00;

// Style options: the low word of the window style, and SPM_SETSTYLE.
constexpr UINT SPS_FRAMEONLYFOCUSED = 0x0001;  // No current-cell frame without the focus. Read at creation.
constexpr UINT SPS_ASKMAYEDIT = 0x0002;        // Ask mayEdit in SPCOL_EDITABLE columns too.
constexpr UINT SPS_EDITABLE = 0x0004;          // In-place editing. The edit is made at creation.
constexpr UINT SPS_RESIZECOLUMNS = 0x0008;
constexpr UINT SPS_CELLS = 0x0010;         // Beside the next two: keeps picking single cells.
constexpr UINT SPS_WHOLEROWS = 0x0020;     // Whole rows may be selected.
constexpr UINT SPS_WHOLECOLUMNS = 0x0040;  // Whole columns may be selected.
constexpr UINT SPS_TOOLTIPS = 0x0080;      // Tooltips show truncated cells in full.
constexpr UINT SPS_PICKMASK = 0x00F0;      // Exactly SPS_WHOLEROWS or SPS_WHOLECOLUMNS: nothing smaller is picked.
constexpr UINT SPS_MULTIROW = 0x0100;      // A range may span several rows.
constexpr UINT SPS_MULTICOLUMN = 0x0200;   // A range may span several columns.
constexpr UINT SPS_DRAGROWS = 0x0400;
constexpr UINT SPS_DRAGCOLUMNS = 0x0800;
constexpr UINT SPS_HORZLINES = 0x1000;
constexpr UINT SPS_VERTLINES = 0x2000;
constexpr UINT SPS_SOLIDLINES = 0x4000;   // Light grey lines in place of dotted ones.
constexpr UINT SPS_STRETCHLAST = 0x8000;  // The last column takes the width left over.

// Extended options: SPM_SETEXSTYLE.
constexpr UINT SPS_EX_OWNNODROPCURSOR = 0x01;  // The library's cursor where a column cannot be dropped.
constexpr UINT SPS_EX_DRAGSELECTION = 0x02;    // A press in the selection keeps it, and may begin a drag.
constexpr UINT SPS_EX_SELECTONRELEASE = 0x04;
constexpr UINT SPS_EX_MULTIRANGE = 0x08;    // Ctrl adds ranges.
constexpr UINT SPS_EX_CLICKTHROUGH = 0x10;  // The click that activates the window is handled too.
constexpr UINT SPS_EX_FULLLASTPAGE = 0x20;
constexpr UINT SPS_EX_ASKROWLINES = 0x40;  // SPN_ROWLINE decides on each horizontal line.

// Messages, as (wParam, lParam) -> result. A "cell" result is MAKELONG(row, column).
constexpr UINT SPM_SETSWITCH = 0x405;          // (on) -> previous. A switch kept for the owner.
constexpr UINT SPM_MOVECOLUMNS = 0x407;        // (target, SpreadRange* or null for the current range)
constexpr UINT SPM_GETCOLUMNCOUNT = 0x408;     // -> columns
constexpr UINT SPM_GETLAYOUT = 0x40A;          // (, SpreadLayout* or null) -> SpreadColumn*
constexpr UINT SPM_SETLAYOUT = 0x40B;          // (, SpreadLayout*) -> previous SpreadColumn*
constexpr UINT SPM_GETCURRENT = 0x40E;         // (SPGC_, record) -> more than one cell; (, null) -> current cell
constexpr UINT SPM_SETCURRENT = 0x40F;         // (row, column) -> cell. Selects the cell and shows it.
constexpr UINT SPM_GETCURRENTTEXT = 0x410;     // (capacity, buffer) -> full length
constexpr UINT SPM_SETCURRENTDATA = 0x411;     // (kind, data) for the setCell callback
constexpr UINT SPM_GETROW = 0x412;             // (row or -1 for the current one) -> const SpreadRow*
constexpr UINT SPM_GETCOMMANDS = 0x413;        // -> SPCAN_ bits
constexpr UINT SPM_GETMETRICS = 0x414;         // (, SpreadMetrics*)
constexpr UINT SPM_NOTIFY = 0x415;             // (SPN_ code) -> the owner's answer. Raised on the current cell.
constexpr UINT SPM_GETCALLBACKS = 0x418;       // (, SpreadCallbacks* or null) -> its size
constexpr UINT SPM_SETCALLBACKS = 0x419;       // (, SpreadCallbacks* or null to freeze) -> its size
constexpr UINT SPM_RECOUNT = 0x41A;            // -> previous row count. Asks the owner for the count again.
constexpr UINT SPM_GETROWCOUNT = 0x41B;        // -> rows
constexpr UINT SPM_GETTOPROW = 0x41C;          // -> row
constexpr UINT SPM_SETTOPROW = 0x41D;          // (row) -> previous
constexpr UINT SPM_CANUNDO = 0x41E;            // -> nonzero when the edit or the owner can undo
constexpr UINT SPM_UNDO = 0x41F;               // -> the edit's or the owner's answer
constexpr UINT SPM_GETFROZENCOLUMNS = 0x420;   // -> columns
constexpr UINT SPM_SETFROZENCOLUMNS = 0x421;   // (columns) -> previous
constexpr UINT SPM_REDRAWCELL = 0x422;         // (row, MAKELONG(column, at once))
constexpr UINT SPM_GETEDIT = 0x423;            // -> HWND
constexpr UINT SPM_GETNOTIFYWINDOW = 0x424;    // -> HWND
constexpr UINT SPM_SETNOTIFYWINDOW = 0x425;    // (HWND) -> previous
constexpr UINT SPM_GETPOSITION = 0x426;        // (size, SpreadPosition*) -> its full size
constexpr UINT SPM_SETPOSITION = 0x427;        // (size, SpreadPosition*) -> its full size
constexpr UINT SPM_GETRANGEEND = 0x428;        // -> cell
constexpr UINT SPM_EXTENDRANGE = 0x429;        // (row, column) -> cell
constexpr UINT SPM_GETCELL = 0x42A;            // (, SpreadCellInfo*)
constexpr UINT SPM_SETCELL = 0x42B;            // (, SpreadCellInfo*) with the text of its length, 0 to its end
constexpr UINT SPM_FITCOLUMNS = 0x42C;         // (, SpreadLayout*). Computes that array's pixel widths.
constexpr UINT SPM_SIZETOROWS = 0x42D;         // (rows or 0 for those that fit, SpreadMetrics*)
constexpr UINT SPM_SETDLGCODE = 0x42E;         // (, DLGC_ bits and SPDLGC_NOESCAPE)
constexpr UINT SPM_BEGINEDIT = 0x42F;          // Opens the edit on the current cell.
constexpr UINT SPM_COMMITEDIT = 0x430;         // Stores the edit's text and closes it.
constexpr UINT SPM_REPAINT = 0x431;            // (row, MAKELONG(column, SPR_ flags))
constexpr UINT SPM_MAYEDIT = 0x432;            // (, SpreadCellInfo*) -> the mayEdit callback's answer
constexpr UINT SPM_CELLFROMPOINT = 0x433;      // (x, y) -> cell
constexpr UINT SPM_RECOUNTFROM = 0x434;        // (row) -> previous row count. Repaints from that row down.
constexpr UINT SPM_GETSTYLE = 0x435;           // -> SPS_ bits
constexpr UINT SPM_SETSTYLE = 0x436;           // (SPS_ bits)
constexpr UINT SPM_SETMETRICS = 0x437;         // (, SpreadMetrics*)
constexpr UINT SPM_FREEZE = 0x438;             // (nonzero stops painting, 0 resumes it)
constexpr UINT SPM_REDRAWRANGE = 0x439;        // (at once, SpreadRange*)
constexpr UINT SPM_SHOWCELL = 0x43A;           // (row, column). Scrolls the cell into view.
constexpr UINT SPM_SETSORTMARKER = 0x43B;      // (nonzero points down, column or SPREAD_WHOLE) -> column
constexpr UINT SPM_SETEXSTYLE = 0x43C;         // (SPS_EX_ bits)
constexpr UINT SPM_GETRANGES = 0x43D;          // (capacity, SpreadRange*) -> whether they fitted
constexpr UINT SPM_GETRANGECOUNT = 0x43E;      // -> ranges
constexpr UINT SPM_SETRANGES = 0x43F;          // (count, SpreadRange*) -> success. Needs SPS_EX_MULTIRANGE.
constexpr UINT SPM_GETVIEW = 0x440;            // (, SpreadView*) -> success
constexpr UINT SPM_SETVIEW = 0x441;            // (, SpreadView*)
constexpr UINT SPM_GETIDEALSIZE = 0x442;       // (SIZE* available, SIZE* ideal) -> SPBAR_ bits
constexpr UINT SPM_SHOWSCROLLBARS = 0x443;     // (horizontal, vertical)
constexpr UINT SPM_RELEASECONTROLS = 0x444;    // No embedded controls until the rows or columns next change.
constexpr UINT SPM_GETROWHEIGHT = 0x445;       // -> pixels
constexpr UINT SPM_BOUNDARYFROMPOINT = 0x446;  // (x, y) -> cell, whose row is the nearest row boundary
constexpr UINT SPM_GETROWEDGES = 0x447;        // (row, RECT*). Writes top and bottom.
constexpr UINT SPM_GETCOLUMNEDGES = 0x448;     // (column, RECT*). Writes left and right.
constexpr UINT SPM_ENABLESCROLLBAR = 0x7E8;    // (bars, arrows) as for EnableScrollBar
constexpr UINT SPM_REDO = 0x7E9;               // Handed to the command callback.
constexpr UINT SPM_SELECTALL = 0x7F09;         // Handed to the command callback.
constexpr UINT WM_CTLCOLORSPREAD = 0x13F;      // To the parent, (HDC, grid): it may set the text and back colours.

// What SPM_GETCURRENT writes.
constexpr UINT SPGC_RANGE = 0;   // The SpreadRange as it is.
constexpr UINT SPGC_SORTED = 1;  // The SpreadRange sorted, its ends capped at the counts.
constexpr UINT SPGC_BLOCK = 2;   // A SpreadBlock.

constexpr UINT SPCAN_CUT = 0x01;
constexpr UINT SPCAN_COPY = 0x02;
constexpr UINT SPCAN_PASTE = 0x04;
constexpr UINT SPCAN_CLEAR = 0x08;
constexpr UINT SPCAN_UNDO = 0x10;

constexpr UINT SPBAR_HORZ = 0x1;
constexpr UINT SPBAR_VERT = 0x2;

constexpr UINT SPDLGC_NOESCAPE = 0x10000000;  // Leave Escape to the dialog unless it cancels a drag.

// Notifications: the code of a SpreadNotify.
constexpr UINT SPN_CURRENTCHANGED = 1;
constexpr UINT SPN_CHANGED = 2;  // Posted after a command changed cells.
constexpr UINT SPN_RCLICK = 3;
constexpr UINT SPN_DBLCLK = 4;
constexpr UINT SPN_SETFOCUS = 5;
constexpr UINT SPN_KILLFOCUS = 6;
constexpr UINT SPN_COMMITTED = 7;
constexpr UINT SPN_UPDATE = 8;  // Posted before SPN_CHANGED, and after every paste.
constexpr UINT SPN_ROWDBLCLK = 9;
constexpr UINT SPN_COLUMNDBLCLK = 10;
constexpr UINT SPN_SELCHANGED = 11;
constexpr UINT SPN_ROWSDROPPED = 13;
constexpr UINT SPN_COLUMNSDROPPED = 14;  // A SpreadMoveNotify, unless the grid has SPS_WHOLECOLUMNS.
constexpr UINT SPN_CONTEXTMENU = 15;
constexpr UINT SPN_BEGINEDIT = 16;  // Answer SPREAD_REFUSE_EDIT to keep the edit closed.
constexpr UINT SPN_COLUMNCLICK = 17;
constexpr UINT SPN_PRESS = 18;  // For a button cell, answering 0 ends the press at once.
constexpr UINT SPN_PRESSLEFT = 19;
constexpr UINT SPN_CLICK = 20;
constexpr UINT SPN_CLICKAFTERDRAG = 21;
constexpr UINT SPN_BEGINDRAG = 22;  // Answer nonzero to run the drag, 0 to have the grid track a row drop.
constexpr UINT SPN_BEGINRDRAG = 23;
constexpr UINT SPN_ROWLINE = 24;  // Answer nonzero to have the line under the row drawn.

constexpr LRESULT SPREAD_REFUSE_EDIT = -1;

// Repaint flags: what the setCell, command and changeExtent callbacks answer.
constexpr UINT SPR_CELL = 0x01;
constexpr UINT SPR_ROW = 0x02;
constexpr UINT SPR_COLUMN = 0x04;
constexpr UINT SPR_RECOUNT = 0x08;
constexpr UINT SPR_TOLEFTEDGE = 0x20;
constexpr UINT SPR_TOTOPEDGE = 0x40;
constexpr UINT SPR_ASKEXTENT = 0x80;  // Ask changeExtent about every shown column of the row.

// Why a cell is asked for, and the kind of data that setCell receives.
constexpr UINT SPP_DISPLAY = 0;
constexpr UINT SPP_MEASURE = 1;  // The row header's image, for the layout.
constexpr UINT SPP_EDIT = 3;     // The in-place edit's text; for setCell, the data is a terminated text.

// Alignment of cell text, in SpreadColumn::flags and SpreadCell::alignment. The value 2 aligns right as well.
constexpr WORD SPA_RIGHT = 0;
constexpr WORD SPA_LEFT = 1;
constexpr WORD SPA_CENTER = 3;
constexpr WORD SPA_MASK = 3;

// SpreadColumn::flags.
constexpr WORD SPCOL_STRETCH = 0x0004;  // Takes the width left over.
constexpr WORD SPCOL_GRAYHEADER = 0x0008;
constexpr WORD SPCOL_IMAGEBUTTON = 0x0100;
constexpr WORD SPCOL_PRESS = 0x1000;  // Cells are pressed (SPN_PRESS); no key opens the edit.
constexpr WORD SPCOL_IMAGESTRIP = 0x2000;
constexpr WORD SPCOL_ASKMAYEDIT = 0x4000;  // The mayEdit callback decides for each cell.
constexpr WORD SPCOL_EDITABLE = 0x8000;

// SpreadCell::flags. The high byte is the button's state and type, or the frames of an image strip.
constexpr WORD SPCELL_ALIGNMENT = 0x0001;
constexpr WORD SPCELL_COLOR = 0x0002;
constexpr WORD SPCELL_FONT = 0x0004;
constexpr WORD SPCELL_BUTTON = 0x0008;
constexpr WORD SPCELL_TOPLINE = 0x0010;
constexpr WORD SPCELL_BOTTOMLINE = 0x0020;
constexpr WORD SPCELL_INACTIVE = 0x0100;
constexpr WORD SPCELL_PUSHED = 0x0200;
constexpr WORD SPCELL_CHECKED = 0x0400;
constexpr WORD SPCELL_RADIO = 0x2000;
constexpr WORD SPCELL_TYPEMASK = 0xF800;  // The DFCS_BUTTON type, shifted left by SPCELL_TYPESHIFT.
constexpr int SPCELL_TYPESHIFT = 11;
constexpr WORD SPCELL_FIRSTFRAME = 0x0100;  // Shifted left by i, shows frame i of the strip.
constexpr WORD SPCELL_FRAMEMASK = 0xFF00;

// SpreadMetrics::options.
constexpr UINT SPMO_NOAPPENDROW = 0x1;
constexpr UINT SPMO_APPENDROW = 0x2;    // The current cell may stand one row past the last (the default).
constexpr UINT SPMO_COUNTDIGITS = 0x4;  // Size the row header by the row count, not by the sample.
constexpr UINT SPMO_NOCOLUMNHEADER = 0x8;

// SpreadCellType::kind.
constexpr UINT SPCT_FADER = 1;
constexpr UINT SPCT_SPINNER = 2;
constexpr UINT SPCT_BUTTON = 3;
constexpr UINT SPCT_TRACKBAR = 4;

// SpreadButtonType::flags.
constexpr UINT SPBF_NOCURRENTTEXT = 0x1;  // With SPBF_RIGHTPART: no text in the current cell.
constexpr UINT SPBF_RIGHTPART = 0x2;      // Only the button reacts to the mouse; the text stands left of it.
constexpr UINT SPBF_TEXT = 0x4;

// "First" is where the range began and "last" where it was extended to: they need not be in order.
struct SpreadRange
{
    UINT firstRow;
    UINT firstColumn;
    UINT lastRow;
    UINT lastColumn;

    bool operator==(const SpreadRange&) const = default;
};

// The grid has read a cell, and its text, before it calls back again.
struct SpreadCell
{
    const wchar_t* text;  // Need not be terminated.
    UINT length;
    UINT size;  // Of the buffer behind the text; the owner's.
    WORD alignment;
    WORD flags;
    COLORREF color;
    HFONT font;
    HANDLE image;  // The strip's HBITMAP, or the HIMAGELIST of an image button.
    int imageWidth;
    int frameHeight;  // Of one state row of the strip.
    DWORD value;      // An embedded control's value, or MAKELONG(image, image when pressed).
};

struct SpreadRow
{
    const void* present;  // Null leaves the row unpainted.
    DWORD data;
};

// Writes the text that setCell receives for an embedded control's value.
using SpreadFormatProc = void(CALLBACK*)(LONG value, wchar_t* text, UINT capacity);

struct SpreadFaderType
{
    LONG minimum;
    LONG maximum;
    LONG resetValue;
    DWORD style;
    int width;
    SpreadFormatProc format;
};

struct SpreadSpinnerType
{
    LONG minimum;
    LONG maximum;
    DWORD style;
    int width;
    LONG lineStep;
    LONG pageStep;
    SpreadFormatProc format;
};

struct SpreadButtonType
{
    UINT flags;
    HIMAGELIST images;
    int width;
    DWORD reserved;
    int image;
};

struct SpreadTrackbarType
{
    LONG minimum;
    LONG maximum;
    LONG resetValue;
    DWORD style;
    int width;
    BOOL fillFromReset;
    SpreadFormatProc format;
};

// Gives each cell of a column a value control or a button.
struct SpreadCellType
{
    DWORD reserved;
    UINT kind;
    DWORD owner[2];
    union
    {
        SpreadFaderType fader;
        SpreadSpinnerType spinner;
        SpreadButtonType button;
        SpreadTrackbarType trackbar;
    };
};

struct SpreadColumn
{
    short width;       // In eighths of a digit; when negative, in thousandths of what the others leave.
    short pixelWidth;  // Written by the grid. A column of 0 pixels is hidden.
    WORD flags;
    WORD textOffset;  // Of the header text in the pool, in characters. Up to three lines.
    DWORD value;      // The owner's.
    const SpreadCellType* type;
};

// The array and the pool stay the owner's, and must live as long as the grid uses them.
struct SpreadLayout
{
    UINT columnCount;
    UINT capacity;
    UINT frozenColumns;
    SpreadColumn* columns;
    const wchar_t* headerTexts;
};

struct SpreadMetrics
{
    UINT options;
    int rowNumberSample;     // Its digits size the row header. -1: options only, unless rowHeaderExtra changes.
    int rowHeaderWidth;      // Out.
    int columnHeaderHeight;  // Out.
    int fixedDigits;         // Negative: count them. 0: no row header.
    int rowHeaderExtra;
    int rowHeightExtra;
};

struct SpreadBlock
{
    UINT currentRow;
    UINT currentColumn;
    UINT firstRow;
    UINT firstColumn;
    UINT rows;
    UINT columns;
};

struct SpreadPosition
{
    SpreadRange range;
    UINT topRow;
    UINT firstScrolledColumn;
};

struct SpreadView
{
    UINT topRow;
    UINT firstScrolledColumn;
    UINT anchorRow;
    UINT anchorColumn;
    UINT currentRow;
    UINT currentColumn;
    UINT rangeCount;      // Into SPM_GETVIEW: the array's capacity, which must exceed the number of ranges.
    SpreadRange* ranges;  // Null asks SPM_GETVIEW for the count alone.
};

struct SpreadCellInfo
{
    UINT row;
    UINT column;
    const wchar_t* text;
    UINT length;  // Of the text: out of SPM_GETCELL, and into SPM_SETCELL, where 0 reads it to its terminator.
    DWORD reserved1;
    SpreadRow rowRecord;
    DWORD reserved2;
    WORD filled;  // Set to 1 by SPM_GETCELL.
    UINT purpose;
};

struct SpreadNotify
{
    NMHDR header;
    UINT row;
    UINT column;
    POINT point;  // In client coordinates, or (-1, -1).
};

struct SpreadMoveNotify
{
    SpreadNotify target;  // Its column is SPREAD_WHOLE when the drop missed the grid.
    UINT sourceColumn;
    UINT count;
};

// The second data argument of the command callback for WM_PASTE.
struct SpreadPasteData
{
    const void* bytes;
    UINT size;
};

// The grid keeps a copy, fills null callbacks with defaults, and passes the copy to every callback.
struct SpreadCallbacks
{
    using CellProc = const SpreadCell*(CALLBACK*)(SpreadCallbacks*, UINT row, UINT column, UINT purpose);

    void* context;  // The owner's, as are the owner words.
    DWORD ownerWords1[2];
    UINT lastRowCount;  // Written by the grid.
    DWORD ownerWords2[4];
    HWND grid;  // Written by the grid.
    DWORD ownerWords3[5];

    UINT(CALLBACK* rowCount)(SpreadCallbacks*);
    CellProc cell;
    // 1 allows the edit.
    int(CALLBACK* mayEdit)(SpreadCallbacks*, UINT row, UINT column, UINT purpose);
    // Returns repaint flags.
    UINT(CALLBACK* setCell)(SpreadCallbacks*, UINT row, UINT column, UINT kind, const void* data);
    const SpreadRow*(CALLBACK* row)(SpreadCallbacks*, UINT row);
    // Nonzero when the command is available; for the clipboard's, the number of formats written.
    UINT(CALLBACK* queryCommand)(SpreadCallbacks*, const SpreadRange*, UINT* formats, UINT capacity, UINT message);
    // Returns repaint flags; for WM_CUT and WM_COPY, an HGLOBAL with the data in that format.
    UINT_PTR(CALLBACK* command)
    (SpreadCallbacks*, const SpreadRange*, const UINT* format, const SpreadPasteData*, UINT message);
    CellProc rowHeaderCell;
    // Nonzero consumes the key.
    BOOL(CALLBACK* keyHook)(SpreadCallbacks*, const SpreadRange*, UINT message, WPARAM key, LPARAM keyData);
    // Returns repaint flags.
    UINT(CALLBACK* changeExtent)(SpreadCallbacks*, UINT row, UINT column);
    // Pixels, or 0 to have the grid measure the column.
    int(CALLBACK* idealWidth)(SpreadCallbacks*, UINT column);

    wchar_t* textBuffer;  // Written by the grid: SPREAD_TEXT_BUFFER_LENGTH characters for the owner's use.
    SpreadCell cellArea;  // For the owner to fill and return; its text starts out as the text buffer.
};

constexpr UINT SPREAD_TEXT_BUFFER_LENGTH = 512;

static_assert(sizeof(SpreadRange) == 16 && sizeof(SpreadRow) == 8 && sizeof(SpreadPasteData) == 8);
static_assert(sizeof(SpreadCell) == 40 && offsetof(SpreadCell, flags) == 14 && offsetof(SpreadCell, value) == 36);
static_assert(sizeof(SpreadCellType) == 44 && offsetof(SpreadCellType, fader) == 16);
static_assert(sizeof(SpreadColumn) == 16 && offsetof(SpreadColumn, type) == 12);
static_assert(sizeof(SpreadLayout) == 20 && sizeof(SpreadMetrics) == 28 && sizeof(SpreadBlock) == 24);
static_assert(sizeof(SpreadPosition) == 24 && sizeof(SpreadView) == 32);
static_assert(sizeof(SpreadCellInfo) == 40 && offsetof(SpreadCellInfo, purpose) == 36);
static_assert(sizeof(SpreadNotify) == 28 && sizeof(SpreadMoveNotify) == 36);
static_assert(sizeof(SpreadCallbacks) == 144 && offsetof(SpreadCallbacks, grid) == 32);
static_assert(offsetof(SpreadCallbacks, rowCount) == 56 && offsetof(SpreadCallbacks, cellArea) == 104);
