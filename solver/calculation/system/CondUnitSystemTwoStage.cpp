#include "calculation/system/CondUnitSystemTwoStage.h"

#include "base/SuctionSide.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/CondUnitPackCalculation.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/pack/TranscriticalPackCalculation.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/MtEvaporatorsStarved.h"
#include "calculation/system/StoppedStages.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/gascooler_control/PressureRequest.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

//! Supply voltage written into the balance's input records. Units: V.
constexpr double BalanceVolt = 400.0;
//! Share of the LT load that the MT unit carries as LT heat, on top of it.
constexpr double LtHeatFactor = 1.2;
//! Share of its load below which the LT pack is reported as falling short.
constexpr double LtShortfallShare = 0.99;

//! A stage that delivers nothing and draws nothing has no unit running:
//! its capacities, speeds and fan speeds read 0 (the statuses stay: they say
//! why a unit could not run).
void ShowNoUnitRunningWhenIdle(TkemPackResults& R)
{
    if (R.Qe != 0.0 || R.PackPerf.WComp != 0.0)
        return;
    R.PackCompCap = 0.0;
    for (std::vector<double>* v : {&R.CompCap, &R.CompSpeed, &R.FanSpeed})
        std::fill(v->begin(), v->end(), 0.0);
}

//! Share of a fixed gas-cooler pressure within which a level runs it.
constexpr double FixedPressureShare = 1e-3;

//! True when every level of the MT units that moves refrigerant is an
//! operating point: its compressors draw power, and they run the gas-cooler
//! pressure FixedPgcPa (Pa) where one is asked (above 0).
bool EveryMtLevelRuns(TkemPackResultLevels& Mt, double FixedPgcPa)
{
    namespace sp = state_points::two_stage;
    for (const TkemPackResults* level : {&Mt.MinCalc(), &Mt.MaxCalc(), &Mt.WeightCalc()}) {
        const bool moves = level->mDot[sp::Suction] > 0.0 || level->Qe != 0.0;
        if (!moves)
            continue;
        if (!(level->PackPerf.WComp > 0.0))
            return false;
        if (FixedPgcPa > 0.0 && !(std::fabs(level->P[sp::Discharge] - FixedPgcPa) <= FixedPressureShare * FixedPgcPa))
            return false;
    }
    return true;
}

//! The gas-cooler pressure the MT units are held to under the request
//! PgcPa: the request where it fixes the pressure, else 0 (the units' own
//! control decides). Units: Pa.
double FixedPressureOf(double PgcPa)
{
    return GasCoolerLawOf(PgcPa, TCalculatorFamily::CondensingUnit) == TGasCoolerLaw::FixedPressure ? PgcPa : 0.0;
}

} // namespace

TVantorCondUnitSystemTwoStage::TVantorCondUnitSystemTwoStage(TkemPackSystem& ASystem, TIntermediateLoad IntermLoad)
    : TCondUnitSystemTwoStageTrans(ASystem, IntermLoad),
      FPackCalcTwoStageEvi(std::make_unique<TVantorCondUnitCalculationTwoStage>(PackMT()))
{}

TVantorCondUnitSystemTwoStage::~TVantorCondUnitSystemTwoStage() = default;

void TVantorCondUnitSystemTwoStage::InitCalc()
{
    FPackCalcLT->InitCalc(ctSequential);
    FPackCalcTwoStageEvi->InitCalc(ctMix);
}

void TVantorCondUnitSystemTwoStage::Calculate(const TkemDischargeSideAmbK& Amb, double TeLTK, double TeMTK,
                                              double QeReqLT, double QeReqMT, double VarCompSpeedLT,
                                              double VarCompSpeedMT, bool FixedCompMT, bool HrActiveMt, double PgcPa,
                                              TkemSystemState SystemState,
                                              const THandleCondUnitWarnings& HandleWarnings,
                                              TkemSystemResultsStore& ResStore)
{
    const bool RangeMT = QeReqMT < -0.1;
    const bool RangeLT = QeReqLT < -0.1;
    QeReqMT = std::max(QeReqMT, 0.0);
    QeReqLT = std::max(QeReqLT, 0.0);
    TkemPackState StateLT = psNoLoad;
    const TkemPackState StateMT = psNoLoad;
    double QcLT = 0.0;
    TVantorCondUnitCalculationTwoStage& Balance = *FPackCalcTwoStageEvi;
    if (SystemState == ssScheduledOff) {
        FPackCalcMT->InitResults(Amb.TAmb);
        FPackCalcLT->InitResults(Amb.TAmb);
    } else {
        FQeMechMT = LtHeatFactor * QeReqLT + QeReqMT;
        TWarnings Warnings =
            CalculateTwoStageTransEvi(Amb, TeLTK, TeMTK, QeReqLT, QeReqMT, VarCompSpeedLT, VarCompSpeedMT, FixedCompMT,
                                      RangeLT, RangeMT, HrActiveMt, PgcPa);
        // An LT pack that falls short of its load says so.
        TWarnings LtWarnings;
        // MT units that cannot carry the LT heat hold the LT pack below what
        // it would run: both stages say so.
        if (Balance.LtHeldByMt()) {
            Warnings.Include(wCapTooLow);
            LtWarnings.Include(wCapTooLow);
        }
        if (QeReqLT > 0.0 && !(Balance.WeightCalcLT().Qe >= LtShortfallShare * QeReqLT))
            LtWarnings.Include(wCapTooLow);
        // An LT pack held above its load (the MT units' run share at a step
        // of the LT capacity, where below it they cannot carry the LT heat)
        // says that its compressors do not come down to it.
        if (QeReqLT > 0.0 && Balance.WeightCalcLT().Qe > (2.0 - LtShortfallShare) * QeReqLT)
            LtWarnings.Include(wFixedCapNotRespected);
        // MT evaporators starved by the LT heat (a flow that vanishes beside
        // the suction flow and misses their load) leave the units no
        // operating point. Without an MT load of their own they carry no
        // flow: the unit only lifts the LT heat, which is no failure; a small
        // load that is met is none either.
        const bool mtFailed = QeReqMT > 0.0 && MtEvaporatorsBeyondStarved(Balance, QeReqMT) < 0.0 &&
                              CheckFlowRatio(Balance, state_points::two_stage::MtEvapIn, 1.0, Amb.TAmb, Warnings);
        if (!mtFailed) {
            FPackCalcLT->MinCalc().Assign(Balance.MinCalcLT());
            FPackCalcLT->MaxCalc().Assign(Balance.MaxCalcLT());
            FPackCalcLT->WeightCalc().Assign(Balance.WeightCalcLT());
            // An LT pack running on and off shows its running state.
            FPackCalcLT->SetWeights(Balance.WeightLT(), 1.0, 1.0, 1.0);
        } else {
            // The LT pack has nowhere to put its heat: it has no solution
            // either, and says so instead of showing figures.
            FPackCalcLT->InitResults(Amb.TAmb);
            LtWarnings.Include(wTcNotFound);
            if (QeReqLT > 0.0)
                LtWarnings.Include(wCapTooLow);
        }
        // MT units that draw no power, or do not run the gas-cooler pressure
        // asked, have no operating point, whatever figures their search
        // left: they say why (beyond their envelope, or no pressure found),
        // and the LT pack, which discharges into them, cannot run either.
        const double fixedPgcPa = FixedPressureOf(PgcPa);
        const bool noOperatingPoint = !EveryMtLevelRuns(Balance, fixedPgcPa);
        if (noOperatingPoint) {
            if (!Warnings.Contains(wOutOfEnvelope))
                Warnings.Include(wTcNotFound);
            if (QeReqLT > 0.0 || RangeLT)
                LtWarnings.Include(wCapTooLow);
        }
        // The LT warnings first: the MT set hands some of its own on to them.
        HandleWarnings(FPackCalcLT->WeightCalc(), PackLT(), SucSideLT(), LtWarnings, QeReqLT, true);
        HandleWarnings(Balance.WeightCalc(), PackMT(), SucSideMT(), Warnings, FQeMechMT, false);
        // The LT unit discharges into the MT unit's suction: where the MT
        // unit moves nothing, neither runs.
        if (noOperatingPoint)
            StopStages(Balance, *FPackCalcLT, Amb.TAmb);
        else
            StopStagesOnStoppedMt(Balance, *FPackCalcLT, Amb.TAmb);
        QcLT = FPackCalcLT->WeightCalc().Qc;
        if (QcLT > 0.0)
            StateLT = psOn;
    }
    // A level at which a stage delivers nothing and draws nothing shows no
    // unit running.
    for (TkemPackResults* level : {&Balance.MinCalc(), &Balance.MaxCalc(), &Balance.WeightCalc(),
                                   &FPackCalcLT->MinCalc(), &FPackCalcLT->MaxCalc(), &FPackCalcLT->WeightCalc()})
        ShowNoUnitRunningWhenIdle(*level);
    ResStore.AddResults(Balance, RefPumpPowMT, SecPumpPowMT, FQeRequiredMT, FQeMechMT, FQeFreeMT, FQeGroundMT, QcLT,
                        FWFreeCoolMT, FWGroundwaterMT, FWEvapMT, FEvapCapMT, FTSupply, SystemState, StateMT);
    ResStore.AddResultsLT(*FPackCalcLT, RefPumpPowLT, SecPumpPowLT, FQeRequiredLT, FQeMechLT, FQeFreeLT, FQeGroundLT,
                          FWFreeCoolLT, FWGroundwaterLT, FWEvapLT, FEvapCapLT, StateLT);
}

TWarnings TVantorCondUnitSystemTwoStage::CalculateTwoStageTransEvi(const TkemDischargeSideAmbK& Amb, double TeLT,
                                                                   double TeMT, double QeReqLT, double QeReqMT,
                                                                   double VarCompSpeedLT, double VarCompSpeedMT,
                                                                   bool FixedCompMT, bool CompCapRangeLT,
                                                                   bool CompCapRangeMT, bool HrActiveMt, double PgcPa)
{
    TkemSuctionSide& suc = SucSideMT();
    TCycleInputsSubCuTandem& Mt = FInputsMt;
    Mt = TCycleInputsSubCuTandem();
    Mt.TeK = TeMT;
    Mt.DTshSuc = SuperheatsOf(suc).Useful;
    Mt.DTshSucAdd = SuperheatsOf(suc).NonUseful;
    Mt.QeOnly = QeReqMT;
    Mt.QeCst = QeReqMT + LtHeatFactor * QeReqLT;
    Mt.TEndHrK = DiscSideMT().HeatRecovery().HR_TRefrigOut().SIValue();
    Mt.Volt = BalanceVolt;
    Mt.DiscAmb = Amb;
    Mt.DTsc = DT_sc;
    Mt.PgcPa = FixedPressureOf(PgcPa);
    Mt.AllowFixedSpeed = FixedCompMT;
    Mt.VarSpeedFreq = VarCompSpeedMT;

    TkemSuctionSide& sucLT = SucSideLT();
    TCycleInputsSubCuTandem& Lt = FInputsLt;
    Lt = TCycleInputsSubCuTandem();
    Lt.TcK = TeMT;
    Lt.TeK = TeLT;
    Lt.DTshSuc = SuperheatsOf(sucLT).Useful;
    Lt.DTshSucAdd = SuperheatsOf(sucLT).NonUseful;
    Lt.QeCst = QeReqLT;
    Lt.Volt = BalanceVolt;
    bool LtLoad = false;
    if (PackLT().NCompressors() > 0) {
        Lt.VarSpeedFreq = VarCompSpeedLT;
        LtLoad = !CompCapRangeLT;
    } else {
        Lt.VarSpeedFreq = -1.0;
    }

    TVantorCondUnitCalculationTwoStage& Balance = *FPackCalcTwoStageEvi;
    const TkemHeatRecovery& hr = DiscSideMT().HeatRecovery();
    if (!CompCapRangeMT)
        return Balance.Find_CompCap_CondCap_Given_Qe_Te_Tamb(PackLT(), hr, false, Mt, Lt);
    if (LtLoad || (Mt.AllowFixedSpeed && Mt.VarSpeedFreq >= 100.0 - 1.0))
        return Balance.Find_QeMax_Given_Te_Tamb_CompCap(PackLT(), hr, false, Mt, Lt);
    if (Mt.VarSpeedFreq > 0.0)
        return Balance.Find_Qe_Given_Te_Tamb_CompCap(PackLT(), hr, HrActiveMt, Mt, Lt);
    return Balance.Find_QeMin_Given_Te_Tamb_CompCap(PackLT(), hr, false, Mt, Lt);
}

} // namespace glacimo
