// Copying and scaling 32-bit pictures into a 1920 x 1080 frame.
#include "bench/bench.h"
#include "bench/picture.h"
#include "imaging/copy/copy.h"

#include <cmath>
#include <cstring>

namespace
{

using bench::Picture;

// Times VqDibCopy against a plain memcpy for frames of equal size, and against GDI's StretchBlt
// for enlarging 1280 x 720 by half again each way. Each group folds the results of its copies into
// one flag and reports infinity if any of them failed.
constexpr SIZE kSmallFrame{1280, 720};

// A copy that fails has done no work, so its figure is not worth having.
bool Copy(const Picture& to, const Picture& from, DWORD flags)
{
    return VqDibCopy(&to.header, to.bits, nullptr, 0, &from.header, from.bits, nullptr, 0, VQXCHG_MODE_GOOD | flags) ==
           S_OK;
}

double OverHalftone(DWORD flags)
{
    const Picture to(bench::kFullFrame);
    const Picture from(kSmallFrame);
    // The mode belongs to the destination. Without it StretchBlt would use its default mode, which
    // does no averaging and is a cheaper reference.
    SetStretchBltMode(to.dc, HALFTONE);
    const auto stretch = [&] {
        StretchBlt(to.dc, 0, 0, to.header.biWidth, to.header.biHeight, from.dc, 0, 0, kSmallFrame.cx, kSmallFrame.cy,
                   SRCCOPY);
        GdiFlush();
    };
    bool copied = true;
    const double ratio = bench::Ratio([&] { copied &= Copy(to, from, flags); }, stretch, 3);
    return copied ? ratio : INFINITY;
}

const bench::Group g_copy("image-copy", [] {
    const Picture to(bench::kFullFrame);
    const Picture from(bench::kFullFrame);
    const auto copyBytes = [&] { std::memcpy(to.bits, from.bits, from.header.biSizeImage); };
    bool copied = true;
    const double ratio = bench::Ratio([&] { copied &= Copy(to, from, 0); }, copyBytes, 31);
    bench::Report("image-copy", copied ? ratio : INFINITY, 1.2);
});

// Bilinear scaling may take at most half of StretchBlt's time, while bicubic may take all of it.
const bench::Group g_bilinear("image-bilinear", [] { bench::Report("image-bilinear", OverHalftone(0), 0.5); });
const bench::Group g_bicubic("image-bicubic",
                             [] { bench::Report("image-bicubic", OverHalftone(VQCOPY_BICUBIC), 1.0); });

}  // namespace
