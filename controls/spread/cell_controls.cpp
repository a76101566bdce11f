// The embedded faders, spinners and trackbars: made for each row, drawn in their cells, and given the mouse.
#include "controls/spread/cell_controls.h"

#include "controls/fader/fader.h"
#include "controls/spinner/spinner.h"
#include "controls/spread/cell_content.h"
#include "controls/spread/grid.h"
#include "controls/trackbar/trackbar.h"
#include "support/kit/scope.h"

namespace spread
{

// What the grid needs of the three kinds of instance.
class EmbeddedControl
{
public:
    EmbeddedControl(SpreadInst& grid, Cell where, SpreadFormatProc format) : cell(where), m_grid(grid), m_format(format)
    {}
    virtual ~EmbeddedControl() = default;

    virtual LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) = 0;
    virtual void Move(const RECT& rect) = 0;
    virtual void Draw(HDC dc) = 0;
    // Ends a press without a report. The memory stays, for calls that are still under way.
    virtual void Release() = 0;

    // Needed before each Draw, because a column's drawer still holds the value and the place of
    // the row it drew last.
    void Place(const RECT& rect, int value)
    {
        Message(VCM_SETVALUE, FALSE, value);
        Move(rect);
    }

    const Cell cell;

protected:
    // Applies `step` where the code asks for one, and hands the value to the owner as text.
    template <class Step>
    static int OnScroll(LPARAM self, UINT code, Step step)
    {
        // These two codes frame a series of changes and carry no value of their own.
        if (code == SB_BEGINSCROLL || code == SB_ENDSCROLL)
            return 0;
        // For the two thumb codes the value is reported as the control has it, without a step.
        if (code != SB_THUMBTRACK && code != SB_THUMBPOSITION)
            step();
        // `self` must have been made from an EmbeddedControl pointer, as the constructor of
        // Embedded does; a pointer to the derived class would not be sure to survive the cast.
        EmbeddedControl& control = *reinterpret_cast<EmbeddedControl*>(self);
        // Zeroed, so that without a format procedure the owner is handed an empty text.
        wchar_t text[MAX_PATH]{};
        if (control.m_format)
            control.m_format(control.Message(VCM_GETVALUE, 0, 0), text, std::size(text));
        // Comes last, as the owner may answer by rebuilding the grid, which can release this
        // control.
        control.m_grid.StoreCell(control.cell, SPP_EDIT, text);
        return 0;
    }

    SpreadInst& m_grid;

private:
    SpreadFormatProc m_format;
};

namespace
{

constexpr int kSliderPadding = 20;
constexpr int kSliderLineStep = 1;
constexpr int kSliderPageStep = 10;

// Turns one family of C-style instance functions into the interface above. The functions are
// template arguments, so the three kinds share this code and add their scroll procedure and
// settings.
template <class Instance, auto GetSize, auto Init, auto Deinit, auto MoveTo, auto Send, auto DrawInto>
class Embedded : public EmbeddedControl
{
public:
    template <class Type, class ScrollProc>
    Embedded(SpreadInst& grid, Cell where, const Type& type, DWORD style, ScrollProc scrollProc)
        : EmbeddedControl(grid, where, type.format), m_memory(GetSize())
    {
        const RECT none{};
        // The instance starts with an empty rectangle and gets its real one from Place. If Init
        // fails, m_live stays false and all later calls do nothing, with Message returning 0.
        m_live = Init(Get(), style, &none, grid.window, Packed(where), scrollProc,
                      reinterpret_cast<LPARAM>(static_cast<EmbeddedControl*>(this)));
        Message(VCM_SETMIN, FALSE, type.minimum);
        Message(VCM_SETMAX, FALSE, type.maximum);
    }

    // Does nothing more if the control was released earlier, since Release runs its body once.
    ~Embedded() override { Release(); }

    LRESULT Message(UINT message, WPARAM wParam, LPARAM lParam) final
    {
        return m_live ? Send(Get(), message, wParam, lParam) : 0;
    }

    void Move(const RECT& rect) final
    {
        if (m_live)
            MoveTo(Get(), &rect);
    }

    void Draw(HDC dc) final
    {
        if (m_live)
            DrawInto(Get(), dc);
    }

    void Release() final
    {
        // The flag is cleared before Deinit runs, so a message that arrives during the teardown
        // gets 0 and does not reach a half-dismantled instance.
        if (std::exchange(m_live, false))
            Deinit(Get());
    }

protected:
    template <class Derived>
    static Derived& From(LPARAM self)
    {
        // Goes back through the base that the pointer was made from. `Derived` must be the class
        // whose own scroll procedure is running.
        return static_cast<Derived&>(*reinterpret_cast<EmbeddedControl*>(self));
    }

private:
    Instance* Get() { return reinterpret_cast<Instance*>(m_memory.data()); }

    // Holds the instance itself, whose size is known at run time. It must not be resized after
    // Init, since the instance would move.
    std::vector<std::byte> m_memory;
    bool m_live = false;
};

class Fader : public Embedded<FaderInst, FaderInst_GetSize, FaderInst_Init, FaderInst_Deinit, FaderInst_Move,
                              FaderInst_Message, FaderInst_Draw>
{
public:
    Fader(SpreadInst& grid, Cell where, const SpreadFaderType& type)
        : Embedded(grid, where, type, type.style, ScrollProc), m_stepsItself(type.style & (FDS_SELFSTEP | FDS_STEREO))
    {
        Message(VCM_SETRESET, 0, type.resetValue);
    }

private:
    static int CALLBACK ScrollProc(FaderInst* fader, DWORD, LPARAM self, UINT code, int*, UINT)
    {
        // A fader with FDS_SELFSTEP or FDS_STEREO gets no default step here, which would be added
        // to its own; its value is still reported.
        return OnScroll(self, code, [=] {
            if (!From<Fader>(self).m_stepsItself)
                FaderInst_DefScrollProc(fader, code, 0, kSliderLineStep, kSliderPageStep);
        });
    }

    bool m_stepsItself;
};

class Spinner : public Embedded<SpinnerInst, SpinnerInst_GetSize, SpinnerInst_Init, SpinnerInst_Deinit,
                                SpinnerInst_Move, SpinnerInst_Message, SpinnerInst_Draw>
{
public:
    Spinner(SpreadInst& grid, Cell where, const SpreadSpinnerType& type)
        : Embedded(grid, where, type, type.style, ScrollProc), m_lineStep(type.lineStep), m_pageStep(type.pageStep)
    {}

private:
    static int CALLBACK ScrollProc(SpinnerInst* spinner, DWORD, LPARAM self, UINT code, int)
    {
        const Spinner& steps = From<Spinner>(self);
        // Capturing by reference is fine here, because OnScroll calls the step before it returns.
        return OnScroll(self, code,
                        [&] { SpinnerInst_DefScrollProc(spinner, code, 0, steps.m_lineStep, steps.m_pageStep); });
    }

    int m_lineStep;
    int m_pageStep;
};

class Trackbar : public Embedded<TrackbarInst, TrackbarInst_GetSize, TrackbarInst_Init, TrackbarInst_Deinit,
                                 TrackbarInst_Move, TrackbarInst_Message, TrackbarInst_Draw>
{
public:
    Trackbar(SpreadInst& grid, Cell where, const SpreadTrackbarType& type)
        : Embedded(grid, where, type, type.style | TKS_NOREPAINT, ScrollProc)
    {
        Message(VCM_SETRESET, 0, type.resetValue);
        Message(TKM_SETFILLFROMRESET, FALSE, type.fillFromReset);
    }

private:
    static int CALLBACK ScrollProc(TrackbarInst* trackbar, DWORD, LPARAM self, UINT code, int)
    {
        return OnScroll(self, code,
                        [=] { TrackbarInst_DefScrollProc(trackbar, code, 0, kSliderLineStep, kSliderPageStep); });
    }
};

}  // namespace

bool HasValueControl(const SpreadColumn& column)
{
    // A column without a type counts as kind 0, so none of the three kinds may have that value.
    const UINT kind = column.type ? column.type->kind : 0;
    return kind == SPCT_FADER || kind == SPCT_SPINNER || kind == SPCT_TRACKBAR;
}

bool HasButton(const SpreadColumn& column)
{
    return column.type && column.type->kind == SPCT_BUTTON;
}

// Expects a type that passes HasValueControl, as anything that is neither spinner nor fader is
// read as a trackbar.
int ControlWidth(const SpreadCellType& type)
{
    if (type.kind == SPCT_SPINNER)
        return type.spinner.width;
    const int width = type.kind == SPCT_FADER ? type.fader.width : type.trackbar.width;
    // The padding must not turn "whole cell" into a width: 80 becomes 100, but 0 stays 0.
    return width > 0 ? width + kSliderPadding : 0;
}

std::shared_ptr<EmbeddedControl> CellControls::Create(Cell cell) const
{
    const SpreadColumn column = m_grid.layout.Column(cell.column);
    if (m_released || !HasValueControl(column))
        return nullptr;
    switch (column.type->kind)
    {
    case SPCT_FADER: return std::make_shared<Fader>(m_grid, cell, column.type->fader);
    case SPCT_SPINNER: return std::make_shared<Spinner>(m_grid, cell, column.type->spinner);
    // Can only be a trackbar, since HasValueControl has let three kinds through.
    default: return std::make_shared<Trackbar>(m_grid, cell, column.type->trackbar);
    }
}

void CellControls::DropHeld()
{
    // m_held is emptied before the release, so messages that the release sets off find nothing
    // held. The local reference keeps the control alive for the repaint.
    if (const auto held = std::exchange(m_held, nullptr))
    {
        held->Release();
        m_grid.RepaintCells(RangeOf(held->cell));
    }
}

void CellControls::Rebuild()
{
    m_released = false;
    // The drawers may have been made for other column types; Draw makes them again on demand.
    m_drawers.clear();
    const Layout& layout = m_grid.layout;
    // A changed row count can mean that the cell now shows another row, and a changed type that
    // the control is of the wrong kind. In both cases the press ends without a report.
    if (m_held && (layout.rowCount != m_heldRowCount || layout.Column(m_held->cell.column).type != m_heldType))
        DropHeld();
}

void CellControls::Release()
{
    // Set first, so that a paint or a press during the steps below cannot create new instances.
    m_released = true;
    m_drawers.clear();
    DropHeld();
}

void CellControls::Draw(HDC dc, Cell cell, const RECT& rect, int value)
{
    // The pressed cell is drawn by the instance that has the mouse, and so shows its pressed look;
    // other rows share the column's drawer. A missing map entry starts as null and is filled
    // below, or tried again next time if Create returns nothing.
    std::shared_ptr<EmbeddedControl>& control = m_held && m_held->cell == cell ? m_held : m_drawers[cell.column];
    if (!control)
        control = Create(cell);
    if (control)
    {
        control->Place(rect, value);
        control->Draw(dc);
    }
}

bool CellControls::Press(UINT message, WPARAM keys, POINT point)
{
    const Layout& layout = m_grid.layout;
    const Cell cell = layout.CellAt(point);
    if (m_released || !layout.Exists(cell) || !HasValueControl(layout.Column(cell.column)))
        return false;
    // Worked out from the face, as CellContent::Draw does for controls, so that the area that
    // takes presses is the one that was painted.
    const RECT rect =
        CellContent(m_grid, cell).AccessoryRect(layout.Face(cell.row, layout.Edges(cell.column), m_grid.options));
    if (point.x < rect.left || point.x >= rect.right)
        return false;

    SetFocus(m_grid.window);
    m_grid.SetCurrent(cell, Select::Yes);
    // The two calls above can reach the owner, who may remove rows. The cell is therefore checked
    // again, both here and before Create, and the value is read as it is now.
    const int value = layout.Exists(cell) ? m_grid.owner.GetCell(cell).value : 0;
    m_held = layout.Exists(cell) ? Create(cell) : nullptr;
    if (m_held)
    {
        m_heldType = layout.Column(cell.column).type;
        m_heldRowCount = layout.rowCount;
        // The instance is new and needs its rectangle and value before it can judge where the
        // press landed.
        m_held->Place(rect, value);
        PassToHeld(message, keys, MAKELPARAM(point.x, point.y));
    }
    // The press was on a control and is used up, even if the cell has vanished meanwhile and
    // nothing is held.
    return true;
}

bool CellControls::PassToHeld(UINT message, WPARAM wParam, LPARAM lParam)
{
    // This reference keeps the control in memory if the owner's answer to the message drops
    // m_held.
    const std::shared_ptr<EmbeddedControl> held = m_held;
    if (!held)
        return false;
    {
        // Marks the calls nested in this one. If the control gives up the capture while handling a
        // button release, the message that follows arrives here inside the first; the inner call
        // leaves m_held alone and the outer one drops it.
        const ScopedValue passing(m_passing, true);
        held->Message(message, wParam, lParam);
    }
    // Not inside another message: a control that gives up the capture still has its last codes to report.
    if (!m_passing && GetCapture() != m_grid.window)
        DropHeld();
    return true;
}

}  // namespace spread
