//! Single-stage point of a pack that bypasses hot gas instead of unloading:
//! every running compressor at full load, the requested capacity share of
//! the pack scaling the useful evaporator capacity.

#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <vector>

namespace glacimo {

namespace sp = state_points::single_stage;

using namespace cycle;

// Keeps two views of the load apart: cycleCap holds 100 for each running unit and drives the mass
// flow, while the requested Cap values only form the pack share that scales FQe. Line losses and
// the heat exchanger are left out.
TWarnings OrvekCycleCalcStandard::CalcCycleHotGasByPass(double Te, double DTsh, double DTshNonUse, double /*TsucCalc*/,
                                                        double TdSat, double Tc, double DTsc, double /*DTrefDesup*/,
                                                        const TkemDischargeSideAmb& CondAmb,
                                                        const TkemCapCombination& Cap, bool CalcCondenser, double QcAdd)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    if (!PointConditions(Te, DTsh, DTshNonUse, TdSat, Tc, 0.0, CondAmb))
        return {};

    // Ratings at full load; the bypass, not the compressor, follows the load.
    FPerf.VDisp = 0.0;
    double sumV100 = 0.0;
    // A transcritical pack hands the rating a pressure in bar in place of the saturated
    // temperature in °C.
    const double TcC = FPackModel->Transcritical() ? PaToBar(R.PDewT(CelsiusToKelvin(TdSat))) : TdSat;
    const int nModels = FPackModel->NCompModels();
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        FCap[u] = Cap[u];
        if (Cap[u] > 0.001) {
            comp.CompEfficiency(Te, TcC, 100.0, 100.0, 400.0);
            if (FailedRating(comp.Perf().VDisp)) {
                FCap[u] = 0.0;
            } else {
                // Weighted by the requested capacity, although the rating itself is for full load;
                // sumV100 collects the unweighted counterpart.
                FPerf.VDisp += Cap[u] / 100.0 * comp.Perf().VDisp;
                sumV100 += comp.V_disp_100();
                cycleCap[u] = 100.0;
            }
        } else {
            FCap[u] = 0.0;
        }
    }
    if (!(FPerf.VDisp > 0.0)) {
        ClearResults();
        return {};
    }
    // Two units of 0.01 m3/s each, requested at 100 and 40 %, give 0.014 / 0.02 = 70 %.
    FPackCompCap = DivOrZero(FPerf.VDisp, sumV100) * 100.0;

    const double P7 = R.PDewT(CelsiusToKelvin(Te));
    const double P2 = R.PDewT(CelsiusToKelvin(TdSat));
    const double Pc = R.PDewT(CelsiusToKelvin(Tc));
    const double Tbub = R.TBubP(Pc, NoGuess);
    FP[sp::Suction] = FP[sp::EvapIn] = FP[sp::EvapOut] = FP[sp::SuctionLine] = P7;
    FP[sp::Discharge] = FP[sp::CondenserIn] = P2;
    // The high side has two levels: discharge follows TdSat, while condenser outlet and liquid
    // follow Tc, so the two differ whenever these temperatures do.
    FP[sp::CondenserOut] = FP[sp::LiquidAfterHx] = FP[sp::LiquidLine] = Pc;
    FPSuc = P7;
    FPDisc = P2;
    FPLiq = Pc;

    FT[sp::EvapOut] = CelsiusToKelvin(Te) + DTsh;
    FT[sp::SuctionLine] = FT[sp::EvapOut] + DTshNonUse;
    FT[sp::Suction] = FT[sp::SuctionLine];
    FT[sp::CondenserOut] = Tbub - DTsc;
    FTsucCalc = KelvinToCelsius(FT[sp::Suction]);
    FTliq = KelvinToCelsius(FT[sp::CondenserOut]);

    // The volume is found first, and enthalpy and entropy are then both taken from the same
    // temperature and volume, so they describe one consistent state.
    const double v0 = R.VTP(FT[sp::Suction], P7, Vapour, NoGuess);
    FH[sp::Suction] = R.HTV(FT[sp::Suction], v0, Vapour);
    const double s0 = R.STV(FT[sp::Suction], v0, Vapour);
    FH[sp::CondenserOut] = R.HBubT(FT[sp::CondenserOut], NoGuess);

    const double h1s = IsentropicDischarge(s0, P2);

    FH[sp::SuctionLine] = FH[sp::Suction];
    // With no more than 0.01 K of non-useful superheat, the evaporator outlet takes the suction
    // enthalpy itself, so the two match exactly.
    FH[sp::EvapOut] = DTshNonUse > 0.01 ? R.HTP(FT[sp::EvapOut], P7, Vapour, NoGuess) : FH[sp::Suction];
    FH[sp::LiquidAfterHx] = FH[sp::LiquidLine] = FH[sp::EvapIn] = FH[sp::CondenserOut];

    SumCompressorCycle(v0, FH[sp::Suction], h1s, cycleCap);

    // The bypassed hot gas lowers the useful capacity to the requested share.
    const double QeFull = (FH[sp::EvapOut] - FH[sp::LiquidAfterHx]) * FPerf.mDotComp;
    FQe = QeFull * FPackCompCap / 100.0;
    // The inlet enthalpy at which the full flow yields only FQe. With 430 kJ/kg at the outlet, 230
    // in the liquid and 0.1 kg/s, the full 20 kW at 70 % becomes 14 kW, and hBypass is 430 - 140 =
    // 290 kJ/kg.
    const double hBypass = FH[sp::EvapOut] - DivOrZero(FQe, FPerf.mDotComp);

    // Takes sumV100 instead of FPerf.VDisp because the mass flow was summed at full load; the
    // reduced displacement would not belong to that flow.
    SetEfficienciesAndDischarge(h1s, sumV100, P2);

    FQeStar = (FH[sp::Suction] - hBypass) * FPerf.mDotComp;
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    // Energy balance of the pack: 15 kW FQeStar plus 8 kW power, less 0.8 kW compressor loss at fQ
    // = 10, rejects 22.2 kW.
    FQc = FPerf.WComp + FQeStar - FPerf.QComp;
    FQDesup = 0.0;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);
    // On false the method ends before FCap is overwritten with the pack share.
    if (!FinishWithCondenser(CalcCondenser, Tc, QcAdd, CondAmb))
        return {};

    // Each running compressor reports the pack's effective share.
    for (double& c : FCap)
        if (c > 0.0)
            c = FPackCompCap;
    return {};
}

} // namespace glacimo
