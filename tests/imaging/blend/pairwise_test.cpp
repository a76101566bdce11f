// Operations on a pair of frames: clipping, copies within one buffer, channels, and a plug-in's record.
#include "imaging/blend/pairwise.h"

#include "imaging/blend/plugin_param.h"
#include "tests/imaging/test_image.h"

// Checks the functions that line up two frames and then work through them pixel by pixel. Fixed
// rectangles go in, and the clipped rectangles, addresses, return codes and pixels that come out
// are compared with values worked out by hand. The clipping comes first, then the copies and
// callbacks that run over a pair of rectangles, and last the record that describes such a pair to
// a plug-in. Rectangles of unequal size are refused, while one that lies wholly outside its image
// is a success with nothing to do.
TEST_CASE("two frames are clipped as a pair")
{
    const RECT bounds{0, 0, 10, 4};
    // A cut of the destination is carried over to the source: {-2, -1, 8, 2} loses two columns and
    // a row, so the source starts at 2, 1. Cases that leave out the last fields expect empty
    // results.
    const struct
    {
        RECT to, from;
        HRESULT result;
        RECT clippedSource;
        POINT first;  // In the destination.
    } cases[] = {
        {{3, 1, 5, 3}, {6, 2, 8, 4}, S_OK, {6, 2, 8, 4}, {3, 1}},
        {{-2, -1, 8, 2}, {0, 0, 10, 3}, S_OK, {2, 1, 10, 3}, {0, 0}},
        {{7, 3, 12, 5}, {1, 0, 6, 2}, S_OK, {1, 0, 4, 1}, {7, 3}},
        {{2, 0, 12, 1}, {-2, 0, 8, 1}, S_OK, {0, 0, 8, 1}, {2, 0}},  // Cut to one size on opposite sides.
        {{INT_MIN, 0, INT_MAX, 1}, {INT_MIN, 1, INT_MAX, 2}, S_OK, {0, 1, 10, 2}, {0, 0}},
        {{10, 0, 12, 1}, {0, 0, 2, 1}, S_OK},
        {{0, 0, 10, 1}, {-2, 0, 8, 1}, E_INVALIDARG},
        {{20, 0, 22, 1}, {0, 0, 3, 1}, E_INVALIDARG},
    };
    // Four rows of 160 and of 200 bytes. As the strides differ, mixing them up would move the
    // expected addresses.
    BYTE to[640], from[800];
    for (const auto& test : cases)
    {
        CAPTURE(test.to);
        // The rectangle and sizes start with values that no case expects, so the checks also show
        // that they are cleared on failure.
        RECT clipped{1, 1, 1, 1};
        int width = -1, height = -1;
        void *source = from, *destination = to;
        CHECK(VqDibPrepareTransform(&clipped, &width, &height, &source, &destination, to, &bounds, 160, &test.to, from,
                                    &bounds, 200, &test.from, 16) == test.result);
        CHECK(clipped == test.clippedSource);
        CHECK(SIZE{width, height} == SIZE{Width(clipped), Height(clipped)});
        CHECK((source == (width ? from + clipped.top * 200 + clipped.left * 16 : nullptr)));
        CHECK((destination == (width ? to + test.first.y * 160 + test.first.x * 16 : nullptr)));
    }

    int size;
    void* first;
    CHECK(VqDibPrepareCopy(&size, &size, &first, &first, to, &bounds, 0, nullptr, from, nullptr, 0, nullptr, 4) ==
          E_POINTER);
    CHECK(VqDibPrepareCopy(nullptr, &size, &first, &first, to, &bounds, 0, nullptr, from, &bounds, 0, nullptr, 4) ==
          E_POINTER);
}

// The square at the top left moves one pixel down and right. If its first row were written first,
// the 1 would land on the 5 still to be read, and the last row would end in 4, 1 instead of 4, 5.
TEST_CASE("a copy within one buffer reads before it overwrites")
{
    const TestImage image(VQPIXEL_RGB32, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    const RECT to{1, 1, 3, 3}, from{0, 0, 2, 2};
    CHECK(VqDibCopyUnscaled(image.Top(), &image.bounds, image.Pitch(), &to, image.Top(), &image.bounds, image.Pitch(),
                            &from, 4) == S_OK);
    CHECK(image.GetLevels() == Levels{1, 2, 3, 4, 1, 2, 7, 4, 5});
}

TEST_CASE("channels are copied, and callbacks get their addresses in order")
{
    using Calls = std::vector<std::pair<const void*, const void*>>;
    // The pointer given after the callback comes back as its third argument, here the list to
    // append to.
    const VQBLENDPROC record = [](void* destination, const void* source, void* calls)
                                   CALLBACK { static_cast<Calls*>(calls)->emplace_back(destination, source); };
    const RECT bounds{0, 0, 2, 1};
    VQRGBAFLOAT to[2] = {}, from[2] = {{1, 2, 3, 4}, {5, 6, 7, 8}};

    Calls calls;
    CHECK(VqDibCustomBlend(to, &bounds, 0, nullptr, from, &bounds, 0, nullptr, 16, record, &calls) == S_OK);
    // Channels count from blue as 0, so 1 is the destination's green and 3 the source's alpha. The
    // recorder writes no pixels, which leaves `to` at zero for the copy below.
    CHECK(VqDibChannelOp(to, &bounds, 0, nullptr, 1, from, &bounds, 0, nullptr, 3, 16, record, &calls) == S_OK);
    CHECK((
        calls ==
        Calls{{&to[0], &from[0]}, {&to[1], &from[1]}, {&to[0].green, &from[0].alpha}, {&to[1].green, &from[1].alpha}}));
    // The callback is checked before the rectangles, which differ here.
    const RECT one{0, 0, 1, 1};
    CHECK(VqDibCustomBlend(to, &bounds, 0, &one, from, &bounds, 0, nullptr, 16, nullptr, nullptr) == E_POINTER);
    CHECK(VqDibChannelOp(to, &bounds, 0, &one, 1, from, &bounds, 0, nullptr, 3, 16, nullptr, nullptr) == E_POINTER);

    // The source's green goes to the destination's red, and the other channels must stay 0.
    CHECK(VqDibChannelCopyUnscaled(to, &bounds, 0, nullptr, 2, from, &bounds, 0, nullptr, 1, 16) == S_OK);
    CHECK((to[0] == VQRGBAFLOAT{0, 0, 2, 0} && to[1] == VQRGBAFLOAT{0, 0, 6, 0}));
}

TEST_CASE("a plug-in's record describes the clipped rectangles, and keeps them")
{
    const TestImage to(VQPIXEL_RGBAFLOAT, 6, 5), from(VQPIXEL_RGBAFLOAT, 4, 4), bytes(VQPIXEL_RGB32, 6, 5);
    BOOL isFloat = -1, nothingToDo = -1;
    // The rectangles are temporaries that are gone after the call, so the record has to hold
    // copies of them. isFloat and nothingToDo are shared between the calls and hold the latest
    // answer.
    const auto prepare = [&](DibPluginParam& param, const RECT& rect, const TestImage& source, const RECT& sourceRect) {
        return DibPreparePluginParam(&param, to.Header(), to.Bits(), &rect, 0, source.Header(), source.Bits(),
                                     &sourceRect, 0, 77, &isFloat, &nothingToDo);
    };
    DibPluginParam param, other;
    REQUIRE(prepare(param, {1, 1, 5, 3}, from, {-1, 0, 3, 2}) == S_OK);
    CHECK((isFloat == TRUE && nothingToDo == FALSE));

    // `param` is examined only after these calls, which shows that filling another record leaves
    // its rectangles alone.
    CHECK(prepare(other, {0, 0, 1, 1}, from, {3, 3, 4, 4}) == S_OK);
    CHECK(prepare(other, {0, 0, 2, 1}, from, {0, 0, 1, 1}) == E_INVALIDARG);
    CHECK(prepare(other, {0, 0, 1, 1}, bytes, {0, 0, 1, 1}) == E_INVALIDARG);
    // Column 9 lies outside the 6 columns: a success, but the record gets no header.
    CHECK(prepare(other, {9, 0, 10, 1}, from, {0, 0, 1, 1}) == S_OK);
    CHECK((nothingToDo == TRUE && !other.destination.header));

    // The source loses its column at -1, so the destination gives up its left column too and
    // starts at 2. The left cut of 1 is recorded.
    CHECK(*param.destination.rect == RECT{2, 1, 5, 3});
    CHECK(*param.source.rect == RECT{0, 0, 3, 2});
    CHECK(param.cuts == RECT{1, 0, 0, 0});
    // The first row is the rectangle's lowest one: a bottom of 3 gives row 2.
    CHECK((param.destination.firstRow == &to.At<VQRGBAFLOAT>(2, 2) && param.source.firstRow == from.Row(1)));
    // The stride passed in as 0 is worked out from the image: 4 pixels of 16 bytes are 64.
    CHECK((param.source.width == 3 && param.source.height == 2 && param.source.stride == 64 && param.extra == 77));
}
