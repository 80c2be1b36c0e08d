/*
 * Checks the heat recovery settings: their defaults, the range of the month index, and their
 * passage through an ini section and a copy. One helper holds the expected defaults and is applied
 * both to a new object and to one that was changed and then reset. Storage is tested by comparing
 * sections key by key, so a loaded or copied object counts as equal when it writes the same
 * content as its source.
 */
#include "SettingsRoundTrip.h"

#include "base/BinaryIniFile.h"
#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "base/ThreadUnitSelection.h"

#include <gtest/gtest.h>

namespace glacimo {
namespace {

using testing_records::ContentOf;
using testing_records::DiffOf;
using testing_records::KeysOf;
using testing_records::ThroughFileFormat;

// The unit selection is set up in the running thread before each test body creates its settings.
class HeatRecoveryTest : public ::testing::Test {
protected:
    void SetUp() override { InitThreadUnits(); }
};

// In everyday units the defaults are 24 °C at the refrigerant outlet, a start at 12 °C ambient
// with 60 bar and 22 °C, and a maximum at -5 °C ambient with 90 bar and 40 °C. Months count from
// 1.
void ExpectDefaults(const TkemHeatRecovery& hr)
{
    EXPECT_FALSE(hr.HeatRecovery());
    EXPECT_EQ(hr.HeatRecoveryType(), hrAmbient);
    EXPECT_NEAR(hr.HR_TRefrigOut().SIValue(), 297.15, 1e-9);
    EXPECT_NEAR(hr.HR_TAmbStart().SIValue(), 285.15, 1e-9);
    EXPECT_NEAR(hr.HR_PStart().SIValue(), 6e6, 1e-6);
    EXPECT_NEAR(hr.HR_TStart().SIValue(), 295.15, 1e-9);
    EXPECT_NEAR(hr.HR_TAmbMax().SIValue(), 268.15, 1e-9);
    EXPECT_NEAR(hr.HR_PMax().SIValue(), 9e6, 1e-6);
    EXPECT_NEAR(hr.HR_TMax().SIValue(), 313.15, 1e-9);
    EXPECT_NEAR(hr.HR_PHighConst().SIValue(), 9e6, 1e-6);
    EXPECT_NEAR(hr.HR_THighConst().SIValue(), 313.15, 1e-9);
    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(hr.HR_Month(month)) << "month " << month;
}

TEST_F(HeatRecoveryTest, NewAndLibraryDefaultsAgree)
{
    TkemHeatRecovery hr;
    ExpectDefaults(hr);
    EXPECT_TRUE(hr.HR_PMax().IsDefault());

    hr.SetHeatRecovery(true);
    hr.SetHeatRecoveryType(hrConstant);
    hr.HR_PMax().SetSIValue(1e7);
    hr.HR_TStart().SetSIValue(300);
    hr.SetHR_Month(7, false);
    hr.DefaultDLLProperties();
    ExpectDefaults(hr);
    // Written again equal to the default, the values follow their defaults.
    EXPECT_TRUE(hr.HR_PMax().IsDefault());
    EXPECT_TRUE(hr.HR_TStart().IsDefault());
}

// The indices 0 and 13 lie just outside the valid range, so an off-by-one in either the getter or
// the setter would be caught.
TEST_F(HeatRecoveryTest, MonthIndexOutsideTheYearIsRefused)
{
    TkemHeatRecovery hr;
    EXPECT_THROW(hr.HR_Month(0), ESolverError);
    EXPECT_THROW(hr.SetHR_Month(13, false), ESolverError);
}

TEST_F(HeatRecoveryTest, OnlyMarchOffWhenOnlyItsKeyIsStored)
{
    TkemBinaryIniFile ini;
    ini.WriteBool("HR", "HR_Month_3", false);
    TkemHeatRecovery hr;
    // These changes must not survive the load: absent keys give defaults instead of keeping the
    // present values, so the switch goes off again and May returns to true.
    hr.SetHeatRecovery(true);
    hr.SetHR_Month(5, false);
    hr.LoadFromIni(ini, "HR");
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(hr.HR_Month(month), month != 3) << "month " << month;
    EXPECT_FALSE(hr.HeatRecovery());
    EXPECT_EQ(hr.HeatRecoveryType(), hrAmbient);
    EXPECT_TRUE(hr.HR_TMax().IsDefault());
}

TEST_F(HeatRecoveryTest, SaveAndLoadGiveIdenticalKeysAndValues)
{
    TkemHeatRecovery source;
    source.SetHeatRecovery(true);
    source.SetHeatRecoveryType(hrConstant);
    source.HR_TRefrigOut().SetSIValue(300.15);
    source.HR_PHighConst().SetSIValue(8.5e6);
    source.SetHR_Month(2, false);
    source.SetHR_Month(12, false);

    TkemBinaryIniFile written;
    source.SaveToIni(written, "MT_HeatRecovery");
    // The vector comparison also fixes the order in which the keys are written, so adding,
    // renaming or moving a key means changing this list.
    const std::vector<std::string> expectedKeys = {
        "HeatRecovery", "HeatRecoveryType", "HR_TRefrigOut", "HR_TAmbStart",  "HR_PStart",     "HR_TStart",
        "HR_TAmbMax",   "HR_PMax",          "HR_TMax",       "HR_PHighConst", "HR_THighConst", "HR_Month_1",
        "HR_Month_2",   "HR_Month_3",       "HR_Month_4",    "HR_Month_5",    "HR_Month_6",    "HR_Month_7",
        "HR_Month_8",   "HR_Month_9",       "HR_Month_10",   "HR_Month_11",   "HR_Month_12"};
    EXPECT_EQ(KeysOf(written, "MT_HeatRecovery"), expectedKeys);

    // Passing through the file format tests the encoding as well as the in-memory section. The
    // loaded object is then saved again, because comparing sections covers each stored key without
    // a getter for each.
    TkemBinaryIniFile read;
    ASSERT_TRUE(ThroughFileFormat(written, read));
    TkemHeatRecovery loaded;
    loaded.LoadFromIni(read, "MT_HeatRecovery");
    TkemBinaryIniFile rewritten;
    loaded.SaveToIni(rewritten, "MT_HeatRecovery");
    EXPECT_EQ(DiffOf(ContentOf(rewritten), ContentOf(written)), "");

    TkemHeatRecovery copy;
    copy.Assign(loaded);
    TkemBinaryIniFile copied;
    copy.SaveToIni(copied, "MT_HeatRecovery");
    EXPECT_EQ(DiffOf(ContentOf(copied), ContentOf(written)), "");
    // Months default to true, so a false here can only have come through the file and the copy.
    EXPECT_FALSE(copy.HR_Month(12));
    EXPECT_NEAR(copy.HR_PHighConst().SIValue(), 8.5e6, 1e-6);
}

} // namespace
} // namespace glacimo
