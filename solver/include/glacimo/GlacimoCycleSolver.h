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
    CSOLVER_UNEXPECTED_ERROR = 1,           /* any other failure */
    CSOLVER_REFRIGERANT_PROPERTY_ERROR = 2, /* never returned by the solver */
    CSOLVER_PROJECT_NOT_FOUND = 3,
    CSOLVER_ELEMENT_NOT_FOUND = 4,     /* unknown compressor or state point */
    CSOLVER_ELEMENT_LIMIT_REACHED = 5, /* fewer than 24 constants passed */
    CSOLVER_INVALID_STAGE = 6,
    CSOLVER_GAS_COOLER_CAP_TOO_LOW = 7,
    CSOLVER_STAGE_EMPTY = 8,
    CSOLVER_INVALID_SYSTEM_TYPE = 9,
    CSOLVER_PRESSURE_LEVELS_INCORRECT = 10,
    CSOLVER_ENVELOPE_EXCEEDED = 11, /* results are filled all the same */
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

/* Result level, the `propLevel` argument of GetResults and GetStatePoints. Any
 * value other than 0 and 1 gives the minimum level. */
typedef enum CSolverResultLevel {
    CSOLVER_LEVEL_WEIGHTED = 0, /* the time-weighted mean of maximum and minimum */
    CSOLVER_LEVEL_MAXIMUM = 1,
    CSOLVER_LEVEL_MINIMUM = 2
} CSolverResultLevel;

/* State-point quantity, the `propId` argument of GetStatePoints. */
typedef enum CSolverPropId {
    CSOLVER_PROP_ENTHALPY = 1,    /* specific enthalpy H, J/kg */
    CSOLVER_PROP_PRESSURE = 2,    /* pressure P, Pa */
    CSOLVER_PROP_TEMPERATURE = 3, /* temperature T, K */
    CSOLVER_PROP_MASS_FLOW = 4    /* mass flow mDot, kg/s */
} CSolverPropId;

/*
 * The state points GetStatePoints writes: entry n of its array is the point
 * numbered n here, for every system configuration. Points a configuration does
 * not have hold -1e100 (enthalpy, pressure) or 0 (temperature, mass flow).
 * "MT" is the medium-temperature, "LT" the low-temperature and "IT" the
 * intermediate (air-conditioning or parallel) part of the plant.
 */
typedef enum CSolverPoint {
    CSOLVER_POINT_NONE = -1,              /* no point: a caller's "not in the list" */
    CSOLVER_POINT_SUCTION = 0,            /* MT compressor suction */
    CSOLVER_POINT_DISCHARGE = 1,          /* MT compressor discharge */
    CSOLVER_POINT_DISCHARGE_LINE = 2,     /* MT discharge line */
    CSOLVER_POINT_MIXED_DISCHARGE = 3,    /* discharge after the IT gas joins, heat-recovery inlet */
    CSOLVER_POINT_GAS_COOLER_IN = 4,      /* after heat recovery, gas-cooler inlet */
    CSOLVER_POINT_GAS_COOLER_OUT = 5,     /* gas-cooler outlet */
    CSOLVER_POINT_HP_VALVE_IN = 6,        /* high-pressure valve inlet */
    CSOLVER_POINT_RECEIVER_IN = 7,        /* receiver inlet, after the high-pressure valve */
    CSOLVER_POINT_RECEIVER_LIQUID = 8,    /* receiver liquid */
    CSOLVER_POINT_RECEIVER_VAPOUR = 9,    /* receiver vapour */
    CSOLVER_POINT_BYPASS_OUT = 10,        /* receiver vapour to the MT suction, after the bypass valve */
    CSOLVER_POINT_LIQUID_LINE = 11,       /* liquid after the subcooling of the liquid line */
    CSOLVER_POINT_MT_EVAP_IN = 12,        /* MT evaporator inlet */
    CSOLVER_POINT_MT_EVAP_OUT = 13,       /* MT evaporator outlet */
    CSOLVER_POINT_MT_SUCTION_LINE = 14,   /* MT gas after the non-useful superheat */
    CSOLVER_POINT_LIQUID_INJECTION = 15,  /* liquid injected into the MT suction */
    CSOLVER_POINT_ECON_INJ_IN = 16,       /* economiser injection side, after its valve */
    CSOLVER_POINT_ECON_INJ_OUT = 17,      /* economiser injection side outlet */
    CSOLVER_POINT_INJECTION_LINE = 18,    /* injection line to the MT compressors */
    CSOLVER_POINT_FLASH_INJECTION = 19,   /* flash-tank vapour to the injection ports */
    CSOLVER_POINT_AC_EVAP_IN = 20,        /* air-conditioning evaporator inlet */
    CSOLVER_POINT_AC_EVAP_OUT = 21,       /* air-conditioning evaporator outlet */
    CSOLVER_POINT_IT_SUCTION = 22,        /* IT compressor suction */
    CSOLVER_POINT_IT_DISCHARGE = 23,      /* IT compressor discharge */
    CSOLVER_POINT_LT_LIQUID = 24,         /* liquid line to the LT evaporators */
    CSOLVER_POINT_LT_EVAP_IN = 25,        /* LT evaporator inlet */
    CSOLVER_POINT_LT_EVAP_OUT = 26,       /* LT evaporator outlet */
    CSOLVER_POINT_LT_SUCTION = 27,        /* LT compressor suction, after its suction heat exchanger */
    CSOLVER_POINT_LT_DISCHARGE = 28,      /* LT compressor discharge */
    CSOLVER_POINT_LT_DISCHARGE_LINE = 29, /* LT discharge line */
    CSOLVER_POINT_LT_TO_MT_SUCTION = 30,  /* LT discharge after the desuperheater, into the MT suction */
    CSOLVER_POINT_LT_INJECTION_IN = 31,   /* LT injection line: three points that carry no flow */
    CSOLVER_POINT_LT_INJECTION_MID = 32,
    CSOLVER_POINT_LT_INJECTION_OUT = 33,
    CSOLVER_POINT_LT_LIQUID_INJECTION = 34, /* liquid that desuperheats the LT discharge */
    CSOLVER_POINT_LT_SUCTION_LINE = 35,     /* LT gas after the non-useful superheat */
    CSOLVER_POINT_MT_WITH_LT = 36,          /* MT evaporator gas mixed with the LT discharge */
    CSOLVER_NAMED_POINT_COUNT = 37          /* points 37 to 49 are never filled */
} CSolverPoint;

/* Bits of the warning mask GetResults writes: bit k (value 2 to the power k)
 * is set while warning k is active for the stage. */
typedef enum CSolverWarningBit {
    CSOLVER_WARNING_CAP_TOO_LOW = 0,
    CSOLVER_WARNING_TC_NOT_FOUND = 1,
    CSOLVER_WARNING_TE_NOT_FOUND = 2,
    CSOLVER_WARNING_FLASH_GAS = 3,
    CSOLVER_WARNING_ETA_T_CORRECTED = 4,
    CSOLVER_WARNING_OUT_OF_ENVELOPE = 5, /* GetResults returns 11 */
    CSOLVER_WARNING_SUPERHEAT_TOO_LOW = 6,
    CSOLVER_WARNING_PACK_ON_OFF = 7, /* the pack cycles on and off */
    CSOLVER_WARNING_INJ_PRESSURE_LIMITED = 8,
    CSOLVER_WARNING_RESULTS_ACCURACY = 9,
    CSOLVER_WARNING_FLASH_TANK_PRESSURE_LIMITED = 10,
    CSOLVER_WARNING_T_DISC_TOO_HIGH = 11,
    CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED = 12,
    CSOLVER_WARNING_BIT_COUNT = 13 /* bits 13 and above never reach a caller */
} CSolverWarningBit;

/* Capacity mode of the required capacities QeReqLT and QeReqMT: any value below
 * -0.1 W gives no load but asks for the pack's full-capacity or capacity-range
 * results. */
typedef enum CSolverCapacityMode { CSOLVER_CAPACITY_RANGE = -1 } CSolverCapacityMode;

/* An input left to the solver: an ambient temperature Tamb (with a fixed
 * gas-cooler pressure: the highest ambient of full capacity is searched), an IT
 * load QeReqIT, a heat-recovery outlet TMtHrOut (no heat recovery) or a
 * condensing-unit frequency CU_VarSpeedLt or CU_VarSpeedMt. */
typedef enum CSolverUnsetInput { CSOLVER_NOT_GIVEN = -1 } CSolverUnsetInput;

/* Pressure mode of PgcFixed: at or below 1000 Pa it picks a control law instead
 * of fixing the gas-cooler pressure. The booster systems use the optimum-COP law
 * for both; the condensing unit lets its own control decide. */
typedef enum CSolverPressureMode {
    CSOLVER_PGC_SYSTEM_LAW = -1, /* injection systems: their own polynomial and optimum law */
    CSOLVER_PGC_OPTIMUM_COP = -2 /* injection systems: the default polynomial and the general law */
} CSolverPressureMode;

/* Number of calculation constants exchanged by GetCurrentConstants and Calculate. */
#define CSOLVER_CONSTANT_COUNT 24
/* Most state points GetStatePoints writes. */
#define CSOLVER_MAX_STATE_POINTS 50

/*
 * Input record of one calculation: 32 doubles, one flag byte and 7 bytes of
 * padding, 264 bytes, little-endian. Units: K, Pa, W, K for differences, Hz.
 *
 * Calculate refuses a record (status 10 where a pressure level is wrong, else
 * 1) and calculates nothing unless every number is finite and within its
 * range: temperature differences (superheats, subcooling, approaches,
 * desuperheating) 0 to 200 K, the economiser pinch 0 to 50 K, EtaSubcooler 0
 * to 1; loads at most 1e10 W; absolute temperatures above 0 K; the ambient,
 * where given, T_tc_min, a heat-recovery outlet and a discharge limit at most
 * 473.15 K, the condensing unit's ambient at least 73.15 K; T_sc_min and
 * T_sc_max within the refrigerant's saturation range; T_tc_min at most the
 * refrigerant's critical temperature (304.21 K for R744; up to 0.005 K above
 * it, a value shown rounded) unless a fixed gas-cooler pressure is asked;
 * frequencies at most 500 Hz; pressures at most 2e8 Pa. Evaporating and receiver temperatures
 * lie within the saturation range where the plant has that level (TeLT not
 * above TeMT), a fixed gas-cooler pressure, a gas-cooler pressure limit the
 * control law holds to and the flash tank's pressure limit above the MT
 * evaporating pressure. The injection systems' own law (PgcFixed at or below
 * 1000 Pa, other than -2) ramps the pressure up from T_sc_max to T_tc_min and
 * needs T_tc_min above T_sc_max; a PgcFixed within a relative 1e-12 of -2
 * counts as -2. Values that
 * mean "not given", "off" or "no limit" (see the fields) are not checked.
 */
typedef struct CSolverCycleInputs {
    double TeLT;             /* LT evaporating temperature, K (not above TeMT) */
    double TeMT;             /* MT evaporating temperature, K */
    double TeAC;             /* IT evaporating temperature, K */
    double Tinterm;          /* intermediate (receiver) temperature, K */
    double Tamb;             /* ambient temperature, K (boosters at or below 173.15, injection 200: not given) */
    double QeReqLT;          /* LT required capacity, W (CSolverCapacityMode) */
    double QeReqMT;          /* MT required capacity, W (CSolverCapacityMode) */
    double QeReqIT;          /* IT load, W; parallel types: share of the flash gas, 0 to 1 (-1 not given) */
    double DTshLT;           /* LT useful superheat, K */
    double DTshLT_add;       /* LT non-useful superheat, K */
    double DTshMT;           /* MT useful superheat, K */
    double DTshMT_add;       /* MT non-useful superheat, K */
    double DTshIT;           /* IT useful superheat, K */
    double DTshIT_add;       /* IT non-useful superheat, K */
    double PMaxReceiver;     /* highest receiver pressure, Pa (at or below 0: none) */
    double PMaxGasCooler;    /* highest gas-cooler pressure, Pa (optimum-COP law: at or below 1e5 none) */
    double PgcFixed;         /* gas-cooler pressure request, Pa (CSolverPressureMode) */
    double T_sc_min;         /* lowest condensing temperature, subcritical, K */
    double T_sc_max;         /* highest gas-cooler outlet temperature, subcritical, K */
    double T_tc_min;         /* lowest gas-cooler outlet temperature, transcritical, K */
    double DTsc;             /* subcooling, subcritical, K */
    double DT_amb_sc;        /* condensing temperature above ambient, subcritical, K */
    double DT_amb_tc;        /* gas-cooler outlet above ambient, transcritical, K */
    double DTltDesupMax;     /* LT desuperheating, K */
    double TMtHrOut;         /* MT heat recovery outlet temperature, K (above 100 K: active) */
    double EtaSubcooler;     /* LT suction heat exchanger efficiency, - */
    double DTshSubcooler;    /* LT suction heat exchanger superheat, K */
    double DTpinchEcon;      /* economiser pinch, K */
    double DTshEvi;          /* superheat at the injection port, K */
    double TDiscMax;         /* highest discharge temperature, K (at or below 0: none) */
    double CU_VarSpeedLt;    /* condensing unit LT compressor frequency, Hz (at or below 0: not given) */
    double CU_VarSpeedMt;    /* condensing unit MT compressor frequency, Hz (at or below 0: not given) */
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
GLACIMO_STATIC_ASSERT(offsetof(CSolverCycleInputs, CU_FixedSpeedMt) == 256, "CU_FixedSpeedMt at 256");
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
GLACIMO_SOLVER_API int32_t Calculate(int32_t projId, const CSolverCycleInputs* CalcInputs, int32_t n,
                                     const double* constants);

/* Asks a running calculation of the project to stop. */
GLACIMO_SOLVER_API int32_t CancelCalculation(int32_t projId);

/* Copies one stage of one result level (CSolverResultLevel) of
 * the last calculation. Per-compressor lists get at most nComp entries, the fan
 * list at most nFan. 11 after all outputs were written when a compressor left
 * its envelope. */
GLACIMO_SOLVER_API int32_t GetResults(int32_t projId, int32_t stage, int32_t propLevel, double* Qe, double* QComp,
                                      double* WComp, double* WFan, double* Current, double* COP, double* f_Q,
                                      double* PackCompCap, double* runTime, double* Tamb, double* QeMin,
                                      int32_t* Warnings, int32_t nComp, int32_t* CompStatus, double* CompSpeed,
                                      double* CompCap, int32_t nFan, double* FanSpeed);

/* Copies up to numStatePoints (at most 50) values of one state-point quantity
 * (propId, CSolverPropId) of one result level (CSolverResultLevel); entry n is
 * point n of CSolverPoint. 4 for an unknown propId. */
GLACIMO_SOLVER_API int32_t GetStatePoints(int32_t projId, int32_t propId, int32_t propLevel, int32_t numStatePoints,
                                          double* statePoint);

#ifdef __cplusplus
}
#endif

#endif /* GLACIMO_CYCLE_SOLVER_H */
