// Copying a frame with one field kept and the other made from its neighbours, and merging two fields into a frame.
#include "imaging/copy/fields.h"

#include "imaging/copy/copy_param.h"
#include "imaging/exchange/dib_exchange.h"
#include "support/kit/geometry.h"
#include "support/kit/result.h"

#include <cstring>

using namespace imaging;

namespace
{

// Works on alternate rows counted from the top, where the chosen field starts at row 1 for
// VQFIELD_ODD and at row 0 for any other value. VqDibCopyInterlace clips the rectangles and lets
// CopyField convert the rows, reading the chosen field as it is and averaging neighbours for the
// rest. VqDibMergeFields moves the raw bytes of the chosen field and converts nothing.
int FirstRowOf(int field)
{
    return field == VQFIELD_ODD ? 1 : 0;
}

// The first and last rows of the rectangle have one neighbour, and a lone row has none.
void ReadMeanOfNeighbors(DibExchange& exchange, const RECT& rect, int y, WorkingRow& row, WorkingRow& other)
{
    // In a rectangle of rows 0 to 9, row 0 uses row 1 twice and row 9 uses row 8 twice. A lone row
    // is averaged with itself.
    const int above = y > rect.top ? y - 1 : std::min<int>(y + 1, rect.bottom - 1);
    const int below = y + 1 < rect.bottom ? y + 1 : above;
    exchange.Read(rect.left, above, row);
    exchange.Read(rect.left, below, other);
    exchange.WithFormat([&]<class T>(T) {
        for (size_t i = 0; i < row.size(); ++i)
            As<T>(row[i]) = MapChannels<Bgra<T>>([](T a, T b) { return (a + b) / 2; }, As<T>(row[i]), As<T>(other[i]));
    });
}

HRESULT CopyField(const DibCopyParam& param, int field)
{
    DibExchange exchange;
    RETURN_IF_FAILED(exchange.Open(param.destination, param.source, param.flags));

    const RECT& from = param.sourceRect;
    WorkingRow row(Width(from));
    WorkingRow other(row.size());
    for (int y = from.bottom - 1; y >= from.top; --y)
    {
        // Parity follows the row in the source image, not in the rectangle: with a top of 3 and
        // VQFIELD_ODD, row 3 is kept and row 4 is the mean of 3 and 5.
        if (y % 2 == FirstRowOf(field))
            exchange.Read(from.left, y, row);
        else
            ReadMeanOfNeighbors(exchange, from, y, row, other);
        exchange.Write(param.destinationRect.left, param.destinationRect.top + (y - from.top), row);
    }
    return S_OK;
}

}  // namespace

HRESULT WINAPI VqDibCopyInterlace(const BITMAPINFOHEADER* destination, void* destinationBits,
                                  const RECT* destinationRect, int destinationStride, const BITMAPINFOHEADER* source,
                                  const void* sourceBits, const RECT* sourceRect, int sourceStride, int field,
                                  DWORD flags)
try
{
    if (!destination || !source)
        return E_POINTER;
    const DibView to(destination, destinationBits, destinationStride);
    const DibView from(source, sourceBits, sourceStride);
    const RECT toRect = PixelRect(destinationRect, flags).Or(to.Bounds());
    const RECT fromRect = PixelRect(sourceRect, flags).Or(from.Bounds());
    if (IsRectEmpty(&toRect) || IsRectEmpty(&fromRect))
        return S_OK;

    DibCopyParam param;
    // The rectangles are in whole pixels by now, so the fixed-point flag is dropped. Both are
    // passed explicitly, since a null one would stay its whole image after clipping and equal
    // sizes could become unequal.
    RETURN_IF_FAILED(DibPrepareCopyParam(param, to, &toRect, from, &fromRect, flags & ~VQDIB_FIXEDRECTS));
    if (!HaveSameSize(toRect, fromRect))
        return E_NOTIMPL;
    return param.IsEmpty() ? S_OK : CopyField(param, field);
}
CATCH_RETURN_HRESULT()

HRESULT WINAPI VqDibMergeFields(const BITMAPINFOHEADER* destination, void* destinationBits, int destinationStride,
                                const BITMAPINFOHEADER* source, const void* sourceBits, int sourceStride, int field,
                                int /*ignored*/)
{
    const DibView to(destination, destinationBits, destinationStride);
    const DibView from(source, sourceBits, sourceStride);
    RETURN_IF_FAILED(from.Status());
    RETURN_IF_FAILED(to.Status());
    if (to.BitsPerPixel() != from.BitsPerPixel() || to.Size() != from.Size())
        return E_NOTIMPL;

    // Rounds up to whole bytes, so 10 pixels of 1 bit take 2, and padding up to the stride is left
    // alone.
    const auto rowBytes = static_cast<size_t>((LONGLONG{to.BitsPerPixel()} * to.Width() + 7) / 8);
    for (int y = FirstRowOf(field); y < to.Height(); y += 2)
        std::memmove(to.Row(y), from.Row(y), rowBytes);
    return S_OK;
}
