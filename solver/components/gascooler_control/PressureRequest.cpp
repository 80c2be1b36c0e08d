/*
 * Sorts a pressure request into a control law by one threshold per calculator family, and keeps
 * the two regime limits apart.
 */
#include "components/gascooler_control/PressureRequest.h"

#include "glacimo/Units.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

//! Relative difference within which two numbers count as equal.
constexpr double EqualWithin = 1e-12;

bool AsksGeneralOptimumCop(double PgcFixed_Pa)
{
    return std::fabs(PgcFixed_Pa - GeneralOptimumCopRequest_Pa) <= EqualWithin * std::fabs(GeneralOptimumCopRequest_Pa);
}

} // namespace

TGasCoolerLaw BoosterGasCoolerLaw(double PgcFixed_bar)
{
    return PgcFixed_bar > BoosterFixedPressureMin_bar ? TGasCoolerLaw::FixedPressure : TGasCoolerLaw::OptimumCop;
}

TGasCoolerLaw GasCoolerLawOf(double PgcFixed_Pa, TCalculatorFamily Family)
{
    switch (Family) {
    // The booster threshold is in bar, hence the conversion: 1.2e6 Pa becomes 12 bar and is fixed,
    // while exactly 10 bar still gives the optimum law.
    case TCalculatorFamily::Booster: return BoosterGasCoolerLaw(PaToBar(PgcFixed_Pa));
    case TCalculatorFamily::Injection:
        if (PgcFixed_Pa > InjectionFixedPressureMin_Pa)
            return TGasCoolerLaw::FixedPressure;
        // Reached only at or below 1000 Pa, so a request of 0 or -1 gets the injection law.
        return AsksGeneralOptimumCop(PgcFixed_Pa) ? TGasCoolerLaw::OptimumCop : TGasCoolerLaw::InjectionOptimumCop;
    case TCalculatorFamily::CondensingUnit: break;
    }
    return PgcFixed_Pa > CondUnitFixedPressureMin_Pa ? TGasCoolerLaw::FixedPressure : TGasCoolerLaw::UnitControl;
}

double TransTriggerWithBand(double T_tc_min_K, double T_sc_max_K)
{
    // Only the upper limit moves: 300.4 K over 300 K becomes 301 K, while 305 K stays.
    return std::max(T_tc_min_K, T_sc_max_K + LeastRegimeBand_K);
}

} // namespace glacimo
