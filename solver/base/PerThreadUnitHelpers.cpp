//! Per-quantity conversions between SI and the calling thread's display unit.
//! Errors never leave these functions: a failed conversion gives the
//! FailedConversion sentinel, a failed symbol lookup "-".

#include "base/PerThreadUnitHelpers.h"

#include "base/Sentinels.h"
#include "base/ThreadUnitSelection.h"

namespace glacimo {
namespace {

using Q = TDisplayQuantity;

// Looks up the quantity's SI and display units in the calling thread's selection and converts from
// the first to the second. With the default pressure units, 250000 Pa gives 2.5 bar. The result
// depends on the calling thread, so a value that will be converted back must go through ToSI under
// the same selection.
double FromSI(Q q, double value)
{
    try {
        // The lookup belongs inside the try block, because a thread whose selection was never set
        // up has to end in the sentinel too.
        const TThreadUnitSelection& s = ThreadUnitSelection();
        return ConvertValue(value, s.SI(q), s.Display(q));
    } catch (...) {
        // The sentinel is a finite double, so std::isfinite does not reveal a failed conversion; a
        // caller has to compare with FailedConversion before calculating with the result.
        return FailedConversion;
    }
}

// Mirror of FromSI with the two units swapped: the input is read in the thread's display unit, so
// 2.5 with bar selected gives 250000 Pa.
double ToSI(Q q, double value)
{
    try {
        const TThreadUnitSelection& s = ThreadUnitSelection();
        return ConvertValue(value, s.Display(q), s.SI(q));
    } catch (...) {
        return FailedConversion;
    }
}

std::string UnitStr(Q q)
{
    try {
        return ConvTypeUnitStr(ThreadUnitSelection().Display(q), false);
    } catch (...) {
        return "-";
    }
}

} // namespace

// An absolute temperature, where the conversion includes the zero offset: 293.15 K is 20 °C.
// Differences must use the TemperatureDiff functions instead.
double TemperatureFromSI(double value)
{
    return FromSI(Q::Temperature, value);
}
double TemperatureToSI(double value)
{
    return ToSI(Q::Temperature, value);
}
std::string TemperatureUnitStr()
{
    return UnitStr(Q::Temperature);
}

// A difference scales without an offset: 10 K is 18 °F, whereas 10 K as an absolute temperature
// would be -441.67 °F.
double TemperatureDiffFromSI(double value)
{
    return FromSI(Q::TemperatureDiff, value);
}
double TemperatureDiffToSI(double value)
{
    return ToSI(Q::TemperatureDiff, value);
}
std::string TemperatureDiffUnitStr()
{
    return UnitStr(Q::TemperatureDiff);
}

double PressureFromSI(double value)
{
    return FromSI(Q::Pressure, value);
}
double PressureToSI(double value)
{
    return ToSI(Q::Pressure, value);
}
std::string PressureUnitStr()
{
    return UnitStr(Q::Pressure);
}

double PressureDiffFromSI(double value)
{
    return FromSI(Q::PressureDiff, value);
}
double PressureDiffToSI(double value)
{
    return ToSI(Q::PressureDiff, value);
}
std::string PressureDiffUnitStr()
{
    return UnitStr(Q::PressureDiff);
}

double PowerFromSI(double value)
{
    return FromSI(Q::Power, value);
}
double PowerToSI(double value)
{
    return ToSI(Q::Power, value);
}
std::string PowerUnitStr()
{
    return UnitStr(Q::Power);
}

// Looks up its units under its own key, not under Power, although both are in W in SI.
double CoolingCapacityFromSI(double value)
{
    return FromSI(Q::CoolingCapacity, value);
}
double CoolingCapacityToSI(double value)
{
    return ToSI(Q::CoolingCapacity, value);
}
std::string CoolingCapacityUnitStr()
{
    return UnitStr(Q::CoolingCapacity);
}

double HeatingCapacityFromSI(double value)
{
    return FromSI(Q::HeatingCapacity, value);
}
double HeatingCapacityToSI(double value)
{
    return ToSI(Q::HeatingCapacity, value);
}
std::string HeatingCapacityUnitStr()
{
    return UnitStr(Q::HeatingCapacity);
}

double HeatFlowRateFromSI(double value)
{
    return FromSI(Q::HeatFlowRate, value);
}
double HeatFlowRateToSI(double value)
{
    return ToSI(Q::HeatFlowRate, value);
}
std::string HeatFlowRateUnitStr()
{
    return UnitStr(Q::HeatFlowRate);
}

double MassFromSI(double value)
{
    return FromSI(Q::Mass, value);
}
double MassToSI(double value)
{
    return ToSI(Q::Mass, value);
}

double VolumeFromSI(double value)
{
    return FromSI(Q::Volume, value);
}
double VolumeToSI(double value)
{
    return ToSI(Q::Volume, value);
}
std::string VolumeUnitStr()
{
    return UnitStr(Q::Volume);
}

// With the default display unit, 0.5 m³/s gives 1800 m³/h.
double VolumeFlowFromSI(double value)
{
    return FromSI(Q::VolumeFlow, value);
}
double VolumeFlowToSI(double value)
{
    return ToSI(Q::VolumeFlow, value);
}
std::string VolumeFlowUnitStr()
{
    return UnitStr(Q::VolumeFlow);
}

double AreaFromSI(double value)
{
    return FromSI(Q::Area, value);
}
double AreaToSI(double value)
{
    return ToSI(Q::Area, value);
}
std::string AreaUnitStr()
{
    return UnitStr(Q::Area);
}

// A value per kelvin is converted as a ratio: mass over mass (the identity, as
// a percentage has no unit) per temperature difference. 1 %/K is 5/9 %/°F.
double PctPerTemperatureDiffFromSI(double value)
{
    try {
        const TThreadUnitSelection& s = ThreadUnitSelection();
        const TConvType kg = s.SI(Q::Mass);
        // The source ratio comes first, then the target ratio. Only the denominator changes unit,
        // so 9 %/K becomes 5 %/°F.
        return ConvertCompound(value, kg, s.SI(Q::TemperatureDiff), kg, s.Display(Q::TemperatureDiff));
    } catch (...) {
        return FailedConversion;
    }
}

double PctPerTemperatureDiffToSI(double value)
{
    try {
        const TThreadUnitSelection& s = ThreadUnitSelection();
        const TConvType kg = s.SI(Q::Mass);
        // The denominators trade places compared with the FromSI direction: 5 %/°F becomes 9 %/K.
        return ConvertCompound(value, kg, s.Display(Q::TemperatureDiff), kg, s.SI(Q::TemperatureDiff));
    } catch (...) {
        return FailedConversion;
    }
}

std::string PctPerTemperatureDiffUnitStr()
{
    try {
        // UnitStr is not used here because it would turn an error into "-" and the result into
        // "%/-"; with the lookup made directly, a failure gives a plain "-".
        return "%/" + ConvTypeUnitStr(ThreadUnitSelection().Display(Q::TemperatureDiff), false);
    } catch (...) {
        return "-";
    }
}

} // namespace glacimo
