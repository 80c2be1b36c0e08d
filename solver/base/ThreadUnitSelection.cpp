//! Per-thread display-unit selection.

#include "base/ThreadUnitSelection.h"

#include "base/StandardUnits.h"

namespace glacimo {
namespace {

// Each thread has its own copy, so access needs no lock and one thread's set-up does not show in
// another.
thread_local TThreadUnitSelection tSelection;

// One row holds the family and unit names that StandardConvType looks up for a quantity.
struct TQuantityUnits {
    TDisplayQuantity Quantity;
    const char* Family;
    const char* SIUnit;
    const char* DisplayFamily;
    const char* DisplayUnit;
};

//! Per quantity: the SI unit of the solver's values and the default display unit.
const TQuantityUnits kDefaults[] = {
    {TDisplayQuantity::Temperature, "Temperature", "Kelvin", "Temperature", "degree Celsius"},
    {TDisplayQuantity::TemperatureDiff, "Temperature difference", "Kelvin", "Temperature difference", "Kelvin"},
    {TDisplayQuantity::Pressure, "Pressure", "Pascal", "Pressure", "Bar"},
    {TDisplayQuantity::PressureDiff, "Pressure", "Pascal", "Pressure", "Bar"},
    {TDisplayQuantity::Power, "Power", "Watt", "Power", "Kilowatt"},
    {TDisplayQuantity::CoolingCapacity, "Heat flow rate", "Watt", "Heat flow rate", "Kilowatt"},
    {TDisplayQuantity::HeatingCapacity, "Heat flow rate", "Watt", "Heat flow rate", "Kilowatt"},
    {TDisplayQuantity::HeatFlowRate, "Heat flow rate", "Watt", "Heat flow rate", "Kilowatt"},
    {TDisplayQuantity::Mass, "Mass", "Kilograms", "Mass", "Kilograms"},
    {TDisplayQuantity::Volume, "Volume", "Cubic meters", "Volume", "Cubic meters"},
    {TDisplayQuantity::VolumeFlow, "Volume flow", "Cubic meter per second", "Volume flow", "Cubic meter per hour"},
    {TDisplayQuantity::Area, "Area", "Square meters", "Area", "Square meters"},
};
// Checks the number of rows only; a quantity listed twice in place of another would still pass.
static_assert(sizeof kDefaults / sizeof kDefaults[0] == DisplayQuantityCount);

} // namespace

const TThreadUnitSelection& ThreadUnitSelection()
{
    // The reference is to the thread's live object, so one obtained before InitThreadUnits shows
    // the new units afterwards.
    return tSelection;
}

void InitThreadUnits()
{
    if (tSelection.Initialized)
        return;
    RegisterStandardUnits();
    // Filled aside and copied whole at the end, so an exception on the way would leave the
    // thread's selection unset.
    TThreadUnitSelection selection;
    for (const TQuantityUnits& q : kDefaults) {
        // The index comes from the row's quantity, so row order does not matter: VolumeFlow is 10,
        // giving cubic meter per second in SIUnit[10] and cubic meter per hour in Selected[10].
        const auto i = static_cast<std::size_t>(q.Quantity);
        selection.SIUnit[i] = StandardConvType(q.Family, q.SIUnit);
        selection.Selected[i] = StandardConvType(q.DisplayFamily, q.DisplayUnit);
    }
    selection.Initialized = true;
    tSelection = selection;
}

} // namespace glacimo
