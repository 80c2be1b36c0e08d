#pragma once
//! What the fast inversions of a fluid need, built once when the fluid loads:
//! the analytic-derivative forms of its Chebyshev equations and start tables
//! of its pressure lines.

#include "FluidModels/Equations.h"
#include "FluidModels/SeriesGradient.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace VAPRIX {

//! A boundary line sampled with its slope over the range its temperature
//! solver searches, kept only when the samples are finite and strictly
//! monotonic: every value between the first and the last sample then lies
//! between two neighbouring samples, which bracket the root, and the cubic
//! Hermite interpolation of T(y) between them starts Newton's method within
//! about 1e-8 K of it (usually within the search's residual tolerance).
//! The property beside the pressure in the (h, p) and (p, s) inversions.
enum class PressurePair { enthalpy, entropy };

class LineStartTable {
public:
    LineStartTable() = default;
    //! Samples `line` at `count` temperatures over [lower, upper]; empty
    //! (`usable` false) when the line is not monotonic there. Units: K.
    LineStartTable(const SeriesGradient& line, double lower, double upper, int count);

    bool usable() const { return !T_.empty(); }

    //! Neighbouring samples around `target` and the interpolated temperature
    //! between them; false outside the sampled values. Units: K.
    bool start(double target, double& T_start, double& T_a, double& T_b) const;

    //! Bounds [low, high] of the temperature at which the line reaches
    //! `target`, as any solver of the line finds it within its residual
    //! tolerance, from the samples alone (the interpolated start widened by a
    //! bound per interval found when the table was built); false outside the
    //! samples. Units: K.
    bool temperature_bounds(double target, double& low, double& high) const;
    //! Finds the bounds of `temperature_bounds` (`line` is this table's).
    void set_temperature_bounds(const SeriesGradient& line);

    //! Samples `companion` (h or s of the same boundary, `pair` naming
    //! which) at this table's temperatures, with a bound per interval on the
    //! error of `companion_bounds` found by checking states inside it at the
    //! roots that `set_temperature_bounds` found, and then widened well
    //! beyond it. Nothing is added to a table without those roots.
    void add_companion(PressurePair pair, const SeriesGradient& companion);

    //! Bounds [low, high] of the companion's value at the temperature where
    //! this table's line reaches `target` (the boundary state at a pressure,
    //! whatever solver finds its temperature within its residual tolerance),
    //! from the samples alone; false outside them or without the companion.
    //! A phase test decides by them whenever its answer does not depend on
    //! where in the bounds the value lies.
    bool companion_bounds(PressurePair pair, double target, double& low, double& high) const;

    //! Builds, over `cells` even cells of the target between the first and
    //! the last sample, the lowest low and the highest high that
    //! `companion_bounds` (each companion added before) and
    //! `temperature_bounds` give for any target in a cell: from the extremes
    //! of the interpolating cubics over each interval's part of the cell,
    //! then checked against those bounds at many targets per cell. A table
    //! that fails its check is dropped; `cells` 0 drops them all.
    void set_envelopes(int cells);
    //! Cells of the envelopes; 0 without them.
    int envelope_cells() const { return envelope_cells_; }
    //! The target at the first and at the last sample; false for a table
    //! that is not usable.
    bool target_ends(double& first, double& last) const
    {
        if (y_.empty()) {
            return false;
        }
        first = y_.front();
        last = y_.back();
        return true;
    }

    //! The cell's lowest low and highest high of `companion_bounds` (or of
    //! `temperature_bounds`) for the cell of `target`: one index
    //! computation, no search. A value above high times a positive factor
    //! is above every high of the cell times it, below low alike. False
    //! outside the targets `companion_bounds` answers or without the table.
    bool companion_envelope(PressurePair pair, double target, double& low, double& high) const
    {
        return envelope(pair == PressurePair::enthalpy ? 0 : 1, target, low, high);
    }
    bool temperature_envelope(double target, double& low, double& high) const { return envelope(2, target, low, high); }

private:
    //! Envelope of table `index` (0 enthalpy, 1 entropy, 2 temperature) for
    //! the cell of `target`.
    bool envelope(int index, double target, double& low, double& high) const
    {
        const std::vector<std::array<double, 2>>& cells = envelopes_[index];
        if (cells.empty()) {
            return false;
        }
        const double position = (target - y_.front()) * cells_per_y_;
        // Strictly beyond the first sample and not beyond the last, as
        // `first_beyond` answers (NaN fails both).
        if (!(position > 0.0) || !((target - y_.back()) * cells_per_y_ <= 0.0)) {
            return false;
        }
        const std::array<double, 2>& cell = cells[std::min(static_cast<std::size_t>(position), cells.size() - 1)];
        low = cell[0];
        high = cell[1];
        return true;
    }
    //! Range [low, high] of `temperature_bounds` (index 2) or of
    //! `companion_bounds` over the targets [a, b] of the interval of samples
    //! k - 1, k; false where a value is not finite.
    bool interval_range(int index, std::size_t k, double a, double b, double& low, double& high) const;

    //! Index of the first sample at or beyond `target` (as a binary search
    //! would find it), from the bucket of `target`'s position between the
    //! first and the last sample: a step or two instead of a bisection's
    //! eight mispredicted branches. Between 0 and the sample count.
    std::size_t first_beyond(double target) const;

    std::vector<double> T_;
    std::vector<double> y_;
    //! dT/dy at the samples. Units: K per unit of y.
    std::vector<double> dT_dy_;
    bool increasing_ = true;
    //! The root of `line` (this table's) at `target` in the interval of
    //! samples k - 1, k, to rounding: Newton from the interpolated start.
    bool root(const SeriesGradient& line, std::size_t k, double target, double& T) const;
    //! Largest `error`(target, T root, e) over the checked targets of the
    //! interval of samples k - 1, k; false when an error fails.
    template <typename Error>
    bool largest_error(std::size_t k, Error error, double& worst) const;
    //! How far a solver's temperature may lie from the root in the interval
    //! of samples k - 1, k, widened. Units: K.
    double temperature_tolerance(std::size_t k) const;

    //! The interpolated temperature at `target` in the interval of samples
    //! k - 1, k (cubic Hermite in y). Units: K.
    void hermite_start(std::size_t k, double target, double& T_start) const;
    //! Interpolated companion value (h or s) at `target`: cubic Hermite in T
    //! between the samples k - 1 and k around it.
    double companion_value(int index, std::size_t k, double target) const;

    //! Samples of the companions (index 0 enthalpy, 1 entropy), their slopes
    //! in T, and the error bound per interval (index k: samples k - 1, k).
    struct Companion {
        std::vector<double> y;
        std::vector<double> dy_dT;
        std::vector<double> bound;
    };
    Companion companions_[2];
    //! Bound per interval on the error of the interpolated temperature.
    //! Units: K.
    std::vector<double> T_bound_;
    //! Roots of the line at the checked targets of each interval (three per
    //! interval, at index 3 k + i). Units: K.
    std::vector<double> roots_;
    //! Evenly spaced buckets over [y first, y last]: bucket b holds the
    //! number of samples before its lower end.
    std::vector<std::size_t> buckets_;
    //! Buckets per unit of y (negative for a falling line). Units: 1/unit of y.
    double buckets_per_y_ = 0.0;
    //! Envelopes of the bounds per even cell of y (index 0 enthalpy, 1
    //! entropy, 2 temperature): the lowest low and the highest high, NaN
    //! for a cell that decides nothing.
    std::vector<std::array<double, 2>> envelopes_[3];
    //! Cells per unit of y (negative for a falling line). Units: 1/unit of y.
    double cells_per_y_ = 0.0;
    int envelope_cells_ = 0;
};

//! Single-phase states on isobars spaced evenly in ln p over the record's
//! pressure range, each isobar sampled from its boundary (bubble line or
//! critical isochore for the liquid, dew line or critical isochore for the
//! vapour) to the far end of the temperature range: evenly in T for the
//! volume at (T, p), and evenly in h and in s for the starts of the (h, p)
//! and (p, s) inversions, so that a start finds its interval by an index
//! computation. Interpolating T and v in h or s along the isobars around p
//! (the Hermite cubic of the samples and their slopes along the isobar), and
//! between them in ln p, gives a start near the state: cubic through four
//! isobars where they exist, else linear between two (within a few tenths
//! of a kelvin). An isobar with a sample that failed, or along which h or s
//! does not rise with T, is not used.
class IsobarStartTable {
public:
    //! One sampled state. Units: K, m3/kg, J/kg, J/(kg K).
    struct Node {
        double T = 0.0;
        double v = 0.0;
        double h = 0.0;
        double s = 0.0;
    };

    IsobarStartTable() = default;
    //! How volumes are interpolated between the isobars: as they are (a
    //! liquid's hardly change with the pressure), or as p v (a gas's go
    //! about as 1/p, which a cubic in ln p follows poorly).
    enum class Volumes { plain, times_pressure };

    //! Room for `isobars` isobars of `samples` states evenly spaced in T and
    //! `even_samples` states evenly spaced in h and in s over [p_low,
    //! p_high]; the isobars are then filled by `set_isobar` and
    //! `set_even_isobar`. Units: Pa.
    IsobarStartTable(double p_low, double p_high, int isobars, int samples, int even_samples, Volumes volumes);

    int isobars() const { return isobars_; }
    int samples() const { return samples_; }
    int even_samples() const { return even_samples_; }
    //! Pressure of isobar j. Units: Pa.
    double pressure(int j) const;
    //! Stores the states of isobar j (exactly `samples` of them, evenly
    //! spaced in T, T rising); the isobar stays unused when any is not
    //! finite or h or s do not rise.
    void set_isobar(int j, const std::vector<Node>& nodes);
    //! dT/dy and dv/dy along an isobar at one of its states (y = h or s).
    //! Units: K and m3/kg per unit of y.
    struct Slope {
        double T_y = 0.0;
        double v_y = 0.0;
    };
    //! Stores the states of isobar j evenly spaced in the property `pair`
    //! (exactly `even_samples` of them, from the first to the last of the
    //! isobar's samples in T, which `set_isobar` stored before) with their
    //! slopes along the isobar; the property's starts on the isobar stay
    //! unused when any is not finite, the spacing is not even, or T does not
    //! rise.
    void set_even_isobar(int j, PressurePair pair, const std::vector<Node>& nodes, const std::vector<Slope>& slopes);

    //! First and last value of the property `pair` on isobar j (the ends of
    //! its samples in T); false for an isobar that is not used.
    bool isobar_ends(int j, PressurePair pair, double& first, double& last) const;

    //! Slopes of the interpolated start in the pressure and in y: the
    //! inverse of the Jacobian of (p, y) in (T, v) near the state. Units: K
    //! and m3/kg per Pa and per unit of y.
    struct Slopes {
        double T_p = 0.0;
        double T_y = 0.0;
        double v_p = 0.0;
        double v_y = 0.0;
    };

    //! Start (T, v) for the state of (p, y); false outside the table.
    //! Where the start is cubic through four isobars, `slopes` (when given)
    //! receives the slopes of the interpolation and `has_slopes` is set,
    //! else cleared.
    bool start(double p, PressurePair pair, double y, double& T, double& v, Slopes* slopes = nullptr,
               bool* has_slopes = nullptr) const;

    //! Start v for the state of (T, p), cubic in T and ln p where four
    //! samples and isobars exist; false outside the table.
    bool volume(double p, double T, double& v) const;

    //! Bounds [low, high] of y (h or s) at the last sample of the isobar
    //! through p, which for the liquid table is the isobar's boundary point:
    //! the values at the two isobars around p, each bound moved out by their
    //! difference. Such a boundary value rises with the pressure, so it lies
    //! between those of the isobars around it; the widening keeps a fit's
    //! small wiggles inside. False where either isobar is not used.
    bool last_value_bounds(double p, PressurePair pair, double& low, double& high) const;

private:
    //! Position of p between the isobars: isobar j and the weight u of j + 1.
    bool locate(double p, int& j, double& u) const;
    //! Volume on isobar j alone: cubic in T through four samples, linear
    //! between the two at either end and up to one spacing beyond it.
    bool volume_on_isobar(int j, double T, double& v) const;

    //! Start on isobar j alone, with its slopes dT/dy and dv/dy; false when
    //! y lies outside the isobar's samples.
    bool on_isobar(int j, PressurePair pair, double y, double& T, double& v, double& T_y, double& v_y) const;

    //! Volumes on the four isobars j - 1 .. j + 2 around p (and their
    //! slopes in y, when given) as the interpolation between isobars takes
    //! them: times p_k / p where the table's volumes are a gas's.
    void scale_volumes(int j, double p, double* vs, double* v_ys) const;

    double ln_p_low_ = 0.0;
    double d_ln_p_ = 0.0;
    Volumes volumes_ = Volumes::plain;
    //! Pressure of each isobar. Units: Pa.
    std::vector<double> pressures_;
    int isobars_ = 0;
    int samples_ = 0;
    int even_samples_ = 0;
    std::vector<Node> nodes_;
    //! The cubic of T and of v in the fraction w of the way from one sample
    //! evenly spaced in y (h or s) to the next, as powers of w: T = T0 + w
    //! (T1 + w (T2 + w T3)), v alike; the Hermite cubic of the values and
    //! slopes at both samples (about a ninth of the error of a cubic through
    //! four samples). One cache line holds all a start on an isobar reads
    //! besides its run (index: run times (even samples - 1) plus the
    //! interval).
    struct alignas(64) Cubic {
        double T[4];
        double v[4];
    };
    std::vector<Cubic> cubics_;
    //! Where the samples of a property along an isobar lie (index 2 j for h,
    //! 2 j + 1 for s): the first y, intervals per unit of y, and the last
    //! interval's position (NaN where the run is not used: no y passes the
    //! range test).
    struct Run {
        double first = 0.0;
        double per_y = 0.0;
        double last = 0.0;
    };
    std::vector<Run> runs_;
    //! v along each isobar in the fraction w of the way from sample k to
    //! k + 1, as powers of w: the cubic through samples k - 1 .. k + 2, or
    //! the line through k and k + 1 in the first and last interval (index
    //! isobar samples + k).
    std::vector<std::array<double, 4>> volume_powers_;
    //! First and last h and s of each usable isobar (index as the runs),
    //! NaN for the others.
    std::vector<std::array<double, 2>> ends_;
    std::vector<bool> usable_;
    //! Samples per kelvin along each isobar (its samples are evenly spaced
    //! in T). Units: 1/K.
    std::vector<double> per_sample_;
};

//! Aids of one fluid record; a member is empty where the record lacks the
//! equation or its kind has no analytic derivatives.
struct InversionAids {
    // Boundary lines, functions of T.
    std::optional<SeriesGradient> p_B, p_D, p_C, v_B, v_D, h_B, h_D, s_B, s_D, h_C, s_C;
    // Liquid surfaces and the equation of state's surfaces, functions of (T, v).
    std::optional<SeriesGradient> p_L, h_L, s_L;
    std::optional<SeriesGradient> p_E, h_E, s_E;
    //! Whether the pressure surface shares its basis with both the h and
    //! the s surface (of the liquid, of the equation of state).
    bool liquid_basis_shared = false;
    bool eos_basis_shared = false;
    // Start tables of the pressure lines over their solvers' ranges.
    LineStartTable start_p_B, start_p_D, start_p_C;
    //! True when the bubble and dew pressure lines are one line (a pure
    //! fluid's vapour pressure) with identical start tables: a temperature
    //! that the fast path of one finds at a pressure is the other's too.
    bool one_saturation_pressure = false;
    // Start tables of the liquid and the vapour (h, p) and (p, s) inversions.
    IsobarStartTable liquid_starts, vapour_starts;

    //! The gradient form of a boundary line slot (p, v, h or s on the bubble
    //! or dew line, p, h or s on the critical isochore), or null.
    const std::optional<SeriesGradient>* line(VaprixEquationPtr Equations::*slot) const;
};

//! Builds the aids of a fully loaded record into `record.inversion_aids`.
//! Never fails: what cannot be built stays empty.
void prepare_inversion_aids(Equations& record);

} // namespace VAPRIX
