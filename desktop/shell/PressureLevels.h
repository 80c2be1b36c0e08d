#pragma once
// The pressures of the form that the plant holds to and that must lie above
// the MT evaporating pressure, as the solver judges them: the gas-cooler
// pressure limit (less its safety margin) where the control law holds to
// it, the flash tank's pressure limit (less its margin) where the flash tank
// holds its pressure there, and a fixed gas-cooler pressure.

#include "foundation/solver/SolverRecords.h"

#include <vector>

namespace glacimo::shell {

//! A pressure of the record at or below the MT evaporating pressure.
enum class PressureLevelConflict {
    GasCoolerLimit, //!< PMaxGasCooler, under a law that holds to it
    FlashTankLimit, //!< PMaxReceiver, in the flash-tank configuration
    FixedPressure,  //!< PgcFixed, where it fixes the gas-cooler pressure
};

//! The pressures of `inputs` for configuration `cycle` that lie at or below
//! `evaporating_Pa`, the MT evaporating pressure, in the order above.
std::vector<PressureLevelConflict> pressure_level_conflicts(const glacimo::desktop::CSolverCycleInputs& inputs,
                                                            CSolverCycle cycle, double evaporating_Pa);

} // namespace glacimo::shell
