//! Single-stage point of a pack that bypasses hot gas instead of unloading:
//! every running compressor at full load, the requested capacity share of
//! the pack scaling the useful evaporator capacity.

#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "components/pack/CompressorPackModel.h"

#include <vector>

namespace glacimo {

using namespace cycle;

TWarnings OrvekCycleCalcStandard::CalcCycleHotGasByPass(double Te, double DTsh, double DTshNonUse,
                                                        double /*TsucCalc*/, double TdSat, double Tc, double DTsc,
                                                        double /*DTrefDesup*/, const TkemDischargeSideAmb& CondAmb,
                                                        const TkemCapCombination& Cap, bool CalcCondenser,
                                                        double QcAdd)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    if (!PointConditions(Te, DTsh, DTshNonUse, TdSat, Tc, 0.0, CondAmb)) return {};

    // Ratings at full load; the bypass, not the compressor, follows the load.
    FPerf.VDisp = 0.0;
    double sumV100 = 0.0;
    const double TcC = FPackModel->Transcritical() ? R.PDewT(TdSat + T0C) / PaPerBar : TdSat;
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
    FPackCompCap = DivOrZero(FPerf.VDisp, sumV100) * 100.0;

    const double P7 = R.PDewT(Te + T0C);
    const double P2 = R.PDewT(TdSat + T0C);
    const double Pc = R.PDewT(Tc + T0C);
    const double Tbub = R.TBubP(Pc, NoGuess);
    FP[0] = FP[6] = FP[7] = FP[8] = P7;
    FP[1] = FP[2] = P2;
    FP[3] = FP[4] = FP[5] = Pc;
    FPSuc = P7;
    FPDisc = P2;
    FPLiq = Pc;

    FT[7] = Te + T0C + DTsh;
    FT[8] = FT[7] + DTshNonUse;
    FT[0] = FT[8];
    FT[3] = Tbub - DTsc;
    FTsucCalc = FT[0] - T0C;
    FTliq = FT[3] - T0C;

    const double v0 = R.VTP(FT[0], P7, Vapour, NoGuess);
    FH[0] = R.HTV(FT[0], v0, Vapour);
    const double s0 = R.STV(FT[0], v0, Vapour);
    FH[3] = R.HBubT(FT[3], NoGuess);

    const double h1s = IsentropicDischarge(s0, P2);

    FH[8] = FH[0];
    FH[7] = DTshNonUse > 0.01 ? R.HTP(FT[7], P7, Vapour, NoGuess) : FH[0];
    FH[4] = FH[5] = FH[6] = FH[3];

    SumCompressorCycle(v0, FH[0], h1s, cycleCap);

    // The bypassed hot gas lowers the useful capacity to the requested share.
    const double QeFull = (FH[7] - FH[4]) * FPerf.mDotComp;
    FQe = QeFull * FPackCompCap / 100.0;
    const double hBypass = FH[7] - DivOrZero(FQe, FPerf.mDotComp);

    SetEfficienciesAndDischarge(h1s, sumV100, P2);

    FQeStar = (FH[0] - hBypass) * FPerf.mDotComp;
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    FQc = FPerf.WComp + FQeStar - FPerf.QComp;
    FQDesup = 0.0;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);
    if (!FinishWithCondenser(CalcCondenser, Tc, QcAdd, CondAmb)) return {};

    // Each running compressor reports the pack's effective share.
    for (double& c : FCap)
        if (c > 0.0) c = FPackCompCap;
    return {};
}

} // namespace glacimo
