// The transfer functions between linear light and encoded values.
#pragma once

#include <optional>

enum VQTRANSFERFUNC : int
{
    VQTRANSFER_POWER_045,
    VQTRANSFER_POWER_28,
    VQTRANSFER_BT709,
    VQTRANSFER_SMPTE240M,
    VQTRANSFER_IDENTITY,
    VQTRANSFER_CUSTOM,  // The power 1 / gamma, in both directions; a gamma of 0 counts as 1.
};

namespace imaging
{

// A power law, which near black may give way to a straight line.
struct TransferCurve
{
    double encodingPower;
    double decodingPower;
    double offset = 0;
    double toeEnd = 0;    // The linear value up to which the line holds.
    double toeSlope = 0;  // 0 where there is no line.

    double Encode(double linear) const;
    double Decode(double encoded) const;
};

constexpr double kVideoPower = 0.45;
constexpr TransferCurve kBt709Curve{kVideoPower, 1 / kVideoPower, 0.099, 0.018, 4.5};

// Nothing for an unknown function.
std::optional<TransferCurve> FindTransferCurve(VQTRANSFERFUNC function, double gamma);

}  // namespace imaging
