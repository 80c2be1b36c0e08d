#pragma once
//! The second optimum-COP law, used by the vapour-injection systems, and the
//! fixed-pressure control in SI units.

#include "components/gascooler_control/TranscriticalHighPressureControl.h"
#include "glacimo/Units.h"

namespace glacimo {

//! Second optimum-COP law: p = A0 + A1 T + A2 T_alt (or the TC-factor law).
//! Units: K, Pa.
class TDunmereTavrinOptimumCopCalc : public TTranscriticalHighPressureControl {
public:
    using TTranscriticalHighPressureControl::TTranscriticalHighPressureControl;

    //! Stores the parameters (K, Pa; TC factors in bar/K and bar/K2) and the
    //! ramp between the regimes. Raises ESolverError when T_tc_min equals
    //! T_sc_max, where this law has no ramp to build.
    void StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                            double DT_cond_sc, double DT_sc, double DTgco_trans, double TC_factor_1, double TC_factor_2,
                            double T_alt_in, double pMaxGasCooler, const TTransPolyParams& polyParams);

    double OptimumPressure(double T_gc_out, double T_alt) const override;
    //! Condensing, the ramp, then the optimum pressure, which from T_tc_min on
    //! is at least the critical pressure; capped at pMaxGasCooler whenever
    //! above it. Units: K, Pa.
    double CalcGasCoolerPressure(double T_gc_out) const override;
    double TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const override;
    void ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR, double& APgc,
                        double& ATgo) const override;

    const TTransControlData& ControlData() const { return FControlData; }

protected:
    //! The lowest outlet temperature heat recovery leaves: the least
    //! condensing temperature less the subcooling. Units: K.
    virtual double OutletFloor() const;

    TTransControlData FControlData;
};

//! A fixed gas-cooler pressure. Units: K, Pa.
class TFixedHighPressureControl : public TDunmereTavrinOptimumCopCalc {
public:
    using TDunmereTavrinOptimumCopCalc::TDunmereTavrinOptimumCopCalc;

    void StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                            double DT_cond_sc, double DT_sc, double DTgco_trans, double PgcFixed);

    //! PgcFixed whatever the temperature.
    double CalcGasCoolerPressure(double T_gc_out) const override;
    double TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const override;

protected:
    //! The least condensing temperature. Units: K.
    double OutletFloor() const override;
};

} // namespace glacimo
