#include "calculation/cycles/OrvekCycleCalcTranscriticalGbp.h"

#include "components/pack/CompressorPackModel.h"

namespace glacimo {

OrvekCycleCalcTranscriticalGbp::OrvekCycleCalcTranscriticalGbp(TkemCompressorPackModel& APackModel)
    : OrvekCycleCalc(APackModel)
{
}

void OrvekCycleCalcTranscriticalGbp::StoreResults(TkemPackResults& PackResults) const
{
    StoreResultsDefault(PackResults);
}

} // namespace glacimo
