/*
 * Exported interface of the cycle solver library GlacimoCycleSolver.
 *
 * A caller loads the library at run time, resolves the eight functions below
 * by name and drives one solver project per batch of jobs:
 *   1. optionally GetCurrentConstants(24, constants) for the default constants;
 *   2. ProjectCreate(&projId, cycleType);
 *   3. one AddProductToStage per compressor unit and stage;
 *   4. per operating point: Calculate, then GetResults and GetStatePoints;
 *   5. CancelCalculation may be called from another thread during Calculate;
 *   6. ProjectClose.
 * Every function runs on the caller's thread and returns a status (see
 * CSolverStatusCode); nothing is thrown across this interface. The caller owns
 * every buffer; the solver never writes beyond the counts it is given.
 *
 * Plain C; usable from C and C++.
 */
#ifndef GLACIMO_CYCLE_SOLVER_H
#define GLACIMO_CYCLE_SOLVER_H

#include <stddef.h>
#include <stdint.h>

/* The solver is built with hidden visibility; only these functions are exported. */
#if defined(GLACIMO_SOLVER_BUILDING)
#define GLACIMO_SOLVER_API __attribute__((visibility("default")))
#else
#define GLACIMO_SOLVER_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Status of every export: a 32-bit signed integer, 0 to 13. */
typedef int32_t CSolverStatus;

enum CSolverStatusCode {
    CSOLVER_SUCCESS = 0,
    CSOLVER_UNEXPECTED_ERROR = 1,            /* any other failure */
    CSOLVER_REFRIGERANT_PROPERTY_ERROR = 2,  /* never returned by the solver */
    CSOLVER_PROJECT_NOT_FOUND = 3,
    CSOLVER_ELEMENT_NOT_FOUND = 4,           /* unknown compressor or state point */
    CSOLVER_ELEMENT_LIMIT_REACHED = 5,       /* fewer than 24 constants passed */
    CSOLVER_INVALID_STAGE = 6,
    CSOLVER_GAS_COOLER_CAP_TOO_LOW = 7,
    CSOLVER_STAGE_EMPTY = 8,
    CSOLVER_INVALID_SYSTEM_TYPE = 9,
    CSOLVER_PRESSURE_LEVELS_INCORRECT = 10,
    CSOLVER_ENVELOPE_EXCEEDED = 11,          /* results are filled all the same */
    CSOLVER_CANCELLED_OR_NO_RESULTS = 12,
    CSOLVER_COMPONENT_LIBRARY_ERROR = 13
};

/* Compressor stage, the `stage` argument of AddProductToStage and GetResults. */
typedef enum CSolverStage {
    CSOLVER_STAGE_LT = 1, /* low temperature */
    CSOLVER_STAGE_MT = 2, /* medium temperature */
    CSOLVER_STAGE_IT = 3  /* air conditioning or parallel compression */
} CSolverStage;

/* System configuration, the `cycleType` argument of ProjectCreate. */
typedef enum CSolverCycle {
    STANDARD_BOOSTER = 1,
    BOOSTER_PARALLEL = 2,
    TAVRIN_QVI_ECO = 3,
    TAVRIN_QVI_FLASHTANK = 4,
    COND_UNIT_QVI = 5
} CSolverCycle;

/* Number of calculation constants exchanged by GetCurrentConstants and Calculate. */
#define CSOLVER_CONSTANT_COUNT 24
/* Most state points GetStatePoints writes. */
#define CSOLVER_MAX_STATE_POINTS 50

/*
 * Input record of one calculation: 32 doubles, one flag byte and 7 bytes of
 * padding, 264 bytes, little-endian. Units: K, Pa, W, K for differences, Hz.
 */
typedef struct CSolverCycleInputs {
    double TeLT;            /* LT evaporating temperature, K (not above TeMT) */
    double TeMT;            /* MT evaporating temperature, K */
    double TeAC;            /* IT evaporating temperature, K */
    double Tinterm;         /* intermediate (receiver) temperature, K */
    double Tamb;            /* ambient temperature, K */
    double QeReqLT;         /* LT required capacity, W (below -0.1: capacity mode) */
    double QeReqMT;         /* MT required capacity, W (below -0.1: capacity mode) */
    double QeReqIT;         /* IT load, W; parallel types: 1 - minimum flash-bypass share */
    double DTshLT;          /* LT useful superheat, K */
    double DTshLT_add;      /* LT non-useful superheat, K */
    double DTshMT;          /* MT useful superheat, K */
    double DTshMT_add;      /* MT non-useful superheat, K */
    double DTshIT;          /* IT useful superheat, K */
    double DTshIT_add;      /* IT non-useful superheat, K */
    double PMaxReceiver;    /* highest receiver pressure, Pa */
    double PMaxGasCooler;   /* highest gas-cooler pressure, Pa */
    double PgcFixed;        /* gas-cooler pressure request, Pa */
    double T_sc_min;        /* lowest condensing temperature, subcritical, K */
    double T_sc_max;        /* highest gas-cooler outlet temperature, subcritical, K */
    double T_tc_min;        /* lowest gas-cooler outlet temperature, transcritical, K */
    double DTsc;            /* subcooling, subcritical, K */
    double DT_amb_sc;       /* condensing temperature above ambient, subcritical, K */
    double DT_amb_tc;       /* gas-cooler outlet above ambient, transcritical, K */
    double DTltDesupMax;    /* LT desuperheating, K */
    double TMtHrOut;        /* MT heat recovery outlet temperature, K (above 100 K: active) */
    double EtaSubcooler;    /* LT suction heat exchanger efficiency, - */
    double DTshSubcooler;   /* LT suction heat exchanger superheat, K */
    double DTpinchEcon;     /* economiser pinch, K */
    double DTshEvi;         /* superheat at the injection port, K */
    double TDiscMax;        /* highest discharge temperature, K */
    double CU_VarSpeedLt;   /* condensing unit LT compressor frequency, Hz */
    double CU_VarSpeedMt;   /* condensing unit MT compressor frequency, Hz */
    uint8_t CU_FixedSpeedMt; /* non-zero: MT compressor may run at fixed speed */
    uint8_t Padding[7];
} CSolverCycleInputs;

#ifdef __cplusplus
#define GLACIMO_STATIC_ASSERT static_assert
#else
#define GLACIMO_STATIC_ASSERT _Static_assert
#endif
GLACIMO_STATIC_ASSERT(sizeof(double) == 8, "CSolverCycleInputs needs 8-byte doubles");
GLACIMO_STATIC_ASSERT(sizeof(CSolverCycleInputs) == 264, "CSolverCycleInputs is 264 bytes");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, TeLT) == 0, "TeLT at 0");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, Tamb) == 32, "Tamb at 32");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, QeReqIT) == 56, "QeReqIT at 56");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, PMaxReceiver) == 112, "PMaxReceiver at 112");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, PgcFixed) == 128, "PgcFixed at 128");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, DT_amb_tc) == 176, "DT_amb_tc at 176");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, TMtHrOut) == 192, "TMtHrOut at 192");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, TDiscMax) == 232, "TDiscMax at 232");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, CU_VarSpeedMt) == 248, "CU_VarSpeedMt at 248");
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, CU_FixedSpeedMt) == 256,
                      "CU_FixedSpeedMt at 256");
#undef GLACIMO_STATIC_ASSERT

/* Writes -1 to *projId, then creates a project for cycleType (CSolverCycle) and
 * writes its id. 9 for an unknown cycleType, 1 for any other failure. */
GLACIMO_SOLVER_API int32_t ProjectCreate(int32_t* projId, int32_t cycleType);

/* Closes a project. 3 for an id never issued. */
GLACIMO_SOLVER_API int32_t ProjectClose(int32_t projId);

/* Appends one compressor unit, by its selection-server product id, to a stage
 * (CSolverStage). 3, 6 or 1 on failure. */
GLACIMO_SOLVER_API int32_t AddProductToStage(int32_t projId, int32_t stage, int32_t prodId);

/* Resets the calling thread's constants and component defaults, then copies the
 * 24 constants to values[0..23]. 5 (nothing written) when n is below 24. */
GLACIMO_SOLVER_API int32_t GetCurrentConstants(int32_t n, double* values);

/* Stores constants[0..23] as the calling thread's constants and calculates one
 * operating point of the project. 5 at once when n is below 24. */
GLACIMO_SOLVER_API int32_t Calculate(int32_t projId, const CSolverCycleInputs* CalcInputs,
                                     int32_t n, const double* constants);

/* Asks a running calculation of the project to stop. */
GLACIMO_SOLVER_API int32_t CancelCalculation(int32_t projId);

/* Copies one stage of one result level (0 weighted, 1 maximum, 2 minimum) of
 * the last calculation. Per-compressor lists get at most nComp entries, the fan
 * list at most nFan. 11 after all outputs were written when a compressor left
 * its envelope. */
GLACIMO_SOLVER_API int32_t GetResults(int32_t projId, int32_t stage, int32_t propLevel,
                                      double* Qe, double* QComp, double* WComp, double* WFan,
                                      double* Current, double* COP, double* f_Q,
                                      double* PackCompCap, double* runTime, double* Tamb,
                                      double* QeMin, int32_t* Warnings, int32_t nComp,
                                      int32_t* CompStatus, double* CompSpeed, double* CompCap,
                                      int32_t nFan, double* FanSpeed);

/* Copies up to numStatePoints (at most 50) values of one state-point quantity
 * (propId) of one result level. */
GLACIMO_SOLVER_API int32_t GetStatePoints(int32_t projId, int32_t propId, int32_t propLevel,
                                          int32_t numStatePoints, double* statePoint);

#ifdef __cplusplus
}
#endif

#endif /* GLACIMO_CYCLE_SOLVER_H */
