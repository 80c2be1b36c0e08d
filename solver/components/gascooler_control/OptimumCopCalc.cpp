#include "components/gascooler_control/OptimumCopCalc.h"

#include "base/HeatRecovery.h"
#include "base/UnitConversions.h"
#include "components/gascooler_control/PressureRequest.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

// ---- TOptimumCopCalc

void TOptimumCopCalc::StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max,
                                         double T_sc_min, double DT_cond_sc, double DT_sc, double DTgco_trans,
                                         double TC_factor_1, double TC_factor_2, double pMaxReceiver,
                                         double pMaxGasCooler, const TTransPolyParams& polyParams)
{
    StoreCommonControlData(FControlData, hrControl, T_tc_min, T_sc_max, T_sc_min, DT_cond_sc, DT_sc, DTgco_trans);
    TTransControlData& d = FControlData;
    d.TC_factor_1 = TC_factor_1;
    d.TC_factor_2 = TC_factor_2;
    d.A = polyParams;
    d.useTCFactors = std::fabs(TC_factor_1) > 0.01 || std::fabs(TC_factor_2) > 0.01;
    // The ramp runs from the condensing pressure at the top of the
    // subcritical regime to the critical pressure at the start of the
    // transcritical one.
    d.PgcCst1 = PaToBar(FRefrig->PDewT(CelsiusToKelvin(T_sc_max + DT_sc)));
    const double pCritical_bar = PaToBar(FRefrig->PCK());
    d.PgcCst2 = T_tc_min != T_sc_max ? (pCritical_bar - d.PgcCst1) / (T_tc_min - T_sc_max) : pCritical_bar - d.PgcCst1;
    d.pMaxReceiver = pMaxReceiver;
    d.pMaxGasCooler = pMaxGasCooler;
}

double TOptimumCopCalc::OptimumPressure(double T_gc_out, double /*T_alt*/) const
{
    const TTransControlData& d = FControlData;
    if (d.useTCFactors) {
        const double dT = T_gc_out - d.T_tc_min;
        return R744CriticalPressure_bar - dT * (dT * d.TC_factor_2 - d.TC_factor_1);
    }
    // A hotter outlet never takes a lower pressure: past the polynomial's
    // crest (about 54.5 °C and 125.3 bar with the booster coefficients) the
    // fitted curve turns down, to the critical pressure and below, where the
    // outlet would flash into the receiver as vapour only. There the law
    // holds the crest's pressure.
    const double T = std::min(T_gc_out, PolynomialCrest(d.A));
    return d.A[0] + d.A[1] * T + d.A[3] * T * T + d.A[6] * T * T * T;
}

double TOptimumCopCalc::PolynomialCrest(const TTransPolyParams& A)
{
    // p'(T) = A1 + 2 A3 T + 3 A6 T^2; with A6 < 0 the larger root of p' is
    // the local maximum, beyond which p falls for good.
    const double discriminant = A[3] * A[3] - 3.0 * A[6] * A[1];
    if (!(A[6] < 0.0) || !(discriminant >= 0.0))
        return std::numeric_limits<double>::infinity();
    return (-A[3] - std::sqrt(discriminant)) / (3.0 * A[6]);
}

double TOptimumCopCalc::CalcGasCoolerPressure(double T_gc_out) const
{
    const TTransControlData& d = FControlData;
    const double T = T_gc_out;
    double p_bar;
    if (T <= d.T_sc_max + RegimeTolerance) {
        // Condensing pressure of an outlet subcooled by DT_sc.
        p_bar = PaToBar(FRefrig->PDewT(CelsiusToKelvin(T + d.DT_sc)));
    } else if (T < d.T_tc_min - RegimeTolerance) {
        p_bar = d.PgcCst1 + (T - d.T_sc_max) * d.PgcCst2;
    } else {
        // Transcritical operation runs above the critical pressure, where the
        // ramp ends: below about 29.5 °C the polynomial gives less, down to a
        // pressure at which the outlet would be vapour, no gas-cooler outlet.
        p_bar = std::max(OptimumPressure(T, 0.0), PaToBar(FRefrig->PCK()));
    }
    if (d.pMaxGasCooler > OptimumCopNoLimitMax_bar && p_bar > d.pMaxGasCooler) {
        p_bar = d.pMaxGasCooler;
    }
    return p_bar;
}

double TOptimumCopCalc::TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const
{
    return std::max(RegimeOutletTemperature(FControlData, Tgo, TAmb, CondLoad), OutletFloor());
}

double TOptimumCopCalc::OutletFloor() const
{
    return FControlData.T_sc_min - FControlData.DT_sc;
}

void TOptimumCopCalc::ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR, double& APgc,
                                     double& ATgo) const
{
    const TTransControlData& d = FControlData;
    ATendHR = AbsoluteZero_C;
    if (!d.HR || !d.HR->HeatRecovery() || !HrActive) {
        return;
    }
    const TkemHeatRecovery& hr = *d.HR;
    const double pLaw = APgc;
    if (ApplyHeatRecoveryPressure(hr, TDry, TAmb, T0C, PaPerBar, APgc)) {
        ATgo = HeatRecoveryOutlet(ATgo, TAmb + d.TAmbApproach, OutletFloor(), APgc > pLaw);
        ATendHR = std::max(KelvinToCelsius(hr.HR_TRefrigOut().SIValue()), ATgo);
    }
}

// ---- TOptimumCopCalcSI

void TOptimumCopCalcSI::StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max,
                                           double T_sc_min, double DT_cond_sc, double DT_sc, double DTgco_trans,
                                           double TC_factor_1, double TC_factor_2, double pMaxReceiver,
                                           double pMaxGasCooler, const TTransPolyParams& polyParams)
{
    TOptimumCopCalc::StoreControlParams(hrControl, KelvinToCelsius(T_tc_min), KelvinToCelsius(T_sc_max),
                                        KelvinToCelsius(T_sc_min), DT_cond_sc, DT_sc, DTgco_trans, TC_factor_1,
                                        TC_factor_2, PaToBar(pMaxReceiver), PaToBar(pMaxGasCooler), polyParams);
}

double TOptimumCopCalcSI::CalcGasCoolerPressure(double T_gc_out) const
{
    return BarToPa(TOptimumCopCalc::CalcGasCoolerPressure(KelvinToCelsius(T_gc_out)));
}

double TOptimumCopCalcSI::TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const
{
    return CelsiusToKelvin(TOptimumCopCalc::TgoFromGasCooler(KelvinToCelsius(Tgo), KelvinToCelsius(TAmb), CondLoad));
}

void TOptimumCopCalcSI::ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR, double& APgc,
                                       double& ATgo) const
{
    double TendHR_C = KelvinToCelsius(ATendHR);
    double Pgc_bar = PaToBar(APgc);
    double Tgo_C = KelvinToCelsius(ATgo);
    TOptimumCopCalc::ApplyHrControl(KelvinToCelsius(TDry), KelvinToCelsius(TAmb), HrActive, TendHR_C, Pgc_bar, Tgo_C);
    ATendHR = CelsiusToKelvin(TendHR_C);
    APgc = BarToPa(Pgc_bar);
    ATgo = CelsiusToKelvin(Tgo_C);
}

// ---- TFixedHighPressureControlNonSI

void TFixedHighPressureControlNonSI::StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min,
                                                        double T_sc_max, double T_sc_min, double DT_cond_sc,
                                                        double DT_sc, double DTgco_trans, double PgcFixed)
{
    StoreCommonControlData(FControlData, hrControl, T_tc_min, T_sc_max, T_sc_min, DT_cond_sc, DT_sc, DTgco_trans);
    FControlData.useTCFactors = false;
    FControlData.TC_factor_1 = 0.0;
    FControlData.TC_factor_2 = 0.0;
    FControlData.PgcFixed = PgcFixed;
}

double TFixedHighPressureControlNonSI::CalcGasCoolerPressure(double /*T_gc_out*/) const
{
    return FControlData.PgcFixed;
}

double TFixedHighPressureControlNonSI::TgoFromGasCooler(double /*Tgo*/, double TAmb, double CondLoad) const
{
    const TTransControlData& d = FControlData;
    const double T =
        BarToPa(d.PgcFixed) > FRefrig->PCK() + 0.01 ? TAmb + d.DTgco_trans * CondLoad : TAmb + d.DT_cond_sc;
    return std::max(T, OutletFloor());
}

double TFixedHighPressureControlNonSI::OutletFloor() const
{
    return FControlData.T_sc_min;
}

} // namespace glacimo
