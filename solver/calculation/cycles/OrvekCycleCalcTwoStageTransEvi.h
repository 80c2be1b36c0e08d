#pragma once
//! Cycle solver of a two-stage transcritical pack with vapour injection.

#include "calculation/cycles/OrvekCycleCalc.h"

namespace glacimo {

class OrvekCycleCalcTwoStageTransEvi : public OrvekCycleCalc {
public:
    explicit OrvekCycleCalcTwoStageTransEvi(TkemCompressorPackModel& APackModel) : OrvekCycleCalc(APackModel) {}

    void StoreResults(TkemPackResults& PackResults) const override { StoreResultsDefault(PackResults); }
};

} // namespace glacimo
