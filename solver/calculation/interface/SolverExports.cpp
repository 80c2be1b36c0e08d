// The eight C functions of the cycle solver library. Each obtains the
// process-wide solver object, calls its operation and maps every failure to
// a status; nothing is thrown across the interface and no buffer is written
// beyond the count it comes with.

#include "calculation/interface/CycleSolverApi.h"

#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "calculation/SolverInterfaceErrors.h"

#include <comshim/ComError.h>

#include <glacimo/GlacimoCycleSolver.h>

#include <cstddef>
#include <exception>
#include <stdexcept>

namespace glacimo {
namespace {

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so the test can
// run inside a catch handler. It also accepts classes derived from E.
template <typename E>
bool Is(const std::exception& e)
{
    return dynamic_cast<const E*>(&e) != nullptr;
}

//! A failure class an export reports, and its status.
struct TFailureStatus {
    // A plain function pointer hides the exception class, so entries for unrelated classes fit in
    // one array and can be constexpr.
    bool (*Matches)(const std::exception&);
    std::int32_t Status;
};

// Builds a table entry by instantiating Is for E. The tables below name only a class and its
// status, and a new failure needs one more line there.
template <typename E>
constexpr TFailureStatus FailureOf(std::int32_t status)
{
    return {&Is<E>, status};
}

//! Runs Body and maps a raised failure to the status of the first entry of
//! Failures whose class it belongs to (status 1 for a failure none names, and
//! for anything that is not an exception class at all).
template <typename Body, std::size_t N>
std::int32_t Guarded(Body&& body, const TFailureStatus (&failures)[N]) noexcept
{
    // The tables are searched from the front and an entry also matches derived classes, so of two
    // related classes the derived one has to stand first. Success is returned only once body has
    // run to its end.
    try {
        body();
        return CSOLVER_SUCCESS;
    } catch (const std::exception& e) {
        for (const TFailureStatus& f : failures) {
            if (f.Matches(e))
                return f.Status;
        }
        return CSOLVER_UNEXPECTED_ERROR;
    } catch (...) {
        // The function is noexcept, so anything escaping would end the process; this handler takes
        // what does not derive from std::exception.
        return CSOLVER_UNEXPECTED_ERROR;
    }
}

// The failures each export reports.
constexpr TFailureStatus CreateFailures[] = {FailureOf<EInvalidSystemType>(CSOLVER_INVALID_SYSTEM_TYPE)};
// Shared by ProjectClose and CancelCalculation, which take nothing but a project id.
constexpr TFailureStatus ProjectFailures[] = {FailureOf<EProjectNotFound>(CSOLVER_PROJECT_NOT_FOUND)};
constexpr TFailureStatus AddProductFailures[] = {FailureOf<EProjectNotFound>(CSOLVER_PROJECT_NOT_FOUND),
                                                 FailureOf<EInvalidStage>(CSOLVER_INVALID_STAGE)};
// GetCurrentConstants raises std::length_error itself for a short n. Its std::invalid_argument for
// a null buffer is not listed and is no kind of length_error, so that case ends as
// CSOLVER_UNEXPECTED_ERROR.
constexpr TFailureStatus ConstantsFailures[] = {FailureOf<std::length_error>(CSOLVER_ELEMENT_LIMIT_REACHED)};
constexpr TFailureStatus CalculateFailures[] = {
    FailureOf<EProjectNotFound>(CSOLVER_PROJECT_NOT_FOUND),
    FailureOf<ECompressorNotFound>(CSOLVER_ELEMENT_NOT_FOUND),
    FailureOf<ECompressorPackEmpty>(CSOLVER_STAGE_EMPTY),
    FailureOf<EGasCoolerCapTooLow>(CSOLVER_GAS_COOLER_CAP_TOO_LOW),
    FailureOf<EPressureLevelError>(CSOLVER_PRESSURE_LEVELS_INCORRECT),
    FailureOf<EInvalidSystemType>(CSOLVER_INVALID_SYSTEM_TYPE),
    FailureOf<ECalculationCancelled>(CSOLVER_CANCELLED_OR_NO_RESULTS),
    FailureOf<comshim::ComError>(CSOLVER_COMPONENT_LIBRARY_ERROR),
};
constexpr TFailureStatus GetResultsFailures[] = {
    FailureOf<EProjectNotFound>(CSOLVER_PROJECT_NOT_FOUND),
    FailureOf<EResultsUnavailable>(CSOLVER_CANCELLED_OR_NO_RESULTS),
    FailureOf<EOutOfEnvelopeError>(CSOLVER_ENVELOPE_EXCEEDED),
    FailureOf<EInvalidStage>(CSOLVER_INVALID_STAGE),
};
// CSOLVER_ELEMENT_NOT_FOUND means an invalid state point here but a missing compressor in
// CalculateFailures, so a status can be read only together with the export that returned it.
constexpr TFailureStatus GetStatePointsFailures[] = {
    FailureOf<EProjectNotFound>(CSOLVER_PROJECT_NOT_FOUND),
    FailureOf<EResultsUnavailable>(CSOLVER_CANCELLED_OR_NO_RESULTS),
    FailureOf<EInvalidStage>(CSOLVER_INVALID_STAGE),
    FailureOf<EInvalidStatePoint>(CSOLVER_ELEMENT_NOT_FOUND),
};

} // namespace
} // namespace glacimo

using namespace glacimo;

extern "C" {

int32_t ProjectCreate(int32_t* projId, int32_t cycleType)
{
    // The output is set to -1 before the work starts and overwritten only when CreateProject
    // returns, so after a failure the caller holds -1 and not a stale id. The null test has to
    // come before that first write.
    if (!projId)
        return CSOLVER_UNEXPECTED_ERROR;
    *projId = -1;
    return Guarded([&] { *projId = GetCycleSolverApi().CreateProject(cycleType); }, CreateFailures);
}

int32_t ProjectClose(int32_t projId)
{
    return Guarded([&] { GetCycleSolverApi().CloseProject(projId); }, ProjectFailures);
}

int32_t AddProductToStage(int32_t projId, int32_t stage, int32_t prodId)
{
    return Guarded([&] { GetCycleSolverApi().AddProductToStage(projId, stage, prodId); }, AddProductFailures);
}

int32_t GetCurrentConstants(int32_t n, double* values)
{
    return Guarded(
        [&] {
            // The returned object is not used; obtaining it first means that a failure to do so is
            // reported before the constants are reset.
            GetCycleSolverApi();
            ResetCurrentConstants();
            ResetStandardComponentDefaults();
            // The count is tested before the pointer, so a short n with a null buffer reports the
            // element limit. Both tests precede the loop, so values is either left untouched or
            // filled from index 0 up to CSOLVER_CONSTANT_COUNT - 1.
            if (n < CSOLVER_CONSTANT_COUNT)
                throw std::length_error("fewer than 24 constants");
            if (!values)
                throw std::invalid_argument("null constants buffer");
            for (int i = 0; i < CSOLVER_CONSTANT_COUNT; ++i)
                values[i] = GetCurrentConstant(i);
            ClearStandardComponentDefaults();
        },
        ConstantsFailures);
}

int32_t Calculate(int32_t projId, const CSolverCycleInputs* CalcInputs, int32_t n, const double* constants)
{
    // These two tests need no exception and stand outside Guarded. A larger n is accepted, but
    // only the first CSOLVER_CONSTANT_COUNT entries are read.
    if (n < CSOLVER_CONSTANT_COUNT)
        return CSOLVER_ELEMENT_LIMIT_REACHED;
    if (!CalcInputs || !constants)
        return CSOLVER_UNEXPECTED_ERROR;
    return Guarded(
        [&] {
            DunmereCycleSolverApi& api = GetCycleSolverApi();
            // The constants are set without a project id and before projId is handed on, so they
            // are already replaced when Calculate then fails, for example with EProjectNotFound.
            for (int i = 0; i < CSOLVER_CONSTANT_COUNT; ++i)
                SetCurrentConstant(i, constants[i]);
            api.Calculate(projId, *CalcInputs);
        },
        CalculateFailures);
}

int32_t CancelCalculation(int32_t projId)
{
    // The status tells only how the request itself went. A calculation that stops on
    // ECalculationCancelled reports it through the return value of its own Calculate call.
    return Guarded([&] { GetCycleSolverApi().CancelCalculation(projId); }, ProjectFailures);
}

int32_t GetResults(int32_t projId, int32_t stage, int32_t propLevel, double* Qe, double* QComp, double* WComp,
                   double* WFan, double* Current, double* COP, double* f_Q, double* PackCompCap, double* runTime,
                   double* Tamb, double* QeMin, int32_t* Warnings, int32_t nComp, int32_t* CompStatus,
                   double* CompSpeed, double* CompCap, int32_t nFan, double* FanSpeed)
{
    // Filled by position, and most members are double pointers, so two swapped names would still
    // compile. The order must follow TResultOutputs, with nComp ahead of the three compressor
    // arrays and nFan ahead of FanSpeed.
    const TResultOutputs out{Qe,   QComp, WComp,    WFan,  Current,    COP,       f_Q,     PackCompCap, runTime,
                             Tamb, QeMin, Warnings, nComp, CompStatus, CompSpeed, CompCap, nFan,        FanSpeed};
    return Guarded([&] { GetCycleSolverApi().GetResults(projId, stage, propLevel, out); }, GetResultsFailures);
}

int32_t GetStatePoints(int32_t projId, int32_t propId, int32_t propLevel, int32_t numStatePoints, double* statePoint)
{
    return Guarded([&] { GetCycleSolverApi().GetStatePoints(projId, propId, propLevel, numStatePoints, statePoint); },
                   GetStatePointsFailures);
}

} // extern "C"
