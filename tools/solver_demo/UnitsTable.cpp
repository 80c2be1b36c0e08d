// Units table of the demo: one row per displayed quantity.

#include "UnitsTable.h"

#include "TextColumns.h"

#include "base/ConversionRegistry.h"
#include "base/PerThreadUnitHelpers.h"
#include "base/StandardUnits.h"
#include "base/ThreadUnitSelection.h"

#include <cstdio>
#include <string>

namespace glacimo::demo {
namespace {

// One table row. The value is held in SI and shown three ways: as it stands with siSymbol, through
// the toDisplay and displaySymbol pair, and through a registry lookup. The names in family, siUnit
// and usUnit are lookup keys for StandardConvType, so their spelling must match the registered
// names.
struct Row {
    const char* quantity;
    double si;
    const char* siSymbol;
    double (*toDisplay)(double);
    std::string (*displaySymbol)();
    const char* family; // for the US customary column
    const char* siUnit;
    const char* usUnit;
};

// Formats by significant digits, not decimals. The digit count also decides when an exponent
// appears: 9e6 prints as 9000000 with 10 digits but as 9e+06 with the default 6.
std::string Number(double value, int digits = 6)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
    return buffer;
}

//! Mass has no symbol converter of its own: the selected unit's symbol.
std::string MassSymbol()
{
    return ConvTypeUnitStr(ThreadUnitSelection().Display(TDisplayQuantity::Mass), false);
}

// A temperature and a temperature difference need separate families because only the first has an
// offset: 273.15 K is 32 °F, while a difference of 5 K is 9 °F. Pressure has no such offset
// between pascal and psi, so the pressure difference row can share the Pressure family.
const Row kRows[] = {
    {"temperature", 273.15, "K", TemperatureFromSI, TemperatureUnitStr, "Temperature", "Kelvin", "degree Fahrenheit"},
    {"temperature", 308.15, "K", TemperatureFromSI, TemperatureUnitStr, "Temperature", "Kelvin", "degree Fahrenheit"},
    {"temperature difference", 5, "K", TemperatureDiffFromSI, TemperatureDiffUnitStr, "Temperature difference",
     "Kelvin", "degree Fahrenheit"},
    {"pressure", 1e5, "Pa", PressureFromSI, PressureUnitStr, "Pressure", "Pascal", "Pound-force per square inch"},
    {"gas-cooler pressure", 9e6, "Pa", PressureFromSI, PressureUnitStr, "Pressure", "Pascal",
     "Pound-force per square inch"},
    {"pressure difference", 5e4, "Pa", PressureDiffFromSI, PressureDiffUnitStr, "Pressure", "Pascal",
     "Pound-force per square inch"},
    {"power", 2000, "W", PowerFromSI, PowerUnitStr, "Power", "Watt", "Horsepower US"},
    {"cooling capacity", 3516.853, "W", CoolingCapacityFromSI, CoolingCapacityUnitStr, "Heat flow rate", "Watt",
     "Ton of refrigeration"},
    {"heating capacity", 50000, "W", HeatingCapacityFromSI, HeatingCapacityUnitStr, "Heat flow rate", "Watt",
     "British thermal unit per hour"},
    {"heat flow rate", 1000, "W", HeatFlowRateFromSI, HeatFlowRateUnitStr, "Heat flow rate", "Watt",
     "British thermal unit per hour"},
    {"mass", 1, "kg", MassFromSI, MassSymbol, "Mass", "Kilograms", "Pounds"},
    {"volume", 1, "m^3", VolumeFromSI, VolumeUnitStr, "Volume", "Cubic meters", "Fluid gallons"},
    {"volume flow", 1, "m^3/s", VolumeFlowFromSI, VolumeFlowUnitStr, "Volume flow", "Cubic meter per second",
     "Cubic foot per minute"},
    {"area", 1, "m^2", AreaFromSI, AreaUnitStr, "Area", "Square meters", "Square feet"},
};

} // namespace

void PrintUnitsTable()
{
    // Sets up the units of this thread before the rows below call the per-thread conversion and
    // symbol functions.
    InitThreadUnits();
    std::printf("Units: the solver calculates in SI and shows values in display units\n\n");
    std::printf("  %s%s%s%s\n", Pad("quantity", 24).c_str(), Pad("SI value", 18).c_str(),
                Pad("display value", 20).c_str(), "US customary");
    for (const Row& row : kRows) {
        // Looked up once and used twice, for the conversion and for the symbol, so the number and
        // its unit cannot disagree.
        const TConvType us = StandardConvType(row.family, row.usUnit);
        const double usValue = ConvertValue(row.si, StandardConvType(row.family, row.siUnit), us);
        std::printf("  %s%s%s%s\n", Pad(row.quantity, 24).c_str(),
                    Pad(Number(row.si, 10) + " " + row.siSymbol, 18).c_str(),
                    Pad(Number(row.toDisplay(row.si)) + " " + row.displaySymbol(), 20).c_str(),
                    (Number(usValue) + " " + ConvTypeUnitStr(us, false)).c_str());
    }
    // Printed apart from kRows because this quantity is a ratio, and a Row names only one unit on
    // each side. Kilograms stand in the numerator before and after, so they cancel and only the
    // temperature difference is converted: 1 %/K becomes 1/1.8, shown as 0.555556 %/°F.
    std::printf("  %s%s%s%s\n", Pad("percent per kelvin", 24).c_str(), Pad("1 %/K", 18).c_str(),
                Pad(Number(PctPerTemperatureDiffFromSI(1)) + " " + PctPerTemperatureDiffUnitStr(), 20).c_str(),
                (Number(ConvertCompound(1, StandardConvType("Mass", "Kilograms"),
                                        StandardConvType("Temperature difference", "Kelvin"),
                                        StandardConvType("Mass", "Kilograms"),
                                        StandardConvType("Temperature difference", "degree Fahrenheit"))) +
                 " %/°F")
                    .c_str());
    std::printf("\n  %d quantities with %d units are registered.\n\n", StandardFamilyCount, StandardUnitCount);
}

} // namespace glacimo::demo
