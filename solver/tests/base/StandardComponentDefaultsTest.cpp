// Component defaults: reset values, clearing the refrigerant name, and the
// per-thread record.

#include "base/StandardComponentDefaults.h"

#include "FreshThread.h"

#include <gtest/gtest.h>

#include <string>

namespace glacimo {
namespace {

using test::OnFreshThread;

// Compares exactly, without a tolerance, since the defaults are plain stored numbers and not
// results of a calculation. The record comes in as a parameter, so the same check serves the
// calling thread's record and a copy brought back from another thread.
void ExpectDefaults(const TStandardComponentDefaults& d)
{
    struct Case {
        const char* name;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"CondPumpPowerFraction", d.CondPumpPowerFraction, 0.15},
        {"CondCapFlowExponent", d.CondCapFlowExponent, 0.76},
        {"AirFanPowerPct", d.AirFanPowerPct, 3.0},
        {"AirDTNom", d.AirDTNom, 12.0},
        {"GcFanPowerPct", d.GcFanPowerPct, 2.0},
        {"GcDTNom", d.GcDTNom, 8.0},
        {"EvapCondTcNom", d.EvapCondTcNom, 313.15},
        {"CTMFillNom", d.CTMFillNom, -0.622},
        {"CTTcNom", d.CTTcNom, 310.15},
        {"HybridTempEff", d.HybridTempEff, 0.75},
        {"FcFreeCoolOnCont", d.FcFreeCoolOnCont, 283.15},
        {"SucTSupply", d.SucTSupply, 285.15},
        {"SucPIntermediate", d.SucPIntermediate, 269.15},
        {"CondTDiscMax", d.CondTDiscMax, 403.15},
        {"GcTC_factor_1", d.GcTC_factor_1, 2.6},
        {"GcT_sc_max", d.GcT_sc_max, 299.15},
        {"HpTambAtDim", d.HpTambAtDim, 261.15},
        {"HpTSupplyNight", d.HpTSupplyNight, 298.15},
        {"HpEtaT", d.HpEtaT, 0.4},
    };
    for (const Case& c : cases) {
        // The failing assertion sees only c.value and c.expected, so the trace is what names the
        // member.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value, c.expected);
    }
    EXPECT_EQ(d.PackRefrigerant, "R404A");
    EXPECT_EQ(d.CondTcCtrl, cmCst);
    EXPECT_FALSE(d.CondSpeedCtrlFans);
    EXPECT_FALSE(d.HpSpeedCtrlEvapFanPump);
}

// Runs on the test's own thread and reads the record in place.
TEST(StandardComponentDefaultsTest, ResetStoresTheDefaults)
{
    ResetStandardComponentDefaults();
    ExpectDefaults(StandardComponentDefaults());
}

TEST(StandardComponentDefaultsTest, ResetOnAFreshThreadStoresTheDefaults)
{
    // What a calculation on a pool thread starts from: the same record, not
    // the zeros the thread began with.
    ExpectDefaults(OnFreshThread([] {
        ResetStandardComponentDefaults();
        // The lambda returns by value, so a copy leaves the thread. A reference to a per-thread
        // record would dangle once that thread had ended.
        return StandardComponentDefaults();
    }));
}

// The numbers must survive the clearing: AirDTNom stays at 12 and HpDTsc at 2, the values the
// reset gave them.
TEST(StandardComponentDefaultsTest, ClearReleasesOnlyTheRefrigerantName)
{
    ResetStandardComponentDefaults();
    ClearStandardComponentDefaults();
    EXPECT_EQ(StandardComponentDefaults().PackRefrigerant, "");
    EXPECT_EQ(StandardComponentDefaults().AirDTNom, 12.0);
    EXPECT_EQ(StandardComponentDefaults().HpDTsc, 2.0);
    // The record belongs to the thread and outlives this test, so the name is put back for tests
    // that run later in the same process.
    ResetStandardComponentDefaults();
}

// Shows that nothing resets a record implicitly: without the call, AirDTNom reads 0 and not 12, so
// code on a new thread has to reset before it relies on the defaults.
TEST(StandardComponentDefaultsTest, FreshThreadStartsWithZerosAndNoRefrigerant)
{
    const auto fresh = OnFreshThread([] { return StandardComponentDefaults(); });
    EXPECT_EQ(fresh.AirDTNom, 0.0);
    EXPECT_EQ(fresh.CTMFillNom, 0.0);
    EXPECT_EQ(fresh.HpTSupply, 0.0);
    EXPECT_EQ(fresh.PackRefrigerant, "");
}

// The other thread lowers its AirFanPowerPct from 3 to the GcFanPowerPct of 2. With a shared
// record this thread would then read 2 as well; it must still read 3.
TEST(StandardComponentDefaultsTest, ThreadsKeepTheirOwnRecords)
{
    ResetStandardComponentDefaults();
    const double seenByOther = OnFreshThread([] {
        ResetStandardComponentDefaults();
        // What sizing a gas cooler does to its own thread's record.
        StandardComponentDefaults().AirFanPowerPct = StandardComponentDefaults().GcFanPowerPct;
        return StandardComponentDefaults().AirFanPowerPct;
    });
    EXPECT_EQ(seenByOther, 2.0);
    EXPECT_EQ(StandardComponentDefaults().AirFanPowerPct, 3.0);
}

} // namespace
} // namespace glacimo
