/*
 * Checks the cooling tower model, which finds the ratio of water to air flow, L/G, that lets the
 * tower reject a given heat flow, and derives capacity, powers and outlet air from it. Most tests
 * size a tower for 100 kW at 37 °C and then call CalcCondenser or QcCap100. The order matters,
 * because CalcCondenser leaves its limit LG_max in the tower and a later QcCap100 uses it. The
 * rest cover the Merkel number alone, degenerate designs, and storage.
 */
#include "CondenserTestSupport.h"

#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "components/condenser/CoolingTower.h"
#include "components/humid_air/HumAirIdeal.h"

#include <cmath>

namespace glacimo {
namespace {

using test::Ambient;

class CoolingTowerTest : public test::ThreadDefaultsTest {};

TEST_F(CoolingTowerTest, DesignPointRunsAtFullLoad)
{
    TkemCoolingTower tower;
    tower.StandardCondenser(100000.0, 37.0);
    ASSERT_TRUE(tower.Initialized());
    // The design water flow is heat over 4200 * 5, about 4.76, and the air flow is half of it
    // because the nominal L/G is 2.
    EXPECT_NEAR(tower.mwDesign(), 100000.0 / (4200.0 * 5.0), 1e-12);
    EXPECT_NEAR(tower.maDesign(), tower.mwDesign() / 2.0, 1e-12);
    // Tc = TcNom, Twb = TcNom − DTNom, Qc = QcNom.
    tower.CalcCondenser(37.0, 100000.0, Ambient(30.0, 30.0, 22.0, 50.0), false);
    // L/G comes from a search for a root, so it and the capacity get wider tolerances than the
    // temperatures, which follow directly: 37 - 2 = 35 °C at the inlet and 5 K less at the outlet.
    EXPECT_NEAR(tower.LG_new(), 2.0, 1e-4);
    EXPECT_NEAR(tower.Capacity(), 100.0, 1e-2);
    EXPECT_NEAR(tower.T_wi(), 35.0, 1e-12);
    EXPECT_NEAR(tower.T_wo(), 30.0, 1e-9);
    EXPECT_NEAR(tower.WFan(), tower.WFanNom() * tower.Capacity() / 100.0, 1e-9);
    EXPECT_NEAR(tower.WPump(), tower.WPumpNom(), 1e-12);
    // The air leaves saturated and carries the heat.
    const TkemHumAirIdeal air;
    EXPECT_NEAR(tower.Ta_out(), air.TSatW(tower.w_out()) - 273.15, 1e-9);
    const double ma = tower.mwDesign() / tower.LG_new();
    // Closes the energy balance independently: the air flow found from L/G, times the enthalpy
    // rise of about 42000 J/kg, must return the 100 kW.
    EXPECT_NEAR((tower.I_out() - tower.I_in()) * ma, 100000.0, 1e-3);
    EXPECT_GT(tower.mWater(), 0.0);
    EXPECT_GT(tower.VAir(), 0.0);
}

TEST_F(CoolingTowerTest, PartLoadNeedsLessAir)
{
    TkemCoolingTower tower;
    tower.StandardCondenser(100000.0, 37.0);
    // Only bounds are checked, as the L/G at half load has no simple closed formula.
    tower.CalcCondenser(37.0, 50000.0, Ambient(30.0, 30.0, 22.0, 50.0), false);
    EXPECT_GT(tower.Capacity(), 0.0);
    EXPECT_LT(tower.Capacity(), 100.0);
    EXPECT_GE(tower.mWater(), 0.0);
}

TEST_F(CoolingTowerTest, MerkelNumberEdges)
{
    const TkemCoolingTower tower;
    // Without a drop in water temperature, or with an outlet warmer than the inlet, there is
    // nothing to integrate and the number is 0. Very hot water is limited, so 120 and 110 °C count
    // as 50 and 45 °C. The tower needs no design for this.
    EXPECT_EQ(tower.MerkelNumber(20.0, 30.0, 30.0, 2.0), 0.0);
    EXPECT_EQ(tower.MerkelNumber(20.0, 30.0, 32.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(tower.MerkelNumber(20.0, 120.0, 110.0, 1.0), tower.MerkelNumber(20.0, 50.0, 45.0, 1.0));
    EXPECT_GT(tower.MerkelNumber(22.0, 35.0, 30.0, 2.0), 0.0);
}

TEST_F(CoolingTowerTest, FullLoadBeforeAnyCalculationIsPositiveAndFinite)
{
    TkemCoolingTower tower;
    tower.StandardCondenser(100000.0, 37.0);
    // An LG_max of 0 means that no calculation has run yet. QcCap100 must then fall back on the
    // design L/G of 2 instead of working with zero.
    ASSERT_EQ(tower.LG_max(), 0.0);
    const double qc = tower.QcCap100(37.0, Ambient(30.0, 30.0, 22.0, 50.0));
    EXPECT_TRUE(std::isfinite(qc));
    EXPECT_GT(qc, 100000.0);
    EXPECT_NEAR(tower.LG_new(), 2.0, 1e-12);
    EXPECT_EQ(tower.Capacity(), 100.0);
    // After a calculation the limit of that calculation holds.
    tower.CalcCondenser(37.0, 100000.0, Ambient(30.0, 30.0, 22.0, 50.0), false);
    EXPECT_GE(tower.LG_max(), 0.1);
    EXPECT_TRUE(std::isfinite(tower.QcCap100(37.0, Ambient(30.0, 30.0, 22.0, 50.0))));
}

TEST_F(CoolingTowerTest, HotWaterAtTheWetBulbGivesAFiniteResult)
{
    TkemCoolingTower tower;
    tower.StandardCondenser(100000.0, 37.0);
    // Condensing at 20 °C would put the water inlet at 18 °C, below the wet bulb of 22 °C, so both
    // water temperatures are held at the wet bulb.
    tower.CalcCondenser(20.0, 50000.0, Ambient(25.0, 25.0, 22.0, 70.0), false);
    EXPECT_NEAR(tower.T_wi(), 22.0, 1e-12);
    EXPECT_NEAR(tower.T_wo(), 22.0, 1e-12);
    // No root: the design L/G, limited by the lowest LG_max of 0.1.
    EXPECT_NEAR(tower.LG_max(), 0.1, 1e-12);
    EXPECT_NEAR(tower.LG_new(), 0.1, 1e-12);
    EXPECT_EQ(tower.Capacity(), 100.0);
    EXPECT_GE(tower.mWater(), 0.0);
}

TEST_F(CoolingTowerTest, DesignWithoutCapacityOrRangeFailsClearly)
{
    const auto amb = Ambient(30.0, 30.0, 22.0, 50.0);
    TkemCoolingTower empty;
    // With no nominal capacity the design water flow is zero, and both calculations must report it
    // as an error.
    empty.SetCondenserDesignValues(37.0, 15.0, 2.0, 0.0, 0.0, 0.0);
    EXPECT_THROW(empty.CalcCondenser(37.0, 1000.0, amb, false), EMathError);
    EXPECT_THROW(empty.QcCap100(37.0, amb), EMathError);
    // A zero pump and fan power keeps the pump share.
    EXPECT_NEAR(empty.PumpPowerFraction(), 0.15, 1e-12);

    TkemCoolingTower tower;
    tower.StandardCondenser(100000.0, 37.0);
    // The water flow is heat divided by the nominal temperature range, so a range of 0 leaves it
    // undefined. The failed calculation must not mark the tower as initialised, or QcCap100 would
    // go on with unusable values.
    tower.SetDTwNom(0.0);
    EXPECT_THROW(tower.CalcCondenser(37.0, 1000.0, amb, false), EMathError);
    EXPECT_FALSE(tower.Initialized());
    EXPECT_THROW(tower.QcCap100(37.0, amb), EMathError);
}

TEST_F(CoolingTowerTest, DesignValuesAndPersistence)
{
    TkemCoolingTower tower;
    tower.SetCondenserDesignValues(35.0, 12.0, 1.5, 80000.0, 900.0, 300.0);
    // The pump share follows from the two powers given: 300 / (900 + 300) = 0.25.
    EXPECT_NEAR(tower.PumpPowerFraction(), 0.25, 1e-12);
    EXPECT_EQ(tower.MFillNom(), -0.622);
    TkemBinaryIniFile ini;
    tower.Save(ini, "P");
    TkemCoolingTower loaded;
    loaded.Load(ini, "P");
    EXPECT_EQ(loaded.TcNom(), 35.0);
    EXPECT_EQ(loaded.DTNom(), 12.0);
    EXPECT_EQ(loaded.LGNom(), 1.5);
    EXPECT_EQ(loaded.QcNom(), 80000.0);
    // The air flow is a derived value, so comparing it shows that the loaded tower is ready with
    // the same design and not just the same inputs.
    EXPECT_NEAR(loaded.maDesign(), tower.maDesign(), 1e-12);
    TkemCoolingTower copy;
    copy.Assign(tower);
    EXPECT_NEAR(copy.maDesign(), tower.maDesign(), 1e-12);
    EXPECT_EQ(copy.LGNom(), 1.5);
    // A section without the tower's keys gives the defaults.
    TkemBinaryIniFile empty;
    TkemCoolingTower fresh;
    fresh.Load(empty, "P");
    EXPECT_NEAR(fresh.TcNom(), 37.0, 1e-9);
    EXPECT_EQ(fresh.LGNom(), 2.0);
    EXPECT_EQ(fresh.DTNom(), 15.0);
}

} // namespace
} // namespace glacimo
