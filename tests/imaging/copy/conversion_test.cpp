// Every pair of pixel types, against a model that converts one pixel at a time.
#include "imaging/copy/copy.h"
#include "imaging/exchange/inverse_map.h"
#include "tests/imaging/test_image.h"

namespace
{

using Color = std::array<DWORD, 4>;  // Blue, green, red and alpha, 0 to 65535.

// Truncates instead of rounding: 0.5 on a scale of 65535 gives 32767. The product is exact in
// double, so it can't be rounded up before the cut.
DWORD FromFloat(float value, int fullScale)
{
    return static_cast<DWORD>(std::clamp(double{value}, 0.0, 1.0) * fullScale);
}

// Widens a pixel to 16 bits a channel. A byteScale of 256 takes the byte 255 to 65280, one of 257
// takes it to 65535. Types without alpha read as opaque.
Color ReadModel(const TestImage& image, int type, int x, int y, DWORD byteScale)
{
    const auto gray = [](DWORD level) { return Color{level, level, level, 65535}; };
    // Pixels of types 31 and 32 are wider than a DWORD and are read whole in their own cases.
    const DWORD v = type <= 30 ? image.Value(x, y) : 0;
    const auto byte = [&](int i) { return (v >> 8 * i & 255) * byteScale; };
    switch (type)
    {
    case 16:
    case 17: return gray(v * 65535);
    // The factors spread 2 and 4 bits over the full range: 3 * 0x5555 and 15 * 0x1111 are both
    // 65535.
    case 18: return gray(v * 0x5555);
    case 19: return gray(v * 0x1111);
    case 20: return gray(v * byteScale);
    case 21: return gray(v);
    case 22: return gray(FromFloat(std::bit_cast<float>(v), 65535));
    case 23:
    case 24:
    {
        // An index past the palette's count reads as black. Entries are scaled by 256 whatever
        // byteScale says.
        const VQRGBA entry = v < image.Header()->biClrUsed ? image.Palette()[v] : VQRGBA{};
        return {entry.blue * 256u, entry.green * 256u, entry.red * 256u, 65535};
    }
    // Five bits are shifted up and not stretched, so white reads as 31 << 11 = 63488.
    case 25: return {(v & 31) << 11, (v >> 5 & 31) << 11, (v >> 10 & 31) << 11, 65535};
    case 26: return {(v & 31) << 11, (v >> 5 & 63) << 10, (v >> 11) << 11, 65535};
    case 27: return {byte(0), byte(1), byte(2), 65535};
    case 28:
    case 29: return {byte(0), byte(1), byte(2), byte(3)};
    case 30: return {(v & 1023) << 6, (v >> 10 & 1023) << 6, (v >> 20 & 1023) << 6, (v >> 30) * 0x5555};
    case 31:
    {
        const auto p = image.At<VQRGBA16>(x, y);
        return {p.blue, p.green, p.red, p.alpha};
    }
    default:
    {
        const auto p = image.At<VQRGBAFLOAT>(x, y);
        return {FromFloat(p.blue, 65535), FromFloat(p.green, 65535), FromFloat(p.red, 65535),
                FromFloat(p.alpha, 65535)};
    }
    }
}

// A stored pixel as 32-bit words.
using Words = std::vector<DWORD>;

// A row is written four pixels at a time, and the pixels left over one by one: `alone`.
Words WriteModel(int type, const Color& color, const VQCOLORQUANTIZER* map, bool alone)
{
    const auto [b, g, r, a] = color;
    const auto unit = [](DWORD value) { return std::bit_cast<DWORD>(value * (1.0f / 65535)); };
    switch (type)
    {
    case 16:
    // White adds up to 196605, and half of that is 98302.5. A sum of 98303 is white for a pixel
    // written alone, but still black in a group of four.
    case 17: return {b + g + r >= (alone ? 98303u : 98304u)};
    // The divisors take the greatest sum, 196605, to 3 here and to 15 and 255 below.
    case 18: return {(b + g + r) / 49152};
    case 19: return {(b + g + r) / 12288};
    case 20: return {(b + g + r) / 768};
    case 21: return {(b + g + r) / 3};
    case 22: return {unit((b + g + r) / 3)};
    case 23:
    // The table is indexed by 15 bits, five for each colour, with blue lowest.
    case 24: return {map->indices[r >> 11 << 10 | g >> 11 << 5 | b >> 11]};
    case 25: return {r >> 11 << 10 | g >> 11 << 5 | b >> 11};
    case 26: return {r >> 11 << 11 | g >> 10 << 5 | b >> 11};
    case 27: return {r >> 8 << 16 | g >> 8 << 8 | b >> 8};
    case 28:
    case 29: return {a >> 8 << 24 | r >> 8 << 16 | g >> 8 << 8 | b >> 8};
    case 30: return {a >> 14 << 30 | r >> 6 << 20 | g >> 6 << 10 | b >> 6};
    // Words as they lie in little-endian memory: blue is the low half of the first, red that of
    // the second.
    case 31: return {g << 16 | b, a << 16 | r};
    default: return {unit(b), unit(g), unit(r), unit(a)};
    }
}

Words Stored(const TestImage& image, int x, int y)
{
    const int count = image.BitsPerPixel() / 32;
    // A 24-bit pixel gives a count of 0 and is read like the smaller ones. Pixels of 64 and 128
    // bits take two and four words.
    if (count <= 1)
        return {image.Value(x, y)};
    Words words(count);
    std::memcpy(words.data(), image.Row(y) + x * image.PixelSize(), image.PixelSize());
    return words;
}

Words ConvertModel(int to, const VQCOLORQUANTIZER* map, const TestImage& source, int x, int y, DWORD mode, bool alone)
{
    const int from = VqGetPixelType(source.Header());
    // A type copied to itself keeps even the bits that the model would drop, such as the top one
    // of a 5-5-5 pixel. Types of up to 8 bits take the long way, since two palettes may differ.
    if (to == from && source.BitsPerPixel() > 8)
        return Stored(source, x, y);
    // Floats become bytes directly and not by way of 16 bits: 0.998 gives 254, where 65403 >> 8
    // would give 255.
    if (from == 32 && (to == 28 || to == 29))
    {
        const auto p = source.At<VQRGBAFLOAT>(x, y);
        return {FromFloat(p.blue, 255) | FromFloat(p.green, 255) << 8 | FromFloat(p.red, 255) << 16 |
                FromFloat(p.alpha, 255) << 24};
    }
    return WriteModel(to, ReadModel(source, from, x, y, mode >= 3 ? 257 : 256), map, alone);
}

// Copies 15 by 2 pixels between random images, from column 3 to column 1, so that the narrow types
// start in the middle of a byte on both sides.
void CheckPair(std::mt19937& random, int to, int from, DWORD mode)
{
    const TestImage source(PixelType(from), 18, 2, {}, RandomPalette(random, PixelType(from)));
    const TestImage destination(PixelType(to), 16, 3, {}, RandomPalette(random, PixelType(to)));
    source.Randomize(random);
    UniqueBlock<VQCOLORQUANTIZER> map;
    // WriteModel reads the quantizer for these two types only.
    if (to == 23 || to == 24)
        REQUIRE(VqDibCreateColorQuantizer(map.Put(), destination.Header()) == S_OK);

    const RECT toRect{1, 1, 16, 3};
    const RECT fromRect{3, 0, 18, 2};
    REQUIRE(VqDibCopy(destination.Header(), destination.Bits(), &toRect, destination.Stride(), source.Header(),
                      source.Bits(), &fromRect, source.Stride(), mode) == S_OK);
    // Of the 15 pixels in a row, 15 / 4 * 4 = 12 are written in groups and the last three alone.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 15; ++x)
            REQUIRE(Stored(destination, x + 1, y + 1) ==
                    ConvertModel(to, map.Get(), source, x + 3, y, mode, x >= (toRect.right - toRect.left) / 4 * 4));
}

}  // namespace

TEST_CASE("every pair of pixel types converts as the model says")
{
    // One seeded generator serves the whole loop, so runs repeat exactly, but a pair's pixels
    // depend on the pairs before it.
    std::mt19937 random(1);
    for (const imaging::PixelFormat& from : imaging::kPixelFormats)
        for (const imaging::PixelFormat& to : imaging::kPixelFormats)
            for (const DWORD mode : {0, 3, 4})
            {
                INFO("from ", from.type, " to ", to.type, " in mode ", mode);
                CheckPair(random, to.type, from.type, mode);
            }
}

TEST_CASE("a pixel written alone turns white one step sooner than one of a group of four")
{
    // Blue, green and red add up to 98303, halfway between black and white less a half.
    const TestImage source(VQPIXEL_RGBA64, 6, 1);
    for (int x = 0; x < 6; ++x)
        source.At<VQRGBA16>(x, 0) = {32767, 32768, 32768, 65535};
    const TestImage destination(VQPIXEL_GRAY1, 6, 1);
    REQUIRE(VqDibCopy(destination.Header(), destination.Bits(), nullptr, destination.Stride(), source.Header(),
                      source.Bits(), nullptr, source.Stride(), 0) == S_OK);
    // The first four pixels form a group and miss its threshold of 98304. The two left over meet
    // theirs, 98303.
    CHECK(destination.GetLevels() == Levels{0, 0, 0, 0, 1, 1});
}
