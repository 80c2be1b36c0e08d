#pragma once
// Property lines of the pressure-enthalpy diagram computed with the fluid
// property library: the values of each family of lines, and the points of one
// line of constant vapour quality, temperature or entropy. Plain functions of
// the fluid; no threads, no signals. Lines run as enthalpy (J/kg) over
// pressure (Pa); a point the library cannot compute is left out or NaN.

#include "foundation/units/UnitTypes.h"

#include <QtCore/QVector>

#include <string>
#include <vector>

namespace property_lines {

//! The fluid's limits, narrowed as the diagram uses them (Tmin, Tmax and
//! Tmin_dew by 10 K inwards, pmax at most 15 MPa); NaN where the library has
//! no answer. Units: SI.
struct FluidLimits {
    double pCrit_Pa, TCrit_K, vCrit_m3kg, pMin_Pa, pMax_Pa, TMin_K, TMax_K, TMinDew_K;
};

//! One line, enthalpy (J/kg) over pressure (Pa), point by point.
struct Line {
    QVector<qreal> h_Jkg;
    QVector<qreal> p_Pa;
};

FluidLimits fluid_limits(const std::string& fluid);

//! Values (SI) of one family of lines, rounded in the display unit system:
//! 1 vapour qualities, 3 isotherm temperatures, 29 isentrope entropies,
//! 23 (22) specific volumes (densities); any other quantity has none.
QVector<double> family_values(const std::string& fluid, ORVEK::Units::unit_systems system,
                              ORVEK::Units::quantity_types quantity);

//! The line of vapour quality x from the lowest temperature up to the
//! critical temperature, `points` points evenly spaced in temperature; its
//! last point is the critical point.
Line quality_line(const std::string& fluid, const FluidLimits& limits, int points, double x);

//! Qualities 0 and 1 are the two branches of the saturation line.
bool is_saturation_quality(double x);

//! True when the saturation branches meet at the critical point within the
//! temperature range drawn, so that they make one curve.
bool saturation_branches_join(const FluidLimits& limits);

//! Appends one saturation branch of `points` points to the joined curve:
//! every second branch reversed, so that the curve runs up one branch and
//! down the other.
void join_saturation_branch(Line& joined, Line branch, int points);

//! The isotherm at T_K over `points` pressures from pmin to pmax. Below the
//! critical temperature it crosses the two-phase region as one horizontal
//! segment from the dew to the bubble point at the saturation pressure.
Line isotherm(const std::string& fluid, const FluidLimits& limits, int points, double T_K);

//! Isentropes over `points` pressures from pmin to pmax. What each needs at
//! a pressure depends on the pressure only, so it is computed once for all
//! lines of a diagram.
class IsentropeGrid {
public:
    IsentropeGrid(const std::string& fluid, const FluidLimits& limits, int points);
    ~IsentropeGrid();
    IsentropeGrid(const IsentropeGrid&) = delete;
    IsentropeGrid& operator=(const IsentropeGrid&) = delete;

    //! The isentrope of specific entropy s_JkgK. No point inside the
    //! two-phase region: it crosses the dome as one horizontal segment from
    //! the dew to the bubble point. Points hotter than Tmax, colder than
    //! Tmin_dew, or lighter than the vapour at Tmax are left out.
    Line line(double s_JkgK);

private:
    struct PressureLevel;

    std::string fluid_;
    FluidLimits limits_;
    std::vector<PressureLevel> levels_;
};

} // namespace property_lines
