/*
 * Turns a cycle or a climate location into the ordered list of jobs to calculate.
 */
#include "shell/CalculationJobs.h"

#include "foundation/climate/ClimateTable.h"

namespace glacimo::shell {

QVector<WENLO::calc_types> seasonal_jobs(const ClimateLocation& location)
{
    QVector<WENLO::calc_types> jobs;
    for (std::size_t i = 0; i < location.bins.size(); ++i) {
        const int bin = static_cast<int>(i);
        if (location.bins[i].day_hours > 0 && bin <= 12)
            jobs.push_back(WENLO::weather_bin_job(bin, false));
        // Bin 12 gives 2 * 12 + 1 = 25 and passes; bin 13 gives 27 and does not, so nights stop at
        // the same bin as days.
        if (location.bins[i].night_hours > 0 && 2 * bin + 1 <= 25)
            jobs.push_back(WENLO::weather_bin_job(bin, true));
    }
    return jobs;
}

QVector<WENLO::calc_types> design_jobs(CSolverCycle cycle)
{
    QVector<WENLO::calc_types> jobs{WENLO::CYCLE_CALCULATION};
    if (cycle == COND_UNIT_QVI)
        jobs << WENLO::MIN_MT_CAPACITY << WENLO::MAX_MT_CAPACITY << WENLO::SPECIFIC_CAPACITY;
    return jobs;
}

} // namespace glacimo::shell
