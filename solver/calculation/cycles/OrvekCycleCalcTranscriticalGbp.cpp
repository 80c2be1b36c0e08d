//! One operating point of the booster's MT pack: the pressures and fixed
//! states, the ratings, the two receiver and suction balances, compression,
//! the intermediate stage, capacities and heat recovery.

#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"

#include "base/Sentinels.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace glacimo {

namespace sp = state_points::booster;

using namespace cycle;

OrvekCycleCalcTranscriticalGbp::OrvekCycleCalcTranscriticalGbp(TkemCompressorPackModel& APackModel)
    : OrvekCycleCalc(APackModel)
{}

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
//! Intermediate compressors running at least this share of the time (1
//! less the tolerance) count as running throughout: the settling's trifles
//! neither scale their power nor make them cycle on and off.
constexpr double ItDutyTolerance = 1e-4;
//! Pressure drop of the high-pressure valve standing fully open. Units: Pa.
constexpr double HighPressureValveOpenDrop_Pa = 1e5;

//! Temperature of a state given by enthalpy and pressure on the given root,
//! started from TGuess and VGuess where above 0. Units: J/kg, Pa, K, m3/kg.
double TOfHP(const TRefrigerantWrapper& R, double h, double p, unsigned char root, double TGuess = NoGuess,
             double VGuess = NoGuess)
{
    double T = 0.0;
    double v = 0.0;
    R.TVHP(h, p, T, v, root, TGuess > 0.0 ? TGuess : NoGuess, TGuess > 0.0 && VGuess > 0.0 ? VGuess : NoGuess);
    return T;
}

//! Temperature at (h, p) below the critical pressure: the saturation
//! temperature between the bubble and dew enthalpies (hBub, hDew), else the
//! liquid or vapour state. Units: J/kg, Pa, K.
double TOfHPSubcritical(const TRefrigerantWrapper& R, TPropertyMemo& memo, double h, double p, double hBub, double hDew)
{
    if (h >= hBub - 1e-9 * std::fabs(hBub) && h <= hDew + 1e-9 * std::fabs(hDew))
        return memo.TDew(R, p);
    return TOfHP(R, h, p, h < hBub ? Liquid : Vapour);
}

} // namespace

TWarnings OrvekCycleCalcTranscriticalGbp::CalcCycle(double Te, double DTsh, double DTshNonUse, double QeAC, double TeAC,
                                                    double DTshIT, double DTshNonUseIT, double /*TsucCalc*/, double Pgc,
                                                    double Tgo, double TInterm, double EtaT, double Volt,
                                                    double QScCommonLiquidLine, double hDiscLT, double hLtEvOut,
                                                    double QeLT, double TDiscMax, const TkemCapCombination& Cap,
                                                    double TEndHR, TIntermediateLoad IntermLoad, bool ConvSpeedCap,
                                                    double mDotLT)
{
    CheckCapacities(Cap);
    // Every point starts from cleared results, so no state point of an
    // earlier point survives; mass flows and shares stay as starting values.
    ClearResults();
    FUnsettled = false;
    FMtSuperheats.Clear();

    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FMemo.Bind(R);
    FHck = R.HCK();
    TWarnings result;
    TGbpPoint P;
    P.Te_C = Te;
    P.TeK = CelsiusToKelvin(Te);
    P.DTsh = DTsh;
    P.DTshNonUse = DTshNonUse;
    P.QeAC = QeAC;
    P.TeAC_C = TeAC;
    P.DTshIT = DTshIT;
    P.Pgc_bar = Pgc;
    P.Tgo_C = Tgo;
    P.TInterm_C = TInterm;
    P.EtaT = EtaT;
    P.Volt = Volt;
    P.QScCommonLiquidLine = QScCommonLiquidLine;
    P.hDiscLT = hDiscLT;
    P.hLtEvOut = hLtEvOut;
    P.QeLT = QeLT;
    P.mDotLT = mDotLT;
    P.TDiscMax_C = TDiscMax;
    P.TEndHR_C = TEndHR;
    P.Cap = &Cap;
    P.ConvSpeedCap = ConvSpeedCap;
    FTdSatCalc = Tgo;
    FTeCalc = Te;
    Fp_suc = R.PDewT(P.TeK);
    LimitReceiverTemperature(P, IntermLoad, result);

    FTcCalc = Pgc;
    FEtaTCalc = EtaT;
    FPackCompCap = 0.0;
    P.AcLoad = IntermLoad == TIntermediateLoad::AC;
    P.TIt_C = P.AcLoad ? TeAC : P.TInterm_C;
    P.DTshIt = P.AcLoad ? DTshIT + DTshNonUseIT : DTshNonUseIT;
    if (!SetPressures(P)) {
        // A gas-cooler pressure below the suction pressure gives the
        // compressors no lift: no envelope admits that point.
        if (Fp_gc < Fp_suc)
            result.Include(wOutOfEnvelope);
        ClearResults();
        return result;
    }
    SetFixedStates(P);

    const TCompressorPerformance itPerfCleared = FPerf_it;
    if (IntermLoad != TIntermediateLoad::None) {
        RateItAtFull(P, result);
        if (!(FPerf_it.VDisp > 0.0))
            IntermLoad = TIntermediateLoad::None;
    }
    P.PhiBypassMin =
        IntermLoad == TIntermediateLoad::Parallel ? std::clamp(FPackModel->MinFlashBypassCap(), 0.0, 1.0) : 1.0;

    TBoosterMassFlowInputs In;
    double etaTUsed = EtaT;
    if (!RateAndBalance(P, itPerfCleared, IntermLoad, In, etaTUsed, result)) {
        ClearResults();
        return result;
    }
    CompressionStages(P, In, etaTUsed, IntermLoad, result);
    if (FUnsettled)
        result.Include(wResultsAccuracy);

    const double mMTevap = StatePointFlows(P, IntermLoad);
    Capacities(mMTevap);
    HeatRecovery(P.TEndHR_C);
    ReceiverPressureTemperatures();

    ClearResultsIfUndefined();
    return result;
}

void OrvekCycleCalcTranscriticalGbp::CheckCapacities(const TkemCapCombination& Cap)
{
    static const char* const operation = "OrvekCycleCalcTranscriticalGbp::CalcCycle";
    FitCapacityArrays(operation);
    if (Cap.size() < static_cast<std::size_t>(FPackModel->NCompressors()))
        throw ESolverError(std::string(operation) + ": " + std::to_string(Cap.size()) + " capacities for a pack of " +
                           std::to_string(FPackModel->NCompressors()) + " compressors");
}

void OrvekCycleCalcTranscriticalGbp::LimitReceiverTemperature(TGbpPoint& P, TIntermediateLoad IntermLoad,
                                                              TWarnings& result) const
{
    // The receiver must lie above the evaporators it feeds.
    if (!(P.TInterm_C > P.Te_C)) {
        P.TInterm_C = P.Te_C + 1.0;
        result.Include(wFlashTankPressureLimited);
    }
    if (IntermLoad == TIntermediateLoad::AC && !(P.TInterm_C > P.TeAC_C)) {
        P.TInterm_C = P.TeAC_C + 1.0;
        result.Include(wFlashTankPressureLimited);
    }
    // The high-pressure valve only lowers the pressure: where the gas cooler
    // runs below the receiver's setting, the valve stands fully open and the
    // receiver floats at the gas-cooler pressure less the open valve's drop.
    // Where that would take the receiver below the evaporators it feeds, it
    // keeps to them as long as the gas cooler lies above, and follows the gas
    // cooler itself below; the pressure so found is continuous in the
    // gas-cooler pressure, so a pressure search meets no step.
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double pGc_Pa = BarToPa(P.Pgc_bar);
    // A receiver holds a saturated state: at or below the critical pressure.
    if (pGc_Pa - HighPressureValveOpenDrop_Pa >= R.PCK())
        return;
    const double pRec_Pa = R.PDewT(CelsiusToKelvin(P.TInterm_C));
    const double TFedAbove_C = IntermLoad == TIntermediateLoad::AC ? std::max(P.Te_C, P.TeAC_C) : P.Te_C;
    const double pFed_Pa = std::min(pRec_Pa, R.PDewT(CelsiusToKelvin(TFedAbove_C + 1.0)));
    const double pFloat_Pa = std::max(pGc_Pa - HighPressureValveOpenDrop_Pa, std::min(pFed_Pa, pGc_Pa));
    if (pRec_Pa > pFloat_Pa && pGc_Pa > Fp_suc && !(pGc_Pa > R.PMax())) {
        P.TInterm_C = KelvinToCelsius(R.TDewP(pFloat_Pa, CelsiusToKelvin(P.TInterm_C)));
        result.Include(wFlashTankPressureLimited);
    }
}

bool OrvekCycleCalcTranscriticalGbp::SetPressures(const TGbpPoint& P)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    Fp_gc = BarToPa(P.Pgc_bar);
    Fp_rec = R.PDewT(CelsiusToKelvin(P.TInterm_C));
    Fp_it = R.PDewT(CelsiusToKelvin(P.TIt_C));
    for (const int i : {0, 6, 7, 8, 12, 13, 19, 20, 21})
        FP[static_cast<std::size_t>(i)] = Fp_suc;
    // The LT flow's liquid (18) leaves the liquid line at the receiver's pressure.
    for (const int i : {5, 9, 10, 11, 17, 18})
        FP[static_cast<std::size_t>(i)] = Fp_rec;
    for (const int i : {1, 2, 3, 4, 14, 15, 16})
        FP[static_cast<std::size_t>(i)] = Fp_gc;
    FP[sp::ItSuction] = Fp_it;
    if (P.AcLoad)
        FP[sp::AcEvapIn] = FP[sp::AcEvapOut] = Fp_it;
    return !(Fp_gc > R.PMax() || Fp_gc < Fp_suc);
}

void OrvekCycleCalcTranscriticalGbp::SetFixedStates(TGbpPoint& P)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    FH[sp::ReceiverVapour] = FMemo.HDew(R, Fp_rec);
    FH10Bubble = FMemo.HBub(R, Fp_rec);
    FH[sp::ReceiverLiquid] = FH10Bubble;
    FH[sp::LiquidInjection] = FH[sp::ReceiverLiquid];
    FT[sp::GasCoolerOut] = CelsiusToKelvin(P.Tgo_C);
    FT[sp::ReceiverIn] = FT[sp::ReceiverLiquid] = FT[sp::ReceiverVapour] = CelsiusToKelvin(P.TInterm_C);
    FT[sp::MtEvapIn] = P.TeK;
    FT[sp::MtEvapOut] = P.TeK + P.DTsh;
    FH[sp::MtEvapOut] = FMemo.HTP(R, FT[sp::MtEvapOut], Fp_suc, Vapour);
    FT[sp::MtSuctionLine] = FT[sp::MtEvapOut] + P.DTshNonUse;
    FH[sp::MtSuctionLine] =
        IsZero(P.DTshNonUse) ? FH[sp::MtEvapOut] : FMemo.HTP(R, FT[sp::MtSuctionLine], Fp_suc, Vapour);
    if (P.AcLoad) {
        FT[sp::AcEvapIn] = CelsiusToKelvin(P.TeAC_C);
        FT[sp::AcEvapOut] = FT[sp::AcEvapIn] + P.DTshIT;
        FH[sp::AcEvapOut] = FMemo.HTP(R, FT[sp::AcEvapOut], Fp_it, Vapour);
    }
    FH[sp::GasCoolerOut] = CooledStateEnthalpy(
        R, FT[sp::GasCoolerOut], Fp_gc,
        R.HTP(FT[sp::GasCoolerOut], Fp_gc, Liquid, FMemo.VTP(R, FT[sp::GasCoolerOut], Fp_gc, Liquid)), &FMemo);
    FH[sp::LtDischarge] = P.hDiscLT;
    P.h4g = FMemo.HTP(R, FT[sp::GasCoolerOut], Fp_suc, Vapour);
    FT[sp::ItSuction] = CelsiusToKelvin(P.TIt_C) + P.DTshIt;
    FH[sp::ItSuction] = FMemo.HTP(R, FT[sp::ItSuction], Fp_it, Vapour);
}

void OrvekCycleCalcTranscriticalGbp::RateItAtFull(const TGbpPoint& P, TWarnings& result)
{
    FPerf_it.VDisp = 0.0;
    double DTshRate = P.DTshIt;
    for (int i = 0; i < FPackModel->NCompModels_it(); ++i) {
        TkemCompressorModel& comp = FPackModel->GetCompressor_it(i);
        FCap_it[static_cast<std::size_t>(i)] = comp.MaxCapacity();
        comp.CompEfficiency(P.TIt_C, P.Pgc_bar, DTshRate, 0.0, comp.MaxCapacity(), 0.0, P.Volt);
        if (FailedRating(comp.Perf().VDisp)) {
            if (comp.CompressorPoly().OutsideEnvelope())
                result.Include(wParallelOutOfenvelope);
        } else {
            FPerf_it.VDisp += comp.Perf().VDisp;
        }
    }
}

bool OrvekCycleCalcTranscriticalGbp::RateAndBalance(const TGbpPoint& P, const TCompressorPerformance& itPerfCleared,
                                                    TIntermediateLoad& IntermLoad, TBoosterMassFlowInputs& In,
                                                    double& etaTUsed, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // The compressors are rated at the suction superheat of a first balance
    // whose LT and air-conditioning shares come from the flows of the last
    // evaluation. Rating and balances repeat until the shares the second
    // balance settles on are the ones the rating used: the point then depends
    // on its inputs alone, not on the point calculated before it (a pack's
    // searches need a residual without that noise).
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
            RateItAtFull(P, result);
        }
        FUnsettled = false;
        FPackCompCap = 0.0;
        double phiLtUsed = 0.0;
        double acShareUsed = 0.0;
        FirstBalance(P, IntermLoad, phiLtUsed, acShareUsed);

        // Superheat the balance gives at the compressor inlet, and the suction
        // temperature that full use of the heat exchanger gives.
        // The suction temperature of the previous pass is the start.
        double vSuc = 0.0;
        SuctionState(vSuc);
        const double DTsh_req = FT[sp::Suction] - P.TeK;
        const double h_ihx = P.EtaT * P.h4g + (1.0 - P.EtaT) * FH[sp::SuctionMixed];
        FTsucCalc = KelvinToCelsius(TOfHP(R, h_ihx, Fp_suc, Vapour, FT[sp::Suction], vSuc));

        double DTshRate = DTsh_req;
        if (!RateMtCompressors(P, DTshRate, result))
            return false;

        // How far this pass moved the superheat the main compressors are rated at.
        ratedSuperheatStep = std::fabs(DTshRate - ratedSuperheat);
        ratedSuperheat = DTshRate;

        In = SecondBalanceLimits(P, DTshRate, vSuc, h_ihx);
        SecondBalance(P, In, etaTUsed, IntermLoad);
        const double acShare = IntermLoad == TIntermediateLoad::AC && FmDotCond > 0.0 ? FmDotAC / FmDotCond : 0.0;
        // Done when the shares agree, or when the rating superheat stopped
        // moving (a switch in the balance, such as the liquid-injection
        // mode, can leave the shares alternating by a trifle).
        const bool consistent =
            std::fabs(FphiLtMix - phiLtUsed) <= ShareTolerance && std::fabs(acShare - acShareUsed) <= ShareTolerance;
        if (consistent || (pass > 0 && ratedSuperheatStep <= SuperheatTolerance_K))
            break;
        if (pass + 1 >= MaxRatingPasses) {
            FUnsettled = true;
            break;
        }
    }
    return true;
}

void OrvekCycleCalcTranscriticalGbp::FirstBalance(const TGbpPoint& P, TIntermediateLoad IntermLoad, double& phiLtUsed,
                                                  double& acShareUsed)
{
    // First balance, without limits.
    TBoosterSuctionBalance B;
    B.PhiBypass = P.PhiBypassMin;
    B.AcShare = IntermLoad == TIntermediateLoad::AC && FmDotCond > 0.0 ? FmDotAC / FmDotCond : 0.0;
    acShareUsed = B.AcShare;
    B.PhiLt = FphiLtMix;
    phiLtUsed = B.PhiLt;
    B.H3 = FH[sp::GasCoolerOut];
    B.h4g = P.h4g;
    B.H8 = FH[sp::MtSuctionLine];
    B.H11 = FH[sp::ReceiverVapour];
    B.H19 = FH[sp::LtDischarge];
    B.H21 = FH[sp::LiquidInjection];
    B.EtaT = P.EtaT;
    B.H10 = FH[sp::ReceiverLiquid];
    if (!CalcSuctionEnthalpy(B))
        throw ESolverError("Suction enthalpy cannot be solved. Probably programmer error");
    StoreSuctionStates(B);
}

bool OrvekCycleCalcTranscriticalGbp::RateMtCompressors(const TGbpPoint& P, double& DTshRate, TWarnings& result)
{
    const TkemCapCombination& Cap = *P.Cap;
    // Main compressors.
    FPerf.VDisp = 0.0;
    double sumVmax = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        const auto u = static_cast<std::size_t>(i);
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        const double tandemCap = tandem ? Cap[u + 1] : 100.0;
        FCap[u] = Cap[u];
        if (tandem)
            FCap[u + 1] = Cap[u + 1];
        // Above the highest superheat it admits, the compressor is rated at
        // that one; the liquid injected into the suction cools the gas to it.
        const auto rateAt = [&](double Capacity) {
            FMtSuperheats.Rate(
                comp,
                [&](double& DTsh) { comp.CompEfficiency(P.Te_C, P.Pgc_bar, DTsh, 0.0, Capacity, tandemCap, P.Volt); },
                DTshRate);
        };
        double Vmax = 0.0;
        if (P.ConvSpeedCap) {
            rateAt(comp.MaxCapacity());
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope())
                    result.Include(wOutOfEnvelope);
            } else {
                Vmax = comp.Perf().VDisp;
                sumVmax += Vmax;
            }
        }
        if (FCap[u] > 0.001) {
            rateAt(FCap[u]);
            if (FailedRating(comp.Perf().VDisp)) {
                // Refused or outside the envelope: the compressor stays off.
                if (comp.CompressorPoly().OutsideEnvelope())
                    result.Include(wOutOfEnvelope);
                FCap[u] = 0.0;
                if (tandem)
                    FCap[u + 1] = 0.0;
            } else {
                FPerf.VDisp += comp.Perf().VDisp;
                if (P.ConvSpeedCap) {
                    if (Vmax > 0.0)
                        FCap[u] = comp.Perf().VDisp / Vmax * 100.0;
                    FPackCompCap += comp.Perf().VDisp;
                } else {
                    FPackCompCap += FCap[u] + (tandem ? FCap[u + 1] : 0.0);
                }
            }
        } else {
            FCap[u] = 0.0;
            if (tandem)
                FCap[u + 1] = 0.0;
        }
    }
    if (P.ConvSpeedCap && !IsZero(sumVmax))
        FPackCompCap = FPackCompCap / sumVmax * 100.0;
    else
        FPackCompCap /= FPackModel->NCompressors();
    return FPerf.VDisp > 0.0;
}

TBoosterMassFlowInputs OrvekCycleCalcTranscriticalGbp::SecondBalanceLimits(const TGbpPoint& P, double DTshRate,
                                                                           double vSuc, double h_ihx)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const TkemCapCombination& Cap = *P.Cap;
    // Limits of the second balance: the superheat the compressors admit and
    // the discharge temperature limit.
    TBoosterMassFlowInputs In{};
    // The suction state of this pass lies next to the states at the
    // rated superheats: its volume starts their inversions.
    const double T_req = P.TeK + DTshRate;
    const double h_req = R.HTP(T_req, Fp_suc, Vapour, vSuc > 0.0 ? vSuc : NoGuess);
    In.hDiscMax =
        CelsiusToKelvin(P.TDiscMax_C) > T_req ? FMemo.HTP(R, CelsiusToKelvin(P.TDiscMax_C), Fp_gc, Vapour) : 0.0;
    In.vItSuc = FMemo.VTP(R, FT[sp::ItSuction], Fp_it, Vapour);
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
            if (!(FCap[u] > 0.001))
                continue;
            TkemCompressorModel& comp = FPackModel->GetCompressor(i);
            const double tandemCap = comp.CompressorPoly().IsTandemCompressor() ? Cap[u + 1] : 100.0;
            comp.CompEfficiency(P.Te_C, P.Pgc_bar, DTsh_min, 0.0, Cap[u], tandemCap, P.Volt);
            // The compressor moves the gas it takes at the superheat it was
            // rated at, which the injected liquid keeps: the balance reads
            // its flow from that rating, not from the probe of the least
            // superheat (whose volumetric efficiency belongs to another gas).
            double DTshBack = DTshRate;
            comp.CompEfficiency(P.Te_C, P.Pgc_bar, DTshBack, 0.0, Cap[u], tandemCap, P.Volt);
        }
        In.hSucMin = R.HTP(P.TeK + DTsh_min, Fp_suc, Vapour, vSuc > 0.0 ? vSuc : NoGuess);
    }
    // Whatever the limits ask of the injected liquid, the suction gas stays
    // dry: no liquid reaches the compressors.
    if (In.hSucMax > 1000.0 || In.hDiscMax > 1000.0)
        In.hSucMin = std::max(In.hSucMin, FMemo.HDew(R, Fp_suc) + 1000.0);
    return In;
}

void OrvekCycleCalcTranscriticalGbp::SecondBalance(const TGbpPoint& P, TBoosterMassFlowInputs& In, double& etaTUsed,
                                                   TIntermediateLoad& IntermLoad)
{
    FH[sp::SubcooledLiquid] = FH[sp::ReceiverLiquid];
    In.h4g = P.h4g;
    In.PhiBypassMin = P.PhiBypassMin;
    In.hLtEvOut = P.hLtEvOut;
    In.QeLT = P.QeLT;
    In.mDotLT = P.mDotLT;
    In.QeAC = P.QeAC;
    In.hAcEvOut = FH[sp::AcEvapOut];
    In.QSc = P.QScCommonLiquidLine;
    In.TSucIT = P.TIt_C;
    In.PDiscIT = P.Pgc_bar;
    In.DTshTotIT = P.DTshIt;
    etaTUsed = P.EtaT;
    SolveSuctionMassFlows(In, etaTUsed, IntermLoad);
}

void OrvekCycleCalcTranscriticalGbp::CompressionStages(const TGbpPoint& P, TBoosterMassFlowInputs& In, double& etaTUsed,
                                                       TIntermediateLoad& IntermLoad, TWarnings& result)
{
    MtCompression(P.TDiscMax_C, result);
    if (IntermLoad != TIntermediateLoad::None) {
        if (!ItStage(IntermLoad, In.vItSuc, P.DTshIt, P.TIt_C, P.Pgc_bar, P.Volt, result)) {
            // The intermediate stage gives no usable result: the point is
            // balanced again without it, all flash gas through the bypass.
            IntermLoad = TIntermediateLoad::None;
            In.PhiBypassMin = 1.0;
            FmDotPC = 0.0;
            FmDotAC = 0.0;
            SolveSuctionMassFlows(In, etaTUsed, IntermLoad);
            IntermLoad = TIntermediateLoad::None;
            MtCompression(P.TDiscMax_C, result);
            NoItStage();
        }
    } else {
        NoItStage();
    }
}

double OrvekCycleCalcTranscriticalGbp::StatePointFlows(const TGbpPoint& P, TIntermediateLoad IntermLoad)
{
    // Mass flows of the state points.
    const double mMT = FPerf.mDotComp;
    const double mInj = FmDotEvap * FLiqBypassCalc;
    const double mMTevap = FmDotEvap - FmDotAC - FmDotLT - mInj;
    FmDot[sp::Suction] = FmDot[sp::Discharge] = FmDot[sp::DischargeLine] = mMT;
    FmDot[sp::GasCoolerOut] = FmDot[sp::ValveIn] = FmDot[sp::ReceiverIn] = FmDot[sp::MixedDischarge] =
        FmDot[sp::GasCoolerIn] = FmDotCond;
    FmDot[sp::LiquidLine] = FmDot[sp::ReceiverLiquid] = FmDot[sp::SubcooledLiquid] = FmDotEvap;
    FmDot[sp::MtEvapIn] = FmDot[sp::MtEvapOut] = FmDot[sp::MtSuctionLine] = mMTevap;
    FmDot[sp::ReceiverVapour] = FmDotBP + FmDotPC;
    FmDot[sp::BypassOut] = FmDotBP;
    FmDot[sp::LtLiquid] = FmDot[sp::LtDischarge] = FmDotLT;
    FmDot[sp::MtWithLt] = mMTevap + FmDotLT;
    FmDot[sp::LiquidInjection] = mInj;
    if (P.AcLoad && IntermLoad == TIntermediateLoad::AC)
        FmDot[sp::AcEvapIn] = FmDot[sp::AcEvapOut] = FmDotAC;
    return mMTevap;
}

void OrvekCycleCalcTranscriticalGbp::Capacities(double mMTevap)
{
    FQe = (FH[sp::MtEvapOut] - FH[sp::MtEvapIn]) * mMTevap + (FH[sp::LtDischarge] - FH[sp::LtLiquid]) * FmDotLT;
    FQeStar = (FH[sp::MtSuctionLine] - FH[sp::MtEvapIn]) * mMTevap + (FH[sp::LtDischarge] - FH[sp::LtLiquid]) * FmDotLT;
    FPerf.QComp = FPerf.fQ / 100.0 * FPerf.WComp;
    FQc = (FH[sp::MixedDischarge] - FH[sp::GasCoolerOut]) * FmDotCond;
    FQcCheck = FPerf.WComp + FQeStar + FPerf_it.WComp - FPerf.QComp - FPerf_it.QComp;
    FQDesup = 0.0;
    FCOP = DivOrZero(FQe, FPerf.WComp);
    FCOPStar = DivOrZero(FQeStar, FPerf.WComp);
}

void OrvekCycleCalcTranscriticalGbp::HeatRecovery(double TEndHR_C)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // Heat recovery before the gas cooler.
    const double T16 = CelsiusToKelvin(TEndHR_C);
    bool recovered = false;
    if (T16 > 5.0) {
        if (Fp_gc < R.PCK()) {
            const double Tsat = FMemo.TDew(R, Fp_gc);
            if (SameValue(T16, Tsat))
                FH[sp::GasCoolerIn] = FMemo.HBub(R, Fp_gc);
            else
                FH[sp::GasCoolerIn] = FMemo.HTP(R, T16, Fp_gc, T16 > Tsat ? Vapour : Liquid);
        } else {
            FH[sp::GasCoolerIn] = FMemo.HTP(R, T16, Fp_gc, Liquid);
        }
        FT[sp::GasCoolerIn] = T16;
        recovered = !(FH[sp::GasCoolerIn] > FH[sp::MixedDischarge]);
    }
    if (!recovered) {
        FT[sp::GasCoolerIn] = FT[sp::MixedDischarge];
        FH[sp::GasCoolerIn] = FH[sp::MixedDischarge];
    }
    FQHeatRecovery = std::min((FH[sp::MixedDischarge] - FH[sp::GasCoolerIn]) * FmDotCond, FQc);
    FQc -= FQHeatRecovery;
}

void OrvekCycleCalcTranscriticalGbp::ReceiverPressureTemperatures()
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // Temperatures of the receiver-pressure states, saturated or not.
    const double hDewRec = FMemo.HDew(R, Fp_rec);
    // Evaporator inlets after expansion: two-phase, or still liquid when the
    // subcooled liquid lies below the bubble enthalpy of the evaporator.
    FT[sp::MtEvapIn] =
        TOfHPSubcritical(R, FMemo, FH[sp::MtEvapIn], Fp_suc, FMemo.HBub(R, Fp_suc), FMemo.HDew(R, Fp_suc));
    if (FT[sp::AcEvapIn] != UnsetStatePoint)
        FT[sp::AcEvapIn] =
            TOfHPSubcritical(R, FMemo, FH[sp::AcEvapIn], Fp_it, FMemo.HBub(R, Fp_it), FMemo.HDew(R, Fp_it));
    FT[sp::SubcooledLiquid] = TOfHPSubcritical(R, FMemo, FH[sp::SubcooledLiquid], Fp_rec, FH10Bubble, hDewRec);
    FT[sp::LiquidLine] = FT[sp::LtLiquid] = FT[sp::SubcooledLiquid];
    FT[sp::ReceiverIn] = TOfHPSubcritical(R, FMemo, FH[sp::ReceiverIn], Fp_rec, FH10Bubble, hDewRec);
    FT[sp::ReceiverLiquid] = TOfHPSubcritical(R, FMemo, FH[sp::ReceiverLiquid], Fp_rec, FH10Bubble, hDewRec);
    FT[sp::ReceiverVapour] = TOfHPSubcritical(R, FMemo, FH[sp::ReceiverVapour], Fp_rec, FH10Bubble, hDewRec);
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

void OrvekCycleCalcTranscriticalGbp::SuctionState(double& v)
{
    const double TGuess = FT[sp::Suction] > 0.0 ? FT[sp::Suction] : NoGuess;
    const double VGuess = TGuess > 0.0 && FvSuc > 0.0 ? FvSuc : NoGuess;
    FPackModel->Refrig().TVHP(FH[sp::Suction], Fp_suc, FT[sp::Suction], v, Vapour, TGuess, VGuess);
    FvSuc = v > 0.0 && std::isfinite(v) ? v : 0.0;
}

void OrvekCycleCalcTranscriticalGbp::MtCompression(double TDiscMax, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    // The balance's last pass solved this suction state: it is the start.
    double vSuc = 0.0;
    SuctionState(vSuc);
    FH[sp::LiquidLine] = FH[sp::MtEvapIn] = FH[sp::LtLiquid] = FH[sp::LiquidInjection] = FH[sp::SubcooledLiquid];
    if (FP[sp::AcEvapIn] == Fp_it)
        FH[sp::AcEvapIn] = FH[sp::SubcooledLiquid];
    FH[sp::ReceiverVapour] = std::max(FH[sp::ReceiverVapour], FH[sp::ReceiverIn]);
    FH[sp::BypassOut] = FH[sp::ReceiverVapour];
    FPSuc = FP[sp::Suction];
    FPDisc = FP[sp::Discharge];
    FPLiq = FP[sp::ReceiverLiquid];

    const double s1 = R.STV(FT[sp::Suction], vSuc, Vapour);
    double T2s = 0.0;
    double v2s = 0.0;
    FMtIsentrope.EndState(R, s1, Fp_gc, T2s, v2s);
    const double h2s = R.HTV(T2s, v2s, Vapour);
    FPerf.WComp = FPerf.QComp = FPerf.I = 0.0;
    for (int i = 0; i < FPackModel->NCompModels(); ++i) {
        TkemCompressorModel& comp = FPackModel->GetCompressor(i);
        comp.CalcCompCycle(vSuc, FH[sp::Suction], h2s, FCap[static_cast<std::size_t>(i)]);
        FPerf.WComp += comp.Perf().WComp;
        FPerf.QComp += comp.Perf().QComp;
        FPerf.I += comp.Perf().I;
    }
    bool ok = true;
    const double etaIs = GuardedDiv((h2s - FH[sp::Suction]) * FPerf.mDotComp, FPerf.WComp, ok);
    const double fQ = GuardedDiv(FPerf.QComp, FPerf.WComp, ok) * 100.0;
    FPerf.EtaIs = ok ? etaIs : 0.0;
    FPerf.fQ = ok ? fQ : 0.0;

    FH[sp::Discharge] = FH[sp::Suction] + (1.0 - FPerf.fQ / 100.0) * DivOrZero(h2s - FH[sp::Suction], FPerf.EtaIs);
    FH[sp::DischargeLine] = FH[sp::Discharge];
    // The discharge of the previous pass starts the inversion.
    FT[sp::Discharge] = TOfHP(R, FH[sp::Discharge], Fp_gc, Vapour, FT[sp::Discharge]);
    FTDisc = KelvinToCelsius(FT[sp::Discharge]);
    FT[sp::DischargeLine] = FT[sp::Discharge];
    if (CelsiusToKelvin(TDiscMax) > FT[sp::Suction] && FT[sp::Discharge] > CelsiusToKelvin(TDiscMax) + 1.0)
        result.Include(wTDiscTooHigh);
}

bool OrvekCycleCalcTranscriticalGbp::ItStage(TIntermediateLoad IntermLoad, double vItSuc, double DTsh_it, double T_it,
                                             double Pgc, double Volt, TWarnings& result)
{
    const TRefrigerantWrapper& R = FPackModel->Refrig();
    const double s23 = R.STV(FT[sp::ItSuction], vItSuc, Vapour);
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
                if (kept)
                    FItMemo.RatedCap = maxCap;
                if (FailedRating(comp.Perf().VDisp)) {
                    if (comp.CompressorPoly().OutsideEnvelope())
                        result.Include(wOutOfEnvelope);
                } else {
                    Vmax = comp.Perf().VDisp;
                }
            }
        }
        if (FCap_it[u] > 0.001 && FCap_it[u] < maxCap && !(kept && FItMemo.RatedCap == FCap_it[u])) {
            comp.CompEfficiency(T_it, Pgc, DTshRate, 0.0, FCap_it[u], 0.0, Volt);
            if (FailedRating(comp.Perf().VDisp)) {
                if (comp.CompressorPoly().OutsideEnvelope())
                    result.Include(wParallelOutOfenvelope);
                FCap_it[u] = 0.0;
            }
        }
        // A compressor below 100 % at its top speed or step runs its whole
        // displacement: its entry is a share like the others, not a speed.
        const bool atTop = maxCap < 100.0 && FCap_it[u] >= maxCap;
        if (!(FCap_it[u] > 0.001))
            FCap_it[u] = 0.0;
        comp.CalcCompCycle(vItSuc, FH[sp::ItSuction], h2s, FCap_it[u]);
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
    // The compressors move on average what the stage takes: where their
    // ratings move more (the least speed of a speed-controlled one, or a
    // parallel stage held to the flash gas there is), they run that share of
    // the time, and their displacement, power, heat loss, current and
    // capacities follow it.
    FItDuty = FItRatedVSuc > 0.0 && m_it > 0.0 ? m_it * vItSuc / FItRatedVSuc : 1.0;
    if (!(FItDuty < 1.0 - ItDutyTolerance))
        FItDuty = 1.0;
    if (FItDuty < 1.0) {
        FPerf_it = RunningShareOf(FPerf_it, FItDuty);
        FPerf_it.VSuc = m_it * vItSuc;
        FPackCompCap_it *= FItDuty;
        for (double& cap : FCap_it)
            cap *= FItDuty;
        result.Include(wItPackOnOff);
    }
    bool ok = true;
    const double etaVol = GuardedDiv(FPerf_it.VSuc, FPerf_it.VDisp, ok);
    const double etaIs = GuardedDiv((h2s - FH[sp::ItSuction]) * m_it, FPerf_it.WComp, ok);
    const double fQ = GuardedDiv(FPerf_it.QComp, FPerf_it.WComp, ok) * 100.0;
    const double h14 = FH[sp::ItSuction] + (1.0 - fQ / 100.0) * GuardedDiv(h2s - FH[sp::ItSuction], etaIs, ok);
    const double h15 = GuardedDiv(FPerf.mDotComp * FH[sp::DischargeLine] + m_it * h14, FPerf.mDotComp + m_it, ok);
    const double Qe_it = parallel ? (FH[sp::ReceiverIn] - FH[sp::ReceiverLiquid]) * FmDotPC
                                  : (FH[sp::AcEvapOut] - FH[sp::AcEvapIn]) * FmDotAC;
    const double COP_it = GuardedDiv(Qe_it, FPerf_it.WComp, ok);
    if (!ok || !(m_it > 0.0))
        return false;
    FPerf_it.EtaVol = etaVol;
    FPerf_it.EtaIs = etaIs;
    FPerf_it.fQ = fQ;
    FPerf_it.mDotComp = FPerf_it.mDotSuc = m_it;
    FH[sp::ItDischarge] = h14;
    FH[sp::MixedDischarge] = h15;
    FQe_it = Qe_it;
    FCOP_it = COP_it;
    FmDot[sp::ItDischarge] = FmDot[sp::ItSuction] = m_it;
    return true;
}

void OrvekCycleCalcTranscriticalGbp::NoItStage()
{
    FItDuty = 1.0;
    FH[sp::ItDischarge] = UnsetStatePoint;
    FT[sp::ItDischarge] = UnsetStatePoint;
    FH[sp::MixedDischarge] = FH[sp::DischargeLine];
    FT[sp::MixedDischarge] = FT[sp::DischargeLine];
    InitCompressorPerformance(FPerf_it);
    FQe_it = 0.0;
    FCOP_it = 0.0;
    std::fill(FCap_it.begin(), FCap_it.end(), 0.0);
    FPackCompCap_it = 0.0;
    FmDot[sp::ItDischarge] = FmDot[sp::ItSuction] = 0.0;
}

} // namespace glacimo
