#include "calculation/control/JobRecords.h"

#include <algorithm>
#include <cmath>

glacimo::desktop::CSolverCycleInputs default_cycle_inputs()
{
    glacimo::desktop::CSolverCycleInputs in;
    in.TeLT = 238.15;
    in.TeMT = 263.15;
    in.TeAC = 267.15;
    in.Tinterm = 269.15;
    in.Tamb = 303.15;
    in.QeReqLT = 9000.0;
    in.QeReqMT = 9000.0;
    in.QeReqIT = 0.0;
    in.DTshLT = in.DTshLT_add = in.DTshMT = in.DTshMT_add = in.DTshIT = in.DTshIT_add = 5.0;
    in.PMaxReceiver = 4000000.0;
    in.PMaxGasCooler = 12000000.0;
    in.PgcFixed = 0.0;
    in.T_sc_min = 283.15;
    in.T_sc_max = 299.15;
    in.T_tc_min = 302.15;
    in.DTsc = 2.0;
    in.DT_amb_sc = 7.0;
    in.DT_amb_tc = 2.0;
    in.DTltDesupMax = 0.0;
    in.TMtHrOut = 0.0;
    in.EtaSubcooler = 0.0;
    in.DTshSubcooler = 0.0;
    in.DTpinchEcon = 5.0;
    in.DTshEvi = 5.0;
    in.TDiscMax = 0.0;
    in.CU_VarSpeedLt = 50.0;
    in.CU_VarSpeedMt = 50.0;
    in.CU_FixedSpeedMt = 1;
    return in;
}

LoadFactors load_factors(double Tambient_K, double Tdesign_K, double Tlimit_K, double g_lt, double g_mt, double g_ac,
                         double night_factor)
{
    const double x = std::max(Tlimit_K, Tambient_K) - Tdesign_K;
    LoadFactors factors;
    factors.day_lt = std::pow(1.0 + g_lt, x);
    factors.day_mt = std::pow(1.0 + g_mt, x);
    factors.day_ac = std::pow(1.0 + g_ac, x);
    factors.night = night_factor;
    return factors;
}

namespace {

//! The speed asked of a condensing unit for its largest capacity: above the
//! top of every unit's range, which the unit's rating limits to its own top.
//! Units: Hz.
constexpr double kLargestSpeed_Hz = 100.0;

//! A load scaled by `factor`; markers (not positive) are the solver's codes.
void scale_load(double& load_W, double factor)
{
    if (load_W > 0.0)
        load_W *= factor;
}

} // namespace

void scale_to_weather_bin(glacimo::desktop::CSolverCycleInputs& inputs, WENLO::calc_types type, double Tbin_K,
                          const LoadFactors& factors, bool it_is_share)
{
    const bool night = (static_cast<int>(type) % 2) == 1;
    const double night_factor = night ? factors.night : 1.0;
    scale_load(inputs.QeReqLT, factors.day_lt * night_factor);
    scale_load(inputs.QeReqMT, factors.day_mt * night_factor);
    if (!it_is_share)
        scale_load(inputs.QeReqIT, factors.day_ac * night_factor);
    inputs.Tamb = Tbin_K;
}

void adapt_to_job(glacimo::desktop::CSolverCycleInputs& inputs, WENLO::calc_types type, bool condensing_unit)
{
    switch (type) {
    case WENLO::MIN_MT_CAPACITY:
        inputs.QeReqMT = CSOLVER_CAPACITY_RANGE;
        inputs.CU_VarSpeedMt = CSOLVER_NOT_GIVEN;
        inputs.QeReqLT = CSOLVER_CAPACITY_RANGE;
        inputs.CU_VarSpeedLt = CSOLVER_NOT_GIVEN;
        inputs.CU_FixedSpeedMt = 0;
        break;
    case WENLO::MAX_MT_CAPACITY:
        // Both stages at their largest capacity, as the least capacity has
        // both at their least: the LT units too at their top speed (a
        // fixed-speed LT unit has its one capacity in both).
        inputs.QeReqMT = CSOLVER_CAPACITY_RANGE;
        inputs.QeReqLT = CSOLVER_CAPACITY_RANGE;
        inputs.CU_FixedSpeedMt = 1;
        inputs.CU_VarSpeedMt = kLargestSpeed_Hz;
        inputs.CU_VarSpeedLt = kLargestSpeed_Hz;
        break;
    case WENLO::SPECIFIC_CAPACITY:
        inputs.QeReqLT = CSOLVER_CAPACITY_RANGE;
        inputs.QeReqMT = CSOLVER_CAPACITY_RANGE;
        break;
    default: break;
    }
    if (condensing_unit && type != WENLO::SPECIFIC_CAPACITY) {
        inputs.PgcFixed = CSOLVER_PGC_SYSTEM_LAW;
        inputs.TMtHrOut = CSOLVER_NOT_GIVEN;
    }
}
