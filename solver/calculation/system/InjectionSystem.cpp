#include "calculation/system/InjectionSystem.h"

#include "base/CompressorPerformance.h"
#include "base/SuctionSide.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/cycles/TwoStageStates.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/pack/TransEviPackCalculation.h"
#include "calculation/pack/TranscriticalPackCalculation.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/AcGivesWay.h"
#include "calculation/system/AmbientGiven.h"
#include "calculation/system/BoosterLtHold.h"
#include "calculation/system/MtEvaporatorsStarved.h"
#include "calculation/system/StoppedStages.h"
#include "components/compressor/CompressorModel.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/gascooler_control/PressureRequest.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>
#include <vector>

namespace glacimo {

namespace {

//! Supply voltage written into the balances' input records. Units: V.
constexpr double BalanceVolt = 400.0;
//! Share of the LT load within which the balance's LT evaporators meet it.
constexpr double LtLoadSettled = 1e-3;
//! Times the LT stage is found again on what the balance gives it.
constexpr int LtStagePasses = 4;
//! A pass must bring the balance's LT capacity at least this much closer
//! (as a share of the miss before it) for the next pass to run.
constexpr double LtMissContraction = 0.5;
//! Share of the LT load beyond which LT compressors that cannot come down to
//! it say so.
constexpr double LtLoadExcess = 0.01;
//! The receiver's liquid is the one the LT stage took within this. Units: K.
constexpr double LiquidSettled_K = 0.01;
//! Capacity of a whole pack, every compressor at its top. Units: percent.
constexpr double FullPackCap = 100.0 - 1e-6;
//! The flash tank moves for a stage short of its load by at most this many
//! times its shortfall, as shares of the tank's pressure and of the load.
constexpr double MoveOverShortfall = 10.0;
//! A capacity of an LT compressor that changes by more than this has stepped
//! (its entries are shares of its displacement, which drift a little with
//! the states it is rated at). Units: %.
constexpr double LtCapacityStep = 5.0;
//! Share of its load below which a stage is short enough for the flash tank
//! to move for it.
constexpr double StageShortForTheTank = 1e-3;

//! Pressure of the flash tank at the state points of Points; 0 without flow
//! through the MT suction. Units: Pa.
double FlashTankPressure(const TkemPackResults& Points)
{
    namespace sp = state_points::two_stage;
    return Points.mDot[sp::Suction] > 0.0 ? Points.P[sp::ReceiverLiquid] : 0.0;
}

//! Heat the MT evaporators take at the state points of Points. Units: W.
double MtEvaporatorCapacity(const TkemPackResults& Points)
{
    namespace sp = state_points::two_stage;
    return Points.mDot[sp::MtEvapIn] * (Points.H[sp::MtEvapOut] - Points.H[sp::MtEvapIn]);
}

//! The LT capacities of Lt (Qe, QeStar and their COPs) as the state points of
//! Points carry them: its evaporators' and its suction's heat over the LT
//! evaporator flow.
void CapacityOfItsPoints(TkemPackResults& Lt, const TkemPackResults& Points)
{
    namespace sp = state_points::two_stage;
    const double mLt = Points.mDot[sp::LtEvapIn];
    Lt.Qe = mLt * (Points.H[sp::LtEvapOut] - Points.H[sp::LtEvapIn]);
    Lt.QeStar = mLt * (Points.H[sp::LtSuction] - Points.H[sp::LtEvapIn]);
    const double W = Lt.PackPerf.WComp;
    Lt.COP = W > 0.0 ? Lt.Qe / W : 0.0;
    Lt.COPStar = W > 0.0 ? Lt.QeStar / W : 0.0;
}

//! The LT compressors of Lt as the LT suction flow of Points runs them. The
//! balance rates them once, for the run it stored last; where they run the
//! share of the time that meets the LT load, a level whose MT bracket gives
//! the LT evaporators another liquid runs them another share, and their
//! energies, flows and capacities follow the flow its state points carry
//! (their suction and discharge pressures are the same at every level).
void LtPackForItsFlow(TkemPackResults& Lt, const TkemPackResults& Points)
{
    const double m = Points.mDot[state_points::two_stage::LtSuction];
    const double rated = Lt.PackPerf.mDotSuc;
    if (!(m > 0.0) || !(rated > 0.0) || m == rated)
        return;
    const double share = m / rated;
    Lt.PackPerf = RunningShareOf(Lt.PackPerf, share);
    Lt.PackCompCap *= share;
    for (TkemCapCombination* running : {&Lt.CompCap, &Lt.CompSpeed})
        for (double& value : *running)
            value *= share;
}

} // namespace

void AllOff(TkemPackResults& Result, double TAmbK)
{
    Result.ZeroEnergy(TAmbK);
    for (std::vector<double>* entries : {&Result.CompCap, &Result.CompSpeed, &Result.CompCap_it, &Result.CompSpeed_it})
        std::fill(entries->begin(), entries->end(), 0.0);
}

bool NoOperatingPoint(TkemBasicCompressorPackCalculation& Balance, double TAmbK, TWarnings& Warnings)
{
    // Compressors that stood still draw no power at all. Any other power, of
    // either sign (a compressor rated at pressures it cannot take gives no
    // figures but its marks, which are negative), with no flow through the
    // suction is a balance that found no point.
    const TkemPackResults& weighted = Balance.WeightCalc();
    if (weighted.mDot[state_points::two_stage::Suction] > 0.0 || weighted.PackPerf.WComp == 0.0)
        return false;
    Warnings.Include(wTcNotFound);
    AllOff(Balance.MinCalc(), TAmbK);
    AllOff(Balance.MaxCalc(), TAmbK);
    AllOff(Balance.WeightCalc(), TAmbK);
    return true;
}

TkemCapCombination LtCapacitiesOf(const TkemPackResults& LtResult)
{
    // A speed-controlled compressor is rated at its speed, wherever it
    // stands in the list; its capacity entry is its share of the
    // displacement.
    TkemCapCombination Cap = LtResult.CompCap;
    for (std::size_t i = 0; i < Cap.size() && i < LtResult.CompSpeed.size(); ++i)
        if (LtResult.CompSpeed[i] > 0.0)
            Cap[i] = LtResult.CompSpeed[i];
    return Cap;
}

TLtRun LtRunOf(const TkemBasicCompressorPackCalculation& LtStage)
{
    const double weight = LtStage.Weight();
    const bool onOff =
        weight < 1.0 && !(LtStage.MinCalc().PackPerf.mDotComp > 0.0) && LtStage.MaxCalc().PackPerf.mDotComp > 0.0;
    if (onOff)
        return {LtCapacitiesOf(LtStage.MaxCalc()), 1.0 - std::max(weight, 0.0)};
    return {LtCapacitiesOf(LtStage.WeightCalc()), 0.0};
}

TCoolingSystemTwoStageTransEvi::TCoolingSystemTwoStageTransEvi(TkemPackSystem& ASystem, TIntermediateLoad IntermLoad,
                                                               TVapourInjection MtInjectionType)
    : TCondUnitSystemTwoStageTrans(ASystem, IntermLoad),
      FMtInjType(MtInjectionType),
      FPackCalcTwoStageEvi(std::make_unique<TCompressorPackCalculationTransEvi>(PackMT()))
{}

TCoolingSystemTwoStageTransEvi::~TCoolingSystemTwoStageTransEvi() = default;

void TCoolingSystemTwoStageTransEvi::InitCalc()
{
    FPackCalcLT->InitCalc(ctSequential);
    FPackCalcTwoStageEvi->InitCalc(ctSequential);
}

void TCoolingSystemTwoStageTransEvi::Calculate(const TkemDischargeSideAmbK& Amb, double TeLTK, double TeMTK,
                                               double TeACK, double PgcPa, double QeReqLT, double QeReqMT,
                                               double QeReqAC, bool CalcGasCooler, bool HrActiveLt, bool HrActiveMt,
                                               TkemSystemState SystemState,
                                               const THandleCondUnitWarnings& HandleWarnings,
                                               TkemSystemResultsStore& ResStore)
{
    const bool MtFullCap = QeReqMT < -0.1 && PgcPa > PaPerBar;
    const bool LtFullCap = QeReqLT < -0.1;
    QeReqMT = std::max(QeReqMT, 0.0);
    QeReqLT = std::max(QeReqLT, 0.0);
    TkemPackState StateLT = psNoLoad;
    TkemPackState StateMT = psNoLoad;
    double QcLT = 0.0;
    // The subcritical LT calculation and the pack-state decision work in °C.
    const TkemDischargeSideAmb AmbC = InCelsius(Amb);
    TCompressorPackCalculationTransEvi& Balance = *FPackCalcTwoStageEvi;
    if (SystemState == ssScheduledOff) {
        FPackCalcMT->InitResults(Amb.TAmb);
        FPackCalcLT->InitResults(Amb.TAmb);
    } else {
        // The LT liquid comes from the receiver at the temperature the cycle
        // will hold it at (the flash tank floats: there the one asked for).
        TLtStageAsk ask{FMtInjType == TVapourInjection::Flash
                            ? TInterm
                            : HeldReceiverTemperature(TInterm, TeMTK, TeACK, QeReqAC).TK,
                        QeReqLT};
        TWarnings Warnings;
        // The LT load the balance's LT compressors meet: the LT stage's own,
        // or the load it is held to where the MT pack cannot carry that.
        double ltLoadInBalance = QeReqLT;
        // The warnings the LT stage's last run reported, on the liquid it
        // was asked for.
        TWarnings ltStageWarnings;
        const THandleCondUnitWarnings noteLtStage = [&](const TkemPackResults& R, TkemCompressorPackModel& Pack,
                                                        TkemSuctionSide& Suc, TWarnings W, double QeMech, bool IsLt) {
            ltStageWarnings = W;
            HandleWarnings(R, Pack, Suc, W, QeMech, IsLt);
        };
        const auto ltStage = [&](const TLtStageAsk& Ask) {
            ltStageWarnings = {};
            StateLT = CalculateLtStage(AmbC, KelvinToCelsius(TeLTK), KelvinToCelsius(TeMTK), Ask.QeW,
                                       LtFullCap && !(Ask.QeW > 0.0), Ask.TLiquidK, noteLtStage);
        };
        // The AC load the balance runs: the AC stage's own, or the one it is
        // held to where the MT pack cannot carry its flash gas.
        double QeAcRun = QeReqAC;
        // The LT compressors as the last balance ran them.
        TLtRun lastLtRun;
        // The LT stage as asked, then the balance of the MT pack with the LT
        // compressors at the capacities found; false where the MT pack stands
        // still and no balance runs.
        const auto stages = [&](const TLtStageAsk& Ask) {
            ltStage(Ask);
            const double QcLtStage = FPackCalcLT->WeightCalc().Qc;
            FQeRequiredMT = QeReqMT + QcLtStage;
            StateMT = GetPackState(*FPackCalcMT, SucSideMT(), &DiscSideMT(), AmbC, false, MtFullCap, LoadsMT());
            if (!PackStateCompressorsOn(StateMT) && !(QeAcRun > 0.01))
                return false;
            const TLtRun ltRun = LtRunOf(*FPackCalcLT);
            lastLtRun = ltRun;
            Warnings = CalculateTwoStageTransEvi(ltRun, Amb, TeLTK, TeMTK, TeACK, PgcPa, ltLoadInBalance, FQeMechMT,
                                                 QeAcRun, QeReqMT, CalcGasCooler, MtFullCap, HrActiveLt, HrActiveMt);
            const double QcLtBalance = Balance.WeightCalcLT().Qc;
            if (!cycle::IsZero(Balance.WeightCalc().Qe) &&
                std::abs(QcLtStage - QcLtBalance) > 0.01 * std::max(QcLtStage, QcLtBalance)) {
                // The balance's LT pack rejects another heat than the LT
                // calculation assumed: rebalance the MT pack on it.
                FQeRequiredMT = QeReqMT + QcLtBalance;
                StateMT = GetPackState(*FPackCalcMT, SucSideMT(), &DiscSideMT(), AmbC, false, MtFullCap, LoadsMT());
                Warnings =
                    CalculateTwoStageTransEvi(ltRun, Amb, TeLTK, TeMTK, TeACK, PgcPa, ltLoadInBalance, FQeMechMT,
                                              QeAcRun, QeReqMT, CalcGasCooler, MtFullCap, HrActiveLt, HrActiveMt);
            }
            return true;
        };
        // The warnings of the last balance that found no point for the LT
        // stage: why the LT load cannot be met where the stage stays short.
        TWarnings noPointWarnings;
        const auto stagesNoting = [&](const TLtStageAsk& Ask) {
            const bool ran = stages(Ask);
            if (ran && !(BalanceLtCapacity() > 0.0))
                noPointWarnings = Warnings;
            return ran;
        };
        bool balanced = stages(ask);
        // The LT loads of the stage at its own load, for the store.
        const double QeRequiredLT = FQeRequiredLT;
        const double QeMechLT = FQeMechLT;
        // The LT stage found again until the balance gives it its load.
        const auto meetLtLoad = [&] {
            if (balanced && PackStateCompressorsOn(StateLT) && !LtFullCap && QeReqLT > 0.0) {
                balanced = MeetLtLoadInBalance(QeReqLT, ask, stagesNoting);
                // A balance that meets the LT load would have no operating point
                // (the MT discharge above its limit, the MT pack without the
                // capacity): the LT stage says so where it stays short.
                if (balanced && BalanceLtCapacity() < (1.0 - LtLoadExcess) * QeReqLT) {
                    if (noPointWarnings.Contains(wTDiscTooHigh))
                        Warnings.Include(wLtTDiscTooHigh);
                    if (noPointWarnings.Contains(wCapTooLow))
                        Warnings.Include(wLtCapTooLow);
                }
                // Where the balance met the LT load without the LT stage found
                // again, the stage's own figures (its least capacity, its
                // warnings) are those on the liquid the balance gives it.
                const double TReceiverK = balanced ? ReceiverLiquidK(ask.TLiquidK) : 0.0;
                if (TReceiverK > 0.0 && ask.QeW == QeReqLT && std::abs(TReceiverK - ask.TLiquidK) > LiquidSettled_K) {
                    ask.TLiquidK = TReceiverK;
                    ltStage(ask);
                }
            }
        };
        meetLtLoad();
        // The MT levels as the LT heat of the balance and the MT load weigh
        // them.
        const auto weighMt = [&] {
            // The MT stage carries the heat of the LT flow its state points
            // hold (the LT stage reports that flow's capacity).
            Balance.CorrectWeight(Balance.WeightCalcLT().Qc + QeReqMT);
            if (QeReqMT > 0.0) {
                Balance.WeighForMtEvaporators(QeReqMT);
                // The whole MT pack, running all the time, leaves its
                // evaporators short of their load beside the LT heat it lifts.
                if (Balance.MaxCalc().PackCompCap >= FullPackCap &&
                    MtEvaporatorCapacity(Balance.MaxCalc()) < QeReqMT - MtLoadSlack(QeReqMT))
                    Warnings.Include(wCapTooLow);
            }
            Balance.UpperLevelOverItsRunTime();
        };
        bool held = false;
        bool acHeld = false;
        if (balanced) {
            weighMt();
            // The AC liquid's flash gas goes to the MT suction: an MT pack
            // that cannot carry it beside the LT heat and the MT load leaves
            // its evaporators short. The AC stage gives way as in every plant
            // with one, before the LT stage is held.
            if (IntermediateLoad() == TIntermediateLoad::AC) {
                // A smaller AC load gives way where the MT evaporators would
                // be starved with it (their flow below nil, or below their
                // least share of the suction flow while they miss their
                // load): that stops these plants.
                const auto acRun = [&] {
                    if (!balanced)
                        return TAcStageRun{-std::max(QeReqMT, 1.0), true, -1.0};
                    const double starved = MtEvaporatorsBeyondStarved(Balance, QeReqMT);
                    return TAcStageRun{MtEvaporatorsBeyondLoad(Balance, QeReqMT),
                                       Warnings.Contains(wCapTooLow) || starved < 0.0, starved};
                };
                acHeld = HoldAcStage(QeReqAC, QeReqMT, acRun(), QeAcRun, [&](double QeAc) {
                    QeAcRun = QeAc;
                    balanced = stages(ask);
                    meetLtLoad();
                    if (balanced)
                        weighMt();
                    return acRun();
                });
            }
            // An MT pack that cannot carry the LT heat leaves its evaporators
            // less than their least share of the suction flow (or a flow
            // below nil): the LT stage is held to the load the MT pack
            // carries with that share, and both stages say so.
            if (PackStateCompressorsOn(StateLT) && (LtFullCap || QeReqLT > 0.0) &&
                MtEvaporatorsBeyondStarved(Balance, QeReqMT) < 0.0) {
                held = true;
                const auto carries = [&] {
                    namespace sp = state_points::two_stage;
                    const TkemPackResults& weighted = Balance.WeightCalc();
                    return TMtCarries{MtEvaporatorsBeyondStarved(Balance, QeReqMT), weighted.mDot[sp::LtEvapIn],
                                      weighted.mDot[sp::Suction], Balance.MaxCalc().PackCompCap >= FullPackCap};
                };
                const auto stagesAt = [&](double QeLt) {
                    ltLoadInBalance = QeLt;
                    ask.QeW = QeLt;
                    balanced = stages(ask);
                    if (!balanced)
                        return TMtCarries{-1.0, 0.0, 0.0, true};
                    weighMt();
                    return carries();
                };
                if (HeldLtLoad(BalanceLtCapacity(), carries(), stagesAt) > 0.0)
                    Warnings += TWarnings{wCapTooLow, wLtCapTooLow};
            }
        }
        // A flash tank between the stages: where the point found leaves a
        // stage short of its load, the stages again from it with the tank
        // moving within its reach for a stage short with all its compressors
        // at their top (from the pressure the point found, so that it moves
        // only as far as that stage needs). Where that leaves a stage that
        // met its load short, or the short stage shorter, or steps an LT
        // compressor to another capacity (a step the tank would jump by from
        // one ambient to the next), the point as found.
        const auto shortfall = [&](double Load, double Capacity) {
            return Load > 0.0 ? std::max(0.0, 1.0 - Capacity / Load) : 0.0;
        };
        const auto ltShortfall = [&] { return shortfall(QeReqLT, BalanceLtCapacity()); };
        const auto mtShortfall = [&] { return shortfall(QeReqMT, MtEvaporatorCapacity(Balance.WeightCalc())); };
        // Not where the MT discharge limit or the MT pack already say why
        // the LT stage is short: a colder liquid takes more LT heat to them.
        const bool ltShortByTheMtSide =
            Warnings.Contains(wLtTDiscTooHigh) || Warnings.Contains(wLtCapTooLow) || Warnings.Contains(wTDiscTooHigh);
        if (balanced && !held && !ltShortByTheMtSide && FMtInjType == TVapourInjection::Flash && !LtFullCap &&
            !MtFullCap && std::max(ltShortfall(), mtShortfall()) > StageShortForTheTank) {
            const double ltBefore = ltShortfall();
            const double mtBefore = mtShortfall();
            const TLtStageAsk found = ask;
            const TLtRun ltFound = lastLtRun;
            const double tankFound = FlashTankPressure(Balance.WeightCalc());
            const auto again = [&](bool MoveTank) {
                FFlashTankForShortStage = MoveTank;
                ask = found;
                balanced = stages(ask);
                meetLtLoad();
                if (balanced)
                    weighMt();
                FFlashTankForShortStage = false;
            };
            again(true);
            const auto worse = [](double After, double Before) {
                return After > std::max(Before, LtLoadExcess) + StageShortForTheTank;
            };
            // A tank that moves far for a trace of a shortfall chases the LT
            // heat its own move adds (a warmer liquid, more LT compressors,
            // more heat for the MT pack): no move the stage's need explains.
            const double moved =
                tankFound > 0.0 ? std::abs(FlashTankPressure(Balance.WeightCalc()) - tankFound) / tankFound : 0.0;
            if (!balanced || worse(ltShortfall(), ltBefore) || worse(mtShortfall(), mtBefore) ||
                LtCompressorStepped(ltFound, lastLtRun) || moved > MoveOverShortfall * std::max(ltBefore, mtBefore))
                again(false);
        }
        if (balanced) {
            // MT evaporators still starved by the LT heat where holding the
            // LT stage did not free them (a flow that vanishes beside the
            // suction flow and misses their load) leave the plant no
            // operating point; without an MT load of its own the MT stage
            // only lifts the LT heat and its evaporators carry nothing, never
            // a flow below nil.
            const bool mtLoadUnmet =
                NoOperatingPoint(Balance, Amb.TAmb, Warnings) ||
                (QeReqMT > 0.01 && MtEvaporatorsBeyondStarved(Balance, QeReqMT) < 0.0 &&
                 CheckFlowRatio(Balance, state_points::two_stage::MtEvapIn, 1.0, Amb.TAmb, Warnings)) ||
                CheckFlowRatio(Balance, state_points::two_stage::MtEvapIn, 0.0, Amb.TAmb, Warnings);
            if (!mtLoadUnmet) {
                if (PackStateCompressorsOn(StateLT) && !LtFullCap && LtCompressorsAboveLoad(QeReqLT))
                    Warnings.Include(wLtFixedCapNotRespected);
                // A level reports the LT result its state points carry: the
                // balance's one LT result wherever the MT bracket runs the LT
                // flow (at its lower bracket too when the LT stage cannot
                // meet its load), the LT pack all off where the MT bracket
                // stands still, whatever lower bracket the LT stage found for
                // itself (a speed-controlled compressor's runs).
                const bool lowerBracketRunsLt = Balance.MinCalc().mDot[state_points::two_stage::LtEvapIn] > 0.0;
                std::vector<TkemPackResults*> levels = {&FPackCalcLT->WeightCalc(), &FPackCalcLT->MaxCalc()};
                if (lowerBracketRunsLt)
                    levels.push_back(&FPackCalcLT->MinCalc());
                else
                    AllOff(FPackCalcLT->MinCalc(), Amb.TAmb);
                for (TkemPackResults* level : levels) {
                    level->Assign(Balance.WeightCalcLT());
                    // The two-stage cycle leaves the ambient of its LT result unset.
                    level->TAmbCalc = Amb.TAmb;
                }
                // The LT compressors move their flow at either MT bracket, but
                // each bracket gives them its own liquid (another receiver
                // pressure, another share of the liquid for the suction heat
                // exchanger to subcool): every level's LT evaporators get
                // what its state points carry.
                std::vector<std::pair<TkemPackResults*, const TkemPackResults*>> ofPoints = {
                    {&FPackCalcLT->WeightCalc(), &Balance.WeightCalc()}, {&FPackCalcLT->MaxCalc(), &Balance.MaxCalc()}};
                if (lowerBracketRunsLt)
                    ofPoints.emplace_back(&FPackCalcLT->MinCalc(), &Balance.MinCalc());
                for (const auto& [lt, points] : ofPoints) {
                    LtPackForItsFlow(*lt, *points);
                    CapacityOfItsPoints(*lt, *points);
                }
                // The balance runs the LT pack throughout as the LT stage
                // found it (its time average where it runs on and off),
                // whether the MT pack runs or stands still: where the MT pack
                // stands still, the upper level holds for the whole time;
                // where both MT brackets run, the LT levels share the time as
                // they do. Either way the levels average to the weighted
                // result. The weights of the LT stage's own bracketing no
                // longer belong to these levels.
                FPackCalcLT->SetWeights(lowerBracketRunsLt ? Balance.Weight() : 1.0, 1.0, 1.0, 1.0);
                // The LT stage reckons its capacity on the receiver's liquid
                // alone; the balance, which the LT results are, also counts
                // the liquid's subcooling in the LT suction heat exchanger
                // and may have lowered the flash tank for the LT load. Where
                // the balance meets the LT load, the stage is not short of it.
                if (ltStageWarnings.Contains(wCapTooLow) && QeReqLT > 0.0 && ltLoadInBalance == QeReqLT &&
                    BalanceLtCapacity() >= (1.0 - LtLoadExcess) * QeReqLT) {
                    ltStageWarnings.Exclude(wCapTooLow);
                    HandleWarnings(FPackCalcLT->WeightCalc(), PackLT(), SucSideLT(), ltStageWarnings, QeMechLT, true);
                }
            } else if (ask.QeW != QeReqLT) {
                // The LT stage reports its own result: the one for its load.
                ltStage({ask.TLiquidK, QeReqLT});
            }
            // A held AC stage says so where it falls short of its load; the
            // MT pack that held it, where it leaves its evaporators short too.
            if (acHeld && AcHeldShort(QeAcRun, QeReqAC))
                Warnings.Include(wParallelCap);
            if (acHeld && QeReqMT > 0.0 && MtEvaporatorCapacity(Balance.WeightCalc()) < QeReqMT - MtLoadSlack(QeReqMT))
                Warnings.Include(wCapTooLow);
            HandleWarnings(Balance.WeightCalc(), PackMT(), SucSideMT(), Warnings, FQeMechMT, false);
        } else if (ask.QeW != QeReqLT) {
            ltStage({ask.TLiquidK, QeReqLT});
        }
        FQeRequiredLT = QeRequiredLT;
        FQeMechLT = QeMechLT;
        // An MT pack that moves nothing takes no LT gas: the LT stage's own
        // result (where the balance failed) is no plant that runs.
        StopStagesOnStoppedMt(Balance, *FPackCalcLT, Amb.TAmb);
        QcLT = FPackCalcLT->WeightCalc().Qc;
    }
    ResStore.AddResults(Balance, RefPumpPowMT, SecPumpPowMT, FQeRequiredMT, FQeMechMT, FQeFreeMT, FQeGroundMT, QcLT,
                        FWFreeCoolMT, FWGroundwaterMT, FWEvapMT, FEvapCapMT, FTSupply, SystemState, StateMT);
    ResStore.AddResultsLT(*FPackCalcLT, RefPumpPowLT, SecPumpPowLT, FQeRequiredLT, FQeMechLT, FQeFreeLT, FQeGroundLT,
                          FWFreeCoolLT, FWGroundwaterLT, FWEvapLT, FEvapCapLT, StateLT);
}

bool TCoolingSystemTwoStageTransEvi::LtCompressorStepped(const TLtRun& Before, const TLtRun& After)
{
    TkemCompressorPackModel& pack = PackLT();
    for (int i = 0; i < pack.NCompModels(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double before = k < Before.Cap.size() ? Before.Cap[k] : 0.0;
        const double after = k < After.Cap.size() ? After.Cap[k] : 0.0;
        if (!pack.GetCompressor(i).ContinuousOrSpeed() && std::abs(after - before) > LtCapacityStep)
            return true;
    }
    return false;
}

bool TCoolingSystemTwoStageTransEvi::MeetLtLoadInBalance(double QeReqLT, TLtStageAsk& Ask,
                                                         const std::function<bool(const TLtStageAsk&)>& Stages)
{
    // A capacity that meets the load (within the excess allowed) beats one
    // that falls short of it; of two alike, the one closer to the load wins.
    const double least = (1.0 - LtLoadExcess) * QeReqLT;
    const auto better = [&](double a, double b) {
        if ((a >= least) != (b >= least))
            return a >= least;
        return std::abs(a - QeReqLT) < std::abs(b - QeReqLT);
    };
    TLtStageAsk best = Ask;
    double QeBest = BalanceLtCapacity();
    double missBefore = std::numeric_limits<double>::infinity();
    for (int pass = 0; pass < LtStagePasses; ++pass) {
        const double QeLt = BalanceLtCapacity();
        const double miss = std::abs(QeLt - QeReqLT);
        if (!(QeLt > 0.0) || miss <= LtLoadSettled * QeReqLT || miss > LtMissContraction * missBefore)
            break;
        const double TReceiverK = ReceiverLiquidK(Ask.TLiquidK);
        // The first pass takes the receiver's liquid alone where it differs
        // from the one taken; the others correct the load as well.
        const bool liquidMoved = TReceiverK > 0.0 && std::abs(TReceiverK - Ask.TLiquidK) > LiquidSettled_K;
        const bool liquidOnly = pass == 0 && liquidMoved;
        if (TReceiverK > 0.0)
            Ask.TLiquidK = TReceiverK;
        if (!liquidOnly)
            Ask.QeW *= QeReqLT / QeLt;
        // Another liquid may move the balance's LT capacity either way: only
        // a load corrected on the liquid taken before must bring it closer.
        missBefore = liquidMoved ? std::numeric_limits<double>::infinity() : miss;
        if (!Stages(Ask))
            return false;
        if (better(BalanceLtCapacity(), QeBest)) {
            best = Ask;
            QeBest = BalanceLtCapacity();
        }
    }
    if (!better(QeBest, BalanceLtCapacity()))
        return true;
    Ask = best;
    return Stages(Ask);
}

double TCoolingSystemTwoStageTransEvi::ReceiverLiquidK(double GuessK) const
{
    const double hLiquid = FPackCalcTwoStageEvi->WeightCalc().H[state_points::two_stage::ReceiverLiquid];
    return hLiquid > 0.0 ? PackLT().Refrig().TBubH(hLiquid, GuessK) : 0.0;
}

bool TCoolingSystemTwoStageTransEvi::LtCompressorsAboveLoad(double QeReqLT) const
{
    return BalanceLtCapacity() > (1.0 + LtLoadExcess) * QeReqLT;
}

double TCoolingSystemTwoStageTransEvi::BalanceLtCapacity() const
{
    namespace sp = state_points::two_stage;
    const TkemPackResults& weighted = FPackCalcTwoStageEvi->WeightCalc();
    return weighted.mDot[sp::LtEvapIn] * (weighted.H[sp::LtEvapOut] - weighted.H[sp::LtEvapIn]);
}

TWarnings TCoolingSystemTwoStageTransEvi::CalculateTwoStageTransEvi(const TLtRun& LtRun,
                                                                    const TkemDischargeSideAmbK& Amb, double TeLT,
                                                                    double TeMT, double TeAC, double PgcPa,
                                                                    double QeReqLT, double QeReqMT, double QeReqAC,
                                                                    double QeReqMTOnly, bool CalcGasCooler,
                                                                    bool FullCompCap, bool HrActiveLt, bool HrActiveMt)
{
    TkemSuctionSide& suc = SucSideMT();
    TkemSuctionSide& sucIT = SucSideAC();
    TkemDischargeSide& disc = DiscSideMT();
    TCycleInputsTransCu& Mt = FInputsMt;
    Mt = TCycleInputsTransCu();
    Mt.TeK = TeMT;
    Mt.TeItK = TeAC;
    Mt.TintermK = TInterm;
    Mt.DTshSuc = SuperheatsOf(suc).Useful;
    Mt.DTshSucAdd = SuperheatsOf(suc).NonUseful;
    Mt.DTshSucIT = SuperheatsOf(sucIT).Useful;
    Mt.DTshSucITAdd = SuperheatsOf(sucIT).NonUseful;
    Mt.DTpinchEcon = disc.DtEcon().SIValue();
    Mt.DTshEvi = suc.DTshEviTot().SIValue();
    Mt.TEndHrK = disc.HeatRecovery().HR_TRefrigOut().SIValue();
    Mt.Volt = BalanceVolt;
    Mt.DiscAmb = Amb;
    Mt.DTsc = DT_sc;
    Mt.DT_cond_sc = DT_cond_sc;
    Mt.T_sc_min = T_sc_min;
    Mt.T_sc_max = T_sc_max;
    Mt.T_tc_min = T_tc_min;
    Mt.DTgco_trans = DTgco_trans;
    Mt.TC_factor_1 = TC_factor_1;
    Mt.TC_factor_2 = TC_factor_2;
    Mt.PolyParams = PolyParams;
    Mt.TDiscMax = TDiscMax;
    Mt.pMaxGasCooler = PMaxGasCooler;
    Mt.pMaxReceiver = PMaxReceiver;
    Mt.pgcPa = PgcPa;
    Mt.QeCst = QeReqMT;
    Mt.QeReqAC = QeReqAC;
    Mt.QeReqMT = QeReqMTOnly;
    Mt.FlashTankForShortStage = FFlashTankForShortStage;
    // Parallel compressors at their last step: one entry per unit, each
    // model its own last step; entries beyond the number of models stay 0.
    TkemCompressorPackModel& pack = PackMT();
    Mt.CompCap_it.assign(static_cast<std::size_t>(pack.NCompressors_it()), 0.0);
    for (int i = 0; i < pack.NCompModels_it() && i < static_cast<int>(Mt.CompCap_it.size()); ++i)
        Mt.CompCap_it[static_cast<std::size_t>(i)] = pack.GetCompressor_it(i).CompressorPoly().LastStepCap();

    TkemSuctionSide& sucLT = SucSideLT();
    TkemDischargeSide& discLT = DiscSideLT();
    TCycleInputsSubCu& Lt = FInputsLt;
    Lt = TCycleInputsSubCu();
    Lt.TcK = TeMT;
    Lt.TeK = TeLT;
    Lt.DTshSuc = SuperheatsOf(sucLT).Useful;
    Lt.DTshSucAdd = SuperheatsOf(sucLT).NonUseful;
    Lt.TdSatK = TInterm;
    Lt.DTpinchEcon = discLT.DtEcon().SIValue();
    Lt.DTrefDesup = discLT.DtDesup().SIValue();
    Lt.EtaT = sucLT.EtaT().SIValue();
    Lt.DTshIhx = sucLT.DTshIhx().SIValue();
    Lt.TDiscMax = TDiscMax;
    Lt.Volt = BalanceVolt;
    Lt.QeCst = QeReqLT;
    Lt.CompCap = LtRun.Cap;
    Lt.OffShare = LtRun.OffShare;
    // LT compressors that run on and off meet the LT load on the balance's
    // own liquid: the balance finds their share of the time.
    Lt.RunShareMeetsLoad = LtRun.OffShare > 0.0;

    const bool FixedPressure = GasCoolerLawOf(Mt.pgcPa, TCalculatorFamily::Injection) == TGasCoolerLaw::FixedPressure;
    const bool AmbientGiven = Mt.DiscAmb.TAmb > InjectionAmbientGivenAbove_K;
    TCompressorPackCalculationTransEvi& Balance = *FPackCalcTwoStageEvi;
    const TkemHeatRecovery& hr = disc.HeatRecovery();
    if (FullCompCap && FixedPressure)
        return Balance.Find_Qe_Given_Te_Pgc(PackLT(), hr, HrActiveMt, HrActiveLt, Mt, Lt, CalcGasCooler, FMtInjType);
    if (!FullCompCap && (FixedPressure || AmbientGiven))
        return Balance.Find_CompCap_CondCap_Given_Qe_Te_Tc(PackLT(), hr, HrActiveMt, HrActiveLt, Mt, Lt, CalcGasCooler,
                                                           FMtInjType);
    return TWarnings{wTcNotFound};
}

} // namespace glacimo
