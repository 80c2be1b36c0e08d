#include "shell/PressureLevels.h"

namespace glacimo::shell {

namespace {

//! Where PgcFixed fixes the gas-cooler pressure rather than picking a law:
//! above 10 bar for the boosters, above 1000 Pa for the injection systems,
//! as the solver's exports document. Units: Pa.
constexpr double kBoosterFixedPressureAbove_Pa = 10e5;
constexpr double kInjectionFixedPressureAbove_Pa = 1000.0;
//! A gas-cooler limit of 1 bar or less is none to the optimum-COP law.
//! Units: Pa.
constexpr double kOptimumCopNoLimitUpTo_Pa = 1e5;

} // namespace

std::vector<PressureLevelConflict> pressure_level_conflicts(const glacimo::desktop::CSolverCycleInputs& inputs,
                                                            CSolverCycle cycle, double evaporating_Pa)
{
    std::vector<PressureLevelConflict> conflicts;
    const bool booster = cycle == STANDARD_BOOSTER || cycle == BOOSTER_PARALLEL;
    const bool injection = cycle == TAVRIN_QVI_ECO || cycle == TAVRIN_QVI_FLASHTANK;
    if (!booster && !injection)
        return conflicts;
    const bool fixed = inputs.PgcFixed > (booster ? kBoosterFixedPressureAbove_Pa : kInjectionFixedPressureAbove_Pa);
    // The general optimum-COP law holds to a limit above 1 bar, the
    // injection systems' own law to any.
    const bool own_law = injection && inputs.PgcFixed != CSOLVER_PGC_OPTIMUM_COP;
    const bool limit_held = !fixed && (own_law || inputs.PMaxGasCooler > kOptimumCopNoLimitUpTo_Pa);
    if (limit_held && !(inputs.PMaxGasCooler > evaporating_Pa))
        conflicts.push_back(PressureLevelConflict::GasCoolerLimit);
    if (cycle == TAVRIN_QVI_FLASHTANK && inputs.PMaxReceiver > 0.0 && !(inputs.PMaxReceiver > evaporating_Pa))
        conflicts.push_back(PressureLevelConflict::FlashTankLimit);
    if (fixed && !(inputs.PgcFixed > evaporating_Pa))
        conflicts.push_back(PressureLevelConflict::FixedPressure);
    return conflicts;
}

} // namespace glacimo::shell
