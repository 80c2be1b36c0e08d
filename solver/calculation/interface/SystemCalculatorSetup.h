#pragma once
//! The system calculator of a pack system, set up from the caller's input
//! record, and its run for one operating point.

#include "base/PackTypes.h"
#include "calculation/system/PackCalculator.h"

#include <glacimo/GlacimoCycleSolver.h>

#include <memory>

namespace glacimo {

class TCondUnitSystemTwoStageTrans;
class TCoolingSystemTwoStageTransEvi;
class TVantorCondUnitSystemTwoStage;
class TkemSystemResultsStore;

struct TSystemCalculator {
    std::unique_ptr<TCondUnitSystemTwoStageTrans> Calculator;
    //! The calculator as its family, or null.
    TCoolingSystemTwoStageTransEvi* Injection = nullptr;
    TVantorCondUnitSystemTwoStage* CondUnit = nullptr;
    //! Heat recovery of the MT discharge side is active.
    bool HrActiveMt = false;

    TSystemCalculator();
    ~TSystemCalculator();
    TSystemCalculator(TSystemCalculator&&) noexcept;
    TSystemCalculator& operator=(TSystemCalculator&&) noexcept;
};

//! The calculator of PackSystem's configuration, initialised, with the
//! record's gas-cooler values (not for the condensing unit), superheats and
//! heat recovery written into the system. Raises EInvalidSystemType for a
//! configuration without a calculator and EGasCoolerCapTooLow when the MT
//! pack's standard gas cooler rejects less than 1 W.
TSystemCalculator CreateSystemCalculator(TkemPackSystem& PackSystem, TIntermediateLoad IntermLoad,
                                         const CSolverCycleInputs& In);

//! One operating point: the record's temperatures, loads and pressures, the
//! IT load QeReqIT (W), into ResStore.
void RunSystemCalculator(TSystemCalculator& Calc, const CSolverCycleInputs& In, double QeReqIT,
                         TkemSystemState SystemState, const THandleCondUnitWarnings& HandleWarnings,
                         TkemSystemResultsStore& ResStore);

} // namespace glacimo
