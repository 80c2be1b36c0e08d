#include "calculation/cycles/OrvekCycleCalcStandard.h"

#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "components/pack/CompressorPackModel.h"

#include <cmath>
#include <string>
#include <vector>

namespace glacimo {

using namespace cycle;

OrvekCycleCalcStandard::OrvekCycleCalcStandard(TkemCompressorPackModel& APackModel) : OrvekCycleCalc(APackModel) {}

void OrvekCycleCalcStandard::StoreResults(TkemPackResults& PackResults) const { StoreResultsDefault(PackResults); }

double OrvekCycleCalcStandard::PartLoadDropFactor(const TkemCapCombination& Cap) const
{
    double running = 0.0;
    double total = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        const double V100 = FPackModel->GetCompressor(i).V_disp_100();
        running += Cap[static_cast<std::size_t>(i)] / 100.0 * V100;
        total += V100;
    }
    // A pack without swept volume stops at its rating; leave the drops as given.
    if (IsZero(total)) return 1.0;
    return std::pow(std::max(running / total, 0.0), 1.8);
}

namespace {

//! Raises ESolverError when Cap holds fewer entries than the pack has units.
void CheckCapacities(const TkemCompressorPackModel& pack, const TkemCapCombination& Cap, const char* operation)
{
    if (Cap.size() < static_cast<std::size_t>(pack.NCompressors()))
        throw ESolverError(std::string(operation) + ": " + std::to_string(Cap.size()) +
                           " capacities for a pack of " + std::to_string(pack.NCompressors()) + " compressors");
}

} // namespace

void OrvekCycleCalcStandard::SumCompressorCycle(double v0, double h0, double h1s, const std::vector<double>& cycleCap)
{
    FPerf.VSuc = FPerf.mDotComp = FPerf.WComp = FPerf.QComp = FPerf.I = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        comp.CalcCompCycle(v0, h0, h1s, cycleCap[static_cast<std::size_t>(i)]);
        FPerf.VSuc += comp.Perf().VSuc;
        FPerf.WComp += comp.Perf().WComp;
        FPerf.WFan += comp.Perf().WFan;
        FPerf.mDotComp += comp.Perf().mDotComp;
        FPerf.QComp += comp.Perf().QComp;
        FPerf.I += comp.Perf().I;
    }
}

bool OrvekCycleCalcStandard::PointConditions(double Te, double DTsh, double DTshNonUse, double& TdSat, double Tc,
                                             double EtaT, const TkemDischargeSideAmb& CondAmb)
{
    if (!FPackModel->Booster()) TdSat = Tc;
    FTAmbCalc = CondAmb.TAmb + T0C;
    FTdSatCalc = TdSat;
    FTeCalc = Te;
    FTsucCalc = Te + DTsh + DTshNonUse;
    FTcCalc = Tc;
    FEtaTCalc = EtaT;
    FPackCompCap = 0.0;
    // No condensing above the critical point.
    if (Tc + T0C > FPackModel->Refrig().TCK()) {
        ClearResults();
        return false;
    }
    return true;
}

void OrvekCycleCalcStandard::SetPackEfficiencies(double h1s, double VDispRef)
{
    bool ok = true;
    const double etaVol = GuardedDiv(FPerf.VSuc, VDispRef, ok);
    const double etaIs = GuardedDiv((h1s - FH[0]) * FPerf.mDotComp, FPerf.WComp, ok);
    const double fQ = GuardedDiv(FPerf.QComp, FPerf.WComp, ok) * 100.0;
    FPerf.EtaVol = ok ? etaVol : 0.0;
    FPerf.EtaIs = ok ? etaIs : 0.0;
    FPerf.fQ = ok ? fQ : 0.0;
}

void OrvekCycleCalcStandard::SetEfficienciesAndDischarge(double h1s, double VDispRef, double P1)
{
    SetPackEfficiencies(h1s, VDispRef);

    FH[1] = FH[0] + DivOrZero(h1s - FH[0], FPerf.EtaIs) * (1.0 - FPerf.fQ / 100.0);
    double v1 = 0.0;
    FPackModel->Refrig().TVHP(FH[1], P1, FT[1], v1, Vapour, NoGuess, NoGuess);
    FTDisc = FT[1] - T0C;
    FH[2] = FH[1];
}

double OrvekCycleCalcStandard::SubcriticalPressures(double Te, double TdSat, double Tc, double DpSuc, double DpDisc,
                                                    double DpLiq)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double P7 = R.PDewT(Te + T0C);
    const double P8 = DpSuc > 0.01 ? R.PDewT(Te + T0C - DpSuc) : P7;
    const double P2 = R.PDewT(TdSat + T0C);
    const double P1 = DpDisc > 0.01 ? R.PDewT(TdSat + T0C + DpDisc) : P2;
    const double Pc = R.PDewT(Tc + T0C);
    const double Tbub = R.TBubP(Pc, NoGuess);
    FP[0] = FP[8] = P8;
    FP[1] = P1;
    FP[2] = FP[9] = P2;
    FP[3] = FP[4] = Pc;
    FP[5] = DpLiq > 0.01 ? R.PBubT(Tbub - DpLiq) : Pc;
    FP[6] = FP[7] = P7;
    FPSuc = FP[0];
    FPDisc = P1;
    FPLiq = Pc;
    return Tbub;
}

void OrvekCycleCalcStandard::EvaporatorOutlet(double Te, double DTsh, double DTshNonUse)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FT[7] = Te + T0C + DTsh;
    FH[7] = R.HTP(FT[7], FP[7], Vapour, NoGuess);
    FT[8] = FT[7] + DTshNonUse;
    FH[8] = IsZero(DTshNonUse) ? FH[7] : R.HTP(FT[8], FP[8], Vapour, NoGuess);
}

double OrvekCycleCalcStandard::SuctionState(double EtaT, double& v0)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    R.TVHP(FH[0], FP[0], FT[0], v0, Vapour, NoGuess, NoGuess);
    FEtaTCalc = EtaT;
    FTsucCalc = FT[0] - T0C;
    return R.STV(FT[0], v0, Vapour);
}

void OrvekCycleCalcStandard::SubcooledLiquid(double Tbub, double DpLiq, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FH[3] = R.HBubT(FT[3], NoGuess);
    FH[4] = FH[3] + FH[8] - FH[0];
    FH[5] = FH[6] = FH[4];
    FT[4] = R.TBubH(FH[4], NoGuess);
    FTliq = FT[4] - T0C;
    // Flash gas when the liquid line drops below the liquid's own bubble pressure.
    if (DpLiq > 0.01) {
        const double P4sat = R.PBubT(FT[4]);
        if (P4sat > FP[5]) {
            result.Include(wFlashGas);
            FDpLiqMax = Tbub - R.TBubP(P4sat, NoGuess);
        }
    }
}

double OrvekCycleCalcStandard::IsentropicDischarge(double s0, double P1) const
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    double T1s = 0.0;
    double v1s = 0.0;
    R.TVSP(s0, P1, T1s, v1s, Vapour, NoGuess, NoGuess);
    return R.HTV(T1s, v1s, Vapour);
}

void OrvekCycleCalcStandard::Capacities()
{
    FQe = (FH[7] - FH[4]) * FPerf.mDotComp;
    FQeStar = (FH[0] - FH[4]) * FPerf.mDotComp;
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    FQc = FPerf.WComp + FQeStar - FPerf.QComp;
    FQDesup = 0.0;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);
    if (std::isnan(FCOP)) FCOP = FCOPStar = 0.0;
}

double OrvekCycleCalcStandard::RecoveredEnthalpy(double T9, double P2) const
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double Td = R.TDewP(P2, NoGuess);
    if (SameValue(T9, Td)) return R.HBubP(P2, NoGuess, NoGuess);
    if (T9 > Td) return R.HTP(T9, P2, Vapour, NoGuess);
    return R.HBubT(T9, NoGuess);
}

bool OrvekCycleCalcStandard::FinishWithCondenser(bool CalcCondenser, double Tc, double QcAdd,
                                                 const TkemDischargeSideAmb& CondAmb)
{
    if (ClearResultsIfUndefined()) return false;
    if (CalcCondenser) FPackModel->Condenser().CalcCondenser(Tc, FQc + QcAdd, CondAmb, true);
    FCOSP = DivOrZero(FQe, FPackModel->Condenser().WCond() + FPerf.WComp);
    return true;
}

TWarnings OrvekCycleCalcStandard::CalcCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc, double TdSat,
                                            double Tc, double DTsc, double DpSuc, double DpDisc, double DpLiq,
                                            double EtaT, double DTshIhx, double Volt, double DTrefDesup,
                                            const TkemDischargeSideAmb& CondAmb, const TkemCapCombination& Cap,
                                            bool CalcQDesup, bool ConvSpeedCap, bool DpSucV, bool DpDiscV,
                                            bool DpLiqV, double TEndHR, bool CalcCondenser, double QcAdd)
{
    FPackModel->UpdateRefrigerant();
    FitCapacityArrays("OrvekCycleCalcStandard::CalcCycle");
    CheckCapacities(*FPackModel, Cap, "OrvekCycleCalcStandard::CalcCycle");
    ClearResults();

    if (FPackModel->Transcritical() && !FPackModel->IgnoreTranscritical()) {
        // The caller passes a transcritical rating condition: Tc holds the
        // gas-cooler pressure in bar and DTsc the outlet temperature in °C.
        // A condensing unit reads that slot as its ambient instead and
        // reports its own gas-cooler state from its rating.
        const double X = FPackModel->CondensingUnit() ? CondAmb.Tdry : Tc;
        const double Tgo = FPackModel->CondensingUnit() ? X - DTsc : DTsc;
        return CalcCycleTranscritical(Cap, Te, DTsh, DTshNonUse, TsucCalc, X, Tgo, DpSuc, DpDisc, EtaT, DTshIhx,
                                      Volt, DTrefDesup, ConvSpeedCap, DpSucV, DpDiscV);
    }
    if (FPackModel->VapourInjection())
        return CalcCycleEvi(Te, DTsh, DTshNonUse, TsucCalc, TdSat, Tc, DTsc, DpSuc, DpDisc, DpLiq, EtaT, DTshIhx,
                            Volt, DTrefDesup, CondAmb, Cap, TEndHR, CalcCondenser, QcAdd);
    if (FPackModel->HotgasByPass())
        return CalcCycleHotGasByPass(Te, DTsh, DTshNonUse, TsucCalc, TdSat, Tc, DTsc, DTrefDesup, CondAmb, Cap,
                                     CalcCondenser, QcAdd);

    const TRefrigerantWrapper& R = FPackModel->Refrig();
    TWarnings result;
    if (!PointConditions(Te, DTsh, DTshNonUse, TdSat, Tc, EtaT, CondAmb)) return result;

    if (DpSucV || DpDiscV || DpLiqV) {
        const double f = PartLoadDropFactor(Cap);
        if (DpSucV) DpSuc *= f;
        if (DpDiscV) DpDisc *= f;
        if (DpLiqV) DpLiq *= f;
    }

    // Ratings at the saturation temperatures after the line losses.
    FPerf.VDisp = 0.0;
    double sumVmax = 0.0;
    const double TeC = Te - DpSuc;
    const double TcC = FPackModel->Transcritical() ? R.PDewT(TdSat + DpDisc + T0C) / PaPerBar : TdSat + DpDisc;
    double DTshC = FTsucCalc - Te;
    const int nModels = FPackModel->NCompModels();
    // Capacity handed to the cycle recalculation: 0 for a compressor that is
    // off or whose rating gave no swept volume.
    std::vector<double> cycleCap(static_cast<std::size_t>(nModels), 0.0);
    for (int i = 0; i < nModels; ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        const double tandemCap = tandem ? Cap[u + 1] : 0.0;
        FCap[u] = Cap[u];
        if (tandem) FCap[u + 1] = tandemCap;
        double Vmax = 0.0;
        bool failed = false;
        if (ConvSpeedCap) {
            comp.CompEfficiency(TeC, TcC, DTshC, 0.0, comp.MaxCapacity(), tandemCap, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wOutOfEnvelope);
                failed = true;
            } else {
                Vmax = comp.Perf().VDisp;
                sumVmax += Vmax;
            }
        }
        if (!failed && Cap[u] > 0.001) {
            comp.CompEfficiency(TeC, TcC, DTshC, 0.0, Cap[u], tandemCap, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wOutOfEnvelope);
                failed = true;
            } else {
                FPerf.VDisp += comp.Perf().VDisp;
                cycleCap[u] = Cap[u];
                if (ConvSpeedCap) {
                    FCap[u] = comp.Perf().VDisp / Vmax * 100.0;
                    FPackCompCap += comp.Perf().VDisp;
                } else {
                    FPackCompCap += FCap[u] + tandemCap;
                }
            }
        }
        // A compressor that is off or could not be rated reports no capacity.
        if (failed || Cap[u] <= 0.001) {
            FCap[u] = 0.0;
            if (tandem) FCap[u + 1] = 0.0;
        }
    }
    if (ConvSpeedCap && !IsZero(sumVmax))
        FPackCompCap = FPackCompCap / sumVmax * 100.0;
    else
        FPackCompCap = FPackCompCap / FPackModel->NCompressors();

    if (!(FPerf.VDisp > 0.0)) {
        ClearResults();
        return result;
    }

    const double Tbub = SubcriticalPressures(Te, TdSat, Tc, DpSuc, DpDisc, DpLiq);
    EvaporatorOutlet(Te, DTsh, DTshNonUse);
    FT[3] = Tbub - DTsc;

    // Suction-gas heat exchanger: the suction gas can at most reach the
    // liquid temperature; a required superheat gain sets the effectiveness.
    const double hMax = R.HTP(FT[3], FP[0], Vapour, NoGuess);
    const double T0req = FT[8] + DTshIhx;
    if (!IsZero(DTshIhx) && T0req < FT[3]) {
        FH[0] = R.HTP(T0req, FP[0], Vapour, NoGuess);
        EtaT = (FH[0] - FH[8]) / (hMax - FH[8]);
    } else {
        FH[0] = (1.0 - EtaT) * FH[8] + EtaT * hMax;
    }
    double v0 = 0.0;
    const double s0 = SuctionState(EtaT, v0);
    SubcooledLiquid(Tbub, DpLiq, result);

    const double h1s = IsentropicDischarge(s0, FP[1]);
    SumCompressorCycle(v0, FH[0], h1s, cycleCap);
    for (int n = 0; n <= 9; ++n) FmDot[static_cast<std::size_t>(n)] = FPerf.mDotComp;
    SetEfficienciesAndDischarge(h1s, FPerf.VDisp, FP[1]);

    Capacities();
    FQLiqSubc = (FH[0] - FH[8]) * FPerf.mDotComp;
    const double P2 = FP[2];
    if (CalcQDesup) FQDesup = (FH[2] - R.HDewP(P2, NoGuess, NoGuess)) * FPerf.mDotComp;

    // Heat recovery from the discharge gas.
    FQHeatRecovery = 0.0;
    if (!CalcQDesup && DTrefDesup > 0.1) {
        const double Td = R.TDewP(P2, NoGuess);
        FT[9] = FT[1] - DTrefDesup > Td ? FT[1] - DTrefDesup : Td;
        FH[9] = R.HTP(FT[9], P2, Vapour, NoGuess);
        FQHeatRecovery = std::min((FH[2] - FH[9]) * FPerf.mDotComp, FQc);
    } else if (TEndHR > -270.0) {
        FT[9] = TEndHR + T0C;
        FH[9] = RecoveredEnthalpy(FT[9], P2);
        FQHeatRecovery = std::min((FH[2] - FH[9]) * FPerf.mDotComp, FQc);
    } else {
        FH[9] = FH[2];
    }
    FQc -= FQHeatRecovery;

    FinishWithCondenser(CalcCondenser, Tc, QcAdd, CondAmb);
    return result;
}

} // namespace glacimo
