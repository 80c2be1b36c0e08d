// The calculation run of one project: a fresh pack system, the system
// calculator of the project's configuration, and the results store handed
// to the project when the run completes.

#include "calculation/interface/CycleSolverApi.h"

#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/interface/SystemCalculatorSetup.h"
#include "calculation/packsystem/PackSystem.h"
#include "calculation/results/SystemResultsStore.h"
#include "calculation/system/BoosterSystem.h"
#include "components/pack/CompressorPackModel.h"

#include <comshim/Com.h>

namespace glacimo {

namespace {

//! Ends the COM initialisation of this call and releases the thread's
//! component-default texts, also after a failure.
class TRunScope {
public:
    TRunScope() : FComInitialised(comshim::succeeded(comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED))) {}
    ~TRunScope()
    {
        ClearStandardComponentDefaults();
        if (FComInitialised)
            comshim::co_uninitialize();
    }
    TRunScope(const TRunScope&) = delete;
    TRunScope& operator=(const TRunScope&) = delete;

private:
    bool FComInitialised;
};

} // namespace

void DunmereCycleSolverApi::Calculate(std::int32_t projId, const CSolverCycleInputs& CalcInputs)
{
    // The run collects its own warning sets and publishes them with its
    // store, so that a store never carries another run's warnings.
    TStageWarnings RunWarnings;
    const THandleCondUnitWarnings HandleWarnings = [this, projId, &RunWarnings](
                                                       const TkemPackResults&, TkemCompressorPackModel& APack,
                                                       TkemSuctionSide&, TWarnings Warnings, double, bool) {
        const TProjectLock locked = GetProjectAndLock(projId);
        RunWarnings.handleCalcWarnings(APack, Warnings);
        if (!locked.Project().FContinueCalc)
            throw ECalculationCancelled();
    };
    auto Store = std::make_unique<TkemSystemResultsStore>(0.0);

    InitThreadUnits();
    ResetStandardComponentDefaults();
    const CSolverCycleInputs In = CalcInputs;
    const TRunScope scope;

    TIntermediateLoad IntermLoad = TIntermediateLoad::None;
    TkemPackSystem PackSystem;
    double QeReqIT = In.QeReqIT;
    {
        const TProjectLock locked = GetProjectAndLock(projId);
        TCycleSolverProject& project = locked.Project();
        project.FContinueCalc = true;
        project.FHasLtLoad = In.QeReqLT > 0.0;
        project.FResults.reset();
        project.Warnings = TStageWarnings();
        if (IsParallelSystemType(project.CycleType))
            IntermLoad = TIntermediateLoad::Parallel;
        else if (In.QeReqIT > 0.01)
            IntermLoad = TIntermediateLoad::AC;
        if (In.TeLT > In.TeMT)
            throw EPressureLevelError();
        project.ConfigPackSystem(*FQuarryLibContainer, PackSystem);
        if (IntermLoad == TIntermediateLoad::Parallel) {
            // For the parallel types QeReqIT is the share (0 to 1) of the flash
            // gas the parallel compressors may take; the bypass valve keeps
            // at least the rest.
            PackSystem.Properties().Pack().SetMinFlashBypassCap(1.0 - In.QeReqIT);
            PackSystem.Properties().Pack().SetMinParallelCap(100.0);
            QeReqIT = 0.0;
        }
    }
    TSystemCalculator Calculator = CreateSystemCalculator(PackSystem, IntermLoad, In);
    RunSystemCalculator(Calculator, In, QeReqIT, ssOn, HandleWarnings, *Store);

    const TProjectLock locked = GetProjectAndLock(projId);
    locked.Project().FResults = std::move(Store);
    locked.Project().Warnings = RunWarnings;
}

} // namespace glacimo
