// Compositing one 1920 x 1080 frame over another.
#include "bench/bench.h"
#include "bench/picture.h"
#include "imaging/blend/blend.h"

namespace
{

const bench::Group g_over("image-over", [] {
    const bench::Picture to(bench::kFullFrame);
    const bench::Picture from(bench::kFullFrame);
    const auto [width, height] = bench::kFullFrame;
    const RECT bounds{0, 0, width, height};
    const int stride = width * sizeof(VQRGBA);

    const auto over = [&] {
        VqDibOver(to.bits, &bounds, stride, nullptr, from.bits, &bounds, stride, nullptr, sizeof(VQRGBA), nullptr);
    };
    const auto alphaBlend = [&] {
        GdiAlphaBlend(to.dc, 0, 0, bounds.right, bounds.bottom, from.dc, 0, 0, bounds.right, bounds.bottom,
                      {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        GdiFlush();
    };
    bench::Report("image-over", bench::Ratio(over, alphaBlend, 15), 1.0);
});

}  // namespace
