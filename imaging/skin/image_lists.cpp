// Cutting a strip into rows, adding them to image lists with alpha or a mask colour, tinted track icons, and removal.
#include "imaging/skin/image_lists.h"

#include "imaging/copy/copy.h"
#include "imaging/filter/gray.h"
#include "imaging/paint/fill.h"
#include "imaging/skin/stored_dib.h"
#include "support/kit/gdi.h"
#include "support/platform/platform.h"

using namespace imaging;

namespace
{

// Indices into the caller's array of lists. They matter only for rows that a 32-bit strip lacks.
constexpr int kHotList = 1;
constexpr int kDisabledList = 2;

// Written where a pixel has no alpha, and turned into the COLORREF that ImageList_AddMasked looks
// for. Both come from this one constant, since a difference between them would leave magenta
// visible.
constexpr VQRGBA kMaskPixel{255, 0, 255, 0};
constexpr COLORREF kMaskColor = RGB(kMaskPixel.red, kMaskPixel.green, kMaskPixel.blue);

int ImageCount(HIMAGELIST list)
{
    return list ? ImageList_GetImageCount(list) : 0;
}

int ImagesInFirst(const HIMAGELIST* lists, int count)
{
    return lists && count > 0 ? ImageCount(lists[0]) : 0;
}

bool GivesImageLists(const tVQSKINBMP* skin)
{
    return skin && skin->dib && !(skin->flags & VQSKINBMP_NO_IMAGE_LISTS);
}

// The images go but the lists stay, so handles that a control already holds remain valid. It has
// to run before the first row is added.
void EmptyUnlessKept(const HIMAGELIST* lists, int count, DWORD flags)
{
    if (!(flags & VQSKIN_KEEP_IMAGES))
        VqSkin_RemoveImageListsItems(lists, count, 0, -1);
}

// A copy, since the DIB of a mapped BMP file is not aligned. GDI cannot draw what a grey or 16-bit PNG file decodes to,
// so those get the type of the same picture in 8-bit colour.
UniqueDib UsableCopy(const BITMAPINFOHEADER* strip)
{
    // Every failure here, a null strip included, ends as an empty UniqueDib, which Strip reports
    // as 0 rows.
    UniqueDib copy = strip ? DuplicateDib(strip) : UniqueDib();
    if (!copy || copy->biBitCount == 32 || (copy->biCompression != VQ_BI_GRAY && copy->biCompression != VQ_BI_DEEP))
        return copy;

    const VQPIXELTYPE type = copy->biCompression == VQ_BI_GRAY ? VQPIXEL_RGB24 : VQPIXEL_RGBA32;
    UniqueDib converted;
    if (FAILED(VqDibAlloc(converted.Put(), type, copy->biWidth, copy->biHeight, nullptr, 0, 0)) ||
        FAILED(VqDibCopy(converted.Get(), nullptr, nullptr, 0, copy.Get(), nullptr, nullptr, 0, VQXCHG_MODE_GOOD)))
        return {};
    return converted;
}

// A strip, cut into rows.
class Strip
{
public:
    // Writes the height of an image to `size`.
    Strip(const BITMAPINFOHEADER* dib, SIZE* size) : m_dib(UsableCopy(dib))
    {
        // A negative height, which marks a top-down DIB, is refused too. `size->cy` is then left
        // unwritten and the row count stays 0, which keeps the callers from using RowSize and
        // RowRect.
        if (!m_dib || m_dib->biHeight <= 0 || !size || size->cx <= 0)
            return;
        // Rounds to the nearest number of rows. With images 16 wide, a height of 48 gives 56 / 16
        // = 3 rows of 16; a height of 40 gives 48 / 16 = 3 rows of 13, and the last pixel line is
        // left over. A height of 5 would give 0 and is raised to 1.
        m_rows = std::max(static_cast<int>((LONGLONG{m_dib->biHeight} + size->cx / 2) / size->cx), 1);
        size->cy = m_dib->biHeight / m_rows;
        m_imageSize = *size;
    }

    // 0 for a strip that cannot be used.
    int Rows() const { return m_rows; }

    const BITMAPINFOHEADER* Dib() const { return m_dib.Get(); }
    SIZE RowSize() const { return {m_dib->biWidth, m_imageSize.cy}; }
    RECT RowRect(int row) const { return {0, row * m_imageSize.cy, m_dib->biWidth, (row + 1) * m_imageSize.cy}; }

    // Adds a bitmap of one row to the list, which is created with `format` when there is none.
    void Add(HIMAGELIST& list, HBITMAP row, UINT format) const
    {
        // The strip's width in images is only the initial capacity. A list that exists keeps the
        // format it was created with, but `format` still decides below whether the row is added
        // with a mask.
        if (!list)
            list = ImageList_Create(m_imageSize.cx, m_imageSize.cy, format, m_dib->biWidth / m_imageSize.cx, 0);
        if (list && format & ILC_MASK)
            ImageList_AddMasked(list, row, kMaskColor);
        else if (list)
            ImageList_Add(list, row, nullptr);
    }

private:
    UniqueDib m_dib;
    SIZE m_imageSize{};
    int m_rows = 0;
};

// One row of a 32-bit strip on its way into a list. False when it could not be read.
class AlphaRow
{
public:
    // Copies the row into a DIB section of its own, so that tinting never touches the strip. Keeps
    // a reference to the strip, which must outlive it.
    AlphaRow(const Strip& strip, int row, DWORD flags) : m_strip(strip), m_flags(flags)
    {
        VqVideo_InitBitmapInfo(&m_info.bmiHeader, VQPIXEL_RGB32, strip.RowSize().cx, strip.RowSize().cy, nullptr, 0,
                               nullptr);
        m_section.Reset(CreateDIBSection(nullptr, &m_info, DIB_RGB_COLORS, &m_bits, nullptr, 0));
        const RECT source = strip.RowRect(row);
        // Dropping the section when the copy fails lets the bool conversion report both kinds of
        // failure.
        if (m_section &&
            FAILED(VqDibCopy(Header(), m_bits, nullptr, 0, strip.Dib(), nullptr, &source, 0, VQXCHG_MODE_GOOD)))
            m_section.Reset();
    }

    explicit operator bool() const { return static_cast<bool>(m_section); }

    void Tint(COLORREF color) { VqSkin_TintDib(Header(), m_bits, nullptr, m_flags, color); }

    // The order counts: it is the tinted colours that are intensified.
    void MakeHot()
    {
        Tint(VQSKIN_CAPTION_COLOR);
        std::ranges::for_each(Pixels(), Intensify);
    }

    void MakeDisabled()
    {
        constexpr VQRGBAFLOAT kWhite{1, 1, 1, 1};
        constexpr float kFade = 0.25f;
        // The section holds a single row, so its bounds are those of row 0, whichever row it was
        // copied from.
        const RECT bounds = m_strip.RowRect(0);
        VqDibDesaturate(m_bits, &bounds, DibGetStride(Header()), nullptr, sizeof(VQRGBA), FALSE);
        VqDibFadeToColor(Header(), m_bits, nullptr, 0, &kWhite, kFade, TRUE, 0);
    }

    // Where the system can blend, the alpha goes into a 32-bit list as it is. Otherwise partial
    // transparency is fixed against the button face colour of this moment, and only a one-bit mask
    // remains.
    void AddTo(HIMAGELIST& list)
    {
        const bool blends = VqOSVersionOK(VQOS_WINXP, 0) && !(m_flags & VQSKIN_MASKED);
        if (!blends)
            ComposeOver(GetSysColor(COLOR_BTNFACE));
        m_strip.Add(list, m_section.Get(), blends ? ILC_COLOR32 : ILC_COLOR24 | ILC_MASK);
    }

private:
    const BITMAPINFOHEADER* Header() const { return &m_info.bmiHeader; }
    // Relies on VqVideo_InitBitmapInfo having set biSizeImage. Rows of 32-bit pixels have no
    // padding, so the bytes divide into pixels with nothing between the rows.
    std::span<VQRGBA> Pixels() const { return {static_cast<VQRGBA*>(m_bits), Header()->biSizeImage / sizeof(VQRGBA)}; }

    // Leaves no alpha, which an image list would apply a second time.
    void ComposeOver(COLORREF color)
    {
        const VQRGBA background = FromColorRef(color);
        for (VQRGBA& pixel : Pixels())
        {
            const auto mix = [&](BYTE under, BYTE over) { return MoveTowardRounded(under, over, pixel.alpha); };
            // Only alpha 0 becomes clear. A pixel with alpha 1 ends up opaque, almost in the
            // background colour.
            pixel = pixel.alpha ? MapColors(mix, background, pixel) : kMaskPixel;
        }
    }

    const Strip& m_strip;
    DWORD m_flags;
    BITMAPINFO m_info{};
    void* m_bits = nullptr;
    UniqueBitmap m_section;
};

// With a strip of one row, list 0 gets that row tinted, list 1 a hot version and list 2 a disabled
// version of it. With two rows only list 2 is derived, again from row 0. A derived row for any
// later list is row 0 unchanged.
void AddAlphaRow(const Strip& strip, int index, HIMAGELIST& list, DWORD flags)
{
    const bool drawn = index < strip.Rows();
    AlphaRow row(strip, drawn ? index : 0, flags);
    if (!row)
        return;
    if (drawn)
        row.Tint(VQSKIN_CAPTION_COLOR);
    else if (index == kHotList)
        row.MakeHot();
    else if (index == kDisabledList)
        row.MakeDisabled();
    row.AddTo(list);
}

void AddKeyedRow(const Strip& strip, int index, HIMAGELIST& list)
{
    const auto [width, height] = strip.RowSize();
    const ClientDc screen(nullptr);
    const UniqueBitmap row(CreateCompatibleBitmap(screen, width, height));
    if (!row)
        return;
    // StretchDIBits counts source lines from the bottom of a bottom-up DIB, while RowRect counts
    // from the top. In a strip 48 high with rows of 16, row 0 starts at 48 - 16 = 32 and row 2 at
    // 0. Strip has already refused negative heights.
    const int fromBottom = strip.Dib()->biHeight - strip.RowRect(index).bottom;
    // The temporary MemoryDc ends with this statement, before the bitmap is handed to the image
    // list.
    StretchDIBits(MemoryDc(screen, row.Get()), 0, 0, width, height, 0, fromBottom, width, height,
                  DibGetBits(strip.Dib()), reinterpret_cast<const BITMAPINFO*>(strip.Dib()), DIB_RGB_COLORS, SRCCOPY);
    strip.Add(list, row.Get(), ILC_MASK | ILC_COLORDDB);
}

}  // namespace

int WINAPI VqSkin_GetImageLists(const BITMAPINFOHEADER* dib, SIZE* size, HIMAGELIST* lists, int count, DWORD flags,
                                int* previousImages)
{
    // Must be read before the lists are emptied, or it would be 0 unless VQSKIN_KEEP_IMAGES is
    // set.
    if (previousImages)
        *previousImages = ImagesInFirst(lists, count);
    EmptyUnlessKept(lists, count, flags);

    const Strip strip(dib, size);
    for (int i = 0; lists && strip.Rows() > 0 && i < count; ++i)
    {
        // Only a 32-bit strip can supply rows it lacks. With any other depth, the lists beyond its
        // rows get nothing.
        if (strip.Dib()->biBitCount == 32)
            AddAlphaRow(strip, i, lists[i], flags);
        else if (i < strip.Rows())
            AddKeyedRow(strip, i, lists[i]);
    }
    return ImagesInFirst(lists, count);
}

int WINAPI VqSkin_GetImageLists(const tVQSKINBMP* skin, SIZE* size, HIMAGELIST* lists, int count, DWORD flags,
                                int* previousImages)
{
    return GivesImageLists(skin) ? VqSkin_GetImageLists(skin->dib, size, lists, count, flags, previousImages)
                                 : ImagesInFirst(lists, count);
}

int WINAPI VqSkin_GetTrackIconImageLists(const tVQSKINBMP* skin, SIZE* size, const COLORREF* colors, int count,
                                         HIMAGELIST* lists, DWORD flags)
{
    if (!GivesImageLists(skin) || ReadDibHeader(skin->dib).biBitCount != 32 || !colors || !lists)
        return ImagesInFirst(lists, count);
    EmptyUnlessKept(lists, count, flags);

    const Strip strip(skin->dib, size);
    for (int i = 0; strip.Rows() > 0 && i < count; ++i)
    {
        // Tint changes the pixels in place, so each colour starts from a fresh copy of the first
        // row; reusing one would lay the tints over each other.
        if (AlphaRow row(strip, 0, flags); row)
        {
            row.Tint(colors[i]);
            row.AddTo(lists[i]);
        }
    }
    return ImagesInFirst(lists, count);
}

void WINAPI VqSkin_RemoveImageListsItems(const HIMAGELIST* lists, int count, int start, int number)
{
    for (int i = 0; lists && i < count; ++i)
    {
        const int images = ImageCount(lists[i]);
        // Clamping keeps the range inside each list, which may differ in length. With 5 images, a
        // start of 3 and a number of 4, `end` is 3 + min(4, 2) = 5.
        const int first = std::clamp(start, 0, images);
        const int end = number < 0 ? images : first + std::min(number, images - first);
        // Runs backwards because removing an image moves the later ones down by one, which would
        // make a forward loop skip images.
        for (int image = end - 1; image >= first; --image)
            ImageList_Remove(lists[i], image);
    }
}
