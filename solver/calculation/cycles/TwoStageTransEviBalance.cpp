//! State points of the two-stage injection cycle for one injection pressure,
//! and the residual of the injection mode that the pressure search drives to 0.

#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageTransEviErrors.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Suction gas cooled by more than this comes with liquid injection. Units: J/kg.
constexpr double DischargeLimitTolerance = 1000.0;
//! The suction enthalpy counts as settled at one injection pressure within this. Units: J/kg.
constexpr double SuctionSettledTolerance = 1.0;
//! Evaluations at one injection pressure to settle the suction enthalpy.
constexpr int MaxSuctionPasses = 12;

[[noreturn]] void SuctionNotFound()
{
    throw ESolverError("Suction temperature not found, iteration halted");
}

} // namespace

double OrvekCycleCalcTwoStageTransEvi::InjectionResidual(double r)
{
    r = std::min(std::max(r, 1e-10), 1.0);
    // The compressors are rated at the suction enthalpy of the previous
    // evaluation. When asked to, it is settled here at this pressure, so that
    // the residual depends on the pressure alone.
    double residual = 0.0;
    for (int pass = 0; pass < (FSettleSuction ? MaxSuctionPasses : 1); ++pass) {
        const double hSucBefore = Mts.hSucCalc;
        residual = Evaluate(InjectionPressureAt(r), false);
        if (std::fabs(Mts.hSucCalc - hSucBefore) < SuctionSettledTolerance)
            break;
    }
    return residual;
}

double OrvekCycleCalcTwoStageTransEvi::InjectionPressureAt(double r) const
{
    // The top of the range is its highest pressure exactly: the sum lands a
    // rounding on either side of it, and where the highest pressure is the
    // discharge pressure (a gas cooler that condenses more than 5 bar below
    // the critical pressure), a rounding above it is an injection the
    // compressors cannot take: their rating refuses it and gives no flow,
    // and the point fails between neighbours that solve. A range without a
    // top above the suction pressure (no compressor could run at its top)
    // is left as it is.
    const double p = Mts.pSuc + r * (Mts.pInjPaMax - Mts.pSuc);
    return Mts.pInjPaMax > Mts.pSuc ? std::min(p, Mts.pInjPaMax) : p;
}

bool OrvekCycleCalcTwoStageTransEvi::FlowSearched() const
{
    return (FMtInjType == TVapourInjection::Flash && FFloatReceiverPressure) ||
           (FMtInjType == TVapourInjection::Econ && FMaintainEconPinch);
}

double OrvekCycleCalcTwoStageTransEvi::InjectionFlowMismatch() const
{
    if (FMtInjType == TVapourInjection::Flash && FFloatReceiverPressure) {
        const double mSuc = Mts.PackPerf.mDotSuc;
        return mSuc > 0.0 ? std::fabs(FPoints.mDot[sp::ReceiverVapour] - Mts.PackPerf.mDotInj) / mSuc : 0.0;
    }
    if (FMtInjType == TVapourInjection::Econ && FMaintainEconPinch)
        return std::fabs(FLastResidual);
    return 0.0;
}

double OrvekCycleCalcTwoStageTransEvi::Evaluate(double pInjPa, bool ConvSpeedCap)
{
    const TRefrigerantWrapper& refrig = Refrig();
    Mts.pInj = pInjPa;
    Balance(ConvSpeedCap);
    const auto& H = FPoints.H;
    const auto& m = FPoints.mDot;
    const double injected = Mts.PackPerf.mDotInj;
    double residual = 0.0;
    if (FMtInjType == TVapourInjection::Flash && FFloatReceiverPressure) {
        residual = m[sp::ReceiverVapour] - injected;
    } else if (FMtInjType == TVapourInjection::Econ && FMaintainEconPinch) {
        residual = (m[sp::InjectionLine] - injected) / Mts.PackPerf.mDotSuc;
    } else if (FMtInjType == TVapourInjection::Econ) {
        residual = H[sp::EconLiquid] - FMemo.HTP(refrig, FPoints.T[sp::GasCoolerOut] - Mts.DTpinchEcon,
                                                 FPoints.P[sp::GasCoolerOut], Liquid);
    } else {
        residual = Mts.hSucCalc - H[sp::Suction];
    }
    FLastResidual = residual;
    Mts.hSucCalc = H[sp::Suction];
    Mts.TsucCalc = FPoints.T[sp::Suction];
    SuctionOfTheGasesThatEnter();
    Mts.hDiscCalc = H[sp::Discharge];
    Mts.hLiqCalc = H[sp::LiquidLine];
    if (!(Mts.hSucCalc >= 0.0 && Mts.hSucCalc <= 1e6) || !std::isfinite(residual)) {
        SuctionNotFound();
    }
    return residual;
}

void OrvekCycleCalcTwoStageTransEvi::SuctionOfTheGasesThatEnter()
{
    // Where the LT gas, the AC liquid and the liquid injected take more
    // liquid than the pack's flow leaves the MT evaporators, their flow at
    // this evaluation is below nil, and the suction mixed with it lies beyond
    // every gas that enters: as the flows entering nearly cancel, far beyond
    // any gas (2.6e6 J/kg), where the search halted between neighbours that
    // solve. The next evaluation rates the compressors at the gas the LT
    // stage and the receiver give the suction, the MT evaporators adding
    // nothing; their own gas where nothing else enters.
    const auto& H = FPoints.H;
    const auto& m = FPoints.mDot;
    if (!(m[sp::MtSuctionLine] < 0.0))
        return;
    const double mIn = m[sp::LtToMtSuction] + m[sp::VapourToSuction];
    Mts.hSucCalc =
        mIn > 0.0
            ? (m[sp::LtToMtSuction] * H[sp::LtToMtSuction] + m[sp::VapourToSuction] * H[sp::VapourToSuction]) / mIn
            : H[sp::MtSuctionLine];
    Mts.TsucCalc = two_stage::TemperatureFromHP(Refrig(), Mts.hSucCalc, Mts.pSuc, Vapour, Mts.TsucCalc, &FMemo);
}

void OrvekCycleCalcTwoStageTransEvi::Balance(bool ConvSpeedCap)
{
    const TRefrigerantWrapper& refrig = Refrig();
    // The saturation states of the pack's pressures and the states at fixed
    // temperatures repeat from evaluation to evaluation of the search.
    FMemo.Bind(refrig);
    TPropertyMemo* const memo = &FMemo;
    auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    auto& m = FPoints.mDot;
    const bool flash = FMtInjType == TVapourInjection::Flash;
    const bool econ = FMtInjType == TVapourInjection::Econ;
    const double t18Before = T[sp::InjectionLine];
    const double t5Before = T[sp::GasCoolerOut];

    // 1. Pressures.
    FConvSpeedCap = ConvSpeedCap;
    const double pSuc = Mts.pSuc;
    const double pDis = Mts.pDisc;
    const double pInj = Mts.pInj;
    if (flash)
        Mts.pLiq = pInj;
    const double pLiq = Mts.pLiq;
    const double pIt = Mts.pSucIT > 100.0 ? Mts.pSucIT : pSuc;
    const double pLts = Lts.pSuc;
    for (const auto n : {sp::Suction, sp::VapourToSuction, sp::MtEvapIn, sp::MtEvapOut, sp::MtSuctionLine,
                         sp::LiquidInjection, sp::LtDischarge, sp::LtDischargeLine, sp::LtToMtSuction})
        P[n] = pSuc;
    for (const auto n : {sp::Discharge, sp::DischargeLine, sp::MixedDischarge, sp::GasCoolerIn, sp::GasCoolerOut,
                         sp::EconLiquid, sp::ItDischarge})
        P[n] = pDis;
    for (const auto n : {sp::AcEvapIn, sp::AcEvapOut, sp::ItSuction})
        P[n] = pIt;
    for (const auto n : {sp::LtEvapIn, sp::LtEvapOut, sp::LtSuction, sp::LtSuctionLine})
        P[n] = pLts;
    if (econ) {
        for (const auto n : {sp::EconInjIn, sp::EconInjOut, sp::InjectionLine})
            P[n] = pInj;
    }

    // 2. Suction superheat of the MT compressors from the suction enthalpy.
    const double tSat = FMemo.TDew(refrig, pSuc);
    double DTsh =
        std::max(0.0, two_stage::TemperatureFromHP(refrig, Mts.hSucCalc, pSuc, Vapour, Mts.TsucCalc, memo) - tSat);

    // 3. Temperature of the injected vapour.
    double tInj = 0.0;
    if (flash) {
        tInj = FMemo.TDew(refrig, pInj);
    } else if (econ) {
        tInj = FMemo.TDew(refrig, pInj) + Mts.DTshEvi;
        if (t18Before > tInj && t18Before < t5Before)
            tInj = t18Before;
    }

    // 4. LT suction (the LT suction heat exchanger follows the receiver).
    two_stage::EvaporatorGas(refrig, FPoints, sp::LtEvapIn, sp::LtEvapOut, sp::LtSuctionLine, Lts.TeK, Lts.DTshSuc,
                             Lts.DTshSucAdd, memo);

    // 5. LT flow: the LT pack at the capacities the LT stage found for its
    // load, rated by the cycle's set-up; where it runs on and off, for the
    // share of the time that meets the LT load on the liquid the evaluation
    // before gave it (its evaporators take that liquid's enthalpy).
    double mLt = Lts.PackPerf.mDotSuc;
    if (FLtShareMeetsLoad) {
        const double dhLt = H[sp::LtEvapOut] - Mts.hLiqCalc;
        FLtShare = dhLt > 0.0 && mLt > 0.0 ? std::clamp(FInputsLT->QeCst / (dhLt * mLt), 0.0, 1.0) : 1.0;
        mLt *= FLtShare;
    }

    // 6. MT pack rating.
    CalcPackPerformance(*FPackModel, Mts, tInj, DTsh, FConvSpeedCap);
    const double tSuc = tSat + DTsh;

    // 8. AC stage, ahead of the MT discharge: its flow passes the economiser
    // too.
    const bool acStage = ServeAcStage();
    const double mIt = Mts.PackPerfIt.mDotComp;

    // 10a. Economiser at its pinch. Where it follows the injection flow, the
    // ports take no more than it evaporates at its pinch.
    two_stage::TInjectionState injected{tInj, Mts.pInj};
    double yPinch = 1.0;
    if (econ) {
        yPinch = EconomiserAtPinch();
        if (!FMaintainEconPinch)
            injected.Share = LimitInjectionToEconomiser(1.0 - yPinch, mIt, injected, tSuc);
    }

    // 6b. MT discharge, and 7. its limit.
    double hSuc = FMemo.HTP(refrig, tSuc, pSuc, Vapour);
    hSuc = LimitDischarge(injected, tSuc, hSuc);
    // A wet suction (below the dew enthalpy) is rated as saturated vapour,
    // but the gas the compressors take in is the mixed suction itself: the
    // discharge carries the suction's real enthalpy plus the shaft work.
    const double hSucVapour = FMemo.HTP(refrig, tSuc, pSuc, Vapour);
    const double mComp = Mts.PackPerf.mDotSuc + Mts.PackPerf.mDotInj;
    if (DTsh <= 0.0 && Mts.hSucCalc < hSucVapour && hSuc >= hSucVapour - DischargeLimitTolerance && mComp > 0.0) {
        H[sp::Discharge] -= Mts.PackPerf.mDotSuc * (hSucVapour - Mts.hSucCalc) / mComp;
        T[sp::Discharge] =
            two_stage::TemperatureFromHP(refrig, H[sp::Discharge], P[sp::Discharge], Vapour, T[sp::Discharge], memo);
    }
    H[sp::DischargeLine] = H[sp::Discharge];
    if (!acStage) {
        H[sp::ItDischarge] = H[sp::Discharge];
        T[sp::ItDischarge] = T[sp::Discharge];
    }
    const double mMt = Mts.PackPerf.mDotSuc + Mts.PackPerf.mDotInj;

    // 9. Discharge mixing and gas cooler.
    m[sp::Discharge] = m[sp::DischargeLine] = mMt;
    m[sp::AcEvapIn] = m[sp::AcEvapOut] = m[sp::ItSuction] = m[sp::ItDischarge] = mIt;
    m[sp::MixedDischarge] = m[sp::GasCoolerIn] = m[sp::GasCoolerOut] = mMt + mIt;
    H[sp::MixedDischarge] = (mMt * H[sp::Discharge] + mIt * H[sp::ItDischarge]) / (mMt + mIt);
    two_stage::GasCoolerStates(refrig, FPoints, Mts.TdSatCalc, memo);

    // 10b. Economiser flows.
    if (econ) {
        EconomiserFlows(yPinch);
    } else {
        T[sp::EconLiquid] = T[sp::GasCoolerOut];
        H[sp::EconLiquid] = H[sp::GasCoolerOut];
        m[sp::EconInjIn] = 0.0;
    }
    // 11.
    m[sp::EconInjOut] = m[sp::InjectionLine] = m[sp::EconInjIn];
    m[sp::EconLiquid] = m[sp::ReceiverIn] = m[sp::GasCoolerOut] - m[sp::EconInjIn];
    H[sp::ReceiverIn] = H[sp::EconLiquid];

    // 12. Receiver.
    H[sp::ReceiverLiquid] = FMemo.HBub(refrig, pLiq);
    H[sp::ReceiverVapour] = FMemo.HDew(refrig, pLiq);
    if (H[sp::ReceiverLiquid] > H[sp::EconLiquid]) {
        // Subcooled inlet: the receiver holds liquid at its bubble pressure,
        // but never below the evaporators it feeds. A liquid colder than
        // they are leaves no flash gas, and the tank stands at their suction
        // pressure over its subcooled liquid, as a booster's receiver holds
        // its pressure over one: the expansion valves only lower the
        // pressure.
        H[sp::ReceiverLiquid] = H[sp::EconLiquid];
        T[sp::ReceiverLiquid] = refrig.TBubH(H[sp::EconLiquid], NoGuess);
        const double pFed = acStage ? std::max(pSuc, pIt) : pSuc;
        P[sp::ReceiverLiquid] = std::max(refrig.PBubT(T[sp::ReceiverLiquid]), pFed);
        H[sp::ReceiverVapour] = FMemo.HDew(refrig, P[sp::ReceiverLiquid]);
        T[sp::ReceiverLiquid] =
            two_stage::TemperatureFromHP(refrig, H[sp::ReceiverLiquid], P[sp::ReceiverLiquid], Liquid, NoGuess, memo);
    } else if (H[sp::EconLiquid] <= H[sp::ReceiverVapour]) {
        P[sp::ReceiverLiquid] = pLiq;
        T[sp::ReceiverLiquid] = FMemo.TBub(refrig, pLiq);
    } else {
        // Superheated inlet: all vapour; the liquid point stays saturated.
        H[sp::ReceiverVapour] = H[sp::EconLiquid];
        P[sp::ReceiverLiquid] = pLiq;
        T[sp::ReceiverLiquid] = FMemo.TBub(refrig, pLiq);
    }
    Lts.TLiquid = T[sp::ReceiverLiquid];
    for (const auto n : {sp::ReceiverIn, sp::ReceiverVapour, sp::LiquidLine, sp::FlashInjection, sp::LtLiquid})
        P[n] = P[sp::ReceiverLiquid];
    H[sp::FlashInjection] = H[sp::ReceiverVapour];
    T[sp::FlashInjection] = FMemo.TBub(refrig, P[sp::ReceiverLiquid]);
    H[sp::VapourToSuction] = H[sp::ReceiverVapour];
    // The LT suction heat exchanger heats the LT suction gas with the liquid
    // the receiver gives it: at most to that liquid's temperature.
    two_stage::LtSuctionExchangerGas(refrig, FPoints, T[sp::ReceiverLiquid], Lts.DTshIhx, Lts.EtaT, memo);

    // 13.
    two_stage::ReceiverFlows(FPoints, mLt);

    // 14. LT suction heat exchanger.
    two_stage::LtSuctionExchangerLiquid(refrig, FPoints, memo);
    H[sp::LiquidInjection] = H[sp::LiquidLine];
    T[sp::LiquidLine] =
        two_stage::TemperatureFromHP(refrig, H[sp::LiquidLine], P[sp::LiquidLine], Liquid, T[sp::LiquidLine], memo);

    // 15. Liquid injected into the MT suction for the discharge limit.
    m[sp::LiquidInjection] = 0.0;
    if (hSuc < Mts.hSucCalc - DischargeLimitTolerance) {
        m[sp::LiquidInjection] = (Mts.hSucCalc - hSuc) / (Mts.hSucCalc - H[sp::LiquidLine]) * Mts.PackPerf.mDotSuc;
    }

    // 16. Vapour to the injection ports and to the MT suction.
    m[sp::FlashInjection] = flash ? std::min(Mts.PackPerf.mDotInj, m[sp::ReceiverVapour]) : 0.0;
    m[sp::VapourToSuction] = std::max(0.0, m[sp::ReceiverVapour] - m[sp::FlashInjection]);
    m[sp::MtEvapIn] = m[sp::LiquidLine] - m[sp::LtEvapIn] - m[sp::AcEvapIn] - m[sp::LiquidInjection];
    m[sp::MtEvapOut] = m[sp::MtSuctionLine] = m[sp::MtEvapIn];

    // 17.
    T[sp::LtLiquid] = T[sp::LiquidLine];
    H[sp::LtLiquid] = H[sp::MtEvapIn] = H[sp::LtEvapIn] = H[sp::AcEvapIn] = H[sp::LiquidLine];
    // The AC evaporator lies close below the receiver: the liquid may reach
    // it still subcooled, so its inlet temperature follows from its state.
    if (acStage) {
        T[sp::AcEvapIn] =
            two_stage::TemperatureFromHP(refrig, H[sp::AcEvapIn], P[sp::AcEvapIn], Liquid, T[sp::AcEvapIn], memo);
    }
    m[sp::LtInjectionIn] = 0.0;
    T[sp::LtEvapIn] = Lts.TeK;
    two_stage::EvaporatorGas(refrig, FPoints, sp::MtEvapIn, sp::MtEvapOut, sp::MtSuctionLine, Mts.TeK, Mts.DTshSuc,
                             Mts.DTshSucAdd, memo);
    // A flash tank close above the MT evaporators gives them a liquid that
    // the LT suction heat exchanger may cool below their temperature: it
    // enters them still liquid.
    if (H[sp::MtEvapIn] < memo->HBub(refrig, P[sp::MtEvapIn])) {
        T[sp::MtEvapIn] =
            two_stage::TemperatureFromHP(refrig, H[sp::MtEvapIn], P[sp::MtEvapIn], Liquid, T[sp::MtEvapIn], memo);
    }

    // 18. LT discharge (no injection) and desuperheater.
    two_stage::DischargeState(refrig, Lts.PackPerf, Lts.PackCompCap, Lts.pSuc, Lts.pDisc, {0.0, Lts.pInj},
                              T[sp::LtSuction], H[sp::LtDischarge], T[sp::LtDischarge], memo);
    H[sp::LtDischargeLine] = H[sp::LtDischarge];
    T[sp::LtDischargeLine] = T[sp::LtDischarge];
    CalcLtDesuperheat(T[sp::LtToMtSuction], H[sp::LtToMtSuction], P[sp::LtDischargeLine], T[sp::LtDischargeLine],
                      Lts.DTrefDesup);
    m[sp::LtInjectionMid] = m[sp::LtInjectionOut] = m[sp::LtInjectionIn];
    m[sp::LtDischarge] = m[sp::LtDischargeLine] = m[sp::LtToMtSuction] = mLt + FLtShare * Lts.PackPerf.mDotInj;

    // 19. MT suction before liquid injection.
    m[sp::Suction] = m[sp::LtToMtSuction] + m[sp::MtSuctionLine] + m[sp::VapourToSuction];
    H[sp::Suction] = m[sp::Suction] != 0.0
                         ? (m[sp::LtToMtSuction] * H[sp::LtToMtSuction] + m[sp::MtSuctionLine] * H[sp::MtSuctionLine] +
                            m[sp::VapourToSuction] * H[sp::VapourToSuction]) /
                               m[sp::Suction]
                         : Mts.hSucCalc;
    T[sp::Suction] = two_stage::TemperatureFromHP(refrig, H[sp::Suction], pSuc, Vapour, T[sp::Suction], memo);
    Mts.Qe_it = (H[sp::AcEvapOut] - H[sp::AcEvapIn]) * m[sp::AcEvapIn];
    ++Mts.nIter;
}

bool OrvekCycleCalcTwoStageTransEvi::ServeAcStage()
{
    const TRefrigerantWrapper& refrig = Refrig();
    auto& P = FPoints.P;
    auto& H = FPoints.H;
    auto& T = FPoints.T;
    FAcWarnings = {};
    Mts.ItDuty = 1.0;
    bool acStage = FMtInjType == TVapourInjection::Econ && FPackModel->NCompModels_it() > 0 && FQeAC > 0.01;
    if (acStage) {
        double DTshIt = Mts.DTshSucIT + Mts.DTshSucITAdd;
        T[sp::AcEvapIn] = Mts.TeItK;
        H[sp::AcEvapIn] = Mts.hLiqCalc;
        T[sp::AcEvapOut] = T[sp::AcEvapIn] + Mts.DTshSucIT;
        H[sp::AcEvapOut] = Mts.DTshSucIT == 0.0 ? FMemo.HDew(refrig, P[sp::AcEvapOut])
                                                : FMemo.HTP(refrig, T[sp::AcEvapOut], P[sp::AcEvapOut], Vapour);
        T[sp::ItSuction] = T[sp::AcEvapOut] + Mts.DTshSucITAdd;
        H[sp::ItSuction] =
            Mts.DTshSucITAdd == 0.0 ? H[sp::AcEvapOut] : FMemo.HTP(refrig, T[sp::ItSuction], P[sp::ItSuction], Vapour);
        const double vIt = FMemo.VTP(refrig, T[sp::ItSuction], P[sp::ItSuction], Vapour);
        const double mAc = FQeAC / (H[sp::AcEvapOut] - H[sp::AcEvapIn]);
        try {
            ServeAcLoad(mAc, vIt, DTshIt);
            CalcIntermDischarge(Mts, H[sp::ItDischarge], T[sp::ItDischarge], T[sp::ItSuction]);
        } catch (const evi::EEnvelopeError&) {
            FAcWarnings = TWarnings{wParallelOutOfenvelope};
            acStage = false;
        } catch (const evi::ECapTooLow&) {
            // No displacement: a rating the catalogue refused (a negative
            // status) is a point outside the compressor's envelope.
            const bool refused =
                std::any_of(Mts.CompStatus_it.begin(), Mts.CompStatus_it.end(), [](auto status) { return status < 0; });
            FAcWarnings = TWarnings{refused ? wParallelOutOfenvelope : wParallelCap};
            acStage = false;
        }
    }
    if (!acStage) {
        std::fill(Mts.CompCap_it.begin(), Mts.CompCap_it.end(), 0.0);
        InitCompressorPerformance(Mts.PackPerfIt);
        Mts.PackCompCap_it = 0.0;
        Mts.ItDuty = 1.0;
    }
    return acStage;
}

void OrvekCycleCalcTwoStageTransEvi::CalcIntermDischarge(TkemPackResults& R, double& h, double& T, double TSucK)
{
    const TRefrigerantWrapper& refrig = Refrig();
    const double pIt = R.pSucIT > 100.0 ? R.pSucIT : R.pSuc;
    const double v = FMemo.VTP(refrig, TSucK, pIt, Vapour);
    const double hSuc = refrig.HTV(TSucK, v, Vapour);
    TCompressorPerformance& perf = R.PackPerfIt;
    if (perf.VDisp == 0.0 || perf.WComp == 0.0 || perf.mDotComp == 0.0) {
        // The IT pack is off.
        perf.EtaVol = perf.EtaIs = perf.fQ = 0.0;
        h = hSuc;
        T = TSucK;
        return;
    }
    const double s = refrig.STV(TSucK, v, Vapour);
    perf.fQ = perf.QComp / perf.WComp * 100.0;
    perf.EtaVol = perf.mDotComp * v / perf.VDisp;
    double t2s = 0.0;
    double v2s = 0.0;
    refrig.TVSP(s, R.pDisc, t2s, v2s, Vapour, NoGuess, NoGuess);
    const double h2s = refrig.HTV(t2s, v2s, Vapour);
    perf.EtaIs = (h2s - hSuc) * perf.mDotComp / perf.WComp;
    h = hSuc + (1.0 - perf.fQ / 100.0) * perf.WComp / perf.mDotComp;
    T = two_stage::TemperatureFromHP(refrig, h, R.pDisc, Vapour, T);
}

void OrvekCycleCalcTwoStageTransEvi::CalcLtDesuperheat(double& T, double& h, double P, double TIn, double DT)
{
    const TRefrigerantWrapper& refrig = Refrig();
    T = TIn;
    h = FPoints.H[sp::LtDischargeLine];
    if (refrig.PCK() >= P && DT > 0.1) {
        T = std::max(TIn - DT, FMemo.TDew(refrig, P));
        h = FMemo.HTP(refrig, T, P, Vapour);
    }
}

} // namespace glacimo
