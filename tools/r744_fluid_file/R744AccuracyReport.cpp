/*
 * Measures how far a fitted R744 record departs from the reference model and turns the result into
 * a table of deviations with pass marks. Each check walks its own temperatures or the shared (T,
 * p) grid, evaluates the record through FittedRecord, subtracts the reference or a neighbouring
 * region's value, and drops the difference into a Collector. The Collector reduces its values to
 * one DeviationRow, which goes into the AccuracyReport. A failed evaluation travels as NaN and
 * becomes an infinite deviation, so a missing equation shows up as a missed target instead of
 * vanishing from the statistics.
 */
#include "R744AccuracyReport.h"

#include "RootRefinement.h"

#include <algorithm>
#include <cstdio>
#include <functional>

namespace glacimo::r744file {

namespace {

// Has two roles here: the result of an evaluation that failed, and the target of a row that is
// only reported.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

//! Absolute deviations of one property in one region.
class Collector {
public:
    //! Adds |deviation|; a missing or non-finite value counts as infinite.
    void add(double deviation) { values_.push_back(std::isfinite(deviation) ? std::fabs(deviation) : kInf); }
    // Summarises what was added so far. With no values the row keeps its defaults, so count, max
    // and p95 are all zero. Omitting the target leaves it NaN, which marks the row as informative
    // only.
    DeviationRow row(std::string region, std::string property, std::string unit, double target = kNaN) const
    {
        DeviationRow r;
        r.region = std::move(region);
        r.property = std::move(property);
        r.unit = std::move(unit);
        r.target = target;
        r.count = values_.size();
        if (!values_.empty()) {
            // Sorts a copy, which keeps this method const. The order is well defined because add()
            // never stores a NaN.
            std::vector<double> sorted = values_;
            std::sort(sorted.begin(), sorted.end());
            r.max = sorted.back();
            // Nearest-rank percentile: k is 0.95 n rounded up in integer arithmetic. For 400
            // values (38000 + 99) / 100 gives 380, so the entry at index 379 is taken; for 10
            // values it gives 10, which is the maximum itself.
            const std::size_t k = (sorted.size() * 95 + 99) / 100;
            r.p95 = sorted[std::max<std::size_t>(k, 1) - 1];
        }
        return r;
    }

private:
    std::vector<double> values_;
};

//! Reads the record's equations the way the library evaluates them.
class FittedRecord {
public:
    // Keeps only a reference, so the record must outlive this object.
    explicit FittedRecord(const VAPRIX::Equations& record) : record_(record) {}

    // Value of a one-variable equation at T, or NaN when the slot is empty or the equation reports
    // an error. Callers do arithmetic on the result without testing it, because NaN carries
    // through to the Collector.
    double line(const char* slot, double T) const
    {
        const VAPRIX::VaprixEquationPtr equation = record_.get(slot);
        double out = kNaN;
        if (!equation || equation->value(T, out) != VAPRIX::noError) {
            return kNaN;
        }
        return out;
    }
    // Same contract as line(), for equations of two variables. Callers pass the plain volume, also
    // for the gas slots that were fitted in ln v.
    double surface(const char* slot, double T, double v) const
    {
        const VAPRIX::VaprixEquationPtr equation = record_.get(slot);
        double out = kNaN;
        if (!equation || equation->value(T, v, out) != VAPRIX::noError) {
            return kNaN;
        }
        return out;
    }
    //! The equation of state's pressure, enthalpy or entropy (0, 1, 2).
    double eos(int what, double T, double v) const
    {
        double out = kNaN;
        if (!record_.eos) {
            return kNaN;
        }
        // Any selector other than 0 or 1 means entropy; liquid() follows the same numbering, which
        // lets region() switch between the two.
        const VAPRIX::ErrCodes code = what == 0   ? record_.eos->pressure(T, v, out)
                                      : what == 1 ? record_.eos->enthalpy(T, v, out)
                                                  : record_.eos->entropy(T, v, out);
        return code == VAPRIX::noError ? out : kNaN;
    }
    double liquid(int what, double T, double v) const
    {
        return surface(what == 0 ? "p_Tv_L" : what == 1 ? "h_Tv_L" : "s_Tv_L", T, v);
    }
    // Picks the liquid surfaces or the equation of state by the side the caller has already
    // decided. Nothing here checks that v lies in the range of the chosen side.
    double region(bool liquid_side, int what, double T, double v) const
    {
        return liquid_side ? liquid(what, T, v) : eos(what, T, v);
    }

private:
    const VAPRIX::Equations& record_;
};

// Signed deviation in percent; the Collector drops the sign. A zero reference gives a non-finite
// result and so counts as infinite.
double relative_percent(double value, double reference)
{
    return 100.0 * (value - reference) / reference;
}

//! Density deviation in percent from two volumes.
double density_percent(double v_fit, double v_ref)
{
    // Density is 1/v, so rho_fit / rho_ref equals v_ref / v_fit and no densities need to be
    // formed. A fitted volume of 0.00101 against 0.001 gives about -0.99 %.
    return 100.0 * (v_ref / v_fit - 1.0);
}

// ---- Saturation lines

struct Band {
    const char* name;
    double T_low;
    double T_high;
    int points;
    // NaN in any of the three targets means the band's deviation is reported without being judged.
    double density_target;  // %
    double enthalpy_target; // J/kg
    double entropy_target;  // J/(kg K)
};

// Compares the saturation lines with the reference band by band, then checks the pressure at the
// critical temperature on its own, since the midpoint grids stop short of it.
void check_saturation(const FittedRecord& fit, const R744Reference& reference, AccuracyReport& report)
{
    const double Tc = reference.T_crit();
    // The pressure target holds up to the critical point; density, enthalpy
    // and entropy targets to 1 K below it. The last band ends where the
    // model's own saturation series stop (it answers the critical values
    // above 0.999999 T_crit).
    const Band bands[] = {
        {"saturation T_min..Tc-5K", reference.T_triple(), Tc - 5.0, 1500, 0.02, 20.0, 0.1},
        {"saturation Tc-5K..Tc-1K", Tc - 5.0, Tc - 1.0, 400, 0.05, 50.0, 0.25},
        {"saturation Tc-1K..Tc", Tc - 1.0, Tc * 0.999999, 400, kNaN, kNaN, kNaN},
    };
    for (const Band& band : bands) {
        Collector p, rho_b, rho_d, h_b, h_d, s_b, s_d;
        // Width of one cell. The second band spans 4 K in 400 cells, so the step is 0.01 K and the
        // first sample lies at Tc - 4.995 K.
        const double step = (band.T_high - band.T_low) / band.points;
        for (int k = 0; k < band.points; ++k) {
            // Midpoints of a uniform grid: never the Chebyshev points.
            const double T = band.T_low + (k + 0.5) * step;
            const SaturationState ref = reference.saturation(T);
            // Divided by 100 to turn percent back into a fraction, the unit of the 1e-6 target.
            // Bubble and dew pressure share one collector, so this row counts two values per
            // temperature.
            p.add(relative_percent(fit.line("bnd_p_T_B", T), ref.p) / 100.0);
            p.add(relative_percent(fit.line("bnd_p_T_D", T), ref.p) / 100.0);
            rho_b.add(density_percent(fit.line("bnd_v_T_B", T), ref.v_bubble));
            rho_d.add(density_percent(fit.line("bnd_v_T_D", T), ref.v_dew));
            h_b.add(fit.line("bnd_h_T_B", T) - ref.h_bubble);
            h_d.add(fit.line("bnd_h_T_D", T) - ref.h_dew);
            s_b.add(fit.line("bnd_s_T_B", T) - ref.s_bubble);
            s_d.add(fit.line("bnd_s_T_D", T) - ref.s_dew);
        }
        report.add(p.row(band.name, "p", "relative", 1e-6));
        report.add(rho_b.row(band.name, "bubble density", "%", band.density_target));
        report.add(rho_d.row(band.name, "dew density", "%", band.density_target));
        report.add(h_b.row(band.name, "bubble h", "J/kg", band.enthalpy_target));
        report.add(h_d.row(band.name, "dew h", "J/kg", band.enthalpy_target));
        report.add(s_b.row(band.name, "bubble s", "J/(kg K)", band.entropy_target));
        report.add(s_d.row(band.name, "dew s", "J/(kg K)", band.entropy_target));
    }
    Collector end;
    // The fitted range of the pressure line ends exactly at Tc, where the builder shifts the
    // series onto the critical pressure. This is why the target can be so much tighter than along
    // the line.
    end.add(fit.line("bnd_p_T_B", Tc) / reference.p_crit() - 1.0);
    end.add(fit.line("bnd_p_T_D", Tc) / reference.p_crit() - 1.0);
    report.add(end.row("critical point", "saturation p at T_crit", "relative", 1e-9));
}

// ---- Single phase

//! One state of the (T, p) grid with its reference volume.
struct GridState {
    double T;
    double p;
    double v;
    bool liquid_side;
    bool near_critical;
};

//! The state at (T, p) with its reference volume and region, or false for a
//! state within 1 mK of the saturation temperature.
bool grid_state(const R744Reference& reference, double T, double p, GridState& s)
{
    // The volume stays NaN if the function returns false, so the state may be used only after a
    // true result.
    s = GridState{T, p, kNaN, false, false};
    // Below the critical pressure the saturation temperature separates the sides. States almost on
    // it are refused, because a tiny temperature difference would decide between liquid and vapour
    // there.
    if (p < reference.p_crit()) {
        const double Ts = reference.saturation_temperature(p);
        if (std::fabs(T - Ts) < 1e-3) {
            return false;
        }
        s.liquid_side = T < Ts;
    } else {
        // At or above the critical pressure there is no saturation temperature, so the critical
        // volume divides the sides. It is also where the record's liquid surfaces meet its
        // equation of state.
        s.liquid_side = reference.liquid_volume(T, p) < reference.v_crit();
    }
    s.v = s.liquid_side ? reference.liquid_volume(T, p) : reference.vapour_volume(T, p);
    // A window of 2 K and 5 bar either way; both conditions must hold.
    s.near_critical = std::fabs(T - reference.T_crit()) < 2.0 && std::fabs(p - reference.p_crit()) < 5e5;
    return true;
}

//! A uniform grid of n_T x n_p states on [T_low, T_high] x [p_low, p_high],
//! offset from round numbers.
void add_grid(const R744Reference& reference, double T_low, double T_high, int n_T, double p_low, double p_high,
              int n_p, std::vector<GridState>& states)
{
    for (int i = 0; i < n_T; ++i) {
        // The offsets 0.37 and 0.61 place each sample inside its cell, so the interval ends are
        // never hit. On the coarse grid the temperature step is 205 / 83 = 2.47 K, which puts the
        // first sample at about 219.06 K; the first pressure is about 6.5 bar.
        const double T = T_low + (T_high - T_low) * (i + 0.37) / n_T;
        for (int j = 0; j < n_p; ++j) {
            const double p = p_low + (p_high - p_low) * (j + 0.61) / n_p;
            GridState s;
            if (grid_state(reference, T, p, s)) {
                states.push_back(s);
            }
        }
    }
}

std::vector<GridState> single_phase_grid(const R744Reference& reference)
{
    std::vector<GridState> states;
    // -55 .. 150 C and 5 .. 150 bar.
    add_grid(reference, 218.15, 423.15, 83, 5e5, 150e5, 59, states);
    // A finer grid over the near-critical zone.
    const double Tc = reference.T_crit();
    const double pc = reference.p_crit();
    // Spans exactly the window that grid_state() flags as near-critical, so all its states land in
    // that region. Coarse-grid states inside the window join them.
    add_grid(reference, Tc - 2.0, Tc + 2.0, 23, pc - 5e5, pc + 5e5, 19, states);
    return states;
}

// Tests the record as a (T, p) lookup would use it: solve the fitted pressure for the volume, then
// take enthalpy and entropy at that volume.
void check_single_phase(const FittedRecord& fit, const R744Reference& reference, const std::vector<GridState>& grid,
                        AccuracyReport& report)
{
    Collector rho[3], h[3], s[3], p_at_v[3];
    for (const GridState& g : grid) {
        // The near-critical flag comes first, so region 2 mixes liquid-side and vapour-side
        // states, while the equations used still follow liquid_side.
        const int region = g.near_critical ? 2 : g.liquid_side ? 0 : 1;
        const auto residual = [&](double v) { return fit.region(g.liquid_side, 0, g.T, v) - g.p; };
        // The search starts from the reference volume, so the root found belongs to the same phase
        // as the grid state.
        const double v_fit = root_near(residual, g.v);
        const StateValues ref = reference.state(g.T, g.v);
        rho[region].add(density_percent(v_fit, g.v));
        // Evaluated at the fitted volume, not at g.v, so the deviation includes the effect of the
        // density error.
        h[region].add(fit.region(g.liquid_side, 1, g.T, v_fit) - ref.h);
        s[region].add(fit.region(g.liquid_side, 2, g.T, v_fit) - ref.s);
        // The reverse direction, at the reference volume and without a root search. Liquid
        // pressure rises steeply with density, so a small density error can appear here as a large
        // pressure error; the row carries no target.
        p_at_v[region].add(fit.region(g.liquid_side, 0, g.T, g.v) / ref.p - 1.0);
    }
    // The order must match the region index chosen in the loop: liquid, vapour, near-critical. The
    // target arrays below use the same order.
    const char* names[3] = {"liquid 5-150 bar, -55..150 C", "vapour 5-150 bar, -55..150 C",
                            "near-critical (2 K, 5 bar)"};
    const double rho_targets[3] = {0.01, 0.01, 0.1};
    const double h_targets[3] = {20.0, 20.0, 200.0};
    const double s_targets[3] = {0.1, 0.1, 1.0};
    for (int r = 0; r < 3; ++r) {
        report.add(rho[r].row(names[r], "density at (T, p)", "%", rho_targets[r]));
        report.add(h[r].row(names[r], "h at (T, p)", "J/kg", h_targets[r]));
        report.add(s[r].row(names[r], "s at (T, p)", "J/(kg K)", s_targets[r]));
        report.add(p_at_v[r].row(names[r], "p at (T, v)", "relative"));
    }
}

// ---- Critical isochore and joins

void check_isochore(const FittedRecord& fit, const R744Reference& reference, double T_max, AccuracyReport& report)
{
    const double Tc = reference.T_crit();
    const double vc = reference.v_crit();
    Collector p, h, s, join_p, join_h, join_s;
    const int n = 800;
    for (int k = 0; k < n; ++k) {
        // Midpoints again, so neither Tc nor T_max itself is sampled.
        const double T = Tc + (T_max - Tc) * (k + 0.5) / n;
        const StateValues ref = reference.state(T, vc);
        p.add(fit.line("bnd_p_T_C", T) / ref.p - 1.0);
        h.add(fit.line("bnd_h_T_C", T) - ref.h);
        s.add(fit.line("bnd_s_T_C", T) - ref.s);
        // The join rows compare the record's two sides with each other, not with the reference.
        // Both can be evaluated at v_crit because the builder extends each volume range 0.8 % past
        // it.
        join_p.add(fit.liquid(0, T, vc) / fit.eos(0, T, vc) - 1.0);
        join_h.add(fit.liquid(1, T, vc) - fit.eos(1, T, vc));
        join_s.add(fit.liquid(2, T, vc) - fit.eos(2, T, vc));
    }
    report.add(p.row("critical isochore Tc..T_max", "p", "relative", 1e-5));
    report.add(h.row("critical isochore Tc..T_max", "h", "J/kg", 20.0));
    report.add(s.row("critical isochore Tc..T_max", "s", "J/(kg K)", 0.1));
    report.add(join_p.row("join liquid | vapour at v_crit", "p", "relative", 1e-5));
    report.add(join_h.row("join liquid | vapour at v_crit", "h", "J/kg", 20.0));
    report.add(join_s.row("join liquid | vapour at v_crit", "s", "J/(kg K)", 0.1));
}

void check_saturation_joins(const FittedRecord& fit, const R744Reference& reference, AccuracyReport& report)
{
    const double Tc = reference.T_crit();
    Collector dew_rho, dew_h, dew_s, bub_rho, bub_h, bub_s, model_rho, model_h;
    const int n = 600;
    const double T_low = reference.T_triple();
    // Stops 1 K short of the critical point. Closer in, the pressure hardly changes with volume,
    // so a slight pressure mismatch would move the volume root a long way.
    const double T_high = Tc - 1.0;
    for (int k = 0; k < n; ++k) {
        const double T = T_low + (T_high - T_low) * (k + 0.5) / n;
        // Vapour side: the equation of state at the dew line.
        const double p_d = fit.line("bnd_p_T_D", T);
        const double v_d = fit.line("bnd_v_T_D", T);
        // Solves the equation of state for the volume at the dew-line pressure and compares it
        // with the dew-line volume, which is both the start of the search and the reference. Both
        // values come from the record, so this measures the step a caller would meet when crossing
        // the line.
        dew_rho.add(density_percent(root_near([&](double v) { return fit.eos(0, T, v) - p_d; }, v_d), v_d));
        dew_h.add(fit.eos(1, T, v_d) - fit.line("bnd_h_T_D", T));
        dew_s.add(fit.eos(2, T, v_d) - fit.line("bnd_s_T_D", T));
        // Liquid side: the liquid surfaces at the bubble line, and the same
        // comparison within the model, whose liquid-density series and
        // Clausius-Clapeyron bubble line are not those of its equation of
        // state.
        const double p_b = fit.line("bnd_p_T_B", T);
        const double v_b = fit.line("bnd_v_T_B", T);
        bub_rho.add(density_percent(root_near([&](double v) { return fit.liquid(0, T, v) - p_b; }, v_b), v_b));
        bub_h.add(fit.liquid(1, T, v_b) - fit.line("bnd_h_T_B", T));
        bub_s.add(fit.liquid(2, T, v_b) - fit.line("bnd_s_T_B", T));
        const SaturationState ref = reference.saturation(T);
        model_rho.add(density_percent(reference.liquid_volume(T, ref.p), ref.v_bubble));
        model_h.add(reference.state(T, ref.v_bubble).h - ref.h_bubble);
    }
    const char* dew = "join vapour | dew line, T_min..Tc-1K";
    const char* bubble = "join liquid | bubble line, T_min..Tc-1K";
    const char* model = "same join within the model itself";
    report.add(dew_rho.row(dew, "density at dew p", "%", 0.01));
    report.add(dew_h.row(dew, "h at dew v", "J/kg", 20.0));
    report.add(dew_s.row(dew, "s at dew v", "J/(kg K)", 0.1));
    // The bubble-line rows have no target. They are to be read beside the model rows below, which
    // show how much of the step is already present in the model.
    report.add(bub_rho.row(bubble, "density at bubble p", "%"));
    report.add(bub_h.row(bubble, "h at bubble v", "J/kg"));
    report.add(bub_s.row(bubble, "s at bubble v", "J/(kg K)"));
    report.add(model_rho.row(model, "density at bubble p", "%"));
    report.add(model_h.row(model, "h at bubble v", "J/kg"));
}

// ---- Transport

void check_transport(const FittedRecord& fit, const R744Reference& reference, double T_max,
                     const std::vector<GridState>& grid, AccuracyReport& report)
{
    const double Tc = reference.T_crit();
    Collector mu_b, k_b, mu_d, k_d, sigma, mu_c, k_c, mu_v[2], k_v[2];
    const int n = 500;
    for (int k = 0; k < n; ++k) {
        // One loop index drives two sweeps: T runs up the saturation lines to Tc, and Ti further
        // down runs along the critical isochore from Tc to T_max.
        const double T = reference.T_triple() + (Tc - reference.T_triple()) * (k + 0.5) / n;
        mu_b.add(relative_percent(fit.line("bnd_visc_T_B", T), reference.bubble_viscosity(T)));
        k_b.add(relative_percent(fit.line("bnd_cond_T_B", T), reference.bubble_conductivity(T)));
        mu_d.add(relative_percent(fit.line("bnd_visc_T_D", T), reference.dew_viscosity(T)));
        k_d.add(relative_percent(fit.line("bnd_cond_T_D", T), reference.dew_conductivity(T)));
        // Surface tension falls to zero at the critical point, so the last samples divide by a
        // very small reference and can dominate the maximum.
        sigma.add(relative_percent(fit.line("bnd_surf_T_B", T), reference.surface_tension(T)));
        const double Ti = Tc + (T_max - Tc) * (k + 0.5) / n;
        mu_c.add(relative_percent(fit.line("bnd_visc_T_C", Ti), reference.vapour_viscosity(Ti, reference.v_crit())));
        k_c.add(relative_percent(fit.line("bnd_cond_T_C", Ti), reference.vapour_conductivity(Ti, reference.v_crit())));
    }
    for (const GridState& g : grid) {
        // The record has viscosity and conductivity surfaces for the gas side only, so liquid-side
        // grid states have nothing to be compared with.
        if (g.liquid_side) {
            continue;
        }
        // The model switches formulas at the critical temperature (below it
        // the dense vapour follows a line in pressure, above it the pressure
        // is ignored), so its gas values jump there.
        const int near = std::fabs(g.T - Tc) < 5.0 ? 1 : 0;
        mu_v[near].add(relative_percent(fit.surface("visc_Tv_V", g.T, g.v), reference.vapour_viscosity(g.T, g.v)));
        k_v[near].add(relative_percent(fit.surface("cond_Tv_V", g.T, g.v), reference.vapour_conductivity(g.T, g.v)));
    }
    // None of the transport rows has a target, so they cannot change all_targets_met().
    report.add(mu_b.row("transport, bubble line", "viscosity", "%"));
    report.add(k_b.row("transport, bubble line", "conductivity", "%"));
    report.add(sigma.row("transport, bubble line", "surface tension", "%"));
    report.add(mu_d.row("transport, dew line", "viscosity", "%"));
    report.add(k_d.row("transport, dew line", "conductivity", "%"));
    report.add(mu_c.row("transport, critical isochore", "viscosity", "%"));
    report.add(k_c.row("transport, critical isochore", "conductivity", "%"));
    report.add(mu_v[0].row("transport, vapour, |T - Tc| > 5 K", "viscosity", "%"));
    report.add(k_v[0].row("transport, vapour, |T - Tc| > 5 K", "conductivity", "%"));
    report.add(mu_v[1].row("transport, vapour, |T - Tc| < 5 K", "viscosity", "%"));
    report.add(k_v[1].row("transport, vapour, |T - Tc| < 5 K", "conductivity", "%"));
}

} // namespace

// Both texts must match exactly, and the first matching row wins. The pointer refers into the
// report's own vector, so a later add() may invalidate it.
const DeviationRow* AccuracyReport::find(const std::string& region, const std::string& property) const
{
    for (const DeviationRow& row : rows_) {
        if (row.region == region && row.property == property) {
            return &row;
        }
    }
    return nullptr;
}

// Rows without a target always pass, even with an infinite maximum. An empty report passes too.
bool AccuracyReport::all_targets_met() const
{
    return std::all_of(rows_.begin(), rows_.end(), [](const DeviationRow& row) { return row.meets_target(); });
}

void AccuracyReport::print(std::ostream& out) const
{
    // Bounds every line of the table; snprintf cuts off anything longer.
    char line[256];
    std::snprintf(line, sizeof line, "%-42s %-22s %-9s %6s %11s %11s %11s  %s\n", "region", "property", "unit",
                  "points", "max", "95%", "target", "");
    out << line;
    for (const DeviationRow& row : rows_) {
        // The target is formatted as text first, so that a dash can stand in the same 11-character
        // column when there is none.
        char target[32] = "-";
        if (row.has_target()) {
            std::snprintf(target, sizeof target, "%.3g", row.target);
        }
        std::snprintf(line, sizeof line, "%-42s %-22s %-9s %6zu %11.3g %11.3g %11s  %s\n", row.region.c_str(),
                      row.property.c_str(), row.unit.c_str(), row.count, row.max, row.p95, target,
                      row.has_target() ? (row.meets_target() ? "ok" : "MISSED") : "");
        out << line;
    }
}

// The order of the calls sets the order of the printed rows. The single-phase grid depends on the
// reference alone and is built once, so the single-phase and transport checks see the same states.
AccuracyReport check_r744_record(const VAPRIX::Equations& record, const R744Reference& reference)
{
    AccuracyReport report;
    const FittedRecord fit(record);
    check_saturation(fit, reference, report);
    check_isochore(fit, reference, record.T_max, report);
    const std::vector<GridState> grid = single_phase_grid(reference);
    check_single_phase(fit, reference, grid, report);
    check_saturation_joins(fit, reference, report);
    check_transport(fit, reference, record.T_max, grid, report);
    return report;
}

} // namespace glacimo::r744file
