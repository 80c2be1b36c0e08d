// The diagram's property lines computed directly from the fluid library, no
// generator and no thread: every point of a line keeps the line's property,
// and lines meet the saturation dome where the fluid says they do.

#include "results/PropertyLines.h"

#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace property_lines;

const std::string kFluid = "R744";
//! Fewer points than the diagram's 250: the identities hold point by point.
constexpr int kPoints = 60;
constexpr double kT0_K = 273.15;

class PropertyLinesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
        limits = fluid_limits(kFluid);
        ASSERT_TRUE(std::isfinite(limits.pCrit_Pa) && std::isfinite(limits.TCrit_K));
    }

    //! Bubble and dew enthalpy at a pressure below the critical one, J/kg.
    void dome_at(double p_Pa, double& hB_Jkg, double& hD_Jkg) const
    {
        double TB_K = NAN, TD_K = NAN;
        ASSERT_EQ(T_B_p(kFluid.c_str(), p_Pa, &TB_K), 0) << p_Pa;
        ASSERT_EQ(T_D_p(kFluid.c_str(), p_Pa, &TD_K), 0) << p_Pa;
        ASSERT_EQ(h_B_T(kFluid.c_str(), TB_K, &hB_Jkg), 0) << TB_K;
        ASSERT_EQ(h_D_T(kFluid.c_str(), TD_K, &hD_Jkg), 0) << TD_K;
    }

    //! Temperature (K) and specific entropy (J/(kg K)) at a pressure and enthalpy.
    void state_at(double p_Pa, double h_Jkg, double& T_K, double& s_JkgK) const
    {
        double v_m3kg = NAN;
        ASSERT_EQ(Tv_hp(kFluid.c_str(), h_Jkg, p_Pa, &T_K, &v_m3kg), 0) << p_Pa << " Pa, " << h_Jkg << " J/kg";
        ASSERT_EQ(s_Tv(kFluid.c_str(), T_K, v_m3kg, &s_JkgK), 0) << T_K << " K";
    }

    FluidLimits limits{};
};

// Lever rule: at every point below the critical one a line of quality x
// lies a fraction x of the way from the bubble to the dew enthalpy.
TEST_F(PropertyLinesTest, QualityLinesObeyTheLeverRuleAndEndAtTheCriticalPoint)
{
    for (const double x : {0.0, 0.125, 0.5, 0.875, 1.0}) {
        SCOPED_TRACE(x);
        const Line line = quality_line(kFluid, limits, kPoints, x);
        ASSERT_EQ(line.p_Pa.size(), kPoints);
        ASSERT_EQ(line.h_Jkg.size(), kPoints);
        EXPECT_NEAR(line.p_Pa.back(), limits.pCrit_Pa, 1e-3 * limits.pCrit_Pa);
        for (int j = 0; j + 1 < kPoints; ++j) {
            SCOPED_TRACE(j);
            ASSERT_LT(line.p_Pa[j], limits.pCrit_Pa);
            if (j > 0) {
                EXPECT_GT(line.p_Pa[j], line.p_Pa[j - 1]);
            }
            double hB = NAN, hD = NAN;
            dome_at(line.p_Pa[j], hB, hD);
            EXPECT_NEAR(line.h_Jkg[j], hB + x * (hD - hB), 0.01);
        }
    }
}

TEST_F(PropertyLinesTest, SaturationBranchesJoinIntoOneCurveOverTheCriticalPoint)
{
    ASSERT_TRUE(saturation_branches_join(limits));
    Line dome;
    join_saturation_branch(dome, quality_line(kFluid, limits, kPoints, 0.0), kPoints);
    join_saturation_branch(dome, quality_line(kFluid, limits, kPoints, 1.0), kPoints);
    ASSERT_EQ(dome.p_Pa.size(), 2 * kPoints);
    // Up the bubble branch, down the dew branch: both ends at the lowest
    // pressure, the critical point in the middle.
    EXPECT_DOUBLE_EQ(dome.p_Pa.front(), dome.p_Pa.back());
    EXPECT_NEAR(dome.p_Pa[kPoints - 1], limits.pCrit_Pa, 1e-3 * limits.pCrit_Pa);
    EXPECT_NEAR(dome.p_Pa[kPoints], limits.pCrit_Pa, 1e-3 * limits.pCrit_Pa);
    EXPECT_LT(dome.h_Jkg.front(), dome.h_Jkg.back());
    for (const double x : {0.001, 0.5, 0.999})
        EXPECT_FALSE(is_saturation_quality(x)) << x;
}

// An isotherm keeps its temperature off the dome; below the critical
// temperature it crosses the dome exactly once, from the dew to the bubble
// point at its saturation pressure.
TEST_F(PropertyLinesTest, IsothermsKeepTheirTemperatureAndCrossTheDomeOnce)
{
    for (const double T_C : {-45.0, -20.0, 0.0, 25.0, 40.0, 100.0}) {
        SCOPED_TRACE(T_C);
        const double T_K = T_C + kT0_K;
        const Line line = isotherm(kFluid, limits, kPoints, T_K);
        ASSERT_GT(line.p_Pa.size(), kPoints / 2);
        const bool subcritical = T_K < limits.TCrit_K;
        double pSat_Pa = NAN, hD_Jkg = NAN, hB_Jkg = NAN;
        if (subcritical) {
            ASSERT_EQ(p_D_T(kFluid.c_str(), T_K, &pSat_Pa), 0);
            ASSERT_EQ(h_D_T(kFluid.c_str(), T_K, &hD_Jkg), 0);
            ASSERT_EQ(h_B_T(kFluid.c_str(), T_K, &hB_Jkg), 0);
        }
        int dome = 0;
        for (int j = 0; j < line.p_Pa.size(); ++j) {
            SCOPED_TRACE(j);
            if (j > 0) {
                ASSERT_GE(line.p_Pa[j], line.p_Pa[j - 1]);
            }
            if (subcritical && line.p_Pa[j] == pSat_Pa) {
                ++dome;
                continue;
            }
            double T = NAN, s = NAN;
            state_at(line.p_Pa[j], line.h_Jkg[j], T, s);
            EXPECT_NEAR(T, T_K, 1e-6);
        }
        if (subcritical) {
            ASSERT_EQ(dome, 2);
            const int k = static_cast<int>(std::find(line.p_Pa.begin(), line.p_Pa.end(), pSat_Pa) - line.p_Pa.begin());
            EXPECT_EQ(line.h_Jkg[k], hD_Jkg);
            EXPECT_EQ(line.h_Jkg[k + 1], hB_Jkg);
        } else {
            EXPECT_EQ(dome, 0);
        }
    }
}

// An isentrope keeps its entropy at every point off the dome; where it
// reaches the dome it runs across it at one pressure, so its points never
// lie inside.
TEST_F(PropertyLinesTest, IsentropesKeepTheirEntropyAndStayOutOfTheDome)
{
    IsentropeGrid grid(kFluid, limits, kPoints);
    const struct {
        const char* name;
        double T_C; //!< temperature of the state the line goes through
        bool dew;   //!< through the dew point at T_C, else the vapour at pmin
    } cases[] = {
        {"dew at -40 C", -40.0, true},         {"dew at -10 C", -10.0, true},           {"dew at 20 C", 20.0, true},
        {"vapour at pmin, 20 C", 20.0, false}, {"vapour at pmin, 100 C", 100.0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double T_K = c.T_C + kT0_K;
        double s_JkgK = NAN;
        if (c.dew) {
            ASSERT_EQ(s_D_T(kFluid.c_str(), T_K, &s_JkgK), 0);
        } else {
            double v = NAN;
            ASSERT_EQ(v_V_Tp(kFluid.c_str(), T_K, limits.pMin_Pa, &v), 0);
            ASSERT_EQ(s_V_Tv(kFluid.c_str(), T_K, v, &s_JkgK), 0);
        }
        const Line line = grid.line(s_JkgK);
        ASSERT_GT(line.p_Pa.size(), 2);
        int onDome = 0;
        for (int j = 0; j < line.p_Pa.size(); ++j) {
            SCOPED_TRACE(j);
            const double p = line.p_Pa[j];
            const double h = line.h_Jkg[j];
            if (p < limits.pCrit_Pa) {
                double hB = NAN, hD = NAN;
                dome_at(p, hB, hD);
                EXPECT_FALSE(h > hB + 1.0 && h < hD - 1.0) << p << " Pa, " << h << " J/kg";
                if (std::abs(h - hB) <= 1.0 || std::abs(h - hD) <= 1.0) {
                    ++onDome;
                    continue;
                }
            }
            double T = NAN, s = NAN;
            state_at(p, h, T, s);
            EXPECT_NEAR(s, s_JkgK, 1e-6);
        }
        // Through a dew point, the isentrope of CO2 leaves the dome at that
        // point's pressure and runs up into the vapour: its first point is the
        // first pressure of the grid above the dew point's.
        if (c.dew) {
            double pD_Pa = NAN;
            ASSERT_EQ(p_D_T(kFluid.c_str(), T_K, &pD_Pa), 0);
            const double dp_Pa = (limits.pMax_Pa - limits.pMin_Pa) / (kPoints - 1);
            EXPECT_GE(line.p_Pa.front(), pD_Pa - 1.0);
            EXPECT_LT(line.p_Pa.front(), pD_Pa + dp_Pa);
            EXPECT_EQ(onDome, 0);
        }
    }
}

// A fluid the library does not know gives empty or NaN lines at once,
// never an endless loop or a crash.
TEST_F(PropertyLinesTest, UnknownFluidGivesNoPoints)
{
    const std::string unknown = "NO_SUCH_FLUID";
    const FluidLimits none = fluid_limits(unknown);
    EXPECT_TRUE(std::isnan(none.pCrit_Pa));
    for (const auto q : {ORVEK::Units::TEMPERATURE, ORVEK::Units::SPECIFIC_ENTROPY, ORVEK::Units::SPECIFIC_VOLUME}) {
        SCOPED_TRACE(q);
        EXPECT_TRUE(family_values(unknown, ORVEK::Units::METRIC, q).isEmpty());
    }
    const Line quality = quality_line(unknown, none, kPoints, 0.5);
    for (const double h : quality.h_Jkg)
        EXPECT_TRUE(std::isnan(h));
    EXPECT_TRUE(isotherm(unknown, none, kPoints, 280.0).p_Pa.isEmpty());
    IsentropeGrid grid(unknown, none, kPoints);
    EXPECT_TRUE(grid.line(1500.0).p_Pa.isEmpty());
}

} // namespace
