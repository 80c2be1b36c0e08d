//! Single-stage point of a pack with vapour-injection compressors, rated by
//! pressures at an injection pressure that starts at the geometric mean of
//! suction and discharge pressure.

#include "calculation/cycles/CycleNumerics.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <vector>

namespace glacimo {

namespace sp = state_points::single_stage;

using namespace cycle;

// Rates the units first, sums their displacement, then sets up pressures, state points, compressor
// sums, capacities and finally heat recovery and condenser. The unnamed parameters have no effect
// on the point.
TWarnings OrvekCycleCalcStandard::CalcCycleEvi(double Te, double DTsh, double DTshNonUse, double /*TsucCalc*/,
                                               double TdSat, double Tc, double DTsc, double DpSuc, double DpDisc,
                                               double DpLiq, double EtaT, double /*DTshIhx*/, double Volt,
                                               double /*DTrefDesup*/, const TkemDischargeSideAmb& CondAmb,
                                               const TkemCapCombination& Cap, double TEndHR, bool CalcCondenser,
                                               double QcAdd)
{
    FPackModel->UpdateRefrigerant();
    // Cleared before the conditions are tested, so the early return below leaves no results of an
    // earlier point.
    ClearResults();
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    TWarnings result;
    if (!PointConditions(Te, DTsh, DTshNonUse, TdSat, Tc, EtaT, CondAmb))
        return result;

    // Injection conditions.
    const double TeC = Te - DpSuc;
    // The line losses are given as temperature differences: TdSat = 45 with DpDisc = 0.5 is rated
    // at 45.5, while DpSuc lowers Te in the same way.
    const double TdC = TdSat + DpDisc;
    const double Psuc = R.PDewT(CelsiusToKelvin(TeC));
    const double Pdisc = R.PDewT(CelsiusToKelvin(TdC));
    // The geometric mean gives both stages the same pressure ratio: 4 and 25 bar yield 10 bar, a
    // ratio of 2.5 on each side.
    const double PinjStart = std::sqrt(Psuc * Pdisc);
    const double TinjK = R.TDewP(PinjStart, NoGuess) + DTshNonUse;

    FPerf.VDisp = 0.0;
    const int nModels = FPackModel->NCompModels();
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        // The second unit of a tandem sits at u + 1, an index the next model would also use; hence
        // a tandem has to stand last in the list.
        const double tandemCap = tandem ? Cap[u + 1] : 0.0;
        FCap[u] = Cap[u];
        if (tandem)
            FCap[u + 1] = tandemCap;
        if (Cap[u] > 0.001) {
            // Set anew for each model, so a change made during one rating would not carry over to
            // the next.
            double Pinj = PinjStart;
            double DTshSuc = DTsh + DTshNonUse;
            comp.CompEfficiency(Psuc, Pdisc, Pinj, TinjK, Cap[u], tandemCap, Volt, DTshSuc);
            if (FailedRating(comp.Perf().VDisp)) {
                FCap[u] = 0.0;
                if (tandem)
                    FCap[u + 1] = 0.0;
            } else {
                FPerf.VDisp += comp.Perf().VDisp;
                cycleCap[u] = Cap[u];
            }
        } else {
            FCap[u] = 0.0;
            if (tandem)
                FCap[u + 1] = 0.0;
        }
        FPackCompCap += FCap[u] + (tandem ? FCap[u + 1] : 0.0);
    }
    // Averages over units, not models: a single at 100 with a tandem at 100 and 50 gives 250 / 3 =
    // 83.3 %.
    FPackCompCap /= FPackModel->NCompressors();
    // The negated comparison also catches a NaN sum, which a test for <= 0 would let through.
    if (!(FPerf.VDisp > 0.0)) {
        ClearResults();
        return result;
    }

    // Has to precede the steps below, which read the suction and discharge pressures from FP.
    const double Tbub = SubcriticalPressures(Te, TdSat, Tc, DpSuc, DpDisc, DpLiq);
    EvaporatorOutlet(Te, DTsh, DTshNonUse);
    FT[sp::CondenserOut] = Tbub - DTsc;

    // Heat exchanger by its effectiveness only.
    const double hMax = R.HTP(FT[sp::CondenserOut], FP[sp::Suction], Vapour, NoGuess);
    // hMax is the suction gas warmed fully to the condenser outlet temperature. EtaT = 0 keeps the
    // suction line enthalpy; EtaT = 0.5 between 400 and 440 kJ/kg gives 420.
    FH[sp::Suction] = (1.0 - EtaT) * FH[sp::SuctionLine] + EtaT * hMax;
    double v0 = 0.0;
    const double s0 = SuctionState(EtaT, v0);
    SubcooledLiquid(Tbub, DpLiq, result);

    const double h1s = IsentropicDischarge(s0, FP[sp::Discharge]);
    SumCompressorCycle(v0, FH[sp::Suction], h1s, cycleCap);
    for (int n = 0; n <= 9; ++n)
        FmDot[static_cast<std::size_t>(n)] = FPerf.mDotComp;
    SetEfficienciesAndDischarge(h1s, FPerf.VDisp, FP[sp::Discharge]);
    Capacities();

    // Heat recovery; point 9 is not written here.
    FQHeatRecovery = 0.0;
    // A TEndHR of -270 or below means no recovery. Limiting the heat to FQc keeps the subtraction
    // below from going negative: 30 kW available against FQc = 25 kW recovers 25 and leaves 0.
    if (TEndHR > -270.0)
        FQHeatRecovery = std::min(
            (FH[sp::CondenserIn] - RecoveredEnthalpy(CelsiusToKelvin(TEndHR), FP[sp::CondenserIn])) * FPerf.mDotComp,
            FQc);
    FQc -= FQHeatRecovery;
    // Called after the subtraction, so the condenser step finds only the heat that recovery left
    // over.
    FinishWithCondenser(CalcCondenser, Tc, QcAdd, CondAmb);
    return result;
}

} // namespace glacimo
