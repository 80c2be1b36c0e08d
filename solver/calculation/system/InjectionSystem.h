#pragma once
//! The calculator of the booster systems with vapour injection into the MT
//! compressors (economiser or flash tank, with or without parallel
//! compression): the LT pack first, then the two-stage injection balance of
//! the MT pack, which recalculates the LT pack with it.
//!
//! Temperatures and the ambient record handed in are in K.

#include "calculation/system/BoosterSystem.h"

#include <functional>

namespace glacimo {

class TCompressorPackCalculationTransEvi;

//! The LT compressors as a balance runs them: at the capacities Cap, and
//! standing still the share OffShare (0 to 1) of the time.
struct TLtRun {
    TkemCapCombination Cap;
    double OffShare = 0.0;
};

class TCoolingSystemTwoStageTransEvi : public TCondUnitSystemTwoStageTrans {
public:
    TCoolingSystemTwoStageTransEvi(TkemPackSystem& ASystem, TIntermediateLoad IntermLoad,
                                   TVapourInjection MtInjectionType);
    ~TCoolingSystemTwoStageTransEvi() override;

    //! The LT pack calculation and the two-stage balance (not the booster's
    //! MT pack calculation).
    void InitCalc() override;

    //! One operating point. Amb in K (below 200 K: not given), temperatures
    //! in K, PgcPa in Pa, loads in W.
    void Calculate(const TkemDischargeSideAmbK& Amb, double TeLTK, double TeMTK, double TeACK, double PgcPa,
                   double QeReqLT, double QeReqMT, double QeReqAC, bool CalcGasCooler, bool HrActiveLt, bool HrActiveMt,
                   TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                   TkemSystemResultsStore& ResStore);

    //! One two-stage balance with the LT compressors run as LtRun (where
    //! they run on and off, for the share of the time that meets QeReqLT on
    //! the balance's liquid). QeReqMT is the MT pack's mechanical load (with
    //! the LT heat); QeReqMTOnly the MT evaporators' own. Loads in W.
    TWarnings CalculateTwoStageTransEvi(const TLtRun& LtRun, const TkemDischargeSideAmbK& Amb, double TeLT, double TeMT,
                                        double TeAC, double PgcPa, double QeReqLT, double QeReqMT, double QeReqAC,
                                        double QeReqMTOnly, bool CalcGasCooler, bool FullCompCap, bool HrActiveLt,
                                        bool HrActiveMt);

    TCompressorPackCalculationTransEvi& PackCalcTwoStageEvi() const { return *FPackCalcTwoStageEvi; }

private:
    //! The operating point as Calculate finds it with the MT evaporators
    //! asked QeReqMT, their load less MtLoadDropped (W), which the MT stage
    //! then reports short (wCapTooLow). True where the plant stands, its MT
    //! evaporators starved by the LT heat while they miss their load.
    bool CalculateAt(const TkemDischargeSideAmbK& Amb, double TeLTK, double TeMTK, double TeACK, double PgcPa,
                     double QeReqLT, double QeReqMT, double QeReqAC, bool CalcGasCooler, bool HrActiveLt,
                     bool HrActiveMt, TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                     TkemSystemResultsStore& ResStore, double MtLoadDropped);

    //! What the LT stage is asked: the temperature of its liquid (K) and the
    //! load it finds its capacities for (W).
    struct TLtStageAsk {
        double TLiquidK;
        double QeW;
    };

    //! The balance runs the LT compressors at the LT stage's capacities, but
    //! on the receiver's liquid and with its own suction states: Stages (the
    //! LT stage as asked, then the balance; false where no balance runs) again
    //! on the balance's receiver liquid, then for the load corrected by the
    //! share of it the balance's LT evaporators got, until they get QeReqLT
    //! (W) or no longer come closer. Ends with the best balance found; false
    //! where the last run had no balance.
    bool MeetLtLoadInBalance(double QeReqLT, TLtStageAsk& Ask, const std::function<bool(const TLtStageAsk&)>& Stages);
    //! An LT compressor that steps its capacity (one that cannot change it
    //! continuously) runs at another capacity in After than in Before.
    bool LtCompressorStepped(const TLtRun& Before, const TLtRun& After);
    //! The balance's LT evaporators get more than QeReqLT (W) beyond the
    //! excess allowed: LT compressors that cannot come down to the load. (A
    //! stage that falls short says why itself: its capacity is too low.)
    bool LtCompressorsAboveLoad(double QeReqLT) const;
    //! The LT evaporators' capacity by the last balance's weighted state
    //! points (W): the time average over its MT brackets.
    double BalanceLtCapacity() const;
    //! Temperature of the last balance's receiver liquid (K; GuessK a start
    //! for its inversion); 0 where it holds none.
    double ReceiverLiquidK(double GuessK) const;

    TVapourInjection FMtInjType;
    //! The balance moves the flash tank for a stage short at its top.
    bool FFlashTankForShortStage = false;
    std::unique_ptr<TCompressorPackCalculationTransEvi> FPackCalcTwoStageEvi;
    // The input records of the last balance. The balance keeps them and its
    // weight correction writes to them after the balance: they live as long
    // as the calculator.
    TCycleInputsTransCu FInputsMt;
    TCycleInputsSubCu FInputsLt;
};

//! Result as a pack all off at the ambient TAmbK (K): no energy, no state
//! points, every compressor (main and IT) at no capacity and no speed.
void AllOff(TkemPackResults& Result, double TAmbK);

//! A balance whose compressors report power at the weighted level (of either
//! sign) with no flow through its state points found no operating point:
//! adds wTcNotFound and leaves its levels all off (AllOff at TAmbK, K); true
//! then.
bool NoOperatingPoint(TkemBasicCompressorPackCalculation& Balance, double TAmbK, TWarnings& Warnings);

//! The LT compressor capacities of an LT result: its CompCap, with the speed
//! (above 0) of each speed-controlled compressor in place of its capacity.
TkemCapCombination LtCapacitiesOf(const TkemPackResults& LtResult);

//! The LT compressors as the LT stage runs them: where it runs its pack on
//! and off (its lower level all off), at the upper level's capacities for
//! the share of the time its weight gives; otherwise at its weighted
//! capacities throughout. A weighted speed below the least speed cannot be
//! rated: the compressor runs at that speed part of the time.
TLtRun LtRunOf(const TkemBasicCompressorPackCalculation& LtStage);

} // namespace glacimo
