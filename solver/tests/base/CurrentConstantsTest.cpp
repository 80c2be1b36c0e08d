// Calculation constants and component defaults: their defaults, per-thread
// independence, the loading thread's start values and the index guard.

#include "base/CurrentConstants.h"
#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include "FreshThread.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>

namespace glacimo {
namespace {

using test::OnFreshThread;

using Table = std::array<double, CurrentConstantCount>;

// The defaults handed to every caller of the constants export.
const Table kExpected = {3.0, 70.0, 30.0, 0.92, 353.15, 283.15, 12e6,   5e6,    2.0,    298.15, 283.15, 223.15,
                         3.0, 0.15, 0.8,  2.8,  258.15, 243.15, 263.15, 303.15, 303.15, 7e6,    7e6,    6e6};

// Reads the table of the calling thread, so the result depends on where it runs.
Table ReadTable()
{
    Table t{};
    for (int i = 0; i < CurrentConstantCount; ++i)
        t[static_cast<std::size_t>(i)] = GetCurrentConstant(i);
    return t;
}

TEST(CurrentConstantsTest, ResetGivesTheDefaultsWhateverWasStored)
{
    // The stored values run from -1 to -24 and every default is positive, so a slot that the reset
    // skipped would show. The fresh thread keeps them out of this thread's table.
    const Table table = OnFreshThread([] {
        for (int i = 0; i < CurrentConstantCount; ++i)
            SetCurrentConstant(i, -1.0 - i);
        ResetCurrentConstants();
        return ReadTable();
    });
    for (int i = 0; i < CurrentConstantCount; ++i) {
        SCOPED_TRACE(CurrentConstantName(i));
        EXPECT_EQ(table[static_cast<std::size_t>(i)], kExpected[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(CurrentConstantDefaults(), kExpected);
    EXPECT_STREQ(CurrentConstantName(ccTcMax), "ccTcMax");
    EXPECT_STREQ(CurrentConstantName(ccPMaxReceiver), "ccPMaxReceiver");
}

TEST(CurrentConstantsTest, FreshThreadReadsZeros)
{
    // Defaults are not filled in for a new thread: until it calls ResetCurrentConstants, each
    // constant reads 0.
    EXPECT_EQ(OnFreshThread(ReadTable), Table{});
}

TEST(CurrentConstantsTest, ThreadsKeepTheirOwnTables)
{
    // Earlier tests may have changed this thread's table, so it starts from the defaults.
    ResetCurrentConstants();
    const double other = OnFreshThread([] {
        ResetCurrentConstants();
        SetCurrentConstant(ccTcMax, 333.15);
        return GetCurrentConstant(ccTcMax);
    });
    EXPECT_EQ(other, 333.15);
    // The other thread's 333.15 has not reached this table, which still has the default 353.15.
    EXPECT_EQ(GetCurrentConstant(ccTcMax), 353.15);
    SetCurrentConstant(ccTeMin, 233.15);
    // The new thread sees neither the 233.15 stored here nor the default 283.15, only its initial
    // zero.
    EXPECT_EQ(OnFreshThread([] { return GetCurrentConstant(ccTeMin); }), 0.0);
    // Later tests on this thread should not find the changed ccTeMin.
    ResetCurrentConstants();
}

TEST(CurrentConstantsTest, RefusesIndicesOutsideTheTable)
{
    EXPECT_THROW(GetCurrentConstant(-1), ESolverError);
    EXPECT_THROW(GetCurrentConstant(CurrentConstantCount), ESolverError);
    // The valid indices are 0 to 23, so 24 is the first one past the end.
    EXPECT_THROW(SetCurrentConstant(24, 1.0), ESolverError);
    EXPECT_THROW(CurrentConstantName(24), ESolverError);
}

// The thread that loads the library starts with the defaults. Checked in a
// process of its own, before anything else touches the tables.
TEST(CurrentConstantsLoadDeathTest, LoadingThreadStartsWithTheDefaults)
{
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    // The threadsafe style runs the test program again for the child, so the values set at loading
    // are seen untouched. The child can report back only through its exit code, so the comparison
    // becomes 0 or 1.
    auto check = [] {
        const bool ok = ReadTable() == kExpected && StandardComponentDefaults().PackRefrigerant == "R404A" &&
                        StandardComponentDefaults().AirDTNom == 12.0;
        std::exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(check(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace glacimo
