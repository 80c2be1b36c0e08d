/*
 * Computes the gas-cooler pressure and outlet temperature for an optimum-COP law and for a fixed
 * pressure. StoreControlParams has to run first: it fills FControlData, which the const methods
 * then read. The optimum law follows the dew pressure at low outlet temperatures, a straight ramp
 * between the regimes and the optimum pressure above them. Heat recovery is a separate step that
 * adjusts a pressure and outlet temperature already worked out, and the fixed control inherits it
 * with its own outlet floor.
 */
#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "base/UnitConversions.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace glacimo {

void TDunmereTavrinOptimumCopCalc::StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min,
                                                      double T_sc_max, double T_sc_min, double DT_cond_sc, double DT_sc,
                                                      double DTgco_trans, double TC_factor_1, double TC_factor_2,
                                                      double T_alt_in, double pMaxGasCooler,
                                                      const TTransPolyParams& polyParams)
{
    // The ramp's slope divides by the width of the band between the regimes;
    // without a band this law has no ramp, and an infinite slope must not
    // reach the pressure.
    if (T_tc_min == T_sc_max) {
        std::ostringstream text;
        text << "TDunmereTavrinOptimumCopCalc::StoreControlParams: T_tc_min (" << T_tc_min
             << " K) equals T_sc_max; the pressure ramp between the regimes needs two different temperatures";
        throw ESolverError(text.str());
    }
    // Nothing is stored before the check above, so a raised error leaves the earlier parameters
    // intact.
    StoreCommonControlData(FControlData, hrControl, T_tc_min, T_sc_max, T_sc_min, DT_cond_sc, DT_sc, DTgco_trans);
    TTransControlData& d = FControlData;
    d.TC_factor_1 = TC_factor_1;
    d.TC_factor_2 = TC_factor_2;
    d.A = polyParams;
    // Factors of at most 0.01 in size count as zero; when both do, the polynomial is used.
    d.useTCFactors = std::fabs(TC_factor_1) > 0.01 || std::fabs(TC_factor_2) > 0.01;
    // The same expression as the condensing branch evaluated at T_sc_max, so the ramp starts where
    // that branch ends. The slope below needs it.
    d.PgcCst1 = FRefrig->PDewT(T_sc_max + DT_sc);
    d.Te = T_alt_in;
    // Pressure rise per kelvin up to the critical pressure at T_tc_min. From 60 bar to about 73.8
    // bar over 8 K this is roughly 1.7 bar/K, so 4 K into the band gives about 66.9 bar.
    d.PgcCst2 = (R744CriticalPressure_Pa - d.PgcCst1) / (T_tc_min - T_sc_max);
    d.pMaxGasCooler = pMaxGasCooler;
}

double TDunmereTavrinOptimumCopCalc::OptimumPressure(double T_gc_out, double T_alt) const
{
    const TTransControlData& d = FControlData;
    if (d.useTCFactors) {
        const double dT = T_gc_out - d.T_tc_min;
        // Equals the critical pressure plus TC_factor_1 * dT less TC_factor_2 * dT². With 2.5
        // bar/K, 0.02 bar/K2 and dT 5 K, that is 12.5 - 0.5 = 12 bar above critical. T_alt plays
        // no part in this law.
        return R744CriticalPressure_Pa - dT * (BarToPa(dT * d.TC_factor_2) - BarToPa(d.TC_factor_1));
    }
    return d.A[0] + d.A[1] * T_gc_out + d.A[2] * T_alt;
}

double TDunmereTavrinOptimumCopCalc::CalcGasCoolerPressure(double T_gc_out) const
{
    const TTransControlData& d = FControlData;
    const double T = T_gc_out;
    double p;
    // Adding the subcooling to the outlet temperature gives the condensing temperature: 293.15 K
    // with 2 K takes the dew pressure at 295.15 K. Outlets within the tolerance of either limit
    // belong to the outer regime, not to the ramp.
    if (T <= d.T_sc_max + RegimeTolerance) {
        p = FRefrig->PDewT(T + d.DT_sc);
    } else if (T < d.T_tc_min - RegimeTolerance) {
        p = d.PgcCst1 + (T - d.T_sc_max) * d.PgcCst2;
    } else {
        // Transcritical operation runs above the critical pressure, where the
        // ramp ends: below about 301.8 K the linear law gives less, down to a
        // pressure at which the outlet would be vapour, no gas-cooler outlet.
        p = std::max(OptimumPressure(T, d.Te), R744CriticalPressure_Pa);
    }
    // Applied last, so the cap also wins over the critical-pressure minimum.
    return std::min(p, d.pMaxGasCooler);
}

double TDunmereTavrinOptimumCopCalc::TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const
{
    return RegimeOutletTemperature(FControlData, Tgo, TAmb, CondLoad);
}

double TDunmereTavrinOptimumCopCalc::OutletFloor() const
{
    // The packs start the subcritical outlet from the least condensing
    // temperature less the subcooling; the law's own rules have no floor.
    return FControlData.T_sc_min - FControlData.DT_sc;
}

void TDunmereTavrinOptimumCopCalc::ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR,
                                                  double& APgc, double& ATgo) const
{
    const TTransControlData& d = FControlData;
    ATendHR = 0.0;
    // The null test stands first because the next one dereferences the pointer. On this exit the
    // pressure and outlet stay as given and ATendHR is 0.
    if (!d.HR || !d.HR->HeatRecovery() || !HrActive) {
        return;
    }
    const TkemHeatRecovery& hr = *d.HR;
    // Kept before the call so that a rise above the law's own pressure can be recognised
    // afterwards.
    const double pLaw = APgc;
    if (ApplyHeatRecoveryPressure(hr, TDry, TAmb, 0.0, 1.0, APgc)) {
        // OutletFloor is virtual, so the fixed-pressure control passes through here with its own
        // floor.
        ATgo = HeatRecoveryOutlet(ATgo, TAmb + d.TAmbApproach, OutletFloor(), APgc > pLaw);
        // The end temperature is never below the outlet: a setting of 298.15 K with an outlet of
        // 303.15 K gives 303.15 K.
        ATendHR = std::max(hr.HR_TRefrigOut().SIValue(), ATgo);
    }
}

// ---- TFixedHighPressureControl

void TFixedHighPressureControl::StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max,
                                                   double T_sc_min, double DT_cond_sc, double DT_sc, double DTgco_trans,
                                                   double PgcFixed)
{
    // Equal T_tc_min and T_sc_max are accepted here because no ramp is built. The polynomial, ramp
    // and pressure cap are not set, and the fixed pressure is returned without them.
    StoreCommonControlData(FControlData, hrControl, T_tc_min, T_sc_max, T_sc_min, DT_cond_sc, DT_sc, DTgco_trans);
    FControlData.useTCFactors = false;
    FControlData.TC_factor_1 = 0.0;
    FControlData.TC_factor_2 = 0.0;
    FControlData.PgcFixed = PgcFixed;
}

double TFixedHighPressureControl::CalcGasCoolerPressure(double /*T_gc_out*/) const
{
    return FControlData.PgcFixed;
}

double TFixedHighPressureControl::TgoFromGasCooler(double /*Tgo*/, double TAmb, double CondLoad) const
{
    const TTransControlData& d = FControlData;
    // Above PCK() the outlet is the ambient plus an approach scaled by the load: 303.15 K with 3 K
    // at load 0.5 gives 304.65 K. Otherwise it is condensing temperature less subcooling: 283.15 +
    // 10 - 2 = 291.15 K. The incoming Tgo is ignored.
    const double T =
        d.PgcFixed > FRefrig->PCK() + 0.01 ? TAmb + d.DTgco_trans * CondLoad : TAmb + d.DT_cond_sc - d.DT_sc;
    return std::max(T, OutletFloor());
}

double TFixedHighPressureControl::OutletFloor() const
{
    // Unlike the base class, no subcooling is deducted; the value limits both TgoFromGasCooler and
    // the inherited heat-recovery step.
    return FControlData.T_sc_min;
}

} // namespace glacimo
