// The injection systems' pressure request picks their control law: -2 the
// general optimum-COP law with the default control polynomial, any other
// value at or below 1000 Pa their own law and polynomial. A -2 that carries a
// rounding (a value typed, converted or computed as -2) asks for the general
// law as -2 itself does: the law, its polynomial and the checks of the input
// record read the request alike, so such a point gives what -2 gives at
// every level and ambient. Seen with a -2 one rounding away: the injection
// law ran with the general law's polynomial, the MT stage 15 % short at
// 2.5 times the power.

#include "InjectionDraws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace glacimo::test {
namespace {

//! The general law's request, a rounding above and below it. Units: Pa.
constexpr double GeneralLaw_Pa = CSOLVER_PGC_OPTIMUM_COP;
constexpr double RoundedAbove_Pa = -2.0000000000000004;
constexpr double RoundedBelow_Pa = -1.9999999999999998;
//! Ambients of the comparison: the subcritical, the ramp and the
//! transcritical range of the design points' laws. Units: K.
constexpr double Ambients_K[] = {278.15, 293.15, 298.15, 305.15, 313.15};
//! Share within which two figures of one point agree.
constexpr double SameFigure = 1e-9;

bool Agree(double a, double b)
{
    return std::fabs(a - b) <= SameFigure * std::max({std::fabs(a), std::fabs(b), 1.0});
}

//! A level's figures a user reads: each stage's capacity, power and
//! warnings and the gas-cooler pressure.
std::string Figures(const LevelRead& l)
{
    std::ostringstream os;
    os << "LT " << l.lt.Qe << " W at " << l.lt.WComp << " W " << example::WarningNames(l.lt.Warnings) << ", MT "
       << l.mt.Qe << " W at " << l.mt.WComp << " W " << example::WarningNames(l.mt.Warnings) << ", gas cooler "
       << l.P[CSOLVER_POINT_GAS_COOLER_IN] << " Pa";
    return os.str();
}

bool SameLevel(const LevelRead& a, const LevelRead& b)
{
    return a.stLt == b.stLt && a.stMt == b.stMt && Agree(a.lt.Qe, b.lt.Qe) && Agree(a.lt.WComp, b.lt.WComp) &&
           Agree(a.mt.Qe, b.mt.Qe) && Agree(a.mt.WComp, b.mt.WComp) && a.lt.Warnings == b.lt.Warnings &&
           a.mt.Warnings == b.mt.Warnings && Agree(a.P[CSOLVER_POINT_GAS_COOLER_IN], b.P[CSOLVER_POINT_GAS_COOLER_IN]);
}

class ControlLawRequest : public ::testing::TestWithParam<std::int32_t> {
protected:
    const client::SolverFunctions F = LinkedFunctions();
    const SolverClient S{F};

    //! Every level of the design point at TambK under the request PgcFixed_Pa.
    std::vector<LevelRead> Levels(std::int32_t Id, double TambK, double PgcFixed_Pa) const
    {
        example::ExamplePoint p = example::DesignPoint(GetParam(), TambK);
        p.Inputs.PgcFixed = PgcFixed_Pa;
        EXPECT_EQ(S.Calculate(Id, p.Inputs), CSOLVER_SUCCESS);
        std::vector<LevelRead> levels;
        for (const std::int32_t level : {CSOLVER_LEVEL_WEIGHTED, CSOLVER_LEVEL_MAXIMUM, CSOLVER_LEVEL_MINIMUM})
            levels.push_back(ReadLevel(S, Id, level, false));
        return levels;
    }
};

TEST_P(ControlLawRequest, AMinusTwoOneRoundingAwayRunsTheGeneralLaw)
{
    const example::ExamplePoint design = example::DesignPoint(GetParam());
    const std::int32_t id = S.Create(design);
    ASSERT_GE(id, 0);
    int lawsApart = 0;
    for (const double ambient : Ambients_K) {
        const std::vector<LevelRead> general = Levels(id, ambient, GeneralLaw_Pa);
        for (const double request : {RoundedAbove_Pa, RoundedBelow_Pa}) {
            const std::vector<LevelRead> rounded = Levels(id, ambient, request);
            for (std::size_t k = 0; k < general.size(); ++k)
                EXPECT_TRUE(SameLevel(rounded[k], general[k]))
                    << ambient << " K, level " << k << ", PgcFixed " << request << ": " << Figures(rounded[k])
                    << "\n  with -2: " << Figures(general[k]);
        }
        // The injection systems' own law gives another point: the comparison
        // tells the laws apart.
        const std::vector<LevelRead> own = Levels(id, ambient, CSOLVER_PGC_SYSTEM_LAW);
        lawsApart += SameLevel(own.front(), general.front()) ? 0 : 1;
    }
    EXPECT_GT(lawsApart, 0);
    EXPECT_EQ(F.ProjectClose(id), CSOLVER_SUCCESS);
}

INSTANTIATE_TEST_SUITE_P(InjectionSystems, ControlLawRequest, ::testing::Values(TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<std::int32_t>& row) {
                             return "config" + std::to_string(row.param);
                         });

} // namespace
} // namespace glacimo::test
