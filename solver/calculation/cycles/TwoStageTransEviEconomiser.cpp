//! The economiser of the two-stage injection cycle: a branch of the
//! gas-cooler outlet flow expands to the injection pressure and evaporates,
//! cooling the rest of the flow on its way to the high-pressure valve. The
//! heat the branch takes is the heat the rest gives up; heat passes only from
//! the warmer stream, so the rest leaves no colder than the branch's
//! saturation temperature plus the pinch, and where the gas-cooler outlet is
//! not warmer than that the economiser carries nothing.

#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include "base/UnitConversions.h"
#include "calculation/cycles/PropertyMemo.h"
#include "calculation/cycles/StatePoints.h"
#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Capacity entries at or below this are off. Units: %.
constexpr double OffCapacity = 0.001;

//! Enthalpy of the high-pressure state (T, P) a gas cooler leaves: its liquid
//! side, or the vapour where that has no state. Units: K, Pa, J/kg.
double CooledHighSide(TPropertyMemo& Memo, const TRefrigerantWrapper& refrig, double T, double P)
{
    return CooledStateEnthalpy(refrig, T, P, Memo.HTP(refrig, T, P, Liquid), &Memo);
}

} // namespace

double OrvekCycleCalcTwoStageTransEvi::EconomiserAtPinch()
{
    const TRefrigerantWrapper& refrig = Refrig();
    auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    T[sp::GasCoolerOut] = Mts.TdSatCalc;
    // A gas cooler that gives off vapour leaves it where the liquid side has
    // no state (CooledStateEnthalpy); so does the rest of the flow where it
    // leaves the economiser as it came.
    H[sp::GasCoolerOut] = CooledHighSide(FMemo, refrig, T[sp::GasCoolerOut], P[sp::GasCoolerOut]);
    H[sp::EconInjIn] = H[sp::GasCoolerOut];
    T[sp::EconInjIn] = FMemo.TDew(refrig, P[sp::EconInjOut]);
    T[sp::EconInjOut] = T[sp::EconInjIn] + Mts.DTshEvi;
    H[sp::EconInjOut] = FMemo.HTP(refrig, T[sp::EconInjOut], P[sp::EconInjOut], Vapour);
    T[sp::EconLiquid] = std::min(T[sp::GasCoolerOut], FMemo.TBub(refrig, P[sp::EconInjOut]) + Mts.DTpinchEcon);
    H[sp::EconLiquid] = CooledHighSide(FMemo, refrig, T[sp::EconLiquid], P[sp::EconLiquid]);
    T[sp::InjectionLine] = T[sp::EconInjOut];
    H[sp::InjectionLine] = H[sp::EconInjOut];
    // Heat balance (m5 - m16)(H5 - H6) = m16 (H17 - H5), explicit in the
    // share y = 1 - m16/m5 that goes on to the valve. A branch that arrives
    // with at least the enthalpy it is to leave with (a gas-cooler outlet
    // that expands into superheated vapour) takes no heat: it would warm the
    // rest, so nothing branches off.
    if (!(H[sp::EconLiquid] < H[sp::GasCoolerOut]) || !(H[sp::EconInjOut] > H[sp::GasCoolerOut]))
        return 1.0;
    return std::clamp((H[sp::EconInjOut] - H[sp::GasCoolerOut]) / (H[sp::EconInjOut] - H[sp::EconLiquid]), 0.0, 1.0);
}

double OrvekCycleCalcTwoStageTransEvi::LimitInjectionToEconomiser(double EconShare, double mItKgS,
                                                                  const two_stage::TInjectionState& Injected,
                                                                  double TSucK)
{
    TCompressorPerformance& pack = Mts.PackPerf;
    const double mInj = pack.mDotInj;
    if (!(mInj > 0.0))
        return 1.0;
    // The branch flow m16 is the share EconShare of the gas-cooler outlet
    // flow, which carries m16 itself besides the suction and AC flows.
    const double mEvaporated = EconShare < 1.0 ? EconShare / (1.0 - EconShare) * (pack.mDotSuc + mItKgS) : mInj;
    if (!(mEvaporated < mInj))
        return 1.0;
    const double share = std::max(mEvaporated, 0.0) / mInj;
    // Each running compressor takes the share of its injection flow, and
    // draws the power of what it still compresses.
    const two_stage::TDischargeStates states =
        two_stage::DischargeStates(Refrig(), Mts.pSuc, Mts.pDisc, Injected, TSucK, true, &FMemo, &FMtIsentropes);
    InitCompressorPerformance(pack);
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        const TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        if (static_cast<std::size_t>(i) >= Mts.CompCap.size() ||
            Mts.CompCap[static_cast<std::size_t>(i)] <= OffCapacity || !(comp.Perf().VDisp > 0.0))
            continue;
        pack = AddCompressorPerformance(pack, two_stage::WithInjectionShare(comp.Perf(), share, states));
    }
    return share;
}

void OrvekCycleCalcTwoStageTransEvi::EconomiserFlows(double YPinch)
{
    auto& H = FPoints.H;
    auto& m = FPoints.mDot;
    auto& T = FPoints.T;
    if (FMaintainEconPinch) {
        // The liquid held at the pinch; where nothing branches off, it
        // leaves as it came, neither cooled nor warmed.
        m[sp::EconInjIn] = (1.0 - YPinch) * m[sp::GasCoolerOut];
        if (!(YPinch < 1.0)) {
            H[sp::EconLiquid] = H[sp::GasCoolerOut];
            T[sp::EconLiquid] = T[sp::GasCoolerOut];
        }
        return;
    }
    // The branch carries the injection flow (limited to what it evaporates
    // at the pinch); the rest gives up the heat it takes.
    m[sp::EconInjIn] = Mts.PackPerf.mDotInj;
    const double mRest = m[sp::GasCoolerOut] - m[sp::EconInjIn];
    H[sp::EconLiquid] = mRest > 0.0
                            ? H[sp::GasCoolerOut] - m[sp::EconInjIn] * (H[sp::EconInjOut] - H[sp::EconInjIn]) / mRest
                            : H[sp::GasCoolerOut];
    // The rest leaves as it came where the branch takes nothing; otherwise
    // cooled from the gas-cooler outlet, whose temperature starts the
    // inversion (one without a start fails on a liquid close below the
    // critical pressure).
    T[sp::EconLiquid] = H[sp::EconLiquid] == H[sp::GasCoolerOut]
                            ? T[sp::GasCoolerOut]
                            : two_stage::TemperatureFromHP(Refrig(), H[sp::EconLiquid], FPoints.P[sp::EconLiquid],
                                                           Liquid, T[sp::GasCoolerOut], &FMemo);
}

} // namespace glacimo
