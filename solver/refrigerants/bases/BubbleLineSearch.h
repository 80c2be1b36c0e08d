#pragma once
//! Saturation routines shared by the bases and members that carry a bubble
//! line of their own (zeotropic blends on a pure-fluid equation).

#include "refrigerants/model/Refrigerant.h"

#include <functional>

namespace glacimo {

//! Damped Newton search for the temperature at which `PBub`(T) = P (Pa),
//! starting at T0 (K). Iterations 0 .. iterations-1; the first five move 0.2
//! of the Newton step. A zero slope moves the estimate up 0.02 K (never above
//! TCK - 0.01) and cannot end the search. Ends when the step is below 0.01 K
//! and the relative pressure residual below 0.001. Returns NotDefValue
//! without convergence. Units: K.
double DampedBubbleTemperature(const std::function<double(double)>& PBub, double P, double T0, double TCK,
                               int iterations);

//! Heat of vaporisation at constant pressure of a blend: the vapour at T and
//! its dew pressure minus the liquid boiling at that pressure. Units: J/kg.
double LatentHeatAtDewPressure(const TRefrigerant& model, double T);

} // namespace glacimo
