#pragma once
//! Checks of the third stage on the exported results of one level: the AC
//! valve and evaporator, the IT suction and compressor, the stage's capacity
//! against its state points, the efficiency its power implies, and wet
//! compressor suctions against the warnings of their stage.

#include "BalanceSheets.h"

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo::test {

//! Exported points of the third stage (the same in every layout).
namespace third_stage {
constexpr int Liquid = 11;         //!< liquid before the AC valve
constexpr int AcEvaporatorIn = 20; //!< after the AC valve
constexpr int AcEvaporatorOut = 21;
constexpr int ItSuction = 22;
constexpr int ItDischarge = 23;
} // namespace third_stage

//! Bits of the exported warning mask the checks read.
constexpr std::int32_t WarnCapTooLow = 1 << 0;
constexpr std::int32_t WarnTcNotFound = 1 << 1;
constexpr std::int32_t WarnSuperheatTooLow = 1 << 6;

//! Temperature of R744 on the gas side at p (Pa) whose entropy is s (J/kg/K),
//! K: the end of an isentropic compression, by bisection between the dew
//! temperature (or the critical one) and 600 K.
inline double IsentropeEndT(const TRefrigerantWrapper& R, double s, double p)
{
    double lo = p < R.PCK() ? R.TDewP(p, -1) : R.TCK();
    double hi = 600.0;
    for (int k = 0; k < 60 && hi - lo > 1e-6; ++k) {
        const double mid = 0.5 * (lo + hi);
        (R.STP(mid, p, 1, -1) < s ? lo : hi) = mid;
    }
    return 0.5 * (lo + hi);
}

//! Isentropic efficiency of a compression from (hSuc, pSuc) to pDisc of the
//! flow m (kg/s) with the shaft power W (W); 0 without power or flow.
inline double IsentropicEfficiency(const TRefrigerantWrapper& R, double TSuc, double pSuc, double hSuc, double pDisc,
                                   double m, double W)
{
    if (!(W > 0.0) || !(m > 0.0))
        return 0.0;
    const double s = R.STP(TSuc, pSuc, 1, -1);
    const double T2s = IsentropeEndT(R, s, pDisc);
    const double h2s = R.HTP(T2s, pDisc, 1, -1);
    return m * (h2s - hSuc) / W;
}

//! True when R744 at (h, p) is a two-phase mixture (below the dew enthalpy of
//! a subcritical pressure by more than 10 J/kg).
inline bool WetAt(const TRefrigerantWrapper& R, double h, double p)
{
    return p < R.PCK() && h < R.HDewP(p, -1, -1) - 10.0;
}

//! Nodes of the AC stage: the AC evaporator's flow, the IT suction line (its
//! heat from the surroundings is checked apart: gained, never lost) and the IT
//! compressors. The AC valve is checked apart as well: the liquid keeps its
//! enthalpy through it.
inline std::vector<Node> AcStageNodes(const LevelReadout& r)
{
    using namespace third_stage;
    return {
        {"AC evaporator flow", {{AcEvaporatorIn, 1}, {AcEvaporatorOut, -1}}, 0.0, false},
        {"IT suction", {{AcEvaporatorOut, 1}, {ItSuction, -1}}, 0.0, false},
        {"IT compressor", {{ItSuction, 1}, {ItDischarge, -1}}, r.shaftIT_W},
    };
}

} // namespace glacimo::test
