// Encoding and decoding along a transfer curve, and finding the curve for a function and a gamma.
#include "imaging/color/transfer_curve.h"

#include <cmath>

namespace imaging
{

namespace
{

// Filters leave values a little below 0, which have no root: they become black rather than NaN.
double Power(double base, double exponent)
{
    const double power = std::pow(base, exponent);
    return std::isnan(power) ? 0 : power;
}

}  // namespace

double TransferCurve::Encode(double linear) const
{
    if (toeSlope > 0 && linear <= toeEnd)
        return linear * toeSlope;
    return (1 + offset) * Power(linear, encodingPower) - offset;
}

double TransferCurve::Decode(double encoded) const
{
    if (toeSlope > 0 && encoded <= toeEnd * toeSlope)
        return encoded * (1 / toeSlope);
    return Power((encoded + offset) * (1 / (1 + offset)), decodingPower);
}

std::optional<TransferCurve> FindTransferCurve(VQTRANSFERFUNC function, double gamma)
{
    const double custom = gamma == 0 ? 1 : 1 / gamma;
    switch (function)
    {
    case VQTRANSFER_POWER_045: return TransferCurve{kVideoPower, 1 / kVideoPower};
    case VQTRANSFER_POWER_28: return TransferCurve{1 / 2.8, 2.8};
    case VQTRANSFER_BT709: return kBt709Curve;
    case VQTRANSFER_SMPTE240M: return TransferCurve{kVideoPower, 1 / kVideoPower, 0.1115, 0.0228, 4};
    case VQTRANSFER_IDENTITY: return TransferCurve{1, 1};
    case VQTRANSFER_CUSTOM: return TransferCurve{custom, custom};
    }
    return std::nullopt;
}

}  // namespace imaging
