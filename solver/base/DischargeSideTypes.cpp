#include "base/DischargeSideTypes.h"

namespace glacimo {

void TkemDischargeSideAmb::SetConstTemp(double AValue)
{
    TAmb = AValue;
    Tdry = AValue;
    Twb = AValue;
    RH = 50.0;
    TDayMean = AValue;
}

TkemDischargeSideAmb InitDischargeSideAmb(double T)
{
    TkemDischargeSideAmb amb;
    amb.SetConstTemp(T);
    return amb;
}

} // namespace glacimo
