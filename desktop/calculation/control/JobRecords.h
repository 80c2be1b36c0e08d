#pragma once
// How one job's solver record follows from the form's record: the weather
// bins' load scaling and the special capacity jobs of the condensing unit.
// Plain functions of the records, without widgets.

#include "foundation/names/CalcTypes.h"
#include "foundation/solver/SolverRecords.h"

//! The record before the form is read: the values a field keeps when the
//! form does not give it.
glacimo::desktop::CSolverCycleInputs default_cycle_inputs();

//! Day load factors of the three stages and the night factor of one ambient
//! temperature.
struct LoadFactors {
    double day_lt = 1.0;
    double day_mt = 1.0;
    double day_ac = 1.0;
    double night = 1.0;
};

//! The load factors at `Tambient_K`: (1 + g)^x per stage with
//! x = max(Tlimit, Tambient) - Tdesign (K) and g the day-load variation as a
//! fraction per K, so the day load stays at its limit value below the limit
//! temperature and every factor is 1 at the design temperature.
LoadFactors load_factors(double Tambient_K, double Tdesign_K, double Tlimit_K, double g_lt, double g_mt, double g_ac,
                         double night_factor);

//! Scales the record's loads to weather bin job `type` (0 to 25) at the bin
//! temperature: the positive loads by the day factors, for a night job also
//! by the night factor, and sets Tamb. A negative marker (the maximum-capacity
//! control's -1) stays as it is, and so does QeReqIT when it holds the
//! parallel-compression share (`it_is_share`), which is a fraction, not a load.
void scale_to_weather_bin(glacimo::desktop::CSolverCycleInputs& inputs, WENLO::calc_types type, double Tbin_K,
                          const LoadFactors& factors, bool it_is_share);

//! Adapts the record to a design-point job type (27 to 32): the minimum and
//! maximum MT capacity jobs and the fixed-capacity job; for the condensing
//! unit (`condensing_unit`) every job but 32 runs with optimum-COP control
//! and without heat reclaim.
void adapt_to_job(glacimo::desktop::CSolverCycleInputs& inputs, WENLO::calc_types type, bool condensing_unit);
