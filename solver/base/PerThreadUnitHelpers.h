#pragma once
//! Per-quantity conversions between SI and the calling thread's display unit.
//!
//! FromSI converts an SI value to the display unit, ToSI back; both return
//! FailedConversion (-2e307) on any error, including a thread whose selection
//! was never set up. UnitStr gives the display symbol, "-" on any error.

#include <string>

namespace glacimo {

//! Temperature. SI unit: K (default display °C).
double TemperatureFromSI(double value);
double TemperatureToSI(double value);
std::string TemperatureUnitStr();

//! Temperature difference. SI unit: K (default display K).
double TemperatureDiffFromSI(double value);
double TemperatureDiffToSI(double value);
std::string TemperatureDiffUnitStr();

//! Pressure. SI unit: Pa (default display bar).
double PressureFromSI(double value);
double PressureToSI(double value);
std::string PressureUnitStr();

//! Pressure difference. SI unit: Pa (default display bar).
double PressureDiffFromSI(double value);
double PressureDiffToSI(double value);
std::string PressureDiffUnitStr();

//! Power. SI unit: W (default display kW).
double PowerFromSI(double value);
double PowerToSI(double value);
std::string PowerUnitStr();

//! Cooling capacity. SI unit: W (default display kW).
double CoolingCapacityFromSI(double value);
double CoolingCapacityToSI(double value);
std::string CoolingCapacityUnitStr();

//! Heating capacity. SI unit: W (default display kW).
double HeatingCapacityFromSI(double value);
double HeatingCapacityToSI(double value);
std::string HeatingCapacityUnitStr();

//! Heat flow rate. SI unit: W (default display kW).
double HeatFlowRateFromSI(double value);
double HeatFlowRateToSI(double value);
std::string HeatFlowRateUnitStr();

//! Mass. SI unit: kg (default display kg).
double MassFromSI(double value);
double MassToSI(double value);

//! Volume. SI unit: m³ (default display m³).
double VolumeFromSI(double value);
double VolumeToSI(double value);
std::string VolumeUnitStr();

//! Volume flow. SI unit: m³/s (default display m³/h).
double VolumeFlowFromSI(double value);
double VolumeFlowToSI(double value);
std::string VolumeFlowUnitStr();

//! Area. SI unit: m² (default display m²).
double AreaFromSI(double value);
double AreaToSI(double value);
std::string AreaUnitStr();

//! Percent per temperature difference. SI unit: %/K; uses the temperature
//! difference selection (1 %/K is 5/9 %/°F).
double PctPerTemperatureDiffFromSI(double value);
double PctPerTemperatureDiffToSI(double value);
//! "%/" followed by the temperature difference symbol.
std::string PctPerTemperatureDiffUnitStr();

} // namespace glacimo
