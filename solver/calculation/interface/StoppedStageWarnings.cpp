// The warnings of the stages that stand still because the MT stage moves no
// refrigerant.

#include "calculation/interface/CycleSolverApi.h"

#include "calculation/interface/CycleSolverProject.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/StoppedStages.h"

namespace glacimo {

namespace {

//! The warnings by which a stage says why it delivers nothing: a capacity
//! too low for its load, no high-side or no low-side operating point, its
//! envelope, its discharge temperature.
constexpr TWarnings StoppingWarnings{wCapTooLow, wTcNotFound, wTeNotFound, wOutOfEnvelope, wTDiscTooHigh};

} // namespace

void AddStoppedStageWarnings(const TkemSystemResultsStore& Store, TkemSystemType CycleType, const TStagesAsked& Asked,
                             TStageWarnings& Warnings)
{
    if (!(Asked.LT || Asked.MT || Asked.AC) || !MtMovesNoRefrigerant(Store.WeightCalc()))
        return;
    TWarnings why = Warnings.MTWarnings * StoppingWarnings;
    if (why.Empty()) {
        // Nothing the MT stage met stopped it, yet it delivers nothing: its
        // compressors carry none of what was asked of it.
        why = TWarnings{wCapTooLow};
        if (Asked.LT || Asked.MT)
            Warnings.MTWarnings += why;
    }
    // A stage that stands still has no running state to warn of (cycling,
    // superheat, accuracy): what it says is why it stands still.
    if (Asked.LT)
        Warnings.LTWarnings = Warnings.LTWarnings * StoppingWarnings + why;
    if (Asked.AC || IsParallelSystemType(CycleType))
        Warnings.ITWarnings = Warnings.ITWarnings * StoppingWarnings + why;
}

} // namespace glacimo
