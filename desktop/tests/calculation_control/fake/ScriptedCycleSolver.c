/*
 * A stand-in for the cycle solver library for the calculation-control tests:
 * the eight exports, safe to call from several threads, with a calculation
 * that takes a set time and ends early when its project is cancelled, results
 * scripted per Calculate call, a compressor id it refuses, and a record of
 * every project created and closed and of every call's arguments.
 */
#include "glacimo/GlacimoCycleSolver.h"

#include <errno.h>
#include <pthread.h>
#include <string.h>
#include <time.h>

/* Keeps a function exported even when the library is built with hidden symbols by default. */
#define FAKE_API __attribute__((visibility("default")))

/* Limits of the fixed tables. Project ids are not reused before a reset, so closed projects count
   towards MAX_PROJECTS too. */
enum { MAX_PROJECTS = 4096, MAX_CALLS = 4096, MAX_SCRIPT = 64 };

/* Guards all the state below. Calculate gives it up while it waits, so other calls can go on
   during a calculation. */
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_cond_t changed = PTHREAD_COND_INITIALIZER;

static int32_t next_project;
static unsigned char open_projects[MAX_PROJECTS];
/* One flag per project: set by CancelCalculation, cleared by the calculation that ends because of
   it. */
static unsigned char cancel_requested[MAX_PROJECTS];
static int32_t created_count;
static int32_t closed_count;
static int32_t cancel_count;
static int32_t create_result;
static int32_t constants_result;
/* -1 refuses none of the ids from 0 up. */
static int32_t refused_product = -1;

static int32_t calculate_delay_ms;
static int32_t calculate_script[MAX_SCRIPT];
/* Number of the next Calculate call, which is also its index in the script and in the records
   below. */
static int32_t calculate_count;
static int32_t calculating; /* calls inside Calculate right now */
static int32_t calc_projects[MAX_CALLS];
static CSolverCycleInputs calc_inputs[MAX_CALLS];

static int32_t added_count;
static int32_t added_projects[MAX_CALLS];
static int32_t added_stages[MAX_CALLS];
static int32_t added_products[MAX_CALLS];

/* Call it only when no Calculate is waiting: that call would still lower `calculating` after it
   was set to 0 here, leaving -1. */
FAKE_API void scripted_solver_reset(void)
{
    pthread_mutex_lock(&lock);
    next_project = 0;
    memset(open_projects, 0, sizeof open_projects);
    memset(cancel_requested, 0, sizeof cancel_requested);
    created_count = closed_count = cancel_count = 0;
    create_result = constants_result = 0;
    refused_product = -1;
    calculate_delay_ms = 0;
    memset(calculate_script, 0, sizeof calculate_script);
    calculate_count = calculating = 0;
    added_count = 0;
    pthread_mutex_unlock(&lock);
}

/* Takes the lock itself, and the mutex is not recursive, so neither this nor `locked_read` may be
   called with the lock held. */
static void locked_write(int32_t* target, int32_t value)
{
    pthread_mutex_lock(&lock);
    *target = value;
    pthread_mutex_unlock(&lock);
}

/* Result of Calculate call number `call` (0-based, counted since the reset). */
FAKE_API void scripted_solver_set_calculate_result(int32_t call, int32_t result)
{
    /* Calls outside the script are ignored here, and Calculate answers 0 for call 64 and later.
       Setting call 2 scripts the third call since the reset. */
    if (call >= 0 && call < MAX_SCRIPT) {
        locked_write(&calculate_script[call], result);
    }
}

FAKE_API void scripted_solver_set_calculate_delay_ms(int32_t ms)
{
    locked_write(&calculate_delay_ms, ms);
}
FAKE_API void scripted_solver_set_create_result(int32_t result)
{
    locked_write(&create_result, result);
}
FAKE_API void scripted_solver_set_constants_result(int32_t result)
{
    locked_write(&constants_result, result);
}
/* AddProductToStage answers 4 (unknown element) for this id. */
FAKE_API void scripted_solver_refuse_product(int32_t product)
{
    locked_write(&refused_product, product);
}

static int32_t locked_read(const int32_t* value)
{
    pthread_mutex_lock(&lock);
    const int32_t result = *value;
    pthread_mutex_unlock(&lock);
    return result;
}

FAKE_API int32_t scripted_solver_created(void)
{
    return locked_read(&created_count);
}
FAKE_API int32_t scripted_solver_closed(void)
{
    return locked_read(&closed_count);
}
FAKE_API int32_t scripted_solver_cancels(void)
{
    return locked_read(&cancel_count);
}
FAKE_API int32_t scripted_solver_calculations(void)
{
    return locked_read(&calculate_count);
}
/* Raised and lowered under the lock, so a 1 read here means that a call has begun its wait and a
   cancel can now interrupt it. */
FAKE_API int32_t scripted_solver_calculating(void)
{
    return locked_read(&calculating);
}
FAKE_API int32_t scripted_solver_added(void)
{
    return locked_read(&added_count);
}

/* Projects created and not closed yet. */
FAKE_API int32_t scripted_solver_open_projects(void)
{
    pthread_mutex_lock(&lock);
    int32_t open = 0;
    for (int i = 0; i < MAX_PROJECTS; ++i) {
        open += open_projects[i];
    }
    pthread_mutex_unlock(&lock);
    return open;
}

/* Project and inputs of Calculate call `call`; false for a call not made. */
FAKE_API int32_t scripted_solver_calculation(int32_t call, int32_t* project, CSolverCycleInputs* inputs)
{
    pthread_mutex_lock(&lock);
    /* Calls past MAX_CALLS are counted but not stored, so they give false as well. The output
       arguments are then left as they were. */
    const int32_t made = call >= 0 && call < calculate_count && call < MAX_CALLS;
    if (made) {
        *project = calc_projects[call];
        *inputs = calc_inputs[call];
    }
    pthread_mutex_unlock(&lock);
    return made;
}

/* Project, stage and product of AddProductToStage call `call`. */
FAKE_API int32_t scripted_solver_addition(int32_t call, int32_t* project, int32_t* stage, int32_t* product)
{
    pthread_mutex_lock(&lock);
    const int32_t made = call >= 0 && call < added_count && call < MAX_CALLS;
    if (made) {
        *project = added_projects[call];
        *stage = added_stages[call];
        *product = added_products[call];
    }
    pthread_mutex_unlock(&lock);
    return made;
}

/* The caller must hold the lock. The range is checked before the id is used as an index. */
static int valid_project(int32_t id)
{
    return id >= 0 && id < MAX_PROJECTS && open_projects[id];
}

FAKE_API int32_t GetCurrentConstants(int32_t n, double* values)
{
    /* `n` is the room in `values`; with too little of it nothing is written. */
    if (n < CSOLVER_CONSTANT_COUNT) {
        return CSOLVER_ELEMENT_LIMIT_REACHED;
    }
    for (int32_t i = 0; i < CSOLVER_CONSTANT_COUNT; ++i) {
        values[i] = 100.0 + i;
    }
    /* The values are filled in even when the scripted result is an error. */
    return locked_read(&constants_result);
}

FAKE_API int32_t ProjectCreate(int32_t* projId, int32_t cycleType)
{
    (void)cycleType;
    pthread_mutex_lock(&lock);
    int32_t result = create_result;
    *projId = -1;
    /* A scripted failure uses up no id and is not counted; the caller gets -1. */
    if (result == 0 && next_project < MAX_PROJECTS) {
        *projId = next_project++;
        open_projects[*projId] = 1;
        cancel_requested[*projId] = 0;
        ++created_count;
    } else if (result == 0) {
        result = CSOLVER_UNEXPECTED_ERROR;
    }
    pthread_mutex_unlock(&lock);
    return result;
}

FAKE_API int32_t ProjectClose(int32_t projId)
{
    pthread_mutex_lock(&lock);
    int32_t result = CSOLVER_PROJECT_NOT_FOUND;
    /* A second close of the same project finds it no longer open, answers not found and leaves the
       count alone. */
    if (valid_project(projId)) {
        open_projects[projId] = 0;
        ++closed_count;
        result = CSOLVER_SUCCESS;
    }
    pthread_mutex_unlock(&lock);
    return result;
}

FAKE_API int32_t AddProductToStage(int32_t projId, int32_t stage, int32_t prodId)
{
    pthread_mutex_lock(&lock);
    int32_t result = CSOLVER_SUCCESS;
    if (!valid_project(projId)) {
        result = CSOLVER_PROJECT_NOT_FOUND;
    } else if (prodId == refused_product) {
        result = CSOLVER_ELEMENT_NOT_FOUND;
    }
    /* Refused products and unknown projects are recorded too: the list holds what was asked for,
       not what was accepted. The count stops at MAX_CALLS. */
    if (added_count < MAX_CALLS) {
        added_projects[added_count] = projId;
        added_stages[added_count] = stage;
        added_products[added_count] = prodId;
        ++added_count;
    }
    pthread_mutex_unlock(&lock);
    return result;
}

/* Takes the set time, or less when the project is cancelled meanwhile; a
 * cancel request is used up by the calculation that sees it. */
FAKE_API int32_t Calculate(int32_t projId, const CSolverCycleInputs* CalcInputs, int32_t n, const double* constants)
{
    (void)constants;
    /* Rejected before the call gets a number, so it uses up no script entry and does not show in
       the count. */
    if (n < CSOLVER_CONSTANT_COUNT) {
        return CSOLVER_ELEMENT_LIMIT_REACHED;
    }
    pthread_mutex_lock(&lock);
    /* Numbered under the lock, so calls from several threads get different script entries and
       records. */
    const int32_t call = calculate_count++;
    if (call < MAX_CALLS) {
        calc_projects[call] = projId;
        calc_inputs[call] = *CalcInputs;
    }
    int32_t result = call < MAX_SCRIPT ? calculate_script[call] : 0;
    /* An unknown project overrides the scripted result and returns without the delay. */
    if (!valid_project(projId)) {
        result = CSOLVER_PROJECT_NOT_FOUND;
    } else {
        ++calculating;
        struct timespec end;
        /* `pthread_cond_timedwait` wants an absolute time, by default on this clock. */
        clock_gettime(CLOCK_REALTIME, &end);
        end.tv_sec += calculate_delay_ms / 1000;
        end.tv_nsec += (long)(calculate_delay_ms % 1000) * 1000000L;
        /* The nanoseconds must stay below one second, or the wait fails with an error other than
           ETIMEDOUT and the loop below never sleeps. A delay of 1500 ms from 10.7 s gives 11 s and
           1,200,000,000 ns, carried over to 12 s and 200,000,000 ns. */
        if (end.tv_nsec >= 1000000000L) {
            end.tv_sec += 1;
            end.tv_nsec -= 1000000000L;
        }
        pthread_cond_broadcast(&changed);
        /* Checked again after each wake-up, since broadcasts for other projects and spurious ones
           end up here too. A request made before the calculation began ends it without any wait. */
        while (!cancel_requested[projId]) {
            if (pthread_cond_timedwait(&changed, &lock, &end) == ETIMEDOUT) {
                break;
            }
        }
        /* Looked at again after a time-out, so a cancel that arrives right at the deadline still
           wins over the scripted result. Clearing the flag lets the project's next calculation run
           its full time. */
        if (cancel_requested[projId]) {
            cancel_requested[projId] = 0;
            result = CSOLVER_CANCELLED_OR_NO_RESULTS;
        }
        --calculating;
    }
    pthread_mutex_unlock(&lock);
    return result;
}

FAKE_API int32_t CancelCalculation(int32_t projId)
{
    pthread_mutex_lock(&lock);
    /* Counts every request, also those for unknown projects. */
    ++cancel_count;
    int32_t result = CSOLVER_PROJECT_NOT_FOUND;
    if (valid_project(projId)) {
        /* The flag stays set when nothing is calculating, and then ends the project's next
           calculation. */
        cancel_requested[projId] = 1;
        /* All projects share one condition, so every waiter is woken; a single signal could reach
           another project's calculation. */
        pthread_cond_broadcast(&changed);
        result = CSOLVER_SUCCESS;
    }
    pthread_mutex_unlock(&lock);
    return result;
}

/* Outputs: Qe of stage s at level l is s * 1000 + l; the other values 1. */
FAKE_API int32_t GetResults(int32_t projId, int32_t stage, int32_t propLevel, double* Qe, double* QComp, double* WComp,
                            double* WFan, double* Current, double* COP, double* f_Q, double* PackCompCap,
                            double* runTime, double* Tamb, double* QeMin, int32_t* Warnings, int32_t nComp,
                            int32_t* CompStatus, double* CompSpeed, double* CompCap, int32_t nFan, double* FanSpeed)
{
    (void)nComp;
    (void)CompStatus;
    (void)CompSpeed;
    (void)CompCap;
    (void)nFan;
    (void)FanSpeed;
    /* Only the project check needs the lock, as the results follow from the arguments alone. The
       project need not have been calculated first. */
    pthread_mutex_lock(&lock);
    const int valid = valid_project(projId);
    pthread_mutex_unlock(&lock);
    if (!valid) {
        return CSOLVER_PROJECT_NOT_FOUND;
    }
    *Qe = stage * 1000.0 + propLevel;
    *QComp = *WComp = *WFan = *Current = *COP = *f_Q = *PackCompCap = *runTime = *Tamb = *QeMin = 1.0;
    *Warnings = 0;
    return CSOLVER_SUCCESS;
}

/* Value k of a quantity: property * 1000 + level * 100 + k. */
FAKE_API int32_t GetStatePoints(int32_t projId, int32_t propId, int32_t propLevel, int32_t numStatePoints,
                                double* statePoint)
{
    pthread_mutex_lock(&lock);
    const int valid = valid_project(projId);
    pthread_mutex_unlock(&lock);
    if (!valid) {
        return CSOLVER_PROJECT_NOT_FOUND;
    }
    /* Writes no more than the caller's room or the library's maximum, whichever is smaller.
       Property 3 at level 2 gives 3200, 3201, 3202 and so on. */
    for (int32_t k = 0; k < numStatePoints && k < CSOLVER_MAX_STATE_POINTS; ++k) {
        statePoint[k] = propId * 1000.0 + propLevel * 100.0 + k;
    }
    return CSOLVER_SUCCESS;
}
