#pragma once
//! Real roots of a cubic equation, as the cubic equations of state need them.

namespace glacimo {

//! Roots of d3 x^3 + d2 x^2 + d1 x + d0 = 0 (d3 != 0). With three real roots:
//! the smallest, the largest and the remaining one (with equal roots the
//! second of the three); with one real root it is returned in all three.
void SolveCubic(double d3, double d2, double d1, double d0, double& smallest, double& largest, double& middle);

} // namespace glacimo
