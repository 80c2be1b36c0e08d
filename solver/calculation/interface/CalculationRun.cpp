// The calculation run of one project: a fresh pack system, the system
// calculator of the project's configuration, and the results store handed
// to the project when the run completes.

#include "calculation/interface/CycleSolverApi.h"

#include "base/StandardComponentDefaults.h"
#include "base/ThreadUnitSelection.h"
#include "calculation/CalculationCancel.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/interface/CalculationInputChecks.h"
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

namespace {

//! Most compressor units a stage may hold. The pack calculations grow with
//! the square of the units (and the condensing unit's with every
//! combination of them); real packs hold a dozen or two.
constexpr std::size_t MaxCompressorsPerStage = 100;

//! A load below this asks a stage for its full capacity. Units: W.
constexpr double FullCapacityLoad_W = -0.1;
//! A load above this asks a stage to run. Units: W.
constexpr double RunningLoad_W = 0.01;

TStagesAsked StagesAsked(const CSolverCycleInputs& In, TIntermediateLoad IntermLoad)
{
    const auto asks = [](double Qe) { return Qe > RunningLoad_W || Qe < FullCapacityLoad_W; };
    return {asks(In.QeReqLT), asks(In.QeReqMT), IntermLoad == TIntermediateLoad::AC};
}

void CheckStageSizes(const TCycleSolverProject& Project)
{
    for (const TCompressorKeyList* stage : {&Project.PackLT, &Project.PackMT, &Project.PackIT})
        if (stage->size() > MaxCompressorsPerStage)
            throw ESolverError("A stage holds more than " + std::to_string(MaxCompressorsPerStage) + " compressors");
}

} // namespace

void DunmereCycleSolverApi::Calculate(std::int32_t projId, const CSolverCycleInputs& CalcInputs)
{
    // The run collects its own warning sets and publishes them with its
    // store, so that a store never carries another run's warnings.
    TStageWarnings RunWarnings;
    const THandleCondUnitWarnings HandleWarnings =
        [this, projId, &RunWarnings](const TkemPackResults&, TkemCompressorPackModel& APack, TkemSuctionSide&,
                                     TWarnings Warnings, double, bool) {
            {
                const TProjectLock locked = GetProjectAndLock(projId);
                RunWarnings.handleCalcWarnings(APack, Warnings);
            }
            ThrowIfCancelled();
        };
    auto Store = std::make_unique<TkemSystemResultsStore>(0.0);

    InitThreadUnits();
    ResetStandardComponentDefaults();
    const CSolverCycleInputs In = CalcInputs;
    const TRunScope scope;

    TIntermediateLoad IntermLoad = TIntermediateLoad::None;
    TkemPackSystem PackSystem;
    double QeReqIT = In.QeReqIT;
    bool CondensingUnits = false;
    TCancelRequest CancelRequest;
    {
        const TProjectLock locked = GetProjectAndLock(projId);
        TCycleSolverProject& project = locked.Project();
        // A cancel issued before the run takes its project asks to stop a
        // calculation that was under way then, not this one: the run starts
        // with the request clear, and only a cancel issued from here on ends
        // it.
        CancelRequest = project.FCancelRequest;
        CancelRequest->store(false);
        project.FHasLtLoad = In.QeReqLT > 0.0;
        CondensingUnits = project.FCondensingUnit;
        project.FResults.reset();
        project.Warnings = TStageWarnings();
    }
    const TCancelScope cancelScope(CancelRequest);
    {
        const TProjectLock locked = GetProjectAndLock(projId);
        TCycleSolverProject& project = locked.Project();
        const TCalculatorFamily family = CalculatorFamilyOf(project.CycleType, project.FCondensingUnit);
        const bool parallel = IsParallelSystemType(project.CycleType);
        CheckInputValues(In, family, parallel);
        CheckStageSizes(project);
        if (parallel)
            IntermLoad = TIntermediateLoad::Parallel;
        else if (In.QeReqIT > 0.01)
            IntermLoad = TIntermediateLoad::AC;
        if (In.TeLT > In.TeMT)
            throw EPressureLevelError();
        project.ConfigPackSystem(*Catalogue(), PackSystem);
        const bool ltUsed = project.FHasLtLoad || !project.PackLT.empty();
        const bool flashTank =
            family == TCalculatorFamily::Injection && (project.CycleType == stTwoStageTransInjectFlash ||
                                                       project.CycleType == stTwoStageTransParallelInjectFlash);
        CheckPressureLevels(In, PackSystem.Properties().Pack().Refrig(),
                            {ltUsed, IntermLoad == TIntermediateLoad::AC, !project.FCondensingUnit, flashTank}, family);
        if (IntermLoad == TIntermediateLoad::Parallel) {
            // For the parallel types QeReqIT is the share (0 to 1) of the flash
            // gas the parallel compressors may take; the bypass valve keeps
            // at least the rest. A share not given leaves all of it to the
            // bypass valve.
            const double share = In.QeReqIT == CSOLVER_NOT_GIVEN ? 0.0 : In.QeReqIT;
            PackSystem.Properties().Pack().SetMinFlashBypassCap(1.0 - share);
            PackSystem.Properties().Pack().SetMinParallelCap(100.0);
            QeReqIT = 0.0;
        }
    }
    TSystemCalculator Calculator = CreateSystemCalculator(PackSystem, IntermLoad, In);
    RunSystemCalculator(Calculator, In, QeReqIT, ssOn, HandleWarnings, *Store);

    CheckResultsWithinBounds(*Store, PackSystem.SystemType(), PackSystem.Properties().Pack().Refrig(), CondensingUnits);
    {
        const TProjectLock locked = GetProjectAndLock(projId);
        AddStoppedStageWarnings(*Store, PackSystem.SystemType(), StagesAsked(In, IntermLoad), RunWarnings);
        AddResultWarnings(*Store, PackSystem.SystemType(), IntermLoad == TIntermediateLoad::AC,
                          !locked.Project().PackIT.empty(), PackSystem.Properties().Pack().Refrig(), RunWarnings);
    }

    const TProjectLock locked = GetProjectAndLock(projId);
    // A cancel that came after the last check still ends the run: the
    // caller asked for it while the call was under way.
    ThrowIfCancelled();
    locked.Project().FResults = std::move(Store);
    locked.Project().Warnings = RunWarnings;
}

} // namespace glacimo
