#pragma once
//! The optimum-COP law of the booster packs in °C and bar, its SI face, the
//! fixed-pressure control in °C and bar, and the outlet temperature of a
//! rating condition at a gas-cooler pressure.

#include "components/compressor/TestCondition.h"
#include "components/gascooler_control/TranscriticalHighPressureControl.h"
#include "glacimo/Units.h"

namespace glacimo {

//! Optimum-COP law: the gas-cooler pressure a third-order polynomial of the
//! outlet temperature (or the TC-factor law). Units: °C, bar.
class TOptimumCopCalc : public TTranscriticalHighPressureControl {
public:
    using TTranscriticalHighPressureControl::TTranscriticalHighPressureControl;

    //! Stores the parameters and works out the ramp between the regimes. Units:
    //! °C, K, bar; TC factors bar/K and bar/K2.
    void StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                            double DT_cond_sc, double DT_sc, double DTgco_trans, double TC_factor_1, double TC_factor_2,
                            double pMaxReceiver, double pMaxGasCooler, const TTransPolyParams& polyParams);

    //! 73.77 - d (d TC_factor_2 - TC_factor_1), d = T - T_tc_min, with the
    //! TC factors; else A0 + A1 T + A3 T^2 + A6 T^3, held at its crest for
    //! outlets past it. T_alt is not used.
    double OptimumPressure(double T_gc_out, double T_alt) const override;
    //! The outlet temperature at which the polynomial A0 + A1 T + A3 T^2 +
    //! A6 T^3 peaks and turns down (infinity where it never does). Units: °C.
    static double PolynomialCrest(const TTransPolyParams& A);
    //! Condensing, the ramp, then the optimum pressure, which from T_tc_min on
    //! is at least the critical pressure; capped at pMaxGasCooler. Units: °C, bar.
    double CalcGasCoolerPressure(double T_gc_out) const override;
    double TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const override;
    void ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR, double& APgc,
                        double& ATgo) const override;

    const TTransControlData& ControlData() const { return FControlData; }

protected:
    //! The lowest outlet temperature the law sets: the least condensing
    //! temperature less the subcooling. Units: °C.
    virtual double OutletFloor() const;

    TTransControlData FControlData;
};

//! The optimum-COP law with an SI face: K and Pa in and out.
class TOptimumCopCalcSI : public TOptimumCopCalc {
public:
    using TOptimumCopCalc::TOptimumCopCalc;

    //! As the °C version, with temperatures in K and pressures in Pa.
    void StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                            double DT_cond_sc, double DT_sc, double DTgco_trans, double TC_factor_1, double TC_factor_2,
                            double pMaxReceiver, double pMaxGasCooler, const TTransPolyParams& polyParams);

    double CalcGasCoolerPressure(double T_gc_out) const override;
    double TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const override;
    void ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR, double& APgc,
                        double& ATgo) const override;
};

//! A fixed gas-cooler pressure. Units: °C, bar.
class TFixedHighPressureControlNonSI : public TOptimumCopCalc {
public:
    using TOptimumCopCalc::TOptimumCopCalc;

    void StoreControlParams(const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max, double T_sc_min,
                            double DT_cond_sc, double DT_sc, double DTgco_trans, double PgcFixed);

    //! PgcFixed whatever the temperature.
    double CalcGasCoolerPressure(double T_gc_out) const override;
    double TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const override;

protected:
    //! The least condensing temperature. Units: °C.
    double OutletFloor() const override;
};

//! Gas-cooler outlet temperature of a rating condition at pressure P under a
//! fixed rating law: saturated condensing with the condition's subcooling up
//! to 26 °C, 73.77 + 2.6 (T - 29) bar from 29 °C on, and a straight line in
//! between; a transcritical condition gives its own outlet temperature.
//! ARefrig is not used. Units: P in Pa, result in K.
double GasCoolerOutletForRating(const TRefrigerantWrapper* ARefrig, const TTestCondition& ACondition, double P);

} // namespace glacimo
