// The shipped R744 fluid file against the solver's R744 model: every accuracy
// target of the report, the saturation figures at 0 C, the kinds of the
// equations and the fast fixed-size forms where the file allows them.

#include "ShippedR744File.h"

#include "R744AccuracyReport.h"
#include "R744Reference.h"

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/FixedChebyshev.h"

#include <cmath>

namespace glacimo::r744file::test {
namespace {

TEST_F(ShippedR744, MeetsEveryAccuracyTargetOnTheIndependentGrid)
{
    const VAPRIX::EquationsPtr record = loaded();
    ASSERT_TRUE(record);
    const R744Reference reference;
    const AccuracyReport report = check_r744_record(*record, reference);
    int targets = 0;
    for (const DeviationRow& row : report.rows()) {
        SCOPED_TRACE(row.region + ": " + row.property + " [" + row.unit + "]");
        EXPECT_GT(row.count, 0u);
        if (row.has_target()) {
            ++targets;
            EXPECT_LE(row.max, row.target);
        }
    }
    // Saturation (2 bands x 7 and the pressure up to T_crit), its end at the
    // critical pressure, isochore (3), its join (3), single phase (3 regions
    // x 3), dew join (3).
    EXPECT_EQ(targets, 34);
}

//! The model's saturation at 273.15 K (its reference-value test) and the
//! tolerances the file must hold there, in the library's units.
TEST_F(ShippedR744, SaturationAt273KMatchesTheModelsReferenceValues)
{
    const VAPRIX::EquationsPtr record = loaded();
    ASSERT_TRUE(record);
    const double T = 273.15;
    const struct {
        const char* slot;
        double expected;
        double tolerance;
        bool density;
    } cases[] = {
        {"bnd_p_T_D", 3485670.0, 1e-5 * 3485670.0, false},
        {"bnd_p_T_B", 3485670.0, 1e-5 * 3485670.0, false},
        {"bnd_v_T_B", 928.81, 2e-4 * 928.81, true},
        {"bnd_v_T_D", 97.474, 2e-4 * 97.474, true},
        {"bnd_h_T_D", 431054.0, 20.0, false},
        {"bnd_h_T_B", 200000.0, 20.0, false},
        {"bnd_s_T_D", 1845.9, 0.1, false},
        {"bnd_s_T_B", 1000.0, 0.1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const VAPRIX::VaprixEquationPtr equation = record->get(c.slot);
        ASSERT_TRUE(equation);
        double value = 0.0;
        ASSERT_EQ(equation->value(T, value), VAPRIX::noError);
        EXPECT_NEAR(c.density ? 1.0 / value : value, c.expected, c.tolerance);
    }
}

TEST_F(ShippedR744, CarriesTheCriticalConstantsLimitsAndAChebyshevEquationOfState)
{
    const VAPRIX::EquationsPtr record = loaded();
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->fluid);
    EXPECT_EQ(record->fluid->T_crit, 304.21);
    EXPECT_EQ(record->fluid->p_crit, 7383400.0);
    EXPECT_EQ(record->fluid->v_crit, 0.002155172);
    EXPECT_DOUBLE_EQ(record->fluid->molar_mass, 0.04401);
    EXPECT_EQ(record->T_dew_min, 216.58);
    EXPECT_EQ(record->T_min_liq, 216.58);
    EXPECT_GE(record->T_max, 473.0);
    EXPECT_NEAR(record->p_min, 0.52e6, 0.01e6);
    EXPECT_GE(record->p_max, 15e6);
    EXPECT_GE(record->v_max, 0.17);
    EXPECT_LT(record->v_min, 1.0 / 1200.0);
    // The last keys of the header group: read only when every key before
    // them had its proper type.
    EXPECT_EQ(record->dT_lim, 1.0);
    EXPECT_GT(record->dT_crt, 0.0);
    ASSERT_TRUE(record->eos);
    EXPECT_EQ(record->eos->type(), VAPRIX::CHEBYSHEV_EOS);
    EXPECT_TRUE(record->eos->has_p_equation());
    EXPECT_TRUE(record->eos->has_h_equation());
}

//! Kinds per slot: every fitted slot holds a Chebyshev equation; the lines of
//! 26 terms and the liquid surfaces load as the fixed-size forms, the vapour
//! surfaces (ln v transform) and the long saturation lines stay general.
TEST_F(ShippedR744, SlotsHoldChebyshevEquationsInTheirFastestForm)
{
    const VAPRIX::EquationsPtr record = loaded();
    ASSERT_TRUE(record);
    enum Form { fixed_line, fixed_surface, general };
    const struct {
        const char* slot;
        Form form;
    } cases[] = {
        {"bnd_p_T_B", fixed_line},    {"bnd_p_T_D", fixed_line},    {"bnd_p_T_C", fixed_line},
        {"bnd_h_T_C", fixed_line},    {"bnd_s_T_C", fixed_line},    {"bnd_visc_T_B", fixed_line},
        {"bnd_cond_T_B", fixed_line}, {"bnd_visc_T_D", fixed_line}, {"bnd_cond_T_D", fixed_line},
        {"bnd_visc_T_C", fixed_line}, {"bnd_cond_T_C", fixed_line}, {"bnd_surf_T_B", fixed_line},
        {"p_Tv_L", fixed_surface},    {"h_Tv_L", fixed_surface},    {"s_Tv_L", fixed_surface},
        {"bnd_v_T_B", general},       {"bnd_v_T_D", general},       {"bnd_h_T_B", general},
        {"bnd_h_T_D", general},       {"bnd_s_T_B", general},       {"bnd_s_T_D", general},
        {"p_Tv_V", general},          {"h_Tv_V", general},          {"s_Tv_V", general},
        {"visc_Tv_V", general},       {"cond_Tv_V", general},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        const VAPRIX::VaprixEquationPtr equation = record->get(c.slot);
        ASSERT_TRUE(equation);
        EXPECT_EQ(equation->type(), VAPRIX::CHEBYSHEV_EQUATION);
        using Line = VAPRIX::FixedChebyshev<26, 1>;
        using Surface = VAPRIX::FixedChebyshev<21, 21>;
        const VAPRIX::VaprixEquation* e = equation.get();
        switch (c.form) {
        case fixed_line: EXPECT_TRUE(dynamic_cast<const Line*>(e) != nullptr); break;
        case fixed_surface: EXPECT_TRUE(dynamic_cast<const Surface*>(e) != nullptr); break;
        case general: EXPECT_TRUE(dynamic_cast<const VAPRIX::Chebyshev*>(e) != nullptr); break;
        }
    }
    const VAPRIX::VaprixEquation& p_vapour = *record->get("p_Tv_V");
    EXPECT_TRUE(dynamic_cast<const VAPRIX::Chebyshev&>(p_vapour).log_y);
    // Slots the model cannot fill stay empty.
    for (const char* slot : {"p_Tv_TP", "x_Tv_TP", "visc_Tv_L", "bnd_cp_T_B", "bnd_snds_T_D"}) {
        SCOPED_TRACE(slot);
        EXPECT_FALSE(record->get(slot));
    }
}

} // namespace
} // namespace glacimo::r744file::test
