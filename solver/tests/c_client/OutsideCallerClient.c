/*
 * A plain C caller that sits in a folder of its own, away from the solver
 * library and the selection server beside it: it loads the library by the
 * absolute path given as its first argument, resolves the exports by name and
 * calculates the condensing units' design point. It exits with 0 when every
 * call returns success and the results are physical.
 */
#include "glacimo/GlacimoCycleSolver.h"

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

/* Drives the solver through its C interface at run time only, with no need for its symbols at link
   time. Each export is looked up by name and cast to one of these pointer types, which the
   compiler cannot check against the library, so a type must match its export's signature exactly.
   main takes one project from creation through its stages, the calculation and the result queries
   to closing, and the id ties these calls together. A call that returns an error does not stop the
   run: it is counted, and the count decides the exit code. */
typedef int32_t (*ProjectCreateFn)(int32_t*, int32_t);
typedef int32_t (*ProjectCloseFn)(int32_t);
typedef int32_t (*AddProductToStageFn)(int32_t, int32_t, int32_t);
typedef int32_t (*GetCurrentConstantsFn)(int32_t, double*);
typedef int32_t (*CalculateFn)(int32_t, const CSolverCycleInputs*, int32_t, const double*);
typedef int32_t (*GetResultsFn)(int32_t, int32_t, int32_t, double*, double*, double*, double*, double*, double*,
                                double*, double*, double*, double*, double*, int32_t*, int32_t, int32_t*, double*,
                                double*, int32_t, double*);
typedef int32_t (*GetStatePointsFn)(int32_t, int32_t, int32_t, int32_t, double*);

/* A null address counts as a missing export. It is only reported here; the caller must test the
   pointer before calling through it. */
static void* resolve(void* library, const char* name)
{
    void* f = dlsym(library, name);
    if (f == NULL)
        fprintf(stderr, "the solver library lacks %s\n", name);
    return f;
}

/* Turns any status into 0 or 1, so that main can add the calls up: two failing calls count as 2,
   whatever their status values. */
static int report(const char* call, int32_t status)
{
    if (status != CSOLVER_SUCCESS)
        fprintf(stderr, "%s: status %d\n", call, (int)status);
    return status != CSOLVER_SUCCESS;
}

int main(int argc, char** argv)
{
    /* The leading slash makes the load independent of the working directory and the loader's
       search path. An empty argument fails too, as its first character is the terminator. */
    if (argc != 2 || argv[1][0] != '/') {
        fprintf(stderr, "usage: %s /absolute/path/to/libGlacimoCycleSolver.so\n", argv[0]);
        return 2;
    }
    /* RTLD_NOW binds undefined symbols during the load, so an unmet function dependency shows here
       with a message and not in the middle of a later call. */
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == NULL) {
        fprintf(stderr, "cannot load %s: %s\n", argv[1], dlerror());
        return 2;
    }
    ProjectCreateFn projectCreate = (ProjectCreateFn)resolve(library, "ProjectCreate");
    ProjectCloseFn projectClose = (ProjectCloseFn)resolve(library, "ProjectClose");
    AddProductToStageFn addProduct = (AddProductToStageFn)resolve(library, "AddProductToStage");
    GetCurrentConstantsFn getConstants = (GetCurrentConstantsFn)resolve(library, "GetCurrentConstants");
    CalculateFn calculate = (CalculateFn)resolve(library, "Calculate");
    GetResultsFn getResults = (GetResultsFn)resolve(library, "GetResults");
    GetStatePointsFn getStatePoints = (GetStatePointsFn)resolve(library, "GetStatePoints");
    /* The lookups all come before this test, so one run names every export that is missing. */
    if (!projectCreate || !projectClose || !addProduct || !getConstants || !calculate || !getResults || !getStatePoints)
        return 2;

    double constants[CSOLVER_CONSTANT_COUNT];
    int failures = report("GetCurrentConstants", getConstants(CSOLVER_CONSTANT_COUNT, constants));
    int32_t id = -1;
    failures += report("ProjectCreate", projectCreate(&id, COND_UNIT_QVI));
    failures += report("AddProductToStage MT", addProduct(id, CSOLVER_STAGE_MT, 7003));
    failures += report("AddProductToStage LT", addProduct(id, CSOLVER_STAGE_LT, 9001));

    /* The condensing units' design point: MT 12 kW at -10 °C, LT 2 kW at
       -35 °C, 32 °C ambient, receiver at 0 °C. */
    CSolverCycleInputs in;
    /* Fields not assigned below reach the solver as 0 instead of indeterminate values. */
    memset(&in, 0, sizeof in);
    /* Temperatures go in as kelvin, so -35 °C becomes 238.15 K; the DT fields are differences and
       get no offset. */
    in.TeLT = 273.15 - 35.0;
    in.TeMT = 273.15 - 10.0;
    in.TeAC = 273.15 + 5.0;
    in.Tinterm = 273.15;
    in.Tamb = 273.15 + 32.0;
    in.QeReqMT = 12e3;
    in.QeReqLT = 2e3;
    in.DTshLT = in.DTshMT = in.DTshIT = 10.0;
    in.DTshLT_add = in.DTshMT_add = in.DTshIT_add = 5.0;
    /* Pressures are in Pa: 60e5 is 60 bar. */
    in.PMaxReceiver = 60e5;
    in.PMaxGasCooler = 120e5;
    in.PgcFixed = CSOLVER_PGC_SYSTEM_LAW;
    in.T_sc_min = 273.15 + 10.0;
    in.T_sc_max = 273.15 + 26.0;
    in.T_tc_min = 273.15 + 29.0;
    in.DTsc = 3.0;
    in.DT_amb_sc = 6.0;
    in.DT_amb_tc = 2.0;
    in.TMtHrOut = CSOLVER_NOT_GIVEN;
    in.DTpinchEcon = 3.0;
    in.DTshEvi = 10.0;
    in.TDiscMax = 273.15 + 135.0;
    in.CU_VarSpeedLt = 50.0;
    in.CU_VarSpeedMt = 50.0;
    failures += report("Calculate", calculate(id, &in, CSOLVER_CONSTANT_COUNT, constants));

    /* Starting from 0 makes the check below fail if GetResults returns without writing its
       outputs. */
    double Qe = 0, QComp = 0, WComp = 0, WFan = 0, I = 0, COP = 0, fQ = 0, cap = 0, runTime = 0, Tamb = 0, QeMin = 0;
    int32_t warnings = 0;
    failures += report("GetResults",
                       getResults(id, CSOLVER_STAGE_MT, CSOLVER_LEVEL_WEIGHTED, &Qe, &QComp, &WComp, &WFan, &I, &COP,
                                  &fQ, &cap, &runTime, &Tamb, &QeMin, &warnings, 0, NULL, NULL, NULL, 0, NULL));
    /* The negated form also catches NaN, for which every comparison is false. Qe has to exceed the
       12 kW asked for, because the MT stage takes up the LT stage's heat as well. */
    if (!(Qe > 12e3 && WComp > 0.0 && COP > 0.0)) {
        fprintf(stderr, "MT results not physical: Qe %g W, WComp %g W, COP %g\n", Qe, WComp, COP);
        ++failures;
    }
    printf("MT: Qe %.0f W, WComp %.0f W, COP %.3f\n", Qe, WComp, COP);

    /* The MT evaporator: refrigerant flows through it and takes up heat. */
    double h_Jkg[CSOLVER_MAX_STATE_POINTS], mDot_kgs[CSOLVER_MAX_STATE_POINTS];
    failures += report("GetStatePoints H", getStatePoints(id, CSOLVER_PROP_ENTHALPY, CSOLVER_LEVEL_WEIGHTED,
                                                          CSOLVER_MAX_STATE_POINTS, h_Jkg));
    failures += report("GetStatePoints mDot", getStatePoints(id, CSOLVER_PROP_MASS_FLOW, CSOLVER_LEVEL_WEIGHTED,
                                                             CSOLVER_MAX_STATE_POINTS, mDot_kgs));
    /* Positive flow and rising enthalpy together mean a positive heat uptake, mDot times the
       enthalpy difference. */
    if (!(mDot_kgs[CSOLVER_POINT_MT_EVAP_IN] > 0.0 &&
          h_Jkg[CSOLVER_POINT_MT_EVAP_OUT] > h_Jkg[CSOLVER_POINT_MT_EVAP_IN])) {
        fprintf(stderr, "MT evaporator not physical: mDot %g kg/s, h %g -> %g J/kg\n",
                mDot_kgs[CSOLVER_POINT_MT_EVAP_IN], h_Jkg[CSOLVER_POINT_MT_EVAP_IN], h_Jkg[CSOLVER_POINT_MT_EVAP_OUT]);
        ++failures;
    }
    failures += report("ProjectClose", projectClose(id));
    /* The count is folded to 1, which leaves exit code 2 to a wrong argument, a failed load or a
       missing export. */
    return failures == 0 ? 0 : 1;
}
