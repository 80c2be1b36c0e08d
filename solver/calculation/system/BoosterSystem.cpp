#include "calculation/system/BoosterSystem.h"

#include "base/SuctionSide.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/OrvekCycleCalcDelegate.h"
#include "calculation/cycles/OrvekCycleCalcStandard.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/pack/TranscriticalPackCalculation.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/AcGivesWay.h"
#include "calculation/system/AmbientGiven.h"
#include "calculation/system/BoosterLevels.h"
#include "calculation/system/BoosterLtHold.h"
#include "calculation/system/HeldLoad.h"
#include "calculation/system/MtEvaporatorsStarved.h"
#include "calculation/system/StoppedStages.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/gascooler_control/PressureRequest.h"
#include "components/pack/CompressorPackModel.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glacimo {

namespace {

//! Receiver liquid this much colder than the receiver's saturation (K)
//! feeds the LT stage as the subcooled liquid it is.
constexpr double SubcooledReceiverLiquid_K = 0.01;
//! Share of the LT stage's capacity (or of the MT load, where that is smaller)
//! within which the LT evaporators get it on the liquid the MT cycle gives
//! them.
constexpr double LtLiquidSettled = 1e-3;
//! Passes of the LT and MT stages, at most, until the LT stage took the
//! liquid the MT cycle gives it; and at most, where what the LT evaporators
//! still miss on it (which the MT evaporators take) is more than half the
//! MT evaporators' slack.
constexpr int StagePasses = 4;
constexpr int StagePassesForMtSlack = 12;
//! Share of its load below which the LT stage, on the liquid the MT cycle
//! gives it, falls short and says why.
constexpr double LtShortShare = 0.01;
//! Share of the last pass's miss above which the LT liquid's next share is
//! found along the line through the last two passes; and how many times
//! their step it moves at most.
constexpr double StalledMissShare = 0.5;
constexpr double SecantReach = 4.0;

//! Flow (kg/s) that carries the load Qe (W) from the liquid hLiquid to the
//! gas leaving an evaporator at TeK + DTsh (K); 0 without a load.
double EvaporatorFlow(const TRefrigerantWrapper& R, double Qe, double TeK, double DTsh, double hLiquid)
{
    if (!(Qe > 0.0))
        return 0.0;
    const double hOut = R.HTP(TeK + DTsh, R.PDewT(TeK), Vapour, NoGuess);
    return hOut > hLiquid ? Qe / (hOut - hLiquid) : 0.0;
}

//! Least flow through the MT evaporators at the levels of Mt whose
//! compressors move refrigerant; 0 where none does. Units: kg/s.
double LeastMtEvaporatorFlow(const TkemPackResultLevels& Mt)
{
    namespace mt = state_points::booster;
    double least = std::numeric_limits<double>::infinity();
    for (const TkemPackResults* level : {&Mt.MinCalc(), &Mt.MaxCalc(), &Mt.WeightCalc()})
        if (level->mDot[mt::Suction] > 0.0)
            least = std::min(least, level->mDot[mt::MtEvapIn]);
    return std::isfinite(least) ? least : 0.0;
}

//! What the MT evaporators get beyond their load QeReqMT (W), less a share of
//! what they may miss of it, at the weighted level of Mt; a flow below nil at any
//! level that moves refrigerant counts as that flow's heat. Below nil where
//! the MT pack leaves them short; very low where it moves nothing (MtRuns
//! false). Units: W.
double MtEvaporatorsMargin(const TkemPackResultLevels& Mt, double QeReqMT, bool MtRuns)
{
    namespace mt = state_points::booster;
    const TkemPackResults& weighted = Mt.WeightCalc();
    if (!MtRuns || !(weighted.mDot[mt::Suction] > 0.0))
        return -std::max(QeReqMT, 1.0);
    const double dh = weighted.H[mt::MtEvapOut] - weighted.H[mt::MtEvapIn];
    const double QeMt = weighted.mDot[mt::MtEvapIn] * dh;
    const double least = LeastMtEvaporatorFlow(Mt);
    const double met = QeMt - std::max(QeReqMT - HeldMtSlackUsed * MtLoadSlack(QeReqMT), 0.0);
    return least < 0.0 ? std::min(met, least * std::max(dh, 1.0)) : met;
}

} // namespace

TCondUnitSystemTwoStageTrans::TCondUnitSystemTwoStageTrans(TkemPackSystem& ASystem, TIntermediateLoad IntermLoad)
    : TCondUnitSystem(ASystem),
      FIntermediateLoad(IntermLoad)
{
    FPackCalcLT = CreatePackCalc(PackPropertiesLT());
    PackLT().SetBooster(true);
    FPackCalcMT = CreatePackCalcTrans(PackPropertiesMT());
    GetPumpPow(PackPropertiesMT(), SucSideMT(), FloodedMT, RefPumpPowMT, SecPumpPowMT);
    GetPumpPow(PackPropertiesLT(), SucSideLT(), FloodedLT, RefPumpPowLT, SecPumpPowLT);
    DiscSideLT().CondenserCtrl().SetTcCtrl(cmCst);
}

TCondUnitSystemTwoStageTrans::~TCondUnitSystemTwoStageTrans() = default;

void TCondUnitSystemTwoStageTrans::InitCalc()
{
    FPackCalcLT->InitCalc(ctSequential);
    FPackCalcMT->InitCalc(ctSequential);
}

void TCondUnitSystemTwoStageTrans::InitFixedPropertiesTrans(TkemSuctionSide& SucSide, TkemDischargeSide& DiscSide,
                                                            const TTransPolyParams& TransPolyParams)
{
    TInterm = SucSide.PIntermediate().SIValue();
    PMaxReceiver = SucSide.PMaxReceiver().SIValue();
    TkemGasCoolerCtrl& gc = DiscSide.GasCoolerCtrl();
    T_tc_min = gc.T_tc_min().SIValue();
    T_sc_max = gc.T_sc_max().SIValue();
    T_sc_min = gc.TcMin().SIValue();
    DT_cond_sc = gc.TcTAmbBeta().SIValue();
    DT_sc = gc.DTsc().SIValue();
    DTgco_trans = gc.DTgco_trans().SIValue();
    TC_factor_1 = gc.TC_factor_1().SIValue();
    TC_factor_2 = gc.TC_factor_2().SIValue();
    PMaxGasCooler = gc.PMaxGasCooler().SIValue();
    TDiscMax = gc.TDiscMax().SIValue();
    PolyParams = TransPolyParams;
}

TPackStateLoads TCondUnitSystemTwoStageTrans::LoadsMT()
{
    return {FQeRequiredMT, FQeMechMT, FQeFreeMT, FQeGroundMT, FWFreeCoolMT, FWGroundwaterMT};
}

TPackStateLoads TCondUnitSystemTwoStageTrans::LoadsLT()
{
    return {FQeRequiredLT, FQeMechLT, FQeFreeLT, FQeGroundLT, FWFreeCoolLT, FWGroundwaterLT};
}

double TCondUnitSystemTwoStageTrans::EstimatedLtLiquidShare(double TeLT, double TeMT, double TeAC, double QeReqLT,
                                                            double QeReqMT, double QeReqAC)
{
    const TRefrigerantWrapper& R = PackMT().Refrig();
    const double hLiquid = R.HBubT(TInterm, NoGuess);
    const double mLT =
        EvaporatorFlow(R, QeReqLT, CelsiusToKelvin(TeLT), FloodedLT ? 0.0 : SuperheatsOf(SucSideLT()).Useful, hLiquid);
    const double mMT = EvaporatorFlow(R, std::max(QeReqMT, 0.0), CelsiusToKelvin(TeMT),
                                      FloodedMT ? 0.0 : SuperheatsOf(SucSideMT()).Useful, hLiquid);
    const double mAC =
        FIntermediateLoad == TIntermediateLoad::AC
            ? EvaporatorFlow(R, QeReqAC, CelsiusToKelvin(TeAC), SuperheatsOf(SucSideAC()).Useful, hLiquid)
            : 0.0;
    return mLT > 0.0 ? mLT / (mLT + mMT + mAC) : 1.0;
}

TkemPackState TCondUnitSystemTwoStageTrans::CalculateLtStage(const TkemDischargeSideAmb& AmbC, double TeLT, double TeMT,
                                                             double QeReqLT, bool FullCompCap, double TLiquidK,
                                                             const THandleCondUnitWarnings& HandleWarnings)
{
    FQeRequiredLT = QeReqLT;
    const TkemPackState State = GetPackState(*FPackCalcLT, SucSideLT(), nullptr, AmbC, false, FullCompCap, LoadsLT());
    if (PackStateCompressorsOn(State)) {
        const TWarnings Warnings = CalculateSubcritical(*FPackCalcLT, SucSideLT(), DiscSideLT(), TeLT, AbsoluteZero_C,
                                                        KelvinToCelsius(TLiquidK), VoltLT(), FloodedLT, true, false,
                                                        true, false, FullCompCap, AmbC, FQeMechLT, TeMT);
        HandleWarnings(FPackCalcLT->WeightCalc(), PackLT(), SucSideLT(), Warnings, FQeMechLT, true);
    }
    return State;
}

bool TCondUnitSystemTwoStageTrans::CheckFlowRatio(TkemBasicCompressorPackCalculation& Calc, int Point, double Limit,
                                                  double TAmbK, TWarnings& Warnings)
{
    const TStatePoints& mDot = Calc.WeightCalc().mDot;
    if (mDot[0] > 1e-6 && mDot[static_cast<std::size_t>(Point)] / mDot[0] < Limit) {
        Warnings.Include(wCapTooLow);
        Calc.MinCalc().ZeroEnergy(TAmbK);
        Calc.MaxCalc().ZeroEnergy(TAmbK);
        Calc.WeightCalc().ZeroEnergy(TAmbK);
        return true;
    }
    return false;
}

void TCondUnitSystemTwoStageTrans::Calculate(const TkemDischargeSideAmb& AmbC, double TeLT, double TeMT, double TeAC,
                                             double PgcPa, double QeReqLT, double QeReqMT, double QeReqAC,
                                             bool CalcGasCooler, bool HrActive, bool GwCoolingOn, bool /*ScComLiqLine*/,
                                             TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                                             TkemSystemResultsStore& ResStore)
{
    const bool FixedPressure = PgcPa > PaPerBar;
    const bool LtFullCap = FixedPressure && QeReqLT < -0.1;
    QeReqLT = std::max(QeReqLT, 0.0);
    TkemPackState StateLT = psNoLoad;
    TkemPackState StateMT = psNoLoad;
    double QcLT = 0.0;
    // The MT evaporators (and the AC evaporators) are fed from the receiver,
    // which the MT cycle therefore holds at least 1 K above them: the LT
    // stage takes its liquid from the receiver so held, or it sizes its flow
    // on a liquid it never gets.
    const double TIntermAsked = TInterm;
    bool receiverRaised = false;
    if (!FloodedMT && !(KelvinToCelsius(TInterm) > TeMT)) {
        TInterm = CelsiusToKelvin(TeMT + 1.0);
        receiverRaised = true;
    }
    if (FIntermediateLoad == TIntermediateLoad::AC && !(TInterm > CelsiusToKelvin(TeAC))) {
        TInterm = CelsiusToKelvin(TeAC) + 1.0;
        receiverRaised = true;
    }
    if (SystemState == ssScheduledOff) {
        FPackCalcMT->InitResults(CelsiusToKelvin(AmbC.TAmb));
        FPackCalcLT->InitResults(CelsiusToKelvin(AmbC.TAmb));
    } else {
        // The LT suction heat exchanger subcools the liquid line that feeds
        // every evaporator: the LT stage takes the liquid its share of that
        // flow gives it.
        OrvekCycleCalcStandard& ltCycle = FPackCalcLT->CycleCalc().Standard();
        // The MT pack's warnings of the last run of both stages.
        TWarnings mtWarnings;
        // The AC load the stages run with: the AC stage's own, or the one it
        // is held to where the MT pack cannot carry its flash gas.
        double QeAcRun = QeReqAC;
        // What the MT stage's load is moved by so that its evaporators get
        // their own (what the LT evaporators miss, on the liquid the MT
        // cycle gives them, of the capacity the LT stage found goes to the
        // MT evaporators). Units: W.
        double mtLoadMoved = 0.0;
        const auto stages = [&](double TLiquidK, double LtShare, double QeLt) {
            ltCycle.SetExchangerLiquidShare(LtShare);
            StateLT = CalculateLtStage(AmbC, TeLT, TeMT, QeLt, LtFullCap && !(QeLt > 0.0), TLiquidK, HandleWarnings);
            const double QcLtStage = FPackCalcLT->WeightCalc().Qc;
            FQeRequiredMT = std::max(QeReqMT, 0.0) + QcLtStage;
            StateMT =
                GetPackState(*FPackCalcMT, SucSideMT(), &DiscSideMT(), AmbC, GwCoolingOn, FixedPressure, LoadsMT());
            if (!PackStateCompressorsOn(StateMT))
                return;
            const double MtAsked = StateMT == psOn ? QeReqMT : std::max(FQeMechMT - QcLtStage, 0.0);
            const double MtLoad = MtAsked > 0.0 ? std::max(MtAsked + mtLoadMoved, 0.0) : MtAsked;
            mtWarnings = CalculateTranscritical(FPackCalcLT.get(), *FPackCalcMT, SucSideMT(), SucSideAC(), DiscSideMT(),
                                                TeMT, TeAC, PaToBar(PgcPa), CalcGasCooler, FloodedMT, HrActive, AmbC,
                                                QeAcRun, MtLoad, FIntermediateLoad);
        };
        double TLiquidK = TInterm;
        double ltShare = EstimatedLtLiquidShare(TeLT, TeMT, TeAC, QeReqLT, QeReqMT, QeReqAC);
        stages(TLiquidK, ltShare, QeReqLT);
        // The AC liquid's flash gas goes to the MT suction: an MT pack that
        // cannot carry it beside the LT heat and the MT load leaves its
        // evaporators short. An AC load at least as large as the MT load
        // gives way first (comfort cooling before the goods the MT and LT
        // evaporators keep cold): it is held to the load at which the MT
        // evaporators get theirs, or, where the MT pack falls short of the
        // MT load without the AC stage too, to the load at which they lose
        // no more than their slack to it; it says so. A smaller AC load
        // keeps its load and the MT evaporators take the shortfall, but
        // where they would run backwards it still gives way before the LT
        // stage is held. Which of the two is decided by the loads alone, so
        // a plant follows one rule at every ambient: an AC stage held at one
        // ambient is held at every warmer one. Held before the LT stage
        // takes the liquid the MT cycle gives it (the AC flow moves that
        // liquid), and once more after.
        bool acHeld = false;
        const auto holdAc = [&](bool LiquidSettled) {
            if (!PackStateCompressorsOn(StateMT) || FIntermediateLoad != TIntermediateLoad::AC || !(QeAcRun > 0.0))
                return;
            // Only an MT pack at its top (or one whose evaporators would run
            // backwards) leaves them short for want of capacity: below its
            // top it meets them, whatever its search's tolerance left.
            const auto margin = [&] {
                const double m =
                    MtEvaporatorsMargin(*FPackCalcMT, std::max(QeReqMT, 0.0), PackStateCompressorsOn(StateMT));
                const bool belowTop = !mtWarnings.Contains(wCapTooLow) && LeastMtEvaporatorFlow(*FPackCalcMT) >= 0.0;
                return belowTop ? std::max(m, 0.0) : m;
            };
            const double marginAsked = margin();
            if (!(marginAsked < 0.0))
                return;
            // Before the LT stage took the liquid the MT cycle gives it, an
            // MT pack below its top whose evaporators run backwards shows the
            // LT heat found on another liquid, not a want of capacity: the
            // AC stage is held, if at all, once that liquid settled.
            if (!LiquidSettled && !mtWarnings.Contains(wCapTooLow))
                return;
            // The LT flow's share of the liquid line grows as the AC flow
            // falls: the share the stages ran with, as the estimate moves.
            const auto estimate = [&](double QeAc) {
                return EstimatedLtLiquidShare(TeLT, TeMT, TeAC, QeReqLT, QeReqMT, QeAc);
            };
            const double shareAsked = ltShare;
            const double estimateAsked = estimate(QeAcRun);
            const auto marginAt = [&](double QeAc) {
                QeAcRun = QeAc;
                ltShare = estimateAsked > 0.0 ? shareAsked * estimate(QeAc) / estimateAsked : shareAsked;
                stages(TLiquidK, ltShare, QeReqLT);
                return margin();
            };
            const double asked = QeAcRun;
            const double tolerance = AcHoldTolerance_W(QeReqAC, QeReqMT);
            if (AcGivesWayToMtLoad(QeReqAC, QeReqMT)) {
                const double lossAllowed = AcLossAllowed_W(marginAt(0.0), QeReqMT);
                QeAcRun = std::max(HighestLoadWithMargin(
                                       asked, [&](double QeAc) { return marginAt(QeAc) + lossAllowed; }, tolerance),
                                   0.0);
                acHeld = true;
                return;
            }
            // A smaller AC load keeps its load, unless the MT evaporators
            // would run backwards with it, where it gives way (before the LT
            // stage is held) to the load at which their flow is nil.
            const auto flowAt = [&](double QeAc) {
                QeAcRun = QeAc;
                ltShare = estimateAsked > 0.0 ? shareAsked * estimate(QeAc) / estimateAsked : shareAsked;
                stages(TLiquidK, ltShare, QeReqLT);
                return PackStateCompressorsOn(StateMT) ? LeastMtEvaporatorFlow(*FPackCalcMT) : -1.0;
            };
            if (flowAt(asked) >= 0.0)
                return;
            QeAcRun = std::max(HighestLoadWithMargin(asked, flowAt, tolerance), 0.0);
            acHeld = true;
        };
        holdAc(false);
        namespace mt = state_points::booster;
        // What the LT evaporators missed on the liquid line's liquid in the
        // pass before, and the share of the exchanger's heat it ran with.
        double shareBefore = ltShare;
        double missBefore = 0.0;
        const double mtSlackLeft = HeldMtSlackUsed * MtLoadSlack(std::max(QeReqMT, 0.0));
        for (int pass = 1;
             (pass < StagePasses || (pass < StagePassesForMtSlack && std::fabs(missBefore) > mtSlackLeft)) &&
             PackStateCompressorsOn(StateMT) && PackStateCompressorsOn(StateLT);
             ++pass) {
            const TkemPackResults& mtWeighted = FPackCalcMT->WeightCalc();
            const TkemPackResults& lt = FPackCalcLT->WeightCalc();
            // The LT stage takes the receiver's liquid as saturated at its
            // temperature. A gas cooler that subcools the liquid below it
            // forms no flash gas and fills the receiver with colder liquid:
            // the LT stage again with that liquid, and the MT cycle with its
            // flow.
            const double hLiquid = mtWeighted.H[mt::ReceiverLiquid];
            const double TReceiverK = hLiquid > 0.0 ? PackMT().Refrig().TBubH(hLiquid, TInterm) : 0.0;
            const bool subcooled = TReceiverK > 0.0 && TReceiverK < TInterm - SubcooledReceiverLiquid_K;
            bool again = pass == 1 && subcooled;
            // Its evaporators get the liquid line's liquid: again where their
            // capacity on it misses the one the LT stage found, with the
            // share of the exchanger's heat that gives the LT stage that
            // liquid. Within one run of the MT cycle that share is the LT
            // flow's share of the liquid line; where the MT pack alternates
            // between two runs (or runs on and off), the LT flow gets the
            // liquid of their average cycle, subcooled by the whole heat over
            // the liquid line's average flow.
            const double mLtLine = mtWeighted.mDot[mt::LtLiquid];
            const double mLine = mtWeighted.mDot[mt::SubcooledLiquid];
            // What the LT evaporators miss on it goes to the MT evaporators:
            // it settles within a share of the smaller of the two loads.
            const double QeOnLine = mLtLine * (lt.H[state_points::single_stage::EvapOut] - mtWeighted.H[mt::LtLiquid]);
            const double miss = QeOnLine - lt.Qe;
            const double settled = LtLiquidSettled * (QeReqMT > 0.0 ? std::min(lt.Qe, QeReqMT) : lt.Qe);
            if (mLtLine > 0.0 && mLine > 0.0 && std::fabs(miss) > settled) {
                namespace ss = state_points::single_stage;
                const double gasGain = lt.H[ss::Suction] - lt.H[ss::SuctionLine];
                double next = gasGain > 0.0 ? (hLiquid - mtWeighted.H[mt::LtLiquid]) / gasGain : mLtLine / mLine;
                // Where the last two passes missed on either side (the share
                // each gives overshoots the other), the share between them at
                // which the miss vanishes; so too where the share the
                // exchanger's heat gives did not halve the miss (the two
                // cycles' liquids differ by a trifle the share alone does not
                // close), along the line through the last two passes, moving
                // no farther than a few times their step.
                const bool across = (miss > 0.0) != (missBefore > 0.0);
                const bool stalled = std::fabs(miss) > StalledMissShare * std::fabs(missBefore);
                if (pass > 1 && (across || stalled) && miss != missBefore && ltShare != shareBefore) {
                    const double step = -miss * (ltShare - shareBefore) / (miss - missBefore);
                    const double reach = across ? std::fabs(step) : SecantReach * std::fabs(ltShare - shareBefore);
                    next = ltShare + std::clamp(step, -reach, reach);
                }
                shareBefore = ltShare;
                missBefore = miss;
                // The same share again would only repeat the last run.
                again = again || next != ltShare;
                ltShare = next;
            }
            if (!again)
                break;
            TLiquidK = subcooled ? TReceiverK : TInterm;
            stages(TLiquidK, ltShare, QeReqLT);
        }
        // Where the passes leave the MT evaporators beyond the part of their
        // slack the MT pack's search takes, with the pack below its top, the
        // stages once more with the MT stage's load moved by that much; back
        // to the load unmoved where that took them no nearer to their load
        // (the MT cycle then found another way to run, no miss to mend).
        const auto mtEvaporatorsOff = [&] {
            const TkemPackResults& weighted = FPackCalcMT->WeightCalc();
            return weighted.mDot[mt::MtEvapIn] * (weighted.H[mt::MtEvapOut] - weighted.H[mt::MtEvapIn]) - QeReqMT;
        };
        if (PackStateCompressorsOn(StateMT) && PackStateCompressorsOn(StateLT) && QeReqMT > 0.0 &&
            !mtWarnings.Contains(wCapTooLow)) {
            const double off = mtEvaporatorsOff();
            if (std::fabs(off) > mtSlackLeft) {
                mtLoadMoved = -off;
                stages(TLiquidK, ltShare, QeReqLT);
                if (PackStateCompressorsOn(StateMT) && std::fabs(mtEvaporatorsOff()) >= std::fabs(off)) {
                    mtLoadMoved = 0.0;
                    stages(TLiquidK, ltShare, QeReqLT);
                }
            }
        }
        holdAc(true);
        if (PackStateCompressorsOn(StateMT)) {
            // An MT pack that cannot carry the LT heat would have its
            // evaporators give heat back: the LT stage is held to what it
            // carries, and both stages say so.
            const double TAmbK = CelsiusToKelvin(AmbC.TAmb);
            if (PackStateCompressorsOn(StateLT) && LeastMtEvaporatorFlow(*FPackCalcMT) < 0.0) {
                const double QeRequiredLT = FQeRequiredLT;
                const double QeMechLT = FQeMechLT;
                const auto carries = [&] {
                    const TkemPackResults& weighted = FPackCalcMT->WeightCalc();
                    return TMtCarries{LeastMtEvaporatorFlow(*FPackCalcMT), weighted.mDot[mt::LtLiquid],
                                      weighted.mDot[mt::Suction],
                                      PackStateCompressorsOn(StateMT) && mtWarnings.Contains(wCapTooLow)};
                };
                // The hold aims at the MT evaporators' flow itself.
                mtLoadMoved = 0.0;
                const auto stagesAt = [&](double QeLt) {
                    stages(TLiquidK, ltShare, QeLt);
                    return carries();
                };
                const double QeLtHeldFrom = FPackCalcLT->WeightCalc().Qe;
                double QeLtHeld = HeldLtLoad(QeLtHeldFrom, carries(), stagesAt);
                // The AC stage gives way before the LT stage is held: where
                // even a trace of the LT load leaves the MT evaporators
                // running backwards beside the AC load the stages ran with,
                // the AC stage gives way wholly and the LT stage is held
                // beside that.
                if (!(QeLtHeld > 0.0) && FIntermediateLoad == TIntermediateLoad::AC && QeAcRun > 0.0) {
                    QeAcRun = 0.0;
                    acHeld = true;
                    const TMtCarries withoutAc = stagesAt(QeLtHeldFrom);
                    QeLtHeld =
                        withoutAc.mMtEvap_kgs < 0.0 ? HeldLtLoad(QeLtHeldFrom, withoutAc, stagesAt) : QeLtHeldFrom;
                }
                if (QeLtHeld > 0.0)
                    mtWarnings += TWarnings{wCapTooLow, wLtCapTooLow};
                FQeRequiredLT = QeRequiredLT;
                FQeMechLT = QeMechLT;
            }
            // Where no LT load lets the MT evaporators carry a flow that is
            // not negative, the MT pack has no operating point: the plant
            // stands still and says why.
            if (PackStateCompressorsOn(StateMT) && LeastMtEvaporatorFlow(*FPackCalcMT) < 0.0) {
                mtWarnings.Include(wCapTooLow);
                for (TkemPackResults* level :
                     {&FPackCalcMT->MinCalc(), &FPackCalcMT->MaxCalc(), &FPackCalcMT->WeightCalc()})
                    level->ZeroEnergy(TAmbK);
            }
            if (receiverRaised)
                mtWarnings.Include(wFlashTankPressureLimited);
            // The LT stage's capacity is that on the liquid the MT cycle gives
            // it (the levels are paired below). Where the passes left it
            // short of its load, it says why: an MT pack at its limit holds
            // it (as it would on the settled liquid); otherwise the liquid
            // did not settle.
            if (PackStateCompressorsOn(StateLT) && QeReqLT > 0.0 &&
                FPackCalcMT->WeightCalc().mDot[mt::LtLiquid] > 0.0) {
                TkemPackResults onLine = FPackCalcLT->WeightCalc();
                LtOnLiquidOf(onLine, FPackCalcMT->WeightCalc());
                if (onLine.Qe < (1.0 - LtShortShare) * QeReqLT)
                    mtWarnings.Include(mtWarnings.Contains(wCapTooLow) ? wLtCapTooLow : wLtResultsAccuracy);
            }
            // A held AC stage says so where it falls short of its load by
            // more than a share of it (or a watt).
            if (acHeld && AcHeldShort(QeAcRun, QeReqAC))
                mtWarnings.Include(wParallelCap);
            if (PackStateCompressorsOn(StateMT))
                HandleWarnings(FPackCalcMT->WeightCalc(), PackMT(), SucSideMT(), mtWarnings, FQeMechMT, false);
        }
        // Each level of the LT pack is the LT flow its MT level carries.
        if (PackStateCompressorsOn(StateLT) && FPackCalcMT->WeightCalc().mDot[mt::LtLiquid] > 0.0)
            PairLtLevelsWithMt(*FPackCalcLT, *FPackCalcMT, CelsiusToKelvin(AmbC.TAmb));
        // An MT pack that moves nothing takes no LT gas and feeds no LT or AC
        // evaporator: the LT pack stands still with it.
        StopStagesOnStoppedMt(*FPackCalcMT, *FPackCalcLT, CelsiusToKelvin(AmbC.TAmb));
        QcLT = FPackCalcLT->WeightCalc().Qc;
    }
    TInterm = TIntermAsked;
    ResStore.AddResults(*FPackCalcMT, RefPumpPowMT, SecPumpPowMT, FQeRequiredMT, FQeMechMT, FQeFreeMT, FQeGroundMT,
                        QcLT, FWFreeCoolMT, FWGroundwaterMT, FWEvapMT, FEvapCapMT, FTSupply, SystemState, StateMT);
    ResStore.AddResultsLT(*FPackCalcLT, RefPumpPowLT, SecPumpPowLT, FQeRequiredLT, FQeMechLT, FQeFreeLT, FQeGroundLT,
                          FWFreeCoolLT, FWGroundwaterLT, FWEvapLT, FEvapCapLT, StateLT);
}

TWarnings TCondUnitSystemTwoStageTrans::CalculateTranscritical(
    TkemCompressorPackCalculation* PackCalcLT, TkemCompressorPackCalculationTrans& PackCalcMT, TkemSuctionSide& SucSide,
    TkemSuctionSide& SucSideIT, TkemDischargeSide& DiscSide, double Te, double TeAC, double PgcBar, bool CalcGasCooler,
    bool Flooded, bool HrActive, const TkemDischargeSideAmb& AmbC, double QeReqAC, double QeReqMT,
    TIntermediateLoad IntermLoad)
{
    TTransBalanceArgs A;
    A.DiscSide = &DiscSide;
    A.HrActive = HrActive;
    A.CondAmb = AmbC;
    A.polyParams = PolyParams;
    A.Te = Te;
    A.TInterm = KelvinToCelsius(TInterm);
    if (Flooded) {
        A.TInterm = Te;
    } else {
        const TSuperheats sh = SuperheatsOf(SucSide);
        A.DTsh = sh.Useful;
        A.DTshNonUse = sh.NonUseful;
    }
    const TSuperheats shIT = SuperheatsOf(SucSideIT);
    A.DTshIT = shIT.Useful;
    A.DTshNonUseIT = shIT.NonUseful;
    A.EtaT = SucSide.EtaT().SIValue();
    A.TeAC = TeAC;

    const bool LoadGiven = QeReqMT >= -0.1;
    QeReqMT = std::max(QeReqMT, 0.0);
    const bool FixedPressure = BoosterGasCoolerLaw(PgcBar) == TGasCoolerLaw::FixedPressure;
    const bool AmbientGiven = AmbC.TAmb > BoosterAmbientGivenAbove_C;

    A.QeCst = QeReqMT;
    A.QeMtEvap = QeReqMT;
    if (PackCalcLT) {
        const TkemPackResults& lt = PackCalcLT->WeightCalc();
        A.QeCst = QeReqMT + lt.Qc;
        A.QSubcCommonLiq = lt.QLiqSubc;
        A.hDiscLT = lt.H[state_points::single_stage::AfterHeatRecovery];
        A.hLtEvOut = lt.H[state_points::single_stage::EvapOut];
        A.QeLT = lt.Qe;
        A.mDotLT = lt.mDot[state_points::single_stage::EvapIn];
    }
    A.QeAc = QeReqAC;
    A.PgcFixed = PgcBar;
    A.T_tc_min = KelvinToCelsius(T_tc_min);
    A.T_sc_max = KelvinToCelsius(T_sc_max);
    A.T_sc_min = KelvinToCelsius(T_sc_min);
    A.DT_cond_sc = DT_cond_sc;
    A.DT_sc = DT_sc;
    A.DTgco_trans = DTgco_trans;
    A.TC_factor_1 = TC_factor_1;
    A.TC_factor_2 = TC_factor_2;
    A.PMaxReceiver = PaToBar(PMaxReceiver);
    A.PMaxGasCooler = PaToBar(PMaxGasCooler);
    A.TDiscMax = KelvinToCelsius(TDiscMax);
    A.CalcGasCooler = CalcGasCooler;
    A.IntermLoad = IntermLoad;

    if (LoadGiven && (FixedPressure || AmbientGiven))
        return PackCalcMT.Find_CompCap_CondCap_Given_Qe_Te_Tc(A);
    if (LoadGiven)
        return PackCalcMT.Find_TambMax_Given_Qe_CompCap100(A);
    if (FixedPressure)
        return PackCalcMT.Find_Qe_Given_Te_Pgc(A);
    return TWarnings{wTcNotFound};
}

} // namespace glacimo
