/*
 * A stand-in for the cycle solver library with the same eight exports, whose
 * results the tests set: no calculation, only recorded calls and configurable
 * return values and outputs. Built twice: complete, and without the two result
 * exports (FAKE_SOLVER_WITHOUT_RESULTS) to stand for a library that lacks
 * exports. Single-threaded use only.
 */
#include "glacimo/GlacimoCycleSolver.h"

#include <string.h>

#define FAKE_API __attribute__((visibility("default")))

enum { EXPORT_COUNT = 8, LEVELS = 3, STAGES = 3, PROPERTIES = 4, PACK_COMPRESSORS = 3, FANS = 2 };

static const char* const export_names[EXPORT_COUNT] = {"GetCurrentConstants", "ProjectCreate", "ProjectClose",
                                                       "AddProductToStage",   "Calculate",     "CancelCalculation",
                                                       "GetResults",          "GetStatePoints"};

static int32_t results[EXPORT_COUNT];
static int32_t calls[EXPORT_COUNT];
static int32_t results_of_stage[LEVELS][STAGES];
static int32_t results_of_property[LEVELS][PROPERTIES];
static int32_t warnings_mask;
static int32_t last_count = -1;
static int32_t last_product = -1;
static int32_t last_stage = -1;
static double last_first_input;

static int export_index(const char* name)
{
    for (int i = 0; i < EXPORT_COUNT; ++i) {
        if (name != NULL && strcmp(name, export_names[i]) == 0) {
            return i;
        }
    }
    return -1;
}

/* Counts a call of an export and answers its configured result. */
static int32_t called(int index)
{
    ++calls[index];
    return results[index];
}

FAKE_API void fake_solver_reset(void)
{
    memset(results, 0, sizeof results);
    memset(calls, 0, sizeof calls);
    memset(results_of_stage, 0, sizeof results_of_stage);
    memset(results_of_property, 0, sizeof results_of_property);
    warnings_mask = 0;
    last_count = -1;
    last_product = -1;
    last_stage = -1;
    last_first_input = 0.0;
}

FAKE_API void fake_solver_set_result(const char* exportName, int32_t result)
{
    const int i = export_index(exportName);
    if (i >= 0) {
        results[i] = result;
    }
}

FAKE_API int32_t fake_solver_call_count(const char* exportName)
{
    const int i = export_index(exportName);
    return i >= 0 ? calls[i] : -1;
}

/* Result of GetResults for one level (0..2) and stage (1..3). */
FAKE_API void fake_solver_set_stage_result(int32_t level, int32_t stage, int32_t result)
{
    results_of_stage[level][stage - 1] = result;
}

/* Result of GetStatePoints for one level (0..2) and property id (1..4). */
FAKE_API void fake_solver_set_property_result(int32_t level, int32_t property, int32_t result)
{
    results_of_property[level][property - 1] = result;
}

FAKE_API void fake_solver_set_warnings(int32_t mask)
{
    warnings_mask = mask;
}
FAKE_API int32_t fake_solver_last_count(void)
{
    return last_count;
}
FAKE_API int32_t fake_solver_last_product(void)
{
    return last_product;
}
FAKE_API int32_t fake_solver_last_stage(void)
{
    return last_stage;
}
FAKE_API double fake_solver_last_first_input(void)
{
    return last_first_input;
}

FAKE_API int32_t GetCurrentConstants(int32_t n, double* values)
{
    last_count = n;
    for (int32_t i = 0; i < n && i < CSOLVER_CONSTANT_COUNT; ++i) {
        values[i] = 100.0 + i;
    }
    return called(0);
}

FAKE_API int32_t ProjectCreate(int32_t* projId, int32_t cycleType)
{
    *projId = 40 + cycleType;
    return called(1);
}

FAKE_API int32_t ProjectClose(int32_t projId)
{
    (void)projId;
    return called(2);
}

FAKE_API int32_t AddProductToStage(int32_t projId, int32_t stage, int32_t prodId)
{
    (void)projId;
    last_stage = stage;
    last_product = prodId;
    return called(3);
}

FAKE_API int32_t Calculate(int32_t projId, const CSolverCycleInputs* CalcInputs, int32_t n, const double* constants)
{
    (void)projId;
    (void)constants;
    last_count = n;
    last_first_input = CalcInputs->TeLT;
    return called(4);
}

FAKE_API int32_t CancelCalculation(int32_t projId)
{
    (void)projId;
    return called(5);
}

#ifndef FAKE_SOLVER_WITHOUT_RESULTS

/* Outputs: the eleven values are stage * 100 + level * 10 + their position;
 * a pack of 3 compressors and 2 fans. Written on 0 and on 11, as the solver
 * does. */
FAKE_API int32_t GetResults(int32_t projId, int32_t stage, int32_t propLevel, double* Qe, double* QComp, double* WComp,
                            double* WFan, double* Current, double* COP, double* f_Q, double* PackCompCap,
                            double* runTime, double* Tamb, double* QeMin, int32_t* Warnings, int32_t nComp,
                            int32_t* CompStatus, double* CompSpeed, double* CompCap, int32_t nFan, double* FanSpeed)
{
    (void)projId;
    ++calls[6];
    const int32_t result = results_of_stage[propLevel][stage - 1];
    if (result != CSOLVER_SUCCESS && result != CSOLVER_ENVELOPE_EXCEEDED) {
        return result;
    }
    double* const values[11] = {Qe, QComp, WComp, WFan, Current, COP, f_Q, PackCompCap, runTime, Tamb, QeMin};
    for (int i = 0; i < 11; ++i) {
        *values[i] = stage * 100.0 + propLevel * 10.0 + i;
    }
    *Warnings = warnings_mask;
    for (int32_t i = 0; i < nComp && i < PACK_COMPRESSORS; ++i) {
        CompStatus[i] = i + 1;
        CompSpeed[i] = 50.0 + i;
        CompCap[i] = 100.0 - i;
    }
    for (int32_t i = 0; i < nFan && i < FANS; ++i) {
        FanSpeed[i] = 900.0 + i;
    }
    return result;
}

/* Value k of a quantity: property * 1000 + level * 100 + k. */
FAKE_API int32_t GetStatePoints(int32_t projId, int32_t propId, int32_t propLevel, int32_t numStatePoints,
                                double* statePoint)
{
    (void)projId;
    ++calls[7];
    const int32_t result = results_of_property[propLevel][propId - 1];
    if (result != CSOLVER_SUCCESS) {
        return result;
    }
    for (int32_t k = 0; k < numStatePoints && k < CSOLVER_MAX_STATE_POINTS; ++k) {
        statePoint[k] = propId * 1000.0 + propLevel * 100.0 + k;
    }
    return result;
}

#endif
