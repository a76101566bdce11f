// Every allocation of every operation is made to fail in turn.
#include "imaging/blend/plugin_param.h"
#include "imaging/copy/copy.h"
#include "imaging/copy/fields.h"
#include "imaging/exchange/pixel_access.h"
#include "imaging/filter/gray.h"
#include "imaging/filter/reduce.h"
#include "imaging/paint/fill.h"
#include "imaging/palette/choose_palette.h"
#include "imaging/scale/scale.h"
#include "tests/fixtures/failing_memory.h"
#include "tests/imaging/test_image.h"

#include <functional>

namespace
{

using Operation = std::function<HRESULT(const TestImage& to, const TestImage& from)>;

// The closure copies the pointer, not the rectangle, so the RECT must outlive the returned
// operation. It selects part of the destination; the source is used whole.
Operation Copy(DWORD flags, const RECT* rect = nullptr)
{
    return [=](const TestImage& to, const TestImage& from) {
        return VqDibCopy(to.Header(), to.Bits(), rect, to.Stride(), from.Header(), from.Bits(), nullptr, from.Stride(),
                         flags);
    };
}

// Pixels and palette.
std::vector<BYTE> Contents(const TestImage& image)
{
    std::vector<BYTE> contents(image.Bytes().begin(), image.Bytes().end());
    // Copies the palette as raw bytes, starting at the first entry's blue and running through
    // biClrUsed entries.
    std::copy_n(&image.Palette()->blue, image.Header()->biClrUsed * sizeof(VQRGBA), std::back_inserter(contents));
    return contents;
}

// Calls check() after each failure, of which there must be at least one.
void FailEachAllocation(const std::function<HRESULT()>& call, const std::function<void()>& check)
{
    // The count of allocations that may succeed grows by one each round. An operation with two
    // allocations fails at 0 and at 1, and completes at 2, which ends the loop.
    for (int successes = 0;; ++successes)
    {
        CAPTURE(successes);
        const FailingMemory memory(successes);
        const HRESULT result = call();
        if (!memory.HasFailed())
        {
            // Completing at 0 would mean that the operation never allocated, and the test would
            // have proved nothing.
            CHECK(successes > 0);
            CHECK(result == S_OK);
            return;
        }
        REQUIRE(result == E_OUTOFMEMORY);
        // Asked while the failing allocator is still in place: whatever the operation obtained
        // before the failure must have been given back by now.
        REQUIRE(memory.LiveBlocks() == 0);
        check();
    }
}

}  // namespace

TEST_CASE("an operation that runs out of memory says so, and neither draws nor leaks")
{
    constexpr DWORD kGood = VQXCHG_MODE_GOOD;
    constexpr DWORD kFeather = VQCOPY_FEATHER_EDGES | 1 << VQXCHG_FEATHER_SHIFT;
    // In fixed-point units: from half a pixel to three pixels across. The left edge cuts through a
    // pixel, and VQDIB_FIXEDRECTS goes with it.
    const RECT fractions{kOnePixel / 2, 0, 3 * kOnePixel, 3 * kOnePixel};
    // Half the width and the full height of the 4 by 4 images, so a copy into it scales one axis
    // only. The corner below scales both.
    const RECT narrow{0, 0, 2, 4};
    const RECT corner{0, 0, 2, 2};
    const VQRGBA16 color{};

    // Name, destination type and operation; the source is a 4 by 4 RGB32 image each time. The
    // operations refer to the rectangles and the colour above, which live until the test ends.
    const std::tuple<std::string, VQPIXELTYPE, Operation> cases[] = {
        {"conversion", VQPIXEL_PALETTE4, Copy(0)},
        {"feathered copy", VQPIXEL_RGB24, Copy(kFeather, &narrow)},
        {"sub-pixel copy", VQPIXEL_PALETTE8, Copy(kGood | VQDIB_FIXEDRECTS, &fractions)},
        {"bilinear", VQPIXEL_RGB32, Copy(kGood, &narrow)},
        {"bicubic", VQPIXEL_RGB32, Copy(kGood | VQCOPY_BICUBIC, &narrow)},
        {"one axis averaged", VQPIXEL_RGB32, Copy(kGood | VQCOPY_AVERAGE, &narrow)},
        {"both axes averaged", VQPIXEL_RGB32, Copy(kGood | VQCOPY_AVERAGE, &corner)},
        {"bicubic copy", VQPIXEL_RGB32, [](auto& to, auto& from) { return RunBetween(VqDibCopyBiCubic, to, from); }},
        {"dither", VQPIXEL_RGB32, [](auto& to, auto& from) { return RunBetween(VqDibBiLevelDither, to, from); }},
        {"field", VQPIXEL_PALETTE8,
         [](auto& to, auto& from) {
             return VqDibCopyInterlace(to.Header(), to.Bits(), nullptr, 0, from.Header(), from.Bits(), nullptr, 0,
                                       VQFIELD_ODD, 0);
         }},
        {"fill", VQPIXEL_PALETTE8,
         [](auto& to, auto&) { return VqDibSet(to.Header(), to.Bits(), nullptr, 0, 1, 0, 0, 1, 0); }},
        {"single pixel", VQPIXEL_PALETTE8,
         [&](auto& to, auto&) { return VqDibSetPixel(to.Header(), to.Bits(), 0, 1, 1, &color); }},
        {"choosing a palette", VQPIXEL_PALETTE4,
         [&](auto& to, auto& from) {
             return VqDibQuantizePalette(to.Header(), from.Header(), from.Bits(), &corner, 0, 0);
         }},
    };
    // A fixed seed keeps a failure repeatable.
    std::mt19937 random(7);
    for (const auto& [name, type, operation] : cases)
    {
        CAPTURE(name);
        const TestImage from(VQPIXEL_RGB32, 4, 4), to(type, 4, 4, {}, RandomPalette(random, type));
        from.Randomize(random);
        to.Randomize(random);
        // Taken after the random fill and before the first call. It stays valid through all the
        // failures, because only the final, successful round may draw, and no check follows that
        // one.
        const std::vector<BYTE> before = Contents(to);
        // The inner parentheses keep doctest from taking the comparison apart to print both
        // vectors.
        FailEachAllocation([&] { return operation(to, from); }, [&] { REQUIRE((Contents(to) == before)); });
    }
}

TEST_CASE("what is left when memory runs out: no DIB, a cleared record, a black channel blur")
{
    imaging::UniqueDib dib;
    // On failure the owner must still be empty, so a caller has nothing to free.
    FailEachAllocation([&] { return VqDibAlloc(dib.Put(), VQPIXEL_RGB24, 4, 4, nullptr, 0, 0); },
                       [&] { CHECK_FALSE(dib); });

    const TestImage from(VQPIXEL_RGB32, 4, Levels(16, 200)), to(VQPIXEL_RGB32, 4, Levels(16, 100));
    static DibPluginParam param;  // At an address that no other record has had.
    // A failed preparation must leave the destination header null, so that the record does not
    // pass for a prepared one.
    FailEachAllocation(
        [&] {
            return DibPreparePluginParam(&param, to.Header(), to.Bits(), nullptr, 0, from.Header(), from.Bits(),
                                         nullptr, 0, 0, nullptr, nullptr);
        },
        [&] { CHECK_FALSE(param.destination.header); });

    // Here failure does change the destination, unlike the operations in the test above: it goes
    // from 100 to 0. The image is not refilled between rounds, so the first failure is the one
    // that shows the clearing.
    FailEachAllocation(
        [&] {
            return VqDibChannelBlur(to.Top(), &to.bounds, to.Pitch(), nullptr, imaging::kBlue, from.Top(), &from.bounds,
                                    from.Pitch(), nullptr, imaging::kBlue, to.PixelSize(), 0.5);
        },
        [&] { CHECK(to.GetLevels() == Levels(16, 0)); });
}
