#pragma once
//! Fast paths of the inversions: undamped Newton iterations with the analytic
//! derivatives of a fluid's Chebyshev equations, from starts that the lines
//! or the start tables give. Each answers only when its result passes the
//! acceptance test of the searching algorithm it stands in for (the same
//! residual or step tolerances, inside the same bounds); otherwise it answers
//! false, writes nothing, and the caller searches as before.
//! Units: T in K, v in m3/kg, p in Pa, h in J/kg, s in J/(kg K).

#include "FluidModels/InversionAids.h"

namespace VAPRIX {
namespace fast {

//! Temperature at which `line` reaches `target`, from the start table:
//! accepted when |line(T) - target| is below 1e-9 absolutely or relative to
//! line(T), the test of the damped Newton search. `value` (when given)
//! receives line(T).
bool line_temperature(const SeriesGradient& line, const LineStartTable& table, double target, double& T,
                      double* value = nullptr);

//! Vapour volume at (T, p) on the equation of state's pressure surface, from
//! the same start as the damped search; accepted on that search's test
//! (relative step and relative residual below 5e-10).
bool vapour_volume(const Equations& record, const InversionAids& aids, double T, double p, double& v);

//! Liquid volume at (T, p) on the liquid pressure surface within [lower,
//! upper], from the upper end; accepted when the Newton step is below 1e-11
//! relative with the pressure falling with v there (the scan's root).
bool liquid_volume(const InversionAids& aids, double T, double p, double lower, double upper, double& v);

//! Fills the isobar start tables of `aids` (lines and surfaces already set)
//! with the fast paths alone, so that a record whose equations do not allow
//! them costs little at load.
void fill_start_tables(const Equations& record, InversionAids& aids);

using Property = PressurePair;

//! Liquid state on the isobar p where the liquid surface of `property`
//! reaches y, from the liquid start table, else from the isobar's boundary
//! point (T_b, v_b); accepted on the
//! liquid search's step test (rel. 1e-9 in T and in density) with T within
//! [T_lowest, T_b], the range the search scans.
bool liquid_state(const Equations& record, const InversionAids& aids, Property property, double y, double p, double T_b,
                  double v_b, double T_lowest, double& T, double& v);

//! Vapour state of (p, y) on the equation of state, from the vapour start
//! table, else from the dew line (below the critical pressure) or the
//! critical isochore; accepted on the
//! vapour search's tests (rel. 1e-9 in steps and residuals), v above the
//! search's lower volume.
bool vapour_state(const Equations& record, const InversionAids& aids, Property property, double p, double y, double& T,
                  double& v);

//! Two-phase state of (p, y) by the lever rule between the bubble and dew
//! lines (records without two-phase surfaces), started at the lever-rule
//! point at the bubble temperature; accepted when both residuals lie below
//! 1e-9 (absolute or relative) inside the box of the two-dimensional search,
//! [T_B lo, T_D hi] x [v_B(T_B) lo, v_D(T_D) hi]. `known` holds the
//! property's bubble value at T_B and dew value at T_D and the lines'
//! pressures there when the caller has them (NaN otherwise).
struct KnownLineValues {
    double y_B;
    double y_D;
    double p_B;
    double p_D;
};
bool two_phase_state(const InversionAids& aids, Property property, double p, double y, double T_B, double T_D,
                     const KnownLineValues& known, double& T, double& v);

} // namespace fast
} // namespace VAPRIX
