//! Single-stage point of a pack with vapour-injection compressors, rated by
//! pressures at an injection pressure that starts at the geometric mean of
//! suction and discharge pressure.

#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <vector>

namespace glacimo {

using namespace cycle;

TWarnings OrvekCycleCalcStandard::CalcCycleEvi(double Te, double DTsh, double DTshNonUse, double /*TsucCalc*/,
                                               double TdSat, double Tc, double DTsc, double DpSuc, double DpDisc,
                                               double DpLiq, double EtaT, double /*DTshIhx*/, double Volt,
                                               double /*DTrefDesup*/, const TkemDischargeSideAmb& CondAmb,
                                               const TkemCapCombination& Cap, double TEndHR, bool CalcCondenser,
                                               double QcAdd)
{
    FPackModel->UpdateRefrigerant();
    ClearResults();
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    TWarnings result;
    if (!FPackModel->Booster()) TdSat = Tc;
    FTAmbCalc = CondAmb.TAmb + T0C;
    FTdSatCalc = TdSat;
    FTeCalc = Te;
    FTsucCalc = Te + DTsh + DTshNonUse;
    FTcCalc = Tc;
    FEtaTCalc = EtaT;
    FPackCompCap = 0.0;
    if (Tc + T0C > R.TCK()) {
        ClearResults();
        return result;
    }

    // Injection conditions.
    const double TeC = Te - DpSuc;
    const double TdC = TdSat + DpDisc;
    const double Psuc = R.PDewT(TeC + T0C);
    const double Pdisc = R.PDewT(TdC + T0C);
    const double PinjStart = std::sqrt(Psuc * Pdisc);
    const double TinjK = R.TDewP(PinjStart, NoGuess) + DTshNonUse;

    FPerf.VDisp = 0.0;
    const int nModels = FPackModel->NCompModels();
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        const double tandemCap = tandem ? Cap[u + 1] : 0.0;
        FCap[u] = Cap[u];
        if (tandem) FCap[u + 1] = tandemCap;
        if (Cap[u] > 0.001) {
            double Pinj = PinjStart;
            double DTshSuc = DTsh + DTshNonUse;
            comp.CompEfficiency(Psuc, Pdisc, Pinj, TinjK, Cap[u], tandemCap, Volt, DTshSuc);
            if (FailedRating(comp.Perf().VDisp)) {
                FCap[u] = 0.0;
                if (tandem) FCap[u + 1] = 0.0;
            } else {
                FPerf.VDisp += comp.Perf().VDisp;
                cycleCap[u] = Cap[u];
            }
        } else {
            FCap[u] = 0.0;
            if (tandem) FCap[u + 1] = 0.0;
        }
        FPackCompCap += FCap[u] + (tandem ? FCap[u + 1] : 0.0);
    }
    FPackCompCap /= FPackModel->NCompressors();
    if (!(FPerf.VDisp > 0.0)) {
        ClearResults();
        return result;
    }

    // Pressures, evaporator and suction line, condenser outlet.
    const double P7 = R.PDewT(Te + T0C);
    const double P8 = DpSuc > 0.01 ? R.PDewT(Te + T0C - DpSuc) : P7;
    const double P0 = P8;
    const double P2 = R.PDewT(TdSat + T0C);
    const double P1 = DpDisc > 0.01 ? R.PDewT(TdSat + T0C + DpDisc) : P2;
    const double Pc = R.PDewT(Tc + T0C);
    const double Tbub = R.TBubP(Pc, NoGuess);
    const double P5 = DpLiq > 0.01 ? R.PBubT(Tbub - DpLiq) : Pc;
    FP[0] = P0;
    FP[1] = P1;
    FP[2] = P2;
    FP[3] = FP[4] = Pc;
    FP[5] = P5;
    FP[6] = FP[7] = P7;
    FP[8] = P8;
    FP[9] = P2;
    FPSuc = P0;
    FPDisc = P1;
    FPLiq = Pc;
    FT[7] = Te + T0C + DTsh;
    FH[7] = R.HTP(FT[7], P7, Vapour, NoGuess);
    FT[8] = FT[7] + DTshNonUse;
    FH[8] = IsZero(DTshNonUse) ? FH[7] : R.HTP(FT[8], P8, Vapour, NoGuess);
    FT[3] = Tbub - DTsc;

    // Heat exchanger by its effectiveness only.
    const double hMax = R.HTP(FT[3], P0, Vapour, NoGuess);
    FH[0] = (1.0 - EtaT) * FH[8] + EtaT * hMax;
    double v0 = 0.0;
    R.TVHP(FH[0], P0, FT[0], v0, Vapour, NoGuess, NoGuess);
    FEtaTCalc = EtaT;
    FTsucCalc = FT[0] - T0C;
    const double s0 = R.STV(FT[0], v0, Vapour);

    FH[3] = R.HBubT(FT[3], NoGuess);
    FH[4] = FH[3] + FH[8] - FH[0];
    FH[5] = FH[6] = FH[4];
    FT[4] = R.TBubH(FH[4], NoGuess);
    FTliq = FT[4] - T0C;
    if (DpLiq > 0.01) {
        const double P4sat = R.PBubT(FT[4]);
        if (P4sat > P5) {
            result.Include(wFlashGas);
            FDpLiqMax = Tbub - R.TBubP(P4sat, NoGuess);
        }
    }

    double T1s = 0.0;
    double v1s = 0.0;
    R.TVSP(s0, P1, T1s, v1s, Vapour, NoGuess, NoGuess);
    const double h1s = R.HTV(T1s, v1s, Vapour);
    SumCompressorCycle(v0, FH[0], h1s, cycleCap);
    for (int n = 0; n <= 9; ++n) FmDot[static_cast<std::size_t>(n)] = FPerf.mDotComp;
    SetEfficienciesAndDischarge(h1s, FPerf.VDisp, P1);

    FQe = (FH[7] - FH[4]) * FPerf.mDotComp;
    FQeStar = (FH[0] - FH[4]) * FPerf.mDotComp;
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    FQc = FPerf.WComp + FQeStar - FPerf.QComp;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);
    if (std::isnan(FCOP)) FCOP = FCOPStar = 0.0;

    FQDesup = 0.0;
    FQHeatRecovery = 0.0;
    if (TEndHR > -270.0) {
        const double T9 = TEndHR + T0C;
        const double Td = R.TDewP(P2, NoGuess);
        double h9 = 0.0;
        if (SameValue(T9, Td))
            h9 = R.HBubP(P2, NoGuess, NoGuess);
        else if (T9 > Td)
            h9 = R.HTP(T9, P2, Vapour, NoGuess);
        else
            h9 = R.HBubT(T9, NoGuess);
        FQHeatRecovery = std::min((FH[2] - h9) * FPerf.mDotComp, FQc);
    }
    FQc -= FQHeatRecovery;
    if (ClearResultsIfUndefined()) return result;

    if (CalcCondenser) FPackModel->Condenser().CalcCondenser(Tc, FQc + QcAdd, CondAmb, true);
    FCOSP = DivOrZero(FQe, FPackModel->Condenser().WCond() + FPerf.WComp);
    return result;
}

} // namespace glacimo
