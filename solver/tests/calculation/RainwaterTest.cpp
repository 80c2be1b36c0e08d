/*
 * Checks the rainwater tank model from its inputs to its yearly totals: reading an hourly rain
 * file, running a tank through the year, sizing a series of tanks and storing the settings. Hours
 * count from 1 to 8760. The tank tests set rain and evaporation first, then call CalcTank, which
 * reports the tank volume hour by hour through a callback and adds up the flows in the usage
 * record passed in. Expected sums are worked out in the tests from the same inputs.
 */
#include "../components/CondenserTestSupport.h"

#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "calculation/packsystem/Rainwater.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace glacimo {
namespace {

class RainwaterTest : public test::ThreadDefaultsTest {
protected:
    std::filesystem::path dir;
    void SetUp() override
    {
        // This override replaces the base fixture's SetUp, which therefore has to be called here.
        test::ThreadDefaultsTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("glacimo_rain_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(RainwaterTest, RainFileTakesTheFirst8760LinesEitherSeparator)
{
    {
        // The inner block closes the stream, so the whole file is written before LoadRain reads
        // it.
        std::ofstream f(dir / "Bergen.RainWater");
        f << "1,5\r\n";
        f << "2.5\n";
        f << "not a number\n";
        // Hours 1 to 3 are the lines above, so this fills the file up to exactly 8760 lines.
        for (int h = 4; h <= 8760; ++h)
            f << "0.25\n";
        f << "99\n99\n"; // beyond a year
    }
    TkemRainwaterInfo info;
    info.LoadRain("Bergen", dir.string());
    EXPECT_EQ(info.Location(), "Bergen");
    EXPECT_DOUBLE_EQ(info.Rain(1), 1.5);
    EXPECT_DOUBLE_EQ(info.Rain(2), 2.5);
    // An unreadable line still takes up its hour, as zero, so the later hours do not shift.
    EXPECT_DOUBLE_EQ(info.Rain(3), 0.0);
    EXPECT_DOUBLE_EQ(info.Rain(8760), 0.25);
    EXPECT_THROW(info.Rain(8761), ESolverError);

    // A missing file leaves the series at zero.
    info.LoadRain("Nowhere", dir.string());
    EXPECT_EQ(info.Location(), "Nowhere");
    EXPECT_EQ(info.Rain(1), 0.0);
    EXPECT_EQ(info.Rain(8760), 0.0);
}

TEST_F(RainwaterTest, LocationIsANameNotAPath)
{
    {
        // The file lies one level above the folder passed to LoadRain, so "../secret" leads to a
        // file that exists. A file that is merely missing does not throw, so the exception comes
        // from the name itself.
        std::ofstream f(dir / "secret.RainWater");
        f << "7\n";
    }
    std::filesystem::create_directories(dir / "sub");
    TkemRainwaterInfo info;
    info.SetRain(1, 3.0);
    for (const std::string bad : {"../secret", "sub/../secret", "/etc/passwd", "a\\b", "..", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(info.LoadRain(bad, (dir / "sub").string()), ESolverError);
        EXPECT_EQ(info.Rain(1), 3.0); // nothing changed
    }
}

struct TankCase {
    const char* name;
    double tankVol, roof, rainPerHour, evap;
};

TEST_F(RainwaterTest, TankYear)
{
    const TankCase cases[] = {
        {"tank 0: all from the mains", 0.0, 1000.0, 1.0, 0.001},
        {"large tank, much rain: all from the tank", 100.0, 1000.0, 1.0, 0.001},
        {"small tank, partly", 1.0, 100.0, 0.5, 0.01},
    };
    for (const TankCase& c : cases) {
        SCOPED_TRACE(c.name);
        TkemRainwaterInfo info;
        info.RoofArea().SetSIValue(c.roof);
        info.SetmCirc(10.0);
        for (int h = 1; h <= HoursPerYear; ++h) {
            info.SetRain(h, c.rainPerHour);
            info.SetEvaporation(h, c.evap);
        }
        TkemWaterUsageInfo usage;
        usage.TankVol = c.tankVol;
        int lastHour = 0;
        double maxVol = 0.0;
        info.CalcTank(usage, [&](int hour, double vol) {
            lastHour = hour;
            maxVol = std::max(maxVol, vol);
        });
        EXPECT_EQ(lastHour, 8760);
        EXPECT_LE(maxVol, c.tankVol + 1e-12);
        // Evaporation is set per second and summed per hour. In the first case 0.001 gives 3.6 kg,
        // wind loss adds 1.8 kg, and 5.4 / 0.8 makes 6.75 kg of make-up an hour.
        const double mEvap = c.evap * 3600.0;
        const double mWind = 10.0 * 3600.0 * 0.005 / 100.0;
        const double mMakeUp = (mEvap + mWind) / 0.8;
        EXPECT_NEAR(usage.SumMakeUp, 8760 * mMakeUp, 1e-6 * usage.SumMakeUp);
        EXPECT_NEAR(usage.SumUsed, 8760 * (mEvap + mWind), 1e-6 * usage.SumUsed);
        // Water balance: make-up from the tank and from softened mains water,
        // the softening loss on top of the supply.
        const double soft = usage.SumSupply - usage.SumRecharge;
        // Supply includes the softening loss: 100 kg of softened water costs 11.5 kg more, a
        // supply of 111.5 kg. Taking the recharge off leaves the softened part, which together
        // with the rain must cover the make-up.
        EXPECT_NEAR(usage.SumRain + soft, usage.SumMakeUp, 1e-6 * usage.SumMakeUp);
        EXPECT_NEAR(usage.SumRecharge, 0.115 * soft, 1e-6 * usage.SumMakeUp);
        EXPECT_NEAR(usage.SumDrain, usage.SumBleed + usage.SumRecharge, 1e-6 * usage.SumMakeUp);
        if (c.tankVol == 0.0) {
            EXPECT_EQ(usage.SumRain, 0.0);
        }
        if (c.tankVol == 100.0) {
            EXPECT_EQ(usage.SumSupply, 0.0);
        }
        // The months are those of a year of 365 days: January ends at hour 744 (31 x 24), February
        // at hour 1416 (28 x 24 more).
        EXPECT_NEAR(usage.MonthMakeUp[0], 744 * mMakeUp, 1e-6 * usage.SumMakeUp);
        EXPECT_NEAR(usage.MonthMakeUp[1], (1416 - 744) * mMakeUp, 1e-6 * usage.SumMakeUp);
    }
}

TEST_F(RainwaterTest, DryHourCollectsRainButRecordsNoFlows)
{
    TkemRainwaterInfo info;
    info.RoofArea().SetSIValue(100.0);
    info.SetRain(1, 2.0);         // 200 kg into the tank
    info.SetEvaporation(2, 0.01); // 36 kg evaporated in hour 2
    TkemWaterUsageInfo usage;
    usage.TankVol = 1.0;
    std::vector<double> vol;
    info.CalcTank(usage, [&](int, double v) { vol.push_back(v); });
    EXPECT_DOUBLE_EQ(vol[0], 0.2);
    const double mMakeUp = 36.0 / 0.8;
    // The 36 kg evaporated need 45 kg of make-up, so 0.155 m³ of the 0.2 m³ remain. No circulation
    // is set, hence no wind loss.
    EXPECT_NEAR(vol[1], 0.2 - mMakeUp / 1000.0, 1e-12);
    EXPECT_NEAR(usage.SumMakeUp, mMakeUp, 1e-9);
    EXPECT_NEAR(usage.SumRain, mMakeUp, 1e-9);
    EXPECT_EQ(usage.SumSupply, 0.0);
}

TEST_F(RainwaterTest, WaterConsumptionOverTankSizes)
{
    TkemRainwaterInfo info;
    info.MaxTankSize().SetSIValue(50.0);
    info.SetNumTanks(5);
    info.CalcWaterConsumption();
    // Five tanks give six entries, because the list starts with the case of no tank and ends at
    // the largest size.
    ASSERT_EQ(info.UsageList().size(), 6u);
    EXPECT_EQ(info.UsageList().front().TankVol, 0.0);
    EXPECT_DOUBLE_EQ(info.UsageList().back().TankVol, 50.0);
    info.SetNumTanks(0);
    EXPECT_THROW(info.CalcWaterConsumption(), ESolverError);
    info.SetNumTanks(3);
    info.MaxTankSize().SetSIValue(0.0);
    EXPECT_THROW(info.CalcWaterConsumption(), ESolverError);
}

TEST_F(RainwaterTest, SettingsRoundTrip)
{
    TkemRainwaterInfo info;
    info.SetBleedOffPct(25.0);
    info.SetNumTanks(7);
    info.RoofArea().SetSIValue(321.0);
    info.SetmCirc(4.0);
    info.SetEquipmentCosts(1500.0);
    TkemBinaryIniFile ini;
    info.Save(ini, "Rain");
    TkemRainwaterInfo back;
    back.SetmCirc(9.0);
    back.Load(ini, "Rain");
    EXPECT_EQ(back.BleedOffPct(), 25.0);
    EXPECT_EQ(back.NumTanks(), 7);
    EXPECT_DOUBLE_EQ(back.RoofArea().SIValue(), 321.0);
    // The circulating flow is not restored: neither the 4.0 of the saved object nor the 9.0 set
    // before loading survives.
    EXPECT_EQ(back.mCirc(), 0.0);
    EXPECT_EQ(back.EquipmentCosts(), 1500.0);
    EXPECT_EQ(back.RechargingLossPct(), 11.5);
}

} // namespace
} // namespace glacimo
