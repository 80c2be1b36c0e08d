// Value and analytic derivatives of the Chebyshev equations (general form
// with its transforms, fixed-size forms) against the equations' own values
// and central differences of them.

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/MartinHouEquation.h"
#include "FluidModels/SeriesGradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

//! Coefficients that fall off with the order, as a fit's do.
Eigen::MatrixXd decaying(int rows, int cols, unsigned stream)
{
    // The seed is the stream number, so equal streams give equal numbers. The matrix is filled row
    // by row: for one column, a longer series with the same stream begins with the same
    // coefficients as a shorter one, which a later comparison relies on.
    std::mt19937 random(stream);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Eigen::MatrixXd c(rows, cols);
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < cols; ++j) {
            // The size is bounded by 1 / ((1 + i)(1 + j)), for example 1/8 at i = 3, j = 1.
            c(i, j) = unit(random) / ((1.0 + i) * (1.0 + j));
        }
    }
    return c;
}

// Size and transforms of one Chebyshev equation. With one column it is a curve and the y settings
// act on the result; with more columns y is the second argument and z the result. A factor of 1
// means no normalisation.
struct Transforms {
    const char* name;
    int rows;
    int cols;
    bool log_x, log_y, log_z;
    double nrm_x, nrm_y, nrm_z;
};

std::shared_ptr<VAPRIX::Chebyshev> general(const Transforms& t, unsigned stream)
{
    auto eq = std::make_shared<VAPRIX::Chebyshev>();
    // The factor 0.1 keeps the sums small, which matters where the result is exponentiated: for
    // 120 terms in one column the sum stays within about 0.54 of zero, so e to that power lies
    // between 0.58 and 1.72.
    eq->setCoefficients(decaying(t.rows, t.cols, stream) * 0.1);
    eq->log_x = t.log_x;
    eq->log_y = t.log_y;
    eq->log_z = t.log_z;
    eq->nrm_x = t.nrm_x;
    eq->nrm_y = t.nrm_y;
    eq->nrm_z = t.nrm_z;
    // Ranges in the transformed arguments over T 215..476 K, v 0.0008..0.18 m3/kg.
    const auto range = [](bool log_flag, double nrm, double a, double b, auto set) {
        // The series sees the transformed argument, so its range has to pass through the same
        // transform. With a factor of 300 and no logarithm, 215..476 becomes about 0.717..1.587;
        // with a logarithm of base 10, 0.0008..0.18 becomes about -3.10..-0.74. The ends are
        // sorted afterwards, because a base below 1 has a negative logarithm and would swap them.
        const bool normalised = VAPRIX::is_normalisation_factor(nrm);
        const auto map = [&](double x) {
            const double y = log_flag ? std::log(x) : x;
            return normalised ? y / (log_flag ? std::log(nrm) : nrm) : y;
        };
        set(std::min(map(a), map(b)), std::max(map(a), map(b)));
    };
    range(t.log_x, t.nrm_x, 215.0, 476.0, [&](double a, double b) { eq->function->set_x_range(a, b); });
    // Has no effect on a one-column series, whose sum does not depend on y.
    range(t.log_y, t.nrm_y, 0.0008, 0.18, [&](double a, double b) { eq->function->set_y_range(a, b); });
    return eq;
}

//! Value equal to the equation's, derivatives equal to central differences.
void expect_consistent(const VAPRIX::VaprixEquation& eq, bool curve, const std::string& name)
{
    // Checks one equation at 40 points. The equation's own value is the reference for the value,
    // and central differences of it are the reference for the slopes. The flag must agree with the
    // number of columns, since it picks the one- or two-argument calls.
    const std::optional<VAPRIX::SeriesGradient> g = VAPRIX::SeriesGradient::of(eq);
    ASSERT_TRUE(g) << name;
    // The fixed seed gives the same points in each run. They lie inside the series ranges of
    // 215..476 K and 0.0008..0.18, with room for the difference steps at either end. Volumes are
    // drawn evenly in ln v, so small ones are tested as often as large ones.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> T_of(220.0, 470.0);
    std::uniform_real_distribution<double> ln_v_of(std::log(0.001), std::log(0.15));
    for (int k = 0; k < 40; ++k) {
        SCOPED_TRACE(name + " sample " + std::to_string(k));
        const double T = T_of(random);
        const double v = std::exp(ln_v_of(random));
        double expected = 0.0;
        double f = 0.0;
        double f_T = 0.0;
        double f_v = 0.0;
        // The steps are relative, about 3e-5 K at 300 K. A shorter step would lose more digits in
        // the subtraction of two close values, a longer one more to the curvature. This is why the
        // slopes are held to 1e-6 and the values to 1e-12.
        const double hT = 1e-7 * T;
        const double hv = 1e-7 * v;
        if (curve) {
            ASSERT_EQ(eq.value(T, expected), VAPRIX::noError);
            ASSERT_TRUE(g->curve(T, f, f_T));
            // The form that gives the value alone is a separate call and is checked by itself, as
            // it may sum differently from the one with the slope.
            double only = 0.0;
            ASSERT_TRUE(g->curve_value(T, only));
            EXPECT_NEAR(only, expected, 1e-12 * (1.0 + std::fabs(expected)));
            double up = 0.0;
            double down = 0.0;
            eq.value(T + hT, up);
            eq.value(T - hT, down);
            // The 1 + |f_T| makes the tolerance absolute for slopes near zero and relative for
            // large ones.
            EXPECT_NEAR(f_T, (up - down) / (2.0 * hT), 1e-6 * (1.0 + std::fabs(f_T)));
        } else {
            ASSERT_EQ(eq.value(T, v, expected), VAPRIX::noError);
            ASSERT_TRUE(g->surface(T, v, f, f_T, f_v));
            double up = 0.0;
            double down = 0.0;
            eq.value(T + hT, v, up);
            eq.value(T - hT, v, down);
            EXPECT_NEAR(f_T, (up - down) / (2.0 * hT), 1e-6 * (1.0 + std::fabs(f_T)));
            eq.value(T, v + hv, up);
            eq.value(T, v - hv, down);
            // Both sides are multiplied by v, which turns them into slopes per ln v. The slope per
            // v alone can be very large at small volumes, so one tolerance would not suit both
            // ends of the range.
            EXPECT_NEAR(f_v * v, (up - down) / (2.0 * hv) * v, 1e-6 * (1.0 + std::fabs(f_v * v)));
            // The isotherm through (T, v): the surface summed over its T
            // terms first (every series size, remainders of the vector
            // lanes included) gives the same value and slope in v.
            VAPRIX::SeriesGradient::Isoline isotherm;
            ASSERT_TRUE(g->isoline(T, isotherm));
            double on_line = 0.0;
            double on_line_v = 0.0;
            ASSERT_TRUE(isotherm.value(v, on_line, on_line_v));
            EXPECT_NEAR(on_line, expected, 1e-12 * (1.0 + std::fabs(expected)));
            // Two analytic slopes are compared here, without a difference quotient, so the
            // tolerance can be 1e-10 instead of 1e-6.
            EXPECT_NEAR(on_line_v * v, f_v * v, 1e-10 * (1.0 + std::fabs(f_v * v)));
        }
        EXPECT_NEAR(f, expected, 1e-12 * (1.0 + std::fabs(expected)));
    }
}

TEST(SeriesGradient, GeneralFormWithEveryTransformMatchesValuesAndDifferences)
{
    const Transforms cases[] = {
        {"plain curve, 120 terms", 120, 1, false, false, false, 1.0, 1.0, 1.0},
        {"long curve ending in a partial block of terms", 45, 1, false, false, false, 1.0, 1.0, 1.0},
        {"curve with log x and normalised result", 80, 1, true, false, false, 1.0, 3.5, 1.0},
        {"curve with log result", 26, 1, false, true, false, 2.0, 1.0, 1.0},
        {"curve with normalised log result", 26, 1, false, true, false, 1.0, 10.0, 1.0},
        {"plain surface", 16, 21, false, false, false, 1.0, 1.0, 1.0},
        {"surface in ln v", 16, 21, false, true, false, 1.0, 1.0, 1.0},
        {"surface in normalised x and log v, log result", 11, 11, false, true, true, 300.0, 1.0, 1.0},
        {"surface with normalised log axes and result", 7, 9, true, true, true, 2.0, 10.0, 5.0},
    };
    unsigned stream = 1;
    // Each case gets its own stream and so its own coefficients. The equation is a temporary that
    // lives until the call has returned.
    for (const Transforms& t : cases) {
        expect_consistent(*general(t, stream++), t.cols == 1, t.name);
    }
}

template <int N, int M>
void expect_fixed_consistent(unsigned stream)
{
    // Runs the same check on a fixed-size form made from a general series. The coefficient matrix
    // must have exactly N rows and M columns. These forms are tested without transforms, so the
    // ranges are plain T and v and the coefficients need no scaling.
    ORVEK::Chebyshev series;
    series.setCoefficients(decaying(N, M, stream));
    series.set_x_range(215.0, 476.0);
    series.set_y_range(0.0008, 0.18);
    const auto fixed = VAPRIX::FixedChebyshev<N, M>::from(series);
    // The conversion returns a pointer, which has to be checked before it is dereferenced below.
    ASSERT_TRUE(fixed);
    expect_consistent(*fixed, M == 1, "fixed " + std::to_string(N) + " x " + std::to_string(M));
}

TEST(SeriesGradient, FixedFormsMatchValuesAndDifferences)
{
    // One curve and three surfaces; the M == 1 test inside the helper tells them apart.
    expect_fixed_consistent<26, 1>(11);
    expect_fixed_consistent<11, 11>(12);
    expect_fixed_consistent<16, 16>(13);
    expect_fixed_consistent<21, 21>(14);
}

TEST(SeriesGradient, OtherKindsAndUnusableArgumentsHaveNoGradient)
{
    // A form exists only for Chebyshev series with at least one term and at most kMaxTerms. A
    // caller has to be ready for an empty result and fall back on the equation itself.
    EXPECT_FALSE(VAPRIX::SeriesGradient::of(VAPRIX::MartinHouEquation()));
    VAPRIX::Chebyshev empty;
    empty.setCoefficients(Eigen::MatrixXd());
    EXPECT_FALSE(VAPRIX::SeriesGradient::of(empty));
    VAPRIX::Chebyshev too_long;
    too_long.setCoefficients(Eigen::MatrixXd::Ones(VAPRIX::SeriesGradient::kMaxTerms + 1, 1));
    // The range is valid, so the one term too many is left as the reason for the refusal.
    too_long.function->set_x_range(0.0, 1.0);
    EXPECT_FALSE(VAPRIX::SeriesGradient::of(too_long));

    // A logarithm of a non-positive argument and a series over a range that
    // is not finite give no value (the equation itself mirrors or clamps).
    const auto log_curve = general({"log x", 5, 1, true, false, false, 1.0, 1.0, 1.0}, 3);
    const auto g = VAPRIX::SeriesGradient::of(*log_curve);
    ASSERT_TRUE(g);
    double f = 0.0;
    double f_T = 0.0;
    EXPECT_FALSE(g->curve(-250.0, f, f_T));
    EXPECT_FALSE(g->curve(0.0, f, f_T));
    // As a surface a one-column series does not depend on its second argument.
    double f_v = 1.0;
    double expected = 0.0;
    ASSERT_EQ(log_curve->value(250.0, 0.01, expected), VAPRIX::noError);
    ASSERT_TRUE(g->surface(250.0, 0.01, f, f_T, f_v));
    EXPECT_NEAR(f, expected, 1e-12 * (1.0 + std::fabs(expected)));
    EXPECT_EQ(f_v, 0.0);
    VAPRIX::Chebyshev no_range;
    no_range.setCoefficients(Eigen::MatrixXd::Ones(4, 1));
    // Building the form does not look at the range: it succeeds, and the range that was never set
    // shows up only when the curve is evaluated. Both results need checking.
    const auto g_no_range = VAPRIX::SeriesGradient::of(no_range);
    ASSERT_TRUE(g_no_range);
    EXPECT_FALSE(g_no_range->curve(250.0, f, f_T));
}

//! Curves summed together at one argument, as the saturation lines at one
//! temperature are.
struct CurveSet {
    const char* name;
    std::vector<Transforms> curves;
};

TEST(SeriesGradient, CurvesSummedTogetherAgreeWithEachAlone)
{
    // All of these but the last share the plain temperature axis. The last one takes ln T and so
    // cannot use the same Chebyshev basis as the others.
    const Transforms plain120{"120 terms", 120, 1, false, false, false, 1.0, 1.0, 1.0};
    const Transforms plain80{"80 terms", 80, 1, false, false, false, 1.0, 1.0, 1.0};
    const Transforms plain26{"26 terms", 26, 1, false, false, false, 1.0, 1.0, 1.0};
    const Transforms partial{"45 terms", 45, 1, false, false, false, 1.0, 1.0, 1.0};
    const Transforms longest{"160 terms", 160, 1, false, false, false, 1.0, 1.0, 1.0};
    const Transforms short5{"5 terms", 5, 1, false, false, false, 1.0, 1.0, 1.0};
    const Transforms log_result{"log result", 80, 1, false, true, false, 1.0, 2.0, 1.0};
    const Transforms log_axis{"log x", 120, 1, true, false, false, 1.0, 1.0, 1.0};
    const CurveSet sets[] = {
        {"one long curve", {plain120}},
        {"bubble and dew lines of one axis", {plain120, plain120, plain80, plain80}},
        {"the longest not first", {plain80, partial, longest}},
        {"short curves beside long ones", {short5, plain26, plain120}},
        {"transformed results", {log_result, plain120}},
        {"a curve of another axis, evaluated alone", {plain120, log_axis, plain80}},
        {"first of another axis than the rest", {log_axis, plain120, partial, plain26}},
    };
    unsigned stream = 40;
    for (const CurveSet& set : sets) {
        SCOPED_TRACE(set.name);
        std::vector<std::shared_ptr<VAPRIX::Chebyshev>> equations;
        // Filled completely before any address is taken below. Adding a form can move the vector's
        // storage, which would leave earlier pointers dangling.
        std::vector<VAPRIX::SeriesGradient> forms;
        for (const Transforms& t : set.curves) {
            equations.push_back(general(t, stream++));
            const auto form = VAPRIX::SeriesGradient::of(*equations.back());
            ASSERT_TRUE(form) << t.name;
            forms.push_back(*form);
        }
        std::vector<const VAPRIX::SeriesGradient*> curves;
        for (const VAPRIX::SeriesGradient& form : forms) {
            curves.push_back(&form);
        }
        const int count = static_cast<int>(curves.size());
        // The ends of the range (T_k(+-1) = +-1, where the recurrences'
        // rounding grows most), just inside them and points between.
        std::vector<double> temperatures = {215.0, 215.0 + 1e-9, 476.0, 476.0 - 1e-9, 300.0};
        for (int k = 0; k < 30; ++k) {
            // Spreads 30 points over the range, from about 218.2 K for k = 0 to about 470.5 K for
            // k = 29, so none falls on an end.
            temperatures.push_back(215.0 + (476.0 - 215.0) * (k + 0.37) / 30.0);
        }
        for (const double T : temperatures) {
            // The largest set has four curves and a call with five must be refused, so the two
            // tests together hold kMaxCurves at 4.
            double together[VAPRIX::SeriesGradient::kMaxCurves];
            // Results come back in the order of the pointers, also when a curve of another axis
            // stands between the rest and has to be evaluated by itself.
            ASSERT_TRUE(VAPRIX::SeriesGradient::curve_values(T, curves.data(), count, together)) << T;
            for (int j = 0; j < count; ++j) {
                SCOPED_TRACE(std::string(set.curves[j].name) + " at T " + std::to_string(T));
                double alone = 0.0;
                double expected = 0.0;
                ASSERT_TRUE(curves[j]->curve_value(T, alone));
                ASSERT_EQ(equations[j]->value(T, expected), VAPRIX::noError);
                // Summing together must agree with summing alone almost to the last bit: for a
                // value near 1 the allowance is 2e-15, about nine rounding steps. Against the
                // equation itself ten times as much is allowed.
                EXPECT_NEAR(together[j], alone, 1e-15 * (1.0 + std::fabs(alone)));
                EXPECT_NEAR(together[j], expected, 1e-14 * (1.0 + std::fabs(expected)));
                EXPECT_NEAR(alone, expected, 1e-14 * (1.0 + std::fabs(expected)));
            }
        }
    }
}

//! Two surfaces of the same axes and sizes summed from one basis (values
//! alone, and with slopes) give each surface's own values bit for bit,
//! whatever the number of rows (whole and partial blocks of eight).
TEST(SeriesGradient, SurfacePairsMatchEachSurfaceAlone)
{
    struct Size {
        int rows;
        int cols;
    };
    // In blocks of eight the row counts are a lone partial block of 7, two whole blocks, two and a
    // rest of 5, and three and a rest of 1.
    const Size sizes[] = {{7, 9}, {16, 21}, {21, 21}, {25, 6}};
    unsigned stream = 40;
    for (const Size& size : sizes) {
        SCOPED_TRACE(std::to_string(size.rows) + " x " + std::to_string(size.cols));
        const Transforms t{"pair", size.rows, size.cols, false, true, false, 1.0, 1.0, 1.0};
        // The two surfaces have the same size, ranges and transforms but different coefficients,
        // so swapped results would be noticed.
        const auto f = VAPRIX::SeriesGradient::of(*general(t, stream++));
        const auto g = VAPRIX::SeriesGradient::of(*general(t, stream++));
        ASSERT_TRUE(f && g);
        // Precondition of the pair calls below: the basis is computed by f and then used for g as
        // well, which is right only if both map T and v in the same way.
        ASSERT_TRUE(f->shares_basis(*g));
        for (const double T : {218.0, 301.5, 470.0}) {
            for (const double v : {0.0009, 0.0213, 0.17}) {
                double f_alone = 0.0;
                double g_alone = 0.0;
                ASSERT_TRUE(f->surface_value(T, v, f_alone));
                ASSERT_TRUE(g->surface_value(T, v, g_alone));
                VAPRIX::SeriesGradient::Basis values;
                // The flag chooses whether the basis also carries what the slopes need. Without
                // it, the basis serves the value-only pair call.
                ASSERT_TRUE(f->basis(T, v, false, values));
                double f_pair = 0.0;
                double g_pair = 0.0;
                ASSERT_TRUE(f->surface_pair_value(values, *g, f_pair, g_pair));
                // Compared exactly, not within a tolerance. A change to the order of summation in
                // one of the two paths is enough to fail this, even if the result is equally
                // accurate.
                EXPECT_EQ(f_pair, f_alone) << T << ", " << v;
                EXPECT_EQ(g_pair, g_alone) << T << ", " << v;
                VAPRIX::SeriesGradient::Basis slopes;
                ASSERT_TRUE(f->basis(T, v, true, slopes));
                double unused[4] = {};
                // The slopes are discarded; the point is that asking for them does not change the
                // values by a single bit.
                ASSERT_TRUE(f->surface_pair(slopes, *g, f_pair, unused[0], unused[1], g_pair, unused[2], unused[3]));
                EXPECT_EQ(f_pair, f_alone) << T << ", " << v;
                EXPECT_EQ(g_pair, g_alone) << T << ", " << v;
            }
        }
    }
}

TEST(SeriesGradient, CurvesSummedTogetherRefuseWhatTheyCannotSum)
{
    const auto eq = general({"curve", 40, 1, false, false, false, 1.0, 1.0, 1.0}, 60);
    const auto log_eq = general({"log x", 40, 1, true, false, false, 1.0, 1.0, 1.0}, 61);
    const auto surface_eq = general({"surface", 16, 21, false, false, false, 1.0, 1.0, 1.0}, 62);
    const auto curve = VAPRIX::SeriesGradient::of(*eq);
    const auto log_curve = VAPRIX::SeriesGradient::of(*log_eq);
    const auto surface = VAPRIX::SeriesGradient::of(*surface_eq);
    ASSERT_TRUE(curve && log_curve && surface);
    // One element larger than the limit, so that the call with five curves would still write
    // inside the array if it were accepted.
    double f[VAPRIX::SeriesGradient::kMaxCurves + 1] = {};
    // The same curve may appear more than once, so the count alone is what makes this list
    // unacceptable.
    const VAPRIX::SeriesGradient* five[] = {&*curve, &*curve, &*curve, &*curve, &*curve};
    EXPECT_FALSE(VAPRIX::SeriesGradient::curve_values(250.0, five, 0, f));
    EXPECT_FALSE(VAPRIX::SeriesGradient::curve_values(250.0, five, 5, f));
    // A surface is no curve, and a logarithm needs a positive argument.
    const VAPRIX::SeriesGradient* with_surface[] = {&*curve, &*surface};
    EXPECT_FALSE(VAPRIX::SeriesGradient::curve_values(250.0, with_surface, 2, f));
    const VAPRIX::SeriesGradient* surface_first[] = {&*surface, &*curve};
    EXPECT_FALSE(VAPRIX::SeriesGradient::curve_values(250.0, surface_first, 2, f));
    const VAPRIX::SeriesGradient* with_log[] = {&*curve, &*log_curve};
    // One curve without a value at T fails the whole call; there are no partial results to pick
    // from.
    EXPECT_FALSE(VAPRIX::SeriesGradient::curve_values(-250.0, with_log, 2, f));
}

//! Which curves a gradient form takes for the same curve, and which for
//! curves of its axis only.
struct Comparison {
    const char* name;
    Transforms other;
    // Added to the coefficient in row 3; 0 leaves the equation as it was built.
    double coefficient_change;
    // The weaker of the two relations: the same curve implies the same axis, but not the reverse.
    bool same_axis;
    bool same_curve;
};

TEST(SeriesGradient, SameCurveNeedsTheSameTransformsAndCoefficients)
{
    const Transforms base{"base", 26, 1, false, true, false, 1.0, 1.0, 1.0};
    const Comparison cases[] = {
        {"a copy", base, 0.0, true, true},
        {"one coefficient changed", base, 1e-15, true, false},
        {"another result transform", {"plain result", 26, 1, false, false, false, 1.0, 1.0, 1.0}, 0.0, true, false},
        {"another length", {"27 terms", 27, 1, false, true, false, 1.0, 1.0, 1.0}, 0.0, true, false},
        {"another axis", {"log x", 26, 1, true, true, false, 1.0, 1.0, 1.0}, 0.0, false, false},
        {"a surface", {"surface", 26, 3, false, true, false, 1.0, 1.0, 1.0}, 0.0, false, false},
    };
    // The equation is a temporary and gone after this statement, so the form must keep alive
    // whatever it needs from it.
    const auto base_form = VAPRIX::SeriesGradient::of(*general(base, 70));
    ASSERT_TRUE(base_form);
    for (const Comparison& c : cases) {
        SCOPED_TRACE(c.name);
        // The same stream gives the same leading coefficients.
        const auto eq = general(c.other, 70);
        // The series is copied out, changed and put back before the form is built. The coefficient
        // is at most 0.025 in size, where doubles are about 3.5e-18 apart, so adding 1e-15 really
        // changes it. This comparison is exact, unlike the equality of equations, which lets
        // relative differences of 1e-13 pass.
        if (c.coefficient_change != 0.0) {
            ORVEK::Chebyshev series;
            eq->getCheb(series);
            series.coeffs(3, 0) += c.coefficient_change;
            eq->setCheb(series);
        }
        const auto form = VAPRIX::SeriesGradient::of(*eq);
        ASSERT_TRUE(form);
        EXPECT_EQ(base_form->shares_axis(*form), c.same_axis);
        EXPECT_EQ(base_form->same_curve(*form), c.same_curve);
        // Asked in both directions, since the answer must not depend on which form is compared
        // with which. With 27 terms against 26 the first 26 agree, so a comparison over the
        // shorter length would wrongly say yes in one of them.
        EXPECT_EQ(form->same_curve(*base_form), c.same_curve);
    }
}

} // namespace
