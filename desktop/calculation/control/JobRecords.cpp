#include "calculation/control/JobRecords.h"

#include <algorithm>
#include <cmath>

LoadFactors load_factors(double Tambient_K, double Tdesign_K, double Tlimit_K, double g_lt,
                         double g_mt, double g_ac, double night_factor)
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

//! A load scaled by `factor`; markers (not positive) are the solver's codes.
void scale_load(double &load_W, double factor)
{
    if (load_W > 0.0)
        load_W *= factor;
}

} // namespace

void scale_to_weather_bin(glacimo::desktop::CSolverCycleInputs &inputs, WENLO::calc_types type,
                          double Tbin_K, const LoadFactors &factors, bool it_is_share)
{
    const bool night = (static_cast<int>(type) % 2) == 1;
    const double night_factor = night ? factors.night : 1.0;
    scale_load(inputs.QeReqLT, factors.day_lt * night_factor);
    scale_load(inputs.QeReqMT, factors.day_mt * night_factor);
    if (!it_is_share)
        scale_load(inputs.QeReqIT, factors.day_ac * night_factor);
    inputs.Tamb = Tbin_K;
}

void adapt_to_job(glacimo::desktop::CSolverCycleInputs &inputs, WENLO::calc_types type,
                  bool condensing_unit)
{
    switch (type) {
    case WENLO::MIN_MT_CAPACITY:
        inputs.QeReqMT = -1.0;
        inputs.CU_VarSpeedMt = -1.0;
        inputs.QeReqLT = -1.0;
        inputs.CU_VarSpeedLt = -1.0;
        inputs.CU_FixedSpeedMt = 0;
        break;
    case WENLO::MAX_MT_CAPACITY:
        inputs.QeReqMT = -1.0;
        inputs.CU_FixedSpeedMt = 1;
        inputs.CU_VarSpeedMt = 100.0;
        inputs.CU_VarSpeedLt = -1.0;
        break;
    case WENLO::SPECIFIC_CAPACITY:
        inputs.QeReqLT = -1.0;
        inputs.QeReqMT = -1.0;
        break;
    default:
        break;
    }
    if (condensing_unit && type != WENLO::SPECIFIC_CAPACITY) {
        inputs.PgcFixed = -1.0;
        inputs.TMtHrOut = -1.0;
    }
}
