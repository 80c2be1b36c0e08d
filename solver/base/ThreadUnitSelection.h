#pragma once
//! The display unit chosen for each quantity the solver shows, per thread.
//!
//! The solver calculates in SI; the display units only shape what value
//! objects report. Every thread starts with no selection (unit 0 everywhere,
//! so conversions fail with the failed-conversion sentinel) until it calls
//! InitThreadUnits, which gives it the default display units.

#include "base/ConversionRegistry.h"

#include <array>
#include <cstddef>

namespace glacimo {

//! The quantities that have a display unit.
enum class TDisplayQuantity : std::size_t {
    Temperature,
    TemperatureDiff,
    Pressure,
    PressureDiff,
    Power,
    CoolingCapacity,
    HeatingCapacity,
    HeatFlowRate,
    Mass,
    Volume,
    VolumeFlow,
    Area,
};
inline constexpr std::size_t DisplayQuantityCount = 12;

//! One thread's selection: per quantity the SI unit of the solver's values and
//! the selected display unit.
struct TThreadUnitSelection {
    bool Initialized = false;
    std::array<TConvType, DisplayQuantityCount> SIUnit{};
    std::array<TConvType, DisplayQuantityCount> Selected{};

    TConvType SI(TDisplayQuantity q) const { return SIUnit[static_cast<std::size_t>(q)]; }
    TConvType Display(TDisplayQuantity q) const { return Selected[static_cast<std::size_t>(q)]; }
};

//! The calling thread's selection.
const TThreadUnitSelection& ThreadUnitSelection();

//! Sets up the calling thread's selection with the default display units
//! (registering the standard units first if no thread has yet). Does nothing
//! when the thread's selection is already set up.
void InitThreadUnits();

} // namespace glacimo
