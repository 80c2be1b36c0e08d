#pragma once
//! The calculator of the booster systems with vapour injection into the MT
//! compressors (economiser or flash tank, with or without parallel
//! compression): the LT pack first, then the two-stage injection balance of
//! the MT pack, which recalculates the LT pack with it.
//!
//! Temperatures and the ambient record handed in are in K.

#include "calculation/system/BoosterSystem.h"

namespace glacimo {

class TCompressorPackCalculationTransEvi;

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

    //! One two-stage balance with the LT compressors at LtCap. QeReqMT is the
    //! MT pack's mechanical load (with the LT heat); QeReqMTOnly the MT
    //! evaporators' own.
    TWarnings CalculateTwoStageTransEvi(const TkemCapCombination& LtCap, const TkemDischargeSideAmbK& Amb, double TeLT,
                                        double TeMT, double TeAC, double PgcPa, double QeReqLT, double QeReqMT,
                                        double QeReqAC, double QeReqMTOnly, bool CalcGasCooler, bool FullCompCap,
                                        bool HrActiveLt, bool HrActiveMt);

    TCompressorPackCalculationTransEvi& PackCalcTwoStageEvi() const { return *FPackCalcTwoStageEvi; }

private:
    TVapourInjection FMtInjType;
    std::unique_ptr<TCompressorPackCalculationTransEvi> FPackCalcTwoStageEvi;
    // The input records of the last balance. The balance keeps them and its
    // weight correction writes to them after the balance: they live as long
    // as the calculator.
    TCycleInputsTransCu FInputsMt;
    TCycleInputsSubCu FInputsLt;
};

//! The LT compressor capacities of an LT result: its CompCap, with a speed
//! (above 0) of the first compressor in place of the first capacity.
TkemCapCombination LtCapacitiesOf(const TkemPackResults& LtResult);

} // namespace glacimo
