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
