//! Full-load point of a single-stage pack from saturated states.

#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <vector>

namespace glacimo {

using namespace cycle;

void OrvekCycleCalcStandard::CalcCycle100Simple(double Te, double DTsh, double Tc, double DTsc)
{
    FitCapacityArrays("OrvekCycleCalcStandard::CalcCycle100Simple");
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FTeCalc = Te;
    FTcCalc = Tc;
    FPackCompCap = 0.0;
    FPerf.VDisp = 0.0;
    const int nModels = FPackModel->NCompModels();
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        FCap[u] = 100.0;
        comp.CompEfficiency(Te, Tc, 100.0, 100.0, 400.0);
        if (FailedRating(comp.Perf().VDisp)) {
            FCap[u] = 0.0;
            continue;
        }
        cycleCap[u] = 100.0;
        FPerf.VDisp += comp.Perf().VDisp;
        FPackCompCap += 100.0;
    }
    FPackCompCap = DivOrZero(FPackCompCap, FPackModel->NCompressors());

    const double P7 = R.PDewT(Te + T0C);
    const double P2 = R.PDewT(Tc + T0C);
    const double Tbub = R.TBubP(P2, NoGuess);
    FP[0] = FP[6] = FP[7] = FP[8] = P7;
    FP[1] = FP[2] = FP[3] = FP[4] = FP[5] = P2;
    FPSuc = P7;
    FPDisc = P2;
    FPLiq = P2;

    FT[7] = Te + T0C + DTsh;
    FH[7] = R.HTP(FT[7], P7, Vapour, NoGuess);
    FT[8] = FT[7];
    FH[8] = FH[7];
    FT[3] = Tbub - DTsc;
    FH[0] = FH[8];
    double v0 = 0.0;
    R.TVHP(FH[0], P7, FT[0], v0, Vapour, NoGuess, NoGuess);
    FTsucCalc = FT[0] - T0C;
    const double s0 = R.STV(FT[0], v0, Vapour);
    FH[3] = R.HBubT(FT[3], NoGuess);
    FH[4] = FH[3] + FH[8] - FH[0];
    FTliq = R.TBubH(FH[4], NoGuess) - T0C;
    FH[5] = FH[6] = FH[4];

    const double h1s = IsentropicDischarge(s0, P2);
    SumCompressorCycle(v0, FH[0], h1s, cycleCap);
    SetPackEfficiencies(h1s, FPerf.VDisp);
    // No discharge temperature is computed here.
    FH[1] = FH[0] + DivOrZero(h1s - FH[0], FPerf.EtaIs) * (1.0 - FPerf.fQ / 100.0);
    FH[2] = FH[1];

    Capacities();
    FQHeatRecovery = 0.0;
    FCOSP = DivOrZero(FQe, FPackModel->Condenser().WCond() + FPerf.WComp);
    ClearResultsIfUndefined();
}

} // namespace glacimo
