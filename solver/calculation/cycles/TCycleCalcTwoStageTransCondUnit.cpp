#include "calculation/cycles/TCycleCalcTwoStageTransCondUnit.h"

#include "base/RootFinders.h"
#include "base/UnitConversions.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/cycles/CondUnitErrors.h"
#include "calculation/cycles/CycleCalcRegistry.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/StatePoints.h"
#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! Tolerance of the LT capacity residual around 0.
constexpr double LtCapacityTolerance = 0.005;
//! Upper end of the ambient search. Units: K.
constexpr double HighestSearchAmbientK = 315.15;
//! Share of the pressure asked within which the units run it, passes of
//! the search for the ambient that gives it, and passes of that search and
//! the LT capacity against each other.
constexpr double FixedPressureTolerance = 1e-4;
constexpr int MaxAmbientPasses = 60;
constexpr int MaxFixedPressurePasses = 5;
//! Passes and relative tolerance of the LT run share against the LT load.
constexpr int MaxOnOffPasses = 30;
constexpr double OnOffTolerance = 1e-7;
//! Passes of the LT run share held to what the MT units carry, and the
//! share of their suction flow within which their evaporators' flow is nil.
constexpr int MaxHoldPasses = 30;
constexpr double NilEvaporatorFlowShare = 1e-6;
//! Passes and relative tolerance of the MT suction enthalpy.
constexpr int MaxSuctionPasses = 30;
constexpr double SuctionTolerance = 1e-10;

const bool registered = (OrvekCycleCalcDelegate::RegisterCycle(CycleCalcClass<TCycleCalcTwoStageTransCondUnit>(
                             TCycleCalcTwoStageTransCondUnit::ClassName)),
                         true);

double DivOrZero(double a, double b)
{
    return b == 0.0 ? 0.0 : a / b;
}

} // namespace

TCycleCalcTwoStageTransCondUnit::TCycleCalcTwoStageTransCondUnit(TkemCompressorPackModel& APackModel)
    : TwoStageCycleCalc(APackModel, TFanSpeeds::PerModel)
{
    (void)registered;
}

TCycleCalcTwoStageTransCondUnit::~TCycleCalcTwoStageTransCondUnit() = default;

void TCycleCalcTwoStageTransCondUnit::InitCalculations(TkemCompressorPackModel& APackModelLT)
{
    if (!FPackModel->VapourInjection()) {
        throw EInvalidStage("MT condensing units without vapour injection give the two-stage condensing unit no "
                            "receiver pressure");
    }
    SetLtPack(APackModelLT, TFanSpeeds::PerUnit, "two-stage condensing unit");
}

TWarnings TCycleCalcTwoStageTransCondUnit::CalcCycle(const TCycleInputsSubCuTandem& AInputsMT,
                                                     const TCycleInputsSubCuTandem& AInputsLT)
{
    TWarnings warnings;
    bool solved = false;
    try {
        if (!PreCalculation(AInputsMT, AInputsLT)) {
            Mts.TsucCalc = 0.0;
            return warnings;
        }
        solved = SolveBalances();
        // SolveBalances answers false for a pack without displacement.
        if (!solved)
            warnings.Include(wCapTooLow);
        if (solved)
            PostCalculation();
    } catch (const cond_unit::EEnvelopeError&) {
        warnings.Include(wOutOfEnvelope);
        solved = false;
    } catch (const cond_unit::ECapTooLow&) {
        warnings.Include(wCapTooLow);
        solved = false;
    } catch (const cond_unit::EPressureNotRun&) {
        warnings.Include(wTcNotFound);
        solved = false;
    } catch (const cond_unit::EPressureBelowRatings&) {
        // No pressure found, and the reason: outside the units' ratings.
        warnings.Include(wOutOfEnvelope);
        warnings.Include(wTcNotFound);
        solved = false;
    } catch (const std::exception&) {
        solved = false;
    }
    if (!solved)
        Mts.TsucCalc = 0.0;
    return warnings;
}

bool TCycleCalcTwoStageTransCondUnit::PreCalculation(const TCycleInputsSubCuTandem& AInputsMT,
                                                     const TCycleInputsSubCuTandem& AInputsLT)
{
    ClearResults();
    if (FPackModelLT == nullptr)
        throw ESolverError("Forgot to call InitCalculations");
    const TRefrigerantWrapper& refrig = Refrig();
    FMemo.Bind(refrig);
    FInputsMT = &AInputsMT;
    FInputsLT = &AInputsLT;
    FConvSpeedCap = false;
    FLtRunShare = 1.0;
    FLtHeldByMt = false;
    FSuperheatAdmitted.Clear();
    const double hOld = Mts.hSucCalc;

    Mts.Assign(AInputsMT);
    // The limits the ratings found at an earlier point do not hold here.
    Mts.DTshMax = AInputsMT.DTshMax;
    Mts.pInjPaMax = AInputsMT.pInjPaMax;
    Mts.TAmbCalc = AInputsMT.DiscAmb.TAmb;
    Lts.Assign(AInputsLT);
    Lts.DTshMax = AInputsLT.DTshMax;
    Lts.pInjPaMax = AInputsLT.pInjPaMax;
    Lts.TdSatCalc = std::max(AInputsMT.TeK + 10.0, 288.15);
    Lts.TcCalc = AInputsMT.TeK;
    Lts.TAmbCalc = AInputsMT.DiscAmb.TAmb;

    Mts.pSuc = refrig.PDewT(AInputsMT.TeK);
    Lts.pSuc = refrig.PDewT(AInputsLT.TeK);
    Lts.pDisc = Mts.pSuc;

    Mts.TsucCalc = FMemo.TDew(refrig, Mts.pSuc) + Mts.DTshSuc + Mts.DTshSucAdd;
    Mts.hSucCalc = std::max(FMemo.HTP(refrig, Mts.TsucCalc, Mts.pSuc, Vapour), hOld);
    Mts.EtaTCalc = Mts.EtaT;

    // LT start: the capacity of its last rating, full capacity for a load,
    // its least capacity without one.
    try {
        double DTshLt = Lts.DTshSuc + Lts.DTshSucAdd;
        double DTgo = 0.0;
        TkemCompressorPackModel& lt = *FPackModelLT;
        if (AInputsLT.QeCst > 0.0) {
            if (lt.NCompModels() > 0 && lt.GetCompressor(0).Speed() > 0.0 && !Lts.CompCap.empty()) {
                Lts.CompCap[0] = lt.GetCompressor(0).Speed();
                CalcPackPerformance(lt, Lts, DTgo, DTshLt);
            } else {
                CalcPackAtFixedCap(lt, Lts, DTgo, DTshLt, TFixedCapacity::Max);
            }
        } else if (AInputsLT.VarSpeedFreq > 0.0) {
            CalcPackPerformance(lt, Lts, DTgo, DTshLt);
        } else {
            CalcPackAtFixedCap(lt, Lts, DTgo, DTshLt, TFixedCapacity::Min);
        }
    } catch (const cond_unit::ECapTooLow&) {
    }
    return true;
}

void TCycleCalcTwoStageTransCondUnit::TakeSuctionState()
{
    // The compressors are rated at their suction gas: the MT and LT gas with
    // the flash gas the injection ports do not take, before the liquid
    // injected into it (which cools the gas they compress to the superheat
    // they are rated at and below their discharge limit).
    const auto& H = FPoints.H;
    Mts.hSucCalc = FSuctionGasH;
    Mts.hDiscCalc = H[sp::Discharge];
    Mts.TsucCalc = FPoints.T[sp::Suction];
    Mts.hLiqCalc = H[sp::LiquidLine];
    if (!(Mts.hSucCalc >= 0.0 && Mts.hSucCalc <= 1e6)) {
        throw ESolverError("Suction temperature not found, iteration halted");
    }
}

double TCycleCalcTwoStageTransCondUnit::ResLtCompCap(double Cap)
{
    if (!Lts.CompCap.empty())
        Lts.CompCap[0] = Cap;
    if (!Mts.CompCap.empty() && !FInputsMT->CompCap.empty())
        Mts.CompCap[0] = FInputsMT->CompCap[0];
    Balance(false);
    const double QeCst = FInputsLT->QeCst;
    const double r = QeCst == 0.0 ? (Mts.hSucCalc - FSuctionGasH) / Mts.hSucCalc : (Lts.Qe - QeCst) / QeCst;
    TakeSuctionState();
    return r;
}

void TCycleCalcTwoStageTransCondUnit::RunLtOnOff(double cMin)
{
    // The LT load per unit of run share changes little with the share (only
    // through the MT suction state): a few fixed-point passes settle it.
    const double QeCst = FInputsLT->QeCst;
    for (int pass = 0; pass < MaxOnOffPasses && Lts.Qe > 0.0; ++pass) {
        FLtRunShare = std::clamp(FLtRunShare * QeCst / Lts.Qe, 0.0, 1.0);
        const double hSuc = Mts.hSucCalc;
        ResLtCompCap(cMin);
        if (std::fabs(Lts.Qe - QeCst) <= OnOffTolerance * QeCst &&
            std::fabs(Mts.hSucCalc - hSuc) <= SuctionTolerance * hSuc)
            break;
    }
}

double TCycleCalcTwoStageTransCondUnit::ResTamb(double Tamb)
{
    // Only the MT units are rated at the ambient that gives their pressure:
    // the LT pack and its desuperheater stay in the real air.
    Mts.TAmbCalc = Tamb;
    return FixedPressureResidual();
}

void TCycleCalcTwoStageTransCondUnit::SolveLtCapacity()
{
    TkemCompressorPackModel& lt = *FPackModelLT;
    const auto ltResidual = [this](double c) { return ResLtCompCap(c); };
    if (FInputsLT->QeCst > 0.0 && lt.NCompModels() > 0 && !Lts.CompCap.empty()) {
        const TkemCompressorModel& first = lt.GetCompressor(0);
        // A fixed-speed unit reports no speed: it starts from the
        // capacity its first rating used, not from 0 (off).
        double c0 = first.Speed() > 0.0 ? first.Speed() : Lts.CompCap[0];
        const double cMin = first.MinCapacity();
        const double cMax = first.MaxCapacity();
        // A run share of an earlier settling is found anew.
        FLtRunShare = 1.0;
        if (std::fabs(ResLtCompCap(c0)) <= LtCapacityTolerance) {
            ResLtCompCap(Lts.CompCap[0]);
            ResLtCompCap(Lts.CompCap[0]);
        } else if (ResLtCompCap(cMin) > LtCapacityTolerance) {
            RunLtOnOff(cMin);
        } else if (ResLtCompCap(cMax) < -LtCapacityTolerance) {
            // Even full capacity falls short of the LT load.
        } else if (Brent1Obj(c0, 20, 0.1, ltResidual, cMin, cMax)) {
            ResLtCompCap(c0);
        }
    } else if (lt.NCompModels() > 0 && !Lts.CompCap.empty()) {
        // The MT suction state follows the LT discharge gas mixed into
        // it: passes until it no longer moves.
        for (int pass = 0; pass < MaxSuctionPasses; ++pass) {
            if (std::fabs(ResLtCompCap(Lts.CompCap[0])) <= SuctionTolerance)
                break;
        }
    }
}

double TCycleCalcTwoStageTransCondUnit::FixedPressureResidual()
{
    Balance(false);
    const double r = (FInputsMT->PgcPa - Mts.pDisc) / FInputsMT->PgcPa;
    TakeSuctionState();
    return r;
}

void TCycleCalcTwoStageTransCondUnit::RunAtFixedPressure()
{
    // The units' ratings tie their gas-cooler pressure to the ambient they
    // are rated at, and it rises with it: the pressure asked is run at the
    // ambient that gives it, between the real one and the highest searched.
    // A pressure below the units' own at the real ambient would need gas
    // cooled below what the air can cool it to; one above what the highest
    // ambient gives (or beyond the units' envelope) they cannot reach.
    // Either way the point has no operating point at the pressure asked.
    const double TAmb = FInputsMT->DiscAmb.TAmb;
    double lo = TAmb;
    double fLo = ResTamb(lo);
    if (std::fabs(fLo) <= FixedPressureTolerance)
        return;
    // The units' ratings run no pressure below their own at the real air:
    // the pressure asked lies outside what they cover there.
    if (fLo < 0.0)
        throw cond_unit::EPressureBelowRatings();
    if (!(HighestSearchAmbientK > TAmb))
        throw cond_unit::EPressureNotRun();
    // An ambient at which a unit leaves its envelope lies above the pressure
    // asked (the envelope bounds the pressure from above): the upper end
    // comes down by halves until the units are rated there.
    const auto rated = [this](double T, double& f) {
        try {
            f = ResTamb(T);
            return true;
        } catch (const cond_unit::EEnvelopeError&) {
            return false;
        }
    };
    double hi = HighestSearchAmbientK;
    double fHi = 0.0;
    bool hiRated = rated(hi, fHi);
    if (hiRated && fHi > FixedPressureTolerance)
        throw cond_unit::EPressureNotRun();
    for (int pass = 0; !hiRated && pass < MaxAmbientPasses; ++pass) {
        const double x = 0.5 * (lo + hi);
        double f = 0.0;
        if (!rated(x, f)) {
            hi = x;
        } else if (std::fabs(f) <= FixedPressureTolerance) {
            return;
        } else if (f > 0.0) {
            lo = x;
            fLo = f;
        } else {
            hi = x;
            fHi = f;
            hiRated = true;
        }
    }
    if (!hiRated)
        throw cond_unit::EEnvelopeError();
    if (std::fabs(fHi) <= FixedPressureTolerance)
        return;
    // A pressure that jumps past the one asked between two ambients is not
    // run at any.
    const auto settled = [](double, double f) { return std::fabs(f) <= FixedPressureTolerance; };
    if (!cycle::IllinoisSearch(
            lo, fLo, hi, fHi, MaxAmbientPasses, [this](double T) { return ResTamb(T); }, settled))
        throw cond_unit::EPressureNotRun();
}

bool TCycleCalcTwoStageTransCondUnit::SolveBalances()
{
    try {
        SolveLtCapacity();
        if (FInputsMT->PgcPa > 0.1) {
            // The LT pack's capacity follows the receiver's liquid, which
            // follows the pressure run: the LT pack is settled again at the
            // pressure found, until the pressure stays where it was asked.
            for (int pass = 0;; ++pass) {
                RunAtFixedPressure();
                SolveLtCapacity();
                if (std::fabs(FixedPressureResidual()) <= FixedPressureTolerance)
                    break;
                if (pass + 1 >= MaxFixedPressurePasses)
                    throw cond_unit::EPressureNotRun();
            }
        }
        SettleSuction();
        if (FHoldLtToMt)
            HoldLtWithinMt();
        Balance(false);
        return true;
    } catch (const cond_unit::ECapTooLow&) {
        return false;
    }
}

void TCycleCalcTwoStageTransCondUnit::SettleSuction()
{
    // The MT units are rated at the suction state of the previous pass:
    // passes until the mixed suction gas no longer moves.
    for (int pass = 0; pass < MaxSuctionPasses; ++pass) {
        const double hSuc = Mts.hSucCalc;
        Balance(false);
        TakeSuctionState();
        if (std::fabs(Mts.hSucCalc - hSuc) <= SuctionTolerance * hSuc)
            break;
    }
}

void TCycleCalcTwoStageTransCondUnit::HoldLtWithinMt()
{
    // The MT evaporators' flow falls as the LT pack's run share rises (its
    // gas and the flash gas of its liquid take the units' displacement, the
    // liquid injected to cool its gas takes their liquid): the share at
    // which it is nil, or carries their own load where one is given, by
    // regula falsi (Illinois), on the side where it is not below it.
    const auto& m = FPoints.mDot;
    const auto& H = FPoints.H;
    const TkemCompressorPackModel& lt = *FPackModelLT;
    const bool ltRated =
        FInputsLT->QeCst > 0.0 || (lt.NCompModels() > 0 && !Lts.CompCap.empty() && Lts.CompCap[0] > 5.0);
    double ownLoad_W = FHeldMtOwnLoad_W;
    const auto beyondTarget = [&m, &H, &ownLoad_W] {
        const double dh = H[sp::MtEvapOut] - H[sp::MtEvapIn];
        const double target = ownLoad_W > 0.0 && dh > 0.0 ? ownLoad_W / dh : 0.0;
        return m[sp::MtEvapIn] - target;
    };
    if (!ltRated || !(beyondTarget() < 0.0))
        return;
    FLtHeldByMt = true;
    const auto flowAt = [this, &beyondTarget](double share) {
        FLtRunShare = share;
        SettleSuction();
        return beyondTarget();
    };
    double hi = FLtRunShare;
    double fHi = beyondTarget();
    double lo = 0.0;
    double fLo = flowAt(lo);
    // Evaporators that miss their own load even with the LT pack off: the
    // LT pack is held where their flow is nil, as without a load of their
    // own (and not at all where it leaves them a flow at the share asked).
    if (!(fLo > 0.0) && ownLoad_W > 0.0) {
        ownLoad_W = 0.0;
        fLo = beyondTarget();
        fHi = flowAt(hi);
        if (!(fHi < 0.0)) {
            FLtHeldByMt = false;
            return;
        }
        if (!(fLo > 0.0))
            flowAt(lo);
    }
    if (!(fLo > 0.0))
        return;
    const double tolerance = NilEvaporatorFlowShare * std::max(m[sp::Suction], 1e-9);
    if (!cycle::IllinoisSearch(lo, fLo, hi, fHi, MaxHoldPasses, flowAt,
                               [tolerance](double, double f) { return f >= 0.0 && f <= tolerance; }))
        flowAt(lo);
}

void TCycleCalcTwoStageTransCondUnit::PostCalculation()
{
    Balance(true);
    const auto& H = FPoints.H;
    auto& m = FPoints.mDot;

    // LT pack: its heat goes into the MT suction from the liquid state 8.
    Lts.Qe = (H[sp::LtEvapOut] - H[sp::LtEvapIn]) * m[sp::LtEvapIn];
    Lts.QeStar = (H[sp::LtSuction] - H[sp::LtEvapIn]) * m[sp::LtEvapIn];
    Lts.PackPerf.QComp = Lts.PackPerf.fQ / 100.0 * Lts.PackPerf.WComp;
    Lts.Qc = (H[sp::LtToMtSuction] - H[sp::ReceiverLiquid]) * m[sp::LtToMtSuction];

    TCompressorPerformance& it = Mts.PackPerfIt;
    Mts.Qe_it = (H[sp::AcEvapOut] - H[sp::AcEvapIn]) * m[sp::AcEvapIn];
    Mts.QeStar_it = (H[sp::ItSuction] - H[sp::AcEvapIn]) * m[sp::AcEvapIn];
    it.QComp = it.fQ / 100.0 * it.WComp;
    Mts.COP_it = it.WComp == 0.0 ? 0.0 : Mts.Qe_it / (it.WComp + it.WFan);
    Mts.COPStar_it = it.WComp == 0.0 ? 0.0 : Mts.QeStar_it / (it.WComp + it.WFan);

    Mts.x_int = std::clamp(
        DivOrZero(H[sp::ReceiverIn] - H[sp::ReceiverLiquid], H[sp::ReceiverVapour] - H[sp::ReceiverLiquid]), 0.0, 1.0);
    Mts.Qe_liqBypass = 0.0;
    Mts.Qe_parasitic = Mts.Qe_it * Mts.x_int;

    MtCapacitiesAndHeatRecovery();
    MtCapacity();
    for (TkemPackResults* R : {&Mts, &Lts}) {
        const TCompressorPerformance& p = R->PackPerf;
        R->COP = p.WComp == 0.0 ? 0.0 : R->Qe / (p.WComp + p.WFan);
        R->COPStar = p.WComp == 0.0 ? 0.0 : R->QeStar / (p.WComp + p.WFan);
    }
    m[sp::FlashInjection] = std::max(m[sp::FlashInjection], 1e-9);

    // Gas-cooler fans: heat recovery takes part of the load; the fans slow
    // down with the conductance the rest needs.
    const double WFan = Mts.PackPerf.WFan;
    Mts.WCondFan = Mts.WCondTot = WFan;
    if (Mts.QHeatRecovery != 0.0) {
        const double approachRated = Mts.TdSatCalc - Mts.TAmbCalc;
        const double approach = Mts.TdSatCalc - FInputsMT->DiscAmb.TAmb;
        const double UAfull = Mts.Qc / approachRated;
        Mts.Qc -= Mts.QHeatRecovery;
        if (std::fabs(approachRated) > 0.01 && std::fabs(approach) > 0.01 && UAfull > 0.0) {
            const double UA = std::min(Mts.Qc / approach, UAfull);
            // The fans never run above their rated (100 %) speed.
            const double share = std::clamp(UA / UAfull, 0.0, 1.0);
            Mts.WCondFan = Mts.WCondTot = share * WFan;
            if (!Mts.FanSpeed.empty())
                Mts.FanSpeed[0] *= share;
        }
    }
}

} // namespace glacimo
