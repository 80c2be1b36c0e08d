/*
 * Checks three sides of the discharge side's behaviour: the condensing temperature GetTc() derives
 * from ambient, control law and heat recovery; the transfer of design values into the condenser
 * and free cooler models; and the saving, loading and copying of settings. Most numeric
 * expectations are worked out by hand from the default settings, so a changed default shows up
 * here as a failed result. FillSide() and ExpectFilled() form a pair around the save, load and
 * assign test. Design temperatures are held in kelvin, while GetTc() and the condenser models use
 * °C.
 */
#include "CondenserTestSupport.h"

#include "../base/SettingsRoundTrip.h"
#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "components/condenser/AirCooledCondenser.h"
#include "components/condenser/Condenser.h"
#include "components/condenser/CoolingTower.h"
#include "components/condenser/EvaporativeCondenser.h"
#include "components/condenser/HybridCooler.h"
#include "components/condenser/WaterCooledCondenser.h"
#include "components/discharge_side/DischargeSide.h"

#include <string>
#include <vector>

namespace glacimo {
namespace {

using test::Ambient;
using testing_records::ContentOf;
using testing_records::DiffOf;
using testing_records::ThroughFileFormat;

constexpr double T0 = 273.15;

class DischargeSideTest : public test::ThreadDefaultsTest {};

// One expected Tc per row. At 5 °C the ambient law gives 5 + 9 = 14 °C, which is below the lowest
// Tc, so 20 °C comes out; at 25 °C it gives 34 °C. A constant of 10 °C cannot hold with 30 °C
// outside and is raised to 0.01 K above the ambient. The fan-controlled row ends 10 K above the
// ambient, at 15 + 10 = 25 °C, and not at the 9 K offset of the ambient law.
TEST_F(DischargeSideTest, CondensingTemperatureLaws)
{
    struct Case {
        const char* name;
        TkemTcCtrlMethod method;
        double tcCst;
        double tAmb;
        double tc;
    };
    // Slope 1, offset 9 K, lowest Tc 20 °C, subcooling 2 K, no heat recovery.
    const Case cases[] = {
        {"follows ambient, held at the lowest Tc", cmTAmb, 0.0, 5.0, 20.0},
        {"follows ambient", cmTAmb, 0.0, 25.0, 34.0},
        {"constant, kept above ambient", cmCst, 10.0, 30.0, 30.01},
        {"fans controlled", cmFanAllTime, 0.0, 15.0, 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TkemDischargeSide side;
        side.CondenserCtrl().SetTcCtrl(c.method);
        // The outputs start at values that no row expects, so an output left unwritten by GetTc()
        // fails the checks below.
        double tc = -999.0;
        double dtsc = -1.0;
        double tEndHR = 0.0;
        side.GetTc(Ambient(c.tAmb, c.tAmb, c.tAmb - 5.0, 50.0), c.tcCst, 20.0, false, false, tc, dtsc, tEndHR);
        EXPECT_NEAR(tc, c.tc, 1e-9);
        EXPECT_NEAR(dtsc, 2.0, 1e-9);
        // Without heat recovery the end temperature is absolute zero in °C, a value no real
        // circuit reaches.
        EXPECT_EQ(tEndHR, -273.15);
    }
}

// Between start and maximum, Tc is interpolated over the ambient: 3.5 °C lies 8.5 K into the 17 K
// span, so Tc is 22 + 0.5 * 18 = 31 °C. Below -5 °C it stays at the 40 °C maximum, and at 15 °C
// heat recovery has not started. The rise over the 20 °C without heat recovery is added to the
// subcooling: 2 + 11 = 13 K and 2 + 20 = 22 K.
TEST_F(DischargeSideTest, HeatRecoveryAlongTheAmbient)
{
    struct Case {
        double tAmb;
        double tc;
        double dtsc;
        double tEndHR;
    };
    // Default line: start 12 °C / 22 °C, maximum −5 °C / 40 °C; Tc 20 °C
    // before heat recovery, subcooling 2 K.
    const Case cases[] = {
        {15.0, 20.0, 2.0, -273.15},
        {3.5, 31.0, 13.0, 24.0},
        {-10.0, 40.0, 22.0, 24.0},
    };
    for (const Case c : cases) {
        SCOPED_TRACE("ambient " + std::to_string(c.tAmb) + " C");
        TkemDischargeSide side;
        side.HeatRecovery().SetHeatRecovery(true);
        double tc = 0.0;
        double dtsc = 0.0;
        double tEndHR = 0.0;
        // Besides the setting on the side, the last input flag has to be true for heat recovery to
        // act in this call. The flag before it selects the low stage.
        side.GetTc(Ambient(c.tAmb, c.tAmb, c.tAmb, 50.0), 20.0, 20.0, false, true, tc, dtsc, tEndHR);
        EXPECT_NEAR(tc, c.tc, 1e-9);
        EXPECT_NEAR(dtsc, c.dtsc, 1e-9);
        EXPECT_NEAR(tEndHR, c.tEndHR, 1e-9);
    }
}

TEST_F(DischargeSideTest, ConstantHeatRecoveryAndTheLowStage)
{
    TkemDischargeSide side;
    side.HeatRecovery().SetHeatRecovery(true);
    side.HeatRecovery().SetHeatRecoveryType(hrConstant);
    double tc = 0.0;
    double dtsc = 0.0;
    double tEndHR = 0.0;
    // The constant type acts at any distance from the start of the ambient line: 20 °C is too warm
    // for the ambient type, yet Tc goes to 40 °C. The rise of 10 K over the constant 30 °C goes
    // into the subcooling, 2 + 10 = 12 K.
    side.GetTc(Ambient(20.0, 20.0, 15.0, 50.0), 30.0, 20.0, false, true, tc, dtsc, tEndHR);
    EXPECT_NEAR(tc, 40.0, 1e-9);
    EXPECT_NEAR(dtsc, 12.0, 1e-9);
    EXPECT_NEAR(tEndHR, 24.0, 1e-9);
    // Heat recovery that is switched on but not active for this call.
    side.GetTc(Ambient(20.0, 20.0, 15.0, 50.0), 30.0, 20.0, false, false, tc, dtsc, tEndHR);
    EXPECT_NEAR(tc, 30.0, 1e-9);
    EXPECT_EQ(tEndHR, -273.15);

    // The low stage of a two-stage system: step 2 alone, no subcooling.
    side.CondenserCtrl().SetTcCtrl(cmTAmb);
    // The result is the plain 5 + 9 = 14 °C: the low stage is neither held at the lowest Tc of 20
    // °C nor raised by heat recovery, although that is active. The constant type still reports its
    // end temperature of 24 °C.
    side.GetTc(Ambient(5.0, 5.0, 2.0, 50.0), 30.0, 20.0, true, true, tc, dtsc, tEndHR);
    EXPECT_NEAR(tc, 14.0, 1e-9);
    EXPECT_EQ(dtsc, 0.0);
    EXPECT_NEAR(tEndHR, 24.0, 1e-9);
    // With the ambient type the low stage reports no end temperature, even though 5 °C is below
    // the 12 °C where the default line starts.
    side.HeatRecovery().SetHeatRecoveryType(hrAmbient);
    side.GetTc(Ambient(5.0, 5.0, 2.0, 50.0), 30.0, 20.0, true, true, tc, dtsc, tEndHR);
    EXPECT_EQ(tEndHR, -273.15);
}

// There are two sets of defaults. A new side has constant Tc control, while DefaultDLLProperties()
// sets ambient control and resets only a part of the settings. The second half of the test fixes
// which part that is.
TEST_F(DischargeSideTest, DefaultsOfCreationAndOfTheLibrary)
{
    TkemDischargeSide side;
    EXPECT_EQ(side.CondenserType(), ctAirCooled);
    EXPECT_TRUE(side.AutoCondenser());
    EXPECT_EQ(side.CondenserCtrl().TcCtrl(), cmCst);
    EXPECT_NEAR(side.GasCoolerCtrl().TcTAmbBeta().SIValue(), 7.0, 1e-12);
    EXPECT_NEAR(side.GasCoolerCtrl().PMaxGasCooler().SIValue(), 12e6, 1e-3);
    EXPECT_NEAR(side.CondenserCtrl().TcTAmbBeta().SIValue(), 9.0, 1e-12);
    EXPECT_NEAR(side.DryCoolerDesign().DTNom().SIValue(), 17.0, 1e-12);
    // The stored values are in kelvin: 310.15 K is 37 °C, and the 293.15 K of the water profile
    // below is 20 °C.
    EXPECT_NEAR(side.CoolingTowerDesign().TcNom().SIValue(), 310.15, 1e-9);
    EXPECT_NEAR(side.WaterCooledCondenserDesign().Profile().DimValue().SIValue(), 293.15, 1e-9);
    EXPECT_FALSE(side.WaterCooledCondenserDesign().Profile().Relative());
    EXPECT_NEAR(side.TcHeating().SIValue(), 303.15, 1e-9);
    EXPECT_NEAR(side.DtEcon().SIValue(), 5.0, 1e-12);

    side.SetCondenserType(ctWaterCooled);
    side.WaterCooledCondenserDesign().DTNom().SetSIValue(7.0);
    side.WaterCooledCondenserDesign().SetNonStandardCond(true);
    EXPECT_FALSE(side.AutoCondenser());
    // TcMin and DtEcon are both moved away from their defaults before the reset, so the checks can
    // tell a reset value from a kept one. TcMin returns to 283.15 K, whereas DtEcon keeps its 3 K.
    side.GasCoolerCtrl().TcMin().SetSIValue(290.0);
    side.DtEcon().SetSIValue(3.0);
    side.DefaultDLLProperties();
    EXPECT_EQ(side.CondenserType(), ctAirCooled);
    EXPECT_EQ(side.CondenserCtrl().TcCtrl(), cmTAmb);
    EXPECT_NEAR(side.GasCoolerCtrl().TcMin().SIValue(), 283.15, 1e-9);
    // The water-cooled design survives the reset, although the condenser type itself goes back to
    // air cooled.
    EXPECT_NEAR(side.WaterCooledCondenserDesign().DTNom().SIValue(), 7.0, 1e-12);
    EXPECT_TRUE(side.WaterCooledCondenserDesign().NonStandardCond());
    EXPECT_NEAR(side.DtEcon().SIValue(), 3.0, 1e-12);
}

// One TkemCondenser is reused for each type in turn, so the test also covers the change from one
// model to the next. The model is fetched again through Condenser() after each DesignToCond().
TEST_F(DischargeSideTest, DesignToCondHandsTheSelectedDesignToTheModel)
{
    TkemDischargeSide side;
    // The two controls are given opposite settings, so the speed control flags found in the model
    // show which control they were taken from.
    side.CondenserCtrl().SetSpeedCtrlFans(true);
    side.CondenserCtrl().SetSpeedCtrlPump(true);
    side.GasCoolerCtrl().SetSpeedCtrlFans(false);
    side.GasCoolerCtrl().SetSpeedCtrlPump(false);
    TkemCondenser condenser;

    side.AirCooledCondenserDesign().QcNom().SetSIValue(50000.0);
    side.AirCooledCondenserDesign().Qc_0().SetSIValue(2000.0);
    side.AirCooledCondenserDesign().WFanNom().SetSIValue(1500.0);
    side.DesignToCond(condenser, false);
    const auto& air = static_cast<const TkemAirCooledCondenser&>(condenser.Condenser());
    // UA is the capacity divided by a design temperature difference of 12 K: 50000 / 12 is about
    // 4166.7 W/K at full fan speed, and 2000 / 12 is about 166.7 W/K with the fans off.
    EXPECT_NEAR(air.UA_100(), 50000.0 / 12.0, 1e-9);
    EXPECT_NEAR(air.UA_0(), 2000.0 / 12.0, 1e-9);
    EXPECT_NEAR(air.WFanNom(), 1500.0, 1e-9);
    EXPECT_TRUE(air.SpeedControlledFan());
    // The second argument selects gas cooler operation, so the flag now comes from the gas cooler
    // control, where it is off.
    side.DesignToCond(condenser, true);
    EXPECT_FALSE(condenser.Condenser().SpeedControlledFan());

    side.SetCondenserType(ctEvaporative);
    side.EvaporativeCondenserDesign().QcNom().SetSIValue(60000.0);
    side.DesignToCond(condenser, false);
    const auto& evap = static_cast<const TkemEvaporativeCondenser&>(condenser.Condenser());
    EXPECT_NEAR(evap.TcNom(), 40.0, 1e-9);
    EXPECT_NEAR(evap.TwbNom(), 32.0, 1e-9);

    side.SetCondenserType(ctCoolingTower);
    side.CoolingTowerDesign().QcNom().SetSIValue(60000.0);
    side.DesignToCond(condenser, false);
    const auto& tower = static_cast<const TkemCoolingTower&>(condenser.Condenser());
    // The design holds 310.15 K by default and the model 37 °C, so the transfer includes the
    // conversion from kelvin.
    EXPECT_NEAR(tower.TcNom(), 37.0, 1e-9);
    EXPECT_NEAR(tower.LGNom(), 2.0, 1e-12);
    EXPECT_TRUE(tower.Initialized());

    side.SetCondenserType(ctHybridCooler);
    side.HybridCoolerDesign().QcNom().SetSIValue(60000.0);
    side.DesignToCond(condenser, false);
    EXPECT_NEAR(static_cast<const TkemHybridCooler&>(condenser.Condenser()).TambMin(), 10.0, 1e-9);

    // Water-cooled, even for a gas cooler: the pump follows the condenser
    // control and the fans are not speed controlled.
    side.SetCondenserType(ctWaterCooled);
    side.WaterCooledCondenserDesign().QcNom().SetSIValue(40000.0);
    side.DesignToCond(condenser, true);
    // Stops the test here if the model is of another type, because the static_cast below makes no
    // check of its own.
    ASSERT_EQ(condenser.CondenserType(), ctWaterCooled);
    EXPECT_FALSE(condenser.Condenser().SpeedControlledFan());
    EXPECT_TRUE(condenser.Condenser().SpeedControlledPump());
    // 40000 W over a temperature difference of 5 K gives 8000 W/K.
    EXPECT_NEAR(static_cast<const TkemWaterCooledCondenser&>(condenser.Condenser()).UANom(), 8000.0, 1e-9);
}

// The load is the position of the required UA between UA_0 and UA_100. 10000 W over 12 K needs
// 833.3 W/K, which is (833.3 - 100) / 1900 = 0.386 of the way. The fan power follows this share
// linearly and the pump runs at its full 100 W, so about 293 W are expected.
TEST_F(DischargeSideTest, FreeCoolerPowerAtTheSupplyTemperature)
{
    TkemDischargeSide side;
    TkemFreeCooling& fc = side.FreeCooling();
    fc.FreeCoolerDesign().QcNom().SetSIValue(20000.0);
    fc.FreeCoolerDesign().Qc_0().SetSIValue(1000.0);
    fc.FreeCoolerDesign().WFanNom().SetSIValue(500.0);
    fc.FreeCoolerDesign().WPumpNom().SetSIValue(100.0);
    // Called after the design values are complete and before the power is asked for; FillSide()
    // keeps the same order.
    fc.Update();
    const auto amb = Ambient(0.0, 0.0, -2.0, 80.0);
    const double w = fc.PowerConsumptionSI(10000.0, amb);
    // TSupply 12 °C, 12 K above the air: UA_0 = 100, UA_100 = 2000 W/K.
    const double load = (10000.0 / 12.0 - 100.0) / 1900.0;
    EXPECT_NEAR(w, 500.0 * load + 100.0, 1e-9);
    // Read after PowerConsumptionSI(), since it reports the load of that calculation, in percent:
    // about 38.6.
    EXPECT_NEAR(fc.FreeCooler().Capacity(), 100.0 * load, 1e-9);
}

TEST_F(DischargeSideTest, WaterDesignIsSavedForAWaterCooledSideOnly)
{
    TkemDischargeSide side;
    TkemBinaryIniFile ini;
    // The side is still air cooled, its type on creation. The other designs are written whether or
    // not their type is selected.
    side.SaveToIni(ini, "MT");
    EXPECT_FALSE(ini.SectionExists("MT_WaterCooledCondenserDesign"));
    EXPECT_FALSE(ini.SectionExists("MT_WaterCooledCondenserDesign_WaterProfile"));
    for (const char* suffix : {"_AirCooledCondenserDesign", "_DryCoolerDesign", "_EvaporativeCondenserDesign",
                               "_CoolingTowerDesign", "_HybridCoolerDesign", "_CondenserCtrl", "_GasCoolerCtrl",
                               "_FreeCool", "_FreeCool_FreeCoolDesign", "_FreeCool_FreeCooler", "_HeatRecovery"})
        EXPECT_TRUE(ini.SectionExists(std::string("MT") + suffix)) << suffix;

    TkemDischargeSide target;
    // A value other than the default is set first, which shows that loading without a water
    // section leaves the target's own design alone and does not reset it.
    target.WaterCooledCondenserDesign().DTNom().SetSIValue(6.5);
    target.LoadFromIni(ini, "MT");
    EXPECT_NEAR(target.WaterCooledCondenserDesign().DTNom().SIValue(), 6.5, 1e-12);
}

//! A water-cooled side with every part away from its defaults.
void FillSide(TkemDischargeSide& side)
{
    side.SetCondenserType(ctWaterCooled);
    side.SetUseQcForHeating(true);
    side.TcHeating().SetSIValue(310.0);
    side.AirCooledCondenserDesign().Qc_0().SetSIValue(1234.0);
    side.DryCoolerDesign().SetNonStandardCond(true);
    side.EvaporativeCondenserDesign().TcNom().SetSIValue(315.0);
    side.CoolingTowerDesign().LGNom().SetSIValue(1.7);
    side.WaterCooledCondenserDesign().DTNom().SetSIValue(4.0);
    side.WaterCooledCondenserDesign().Profile().DimValue().SetSIValue(288.15);
    side.HybridCoolerDesign().VairNom().SetSIValue(3.5);
    side.CondenserCtrl().SetTcCtrl(cmFanWithComp);
    side.CondenserCtrl().TcConst().SetSIValue(305.0);
    side.GasCoolerCtrl().TC_factor_2().SetSIValue(0.3);
    side.GasCoolerCtrl().SetSpeedCtrlPump(true);
    side.FreeCooling().SetFreeCooling(true);
    side.FreeCooling().SetFreeCoolType(fcContinuous);
    side.FreeCooling().TSupply().SetSIValue(280.0);
    side.FreeCooling().FreeCoolerDesign().QcNom().SetSIValue(9000.0);
    // Comes after the free cooler design has been set, because a later change of the design would
    // need another call.
    side.FreeCooling().Update();
    side.HeatRecovery().SetHeatRecovery(true);
}

// Has to change together with FillSide(): a value set there but not checked here would be lost
// unnoticed after Assign(). DtEcon is left out on purpose of both, as it is not copied.
void ExpectFilled(TkemDischargeSide& side)
{
    EXPECT_EQ(side.CondenserType(), ctWaterCooled);
    EXPECT_TRUE(side.UseQcForHeating());
    EXPECT_NEAR(side.TcHeating().SIValue(), 310.0, 1e-9);
    EXPECT_NEAR(side.AirCooledCondenserDesign().Qc_0().SIValue(), 1234.0, 1e-9);
    EXPECT_TRUE(side.DryCoolerDesign().NonStandardCond());
    EXPECT_NEAR(side.EvaporativeCondenserDesign().TcNom().SIValue(), 315.0, 1e-9);
    EXPECT_NEAR(side.CoolingTowerDesign().LGNom().SIValue(), 1.7, 1e-9);
    EXPECT_NEAR(side.WaterCooledCondenserDesign().DTNom().SIValue(), 4.0, 1e-9);
    EXPECT_NEAR(side.WaterCooledCondenserDesign().Profile().DimValue().SIValue(), 288.15, 1e-9);
    EXPECT_NEAR(side.HybridCoolerDesign().VairNom().SIValue(), 3.5, 1e-9);
    EXPECT_EQ(side.CondenserCtrl().TcCtrl(), cmFanWithComp);
    EXPECT_NEAR(side.CondenserCtrl().TcConst().SIValue(), 305.0, 1e-9);
    EXPECT_NEAR(side.GasCoolerCtrl().TC_factor_2().SIValue(), 0.3, 1e-9);
    EXPECT_TRUE(side.GasCoolerCtrl().SpeedCtrlPump());
    EXPECT_TRUE(side.FreeCooling().FreeCooling());
    EXPECT_EQ(side.FreeCooling().FreeCoolType(), fcContinuous);
    EXPECT_NEAR(side.FreeCooling().TSupply().SIValue(), 280.0, 1e-9);
    EXPECT_NEAR(side.FreeCooling().FreeCoolerDesign().QcNom().SIValue(), 9000.0, 1e-9);
    EXPECT_TRUE(side.HeatRecovery().HeatRecovery());
}

TEST_F(DischargeSideTest, SaveLoadAndAssignRoundTrip)
{
    TkemDischargeSide source;
    FillSide(source);
    TkemBinaryIniFile ini;
    source.SaveToIni(ini, "MT");
    EXPECT_TRUE(ini.SectionExists("MT_WaterCooledCondenserDesign_WaterProfile"));
    TkemBinaryIniFile reread;
    // The settings pass through the real file format before loading, so a value that the format
    // cannot hold would show up here. ASSERT is used because the rest of the test depends on the
    // reread data.
    ASSERT_TRUE(ThroughFileFormat(ini, reread));
    TkemDischargeSide loaded;
    loaded.LoadFromIni(reread, "MT");
    ExpectFilled(loaded);
    // The cooler model itself has the loaded capacity without a call of Update() in the test, so
    // loading brings the model up to date as well.
    EXPECT_NEAR(loaded.FreeCooling().FreeCooler().QcNom(), 9000.0, 1e-9);
    TkemBinaryIniFile again;
    loaded.SaveToIni(again, "MT");
    // Saving the loaded side must reproduce the first save. This also covers stored settings that
    // ExpectFilled() does not look at.
    EXPECT_EQ(DiffOf(ContentOf(again), ContentOf(ini)), "");

    TkemDischargeSide copy;
    // The source still has the default of 5 K, so finding 2.5 K after Assign() proves that DtEcon
    // was not taken over.
    copy.DtEcon().SetSIValue(2.5);
    copy.Assign(source);
    ExpectFilled(copy);
    EXPECT_NEAR(copy.DtEcon().SIValue(), 2.5, 1e-12);
}

// The classes are tested in pairs and in both directions, because each class has to refuse a
// foreign source by itself.
TEST_F(DischargeSideTest, CopyingFromAnotherClassFails)
{
    TkemCondenserCtrl condCtrl;
    TkemGasCoolerCtrl gcCtrl;
    EXPECT_THROW(condCtrl.Assign(gcCtrl), ESolverError);
    EXPECT_THROW(gcCtrl.Assign(condCtrl), ESolverError);
    TkemAirCooledCondenserDesign air;
    TkemDryCoolerDesign dry;
    TkemEvaporativeCondenserDesign evap;
    TkemCoolingTowerDesign tower;
    EXPECT_THROW(air.Assign(dry), ESolverError);
    EXPECT_THROW(dry.Assign(air), ESolverError);
    EXPECT_THROW(evap.Assign(tower), ESolverError);
    EXPECT_THROW(tower.Assign(evap), ESolverError);
}

} // namespace
} // namespace glacimo
