// The bilinear kernel on each processor path, against its model.
#include "imaging/scale/kernels.h"
#include "tests/imaging/test_image.h"

using namespace imaging;

namespace
{

// One channel of one destination pixel, in the arithmetic of the plain path or of the vector lanes.
int BilinearModel(const TestImage& from, int channel, int x, int y, bool lanes)
{
    // In the lanes the two weights of an axis add up to one less than a full pixel.
    const int whole = lanes ? kOnePixel - 1 : kOnePixel;
    int sum = 0;
    for (const int down : {0, 1})
        for (const int right : {0, 1})
        {
            // Past the last column or row, the edge pixel is repeated.
            const int column = std::min<int>(x / kOnePixel + right, from.size.cx - 1);
            const int value = from.Row(std::min<int>(y / kOnePixel + down, from.size.cy - 1))[4 * column + channel];
            const int weight = (right ? x % kOnePixel : whole - x % kOnePixel) *
                               (down ? y % kOnePixel : whole - y % kOnePixel) / kOnePixel;
            // The lanes cut each product down to three spare bits and round once at the end; the
            // plain path adds whole products and cuts off. With kOnePixel at 16384, a level of 200
            // at offset 0 has lane weight 16382 and product 1599, and (1599 + 4) >> 3 is 200
            // again.
            sum += lanes ? value * 32 * weight >> 16 : value * weight;
        }
    return lanes ? std::min((sum + 4) >> 3, 255) : sum >> 14;
}

void CheckPath(VectorPath path, const TestImage& to, const TestImage& from)
{
    const auto job = PrepareScaleJob({to.Top(), &to.size, to.Pitch(), nullptr},
                                     {from.Top(), &from.size, from.Pitch(), nullptr}, RectUnit::Pixel);
    ScaleBilinear(*job, Canvas<VQRGBA>(job->destination, job->x.destination, job->y.destination, false), path);

    const auto [width, height] = to.size;
    // The Sse2 lanes take interior pixels in pairs, and the border is left to the plain
    // arithmetic: at a width of 7, columns 1 to 4 go to the lanes, and 0, 5 and 6 to the plain
    // path.
    const int leftOver = path == VectorPath::Sse2 ? width % 2 : 0;
    for (int j = 0; j < height; ++j)
        for (int i = 0; i < width; ++i)
        {
            const bool lanes =
                path != VectorPath::Plain && j > 0 && j < height - 1 && i > 0 && i < width - 1 - leftOver;
            for (int channel = 0; channel < 4; ++channel)
                REQUIRE(to.Row(j)[4 * i + channel] ==
                        BilinearModel(from, channel, i * job->x.edgeStep, j * job->y.edgeStep, lanes));
        }
}

}  // namespace

TEST_CASE("each processor path of the bilinear kernel agrees with its model to the bit")
{
    std::mt19937 random(6);
    for (int round = 0; round < 30; ++round)
        for (const VectorPath path : {VectorPath::Plain, VectorPath::Mmx, VectorPath::Sse2})
        {
            INFO("round ", round, " path ", static_cast<int>(path));
            const TestImage from(VQPIXEL_RGB32, RandomIn(random, 1, 12), RandomIn(random, 1, 8));
            from.Randomize(random);
            CheckPath(path, TestImage(VQPIXEL_RGB32, RandomIn(random, 1, 12), RandomIn(random, 1, 8)), from);
        }
    // The loop names its paths itself, so BestVectorPath is checked only here.
    CHECK_MESSAGE((BestVectorPath() == VectorPath::Sse2), "the module is compiled for SSE2");
}
