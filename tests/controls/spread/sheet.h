// A grid in a real window, with an owner that records what it hears.
#pragma once

#include "controls/spread/spread.h"
#include "resources/class_names.h"
#include "support/theme/theme.h"
#include "tests/fixtures/input.h"
#include "tests/fixtures/test.h"
#include "tests/fixtures/windows.h"

#include <algorithm>
#include <map>
#include <utility>

// Puts a grid into a frame window and plays its owner, so that a test can set the answers
// beforehand and read afterwards what was asked and reported. CreateGrid makes the window and
// hands over the columns and the callbacks. From then on the grid calls the static functions,
// which find their sheet through the context pointer, while its notifications reach OnMessage
// through the frame. The grid works on the sheet's own columns and is answered from its one text
// buffer and one row record, so these have to outlive the window.
inline std::ostream& operator<<(std::ostream& stream, const SpreadRange& range)
{
    return stream << range.firstRow << ',' << range.firstColumn << ':' << range.lastRow << ',' << range.lastColumn;
}

namespace sheet
{

constexpr UINT kWhole = SPREAD_WHOLE;
constexpr UINT kRanges = SPS_MULTIROW | SPS_MULTICOLUMN;
constexpr UINT kLines = SPS_HORZLINES | SPS_VERTLINES | SPS_SOLIDLINES;

enum class Look
{
    Classic,
    Themed
};

// Five editable columns, ten digits wide, whose cells read "row.column" until something is stored in them.
class Sheet : public GridDriver
{
public:
    explicit Sheet(DWORD style = 0, UINT extended = 0, UINT rowCount = 100, Look look = Look::Classic) : rows(rowCount)
    {
        XPTheme_Initialize(&m_theme, frame, TRUE);
        // The classic look is forced even where the system has a theme, but the themed look cannot
        // be forced where there is none.
        m_theme.themed = m_theme.themed && look == Look::Themed;
        // The handler has to be in place before the grid exists, because a new grid may already
        // send notifications.
        frame.onMessage = [this](UINT message, WPARAM wParam, LPARAM lParam) {
            return OnMessage(message, wParam, lParam);
        };
        CreateGrid(style, extended);
        // The first painting happens here, so that the notes of creation and painting can both be
        // dropped before the test begins.
        UpdateWindow(grid);
        heard.clear();
    }

    void CreateGrid(DWORD style, UINT extended)
    {
        // The old grid goes first, since it works on the vector that is rebuilt below. This also
        // lets a test call CreateGrid again for another style.
        DestroyWindow(grid);
        grid = frame.AddChild(SPREAD_CLASS, style | WS_HSCROLL | WS_VSCROLL, {10, 10, 460, 290}, kId);
        REQUIRE(grid);
        columns.clear();
        for (WORD i = 0; i < 5; ++i)
            columns.push_back({80, 0, SPCOL_EDITABLE | SPA_LEFT, static_cast<WORD>(2 * i), i, nullptr});
        SetColumns();
        Send(SPM_SETEXSTYLE, extended);
        Send(SPM_SETCALLBACKS, 0, &m_callbacks);
        SetFocus(grid);
    }

    ~Sheet()
    {
        // The handler leads back into this object, so it is cut off before the grid is destroyed.
        frame.onMessage = nullptr;
        // A test's hook often refers to locals that were declared after the sheet and are gone by
        // now, so it must not run while the window closes.
        onCall = nullptr;
        DestroyWindow(grid);
        XPTheme_Cleanup(&m_theme);
    }

    void SetColumns(UINT frozen = 0)
    {
        // The grid gets the address of the columns and writes changed widths back there. Call this
        // again after adding or removing columns, as the vector may have moved.
        const SpreadLayout layout{columns.size(), columns.size(), frozen, columns.data(), titles.c_str()};
        Send(SPM_SETLAYOUT, 0, &layout);
    }

    // The grid is given the address of the local copy, so the caller receives the values as the
    // grid leaves them.
    SpreadMetrics SetMetrics(SpreadMetrics metrics) const
    {
        Send(SPM_SETMETRICS, 0, &metrics);
        return metrics;
    }

    // The same callbacks again, as `change` leaves them.
    void Install(const std::function<void(SpreadCallbacks&)>& change) const
    {
        // Each call starts from the original block, so the changes of an earlier call do not add
        // up.
        SpreadCallbacks block = m_callbacks;
        change(block);
        Send(SPM_SETCALLBACKS, 0, &block);
    }

    void SetRows(UINT count)
    {
        // The count has to change before the message, because CountRows answers from it.
        rows = count;
        Send(SPM_RECOUNT);
    }

    std::string Current() const
    {
        const LRESULT cell = Send(SPM_GETCURRENT);
        return Name(LOWORD(cell), HIWORD(cell));
    }

    // Such as "1,2:3,4 7,*".
    std::string Ranges() const
    {
        std::vector<SpreadRange> ranges(Send(SPM_GETRANGECOUNT));
        Send(SPM_GETRANGES, ranges.size(), ranges.data());
        std::string text;
        for (const SpreadRange& range : ranges)
        {
            const std::string first = Name(range.firstRow, range.firstColumn);
            const std::string last = Name(range.lastRow, range.lastColumn);
            // A range of one cell is written once, "1,2" and not "1,2:1,2". The ends keep the
            // grid's order, so a range dragged backwards stays recognizable.
            text += (text.empty() ? "" : " ") + (first == last ? first : first + ":" + last);
        }
        return text;
    }

    // What the owner has heard since it was last asked, such as "1@2,3 set@2,3=text".
    std::string Heard() { return std::exchange(heard, {}); }

    // Turns the number for a whole row or column into "*", so a header of column 2 reads "*,2".
    static std::string Name(UINT row, UINT column)
    {
        const auto index = [](UINT value) { return value == kWhole ? "*" : std::to_string(value); };
        return index(row) + "," + index(column);
    }

    static std::string Note(UINT code, UINT row, UINT column) { return std::to_string(code) + "@" + Name(row, column); }

    void Hear(const std::string& what) { heard += (heard.empty() ? "" : " ") + what; }

    TestWindow frame{480, 300};
    UINT rows;
    std::vector<SpreadColumn> columns;
    // The suffix keeps the embedded nulls that part the titles. Without it the string would end
    // after "A".
    std::wstring titles = L"A\0B\0C\0D\0E"s;
    std::map<std::pair<UINT, UINT>, std::wstring> texts;
    std::vector<UINT> formats;
    std::string heard;
    SpreadMoveNotify lastNotify{};
    std::map<UINT, LRESULT> answers;  // To notifications.
    UINT repaintFlags = SPR_CELL;     // To setCell and to commands.
    // GetRow gives this row a null pointer. The default matches no real row.
    UINT absentRow = kWhole;
    int mayEdit = 1;
    int cellsAsked = 0;

    std::function<void()> onCall;  // Runs inside every callback and notification.
    std::function<void(UINT row, UINT column, SpreadCell&)> onCell;
    std::function<UINT_PTR(UINT message, const UINT* format, const SpreadPasteData*)> onCommand;
    std::function<void(HDC)> onColors;

private:
    static constexpr int kId = 7;

    // An empty result leaves the message to the frame. Only notifications with the grid's id are
    // answered here.
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
    {
        // The hook can only set up the device context, as the message then goes on to the frame
        // like any other.
        if (message == WM_CTLCOLORSPREAD && onColors)
            onColors(reinterpret_cast<HDC>(wParam));
        if (message != WM_NOTIFY || wParam != kId)
            return std::nullopt;
        const auto& record = *reinterpret_cast<const SpreadNotify*>(lParam);
        const UINT code = record.header.code;
        lastNotify.target = record;
        // Only this notification, and only without whole columns, is read as the longer record.
        // After any other, sourceColumn still has its earlier value.
        if (code == SPN_COLUMNSDROPPED && !(Send(SPM_GETSTYLE) & SPS_WHOLECOLUMNS))
            lastNotify = *reinterpret_cast<const SpreadMoveNotify*>(lParam);
        // These two are answered but left out of the notes, so the expected texts need not list
        // them.
        if (code != SPN_ROWLINE && code != SPN_SETFOCUS)
            Hear(Note(code, record.row, record.column));
        // Runs after lastNotify is filled, so a hook can see which notification it is in.
        Called();
        // Asks for a line at every fourth row, such as 3, 7 and 11. For other codes the map
        // supplies 0 unless the test has set an answer.
        return code == SPN_ROWLINE ? record.row % 4 == 3 : answers[code];
    }

    Sheet& Called()
    {
        if (onCall)
            onCall();
        return *this;
    }

    // The hook runs before the callback works out its answer, so what it changes already counts
    // for this call.
    static Sheet& Of(SpreadCallbacks* block) { return static_cast<Sheet*>(block->context)->Called(); }

    static const SpreadCell* CALLBACK GetCell(SpreadCallbacks* block, UINT row, UINT column, UINT)
    {
        Sheet& self = Of(block);
        ++self.cellsAsked;
        const auto stored = self.texts.find({row, column});
        // Every cell shares this buffer, so an answer is good only until the next call. Row 3,
        // column 1 reads "3.1" by default.
        self.m_text =
            stored != self.texts.end() ? stored->second : std::to_wstring(row) + L"." + std::to_wstring(column);
        block->cellArea = {self.m_text.data(), self.m_text.size()};
        // Comes last, so that a test can override anything in the answer, the text included.
        if (self.onCell)
            self.onCell(row, column, block->cellArea);
        return &block->cellArea;
    }

    static UINT CALLBACK SetCell(SpreadCallbacks* block, UINT row, UINT column, UINT, const void* data)
    {
        Sheet& self = Of(block);
        // GetCell looks here first, so the grid shows the new text the next time it asks.
        self.texts[{row, column}] = static_cast<const wchar_t*>(data);
        self.Hear("set@" + Name(row, column) + "=" + Utf8(self.texts[{row, column}]));
        return self.repaintFlags;
    }

    static const SpreadRow* CALLBACK GetRow(SpreadCallbacks* block, UINT row)
    {
        Sheet& self = Of(block);
        self.m_row = {row == self.absentRow ? nullptr : &self, 1000 + row};
        return &self.m_row;
    }

    static UINT CALLBACK Query(SpreadCallbacks* block, const SpreadRange*, UINT* formats, UINT, UINT message)
    {
        Sheet& self = Of(block);
        // Without a buffer the question is whether the command is possible, and only cutting is
        // refused. With one, the whole list is copied, so it has to fit, and the count is
        // returned.
        if (!formats)
            return message != WM_CUT;
        return std::ranges::copy(self.formats, formats).out - formats;
    }

    static UINT_PTR CALLBACK Command(SpreadCallbacks* block, const SpreadRange*, const UINT* format,
                                     const SpreadPasteData* data, UINT message)
    {
        Sheet& self = Of(block);
        return self.onCommand ? self.onCommand(message, format, data) : 0;
    }

    static UINT CALLBACK CountRows(SpreadCallbacks* block) { return Of(block).rows; }
    static int CALLBACK MayEdit(SpreadCallbacks* block, UINT, UINT, UINT) { return Of(block).mayEdit; }

    XPTHEME m_theme{};
    std::wstring m_text;
    SpreadRow m_row{};
    // The context is this object's address, so a sheet must stay where it was built. Callbacks not
    // named here are null until Install adds them, as with idealWidth.
    const SpreadCallbacks m_callbacks{.context = this,
                                      .rowCount = CountRows,
                                      .cell = GetCell,
                                      .mayEdit = MayEdit,
                                      .setCell = SetCell,
                                      .row = GetRow,
                                      .queryCommand = Query,
                                      .command = Command};
};

}  // namespace sheet
