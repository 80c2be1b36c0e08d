#pragma once
// Gas-cooler outlet temperature of the control: a fixed approach to the
// ambient below the subcritical trigger point T1, another above the
// transcritical trigger point T2, and a straight line between them.

namespace glacimo::shell {

//! Outlet temperature for ambient `Ta_K`. Units: K. With Ta <= T1:
//! Ta + dSub; with Ta >= T2: Ta + dTc; between: linear from T1 + dSub to
//! T2 + dTc.
double gas_cooler_outlet_temperature_K(double Ta_K, double T1_K, double T2_K, double dSub_K, double dTc_K);

} // namespace glacimo::shell
