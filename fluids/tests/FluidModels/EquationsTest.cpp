// The fluid record: slot look-up with its fall-backs, clearing, slot names,
// equation-of-state assembly and equality.

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/ChebyshevEquationOfState.h"
#include "FluidModels/Equations.h"
#include "FluidModels/InversionAids.h"
#include "FluidModels/MartinHouEquation.h"
#include "FluidModels/PolynomialEquation.h"
#include "FluidModels/SlotNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// A single coefficient makes a surface with the same value at every point of its range, so a
// result such as 2.0 tells directly which stored surface answered. The x range stands for
// temperature and the y range for specific volume; test states such as (300, 0.01) have to lie
// inside both.
std::shared_ptr<VAPRIX::Chebyshev> surface(double constant)
{
    auto c = std::make_shared<VAPRIX::Chebyshev>();
    c->setCoefficients(Eigen::MatrixXd::Constant(1, 1, constant));
    c->function->set_x_range(200.0, 400.0);
    c->function->set_y_range(0.001, 0.2);
    return c;
}

// Only b and K are set, which is enough for tests that check where the equation is stored and
// never evaluate it.
std::shared_ptr<VAPRIX::MartinHouEquation> martin_hou()
{
    auto e = std::make_shared<VAPRIX::MartinHouEquation>();
    e->b = 1e-4;
    e->K = 5.0;
    return e;
}

TEST(Equations, HasTheFortyFourSlots)
{
    const VAPRIX::Equations record;
    EXPECT_EQ(record.slot_map.size(), 44u);
    // The set drops duplicates, so a size of 44 also proves that the names are distinct.
    std::set<std::string> names(VAPRIX::kSlotNames.begin(), VAPRIX::kSlotNames.end());
    EXPECT_EQ(names.size(), 44u);
    EXPECT_EQ(names.count("bnd_v_T_C"), 0u);
    // Since both collections have 44 entries, finding each map key among the names shows that the
    // two agree completely.
    for (const auto& entry : record.slot_map) {
        EXPECT_EQ(names.count(entry.first), 1u) << entry.first;
    }
}

TEST(Equations, GetWithFallBacks)
{
    VAPRIX::Equations record;
    auto liquid_p = std::make_shared<VAPRIX::Polynomial>();
    auto vapour_p = surface(1.0);
    record.set_equation("p_Tv_L", liquid_p);
    // An empty volume slot of the liquid is answered by the pressure equation of the same region,
    // and so is the empty entropy slot below. Viscosity has no such substitute and stays null.
    EXPECT_EQ(record.get("v_Tv_L"), record.get("p_Tv_L"));
    EXPECT_EQ(record.get("s_Tv_L"), liquid_p);
    EXPECT_EQ(record.get("visc_Tv_L"), nullptr);
    EXPECT_EQ(record.get("h_Tv_V"), nullptr) << "no vapour pressure equation yet";
    record.set_equation("p_Tv_V", vapour_p);
    EXPECT_EQ(record.get("h_Tv_V"), vapour_p);
    // Names that are no slot, the empty one included, give null instead of an exception.
    EXPECT_EQ(record.get("bnd_v_T_C"), nullptr);
    EXPECT_EQ(record.get(""), nullptr);
}

TEST(Equations, ClearResetsAllButTheTemperatureDifferences)
{
    VAPRIX::Equations record;
    EXPECT_EQ(record.dT_crt, 0.0);
    // Every field is moved away from its default first, so that the checks after clear() can't
    // pass by accident.
    record.T_max = 400.0;
    record.T_range_num = 3;
    record.use_eos = true;
    record.dT_crt = 0.5;
    record.fluid->T_crit = 304.0;
    record.set_equation("bnd_p_T_B", std::make_shared<VAPRIX::Polynomial>());
    // Holding the old pointer keeps the old object alive, so its address can't be reused and the
    // inequality below really proves that clear() made a new one.
    const auto old_fluid = record.fluid;
    record.clear();
    EXPECT_EQ(record.T_max, std::numeric_limits<double>::infinity());
    EXPECT_EQ(record.T_range_num, 0);
    EXPECT_FALSE(record.use_eos);
    EXPECT_NE(record.fluid, old_fluid);
    EXPECT_TRUE(std::isnan(record.fluid->T_crit));
    EXPECT_EQ(record.bnd_p_T_B, nullptr);
    // The 0.5 survives, so whoever reuses a cleared record must reset this field on their own.
    EXPECT_EQ(record.dT_crt, 0.5);
}

TEST(SlotNames, FromCodes)
{
    // The first code picks the region suffix, the second the property and the last two the
    // arguments: 3, 4, 1, 3 gives V, h, T and v. Region 7 yields no suffix at all.
    EXPECT_EQ(VAPRIX::make_equation_name(3, 4, 1, 3), "h_Tv_V");
    EXPECT_EQ(VAPRIX::make_equation_name(2, 13, 1, 3), "x_Tv_TP");
    EXPECT_EQ(VAPRIX::make_equation_name(7, 2, 1, 3), "p_Tv");
    // The boundary code comes first here too: 1 gives the suffix B and 4 gives C, while 2 leaves
    // the name without a suffix.
    EXPECT_EQ(VAPRIX::make_boundary_name(1, 2, 1), "bnd_p_T_B");
    EXPECT_EQ(VAPRIX::make_boundary_name(2, 2, 1), "bnd_p_T");
    EXPECT_EQ(VAPRIX::make_boundary_name(4, 6, 1), "bnd_cp_T_C");
    EXPECT_EQ(VAPRIX::property_token(99), "NULL");
    EXPECT_EQ(VAPRIX::property_token(-1), "NULL");
    // Code 14 still has a token of its own, unlike the codes outside the table above, which yield
    // NULL.
    EXPECT_EQ(VAPRIX::property_token(14), "err");
}

TEST(EquationOfStateAssembly, MartinHouLandsInTheVapourPressureSlot)
{
    VAPRIX::Equations record;
    const auto eos = martin_hou();
    EXPECT_FALSE(record.set_equation("p_Tv_V", nullptr));
    // The slot name is deliberately the wrong one: a Martin-Hou equation goes to p_Tv_V whatever
    // name is passed, and the named slot stays empty.
    EXPECT_TRUE(record.set_equation("bnd_h_T_B", eos));
    EXPECT_EQ(record.p_Tv_V, eos);
    EXPECT_EQ(record.bnd_h_T_B, nullptr);
    EXPECT_EQ(record.eos, eos);
    EXPECT_EQ(record.martin_hou, eos);
    EXPECT_FALSE(record.set_equation("no_such_slot", surface(1.0)));
}

TEST(EquationOfStateAssembly, ChebyshevSurfacesWithoutEntropy)
{
    VAPRIX::Equations record;
    record.fluid->T_crit = 304.0;
    // Enthalpy is stored before pressure, so the equation of state has to take up surfaces in
    // whichever order they arrive.
    ASSERT_TRUE(record.set_equation("h_Tv_V", surface(2.0)));
    ASSERT_TRUE(record.set_equation("p_Tv_V", surface(1.0)));
    ASSERT_TRUE(record.eos);
    EXPECT_EQ(record.eos->type(), VAPRIX::CHEBYSHEV_EOS);
    EXPECT_EQ(record.eos->fluid, record.fluid);
    double out = 0.0;
    EXPECT_EQ(record.eos->pressure(300.0, 0.01, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 1.0);
    EXPECT_EQ(record.eos->enthalpy(300.0, 0.01, out), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(out, 2.0);
    // The two failures treat the output differently: entropy() leaves the 7.0 alone, whereas
    // value() overwrites it with infinity.
    out = 7.0;
    EXPECT_EQ(record.eos->entropy(300.0, 0.01, out), VAPRIX::error);
    EXPECT_EQ(out, 7.0);
    EXPECT_EQ(record.eos->value(300.0, 0.01, out), VAPRIX::error);
    EXPECT_EQ(out, std::numeric_limits<double>::infinity());
}

//! The fast inversions' aids describe the equations they were built from: a
//! later change of a slot drops them (the record then searches without them),
//! and so does clear.
TEST(Equations, StoringAnEquationOrClearingDropsTheInversionAids)
{
    VAPRIX::Equations record;
    ASSERT_TRUE(record.set_equation("p_Tv_V", surface(1.0)));
    ASSERT_TRUE(record.set_equation("h_Tv_V", surface(2.0)));
    VAPRIX::prepare_inversion_aids(record);
    ASSERT_TRUE(record.inversion_aids);
    EXPECT_TRUE(record.inversion_aids->p_E);
    EXPECT_TRUE(record.inversion_aids->h_E);
    EXPECT_FALSE(record.inversion_aids->s_E);
    // A slot without an aid so far is enough to drop the whole set, including the aids for p and
    // h, whose equations did not change.
    ASSERT_TRUE(record.set_equation("s_Tv_V", surface(3.0)));
    EXPECT_FALSE(record.inversion_aids);
    // Built again so that clear() has something to drop.
    VAPRIX::prepare_inversion_aids(record);
    ASSERT_TRUE(record.inversion_aids);
    record.clear();
    EXPECT_FALSE(record.inversion_aids);
}

TEST(EquationOfStateAssembly, ChebyshevSurfaceReplacesMartinHou)
{
    VAPRIX::Equations record;
    record.set_equation("p_Tv_V", martin_hou());
    ASSERT_TRUE(record.martin_hou);
    record.set_equation("h_Tv_V", surface(2.0));
    ASSERT_TRUE(record.eos);
    EXPECT_EQ(record.eos->type(), VAPRIX::CHEBYSHEV_EOS);
    EXPECT_FALSE(record.martin_hou);
    // The Martin-Hou equation in p_Tv_V does not count as a pressure surface, so after the switch
    // the new equation of state knows only the enthalpy and pressure() fails until a Chebyshev
    // surface is stored there.
    EXPECT_FALSE(record.eos->has_p_equation());
    EXPECT_TRUE(record.eos->has_h_equation());
    double p = 0.0;
    EXPECT_EQ(record.eos->pressure(300.0, 0.01, p), VAPRIX::error);
}

TEST(Equations, EqualityComparesTextsLimitsAndEquationKinds)
{
    VAPRIX::Equations a;
    VAPRIX::Equations b;
    EXPECT_TRUE(a == b);
    // The coefficients differ, 1 against 5, yet only the kind of equation enters the comparison;
    // equality therefore does not mean that two records compute the same values.
    a.set_equation("bnd_p_T_B", surface(1.0));
    b.set_equation("bnd_p_T_B", surface(5.0));
    EXPECT_TRUE(a == b) << "equations of the same kind compare equal";
    b.set_equation("bnd_p_T_B", std::make_shared<VAPRIX::Polynomial>());
    EXPECT_FALSE(a == b);
    b.set_equation("bnd_p_T_B", surface(1.0));
    b.T_max = 400.0;
    EXPECT_FALSE(a == b);
    // The limit is restored first, so the name is the only difference left for the last check.
    b.T_max = a.T_max;
    b.fluid->name = "R744";
    EXPECT_TRUE(a != b);
}

} // namespace
