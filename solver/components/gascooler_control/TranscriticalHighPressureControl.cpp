#include "components/gascooler_control/TranscriticalHighPressureControl.h"

#include "base/HeatRecovery.h"

#include <algorithm>

namespace glacimo {

void StoreCommonControlData(TTransControlData& d, const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max,
                            double T_sc_min, double DT_cond_sc, double DT_sc, double DTgco_trans)
{
    d.HR = &hrControl;
    d.T_tc_min = T_tc_min;
    d.T_sc_max = T_sc_max;
    d.T_sc_min = T_sc_min;
    d.DT_cond_sc = DT_cond_sc;
    d.DT_sc = DT_sc;
    d.DTgco_trans = DTgco_trans;
    d.TAmbApproach = DT_cond_sc - DT_sc;
}

double RegimeOutletTemperature(const TTransControlData& d, double Tgo, double TAmb, double CondLoad)
{
    if (Tgo <= d.T_sc_max + RegimeTolerance) {
        return TAmb + d.DT_cond_sc - d.DT_sc;
    }
    if (Tgo >= d.T_tc_min - RegimeTolerance) {
        // The approach to the ambient grows with the load.
        return TAmb + d.DTgco_trans * CondLoad;
    }
    // From where the subcritical rule reaches T_sc_max to where the
    // transcritical rule starts.
    const double x0 = d.T_sc_max - d.DT_cond_sc + d.DT_sc;
    const double y0 = d.T_sc_max;
    const double x1 = d.T_tc_min - d.DTgco_trans;
    const double y1 = x1 + d.DTgco_trans * CondLoad;
    return y0 + (y1 - y0) / (x1 - x0) * (TAmb - x0);
}

namespace {

enum class TOutletRegime { Subcritical, Ramp, Transcritical };

TOutletRegime RegimeOf(double T, double T_sc_max, double T_tc_min)
{
    if (T <= T_sc_max + RegimeTolerance)
        return TOutletRegime::Subcritical;
    if (T >= T_tc_min - RegimeTolerance)
        return TOutletRegime::Transcritical;
    return TOutletRegime::Ramp;
}

//! Whether a rule's result T lies in its own regime. The ramp's line starts
//! at T_sc_max and ends at T_tc_min: its results within the tolerance of
//! either end, which the comparisons count to the neighbouring regime, are
//! its own as well.
bool LiesIn(TOutletRegime Regime, double T, double T_sc_max, double T_tc_min)
{
    if (Regime == TOutletRegime::Ramp)
        return T >= T_sc_max - RegimeTolerance && T <= T_tc_min + RegimeTolerance;
    return RegimeOf(T, T_sc_max, T_tc_min) == Regime;
}

} // namespace

double SettledOutletTemperature(const TTranscriticalHighPressureControl& Law, double T_sc_max, double T_tc_min,
                                double Start, double TAmb, double CondLoad)
{
    const double first = Law.TgoFromGasCooler(Start, TAmb, CondLoad);
    const TOutletRegime started = RegimeOf(Start, T_sc_max, T_tc_min);
    if (LiesIn(started, first, T_sc_max, T_tc_min))
        return first;
    const TOutletRegime landed = RegimeOf(first, T_sc_max, T_tc_min);
    // The outlet temperature selects the rule: one well inside each regime.
    const auto ruleOf = [&](TOutletRegime Regime) {
        switch (Regime) {
        case TOutletRegime::Subcritical: return Law.TgoFromGasCooler(T_sc_max - 1.0, TAmb, CondLoad);
        case TOutletRegime::Ramp: return Law.TgoFromGasCooler(0.5 * (T_sc_max + T_tc_min), TAmb, CondLoad);
        case TOutletRegime::Transcritical: break;
        }
        return Law.TgoFromGasCooler(T_tc_min + 1.0, TAmb, CondLoad);
    };
    for (const TOutletRegime regime :
         {landed, TOutletRegime::Transcritical, TOutletRegime::Ramp, TOutletRegime::Subcritical}) {
        if (regime == started)
            continue;
        const double T = ruleOf(regime);
        if (LiesIn(regime, T, T_sc_max, T_tc_min))
            return T;
    }
    return first;
}

double HeatRecoveryOutlet(double Tgo, double TAmbRule, double Floor, bool PressureRaised)
{
    if (!PressureRaised)
        return Tgo;
    return std::max(std::min(Tgo, TAmbRule), std::min(Tgo, Floor));
}

double OutletCooledByAir(double Tgo, double TAmb)
{
    return std::max(Tgo, TAmb);
}

bool ApplyHeatRecoveryPressure(const TkemHeatRecovery& hr, double TDry, double TAmb, double TemperatureZero,
                               double PressureUnit, double& APgc)
{
    if (hr.HeatRecoveryType() == hrConstant) {
        APgc = std::max(APgc, hr.HR_PHighConst().SIValue() / PressureUnit);
        return true;
    }
    const double TAmbStart = hr.HR_TAmbStart().SIValue() - TemperatureZero;
    if (TDry > TAmbStart) {
        return false;
    }
    const double TAmbMax = hr.HR_TAmbMax().SIValue() - TemperatureZero;
    const double PMax = hr.HR_PMax().SIValue() / PressureUnit;
    double p = PMax;
    if (TDry > TAmbMax && TAmbStart != TAmbMax) {
        // Falls linearly from the maximum to the start point.
        const double PStart = hr.HR_PStart().SIValue() / PressureUnit;
        p = PMax + (PStart - PMax) / (TAmbStart - TAmbMax) * (TAmb - TAmbMax);
    }
    APgc = std::max(APgc, p);
    return true;
}

} // namespace glacimo
