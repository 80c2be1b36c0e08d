#pragma once
//! What a calculation's gas-cooler pressure request (PgcFixed of the input
//! record) means to each calculator family: above the family's threshold it
//! fixes the high pressure, at or below it a control law decides. And the
//! gas-cooler pressure limit with which the optimum-COP law sets no limit.
//!
//! Which law a request picks is decided here alone: the input checks, the
//! choice of the control polynomial and the pack calculations all ask these
//! functions, so a request never runs one law's polynomial under another law.
//! The laws' polynomials and the band between their regimes are set here too,
//! for the calculators and for whoever judges what a law sets.

#include "base/PackInputs.h"

namespace glacimo {

//! The booster packs fix the gas-cooler pressure to a request above this.
//! Units: bar.
inline constexpr double BoosterFixedPressureMin_bar = 10.0;
//! The injection systems fix the gas-cooler pressure to a request above
//! this. Units: Pa.
inline constexpr double InjectionFixedPressureMin_Pa = 1000.0;
//! The condensing unit takes a request above this as its fixed gas-cooler
//! pressure. Units: Pa.
inline constexpr double CondUnitFixedPressureMin_Pa = 3e6;
//! A gas-cooler pressure limit at or below this is no limit to the
//! optimum-COP law (not to the injection systems' own law). Units: bar.
inline constexpr double OptimumCopNoLimitMax_bar = 1.0;
//! The injection systems' request for the general optimum-COP law with the
//! default control polynomial (CSOLVER_PGC_OPTIMUM_COP). Units: Pa.
inline constexpr double GeneralOptimumCopRequest_Pa = -2.0;

//! The calculators of the system types, each of which reads the record's
//! sentinels (a pressure request that picks a control law, an ambient that
//! is not given) in its own way.
enum class TCalculatorFamily { Booster, Injection, CondensingUnit };

//! The law that sets the MT gas-cooler pressure of a run.
enum class TGasCoolerLaw {
    FixedPressure,       //!< PgcFixed is the gas-cooler pressure
    OptimumCop,          //!< the general optimum-COP law
    InjectionOptimumCop, //!< the injection systems' own law, which ramps the pressure from T_sc_max to T_tc_min
    UnitControl,         //!< the condensing unit's own control
};

//! The law of a booster pack asked for PgcFixed_bar (the booster calculates
//! in bar): a fixed pressure above BoosterFixedPressureMin_bar, else the
//! optimum-COP law.
TGasCoolerLaw BoosterGasCoolerLaw(double PgcFixed_bar);

//! The law under which Family runs the request PgcFixed_Pa. The injection
//! systems take a request equal to GeneralOptimumCopRequest_Pa within a
//! relative 1e-12 (the solver's tolerance for equal numbers) as the general
//! law: a -2 that went through a unit conversion or a text keeps its law.
TGasCoolerLaw GasCoolerLawOf(double PgcFixed_Pa, TCalculatorFamily Family);

//! The gas-cooler control polynomial of every system type (°C, bar).
inline constexpr TTransPolyParams DefaultPolyParams = {29.0, -1.5115, 0.0, 0.1528, 0.0, 0.0, -0.0017};
//! The injection systems' high-pressure law (Pa from K), unless the caller
//! asks for the general law (or a fixed pressure).
inline constexpr TTransPolyParams InjectionPolyParams = {-63034089.5, 233330.0, 0, 0, 0, 0, 0};
//! Least band of gas-cooler outlet temperatures between the subcritical and
//! the transcritical regime of the high-pressure laws. Units: K.
inline constexpr double LeastRegimeBand_K = 1.0;

//! The lowest outlet temperature of transcritical operation the laws run
//! with: the one asked, at least LeastRegimeBand_K above the highest of
//! subcritical operation. Between the two the laws ramp the pressure from
//! the condensing pressure up to the critical one; with equal (or nearly
//! equal) points no outlet lies on that ramp, so the pressure would step
//! from the one to the other, with no compressor or path changing, where
//! the outlet crosses them. A ramp of this width carries the pressure across
//! over a band of ambients, continuously. Units: K.
double TransTriggerWithBand(double T_tc_min_K, double T_sc_max_K);

} // namespace glacimo
