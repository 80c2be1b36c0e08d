/*
 * Builds ambient states from a single temperature and converts a kelvin state to Celsius field by
 * field.
 */
#include "base/DischargeSideTypes.h"

#include "base/UnitConversions.h"

namespace glacimo {

TkemDischargeSideAmb InitDischargeSideAmb(double T_C)
{
    TkemDischargeSideAmb amb;
    amb.SetConstTemp(T_C);
    return amb;
}

TkemDischargeSideAmbK InitDischargeSideAmbK(double T_K)
{
    TkemDischargeSideAmbK amb;
    amb.SetConstTemp(T_K);
    return amb;
}

TkemDischargeSideAmb InCelsius(const TkemDischargeSideAmbK& Amb)
{
    TkemDischargeSideAmb amb;
    amb.TAmb = KelvinToCelsius(Amb.TAmb);
    amb.Tdry = KelvinToCelsius(Amb.Tdry);
    amb.Twb = KelvinToCelsius(Amb.Twb);
    // Relative humidity is a percentage, not a temperature, so it is copied unconverted.
    amb.RH = Amb.RH;
    amb.TDayMean = KelvinToCelsius(Amb.TDayMean);
    return amb;
}

} // namespace glacimo
