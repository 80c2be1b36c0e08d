/*
 * Interpolates a gas transport property between its dilute and saturated values, in pressure or
 * its logarithm.
 */
#include "refrigerants/catalogue/GasTransportLine.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"

namespace glacimo {

double GasTransportOnLine(double X0, double Xs, double P, double Ps, TGasTransportLine line)
{
    constexpr double kDilutePressure_Pa = PaPerBar;
    if (line == TGasTransportLine::LinearInP) {
        return Xs + (Xs - X0) * CheckedDiv(P - Ps, Ps - kDilutePressure_Pa);
    }
    // The quotient is 0 at Ps, giving Xs, and -1 at 100000 Pa, giving X0.
    return Xs + (Xs - X0) * CheckedDiv(CheckedLn(P / Ps), CheckedLn(Ps / kDilutePressure_Pa));
}

double GasTransportValue(const TRefrigerant& model, double T, double P, double X0, double Xs, TGasTransportLine line)
{
    // Returning first keeps PDewT from being called without a saturation line.
    if (T >= model.TCK()) {
        return X0;
    }
    return GasTransportOnLine(X0, Xs, P, model.PDewT(T), line);
}

} // namespace glacimo
