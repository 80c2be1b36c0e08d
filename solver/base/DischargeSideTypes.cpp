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
    amb.TAmb = Amb.TAmb - T0C;
    amb.Tdry = Amb.Tdry - T0C;
    amb.Twb = Amb.Twb - T0C;
    amb.RH = Amb.RH;
    amb.TDayMean = Amb.TDayMean - T0C;
    return amb;
}

} // namespace glacimo
