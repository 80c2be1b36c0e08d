/*
 * Keeps the solver's projects in one list, where a project's id is its index, and hands out locked
 * access to them. Work on an existing project goes through a lock object that finds it by id and
 * holds the list lock until it goes out of scope, while creating and closing take that lock
 * directly. The compressor catalogue has a lock of its own, so reading it does not need the
 * project list.
 */
#include "calculation/interface/CycleSolverApi.h"

#include "base/ThreadUnitSelection.h"
#include "calculation/SolverInterfaceErrors.h"
#include "calculation/results/SystemResultsStore.h"
#include "components/compressor/ManufacturerList.h"
#include "components/selection/DunmereQuarryLibContainer.h"

#include <comshim/Com.h>

namespace glacimo {

DunmereCycleSolverApi::DunmereCycleSolverApi()
{
    FComInitialised = comshim::succeeded(comshim::co_initialize_ex(comshim::COINIT_MULTITHREADED));
    FQuarryLibContainer = std::make_unique<DunmereQuarryLibContainer>();
    InitThreadUnits();
}

DunmereCycleSolverApi::~DunmereCycleSolverApi()
{
    {
        const std::lock_guard<std::recursive_mutex> lock(FProjectsLock);
        FProjects.clear();
    }
    // The client is released while this object's COM initialisation still stands.
    FQuarryLibContainer.reset();
    if (FComInitialised)
        comshim::co_uninitialize();
}

std::shared_ptr<const TkemManufacturerList> DunmereCycleSolverApi::Catalogue()
{
    // Held for the whole read, so a calculation that arrives meanwhile waits and then finds the
    // kept list.
    const std::lock_guard<std::mutex> lock(FCatalogueLock);
    if (FCatalogue)
        return FCatalogue;
    auto catalogue = std::make_shared<TkemManufacturerList>();
    // 0: the container's products were read and at least one loaded; an
    // empty read serves this calculation only.
    if (catalogue->LoadFromQuarryDatabase(FQuarryLibContainer.get()) == 0)
        FCatalogue = catalogue;
    return catalogue;
}

DunmereCycleSolverApi::TProjectLock::TProjectLock(DunmereCycleSolverApi& Api, std::int32_t projId)
    : FLock(Api.FProjectsLock),
      FProject(nullptr)
{
    if (projId >= 0 && static_cast<std::size_t>(projId) < Api.FProjects.size())
        FProject = Api.FProjects[static_cast<std::size_t>(projId)].get();
    // A closed project leaves a null slot and fails like an id out of range. The throw destroys
    // FLock, already built, which releases the list.
    if (!FProject)
        throw EProjectNotFound();
}

std::int32_t DunmereCycleSolverApi::CreateProject(std::int32_t cycleType)
{
    auto project = std::make_unique<TCycleSolverProject>();
    switch (cycleType) {
    case STANDARD_BOOSTER: project->CycleType = stTwoStageTrans; break;
    case BOOSTER_PARALLEL: project->CycleType = stTwoStageTransParallel; break;
    case TAVRIN_QVI_ECO: project->CycleType = stTwoStageTransInjectEcon; break;
    case TAVRIN_QVI_FLASHTANK: project->CycleType = stTwoStageTransInjectFlash; break;
    case COND_UNIT_QVI:
        project->CycleType = stTwoStageTransInjectFlash;
        project->FCondensingUnit = true;
        break;
    default: throw EInvalidSystemType(cycleType);
    }
    // Taken only once the type is accepted, so an unknown one uses up no id.
    const std::lock_guard<std::recursive_mutex> lock(FProjectsLock);
    FProjects.push_back(std::move(project));
    return static_cast<std::int32_t>(FProjects.size() - 1);
}

std::int32_t DunmereCycleSolverApi::CloseProject(std::int32_t projId)
{
    const std::lock_guard<std::recursive_mutex> lock(FProjectsLock);
    if (projId < 0 || static_cast<std::size_t>(projId) >= FProjects.size())
        throw EProjectNotFound();
    // The slot is emptied, not erased: after closing 1 of 0, 1 and 2, id 2 still finds its project
    // and the next new one gets 3. A run under way on it ends with EProjectNotFound at its next
    // lookup.
    FProjects[static_cast<std::size_t>(projId)].reset();
    return 0;
}

void DunmereCycleSolverApi::AddProductToStage(std::int32_t projId, std::int32_t stage, std::int32_t prodId)
{
    // Product ids are not checked here; an unknown one raises ECompressorNotFound when a
    // calculation fills the packs. An id added twice gives two compressors.
    const TProjectLock locked = GetProjectAndLock(projId);
    TCycleSolverProject& project = locked.Project();
    switch (stage) {
    case CSOLVER_STAGE_LT: project.PackLT.push_back(prodId); break;
    case CSOLVER_STAGE_MT: project.PackMT.push_back(prodId); break;
    case CSOLVER_STAGE_IT:
        // Also covers COND_UNIT_QVI, which has the same CycleType.
        if (project.CycleType == stTwoStageTransInjectFlash)
            throw EInvalidStage::ParallelOrAcCompressorNotAllowed();
        project.PackIT.push_back(prodId);
        break;
    default: throw EInvalidStage::UnknownStage(stage);
    }
}

void DunmereCycleSolverApi::CancelCalculation(std::int32_t projId)
{
    const TProjectLock locked = GetProjectAndLock(projId);
    // Gets through during a run because Calculate holds the list lock only for short sections.
    locked.Project().FCancelRequest->store(true);
}

void DunmereCycleSolverApi::VisitProject(std::int32_t projId,
                                         const std::function<void(const TCycleSolverProject&)>& Visit)
{
    const TProjectLock locked = GetProjectAndLock(projId);
    Visit(locked.Project());
}

DunmereCycleSolverApi& GetCycleSolverApi()
{
    static DunmereCycleSolverApi api;
    return api;
}

} // namespace glacimo
