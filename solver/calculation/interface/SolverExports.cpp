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

namespace glacimo {
namespace {

//! Runs Body and maps a raised failure by Map (status 1 for anything Map
//! does not name, and for anything that is not an exception class at all).
template <typename Body, typename Map>
std::int32_t Guarded(Body&& body, Map&& map) noexcept
{
    try {
        body();
        return CSOLVER_SUCCESS;
    } catch (const std::exception& e) {
        try {
            return map(e);
        } catch (...) {
            return CSOLVER_UNEXPECTED_ERROR;
        }
    } catch (...) {
        return CSOLVER_UNEXPECTED_ERROR;
    }
}

template <typename E>
bool Is(const std::exception& e)
{
    return dynamic_cast<const E*>(&e) != nullptr;
}

std::int32_t MapCreate(const std::exception& e)
{
    return Is<EInvalidSystemType>(e) ? CSOLVER_INVALID_SYSTEM_TYPE : CSOLVER_UNEXPECTED_ERROR;
}

std::int32_t MapProject(const std::exception& e)
{
    return Is<EProjectNotFound>(e) ? CSOLVER_PROJECT_NOT_FOUND : CSOLVER_UNEXPECTED_ERROR;
}

std::int32_t MapAddProduct(const std::exception& e)
{
    if (Is<EProjectNotFound>(e))
        return CSOLVER_PROJECT_NOT_FOUND;
    if (Is<EInvalidStage>(e))
        return CSOLVER_INVALID_STAGE;
    return CSOLVER_UNEXPECTED_ERROR;
}

std::int32_t MapCalculate(const std::exception& e)
{
    if (Is<EProjectNotFound>(e))
        return CSOLVER_PROJECT_NOT_FOUND;
    if (Is<ECompressorNotFound>(e))
        return CSOLVER_ELEMENT_NOT_FOUND;
    if (Is<ECompressorPackEmpty>(e))
        return CSOLVER_STAGE_EMPTY;
    if (Is<EGasCoolerCapTooLow>(e))
        return CSOLVER_GAS_COOLER_CAP_TOO_LOW;
    if (Is<EPressureLevelError>(e))
        return CSOLVER_PRESSURE_LEVELS_INCORRECT;
    if (Is<EInvalidSystemType>(e))
        return CSOLVER_INVALID_SYSTEM_TYPE;
    if (Is<ECalculationCancelled>(e))
        return CSOLVER_CANCELLED_OR_NO_RESULTS;
    if (Is<comshim::ComError>(e))
        return CSOLVER_COMPONENT_LIBRARY_ERROR;
    return CSOLVER_UNEXPECTED_ERROR;
}

std::int32_t MapGetResults(const std::exception& e)
{
    if (Is<EProjectNotFound>(e))
        return CSOLVER_PROJECT_NOT_FOUND;
    if (Is<EResultsUnavailable>(e))
        return CSOLVER_CANCELLED_OR_NO_RESULTS;
    if (Is<EOutOfEnvelopeError>(e))
        return CSOLVER_ENVELOPE_EXCEEDED;
    if (Is<EInvalidStage>(e))
        return CSOLVER_INVALID_STAGE;
    return CSOLVER_UNEXPECTED_ERROR;
}

std::int32_t MapGetStatePoints(const std::exception& e)
{
    if (Is<EProjectNotFound>(e))
        return CSOLVER_PROJECT_NOT_FOUND;
    if (Is<EResultsUnavailable>(e))
        return CSOLVER_CANCELLED_OR_NO_RESULTS;
    if (Is<EInvalidStage>(e))
        return CSOLVER_INVALID_STAGE;
    if (Is<EInvalidStatePoint>(e))
        return CSOLVER_ELEMENT_NOT_FOUND;
    return CSOLVER_UNEXPECTED_ERROR;
}

} // namespace
} // namespace glacimo

using namespace glacimo;

extern "C" {

int32_t ProjectCreate(int32_t* projId, int32_t cycleType)
{
    if (!projId)
        return CSOLVER_UNEXPECTED_ERROR;
    *projId = -1;
    return Guarded([&] { *projId = GetCycleSolverApi().CreateProject(cycleType); }, MapCreate);
}

int32_t ProjectClose(int32_t projId)
{
    return Guarded([&] { GetCycleSolverApi().CloseProject(projId); }, MapProject);
}

int32_t AddProductToStage(int32_t projId, int32_t stage, int32_t prodId)
{
    return Guarded([&] { GetCycleSolverApi().AddProductToStage(projId, stage, prodId); }, MapAddProduct);
}

int32_t GetCurrentConstants(int32_t n, double* values)
{
    return Guarded(
        [&] {
            GetCycleSolverApi();
            ResetCurrentConstants();
            ResetStandardComponentDefaults();
            if (n < CSOLVER_CONSTANT_COUNT)
                throw std::length_error("fewer than 24 constants");
            if (!values)
                throw std::invalid_argument("null constants buffer");
            for (int i = 0; i < CSOLVER_CONSTANT_COUNT; ++i)
                values[i] = GetCurrentConstant(i);
            ClearStandardComponentDefaults();
        },
        [](const std::exception& e) {
            return Is<std::length_error>(e) ? CSOLVER_ELEMENT_LIMIT_REACHED : CSOLVER_UNEXPECTED_ERROR;
        });
}

int32_t Calculate(int32_t projId, const CSolverCycleInputs* CalcInputs, int32_t n, const double* constants)
{
    if (n < CSOLVER_CONSTANT_COUNT)
        return CSOLVER_ELEMENT_LIMIT_REACHED;
    if (!CalcInputs || !constants)
        return CSOLVER_UNEXPECTED_ERROR;
    return Guarded(
        [&] {
            DunmereCycleSolverApi& api = GetCycleSolverApi();
            for (int i = 0; i < CSOLVER_CONSTANT_COUNT; ++i)
                SetCurrentConstant(i, constants[i]);
            api.Calculate(projId, *CalcInputs);
        },
        MapCalculate);
}

int32_t CancelCalculation(int32_t projId)
{
    return Guarded([&] { GetCycleSolverApi().CancelCalculation(projId); }, MapProject);
}

int32_t GetResults(int32_t projId, int32_t stage, int32_t propLevel, double* Qe, double* QComp, double* WComp,
                   double* WFan, double* Current, double* COP, double* f_Q, double* PackCompCap, double* runTime,
                   double* Tamb, double* QeMin, int32_t* Warnings, int32_t nComp, int32_t* CompStatus,
                   double* CompSpeed, double* CompCap, int32_t nFan, double* FanSpeed)
{
    const TResultOutputs out{Qe,      QComp,    WComp, WFan,       Current,   COP,     f_Q,  PackCompCap, runTime,
                             Tamb,    QeMin,    Warnings, nComp, CompStatus, CompSpeed, CompCap, nFan, FanSpeed};
    return Guarded([&] { GetCycleSolverApi().GetResults(projId, stage, propLevel, out); }, MapGetResults);
}

int32_t GetStatePoints(int32_t projId, int32_t propId, int32_t propLevel, int32_t numStatePoints,
                       double* statePoint)
{
    return Guarded([&] { GetCycleSolverApi().GetStatePoints(projId, propId, propLevel, numStatePoints, statePoint); },
                   MapGetStatePoints);
}

} // extern "C"
