#pragma once
//! The process-wide object behind the solver's exports: the selection-server
//! client shared by all projects and the locked list of solver projects,
//! with the operations each export performs.

#include "base/PackInputs.h"
#include "calculation/interface/CycleSolverProject.h"

#include <glacimo/GlacimoCycleSolver.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace glacimo {

class DunmereQuarryLibContainer;
class TkemPackResults;
class TkemSystemResultsStore;
class TRefrigerantWrapper;

//! The outputs of GetResults; the caller owns every buffer.
struct TResultOutputs {
    double* Qe;
    double* QComp;
    double* WComp;
    double* WFan;
    double* Current;
    double* COP;
    double* f_Q;
    double* PackCompCap;
    double* runTime;
    double* Tamb;
    double* QeMin;
    std::int32_t* Warnings;
    std::int32_t nComp;
    std::int32_t* CompStatus;
    double* CompSpeed;
    double* CompCap;
    std::int32_t nFan;
    double* FanSpeed;
};

class DunmereCycleSolverApi {
public:
    //! COM for the creating thread, the selection-server client, the
    //! thread's units and an empty project list.
    DunmereCycleSolverApi();
    //! Frees the projects (under the lock), then the client.
    ~DunmereCycleSolverApi();
    DunmereCycleSolverApi(const DunmereCycleSolverApi&) = delete;
    DunmereCycleSolverApi& operator=(const DunmereCycleSolverApi&) = delete;

    //! A project for cycleType (1 to 5); its id. EInvalidSystemType otherwise.
    std::int32_t CreateProject(std::int32_t cycleType);
    //! Closes a project; a closed id succeeds. EProjectNotFound for an id never issued.
    std::int32_t CloseProject(std::int32_t projId);
    void AddProductToStage(std::int32_t projId, std::int32_t stage, std::int32_t prodId);
    void CancelCalculation(std::int32_t projId);
    //! One operating point of the project (the thread's constants were set
    //! by the caller). A cancel issued after the call has taken its project
    //! and before it returns ends it (status 12); one issued earlier (also
    //! while no run was under way) has no effect on it.
    void Calculate(std::int32_t projId, const CSolverCycleInputs& CalcInputs);
    //! One stage of one result level; raises EOutOfEnvelopeError after
    //! writing every output when the stage's set holds wOutOfEnvelope.
    void GetResults(std::int32_t projId, std::int32_t stage, std::int32_t propLevel, const TResultOutputs& Out);
    void GetStatePoints(std::int32_t projId, std::int32_t propId, std::int32_t propLevel, std::int32_t numStatePoints,
                        double* statePoint);

    //! Runs Visit on a project under the list lock (for checks of what the
    //! exports copy out). EProjectNotFound as GetProjectAndLock.
    void VisitProject(std::int32_t projId, const std::function<void(const TCycleSolverProject&)>& Visit);

    //! The exported 50-point layout of the booster systems from the LT and MT
    //! arrays of one quantity; points without a source hold Fill.
    static void MapStatePoints(const TStatePoints& LT, const TStatePoints& MT, TStatePoints& Out, double Fill);

private:
    //! The list lock, held while the project is in use.
    class TProjectLock {
    public:
        TProjectLock(DunmereCycleSolverApi& Api, std::int32_t projId);
        TCycleSolverProject& Project() const { return *FProject; }

    private:
        std::unique_lock<std::recursive_mutex> FLock;
        TCycleSolverProject* FProject;
    };
    friend class TProjectLock;

    //! Takes the list lock and finds the project; EProjectNotFound (with the
    //! lock released) for an id outside the list or a closed one.
    TProjectLock GetProjectAndLock(std::int32_t projId) { return TProjectLock(*this, projId); }

    //! The server's catalogue as compressor models, read on the first
    //! calculation that finds it complete and kept from then on (the
    //! container's product cache does not change once loaded); a failed or
    //! empty read is tried again by the next calculation. Shared: a
    //! calculation reads it while others may start.
    std::shared_ptr<const TkemManufacturerList> Catalogue();

    bool FComInitialised = false;
    std::unique_ptr<DunmereQuarryLibContainer> FQuarryLibContainer;
    std::mutex FCatalogueLock;
    std::shared_ptr<const TkemManufacturerList> FCatalogue;
    std::recursive_mutex FProjectsLock;
    std::vector<std::unique_ptr<TCycleSolverProject>> FProjects;
};

//! Raises ESolverError when a number that GetResults or GetStatePoints would
//! hand out from Store, the results of a project of CycleType, is not finite
//! or lies beyond what a plant can give (a run whose results cannot be used):
//! an energy or current beyond any plant's, a run time outside 0 to 1, a
//! state point outside the range of R, the project's refrigerant (see
//! two_stage::StateWithinRange); and where a result level fails
//! CheckLevelBalances.
void CheckResultsWithinBounds(const TkemSystemResultsStore& Store, TkemSystemType CycleType,
                              const TRefrigerantWrapper& R, bool CondensingUnits);

//! Raises ESolverError, with a message that names the level and what fails,
//! where a result level of Store (the condensing units' layout where
//! CondensingUnits) does not close its mass or energy balance, or its
//! pressure rises along the flow (LevelBalanceFault). The flash tank's
//! weighted level averages its two brackets, which are judged in its place.
void CheckLevelBalances(const TkemSystemResultsStore& Store, TkemSystemType CycleType, bool CondensingUnits);

//! Adds to Warnings what the results of a run imply for the caller: an AC
//! load (AcLoadAsked) that no IT compressor serves (HasItCompressors false,
//! or a configuration without a third stage) gives wCapTooLow on stage 3, or
//! on the MT stage where there is no stage 3; a compressor suction that is
//! wet (below the dew enthalpy of R, the project's refrigerant) at any level
//! gives wSuperheatTooLow on its stage; a stage that found no operating point
//! (wTcNotFound, wTeNotFound) gives that warning to every other stage of the
//! point as well.
void AddResultWarnings(const TkemSystemResultsStore& Store, TkemSystemType CycleType, bool AcLoadAsked,
                       bool HasItCompressors, const TRefrigerantWrapper& R, TStageWarnings& Warnings);

//! The stages a calculation asks to run: each with a load, or at its full
//! capacity (the AC stage: an AC load on its own compressors).
struct TStagesAsked {
    bool LT = false;
    bool MT = false;
    bool AC = false;
};

//! Where the MT stage of Store moves no refrigerant while Asked names a
//! stage to run, the stages that stand on it stand still too (the LT stage
//! discharges into its suction, the AC and parallel compressors take their
//! gas from its receiver): the LT stage where asked, and the AC stage where
//! asked (the parallel compressors where CycleType has them), carry why,
//! the MT stage's warnings of a stage that delivers nothing (wCapTooLow,
//! wTcNotFound, wTeNotFound, wOutOfEnvelope, wTDiscTooHigh), in place of
//! their warnings of a running stage. Where the MT stage carries none of
//! them, they and the MT stage (where it had a load to carry) carry
//! wCapTooLow.
void AddStoppedStageWarnings(const TkemSystemResultsStore& Store, TkemSystemType CycleType, const TStagesAsked& Asked,
                             TStageWarnings& Warnings);

//! The process-wide solver object, created once (thread-safely) on first use.
DunmereCycleSolverApi& GetCycleSolverApi();

} // namespace glacimo
