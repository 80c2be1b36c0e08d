#pragma once
//! Run-time binding of the cycle solver library.
//!
//! The desktop program does not link against the solver: each `CSolverWrapper`
//! loads `libGlacimoCycleSolver.so` from the application folder, resolves the
//! solver's eight exports and offers one call per export that turns the
//! export's integer result into a `CSolverStatus`. Instances are cheap handles;
//! several exist at once and the system loader counts the loads, so a project
//! created through one instance can be calculated, cancelled and closed through
//! another. An instance is used on one thread only.

#include "foundation/solver/SolverRecords.h"

#include "glacimo/client/SolverFunctions.h"
#include "platform/DynamicLibrary.h"

#include <QMap>

#include <cstdint>
#include <mutex>
#include <string>

namespace glacimo::desktop {

//! File name of the solver library in the application folder.
extern const char* const kSolverLibraryFileName;

//! Error text of an instance whose library could not be loaded.
extern const char* const kSolverNotLoadedText;

//! Cycle part number (1 to 9) to the state points of its line in the
//! pressure-enthalpy diagram.
using CSolverCyclePartPoints = QMap<int, CSolverCyclePoints>;

//! Maps an export's result to a status: 0 to 13 stay, anything else becomes 1.
CSolverStatus solver_status_from_result(int32_t result) noexcept;

class CSolverWrapper {
public:
    //! Loads the library at `path`, or from the application folder when `path`
    //! is empty, and resolves the exports. Never fails: an instance whose library
    //! did not load answers every call with 1.
    explicit CSolverWrapper(const std::string& path = {});
    ~CSolverWrapper();

    CSolverWrapper(const CSolverWrapper&) = delete;
    CSolverWrapper& operator=(const CSolverWrapper&) = delete;

    //! Loads the library (empty `path`: the application folder's). True when a
    //! library is loaded; a loaded instance stays as it is.
    bool load(const std::string& path);
    //! Releases the library and forgets the exports. True on success.
    bool unload();

    bool isLoaded() const;
    //! Text of the last failure of load, unload or `cycle_part_point_indices`.
    const std::string& errorText() const noexcept { return errorText_; }
    //! Full path of the loaded library; empty when none was loaded.
    const std::string& modulePath() const noexcept { return modulePath_; }

    //! Resets the calling thread's solver constants to their defaults and reads
    //! all 24 of them.
    CSolverStatus GetCurrentConstants(CSolverCycleIoObj& constants) const;
    //! Creates a project of the given system configuration; the solver writes
    //! its id (or -1) into `projectId`.
    CSolverStatus ProjectCreate(int32_t& projectId, CSolverCycle cycleType) const;
    CSolverStatus ProjectClose(int32_t projectId) const;
    //! Adds one compressor unit to a stage. Product ids are 32-bit at the
    //! solver's interface: an id outside that range gives 1 without a call.
    CSolverStatus AddProductToStage(int32_t projectId, CSolverStage stage, long productId) const;
    //! Calculates one operating point; blocks until the solver has finished or
    //! has been cancelled.
    CSolverStatus Calculate(int32_t projectId, const CSolverCycleInputs& inputs,
                            const CSolverCycleIoObj& constants) const;
    //! Asks a running calculation of the project to stop; may run on another
    //! thread (through another instance) while `Calculate` runs.
    CSolverStatus CancelCalculation(int32_t projectId) const;

    //! Reads the results of every result level and stage into `outputs`.
    //! Returns the status of the last failing call (a missing IT stage
    //! excepted), 0 when none failed.
    CSolverStatus GetResults(int32_t projectId, CSolverCycleOutputsPartLoads& outputs) const;
    //! Reads the state points of every result level into `points`. Returns the
    //! status of the last failing call, 0 when none failed.
    CSolverStatus GetStatePoints(int32_t projectId, CSolverCyclePointsPartLoads& points) const;
    //! Cuts the state points of one result level into the nine cycle parts the
    //! pressure-enthalpy diagram draws; closed lines end at their first point.
    //! Refuses (false) points whose status is not 0. Needs no loaded library.
    bool cycle_part_point_indices(const CSolverCyclePoints& points, CSolverCyclePartPoints& parts);

private:
    void resolveExports();

    std::string errorText_;
    std::string modulePath_;
    //! Guards loading, unloading and the resolution of the exports.
    mutable std::mutex lock_;
    platform::DynamicLibrary library_;
    //! The eight exports, empty when not resolved.
    client::SolverFunctions exports_;
};

} // namespace glacimo::desktop
