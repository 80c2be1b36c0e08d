#include "calculation/cycles/AdmittedSuperheat.h"

#include <cmath>

namespace glacimo {
namespace {

//! A rating whose superheat comes back lowered by more than this was refused
//! the superheat asked. Units: K.
constexpr double SuperheatFallbackK = 0.5;
//! Resolution of the highest superheat a compressor admits. Units: K.
constexpr double SuperheatResolutionK = 0.01;

} // namespace

void TAdmittedSuperheats::Rate(const TkemCompressorModel& Comp, const TRate& Rate, double& DTsh)
{
    const auto admitted = FAdmitted.find(&Comp);
    if (admitted != FAdmitted.end() && DTsh > admitted->second)
        DTsh = admitted->second;
    const double asked = DTsh;
    Rate(DTsh);
    if (DTsh >= asked - SuperheatFallbackK)
        return;
    // On a grid of the resolution, so that every search between an admitted
    // and a refused superheat finds the same highest one.
    auto lo = static_cast<long>(std::ceil(DTsh / SuperheatResolutionK));
    auto hi = static_cast<long>(std::floor(asked / SuperheatResolutionK));
    const auto admits = [&](long k) {
        double trial = k * SuperheatResolutionK;
        Rate(trial);
        return trial >= k * SuperheatResolutionK - 0.5 * SuperheatResolutionK;
    };
    if (!admits(lo)) {
        lo = static_cast<long>(std::floor(DTsh / SuperheatResolutionK));
    } else if (admits(hi)) {
        lo = hi;
    }
    while (hi - lo > 1) {
        const long mid = lo + (hi - lo) / 2;
        (admits(mid) ? lo : hi) = mid;
    }
    DTsh = lo * SuperheatResolutionK;
    FAdmitted[&Comp] = DTsh;
    Rate(DTsh);
}

} // namespace glacimo
