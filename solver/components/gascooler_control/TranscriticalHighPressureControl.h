#pragma once
//! Gas-cooler high-pressure control of a transcritical R744 pack: the root of
//! the control laws and the parameter record they share.
//!
//! A law switches on the gas-cooler outlet temperature T between three
//! regimes: subcritical (condensing) up to T_sc_max, transcritical from
//! T_tc_min on, and a linear pressure ramp in between. Comparisons of T with
//! those two limits count values within 0.01 K as equal.

#include "base/PackInputs.h"

namespace glacimo {

class TkemHeatRecovery;
class TRefrigerantWrapper;

//! Tolerance of the comparisons of an outlet temperature with the regime
//! limits. Units: K.
inline constexpr double RegimeTolerance = 0.01;

//! Parameters of a control law, in the units of its class (°C and bar, or K
//! and Pa).
struct TTransControlData {
    //! Lowest outlet temperature of transcritical operation.
    double T_tc_min = 0.0;
    //! Highest outlet temperature of subcritical operation.
    double T_sc_max = 0.0;
    //! Lowest condensing temperature.
    double T_sc_min = 0.0;
    //! Condensing temperature above ambient in subcritical operation. Units: K.
    double DT_cond_sc = 0.0;
    //! Subcooling at the condenser outlet. Units: K.
    double DT_sc = 0.0;
    //! Outlet temperature above ambient at full load, transcritical. Units: K.
    double DTgco_trans = 0.0;
    //! Linear (bar/K) and quadratic (bar/K2) coefficients of the TC-factor law.
    double TC_factor_1 = 0.0;
    double TC_factor_2 = 0.0;
    //! Start pressure and slope of the ramp between the regimes.
    double PgcCst1 = 0.0;
    double PgcCst2 = 0.0;
    //! Pressure of the fixed-pressure controls.
    double PgcFixed = 0.0;
    //! Receiver pressure limit (stored only).
    double pMaxReceiver = 0.0;
    //! Gas-cooler pressure limit.
    double pMaxGasCooler = 0.0;
    //! The pack's heat-recovery settings; not owned.
    const TkemHeatRecovery* HR = nullptr;
    //! Coefficients of the optimum-pressure law.
    TTransPolyParams A{};
    //! The TC-factor law replaces the polynomial.
    bool useTCFactors = false;
    //! DT_cond_sc - DT_sc. Units: K.
    double TAmbApproach = 0.0;
    //! Second temperature of the second law (evaporating temperature). Units: K.
    double Te = 0.0;
};

//! Root of the control laws. Holds the pack's refrigerant wrapper (not owned)
//! for saturation and critical pressures.
class TTranscriticalHighPressureControl {
public:
    explicit TTranscriticalHighPressureControl(const TRefrigerantWrapper* ARefrig) : FRefrig(ARefrig) {}
    virtual ~TTranscriticalHighPressureControl() = default;
    TTranscriticalHighPressureControl(const TTranscriticalHighPressureControl&) = delete;
    TTranscriticalHighPressureControl& operator=(const TTranscriticalHighPressureControl&) = delete;

    //! Optimum gas-cooler pressure for the outlet temperature T_gc_out; T_alt
    //! is a second temperature only the second law uses.
    virtual double OptimumPressure(double T_gc_out, double T_alt) const = 0;
    //! The pressure the controller sets at the outlet temperature T_gc_out.
    virtual double CalcGasCoolerPressure(double T_gc_out) const = 0;
    //! Outlet temperature at ambient TAmb and load fraction CondLoad (0..1);
    //! the current outlet temperature Tgo selects the regime.
    virtual double TgoFromGasCooler(double Tgo, double TAmb, double CondLoad) const = 0;
    //! Raises the pressure APgc and adjusts the outlet temperature ATgo for
    //! heat recovery; ATendHR is the heat-recovery end temperature.
    virtual void ApplyHrControl(double TDry, double TAmb, bool HrActive, double& ATendHR, double& APgc,
                                double& ATgo) const = 0;

protected:
    const TRefrigerantWrapper* FRefrig;
};

// Helpers shared by the laws, in the units of the calling law.

//! Stores the heat-recovery settings, the six temperatures and differences
//! and the approach DT_cond_sc - DT_sc.
void StoreCommonControlData(TTransControlData& d, const TkemHeatRecovery& hrControl, double T_tc_min, double T_sc_max,
                            double T_sc_min, double DT_cond_sc, double DT_sc, double DTgco_trans);

//! Outlet temperature by regime: subcritical TAmb + DT_cond_sc - DT_sc,
//! transcritical TAmb + DTgco_trans CondLoad, and a straight line over the
//! ambient in between.
double RegimeOutletTemperature(const TTransControlData& d, double Tgo, double TAmb, double CondLoad);

//! The outlet temperature the law Law gives at ambient TAmb and load fraction
//! CondLoad: the rule of the regime in which its own result lies. The rule of
//! Start's regime is tried first and kept where its result stays in that
//! regime; elsewhere (a start in the transcritical regime whose result lies
//! below T_tc_min, say) the regime whose rule lands in itself is taken. Where
//! none does, the first result stays. Units: the law's (°C or K).
double SettledOutletTemperature(const TTranscriticalHighPressureControl& Law, double T_sc_max, double T_tc_min,
                                double Start, double TAmb, double CondLoad);

//! The outlet temperature heat recovery leaves. At the pressure the law sets
//! (PressureRaised false) heat recovery only takes heat off the gas before
//! the gas cooler: the outlet stays the law's Tgo, and the plant draws no
//! less than without it. Where it raised the pressure above the law's, the
//! gas cooler condenses above what its air asks and subcools its liquid
//! towards the air: no warmer than the subcritical rule's TAmbRule (the
//! ambient plus the approach less the subcooling), and no colder than the
//! law's own lower bound Floor where the law's outlet lies above it (the
//! outlet the law sets without heat recovery at a cold ambient). Units: the
//! law's (°C or K).
double HeatRecoveryOutlet(double Tgo, double TAmbRule, double Floor, bool PressureRaised);

//! The gas-cooler outlet at which the plant runs where its law (with heat
//! recovery) sets Tgo at the ambient TAmb: no colder than the air that cools
//! it. A subcooling larger than the condensing approach asks for a colder
//! outlet; the gas cooler's liquid stops at the air, while the pressure
//! stays the one the law sets for Tgo (the condensing pressure of the air).
//! Units: the law's (°C or K).
double OutletCooledByAir(double Tgo, double TAmb);

//! Raises APgc to the heat-recovery pressure when heat recovery is on and
//! applies at TDry; true when it applied. The settings are SI; a law in other
//! units passes its zero (273.15 for °C, else 0) and its pressure unit (1e5
//! for bar, else 1), and its own TDry, TAmb and APgc.
bool ApplyHeatRecoveryPressure(const TkemHeatRecovery& hr, double TDry, double TAmb, double TemperatureZero,
                               double PressureUnit, double& APgc);

} // namespace glacimo
