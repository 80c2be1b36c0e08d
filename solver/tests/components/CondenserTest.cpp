/*
 * Checks the condenser models against figures worked out by hand: part-load capacity, fan and pump
 * power, sizing from standard defaults, error handling and storage. A test usually designs a model
 * first, through SetCondenserDesignValues or StandardCondenser, then calls CalcCondenser for a
 * given load or QcCap100 for full load, and reads the results back from the same object.
 * TkemCondenser holds one model that is replaced when its type changes, and several tests go
 * through it while others use a model class directly. Sizing depends on per-thread standard
 * defaults, so the fixture resets them before each test.
 */
#include "CondenserTestSupport.h"

#include "../base/SettingsRoundTrip.h"
#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "components/condenser/AirCooledCondenser.h"
#include "components/condenser/Condenser.h"
#include "components/condenser/CoolingTower.h"
#include "components/condenser/DryCooler.h"
#include "components/condenser/EvaporativeCondenser.h"
#include "components/condenser/FreeCooler.h"
#include "components/condenser/HybridCooler.h"
#include "components/condenser/QcFactor.h"
#include "components/condenser/WaterCooledCondenser.h"

#include <cmath>
#include <string>
#include <vector>

namespace glacimo {
namespace {

using test::Ambient;
using testing_records::KeysOf;

class CondenserTest : public test::ThreadDefaultsTest {};

//! QcNom 10 kW at DTNom 10 K, Qc_0 1 kW at DT_0 10 K, 300 W of fans.
void DesignTenKilowatt(TkemAirCooledCondenser& c)
{
    // Equal values for DT_0 and DTNom keep the arithmetic simple: at 10 K the fans-off capacity is
    // 1000 W and the full capacity 10000 W, so the fans control the 9000 W in between.
    c.SetCondenserDesignValues(10.0, 1000.0, 10.0, 10000.0, 300.0);
}

TEST_F(CondenserTest, AirCooledPartLoadAndFanPower)
{
    // allowAbove100 decides whether a load beyond full capacity is reported as it is or cut to 100
    // %.
    struct Case {
        const char* name;
        bool speedControlled;
        double Qc;
        bool allowAbove100;
        double capacityPct;
        double wFan;
    };
    const double wNom = 300.0;
    // Capacity follows fan speed to the power 0.76, so the speed for half of the controllable
    // capacity is the inverse, 0.5^(1/0.76), or about 0.402.
    const double speed = std::pow(0.5, 1.0 / 0.76);
    // Capacity counts only the heat above the fans-off part: 5500 W gives (5500 - 1000) / 9000 =
    // 50 %, and 11800 W gives 10800 / 9000 = 120 %. At half load on/off fans average 150 W, while
    // speed-controlled fans need 300 * 1.03 * 0.402^2.8, about 24 W. With speed control the
    // reported percentage is the speed, not the share of heat.
    const Case cases[] = {
        {"half load, on/off fans", false, 5500.0, false, 50.0, wNom / 2.0},
        {"half load, speed-controlled fans", true, 5500.0, false, 100.0 * speed, wNom * 1.03 * std::pow(speed, 2.8)},
        {"overload, limited", false, 11800.0, false, 100.0, wNom},
        {"overload, allowed", false, 11800.0, true, 120.0, wNom},
        {"below the fans-off capacity", false, 500.0, false, 0.0, 0.0},
        {"heat towards the condenser", true, -500.0, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // The trace names the failing row, since the expectations below are shared by the whole
        // table.
        SCOPED_TRACE(c.name);
        TkemAirCooledCondenser cond;
        DesignTenKilowatt(cond);
        cond.SetSpeedControlledFan(c.speedControlled);
        const auto amb = Ambient(25.0, 25.0, 18.0, 50.0);
        cond.CalcCondenser(35.0, c.Qc, amb, c.allowAbove100);
        EXPECT_NEAR(cond.Capacity(), c.capacityPct, 1e-9);
        EXPECT_NEAR(cond.WFan(), c.wFan, 1e-9);
        EXPECT_EQ(cond.WPump(), 0.0);
    }
    // Ties the formula used in the table to a plain number, so a slip in the exponent can't pass
    // unnoticed on the expected side.
    EXPECT_NEAR(100.0 * speed, 40.2, 0.05);
}

TEST_F(CondenserTest, AirCooledFullLoadCapacity)
{
    TkemAirCooledCondenser cond;
    DesignTenKilowatt(cond);
    // Condensing at 35 °C against 25 °C air gives exactly the design difference of 10 K, so the
    // result must be QcNom. The call also changes the model: it leaves capacity and fan power at
    // their full-load values, which the next two lines read.
    EXPECT_NEAR(cond.QcCap100(35.0, Ambient(25.0, 25.0, 18.0, 50.0)), 10000.0, 1e-9);
    EXPECT_NEAR(cond.Capacity(), 100.0, 1e-12);
    EXPECT_NEAR(cond.WFan(), 300.0, 1e-12);
}

TEST_F(CondenserTest, GasCoolerSizingUsesGasCoolerDefaultsOnlyDuringTheCall)
{
    struct Case {
        bool transcritical;
        double dtNom;
        double wFanNom;
    };
    // The fan power is a share of the 50 kW: 2 % gives 1000 W for the gas cooler and 3 % gives
    // 1500 W for the condenser. Qc_0 is 4 %, or 2000 W, in both cases.
    for (const Case c : {Case{true, 8.0, 1000.0}, Case{false, 12.0, 1500.0}}) {
        SCOPED_TRACE(c.transcritical ? "gas cooler" : "condenser");
        TkemCondenser condenser;
        condenser.StandardCondenser(50000.0, 35.0, c.transcritical);
        // The cast relies on a new TkemCondenser holding an air-cooled model, as no type is set
        // here.
        const auto& model = static_cast<const TkemAirCooledCondenser&>(condenser.Condenser());
        EXPECT_NEAR(model.DTNom(), c.dtNom, 1e-12);
        EXPECT_NEAR(model.DT_0(), c.dtNom, 1e-12);
        EXPECT_NEAR(model.WFanNom(), c.wFanNom, 1e-9);
        EXPECT_NEAR(model.Qc_0(), 2000.0, 1e-9);
        EXPECT_NEAR(model.QcNom(), 50000.0, 1e-9);
        EXPECT_TRUE(model.Initialized());
        // The gas cooler case runs first, so these checks show that its 8 K and 2 % did not stay
        // behind in the defaults shared by later sizing calls on this thread.
        EXPECT_EQ(StandardComponentDefaults().AirDTNom, 12.0);
        EXPECT_EQ(StandardComponentDefaults().AirFanPowerPct, 3.0);
    }
}

TEST_F(CondenserTest, StandardSizingOfEveryType)
{
    struct Case {
        TkemCondenserType type;
        double wFanNom;
        double wPumpNom;
    };
    // 100 kW: fan plus pump power share of each type, the pump taking 15 %.
    const Case cases[] = {
        {ctAirCooled, 3000.0, 0.0},      {ctDryCooler, 2550.0, 450.0}, {ctEvaporative, 1020.0, 180.0},
        {ctCoolingTower, 1275.0, 225.0}, {ctWaterCooled, 0.0, 3000.0}, {ctHybridCooler, 2550.0, 450.0},
    };
    // The dry cooler's 3 % is 3000 W, of which the pump gets 450 W and the fans 2550 W. The
    // evaporative type has 1200 W in total and the cooling tower 1500 W. The two exceptions to the
    // split are the air-cooled type, where all power goes to the fans, and the water-cooled type,
    // where all of it goes to the pump.
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        TkemCondenser condenser;
        condenser.SetCondenserType(c.type);
        condenser.StandardCondenser(100000.0, 35.0, false);
        EXPECT_NEAR(condenser.Condenser().WFanNom(), c.wFanNom, 1e-9);
        EXPECT_NEAR(condenser.Condenser().WPumpNom(), c.wPumpNom, 1e-9);
        EXPECT_NEAR(condenser.WCondNom(), c.wFanNom + c.wPumpNom, 1e-9);
        EXPECT_TRUE(condenser.Condenser().Initialized());
    }
    TkemHybridCooler hybrid;
    hybrid.StandardCondenser(100000.0, 35.0);
    // The nominal air flow follows from the fan part of the power only, 2550 W, and not from the
    // full 3000 W.
    EXPECT_NEAR(hybrid.VairNom(), 2550.0 * 8.5733 / 3600.0, 1e-12);
    EXPECT_NEAR(hybrid.mwDesign(), 100000.0 / 21000.0, 1e-12);
    EXPECT_NEAR(hybrid.TambMin(), 10.0, 1e-12);
    TkemEvaporativeCondenser evap;
    evap.StandardCondenser(100000.0, 35.0);
    // The nominal wet bulb lies 8 K below the condensing temperature passed in: 35 - 8 = 27 °C.
    EXPECT_NEAR(evap.TwbNom(), 27.0, 1e-12);
}

TEST_F(CondenserTest, TypeSelectsTheModelClassAndItsPump)
{
    struct Case {
        TkemCondenserType type;
        const char* className;
        bool hasPump;
    };
    const Case cases[] = {
        {ctAirCooled, "TkemAirCooledCondenser", false},    {ctDryCooler, "TkemDryCooler", true},
        {ctEvaporative, "TkemEvaporativeCondenser", true}, {ctCoolingTower, "TkemCoolingTower", true},
        {ctWaterCooled, "TkemWaterCooledCondenser", true}, {ctHybridCooler, "TkemHybridCooler", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        TkemCondenser condenser;
        condenser.SetCondenserType(c.type);
        EXPECT_EQ(condenser.CondenserType(), c.type);
        EXPECT_EQ(std::string(condenser.Condenser().ClassName()), c.className);
        EXPECT_EQ(condenser.Condenser().HasPump(), c.hasPump);
        // Choosing a type only creates the model; it stays uninitialised until it has been given a
        // design.
        EXPECT_FALSE(condenser.Condenser().Initialized());
    }
    TkemFreeCooler freeCooler;
    EXPECT_TRUE(freeCooler.HasPump());
    // Setting the same type keeps the model and its design.
    TkemCondenser condenser;
    // No type is set before sizing, so this also depends on air-cooled being the initial type.
    // Comparing addresses then shows that the model object itself survived, not just an equal
    // copy.
    condenser.StandardCondenser(20000.0, 35.0, false);
    const TkemBasicCondenser* model = &condenser.Condenser();
    condenser.SetCondenserType(ctAirCooled);
    EXPECT_EQ(&condenser.Condenser(), model);
    EXPECT_NEAR(condenser.Condenser().QcNom(), 20000.0, 1e-9);
}

TEST_F(CondenserTest, CondensingAtTheAmbientTemperatureFailsClearly)
{
    TkemAirCooledCondenser air;
    DesignTenKilowatt(air);
    TkemHybridCooler hybrid;
    hybrid.StandardCondenser(10000.0, 35.0);
    TkemWaterCooledCondenser water;
    water.StandardCondenser(10000.0, 35.0);
    const auto amb = Ambient(25.0, 25.0, 18.0, 50.0);
    // The three models share the base interface, so one loop covers them. Condensing temperature
    // and ambient are both 25 °C, which leaves no temperature difference to divide by.
    for (TkemBasicCondenser* model : std::vector<TkemBasicCondenser*>{&air, &hybrid, &water}) {
        SCOPED_TRACE(model->ClassName());
        try {
            model->CalcCondenser(25.0, 5000.0, amb, false);
            FAIL() << "no exception";
        } catch (const EMathError& e) {
            // The message has to name the method, so that the user of a larger calculation can
            // tell where it failed.
            EXPECT_NE(std::string(e.what()).find("CalcCondenser"), std::string::npos);
        }
    }
    // The evaporative model catches its own division: a design without
    // capacity gives part load 0.
    TkemEvaporativeCondenser evap;
    // The third argument is the nominal capacity. With 0 W there the part load has no divisor, yet
    // this model reports zero capacity and fan power instead of throwing.
    evap.SetCondenserDesignValues(35.0, 8.0, 0.0, 100.0, 20.0);
    evap.CalcCondenser(35.0, 5000.0, amb, false);
    EXPECT_EQ(evap.Capacity(), 0.0);
    EXPECT_EQ(evap.WFan(), 0.0);
}

TEST_F(CondenserTest, ZeroDesignTemperatureDifferenceLeavesTheModelUninitialised)
{
    const auto amb = Ambient(25.0, 25.0, 18.0, 50.0);
    TkemAirCooledCondenser air;
    DesignTenKilowatt(air);
    ASSERT_TRUE(air.Initialized());
    // The model was ready before this call, so the test proves that a bad design withdraws the
    // earlier one. Both calculation paths must then refuse to run rather than use the old 10 K
    // values.
    air.SetCondenserDesignValues(10.0, 1000.0, 0.0, 10000.0, 300.0);
    EXPECT_FALSE(air.Initialized());
    EXPECT_THROW(air.CalcCondenser(35.0, 5000.0, amb, false), ESolverError);
    EXPECT_THROW(air.QcCap100(35.0, amb), ESolverError);

    TkemWaterCooledCondenser water;
    water.SetCondenserDesignValues(5.0, 10000.0, 300.0);
    ASSERT_TRUE(water.Initialized());
    // The nominal capacity changes together with the zero difference, so results based on the
    // previous 10000 W design would be wrong as well.
    water.SetCondenserDesignValues(0.0, 20000.0, 300.0);
    EXPECT_FALSE(water.Initialized());
    EXPECT_THROW(water.CalcCondenser(35.0, 5000.0, amb, false), ESolverError);
    EXPECT_THROW(water.QcCap100(35.0, amb), ESolverError);
}

TEST_F(CondenserTest, HybridCoolerRunsDryBelowItsLowestAmbient)
{
    TkemHybridCooler hybrid;
    hybrid.StandardCondenser(100000.0, 35.0);
    // Dry at 8 °C: no water, no pump.
    hybrid.CalcCondenser(35.0, 50000.0, Ambient(8.0, 8.0, 5.0, 60.0), false);
    // At 8 °C the ambient is below TambMin, which standard sizing sets to 10 °C. HasPump stays
    // true because it describes the type of cooler and not whether the pump is running.
    EXPECT_EQ(hybrid.mWater(), 0.0);
    EXPECT_EQ(hybrid.WPump(), 0.0);
    EXPECT_TRUE(hybrid.HasPump());
    // Wet at 30 °C: the air is pre-cooled towards the wet bulb.
    const double tPre = 30.0 - (30.0 - 20.0) * hybrid.TempEff();
    hybrid.CalcCondenser(35.0, 50000.0, Ambient(tPre, 30.0, 20.0, 40.0), false);
    // In wet operation the pump draws its full nominal power even at part load, whereas the air
    // flow falls in proportion to the capacity.
    EXPECT_NEAR(hybrid.WPump(), hybrid.WPumpNom(), 1e-9);
    EXPECT_GT(hybrid.mWater(), 0.0);
    EXPECT_NEAR(hybrid.Vair(), hybrid.VairNom() * hybrid.Capacity() / 100.0, 1e-12);
    // Full load counts the pre-cooling above TambMin only.
    EXPECT_NEAR(hybrid.QcCap100(35.0, Ambient(tPre, 30.0, 20.0, 40.0)), (35.0 - tPre) * hybrid.UA_100(), 1e-6);
    // Below TambMin the plain air temperature counts, which gives the 35 - 8 = 27 K used here.
    EXPECT_NEAR(hybrid.QcCap100(35.0, Ambient(8.0, 8.0, 5.0, 60.0)), 27.0 * hybrid.UA_100(), 1e-6);
}

TEST_F(CondenserTest, EvaporativeCapacityFactor)
{
    TkemEvaporativeCondenser evap;
    evap.SetCondenserDesignValues(35.0, 8.0, 100000.0, 1000.0, 200.0);
    // A wet bulb of 27 °C is the design point, 8 K below 35 °C, so the capacity factor has no
    // effect and QcNom comes back. The drier air on the next line must give more.
    EXPECT_NEAR(evap.QcCap100(35.0, Ambient(20.0, 30.0, 27.0, 50.0)), 100000.0, 1e-6);
    EXPECT_GT(evap.QcCap100(35.0, Ambient(15.0, 20.0, 15.0, 50.0)), 100000.0);
    evap.CalcCondenser(35.0, 50000.0, Ambient(20.0, 30.0, 27.0, 50.0), false);
    EXPECT_NEAR(evap.Capacity(), 50.0, 1e-9);
    // Inputs outside 7..54 °C and 0..32 °C count as the range ends.
    EXPECT_DOUBLE_EQ(QcFactorFit(60.0, 40.0), QcFactorFit(54.0, 32.0));
    EXPECT_DOUBLE_EQ(QcFactorFit(3.0, -5.0), QcFactorFit(7.0, 0.0));
    // Only 6, 10, ... 42 terms are orders of the evaluator.
    const double coeffs[43] = {1.0};
    // 7 lies between two valid orders, while 46 fits the step of four but exceeds the highest
    // order, so the two lines test separate conditions. An invalid order yields 0 and no
    // exception.
    EXPECT_EQ(EvalChebyshevRational(0.5, 0.5, coeffs, 7), 0.0);
    EXPECT_EQ(EvalChebyshevRational(0.5, 0.5, coeffs, 46), 0.0);
    EXPECT_NEAR(EvalChebyshevRational(0.5, 0.5, coeffs, 6), 2.014 + 2.33, 1e-12);
}

TEST_F(CondenserTest, WaterCooledPumpLaws)
{
    struct Case {
        bool speedControlledPump;
        double wPump;
    };
    const double speed = std::pow(0.5, 1.0 / 0.76);
    // UANom is 10000 W / 5 K = 2000 W/K. At 30 °C against a TAmb of 25 °C the full capacity is
    // 10000 W, so 5000 W is half load: 150 W for the on/off pump and about 24 W with speed
    // control. Using Tdry of 20 °C by mistake would give a quarter load instead.
    for (const Case c : {Case{false, 150.0}, Case{true, 300.0 * 1.03 * std::pow(speed, 2.8)}}) {
        SCOPED_TRACE(c.speedControlledPump ? "speed-controlled pump" : "on/off pump");
        TkemWaterCooledCondenser water;
        water.StandardCondenser(10000.0, 35.0);
        water.SetSpeedControlledPump(c.speedControlledPump);
        EXPECT_NEAR(water.UANom(), 2000.0, 1e-9);
        water.CalcCondenser(30.0, 5000.0, Ambient(25.0, 20.0, 15.0, 50.0), false);
        EXPECT_NEAR(water.WPump(), c.wPump, 1e-9);
        EXPECT_EQ(water.WFan(), 0.0);
    }
}

TEST_F(CondenserTest, FullCapacityAndClearResults)
{
    TkemCondenser condenser;
    condenser.SetCondenserType(ctDryCooler);
    condenser.StandardCondenser(100000.0, 35.0, false);
    condenser.Condenser().SetSpeedControlledFan(true);
    // FullCapacity needs no ambient or load. It sets the nominal powers directly, so the factor
    // 1.03 of the speed-control law must not appear even though speed control is switched on.
    condenser.FullCapacity();
    EXPECT_EQ(condenser.Capacity(), 100.0);
    EXPECT_NEAR(condenser.WFan(), 2550.0, 1e-9);
    EXPECT_NEAR(condenser.WPump(), 450.0, 1e-9);
    condenser.ClearResults();
    EXPECT_EQ(condenser.Capacity(), 0.0);
    EXPECT_EQ(condenser.WCond(), 0.0);
}

TEST_F(CondenserTest, SpeedControlOfFanAndPumpWithoutNominalPowerStaysFinite)
{
    TkemDryCooler dry;
    // Both nominal powers are zero, so there is no proportion by which to split the drive power;
    // the results must be 0 and not NaN.
    dry.SetCondenserDesignValues(10.0, 1000.0, 10.0, 10000.0, 0.0, 0.0);
    dry.SetSpeedControlledFan(true);
    dry.SetSpeedControlledPump(true);
    dry.CalcCondenser(35.0, 5500.0, Ambient(25.0, 25.0, 18.0, 50.0), false);
    EXPECT_EQ(dry.WFan(), 0.0);
    EXPECT_EQ(dry.WPump(), 0.0);
    // With power, one drive curve split in the nominal proportion.
    dry.SetCondenserDesignValues(10.0, 1000.0, 10.0, 10000.0, 300.0, 100.0);
    dry.CalcCondenser(35.0, 5500.0, Ambient(25.0, 25.0, 18.0, 50.0), false);
    const double total = 400.0 * 1.03 * std::pow(std::pow(0.5, 1.0 / 0.76), 2.8);
    EXPECT_NEAR(dry.WPump(), total / 4.0, 1e-9);
    EXPECT_NEAR(dry.WFan(), total * 3.0 / 4.0, 1e-9);
}

TEST_F(CondenserTest, SettersKeepTheModelInitialisedForAnEqualValue)
{
    TkemAirCooledCondenser cond;
    DesignTenKilowatt(cond);
    // A relative change of 1e-13 counts as equal, so rounding noise doesn't discard the design. A
    // real change to 20000 W does, and QcCap100 then initialises the model again by itself before
    // calculating.
    cond.SetQcNom(10000.0 * (1.0 + 1e-13));
    EXPECT_TRUE(cond.Initialized());
    cond.SetQcNom(20000.0);
    EXPECT_FALSE(cond.Initialized());
    EXPECT_NEAR(cond.QcCap100(35.0, Ambient(25.0, 25.0, 18.0, 50.0)), 20000.0, 1e-9);
    EXPECT_TRUE(cond.Initialized());
    // WCondNom splits into pump and fan power without touching the state.
    TkemDryCooler dry;
    dry.SetWCondNom(1000.0);
    EXPECT_NEAR(dry.WPumpNom(), 150.0, 1e-12);
    EXPECT_NEAR(dry.WFanNom(), 850.0, 1e-12);
    // The stored total is a separate value that SetWCondNom leaves alone; standard sizing is what
    // fills it, as the assignment test shows.
    EXPECT_EQ(dry.StoredWCondNom(), 0.0);
    cond.SetWCondNom(1000.0);
    EXPECT_EQ(cond.WPumpNom(), 0.0);
    EXPECT_EQ(cond.WFanNom(), 1000.0);
}

TEST_F(CondenserTest, AssignCopiesTheDesignOfTheSameClassOnly)
{
    TkemCondenser source;
    source.SetCondenserType(ctHybridCooler);
    source.StandardCondenser(80000.0, 35.0, false);
    TkemCondenser target;
    // The target starts as another type, so assigning has to replace its model before the design
    // can be copied. StoredWCondNom shows that the stored total travels too: 3 % of 80000 W is
    // 2400 W.
    target.Assign(source);
    EXPECT_EQ(target.CondenserType(), ctHybridCooler);
    const auto& hybrid = static_cast<const TkemHybridCooler&>(target.Condenser());
    EXPECT_NEAR(hybrid.QcNom(), 80000.0, 1e-9);
    EXPECT_NEAR(hybrid.VairNom(), static_cast<const TkemHybridCooler&>(source.Condenser()).VairNom(), 1e-12);
    EXPECT_NEAR(hybrid.StoredWCondNom(), 2400.0, 1e-9);
    EXPECT_TRUE(hybrid.Initialized());

    TkemAirCooledCondenser air;
    TkemDryCooler dry;
    TkemCoolingTower tower;
    // Unlike the wrapper, a model can't change its class, so a mismatch throws, in either
    // direction between the air-cooled condenser and the dry cooler.
    EXPECT_THROW(air.Assign(dry), ESolverError);
    EXPECT_THROW(dry.Assign(air), ESolverError);
    EXPECT_THROW(tower.Assign(air), ESolverError);
}

TEST_F(CondenserTest, SaveAndLoadRoundTripOfEveryType)
{
    // The loop needs the type values to be consecutive from ctAirCooled to ctHybridCooler; a type
    // added after the last one is not covered until the bound is moved.
    for (int type = ctAirCooled; type <= ctHybridCooler; ++type) {
        SCOPED_TRACE("type " + std::to_string(type));
        TkemCondenser source;
        source.SetCondenserType(static_cast<TkemCondenserType>(type));
        source.StandardCondenser(42000.0, 33.0, false);
        source.Condenser().SetSpeedControlledFan(true);
        // Speed control and drive loss are set after sizing, so the check after loading sees
        // values that were chosen here and not simply the result of sizing.
        source.Condenser().SetDriveLossPct(4.5);
        TkemBinaryIniFile ini;
        source.Save(ini, "Pack");
        TkemBinaryIniFile reread;
        ASSERT_TRUE(testing_records::ThroughFileFormat(ini, reread));
        TkemCondenser target;
        target.Load(reread, "Pack");
        EXPECT_EQ(target.CondenserType(), type);
        EXPECT_TRUE(target.Condenser().SpeedControlledFan());
        EXPECT_EQ(target.Condenser().DriveLossPct(), 4.5);
        EXPECT_NEAR(target.Condenser().QcNom(), 42000.0, 1e-9);
        EXPECT_NEAR(target.WCondNom(), source.WCondNom(), 1e-9);
        EXPECT_TRUE(target.Condenser().Initialized());
        TkemBinaryIniFile again;
        target.Save(again, "Pack");
        // Saving the loaded condenser again and comparing the whole content also catches keys that
        // have no expectation of their own above.
        EXPECT_EQ(testing_records::DiffOf(testing_records::ContentOf(again), testing_records::ContentOf(ini)), "");
        const auto amb = Ambient(24.0, 25.0, 18.0, 50.0);
        EXPECT_NEAR(target.QcCap100(35.0, amb), source.QcCap100(35.0, amb), 1e-6);
    }
}

TEST_F(CondenserTest, KeysOfTheAirCooledFamily)
{
    const std::vector<std::string> base = {
        "CondenserType", "SpeedControlledFan", "WFanNom", "PumpPowerFraction", "SpeedControlledPump",
        "WPumpNom",      "DriveLossPct",       "QcNom",   "WCondNom",          "Air_DT_0",
        "Air_Qc_0",      "Air_DTNom"};
    TkemCondenser dry;
    dry.SetCondenserType(ctDryCooler);
    TkemBinaryIniFile ini;
    dry.Save(ini, "P");
    std::vector<std::string> expected = base;
    expected.insert(expected.end(), {"DryCool_DT_0", "DryCool_DTNom"});
    // The order of the keys is part of the comparison. The dry cooler writes the air-cooled keys
    // first and adds its own two at the end, even though it has no design yet.
    EXPECT_EQ(KeysOf(ini, "P"), expected);

    // The free cooler saves the air keys only and reads its own default for
    // the temperature differences.
    TkemFreeCooler freeCooler;
    freeCooler.StandardCondenser(30000.0, 20.0);
    TkemBinaryIniFile freeIni;
    freeCooler.Save(freeIni, "F");
    // CondenserType is skipped because the wrapper writes it, and here the model is saved
    // directly.
    EXPECT_EQ(KeysOf(freeIni, "F"), std::vector<std::string>(base.begin() + 1, base.end()));
    TkemBinaryIniFile empty;
    TkemFreeCooler loaded;
    // Loading from an empty section shows the defaults: 10 K for the free cooler but 12 K for the
    // air-cooled condenser, although both use the same keys.
    loaded.Load(empty, "F");
    EXPECT_EQ(loaded.DTNom(), 10.0);
    EXPECT_EQ(loaded.DT_0(), 10.0);
    TkemAirCooledCondenser air;
    air.Load(empty, "F");
    EXPECT_EQ(air.DTNom(), 12.0);
    TkemEvaporativeCondenser evap;
    evap.Load(empty, "F");
    EXPECT_NEAR(evap.TcNom(), 40.0, 1e-9);
    EXPECT_NEAR(evap.TwbNom(), 32.0, 1e-9);
}

TEST_F(CondenserTest, UnknownStoredTypeLoadsAnAirCooledCondenser)
{
    TkemBinaryIniFile ini;
    ini.WriteInteger("P", "CondenserType", 17);
    TkemCondenser condenser;
    // Starting from the water-cooled type makes the fallback visible; a load that merely kept the
    // current type would fail here.
    condenser.SetCondenserType(ctWaterCooled);
    condenser.Load(ini, "P");
    EXPECT_EQ(condenser.CondenserType(), ctAirCooled);
}

} // namespace
} // namespace glacimo
