#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include "base/CompressorPerformance.h"
#include "base/RootFinders.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageTransEviErrors.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! The injection pressure starts at least this far below the critical pressure. Units: Pa.
constexpr double CriticalMarginPa = 500000.0;
//! The injection pressure search counts as met when the vapour offered to the
//! injection ports misses the pack's injection flow by no more than this share
//! of its suction flow.
constexpr double InjectionFlowTolerance = 1e-3;

//! The search's tolerance on the injection pressure ratio.
constexpr double InjectionRatioTolerance = 0.0005;
constexpr int InjectionSearchSteps = 20;
//! An MT load above this gives the MT evaporators a load of their own. Units: W.
constexpr double MtEvaporatorLoadLeast_W = 0.01;
//! Share of the suction flow that the flash tank's vapour may exceed the
//! injection ports' flow by at the highest injection pressure before the
//! bypass valve's controller has let the tank fall to the lowest injection
//! pressure.
constexpr double ExcessVapourBand = 0.5;

double DivOrZero(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

//! The injection pressure search with the suction enthalpy settled at each
//! pressure for a scope, set back as it was when the scope ends (also when
//! an evaluation raises inside it).
class SettledSuctionScope {
public:
    explicit SettledSuctionScope(bool& Settle) : FSettle(Settle), FBefore(Settle) { FSettle = true; }
    ~SettledSuctionScope() { FSettle = FBefore; }
    SettledSuctionScope(const SettledSuctionScope&) = delete;
    SettledSuctionScope& operator=(const SettledSuctionScope&) = delete;

private:
    bool& FSettle;
    const bool FBefore;
};

} // namespace

void RunShareOfTheTime(TkemPackResults& R, double Share)
{
    if (!(Share < 1.0))
        return;
    Share = std::max(Share, 0.0);
    R.PackPerf = RunningShareOf(R.PackPerf, Share);
    R.PackCompCap *= Share;
    for (double& cap : R.CompCap)
        cap *= Share;
    for (double& speed : R.CompSpeed)
        speed *= Share;
}

THeldReceiverTemperature HeldReceiverTemperature(double TintermK, double TeMtK, double TeAcK, double QeAcW)
{
    THeldReceiverTemperature held{TintermK, false};
    if (held.TK <= TeMtK) {
        held.TK = TeMtK + 1.0;
        held.raised = true;
    }
    if (QeAcW > 0.0 && held.TK <= TeAcK) {
        held.TK = TeAcK + 1.0;
        held.raised = true;
    }
    return held;
}

OrvekCycleCalcTwoStageTransEvi::OrvekCycleCalcTwoStageTransEvi(TkemCompressorPackModel& APackModel)
    : TwoStageCycleCalc(APackModel, TFanSpeeds::None)
{}

OrvekCycleCalcTwoStageTransEvi::~OrvekCycleCalcTwoStageTransEvi() = default;

void OrvekCycleCalcTwoStageTransEvi::InitCalculations(TkemCompressorPackModel& APackModelLT)
{
    SetLtPack(APackModelLT, TFanSpeeds::None, "two-stage injection cycle");
}

TWarnings OrvekCycleCalcTwoStageTransEvi::CalcCycle(const TCycleInputsTransCu& AInputsMT,
                                                    const TCycleInputsSubCu& AInputsLT, double /*Tinterm*/,
                                                    TVapourInjection MtInjectionType)
{
    TWarnings warnings;
    ClearResults();
    if (FPackModelLT == nullptr) {
        throw ESolverError("Forgot to call InitCalculations");
    }
    const TRefrigerantWrapper& refrig = Refrig();
    FInputsMT = &AInputsMT;
    FInputsLT = &AInputsLT;
    FMtInjType = MtInjectionType;
    FQeAC = AInputsMT.QeReqAC;
    FConvSpeedCap = false;

    // Start values from the previous point: the injection pressure as a
    // share of the lift, and the suction enthalpy.
    const double pOpt = Mts.pInjOpt;
    const double rPrev = pOpt > 0.0 ? DivOrZero(pOpt - Mts.pSuc, Mts.pDisc - Mts.pSuc) : 0.0;
    const double hSucPrev = Mts.hSucCalc;

    Mts.Assign(AInputsMT);
    // The limits found by the ratings of an earlier point (possibly at a
    // higher gas-cooler pressure) do not hold here: this point starts from
    // its inputs.
    Mts.DTshMax = AInputsMT.DTshMax;
    Mts.pInjPaMax = AInputsMT.pInjPaMax;
    Mts.pInjOpt = pOpt;
    Mts.TdSatCalc = AInputsMT.TgoK;
    Mts.TcCalc = AInputsMT.pgcPa;
    Mts.TAmbCalc = AInputsMT.DiscAmb.TAmb;
    Lts.Assign(AInputsLT);
    Lts.DTshMax = AInputsLT.DTshMax;
    Lts.pInjPaMax = AInputsLT.pInjPaMax;
    Lts.TdSatCalc = AInputsMT.TeK;
    Lts.TcCalc = AInputsMT.TeK;

    // Pressures.
    Mts.pSuc = refrig.PDewT(AInputsMT.TeK);
    Mts.pDisc = AInputsMT.pgcPa;
    if (AInputsMT.TeItK > 100.0)
        Mts.pSucIT = refrig.PDewT(AInputsMT.TeItK);
    double pStart = pOpt;
    if (rPrev > 0.1)
        pStart = Mts.pSuc + rPrev * (Mts.pDisc - Mts.pSuc);
    Lts.pSuc = refrig.PDewT(AInputsLT.TeK);
    Lts.pDisc = Mts.pSuc;

    // Receiver: the flash tank floats at the injection pressure; otherwise it
    // holds the intermediate temperature, above the evaporators it feeds.
    if (MtInjectionType == TVapourInjection::Flash) {
        FFloatReceiverPressure = true;
    } else {
        FFloatReceiverPressure = false;
        const THeldReceiverTemperature held =
            HeldReceiverTemperature(AInputsMT.TintermK, AInputsMT.TeK, AInputsMT.TeItK, FQeAC);
        Mts.TLiquid = held.TK;
        if (held.raised)
            warnings.Include(wFlashTankPressureLimited);
        Mts.pLiq = refrig.PDewT(Mts.TLiquid);
    }

    // A gas-cooler pressure not above the MT suction pressure gives the
    // compressors no lift: no envelope admits that point.
    if (!(Mts.pDisc > Mts.pSuc)) {
        warnings.Include(wOutOfEnvelope);
        NoSolution();
        return warnings;
    }

    const double pCap = std::min(refrig.PCK() - CriticalMarginPa, Mts.pDisc);
    if (!(pStart > Mts.pSuc && pStart < pCap)) {
        pStart = std::sqrt(Mts.pSuc * Mts.pDisc);
        if (pStart > pCap)
            pStart = std::sqrt(pCap * Mts.pSuc);
    }

    Mts.TsucCalc = refrig.TDewP(Mts.pSuc, NoGuess) + Mts.DTshSuc + Mts.DTshSucAdd;
    Mts.hSucCalc = refrig.HTP(Mts.TsucCalc, Mts.pSuc, Vapour, NoGuess);
    Mts.EtaTCalc = Mts.EtaT;
    if (MtInjectionType == TVapourInjection::Flash)
        Mts.pLiq = pStart;
    Mts.hLiqCalc = refrig.HBubP(Mts.pLiq, NoGuess, NoGuess);
    if (hSucPrev > Mts.hSucCalc)
        Mts.hSucCalc = hSucPrev;

    // LT pack at its set capacities, those the LT stage found for its load
    // (the balance moves the LT flow they give), as the time average where it
    // stands still part of the time: the share the LT stage found, or where
    // it runs on and off, the share that meets its load on this cycle's
    // liquid (found with the state points). A pack without displacement
    // still lets the MT side be calculated; any other failure ends the point.
    // Its capacities are the displacement shares the LT stage reports, as
    // the MT pack's are in the final evaluation: a speed-controlled
    // compressor at its top speed runs at 100 %.
    FLtShare = 1.0;
    FLtShareMeetsLoad = AInputsLT.RunShareMeetsLoad && AInputsLT.QeCst > 0.0;
    try {
        double DTshLt = AInputsLT.DTshSuc + AInputsLT.DTshSucAdd;
        CalcPackPerformance(*FPackModelLT, Lts, 0.0, DTshLt, true);
        if (!FLtShareMeetsLoad)
            RunShareOfTheTime(Lts, 1.0 - AInputsLT.OffShare);
    } catch (const evi::ECapTooLow&) {
    } catch (const std::exception&) {
        NoSolution();
        return warnings;
    }

    FMaintainEconPinch = MtInjectionType == TVapourInjection::Econ;
    if (Mts.pInjPaMax <= Mts.pSuc) {
        Mts.pInjPaMax = pCap;
        try {
            InjectionResidual(1.0);
        } catch (const evi::ECapTooLow&) {
            Mts.pInjPaMax = 0.0;
        } catch (const std::exception&) {
        }
    }

    if (!SearchInjectionPressure(pStart, warnings)) {
        NoSolution();
        return warnings;
    }
    try {
        FinishResults(warnings);
    } catch (const evi::EEnvelopeError&) {
        warnings.Include(wOutOfEnvelope);
        NoSolution();
    } catch (const evi::ECapTooLow&) {
        warnings.Include(wCapTooLow);
        NoSolution();
    } catch (const evi::EStatesOutOfRange&) {
        warnings.Include(wTcNotFound);
        NoSolution();
    } catch (const EDischargeAboveLimit&) {
        warnings.Include(wTDiscTooHigh);
        warnings.Include(wTcNotFound);
        NoSolution();
    } catch (const std::exception&) {
        NoSolution();
    }
    return warnings;
}

void OrvekCycleCalcTwoStageTransEvi::NoSolution()
{
    Mts.TsucCalc = 0.0;
    // Without the MT stage there is no receiver liquid and no gas cooler for
    // the AC compressors: they do not run either.
    std::fill(Mts.CompCap_it.begin(), Mts.CompCap_it.end(), 0.0);
    InitCompressorPerformance(Mts.PackPerfIt);
    Mts.PackCompCap_it = 0.0;
    Mts.ItDuty = 1.0;
    // The states of an evaluation that found no solution are none of the
    // cycle's: the point carries no state points and no flows.
    FPoints.Clear();
}

bool OrvekCycleCalcTwoStageTransEvi::SearchInjectionPressure(double pStart, TWarnings& warnings)
{
    FSettleSuction = false;
    try {
        if (FMtInjType == TVapourInjection::None &&
            std::fabs(InjectionResidual(Mts.getInjectionPressureRatio(pStart))) < 0.0005) {
            return true;
        }
        double r = Mts.getInjectionPressureRatio(pStart);
        if (!FindInjectionRatio(r)) {
            warnings.Include(wTcNotFound);
            return false;
        }
        InjectionResidual(r);
        if (InjectionFlowMismatch() > InjectionFlowTolerance) {
            // Each evaluation rated the compressors at the suction enthalpy of
            // the one before, so the search may end where the pack's injection
            // flow and the vapour on offer still differ (the shortfall would
            // reach the ports through the suction). Searched again with the
            // suction settled at every pressure; the first answer stands if
            // that search fails.
            const double rFirst = r;
            const double hSucFirst = Mts.hSucCalc;
            FSettleSuction = true;
            bool settled = false;
            try {
                settled = FindInjectionRatio(r);
            } catch (const std::exception&) {
            }
            const double rFound = settled ? r : rFirst;
            try {
                InjectionResidual(rFound);
            } catch (const std::exception&) {
                if (settled)
                    throw;
                // Settling the suction at the first answer can run away (each
                // pass rates the compressors at the suction of the one before,
                // and where the suction hardly moves the pack's flows, the
                // passes swing ever wider): the first answer then stands as
                // the first search found it, from its own suction.
                FSettleSuction = false;
                Mts.hSucCalc = hSucFirst;
                InjectionResidual(rFound);
            }
            HoldFlashTankByItsExcessVapour(rFound);
            FSettleSuction = false;
        }
        if (FMtInjType == TVapourInjection::Flash &&
            std::fabs(DivOrZero(Mts.PackPerf.mDotInj, Mts.PackPerf.mDotSuc)) <= 0.02) {
            InjectionResidual(1.0);
            warnings.Include(wInjPressureLimited);
        }
        MoveFlashTankForShortStage(InjectionFlowMismatch() > InjectionFlowTolerance && FLastResidual > 0.0,
                                   FInputsMT->QeReqMT > MtEvaporatorLoadLeast_W);
        return true;
    } catch (const evi::EEnvelopeError&) {
        warnings.Include(wOutOfEnvelope);
    } catch (const evi::ECapTooLow&) {
        warnings.Include(wCapTooLow);
    } catch (const EDischargeAboveLimit&) {
        warnings.Include(wTDiscTooHigh);
        warnings.Include(wTcNotFound);
    } catch (const std::exception&) {
        // An evaluation that failed (a state the properties could not give):
        // no injection pressure found.
        warnings.Include(wTcNotFound);
    }
    return false;
}

void OrvekCycleCalcTwoStageTransEvi::HoldFlashTankByItsExcessVapour(double rFound)
{
    // Where the flash tank makes more vapour than the injection ports take
    // at the pressure the search ended on, and at the highest injection
    // pressure as well, the two meet nowhere the search could find, and the
    // residual, all of one sign, leaves the search wherever its size dips:
    // from one ambient to the next the flash tank jumps between such dips.
    // What the ports do not take leaves for the MT suction through the
    // bypass valve, whose controller holds the tank at the highest injection
    // pressure while that vapour is a trace and lets it fall in proportion
    // to that vapour (its share of the suction flow at the highest pressure)
    // to the lowest injection pressure at ExcessVapourBand: the pressure the
    // search takes where the ports and the vapour meet at the highest
    // pressure, and one that follows the ambient without steps.
    if (!(FMtInjType == TVapourInjection::Flash && FFloatReceiverPressure) ||
        !(InjectionFlowMismatch() > InjectionFlowTolerance && FLastResidual > 0.0))
        return;
    const double hSucFound = Mts.hSucCalc;
    double excess = -1.0;
    try {
        InjectionResidual(1.0);
        if (Mts.PackPerf.mDotSuc > 0.0)
            excess = FLastResidual / Mts.PackPerf.mDotSuc;
    } catch (const std::exception&) {
    }
    if (!(excess >= 0.0)) {
        Mts.hSucCalc = hSucFound;
        InjectionResidual(rFound);
        return;
    }
    const double r = 1.0 - (1.0 - LowestInjectionRatio) * std::min(1.0, excess / ExcessVapourBand);
    if (!(r < 1.0))
        return;
    try {
        InjectionResidual(r);
    } catch (const std::exception&) {
        // No state at that pressure: the point as the search found it.
        Mts.hSucCalc = hSucFound;
        InjectionResidual(rFound);
    }
}

bool OrvekCycleCalcTwoStageTransEvi::FindInjectionRatio(double& r)
{
    const double start = r;
    try {
        return SearchInjectionRatio(r);
    } catch (const EDischargeAboveLimit&) {
        if (FSettleSuction)
            throw;
    }
    // Each evaluation rates the compressors at the suction of the one
    // before: a trial pressure evaluated after a far one may find even
    // saturated suction gas discharging above the limit where, on its own
    // suction, it does not (from one ambient to the next the search met such
    // a trial or passed it by). The search again with every residual its
    // pressure's own (the suction settled at it); where the limit stops that
    // one too, it stands.
    const SettledSuctionScope settled(FSettleSuction);
    r = start;
    return SearchInjectionRatio(r);
}

bool OrvekCycleCalcTwoStageTransEvi::SearchInjectionRatio(double& r)
{
    const auto residual = [this](double x) {
        if (!FSettleSuction)
            return InjectionResidual(x);
        // Settled, the suction still starts from the evaluation before: a
        // trial that finds the discharge above its limit from there is
        // evaluated once more from its own.
        try {
            return InjectionResidual(x);
        } catch (const EDischargeAboveLimit&) {
            return InjectionResidual(x);
        }
    };
    const auto search = [&] {
        return Brent1Obj(r, InjectionSearchSteps, InjectionRatioTolerance, residual, LowestInjectionRatio, 1.0);
    };
    try {
        return search();
    } catch (const ESolutionNotBracketedException&) {
        // Brent's search takes ends whose residuals keep one sign where they
        // are of comparable size, and ends on the highest injection pressure;
        // it refuses them where the residual there is a trace of the other,
        // a trace that falls on either side of zero from one ambient to the
        // next (each evaluation starts from the suction of the one before).
        // Evaluated again from its own suction, the top end says where the
        // root lies: where the vapour on offer still meets or exceeds the
        // injection flow there, the highest injection pressure is the answer
        // (the ports take what they can, the rest reaches the MT suction);
        // otherwise the ends now bracket the root.
        if (!FlowSearched())
            throw;
        // Each evaluation rates the compressors at the suction enthalpy of
        // the one before; Brent's search evaluates the top end just after
        // the lowest, at that end's colder suction. From here on each
        // residual is its pressure's own, the suction settled at it, so the
        // ends evaluated again tell whether they bracket the root.
        const SettledSuctionScope settled(FSettleSuction);
        if (InjectionResidual(1.0) >= 0.0 || InjectionFlowMismatch() <= InjectionFlowTolerance) {
            r = 1.0;
            return true;
        }
        try {
            return search();
        } catch (const ESolutionNotBracketedException&) {
            // The same trace at the lowest injection pressure: where the
            // vapour on offer there meets the injection flow within the
            // tolerance, that pressure is the answer.
            InjectionResidual(LowestInjectionRatio);
            if (InjectionFlowMismatch() > InjectionFlowTolerance)
                throw;
            r = LowestInjectionRatio;
            return true;
        }
    }
}

void OrvekCycleCalcTwoStageTransEvi::FinishResults(TWarnings& warnings)
{
    const TRefrigerantWrapper& refrig = Refrig();
    const TCycleInputsTransCu& in = *FInputsMT;
    if (FMaintainEconPinch) {
        // The search accepts at most 1 % of the suction flow between the
        // economiser flow and the injection flow (the residual of its last
        // evaluation, at the pressure found); beyond it the economiser
        // follows the injection flow. Where it could evaporate more than the
        // ports take even at the highest injection pressure, at that
        // pressure. Where it cannot evaporate what they take even at the
        // lowest pressure the search came to, the ports get what it
        // evaporates there: nothing where the gas-cooler outlet is not warmer
        // than the injection side's saturation temperature plus the pinch.
        if (std::fabs(FLastResidual) > 0.01) {
            const bool economiserShort = FLastResidual < 0.0;
            const double pInjPa = Mts.pInj;
            FMaintainEconPinch = false;
            for (int pass = 0; pass < 2; ++pass) {
                if (economiserShort)
                    Evaluate(pInjPa, false);
                else
                    InjectionResidual(1.0);
            }
            warnings.Include(wInjPressureLimited);
        }
    }
    Mts.pInjOpt = Mts.pInj;
    if (FMtInjType == TVapourInjection::Flash && in.pMaxReceiver > 0.0 && Mts.pInjOpt > in.pMaxReceiver) {
        FFloatReceiverPressure = false;
        Mts.hLiqCalc = refrig.HBubP(in.pMaxReceiver, NoGuess, NoGuess);
        for (int pass = 0; pass < 6; ++pass) {
            if (std::fabs(Evaluate(in.pMaxReceiver, false)) < 1000.0)
                break;
        }
        warnings.Include(wInjPressureLimited);
    }
    // The final point with the capacities expressed as displacement shares.
    Evaluate(Mts.pInj, true);
    warnings += FAcWarnings;

    two_stage::TPointSet& s = FPoints;
    auto& P = s.P;
    auto& H = s.H;
    auto& T = s.T;
    auto& m = s.mDot;
    if (FMtInjType != TVapourInjection::Flash && P[sp::ReceiverLiquid] < Mts.pLiq - 10000.0) {
        warnings.Include(wFlashTankPressureLimited);
    }

    // Suction with the liquid injected.
    m[sp::Suction] = m[sp::LtToMtSuction] + m[sp::MtSuctionLine] + m[sp::VapourToSuction] + m[sp::LiquidInjection];
    if (m[sp::Suction] > 0.0) {
        H[sp::Suction] =
            (m[sp::LtToMtSuction] * H[sp::LtToMtSuction] + m[sp::MtSuctionLine] * H[sp::MtSuctionLine] +
             m[sp::VapourToSuction] * H[sp::VapourToSuction] + m[sp::LiquidInjection] * H[sp::LiquidInjection]) /
            m[sp::Suction];
        T[sp::Suction] = two_stage::TemperatureFromHP(refrig, H[sp::Suction], P[sp::Suction], Vapour);
    }

    // The discharge is what the compressors take in, the suction and the
    // injected gas of the state points, plus their shaft work. Their rating
    // stands at another suction wherever the suction differs from the one of
    // the evaluation before (not settled, or on either side of a limit of
    // their envelope) or lies beyond the highest superheat they are rated
    // for (rated at that superheat, they take in the warmer gas all the same).
    if (m[sp::Discharge] > 0.0) {
        const double shaft = Mts.PackPerf.WComp * (1.0 - Mts.PackPerf.fQ / 100.0);
        const double hDischarge = (m[sp::Suction] * H[sp::Suction] + m[sp::InjectionLine] * H[sp::InjectionLine] +
                                   m[sp::FlashInjection] * H[sp::FlashInjection] + shaft) /
                                  m[sp::Discharge];
        H[sp::Discharge] = H[sp::DischargeLine] = hDischarge;
        T[sp::Discharge] = T[sp::DischargeLine] =
            two_stage::TemperatureFromHP(refrig, hDischarge, P[sp::Discharge], Vapour, T[sp::Discharge]);
        H[sp::MixedDischarge] =
            (m[sp::Discharge] * hDischarge + m[sp::ItDischarge] * H[sp::ItDischarge]) / m[sp::MixedDischarge];
        T[sp::MixedDischarge] = two_stage::TemperatureFromHP(refrig, H[sp::MixedDischarge], P[sp::MixedDischarge],
                                                             Vapour, T[sp::MixedDischarge]);
    }

    if (!two_stage::StatesWithinRange(refrig, s))
        throw evi::EStatesOutOfRange();

    // LT pack, for the share of the time it runs.
    if (FLtShareMeetsLoad)
        RunShareOfTheTime(Lts, FLtShare);
    Lts.Qe = (H[sp::LtEvapOut] - H[sp::LtEvapIn]) * m[sp::LtEvapIn];
    Lts.QeStar = (H[sp::LtSuction] - H[sp::LtEvapIn]) * m[sp::LtEvapIn];
    Lts.PackPerf.QComp = Lts.PackPerf.fQ / 100.0 * Lts.PackPerf.WComp;
    Lts.Qc = (H[sp::LtDischargeLine] - H[sp::ReceiverLiquid]) * m[sp::LtToMtSuction];
    Lts.QHeatRecovery = std::min((H[sp::LtDischargeLine] - H[sp::LtToMtSuction]) * m[sp::LtToMtSuction], Lts.Qc);
    Lts.Qc -= Lts.QHeatRecovery;

    // IT (AC) compressors.
    Mts.Qe_it = (H[sp::AcEvapOut] - H[sp::AcEvapIn]) * m[sp::AcEvapIn];
    Mts.QeStar_it = (H[sp::ItSuction] - H[sp::AcEvapIn]) * m[sp::AcEvapIn];
    Mts.PackPerfIt.QComp = Mts.PackPerfIt.fQ / 100.0 * Mts.PackPerfIt.WComp;
    Mts.COP_it = DivOrZero(Mts.Qe_it, Mts.PackPerfIt.WComp);
    Mts.COPStar_it = DivOrZero(Mts.QeStar_it, Mts.PackPerfIt.WComp);

    Mts.x_int = std::clamp(
        DivOrZero(H[sp::ReceiverIn] - H[sp::ReceiverLiquid], H[sp::ReceiverVapour] - H[sp::ReceiverLiquid]), 0.0, 1.0);
    Mts.Qe_liqBypass = (H[sp::Suction] - H[sp::LiquidInjection]) * m[sp::LiquidInjection];
    Mts.Qe_parasitic = Mts.Qe_it * Mts.x_int;

    MtCapacitiesAndHeatRecovery();
    Mts.COP = DivOrZero(Mts.Qe, Mts.PackPerf.WComp);
    Mts.COPStar = DivOrZero(Mts.QeStar, Mts.PackPerf.WComp);
    Lts.COP = DivOrZero(Lts.Qe, Lts.PackPerf.WComp);
    Lts.COPStar = DivOrZero(Lts.QeStar, Lts.PackPerf.WComp);

    if (FMtInjType == TVapourInjection::Flash)
        m[sp::FlashInjection] = std::max(m[sp::FlashInjection], 1e-9);
    if (FMtInjType == TVapourInjection::Econ)
        m[sp::InjectionLine] = std::max(m[sp::InjectionLine], 1e-9);
    Mts.Qc -= Mts.QHeatRecovery;
}

} // namespace glacimo
