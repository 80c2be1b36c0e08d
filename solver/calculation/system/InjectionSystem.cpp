#include "calculation/system/InjectionSystem.h"

#include "base/SuctionSide.h"
#include "base/UnitConversions.h"
#include "calculation/cycles/CycleNumerics.h"
#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"
#include "calculation/cycles/StatePoints.h"
#include "calculation/pack/SubcriticalPackCalculation.h"
#include "calculation/pack/TransEviPackCalculation.h"
#include "calculation/pack/TranscriticalPackCalculation.h"
#include "calculation/results/SystemResultsStore.h"
#include "components/compressor/CompressorModel.h"
#include "components/discharge_side/DischargeSide.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glacimo {

namespace {

//! Supply voltage written into the balances' input records. Units: V.
constexpr double BalanceVolt = 400.0;

} // namespace

TkemCapCombination LtCapacitiesOf(const TkemPackResults& LtResult)
{
    TkemCapCombination Cap = LtResult.CompCap;
    if (!Cap.empty() && !LtResult.CompSpeed.empty() && LtResult.CompSpeed[0] > 0.0)
        Cap[0] = LtResult.CompSpeed[0];
    return Cap;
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
        const double TLiquidK = FMtInjType == TVapourInjection::Flash
                                    ? TInterm
                                    : HeldReceiverTemperature(TInterm, TeMTK, TeACK, QeReqAC).TK;
        StateLT = CalculateLtStage(AmbC, KelvinToCelsius(TeLTK), KelvinToCelsius(TeMTK), QeReqLT, LtFullCap, TLiquidK,
                                   HandleWarnings);
        const double QcLtStage = FPackCalcLT->WeightCalc().Qc;
        FQeRequiredMT = QeReqMT + QcLtStage;
        StateMT = GetPackState(*FPackCalcMT, SucSideMT(), &DiscSideMT(), AmbC, false, MtFullCap, LoadsMT());
        if (PackStateCompressorsOn(StateMT) || QeReqAC > 0.01) {
            TWarnings Warnings = CalculateTwoStageTransEvi(LtCapacitiesOf(FPackCalcLT->WeightCalc()), Amb, TeLTK, TeMTK,
                                                           TeACK, PgcPa, QeReqLT, FQeMechMT, QeReqAC, QeReqMT,
                                                           CalcGasCooler, MtFullCap, HrActiveLt, HrActiveMt);
            const double QcLtBalance = Balance.WeightCalcLT().Qc;
            if (!cycle::IsZero(Balance.WeightCalc().Qe) &&
                std::abs(QcLtStage - QcLtBalance) > 0.01 * std::max(QcLtStage, QcLtBalance)) {
                // The balance's LT pack rejects another heat than the LT
                // calculation assumed: rebalance the MT pack on it.
                FQeRequiredMT = QeReqMT + QcLtBalance;
                StateMT = GetPackState(*FPackCalcMT, SucSideMT(), &DiscSideMT(), AmbC, false, MtFullCap, LoadsMT());
                Warnings = CalculateTwoStageTransEvi(LtCapacitiesOf(Balance.WeightCalcLT()), Amb, TeLTK, TeMTK, TeACK,
                                                     PgcPa, QeReqLT, FQeMechMT, QeReqAC, QeReqMT, CalcGasCooler,
                                                     MtFullCap, HrActiveLt, HrActiveMt);
            }
            // The MT stage carries the heat of the LT flow its state points
            // hold (the LT stage reports that flow's capacity).
            Balance.CorrectWeight(Balance.WeightCalcLT().Qc + QeReqMT);
            Balance.UpperLevelOverItsRunTime();
            // An MT evaporator flow that vanishes beside the suction flow means
            // the MT load is not met; without an MT load of its own the MT
            // stage only lifts the LT heat and its evaporators carry nothing.
            const bool mtLoadUnmet =
                QeReqMT > 0.01 && CheckFlowRatio(Balance, state_points::two_stage::MtEvapIn, 0.01, Amb.TAmb, Warnings);
            if (!mtLoadUnmet) {
                // A level reports the LT result its state points carry: the
                // balance's one LT result wherever the MT bracket runs the LT
                // flow (at its lower bracket too when the LT stage cannot
                // meet its load), the LT stage's own all-off bracket where
                // the MT bracket stands still.
                std::vector<TkemPackResults*> levels = {&FPackCalcLT->WeightCalc(), &FPackCalcLT->MaxCalc()};
                if (Balance.MinCalc().mDot[state_points::two_stage::LtEvapIn] > 0.0)
                    levels.push_back(&FPackCalcLT->MinCalc());
                for (TkemPackResults* level : levels) {
                    level->Assign(Balance.WeightCalcLT());
                    // The two-stage cycle leaves the ambient of its LT result unset.
                    level->TAmbCalc = Amb.TAmb;
                }
                // The balance runs the LT pack throughout at its weighted
                // capacities, whether the MT pack runs or stands still: the
                // upper level, which holds that result, holds for the whole
                // time, and the levels average to the weighted result. The
                // weights of the LT stage's own bracketing no longer belong
                // to these levels.
                FPackCalcLT->SetWeights(1.0, 1.0, 1.0, 1.0);
            }
            HandleWarnings(Balance.WeightCalc(), PackMT(), SucSideMT(), Warnings, FQeMechMT, false);
        }
        QcLT = FPackCalcLT->WeightCalc().Qc;
    }
    ResStore.AddResults(Balance, RefPumpPowMT, SecPumpPowMT, FQeRequiredMT, FQeMechMT, FQeFreeMT, FQeGroundMT, QcLT,
                        FWFreeCoolMT, FWGroundwaterMT, FWEvapMT, FEvapCapMT, FTSupply, SystemState, StateMT);
    ResStore.AddResultsLT(*FPackCalcLT, RefPumpPowLT, SecPumpPowLT, FQeRequiredLT, FQeMechLT, FQeFreeLT, FQeGroundLT,
                          FWFreeCoolLT, FWGroundwaterLT, FWEvapLT, FEvapCapLT, StateLT);
}

TWarnings TCoolingSystemTwoStageTransEvi::CalculateTwoStageTransEvi(const TkemCapCombination& LtCap,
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
    Lt.CompCap = LtCap;

    const bool FixedPressure = Mt.pgcPa > 1000.0;
    const bool AmbientGiven = Mt.DiscAmb.TAmb > 200.0;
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
