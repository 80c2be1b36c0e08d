#pragma once
//! What a calculation's gas-cooler pressure request (PgcFixed of the input
//! record) means to each calculator family: above the family's threshold it
//! fixes the high pressure, at or below it a control law decides. And the
//! gas-cooler pressure limit with which the optimum-COP law sets no limit.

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

} // namespace glacimo
