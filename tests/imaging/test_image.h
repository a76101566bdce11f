// Images for the tests, set against guard pages.
#pragma once

#include "imaging/dib/dib.h"
#include "tests/fixtures/guarded_buffer.h"
#include "tests/fixtures/test.h"

#include <bit>
#include <cstring>
#include <random>
#include <tuple>
#include <vector>

namespace imaging
{

template <class T>
std::ostream& operator<<(std::ostream& stream, const Bgra<T>& pixel)
{
    return stream << '(' << +pixel.blue << ' ' << +pixel.green << ' ' << +pixel.red << ' ' << +pixel.alpha << ')';
}

}  // namespace imaging

template <class T>
struct doctest::StringMaker<std::vector<T>>
{
    static String convert(const std::vector<T>& values)
    {
        String text;
        for (const T& value : values)
            text += toString(value) + " ";
        return text;
    }
};

using Levels = std::vector<int>;

constexpr int kOnePixel = 16384;  // In fixed point.

constexpr VQRGBA GrayPixel(int level)
{
    const auto value = static_cast<BYTE>(level);
    return {value, value, value, value};
}

inline VQPIXELTYPE PixelType(int number)
{
    return static_cast<VQPIXELTYPE>(number);
}

inline int RandomIn(std::mt19937& random, int least, int most)
{
    return std::uniform_int_distribution(least, most)(random);
}

// Any row of the table of pixel types.
inline VQPIXELTYPE RandomPixelType(std::mt19937& random)
{
    return imaging::kPixelFormats[RandomIn(random, 0, std::ssize(imaging::kPixelFormats) - 1)].type;
}

struct ImageLayout
{
    bool reversed = false;  // A negative stride.
    int padding = 0;        // Between rows; there is none before the first or behind the last.
    Guard guard = Guard::After;
};

// A DIB whose header and pixels lie apart, each against a guard page. As a raw buffer it is Top() and Pitch().
class TestImage
{
public:
    TestImage(VQPIXELTYPE type, int width, int height, ImageLayout layout = {}, std::vector<VQRGBA> palette = {})
        : size{width, height}, bounds{0, 0, width, height}, m_bitsPerPixel(imaging::FormatOf(type).bitsPerPixel),
          m_rowBytes((m_bitsPerPixel * width + 7) / 8), m_distance(m_rowBytes + layout.padding),
          m_reversed(layout.reversed), m_bytes(m_distance * (height - 1) + m_rowBytes, layout.guard),
          m_info(sizeof(BITMAPINFOHEADER) / 4 +
                 (imaging::FormatOf(type).compression == BI_BITFIELDS ? 3 : palette.size()))
    {
        REQUIRE(VqVideo_InitBitmapInfo(Header(), type, width, height, palette.data(), palette.size(), nullptr) == S_OK);
    }

    // Every channel of a pixel has the same level, 0 to 255; the rows run from the top.
    TestImage(VQPIXELTYPE type, int width, const Levels& levels) : TestImage(type, width, levels.size() / width)
    {
        for (int i = 0; i < std::ssize(levels); ++i)
        {
            const float unit = levels[i] / 255.0f;
            if (type == VQPIXEL_RGBAFLOAT)
                At<VQRGBAFLOAT>(i % width, i / width) = {unit, unit, unit, unit};
            else
                std::memset(Row(i / width) + i % width * PixelSize(), levels[i], PixelSize());
        }
    }

    const SIZE size;
    const RECT bounds;

    BITMAPINFOHEADER* Header() const { return reinterpret_cast<BITMAPINFOHEADER*>(m_info.data()); }
    VQRGBA* Palette() const { return reinterpret_cast<VQRGBA*>(Header() + 1); }
    int BitsPerPixel() const { return m_bitsPerPixel; }
    int PixelSize() const { return m_bitsPerPixel / 8; }
    int Stride() const { return m_reversed ? -m_distance : m_distance; }
    int Pitch() const { return -Stride(); }
    BYTE* Row(int y) const { return m_bytes.data() + (m_reversed ? y : size.cy - 1 - y) * m_distance; }
    BYTE* Bits() const { return Row(size.cy - 1); }
    BYTE* Top() const { return Row(0); }
    std::span<BYTE> Bytes() const { return m_bytes; }

    template <class Pixel = VQRGBA>
    Pixel& At(int x, int y = 0) const
    {
        return reinterpret_cast<Pixel*>(Row(y))[x];
    }

    // A pixel of up to 32 bits as a number.
    DWORD Value(int x, int y = 0) const
    {
        const int bit = x * m_bitsPerPixel;
        DWORD value = 0;
        std::memcpy(&value, Row(y) + bit / 8, std::max(PixelSize(), 1));
        return m_bitsPerPixel >= 8 ? value : value >> (8 - m_bitsPerPixel - bit % 8) & ((1 << m_bitsPerPixel) - 1);
    }

    // The first channel of every pixel, 0 to 255, from the top.
    Levels GetLevels() const
    {
        Levels levels;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                levels.push_back(m_bitsPerPixel == 128 ? static_cast<int>(At<VQRGBAFLOAT>(x, y).blue * 255 + 0.499f)
                                                       : Value(x, y) & 0xFF);
        return levels;
    }

    // Floats come out a little below 0 to a little above 1.
    void Randomize(std::mt19937& random) const
    {
        for (BYTE& byte : m_bytes)
            byte = static_cast<BYTE>(random());
        const VQPIXELTYPE type = VqGetPixelType(Header());
        if (type == VQPIXEL_GRAYFLOAT || type == VQPIXEL_RGBAFLOAT)
            for (int y = 0; y < size.cy; ++y)
                for (int i = 0; i < m_rowBytes / 4; ++i)
                    At<float>(i, y) = RandomIn(random, -100, 1100) / 1000.0f;
    }

private:
    int m_bitsPerPixel;
    int m_rowBytes;
    int m_distance;
    bool m_reversed;
    GuardedBuffer<BYTE> m_bytes;
    GuardedBuffer<DWORD> m_info;
};

// Calls a one-buffer operation on all of an image, with the arguments that follow the pixel size.
template <class Operation, class... Arguments>
HRESULT RunOn(Operation operation, const TestImage& image, Arguments... arguments)
{
    return operation(image.Top(), &image.bounds, image.Pitch(), nullptr, image.PixelSize(), arguments...);
}

// The same for a two-buffer operation.
template <class Operation, class... Arguments>
HRESULT RunBetween(Operation operation, const TestImage& to, const TestImage& from, Arguments... arguments)
{
    return operation(to.Top(), &to.bounds, to.Pitch(), nullptr, from.Top(), &from.bounds, from.Pitch(), nullptr,
                     to.PixelSize(), arguments...);
}

template <class T>
bool IsNear(const imaging::Bgra<T>& a, const imaging::Bgra<T>& b, double tolerance = 1e-6)
{
    const auto close = imaging::MapChannels<VQRGBA>([&](T x, T y) { return std::abs(x - y) <= tolerance; }, a, b);
    return close == GrayPixel(1);
}

// None for a type that needs none.
inline std::vector<VQRGBA> RandomPalette(std::mt19937& random, VQPIXELTYPE type)
{
    std::vector<VQRGBA> palette(type == VQPIXEL_PALETTE4 ? 13 : type == VQPIXEL_PALETTE8 ? 200 : 0);
    for (VQRGBA& entry : palette)
        entry = std::bit_cast<VQRGBA>(static_cast<DWORD>(random() & 0xFFFFFF));
    return palette;
}
