#include "base/PackTypes.h"

#include <cmath>

namespace glacimo {

bool PackStateCompressorsOn(TkemPackState State)
{
    return State == psOn || State == psFreeCoolPartly || State == psGroundWaterPartly;
}

bool WithinOnePercent(double Ref, double X)
{
    const double refMagnitude = std::fabs(Ref);
    if (refMagnitude <= 1e-12)
        return true;
    // Dividing by the signed reference would make every deviation from a
    // negative reference negative, and so "within one percent".
    return std::fabs(Ref - X) / refMagnitude * 100.0 < 1.0;
}

} // namespace glacimo
