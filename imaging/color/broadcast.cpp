// The colour spaces and limits of NTSC and PAL, testing a colour's signal, and bringing a hot colour within them.
#include "imaging/color/broadcast.h"

#include "imaging/color/transfer_curve.h"

#include <array>
#include <cmath>

using namespace imaging;

namespace
{

using Triple = std::array<float, 3>;  // Blue, green and red; or luma and two chroma components.
using Matrix = std::array<Triple, 3>;

// The rows of `fromColor` give luma and the two chroma components from blue, green and red;
// `toColor` is the inverse.
struct ColorSpace
{
    Matrix fromColor;
    Matrix toColor;
};

// The weights add up to 1 and each chroma row to 0, so a grey has its own value as luma and no
// chroma.
constexpr Triple kLumaWeights{0.114f, 0.587f, 0.299f};
constexpr ColorSpace kYuv{{{kLumaWeights, {0.436798f, -0.289391f, -0.147407f}, {-0.099978f, -0.514799f, 0.614777f}}},
                          {{{1, 2.028398f, 0}, {1, -0.393931f, -0.580809f}, {1, 0, 1.140251f}}}};
constexpr ColorSpace kYiq{{{kLumaWeights, {-0.321746f, -0.274133f, 0.595879f}, {0.311878f, -0.523083f, 0.211205f}}},
                          {{{1, -1.104744f, 1.701157f}, {1, -0.272558f, -0.646709f}, {1, 0.956295f, 0.621025f}}}};

struct Standard
{
    float limit;  // For luma plus chroma amplitude.
    float gain;   // The signal is the picture times the gain, lifted by the setup.
    float setup;
};

// The limit is in picture units, before gain and setup: 1.2162163 * 0.925 + 0.075 = 1.2, the same
// peak signal as for PAL.
constexpr Standard kNtsc{1.2162163f, 0.925f, 0.075f};
constexpr Standard kPal{1.2f, 1, 0};

// The peak signal of a corrected colour: safely below either limit.
constexpr float kSafePeak = 1.15f;

Triple Multiply(const Matrix& matrix, const Triple& values)
{
    const auto dot = [&](const Triple& row) { return row[0] * values[0] + row[1] * values[1] + row[2] * values[2]; };
    return {dot(matrix[0]), dot(matrix[1]), dot(matrix[2])};
}

// The matrices apply to encoded values, so the linear colour goes through the transfer curve
// first.
Triple ToSignal(const VQRGBAFLOAT& color, const ColorSpace& space)
{
    const auto encoded = MapColors([](float linear) { return kBt709Curve.Encode(linear); }, color);
    return Multiply(space.fromColor, {encoded.blue, encoded.green, encoded.red});
}

bool IsHot(const Triple& signal, const Standard& standard)
{
    const auto [luma, first, second] = signal;
    const float room = standard.limit - luma;
    // Comparing squares saves a root. Full yellow in YUV has luma 0.886 and a chroma square of
    // about 0.201; PAL leaves room for 0.314, squared 0.099, so it is hot.
    return first * first + second * second > room * room;
}

bool Legalize(VQRGBAFLOAT& color, const ColorSpace& space, const Standard& standard)
{
    const Triple signal = ToSignal(color, space);
    if (!IsHot(signal, standard))
        return false;

    const auto [luma, first, second] = signal;
    const float chroma = standard.gain * std::sqrt(first * first + second * second);
    // A hot colour has some chroma, so the divisor is not 0. For full yellow under PAL the scale
    // is (1.15 - 0.886) / 0.448, about 0.59.
    const float scale = std::min((kSafePeak - (standard.gain * luma + standard.setup)) / chroma, 1.0f);
    // Luma stays and both chroma components shrink by one factor, which lowers saturation but
    // keeps the hue.
    const auto [blue, green, red] = Multiply(space.toColor, {luma, first * scale, second * scale});
    color = MapColors([](float encoded) { return Saturate<float>(kBt709Curve.Decode(encoded)); },
                      VQRGBAFLOAT{blue, green, red, color.alpha});
    return true;
}

}  // namespace

BOOL WINAPI HotCheckNTSCYIQ(const VQRGBAFLOAT* color)
{
    return IsHot(ToSignal(*color, kYiq), kNtsc);
}

BOOL WINAPI HotCheckNTSCYUV(const VQRGBAFLOAT* color)
{
    return IsHot(ToSignal(*color, kYuv), kNtsc);
}

// Uses the same matrix as NTSC YUV but a lower limit: luma plus chroma of 1.21 is hot here and not
// there.
BOOL WINAPI HotCheckPALYUV(const VQRGBAFLOAT* color)
{
    return IsHot(ToSignal(*color, kYuv), kPal);
}

// Rewrites the colour in place and returns TRUE only if it was hot; otherwise it is left
// untouched.
BOOL WINAPI HotCheckNTSCYIQReturn(VQRGBAFLOAT* color)
{
    return Legalize(*color, kYiq, kNtsc);
}

BOOL WINAPI HotCheckNTSCYUVReturn(VQRGBAFLOAT* color)
{
    return Legalize(*color, kYuv, kNtsc);
}

BOOL WINAPI HotCheckPALYUVReturn(VQRGBAFLOAT* color)
{
    return Legalize(*color, kYuv, kPal);
}
