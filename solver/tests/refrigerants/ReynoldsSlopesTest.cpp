// The closed-form derivatives of the third Reynolds form, which the (T, V)
// inversions step with: values equal to the equations themselves, slopes
// equal to central differences of them, over liquid, vapour and dense states
// of every member on the form.

#include "refrigerants/catalogue/CatalogueClasses.h"
#include "refrigerants/r744/RefrigR744.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace glacimo {
namespace {

// One state to check. Name becomes the suffix of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct SlopeCase {
    const char* Name;
    std::shared_ptr<const TRefrigerant> Model;
    double T_K;
    double V_m3kg;
};

//! Central difference of f(T, V) in T (dT K) or in V (relative step).
template <class F>
double CentralT(F f, double T, double V)
{
    // The step scales with T, 0.03 K at 300 K: a larger one adds truncation error, which grows
    // with its square, a smaller one adds rounding error from subtracting nearly equal values.
    const double dT = 1e-4 * T;
    return (f(T + dT, V) - f(T - dT, V)) / (2.0 * dT);
}
template <class F>
double CentralV(F f, double T, double V)
{
    // Relative to V because the states run from about 0.001 to 0.03 m3/kg, and one fixed step
    // would not suit both ends.
    const double dV = 1e-5 * V;
    return (f(T, V + dV) - f(T, V - dV)) / (2.0 * dV);
}

void ExpectSlopes(const TPropertySlopes& got, double value, double dT, double dV, const char* what)
{
    SCOPED_TRACE(what);
    // Value and equation may differ by rounding only; the absolute term keeps the bound usable
    // where the value is near zero.
    EXPECT_NEAR(got.Value, value, 1e-12 * std::fabs(value) + 1e-9);
    // The slopes get a wider bound than the value, since the reference itself is a difference
    // quotient with its own error.
    EXPECT_NEAR(got.dT, dT, 1e-5 * std::fabs(dT) + 1e-6);
    EXPECT_NEAR(got.dV, dV, 1e-5 * std::fabs(dV) + 1e-3);
}

class ReynoldsSlopes : public testing::TestWithParam<SlopeCase> {};

TEST_P(ReynoldsSlopes, EqualTheEquationsAndTheirCentralDifferences)
{
    const SlopeCase& c = GetParam();
    const TRefrigerant& m = *c.Model;
    const double T = c.T_K;
    const double V = c.V_m3kg;
    const auto P = [&m](double t, double v) { return m.PTV(t, v, 1); };
    const auto H = [&m](double t, double v) { return m.HTV(t, v, 1); };
    const auto S = [&m](double t, double v) { return m.STV(t, v, 1); };
    const TStateSlopes ph = m.SlopesTV(T, V, TSlopePair::PressureEnthalpy);
    ExpectSlopes(ph.P, P(T, V), CentralT(P, T, V), CentralV(P, T, V), "pressure");
    ExpectSlopes(ph.H, H(T, V), CentralT(H, T, V), CentralV(H, T, V), "enthalpy");
    const TStateSlopes ps = m.SlopesTV(T, V, TSlopePair::PressureEntropy);
    ExpectSlopes(ps.P, P(T, V), CentralT(P, T, V), CentralV(P, T, V), "pressure");
    ExpectSlopes(ps.S, S(T, V), CentralT(S, T, V), CentralV(S, T, V), "entropy");
    const TStateSlopes hs = m.SlopesTV(T, V, TSlopePair::EnthalpyEntropy);
    // Exact equality on purpose: H and S must come out bit for bit the same whichever pair is
    // asked for.
    EXPECT_EQ(hs.H.Value, ph.H.Value);
    EXPECT_EQ(hs.S.Value, ps.S.Value);
}

// Const and shared, so that one model serves several rows.
const auto R744 = std::make_shared<const TRefrigR744>();
const auto R740 = std::make_shared<const TRefrigR740>();
const auto R1150 = std::make_shared<const TRefrigR1150>();
const auto R1270 = std::make_shared<const TRefrigR1270>();

// Dense states are given as the reciprocal of a density: 1.0 / 980.0 is 980 kg/m3, or about
// 0.00102 m3/kg.
INSTANTIATE_TEST_SUITE_P(States, ReynoldsSlopes,
                         testing::Values(SlopeCase{"R744_liquid", R744, 263.15, 1.0 / 980.0},
                                         SlopeCase{"R744_suction_vapour", R744, 268.15, 0.014},
                                         SlopeCase{"R744_discharge", R744, 383.15, 0.0045},
                                         SlopeCase{"R744_dense_supercritical", R744, 308.15, 1.0 / 700.0},
                                         SlopeCase{"R744_near_critical", R744, 305.0, 1.0 / 467.6},
                                         SlopeCase{"R740_vapour", R740, 150.0, 0.01},
                                         SlopeCase{"R1150_liquid", R1150, 200.0, 1.0 / 500.0},
                                         SlopeCase{"R1270_vapour", R1270, 320.0, 0.03}),
                         [](const testing::TestParamInfo<SlopeCase>& row) { return std::string(row.param.Name); });

TEST(ReynoldsSlopesChecks, RefuseAStateOfNonPositiveVolume)
{
    const TRefrigR744 r;
    EXPECT_THROW(r.SlopesTV(300.0, -0.01, TSlopePair::PressureEnthalpy), EMathError);
    // Here the volume is valid and the temperature is zero, so the refusal is checked for the
    // other argument and for another pair too.
    EXPECT_THROW(r.SlopesTV(0.0, 0.01, TSlopePair::PressureEntropy), EMathError);
}

} // namespace
} // namespace glacimo
