// Compositing one 1920 x 1080 frame over another.
#include "bench/bench.h"
#include "bench/picture.h"
#include "imaging/blend/blend.h"

#include <cmath>

namespace
{

// Times VqDibOver against GdiAlphaBlend on the same two full-size pictures, in 15 alternating
// rounds.
const bench::Group g_over("image-over", [] {
    const bench::Picture to(bench::kFullFrame);
    const bench::Picture from(bench::kFullFrame);
    const auto [width, height] = bench::kFullFrame;
    const RECT bounds{0, 0, width, height};
    const int stride = width * sizeof(VQRGBA);

    bool blended = true;
    const auto over = [&] {
        // One failed call leaves the flag false for good. The figure then becomes infinity, which
        // is over the limit, so a quick failure cannot pass as a fast blend.
        blended &= VqDibOver(to.bits, &bounds, stride, nullptr, from.bits, &bounds, stride, nullptr, sizeof(VQRGBA),
                             nullptr) == S_OK;
    };
    const auto alphaBlend = [&] {
        GdiAlphaBlend(to.dc, 0, 0, bounds.right, bounds.bottom, from.dc, 0, 0, bounds.right, bounds.bottom,
                      {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA});
        GdiFlush();
    };
    const double ratio = bench::Ratio(over, alphaBlend, 15);
    bench::Report("image-over", blended ? ratio : INFINITY, 1.0);
});

}  // namespace
