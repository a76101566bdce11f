// The default callbacks, installing and detaching a block, and the calls that reach the owner.
#include "controls/spread/owner.h"

#include <algorithm>
#include <cwchar>

namespace spread
{
namespace
{

constexpr UINT kFormatCapacity = 10;
constexpr COLORREF kDefaultCellColor = 0xFF000000 | COLOR_WINDOWTEXT;

constexpr SpreadCell EmptyCell()
{
    SpreadCell cell{};
    cell.text = L"";
    return cell;
}

constexpr SpreadCell kEmptyCell = EmptyCell();
constexpr SpreadRow kPresentRow{L"", 0};
constexpr SpreadRow kAbsentRow{};

UINT CALLBACK DefaultRowCount(SpreadCallbacks* block)
{
    return block->lastRowCount;
}
const SpreadCell* CALLBACK DefaultCell(SpreadCallbacks*, UINT, UINT, UINT)
{
    return &kEmptyCell;
}
int CALLBACK DefaultMayEdit(SpreadCallbacks*, UINT, UINT, UINT)
{
    return 0;
}
UINT CALLBACK DefaultSetCell(SpreadCallbacks*, UINT, UINT, UINT, const void*)
{
    return 0;
}
const SpreadRow* CALLBACK DefaultRow(SpreadCallbacks*, UINT)
{
    return &kPresentRow;
}
UINT_PTR CALLBACK DefaultCommand(SpreadCallbacks*, const SpreadRange*, const UINT*, const SpreadPasteData*, UINT)
{
    return 0;
}
UINT CALLBACK DefaultChangeExtent(SpreadCallbacks*, UINT, UINT)
{
    return SPR_ROW;
}
int CALLBACK DefaultIdealWidth(SpreadCallbacks*, UINT)
{
    return 0;
}

UINT CALLBACK DefaultQueryCommand(SpreadCallbacks*, const SpreadRange*, UINT* formats, UINT, UINT)
{
    if (formats)
        formats[0] = 0;
    return 0;
}

const SpreadCell* CALLBACK DefaultRowHeaderCell(SpreadCallbacks* block, UINT row, UINT column, UINT)
{
    if (column != SPREAD_WHOLE || row >= block->lastRowCount)
        return &kEmptyCell;
    static wchar_t number[sizeof "4294967295"];
    static SpreadCell cell;
    cell.text = _ultow(row + 1, number, 10);
    cell.length = wcslen(number);
    return &cell;
}

BOOL CALLBACK DefaultKeyHook(SpreadCallbacks*, const SpreadRange* range, UINT, WPARAM, LPARAM)
{
    return IsWhole(range->firstRow) || IsWhole(range->firstColumn) || range->firstColumn != range->lastColumn;
}

enum class Replace
{
    Missing,
    All
};

void UseDefaults(SpreadCallbacks& block, Replace which)
{
    const auto fill = [which](auto& slot, auto fallback) {
        if (!slot || which == Replace::All)
            slot = fallback;
    };
    fill(block.rowCount, DefaultRowCount);
    fill(block.cell, DefaultCell);
    fill(block.mayEdit, DefaultMayEdit);
    fill(block.setCell, DefaultSetCell);
    fill(block.row, DefaultRow);
    fill(block.queryCommand, DefaultQueryCommand);
    fill(block.command, DefaultCommand);
    fill(block.rowHeaderCell, DefaultRowHeaderCell);
    fill(block.keyHook, DefaultKeyHook);
    fill(block.changeExtent, DefaultChangeExtent);
    fill(block.idealWidth, DefaultIdealWidth);
}

SpreadCallbacks DefaultBlock()
{
    SpreadCallbacks block{};
    block.ownerWords1[0] = 1;
    block.cellArea.alignment = SPA_LEFT;
    block.cellArea.color = kDefaultCellColor;
    return block;
}

SpreadCell Copy(const SpreadCell* answer)
{
    SpreadCell cell = answer ? *answer : kEmptyCell;
    if (!cell.text)
    {
        cell.text = kEmptyCell.text;
        cell.length = 0;
    }
    return cell;
}

}  // namespace

Owner::Owner(HWND grid, HWND parent) : m_grid(grid), m_notifyWindow(parent)
{
    Install(nullptr);
}

void Owner::Install(const SpreadCallbacks* callbacks)
{
    ++m_installCount;
    m_block = callbacks ? *callbacks : DefaultBlock();
    m_block.grid = m_grid;
    m_block.textBuffer = m_textBuffer.data();
    m_block.cellArea.text = m_textBuffer.data();
    m_block.cellArea.size = sizeof m_textBuffer;
    UseDefaults(m_block, Replace::Missing);
}

void Owner::Detach()
{
    // A callback that is still running keeps its owner words and its cell area.
    UseDefaults(m_block, Replace::All);
    ++m_installCount;
    Interrupt();
    m_block.lastRowCount = 0;
    m_notifyWindow = nullptr;
}

SpreadNotify Owner::Record(UINT code, Cell cell, POINT point) const
{
    return {{m_grid, static_cast<UINT_PTR>(GetDlgCtrlID(m_grid)), code}, cell.row, cell.column, point};
}

LRESULT Owner::Send(const NMHDR& header) const
{
    return m_notifyWindow ? SendMessageW(m_notifyWindow, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header))
                          : 0;
}

template <typename Call>
auto Owner::Act(Call call) -> Reply<decltype(call())>
{
    const Watch watch(*this);
    const auto answer = call();
    return {answer, watch.Intact()};
}

Reply<LRESULT> Owner::Notify(UINT code, Cell cell, POINT point)
{
    SpreadNotify record = Record(code, cell, point);
    return Act([&] { return Send(record.header); });
}

Reply<LRESULT> Owner::NotifyColumnMoved(UINT source, UINT target, POINT point)
{
    SpreadMoveNotify record{Record(SPN_COLUMNSDROPPED, {SPREAD_WHOLE, target}, point), source, 1};
    return Act([&] { return Send(record.target.header); });
}

UINT Owner::CountRows()
{
    const UINT installCount = m_installCount;
    const UINT count = m_block.rowCount(&m_block);
    if (installCount == m_installCount)
        m_block.lastRowCount = count;
    return std::min(m_block.lastRowCount, SPREAD_MAX_ROWS);
}

const SpreadRow& Owner::Row(UINT row)
{
    const UINT installCount = m_installCount;
    const SpreadRow* record = m_block.row(&m_block, row);
    return record && installCount == m_installCount ? *record : kAbsentRow;
}

// What a block answers after it has been taken out may point into data that is gone.
SpreadCell Owner::GetCell(Cell cell, UINT purpose)
{
    const UINT installCount = m_installCount;
    const SpreadCell* answer = m_block.cell(&m_block, cell.row, cell.column, purpose);
    return Copy(installCount == m_installCount ? answer : nullptr);
}

SpreadCell Owner::GetRowHeader(UINT row, UINT purpose)
{
    const UINT installCount = m_installCount;
    const SpreadCell* answer = m_block.rowHeaderCell(&m_block, row, SPREAD_WHOLE, purpose);
    return Copy(installCount == m_installCount ? answer : nullptr);
}

int Owner::MayEdit(Cell cell, UINT purpose)
{
    return m_block.mayEdit(&m_block, cell.row, cell.column, purpose);
}

int Owner::IdealWidth(UINT column)
{
    return m_block.idealWidth(&m_block, column);
}

bool Owner::ConsumesKey(SpreadRange range, WPARAM key, LPARAM keyData)
{
    return m_block.keyHook(&m_block, &range, WM_KEYDOWN, key, keyData) != 0;
}

bool Owner::CanDo(SpreadRange range, UINT message)
{
    return m_block.queryCommand(&m_block, &range, nullptr, 0, message) != 0;
}

std::vector<UINT> Owner::Formats(SpreadRange range, UINT message)
{
    std::vector<UINT> formats(kFormatCapacity);
    formats.resize(
        std::min(m_block.queryCommand(&m_block, &range, formats.data(), kFormatCapacity, message), kFormatCapacity));
    return formats;
}

void Owner::ChooseColors(UINT message, HDC dc) const
{
    SendMessageW(GetParent(m_grid), message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_grid));
}

Reply<UINT> Owner::SetCell(Cell cell, UINT kind, const void* data)
{
    return Act([&] { return m_block.setCell(&m_block, cell.row, cell.column, kind, data); });
}

Reply<UINT> Owner::ChangeExtent(Cell cell)
{
    return Act([&] { return m_block.changeExtent(&m_block, cell.row, cell.column); });
}

Reply<UINT_PTR> Owner::Command(SpreadRange range, UINT message, const UINT* format, const SpreadPasteData* data)
{
    return Act([&] { return m_block.command(&m_block, &range, format, data, message); });
}

}  // namespace spread
