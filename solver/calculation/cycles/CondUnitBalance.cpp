//! State points of the condensing-unit cycle for the capacities currently
//! set: MT units, receiver at their injection pressure, LT pack.

#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"

#include "base/UnitConversions.h"
#include "calculation/cycles/StatePoints.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Desuperheat of the LT discharge gas above the MT dew point that its
//! desuperheater aims at. Units: K.
constexpr double LtDesuperheatK = 20.0;
//! The injection ports take all of the flash gas when their own flow lies
//! within this share of it. Units: 1.
constexpr double AllFlashGasShare = 0.01;

} // namespace

void TCycleCalcTwoStageTransCondUnit::ScaleRunningPerformance(TkemPackResults& R, double share)
{
    TCompressorPerformance& p = R.PackPerf;
    for (double* v : {&p.QComp, &p.WComp, &p.mDotComp, &p.mDotSuc, &p.mDotInj, &p.mDotLiq, &p.VSuc, &p.VInj, &p.VDisp,
                      &p.WFan, &p.I, &R.PackCompCap}) {
        *v *= share;
    }
}

void TCycleCalcTwoStageTransCondUnit::MtCapacity()
{
    // The MT units carry their evaporators' heat and the LT heat, whatever
    // share of the suction flow their evaporators take (where that flow is
    // negative, the units cannot carry the LT and flash gas: their
    // evaporators would give heat back, and they carry less than the LT
    // heat).
    const auto& H = FPoints.H;
    const auto& m = FPoints.mDot;
    Mts.Qe = (H[sp::MtEvapOut] - H[sp::MtEvapIn]) * m[sp::MtEvapIn] + Lts.Qc;
    Mts.QeStar = (H[sp::MtSuctionLine] - H[sp::MtEvapIn]) * m[sp::MtEvapIn] + Lts.Qc;
}

void TCycleCalcTwoStageTransCondUnit::Balance(bool ConvSpeedCap)
{
    const TRefrigerantWrapper& refrig = Refrig();
    auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    auto& m = FPoints.mDot;

    FConvSpeedCap = ConvSpeedCap;
    // The highest superheat the units admit is found anew from the gas of
    // this pass: one that an earlier pass of the search met leaves no trace.
    Mts.DTshMax = FInputsMT->DTshMax;
    Lts.DTshMax = FInputsLT->DTshMax;
    const double pMT = Mts.pSuc;
    const double pLT = Lts.pSuc;
    for (const auto n : {sp::LtEvapIn, sp::LtEvapOut, sp::LtSuction, sp::LtSuctionLine})
        P[n] = pLT;

    const double tSat = FMemo.TDew(refrig, pMT);
    const double DTshMTGas = std::max(0.0, two_stage::TemperatureFromHP(refrig, Mts.hSucCalc, pMT, Vapour, Mts.TsucCalc,
                                                                        &FMemo, &FVolumes[sp::Suction]) -
                                               tSat);
    double DTshMT = DTshMTGas;

    two_stage::EvaporatorGas(refrig, FPoints, sp::LtEvapIn, sp::LtEvapOut, sp::LtSuctionLine, Lts.TeK, Lts.DTshSuc,
                             Lts.DTshSucAdd, &FMemo);
    double DTshLT = Lts.DTshSuc + Lts.DTshSucAdd;

    // MT units; their rating sets the gas-cooler pressure and the receiver
    // (injection) pressure.
    double DTgo = 0.0;
    CalcPackPerformance(*FPackModel, Mts, DTgo, DTshMT);
    const double pGC = Mts.pDisc;
    for (const auto n :
         {sp::Suction, sp::VapourToSuction, sp::MtEvapIn, sp::MtEvapOut, sp::MtSuctionLine, sp::LiquidInjection,
          sp::LtDischarge, sp::LtDischargeLine, sp::LtToMtSuction, sp::LtLiquidInjection, sp::MtWithLt})
        P[n] = pMT;
    for (const auto n : {sp::Discharge, sp::DischargeLine, sp::MixedDischarge, sp::GasCoolerIn, sp::GasCoolerOut,
                         sp::EconLiquid, sp::ItDischarge})
        P[n] = pGC;
    Mts.pLiq = Mts.pInj;
    Lts.pLiq = Mts.pInj;
    Lts.TdSatCalc = FMemo.TBub(refrig, Lts.pLiq);
    const double pIt = Mts.pSucIT > 100.0 ? Mts.pSucIT : pMT;
    for (const auto n : {sp::AcEvapIn, sp::AcEvapOut, sp::ItSuction})
        P[n] = pIt;
    Mts.hLiqCalc = FMemo.HBub(refrig, Mts.pLiq);
    const double pRec = Mts.pLiq;

    // The injection ports take no more than the flash gas the receiver
    // gives, and all of it when they would take it within 1 %: the
    // compressors' discharge then holds exactly the injected flow. The
    // gas-cooler outlet and the receiver pressure fix the vapour share x, so
    // the flash gas is x / (1 - x) of the suction flow.
    {
        const double h6 = FMemo.HTP(refrig, Mts.TdSatCalc, pGC, Liquid);
        const double h8 = FMemo.HBub(refrig, pRec);
        const double h9 = FMemo.HDew(refrig, pRec);
        const double x = std::clamp((h6 - h8) / (h9 - h8), 0.0, 1.0);
        TCompressorPerformance& perf = Mts.PackPerf;
        const double flash = x / (1.0 - x) * perf.mDotSuc;
        // The flash gas the rated flows give, as the receiver below splits it.
        const double ratedFlash = x * (perf.mDotSuc + perf.mDotInj);
        if (x < 1.0 && perf.mDotInj > 0.0 &&
            (perf.mDotInj > flash || std::fabs(perf.mDotInj - ratedFlash) <= AllFlashGasShare * ratedFlash)) {
            perf.mDotInj = flash;
            perf.mDotComp = perf.mDotSuc + perf.mDotInj;
        }
    }

    // The units take their gas at the superheat they were rated at (no more
    // than their data admit) and discharge no hotter than the limit: liquid
    // injected into the suction (below) cools the gas to hSucTarget.
    const double T1s = tSat + DTshMT;
    const double hSucRated = DTshMT < DTshMTGas ? FMemo.HTP(refrig, T1s, pMT, Vapour) : Mts.hSucCalc;
    const double TLiq = FMemo.TBub(refrig, Mts.pLiq);
    const double hSucTarget = LimitDischarge({TLiq, Mts.pLiq}, T1s, hSucRated);

    // LT suction heat exchanger against the receiver liquid.
    T[sp::ReceiverLiquid] =
        two_stage::TemperatureFromHP(refrig, Mts.hLiqCalc, pRec, Liquid, T[sp::ReceiverLiquid], &FMemo);
    two_stage::LtSuctionExchangerGas(refrig, FPoints, T[sp::ReceiverLiquid], Lts.DTshIhx, Lts.EtaT, &FMemo,
                                     &FVolumes[sp::LtSuction]);

    // LT pack, rated when it has a load or runs above 5 %. Its outlet
    // temperature is that of a condenser at the MT evaporating temperature,
    // not of a desuperheater: it does not set the LT gas's desuperheat.
    TkemCompressorPackModel& lt = *FPackModelLT;
    if (FInputsLT->QeCst > 0.0 || (lt.NCompModels() > 0 && !Lts.CompCap.empty() && Lts.CompCap[0] > 5.0)) {
        double DTgoLt = 0.0;
        CalcPackPerformance(lt, Lts, DTgoLt, DTshLT);
        // A pack that runs on and off delivers its running figures the
        // share of the time it runs.
        if (FLtRunShare < 1.0)
            ScaleRunningPerformance(Lts, FLtRunShare);
    }
    const double mLT = Lts.PackPerf.mDotSuc;

    // Discharge mixing, gas cooler.
    H[sp::DischargeLine] = H[sp::Discharge];
    T[sp::DischargeLine] = T[sp::Discharge];
    m[sp::Discharge] = m[sp::DischargeLine] = Mts.PackPerf.mDotSuc + Mts.PackPerf.mDotInj;
    const double mIt = Mts.PackPerfIt.mDotComp;
    m[sp::AcEvapIn] = m[sp::AcEvapOut] = m[sp::ItSuction] = m[sp::ItDischarge] = mIt;
    m[sp::MixedDischarge] = m[sp::GasCoolerIn] = m[sp::GasCoolerOut] = m[sp::DischargeLine] + m[sp::ItDischarge];
    H[sp::MixedDischarge] =
        m[sp::ItDischarge] != 0.0
            ? (H[sp::Discharge] * m[sp::Discharge] + H[sp::ItDischarge] * m[sp::ItDischarge]) / m[sp::MixedDischarge]
            : H[sp::Discharge];
    two_stage::GasCoolerStates(refrig, FPoints, Mts.TdSatCalc, &FMemo, &FVolumes[sp::MixedDischarge]);
    T[sp::EconLiquid] = T[sp::GasCoolerOut];
    H[sp::EconLiquid] = H[sp::GasCoolerOut];
    m[sp::EconInjIn] = m[sp::EconInjOut] = m[sp::InjectionLine] = 0.0;
    m[sp::EconLiquid] = m[sp::GasCoolerOut] - m[sp::EconInjIn];
    m[sp::ReceiverIn] = m[sp::EconLiquid];
    H[sp::ReceiverIn] = H[sp::EconLiquid];

    // Receiver at the units' injection pressure.
    H[sp::ReceiverLiquid] = FMemo.HBub(refrig, pRec);
    H[sp::ReceiverVapour] = FMemo.HDew(refrig, pRec);
    if (H[sp::ReceiverLiquid] > H[sp::EconLiquid]) {
        H[sp::ReceiverLiquid] = H[sp::EconLiquid];
        T[sp::ReceiverLiquid] =
            two_stage::TemperatureFromHP(refrig, H[sp::ReceiverLiquid], pRec, Liquid, NoGuess, &FMemo);
    } else if (H[sp::ReceiverVapour] < H[sp::EconLiquid]) {
        // Superheated inlet: all vapour; the liquid point stays saturated.
        H[sp::ReceiverVapour] = H[sp::EconLiquid];
        T[sp::ReceiverLiquid] = FMemo.TBub(refrig, pRec);
    } else {
        T[sp::ReceiverLiquid] = FMemo.TBub(refrig, pRec);
    }
    Lts.TLiquid = T[sp::ReceiverLiquid];
    Mts.TLiquid = T[sp::ReceiverLiquid];
    for (const auto n :
         {sp::ReceiverIn, sp::ReceiverLiquid, sp::ReceiverVapour, sp::LiquidLine, sp::FlashInjection, sp::LtLiquid})
        P[n] = pRec;
    H[sp::FlashInjection] = H[sp::ReceiverVapour];
    T[sp::FlashInjection] = FMemo.TBub(refrig, pRec);
    H[sp::VapourToSuction] = H[sp::ReceiverVapour];

    two_stage::ReceiverFlows(FPoints, mLT);
    two_stage::LtSuctionExchangerLiquid(refrig, FPoints, &FMemo, &FVolumes[sp::LtSuction]);
    H[sp::LiquidInjection] = H[sp::LtLiquidInjection] = H[sp::LiquidLine];
    T[sp::LiquidLine] =
        two_stage::TemperatureFromHP(refrig, H[sp::LiquidLine], pRec, Liquid, T[sp::LiquidLine], &FMemo);

    // Flash gas to the injection ports; all of it when the units take it
    // within 1 % (their injection flow was set to it above).
    const double injected = Mts.PackPerf.mDotInj;
    m[sp::FlashInjection] = std::fabs(injected - m[sp::ReceiverVapour]) <= AllFlashGasShare * m[sp::ReceiverVapour]
                                ? m[sp::ReceiverVapour]
                                : std::min(injected, m[sp::ReceiverVapour]);
    m[sp::VapourToSuction] = std::max(0.0, m[sp::ReceiverVapour] - m[sp::FlashInjection]);

    // LT discharge (no injection), desuperheated by ambient air towards
    // LtDesuperheatK above the MT dew point: never below the ambient that
    // cools it, never heated.
    const two_stage::TInjectionState noInjection{0.0, Lts.pLiq};
    two_stage::DischargeState(refrig, Lts.PackPerf, Lts.PackCompCap, Lts.pSuc, Lts.pDisc, noInjection, T[sp::LtSuction],
                              H[sp::LtDischarge], T[sp::LtDischarge], &FMemo, &FLtIsentropes,
                              &FVolumes[sp::LtDischarge]);
    Lts.TDisc = T[sp::LtDischarge];
    H[sp::LtDischargeLine] = H[sp::LtDischarge];
    T[sp::LtDischargeLine] = T[sp::LtDischarge];
    const double TDesupK = std::max(FMemo.TDew(refrig, P[sp::LtDischargeLine]) + LtDesuperheatK, Lts.TAmbCalc);
    if (T[sp::LtDischargeLine] > TDesupK) {
        T[sp::LtToMtSuction] = TDesupK;
        H[sp::LtToMtSuction] = FMemo.HTP(refrig, T[sp::LtToMtSuction], P[sp::LtDischargeLine], Vapour);
    } else {
        T[sp::LtToMtSuction] = T[sp::LtDischargeLine];
        H[sp::LtToMtSuction] = H[sp::LtDischargeLine];
    }

    m[sp::LiquidInjection] = Mts.PackPerf.mDotLiq;
    m[sp::LtLiquidInjection] = Lts.PackPerf.mDotLiq;
    m[sp::MtEvapIn] = m[sp::MtEvapOut] = m[sp::MtSuctionLine] =
        m[sp::LiquidLine] - m[sp::LtEvapIn] - m[sp::AcEvapIn] - m[sp::LiquidInjection] - m[sp::LtLiquidInjection];

    T[sp::LtLiquid] = T[sp::LiquidLine];
    H[sp::LtLiquid] = H[sp::LiquidLine];
    m[sp::LtInjectionIn] = m[sp::LtInjectionMid] = m[sp::LtInjectionOut] = 0.0;
    H[sp::MtEvapIn] = H[sp::LiquidLine];
    H[sp::LtEvapIn] = H[sp::LtLiquid];
    T[sp::LtEvapIn] = Lts.TeK;
    H[sp::AcEvapIn] = H[sp::LtLiquid];
    two_stage::EvaporatorGas(refrig, FPoints, sp::MtEvapIn, sp::MtEvapOut, sp::MtSuctionLine, Mts.TeK, Mts.DTshSuc,
                             Mts.DTshSucAdd, &FMemo);

    m[sp::LtDischarge] = m[sp::LtDischargeLine] = mLT + Lts.PackPerf.mDotInj;
    m[sp::LtToMtSuction] = m[sp::LtDischarge] + m[sp::LtLiquidInjection];
    // The LT gas joins the MT evaporators' gas (36), then the flash gas the
    // injection ports leave and the liquid injected (0).
    const auto mixSuction = [&] {
        m[sp::MtWithLt] = m[sp::LtToMtSuction] + m[sp::MtSuctionLine];
        H[sp::MtWithLt] =
            m[sp::MtWithLt] != 0.0
                ? (m[sp::LtToMtSuction] * H[sp::LtToMtSuction] + m[sp::MtSuctionLine] * H[sp::MtSuctionLine]) /
                      m[sp::MtWithLt]
                : H[sp::MtSuctionLine];
        T[sp::MtWithLt] = two_stage::TemperatureFromHP(refrig, H[sp::MtWithLt], P[sp::MtWithLt], Vapour,
                                                       T[sp::MtWithLt], &FMemo, &FVolumes[sp::MtWithLt]);
        m[sp::Suction] = m[sp::MtWithLt] + m[sp::VapourToSuction] + m[sp::LiquidInjection];
        H[sp::Suction] = m[sp::Suction] != 0.0
                             ? (m[sp::MtWithLt] * H[sp::MtWithLt] + m[sp::VapourToSuction] * H[sp::VapourToSuction] +
                                m[sp::LiquidInjection] * H[sp::LiquidInjection]) /
                                   m[sp::Suction]
                             : H[sp::MtWithLt];
    };
    mixSuction();
    FSuctionGasH = H[sp::Suction];
    if (hSucTarget < H[sp::Suction] && m[sp::Suction] > 0.0 && m[sp::MtEvapIn] > 0.0) {
        // Liquid from the liquid line, taken from the MT evaporators' share,
        // cools the suction to the target (no more than the MT evaporators'
        // flow can give).
        const double dh = H[sp::MtSuctionLine] - H[sp::LiquidInjection];
        const double extra =
            dh > 0.0 ? std::clamp(m[sp::Suction] * (H[sp::Suction] - hSucTarget) / dh, 0.0, m[sp::MtEvapIn]) : 0.0;
        m[sp::LiquidInjection] += extra;
        m[sp::MtEvapIn] = m[sp::MtEvapOut] = m[sp::MtSuctionLine] = m[sp::MtEvapIn] - extra;
        mixSuction();
    }
    T[sp::Suction] = two_stage::TemperatureFromHP(refrig, H[sp::Suction], P[sp::Suction], Vapour, T[sp::Suction],
                                                  &FMemo, &FVolumes[sp::Suction]);

    // The units' discharge: what their suction and injection flows bring
    // and the power they do not lose from their shells.
    if (m[sp::Discharge] > 0.0) {
        const TCompressorPerformance& perf = Mts.PackPerf;
        const double shaft = perf.WComp * (1.0 - perf.fQ / 100.0);
        const double h1 = (m[sp::Suction] * H[sp::Suction] + m[sp::FlashInjection] * H[sp::FlashInjection] + shaft) /
                          m[sp::Discharge];
        if (std::fabs(h1 - H[sp::Discharge]) > 1e-9 * std::fabs(h1)) {
            H[sp::Discharge] = H[sp::DischargeLine] = h1;
            T[sp::Discharge] = T[sp::DischargeLine] = two_stage::TemperatureFromHP(
                refrig, h1, P[sp::Discharge], Vapour, T[sp::Discharge], &FMemo, &FVolumes[sp::Discharge]);
            H[sp::MixedDischarge] =
                m[sp::ItDischarge] != 0.0
                    ? (H[sp::Discharge] * m[sp::Discharge] + H[sp::ItDischarge] * m[sp::ItDischarge]) /
                          m[sp::MixedDischarge]
                    : H[sp::Discharge];
            T[sp::MixedDischarge] =
                m[sp::ItDischarge] != 0.0
                    ? two_stage::TemperatureFromHP(refrig, H[sp::MixedDischarge], P[sp::MixedDischarge], Vapour,
                                                   T[sp::MixedDischarge], &FMemo, &FVolumes[sp::MixedDischarge])
                    : T[sp::Discharge];
            H[sp::GasCoolerIn] = H[sp::MixedDischarge];
            T[sp::GasCoolerIn] = T[sp::MixedDischarge];
        }
    }
    Mts.TDisc = T[sp::Discharge];

    Mts.Qe_it = (H[sp::AcEvapOut] - H[sp::AcEvapIn]) * m[sp::AcEvapIn];
    Lts.Qe = (H[sp::LtEvapOut] - H[sp::LtEvapIn]) * m[sp::LtEvapIn];
    Lts.Qc = (H[sp::LtToMtSuction] - H[sp::ReceiverLiquid]) * m[sp::LtToMtSuction];
    MtCapacity();
    ++Mts.nIter;
}

} // namespace glacimo
