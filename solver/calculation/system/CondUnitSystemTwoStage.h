#pragma once
//! The calculator of the transcritical condensing unit: MT injection units
//! with their own gas cooler and the LT pack, rated together by the
//! condensing-unit balance, for required loads or, with negative loads, for
//! the capacity at given compressor frequencies.
//!
//! Temperatures and the ambient record handed in are in K.

#include "calculation/system/BoosterSystem.h"

namespace glacimo {

class TVantorCondUnitCalculationTwoStage;

class TVantorCondUnitSystemTwoStage : public TCondUnitSystemTwoStageTrans {
public:
    TVantorCondUnitSystemTwoStage(TkemPackSystem& ASystem, TIntermediateLoad IntermLoad);
    ~TVantorCondUnitSystemTwoStage() override;

    //! The LT pack calculation in switching order, the balance in mixed order.
    void InitCalc() override;

    //! One operating point. Amb and temperatures in K, loads in W (below
    //! -0.1: capacity-range mode), frequencies in Hz, PgcPa in Pa.
    void Calculate(const TkemDischargeSideAmbK& Amb, double TeLTK, double TeMTK, double QeReqLT, double QeReqMT,
                   double VarCompSpeedLT, double VarCompSpeedMT, bool FixedCompMT, bool HrActiveMt, double PgcPa,
                   TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                   TkemSystemResultsStore& ResStore);

    //! One condensing-unit balance; the method follows the modes.
    TWarnings CalculateTwoStageTransEvi(const TkemDischargeSideAmbK& Amb, double TeLT, double TeMT, double QeReqLT,
                                        double QeReqMT, double VarCompSpeedLT, double VarCompSpeedMT, bool FixedCompMT,
                                        bool CompCapRangeLT, bool CompCapRangeMT, bool HrActiveMt, double PgcPa);

    TVantorCondUnitCalculationTwoStage& PackCalcTwoStageEvi() const { return *FPackCalcTwoStageEvi; }

private:
    std::unique_ptr<TVantorCondUnitCalculationTwoStage> FPackCalcTwoStageEvi;
    // The input records of the last balance, which the balance keeps: they
    // live as long as the calculator.
    TCycleInputsSubCuTandem FInputsMt;
    TCycleInputsSubCuTandem FInputsLt;
};

} // namespace glacimo
