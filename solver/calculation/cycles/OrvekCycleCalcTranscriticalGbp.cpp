//! One operating point of the booster's MT pack: the pressures and fixed
//! states, the ratings, the two receiver and suction balances, compression,
//! the intermediate stage, capacities and heat recovery.

#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"

#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo {

using namespace cycle;

OrvekCycleCalcTranscriticalGbp::OrvekCycleCalcTranscriticalGbp(TkemCompressorPackModel& APackModel)
    : OrvekCycleCalc(APackModel)
{
}

void OrvekCycleCalcTranscriticalGbp::StoreResults(TkemPackResults& PackResults) const
{
    StoreResultsDefault(PackResults);
}

namespace {

//! Rating and balances of a point repeat until the LT and air-conditioning
//! shares of the suction gas agree within ShareTolerance with those the
//! rating used, or until a pass moves the rating superheat by no more than
//! SuperheatTolerance_K; at most MaxRatingPasses passes.
constexpr double ShareTolerance = 1e-5;
constexpr double SuperheatTolerance_K = 0.01;
constexpr int MaxRatingPasses = 10;

//! Temperature of a state given by enthalpy and pressure on the given root.
//! Units: J/kg, Pa, K.
double TOfHP(const TRefrigerantWrapper& R, double h, double p, unsigned char root)
{
    double T = 0.0;
    double v = 0.0;
    R.TVHP(h, p, T, v, root, NoGuess, NoGuess);
    return T;
}

//! Temperature at (h, p) below the critical pressure: the saturation
//! temperature between the bubble and dew enthalpies (hBub, hDew), else the
//! liquid or vapour state. Units: J/kg, Pa, K.
double TOfHPSubcritical(const TRefrigerantWrapper& R, double h, double p, double hBub, double hDew)
{
    if (h >= hBub - 1e-9 * std::fabs(hBub) && h <= hDew + 1e-9 * std::fabs(hDew)) return R.TDewP(p, NoGuess);
    return TOfHP(R, h, p, h < hBub ? Liquid : Vapour);
}

} // namespace

TWarnings OrvekCycleCalcTranscriticalGbp::CalcCycle(double Te, double DTsh, double DTshNonUse, double QeAC,
                                                    double TeAC, double DTshIT, double DTshNonUseIT,
                                                    double /*TsucCalc*/, double Pgc, double Tgo, double TInterm,
                                                    double EtaT, double Volt, double QScCommonLiquidLine,
                                                    double hDiscLT, double hLtEvOut, double QeLT, double TDiscMax,
                                                    const TkemCapCombination& Cap, double TEndHR,
                                                    TIntermediateLoad IntermLoad, bool ConvSpeedCap)
{
    static const char* const operation = "OrvekCycleCalcTranscriticalGbp::CalcCycle";
    FitCapacityArrays(operation);
    if (Cap.size() < static_cast<std::size_t>(FPackModel->NCompressors()))
        throw ESolverError(std::string(operation) + ": " + std::to_string(Cap.size()) + " capacities for a pack of " +
                           std::to_string(FPackModel->NCompressors()) + " compressors");
    // Every point starts from cleared results, so no state point of an
    // earlier point survives; mass flows and shares stay as starting values.
    ClearResults();
    FUnsettled = false;

    const TRefrigerantWrapper& R = FPackModel->Refrig();
    TWarnings result;
    const double TeK = Te + T0C;
    FTdSatCalc = Tgo;
    FTeCalc = Te;
    Fp_suc = R.PDewT(TeK);

    // The receiver must lie above the evaporators it feeds.
    if (!(TInterm > Te)) {
        TInterm = Te + 1.0;
        result.Include(wFlashTankPressureLimited);
    }
    if (IntermLoad == TIntermediateLoad::AC && !(TInterm > TeAC)) {
        TInterm = TeAC + 1.0;
        result.Include(wFlashTankPressureLimited);
    }

    FTcCalc = Pgc;
    FEtaTCalc = EtaT;
    FPackCompCap = 0.0;
    const bool acLoad = IntermLoad == TIntermediateLoad::AC;
    const double T_it = acLoad ? TeAC : TInterm;
    const double DTsh_it = acLoad ? DTshIT + DTshNonUseIT : DTshNonUseIT;

    // Pressures.
    Fp_gc = Pgc * PaPerBar;
    Fp_rec = R.PDewT(TInterm + T0C);
    Fp_it = R.PDewT(T_it + T0C);
    for (const int i : {0, 6, 7, 8, 12, 13, 18, 19, 20, 21}) FP[static_cast<std::size_t>(i)] = Fp_suc;
    for (const int i : {5, 9, 10, 11, 17}) FP[static_cast<std::size_t>(i)] = Fp_rec;
    for (const int i : {1, 2, 3, 4, 14, 15, 16}) FP[static_cast<std::size_t>(i)] = Fp_gc;
    FP[23] = Fp_it;
    if (acLoad) FP[24] = FP[25] = Fp_it;
    if (Fp_gc > R.PMax() || Fp_gc < Fp_suc) {
        ClearResults();
        return result;
    }

    // Fixed states.
    FH[11] = R.HDewP(Fp_rec, NoGuess, NoGuess);
    FH10Bubble = R.HBubP(Fp_rec, NoGuess, NoGuess);
    FH[10] = FH10Bubble;
    FH[21] = FH[10];
    FT[3] = Tgo + T0C;
    FT[9] = FT[10] = FT[11] = TInterm + T0C;
    FT[6] = TeK;
    FT[7] = TeK + DTsh;
    FH[7] = R.HTP(FT[7], Fp_suc, Vapour, NoGuess);
    FT[8] = FT[7] + DTshNonUse;
    FH[8] = IsZero(DTshNonUse) ? FH[7] : R.HTP(FT[8], Fp_suc, Vapour, NoGuess);
    if (acLoad) {
        FT[24] = TeAC + T0C;
        FT[25] = FT[24] + DTshIT;
        FH[25] = R.HTP(FT[25], Fp_it, Vapour, NoGuess);
    }
    FH[3] = R.HTP(FT[3], Fp_gc, Liquid, R.VTP(FT[3], Fp_gc, Liquid, NoGuess));
    FH[19] = hDiscLT;
    const double h4g = R.HTP(FT[3], Fp_suc, Vapour, NoGuess);
    FT[23] = T_it + T0C + DTsh_it;
    FH[23] = R.HTP(FT[23], Fp_it, Vapour, NoGuess);

    // Intermediate compressors at full capacity.
    const auto rateItAtFull = [&]() {
        FPerf_it.VDisp = 0.0;
        double DTshRate = DTsh_it;
        for (int i = 0; i < FPackModel->NCompModels_it(); ++i) {
            TkemCompressorModel& comp = FPackModel->GetCompressor_it(i);
            FCap_it[static_cast<std::size_t>(i)] = comp.MaxCapacity();
            comp.CompEfficiency(T_it, Pgc, DTshRate, 0.0, comp.MaxCapacity(), 0.0, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wParallelOutOfenvelope);
            } else {
                FPerf_it.VDisp += comp.Perf().VDisp;
            }
        }
    };
    const TCompressorPerformance itPerfCleared = FPerf_it;
    if (IntermLoad != TIntermediateLoad::None) {
        rateItAtFull();
        if (!(FPerf_it.VDisp > 0.0)) IntermLoad = TIntermediateLoad::None;
    }

    const double phiBypassMin =
        IntermLoad == TIntermediateLoad::Parallel ? std::clamp(FPackModel->MinFlashBypassCap(), 0.0, 1.0) : 1.0;

    // The compressors are rated at the suction superheat of a first balance
    // whose LT and air-conditioning shares come from the flows of the last
    // evaluation. Rating and balances repeat until the shares the second
    // balance settles on are the ones the rating used: the point then depends
    // on its inputs alone, not on the point calculated before it (a pack's
    // searches need a residual without that noise).
    TBoosterMassFlowInputs In;
    double etaTUsed = EtaT;
    const TIntermediateLoad loadAsked = IntermLoad;
    const TWarnings resultBefore = result;
    double ratedSuperheat = 0.0;
    const auto fixedStates = FH;
    for (int pass = 0;; ++pass) {
        // Each pass starts from the fixed states and the intermediate
        // compressors rated at full capacity; only the flows and shares
        // carry over.
        FH = fixedStates;
        double ratedSuperheatStep = 0.0;
        IntermLoad = loadAsked;
        result = resultBefore;
        if (pass > 0 && IntermLoad != TIntermediateLoad::None) {
            FPerf_it = itPerfCleared;
            rateItAtFull();
        }
        FUnsettled = false;
        FPackCompCap = 0.0;
        double phiLtUsed = 0.0;
        double acShareUsed = 0.0;
        // First balance, without limits.
        {
            TBoosterSuctionBalance B;
            B.PhiBypass = phiBypassMin;
            B.AcShare = IntermLoad == TIntermediateLoad::AC && FmDotCond > 0.0 ? FmDotAC / FmDotCond : 0.0;
            acShareUsed = B.AcShare;
            B.PhiLt = FphiLtMix;
            phiLtUsed = B.PhiLt;
            B.H3 = FH[3];
            B.h4g = h4g;
            B.H8 = FH[8];
            B.H11 = FH[11];
            B.H19 = FH[19];
            B.H21 = FH[21];
            B.EtaT = EtaT;
            B.H10 = FH[10];
            if (!CalcSuctionEnthalpy(B))
                throw ESolverError("Suction enthalpy cannot be solved. Probably programmer error");
            FH[0] = B.H0;
            FH[4] = B.H4;
            FH[13] = B.H13;
            FH[20] = B.H20;
            FH[22] = B.H22;
            FH[10] = B.H10;
        }

        // Superheat the balance gives at the compressor inlet, and the suction
        // temperature that full use of the heat exchanger gives.
        // The suction temperature of the previous pass is the start.
        double vSuc = 0.0;
        R.TVHP(FH[0], Fp_suc, FT[0], vSuc, Vapour, FT[0], NoGuess);
        const double DTsh_req = FT[0] - TeK;
        const double h_ihx = EtaT * h4g + (1.0 - EtaT) * FH[22];
        FTsucCalc = TOfHP(R, h_ihx, Fp_suc, Vapour) - T0C;

        // Main compressors.
        FPerf.VDisp = 0.0;
        double sumVmax = 0.0;
        double DTshRate = DTsh_req;
        for (int i = 0; i < FPackModel->NCompModels(); ++i) {
            const auto u = static_cast<std::size_t>(i);
            TkemCompressorModel& comp = FPackModel->GetCompressor(i);
            const bool tandem = comp.CompressorPoly().IsTandemCompressor();
            const double tandemCap = tandem ? Cap[u + 1] : 100.0;
            FCap[u] = Cap[u];
            if (tandem) FCap[u + 1] = Cap[u + 1];
            double Vmax = 0.0;
            if (ConvSpeedCap) {
                comp.CompEfficiency(Te, Pgc, DTshRate, 0.0, comp.MaxCapacity(), tandemCap, Volt);
                if (FailedRating(comp.Perf().VDisp)) {
                    if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wOutOfEnvelope);
                } else {
                    Vmax = comp.Perf().VDisp;
                    sumVmax += Vmax;
                }
            }
            if (FCap[u] > 0.001) {
                comp.CompEfficiency(Te, Pgc, DTshRate, 0.0, FCap[u], tandemCap, Volt);
                if (FailedRating(comp.Perf().VDisp)) {
                    // Refused or outside the envelope: the compressor stays off.
                    if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wOutOfEnvelope);
                    FCap[u] = 0.0;
                    if (tandem) FCap[u + 1] = 0.0;
                } else {
                    FPerf.VDisp += comp.Perf().VDisp;
                    if (ConvSpeedCap) {
                        if (Vmax > 0.0) FCap[u] = comp.Perf().VDisp / Vmax * 100.0;
                        FPackCompCap += comp.Perf().VDisp;
                    } else {
                        FPackCompCap += FCap[u] + (tandem ? FCap[u + 1] : 0.0);
                    }
                }
            } else {
                FCap[u] = 0.0;
                if (tandem) FCap[u + 1] = 0.0;
            }
        }
        if (ConvSpeedCap && !IsZero(sumVmax))
            FPackCompCap = FPackCompCap / sumVmax * 100.0;
        else
            FPackCompCap /= FPackModel->NCompressors();
        if (!(FPerf.VDisp > 0.0)) {
            ClearResults();
            return result;
        }

        // How far this pass moved the superheat the main compressors are rated at.
        ratedSuperheatStep = std::fabs(DTshRate - ratedSuperheat);
        ratedSuperheat = DTshRate;

        // Limits of the second balance: the superheat the compressors admit and
        // the discharge temperature limit.
        In = TBoosterMassFlowInputs{};
        const double T_req = TeK + DTshRate;
        const double h_req = R.HTP(T_req, Fp_suc, Vapour, NoGuess);
        In.hDiscMax = TDiscMax + T0C > T_req ? R.HTP(TDiscMax + T0C, Fp_gc, Vapour, NoGuess) : 0.0;
        In.vItSuc = R.VTP(FT[23], Fp_it, Vapour, NoGuess);
        if (h_req < h_ihx - 1.0)
            In.hSucMax = h_req;
        else if (h_req > h_ihx + 1.0)
            In.hSucMin = h_req;

        // Liquid injection will lower the suction enthalpy: no lower than the
        // compressors admit.
        if (In.hSucMax > 1000.0) {
            double DTsh_min = 0.0;
            for (int i = 0; i < FPackModel->NCompModels(); ++i) {
                const auto u = static_cast<std::size_t>(i);
                if (!(FCap[u] > 0.001)) continue;
                TkemCompressorModel& comp = FPackModel->GetCompressor(i);
                const double tandemCap = comp.CompressorPoly().IsTandemCompressor() ? Cap[u + 1] : 100.0;
                comp.CompEfficiency(Te, Pgc, DTsh_min, 0.0, Cap[u], tandemCap, Volt);
                if (FailedRating(comp.Perf().VDisp)) {
                    // Keep the rating the balance can use.
                    double DTshBack = DTshRate;
                    comp.CompEfficiency(Te, Pgc, DTshBack, 0.0, Cap[u], tandemCap, Volt);
                }
            }
            In.hSucMin = R.HTP(TeK + DTsh_min, Fp_suc, Vapour, NoGuess);
        }
        // Whatever the limits ask of the injected liquid, the suction gas stays
        // dry: no liquid reaches the compressors.
        if (In.hSucMax > 1000.0 || In.hDiscMax > 1000.0)
            In.hSucMin = std::max(In.hSucMin, R.HDewP(Fp_suc, NoGuess, NoGuess) + 1000.0);

        // Second balance.
        FH[17] = FH[10];
        In.h4g = h4g;
        In.PhiBypassMin = phiBypassMin;
        In.hLtEvOut = hLtEvOut;
        In.QeLT = QeLT;
        In.QeAC = QeAC;
        In.hAcEvOut = FH[25];
        In.QSc = QScCommonLiquidLine;
        In.TSucIT = T_it;
        In.PDiscIT = Pgc;
        In.DTshTotIT = DTsh_it;
        etaTUsed = EtaT;
        SolveSuctionMassFlows(In, etaTUsed, IntermLoad);
        const double acShare =
            IntermLoad == TIntermediateLoad::AC && FmDotCond > 0.0 ? FmDotAC / FmDotCond : 0.0;
        // Done when the shares agree, or when the rating superheat stopped
        // moving (a switch in the balance, such as the liquid-injection
        // mode, can leave the shares alternating by a trifle).
        const bool consistent =
            std::fabs(FphiLtMix - phiLtUsed) <= ShareTolerance && std::fabs(acShare - acShareUsed) <= ShareTolerance;
        if (consistent || (pass > 0 && ratedSuperheatStep <= SuperheatTolerance_K)) break;
        if (pass + 1 >= MaxRatingPasses) {
            FUnsettled = true;
            break;
        }
    }

    MtCompression(TDiscMax, result);
    if (IntermLoad != TIntermediateLoad::None) {
        if (!ItStage(IntermLoad, In.vItSuc, DTsh_it, T_it, Pgc, Volt, result)) {
            // The intermediate stage gives no usable result: the point is
            // balanced again without it, all flash gas through the bypass.
            IntermLoad = TIntermediateLoad::None;
            In.PhiBypassMin = 1.0;
            FmDotPC = 0.0;
            FmDotAC = 0.0;
            SolveSuctionMassFlows(In, etaTUsed, IntermLoad);
            IntermLoad = TIntermediateLoad::None;
            MtCompression(TDiscMax, result);
            NoItStage();
        }
    } else {
        NoItStage();
    }
    if (FUnsettled) result.Include(wResultsAccuracy);

    // Mass flows of the state points.
    const double mMT = FPerf.mDotComp;
    const double mInj = FmDotEvap * FLiqBypassCalc;
    const double mMTevap = FmDotEvap - FmDotAC - FmDotLT - mInj;
    FmDot[0] = FmDot[1] = FmDot[2] = mMT;
    FmDot[3] = FmDot[4] = FmDot[9] = FmDot[15] = FmDot[16] = FmDotCond;
    FmDot[5] = FmDot[10] = FmDot[17] = FmDotEvap;
    FmDot[6] = FmDot[7] = FmDot[8] = mMTevap;
    FmDot[11] = FmDotBP + FmDotPC;
    FmDot[12] = FmDotBP;
    FmDot[18] = FmDot[19] = FmDotLT;
    FmDot[20] = mMTevap + FmDotLT;
    FmDot[21] = mInj;
    if (acLoad && IntermLoad == TIntermediateLoad::AC) FmDot[24] = FmDot[25] = FmDotAC;

    // Capacities.
    FQe = (FH[7] - FH[6]) * mMTevap + (FH[19] - FH[18]) * FmDotLT;
    FQeStar = (FH[8] - FH[6]) * mMTevap + (FH[19] - FH[18]) * FmDotLT;
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    FQc = (FH[15] - FH[3]) * FmDotCond;
    FQcCheck = FPerf.WComp + FQeStar + FPerf_it.WComp - FPerf.QComp - FPerf_it.QComp;
    FQDesup = 0.0;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);

    // Heat recovery before the gas cooler.
    const double T16 = TEndHR + T0C;
    bool recovered = false;
    if (T16 > 5.0) {
        if (Fp_gc < R.PCK()) {
            const double Tsat = R.TDewP(Fp_gc, NoGuess);
            if (SameValue(T16, Tsat))
                FH[16] = R.HBubP(Fp_gc, NoGuess, NoGuess);
            else
                FH[16] = R.HTP(T16, Fp_gc, T16 > Tsat ? Vapour : Liquid, NoGuess);
        } else {
            FH[16] = R.HTP(T16, Fp_gc, Liquid, NoGuess);
        }
        FT[16] = T16;
        recovered = !(FH[16] > FH[15]);
    }
    if (!recovered) {
        FT[16] = FT[15];
        FH[16] = FH[15];
    }
    FQHeatRecovery = std::min((FH[15] - FH[16]) * FmDotCond, FQc);
    FQc -= FQHeatRecovery;

    // Temperatures of the receiver-pressure states, saturated or not.
    const double hDewRec = R.HDewP(Fp_rec, NoGuess, NoGuess);
    // Evaporator inlets after expansion: two-phase, or still liquid when the
    // subcooled liquid lies below the bubble enthalpy of the evaporator.
    FT[6] = TOfHPSubcritical(R, FH[6], Fp_suc, R.HBubP(Fp_suc, NoGuess, NoGuess), R.HDewP(Fp_suc, NoGuess, NoGuess));
    if (FT[24] != UnsetStatePoint)
        FT[24] = TOfHPSubcritical(R, FH[24], Fp_it, R.HBubP(Fp_it, NoGuess, NoGuess), R.HDewP(Fp_it, NoGuess, NoGuess));
    FT[17] = TOfHPSubcritical(R, FH[17], Fp_rec, FH10Bubble, hDewRec);
    FT[5] = FT[17];
    FT[9] = TOfHPSubcritical(R, FH[9], Fp_rec, FH10Bubble, hDewRec);
    FT[10] = TOfHPSubcritical(R, FH[10], Fp_rec, FH10Bubble, hDewRec);
    FT[11] = TOfHPSubcritical(R, FH[11], Fp_rec, FH10Bubble, hDewRec);

    ClearResultsIfUndefined();
    return result;
}

void OrvekCycleCalcTranscriticalGbp::MtFlows(double v1)
{
    FPerf.VSuc = 0.0;
    FPerf.mDotComp = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        comp.CalcCompCycle(v1, FCap[static_cast<std::size_t>(i)]);
        FPerf.VSuc += comp.Perf().VSuc;
        FPerf.mDotComp += comp.Perf().mDotComp;
    }
    FPerf.EtaVol = DivOrZero(FPerf.VSuc, FPerf.VDisp);
}

void OrvekCycleCalcTranscriticalGbp::MtCompression(double TDiscMax, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // The balance's last pass solved this suction state: it is the start.
    double vSuc = 0.0;
    R.TVHP(FH[0], Fp_suc, FT[0], vSuc, Vapour, FT[0], NoGuess);
    FH[5] = FH[6] = FH[18] = FH[21] = FH[17];
    if (FP[24] == Fp_it) FH[24] = FH[17];
    FH[11] = std::max(FH[11], FH[9]);
    FH[12] = FH[11];
    FPSuc = FP[0];
    FPDisc = FP[1];
    FPLiq = FP[10];

    const double s1 = R.STV(FT[0], vSuc, Vapour);
    double T2s = 0.0;
    double v2s = 0.0;
    FMtIsentrope.EndState(R, s1, Fp_gc, T2s, v2s);
    const double h2s = R.HTV(T2s, v2s, Vapour);
    FPerf.WComp = FPerf.QComp = FPerf.I = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        comp.CalcCompCycle(vSuc, FH[0], h2s, FCap[static_cast<std::size_t>(i)]);
        FPerf.WComp += comp.Perf().WComp;
        FPerf.QComp += comp.Perf().QComp;
        FPerf.I += comp.Perf().I;
    }
    bool ok = true;
    const double etaIs = GuardedDiv((h2s - FH[0]) * FPerf.mDotComp, FPerf.WComp, ok);
    const double fQ = GuardedDiv(FPerf.QComp, FPerf.WComp, ok) * 100.0;
    FPerf.EtaIs = ok ? etaIs : 0.0;
    FPerf.fQ = ok ? fQ : 0.0;

    FH[1] = FH[0] + (1.0 - FPerf.fQ / 100.0) * DivOrZero(h2s - FH[0], FPerf.EtaIs);
    FH[2] = FH[1];
    FT[1] = TOfHP(R, FH[1], Fp_gc, Vapour);
    FTDisc = FT[1] - T0C;
    FT[2] = FT[1];
    if (TDiscMax + T0C > FT[0] && FT[1] > TDiscMax + T0C + 1.0) result.Include(wTDiscTooHigh);
}

bool OrvekCycleCalcTranscriticalGbp::ItStage(TIntermediateLoad IntermLoad, double vItSuc, double DTsh_it,
                                             double T_it, double Pgc, double Volt, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double s23 = R.STV(FT[23], vItSuc, Vapour);
    double T2s = 0.0;
    double v2s = 0.0;
    FItIsentrope.EndState(R, s23, Fp_gc, T2s, v2s);
    const double h2s = R.HTV(T2s, v2s, Vapour);

    FPerf_it.VDisp = FPerf_it.WComp = FPerf_it.QComp = FPerf_it.I = 0.0;
    FPackCompCap_it = 0.0;
    double DTshRate = DTsh_it;
    for (int i = 0; i < FPackModel->NCompModels_it(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor_it(i);
        const double maxCap = comp.MaxCapacity();
        // The modulated compressor may still hold the ratings of the
        // balance's share-out at these very conditions.
        const bool kept = i == 0 && FItMemo.Known && Volt == 400.0 && DTshRate == FItMemoDTsh;
        double Vmax = 0.0;
        if (maxCap < 100.0 && FCap_it[u] < maxCap) {
            if (kept && FItMemo.VDispFull > 0.0) {
                Vmax = FItMemo.VDispFull;
            } else {
                comp.CompEfficiency(T_it, Pgc, DTshRate, 0.0, maxCap, 0.0, Volt);
                if (kept) FItMemo.RatedCap = maxCap;
                if (FailedRating(comp.Perf().VDisp)) {
                    if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wOutOfEnvelope);
                } else {
                    Vmax = comp.Perf().VDisp;
                }
            }
        }
        if (FCap_it[u] > 0.001 && FCap_it[u] < maxCap && !(kept && FItMemo.RatedCap == FCap_it[u])) {
            comp.CompEfficiency(T_it, Pgc, DTshRate, 0.0, FCap_it[u], 0.0, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope()) result.Include(wParallelOutOfenvelope);
                FCap_it[u] = 0.0;
            }
        }
        // A compressor below 100 % at its top speed or step runs its whole
        // displacement: its entry is a share like the others, not a speed.
        const bool atTop = maxCap < 100.0 && FCap_it[u] >= maxCap;
        if (!(FCap_it[u] > 0.001)) FCap_it[u] = 0.0;
        comp.CalcCompCycle(vItSuc, FH[23], h2s, FCap_it[u]);
        if (FCap_it[u] > 0.0) {
            if (atTop)
                FCap_it[u] = 100.0;
            else if (FCap_it[u] < 100.0 && Vmax > 0.0)
                FCap_it[u] = comp.Perf().VDisp / Vmax * 100.0;
            FPerf_it.VDisp += comp.Perf().VDisp;
            FPerf_it.WComp += comp.Perf().WComp;
            FPerf_it.QComp += comp.Perf().QComp;
            FPerf_it.I += comp.Perf().I;
        }
        FPackCompCap_it += FCap_it[u];
    }
    FPackCompCap_it = DivOrZero(FPackCompCap_it, FPackModel->NCompressors_it());

    const bool parallel = IntermLoad == TIntermediateLoad::Parallel;
    const double m_it = parallel ? FmDotPC : FmDotAC;
    bool ok = true;
    const double etaVol = GuardedDiv(FPerf_it.VSuc, FPerf_it.VDisp, ok);
    const double etaIs = GuardedDiv((h2s - FH[23]) * m_it, FPerf_it.WComp, ok);
    const double fQ = GuardedDiv(FPerf_it.QComp, FPerf_it.WComp, ok) * 100.0;
    const double h14 = FH[23] + (1.0 - fQ / 100.0) * GuardedDiv(h2s - FH[23], etaIs, ok);
    const double h15 = GuardedDiv(FPerf.mDotComp * FH[2] + m_it * h14, FPerf.mDotComp + m_it, ok);
    const double Qe_it = parallel ? (FH[9] - FH[10]) * FmDotPC : (FH[25] - FH[24]) * FmDotAC;
    const double COP_it = GuardedDiv(Qe_it, FPerf_it.WComp, ok);
    if (!ok || !(m_it > 0.0)) return false;
    FPerf_it.EtaVol = etaVol;
    FPerf_it.EtaIs = etaIs;
    FPerf_it.fQ = fQ;
    FPerf_it.mDotComp = FPerf_it.mDotSuc = m_it;
    FH[14] = h14;
    FH[15] = h15;
    FQe_it = Qe_it;
    FCOP_it = COP_it;
    FmDot[14] = FmDot[23] = m_it;
    return true;
}

void OrvekCycleCalcTranscriticalGbp::NoItStage()
{
    FH[14] = UnsetStatePoint;
    FT[14] = UnsetStatePoint;
    FH[15] = FH[2];
    FT[15] = FT[2];
    InitCompressorPerformance(FPerf_it);
    FQe_it = 0.0;
    FCOP_it = 0.0;
    std::fill(FCap_it.begin(), FCap_it.end(), 0.0);
    FPackCompCap_it = 0.0;
    FmDot[14] = FmDot[23] = 0.0;
}

} // namespace glacimo
