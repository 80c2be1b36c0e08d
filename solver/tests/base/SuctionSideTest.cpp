/*
 * Exercises a suction side and its evaporator design against settings stores: the values they
 * start with, what they read when keys are missing, which keys they write, and whether loading and
 * copying lose anything. The round trips save an object, load or assign it into a second one and
 * save that again, so whole stores are compared instead of single members. New sides and loads
 * with missing keys draw on per-thread defaults, which the fixture therefore resets before each
 * test.
 */
#include "SettingsRoundTrip.h"

#include "base/BinaryIniFile.h"
#include "base/CurrentConstants.h"
#include "base/StandardComponentDefaults.h"
#include "base/SuctionSide.h"
#include "base/ThreadUnitSelection.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glacimo {
namespace {

using testing_records::ContentOf;
using testing_records::DiffOf;
using testing_records::KeysOf;
using testing_records::ThroughFileFormat;

// Puts the thread into a known state, since tests in one process share the thread and its records.
// MissingKeysTakeTheirDefaults, for example, switches CondSpeedCtrlFans on and leaves it to the
// next SetUp to undo that.
class SuctionSideTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InitThreadUnits();
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
    }
};

// The stage decides only the dimensioning temperature here, 243.15 K (-30 °C) for the low stage
// and 263.15 K (-10 °C) for the upper one. The other expectations hold for both stages.
TEST_F(SuctionSideTest, CreateTakesTheThreadsDefaults)
{
    struct Case {
        bool lowStage;
        double teDimK;
    };
    for (const Case c : {Case{true, 243.15}, Case{false, 263.15}}) {
        SCOPED_TRACE(c.lowStage ? "low stage" : "upper stage");
        TkemSuctionSide side(c.lowStage);
        EXPECT_NEAR(side.TeProfile().DimValue().SIValue(), c.teDimK, 1e-9);
        EXPECT_FALSE(side.TeProfile().Relative());
        EXPECT_EQ(side.TeProfile().NonRelativeUnit(), "°C");
        // This profile is relative, so its 100 is not an amount in kW; NonRelativeUnit still names
        // the unit that would apply otherwise.
        EXPECT_NEAR(side.QeProfile().DimValue().SIValue(), 100.0, 1e-9);
        EXPECT_TRUE(side.QeProfile().Relative());
        EXPECT_EQ(side.QeProfile().NonRelativeUnit(), "kW");
        // The hourly values are the dimensioning values themselves.
        EXPECT_NEAR(side.TeProfile().SIValue(5), c.teDimK, 1e-9);
        EXPECT_NEAR(side.QeProfile().SIValue(5), 100.0, 1e-9);
        // GetSIValue takes a time and not an item index. In a constant profile, 7200 gives the
        // same value as any hour.
        EXPECT_NEAR(side.TeProfile().GetSIValue(7200.0), c.teDimK, 1e-9);
        for (TkemGenericProfile* profile : {&side.QeProfile(), &side.TeProfile()}) {
            EXPECT_TRUE(profile->ConstantProfile());
            EXPECT_EQ(profile->ItemCount(), 24);
            EXPECT_EQ(profile->Duration(), 1);
            EXPECT_EQ(profile->DurationUnit(), TDurationUnit::duDay);
            EXPECT_EQ(profile->IntervalUnit(), TIntervalUnit::iuHour);
            EXPECT_FALSE(profile->WeekVary());
            // Times count in seconds: item 23 of the hourly profile starts at 23 * 3600 = 82800.
            EXPECT_EQ(profile->ProfileTime(23), 82800);
            EXPECT_NEAR(profile->TambAtDim().SIValue(), 305.15, 1e-9);
            EXPECT_NEAR(profile->ChangeByTamb().SIValue(), 1.0, 1e-12);
            EXPECT_NEAR(profile->TambLimit().SIValue(), 293.15, 1e-9);
        }
        EXPECT_NEAR(side.DTshNonUse().SIValue(), 10.0, 1e-12);
        EXPECT_NEAR(side.DTshTot().SIValue(), 20.0, 1e-12);
        EXPECT_NEAR(side.DTshNonUsePc().SIValue(), 10.0, 1e-12);
        EXPECT_NEAR(side.EtaT().SIValue(), 0.0, 1e-12);
        EXPECT_NEAR(side.EtaInterm().SIValue(), 0.8, 1e-12);
        EXPECT_NEAR(side.PIntermediate().SIValue(), 269.15, 1e-9);
        EXPECT_NEAR(side.DTCascade().SIValue(), 5.0, 1e-12);
        EXPECT_NEAR(side.TSupply().SIValue(), 285.15, 1e-9);
        EXPECT_NEAR(side.PMaxReceiver().SIValue(), 6e6, 1e-6);
        EXPECT_NEAR(side.CircNum().SIValue(), 2.0, 1e-12);
        EXPECT_NEAR(side.RefPumpPower().SIValue(), 100.0, 1e-9);
        EXPECT_NEAR(side.Co2PumpPower().SIValue(), 100.0, 1e-9);
        EXPECT_NEAR(side.SecPumpPower().SIValue(), 1000.0, 1e-9);
        EXPECT_NEAR(side.EvapDesign().DTNom().SIValue(), 5.0, 1e-12);
        EXPECT_NEAR(side.EvapDesign().DT_0().SIValue(), 5.0, 1e-12);
        EXPECT_EQ(side.Circulation(), cirForced);
        EXPECT_TRUE(side.TeKnown());
        EXPECT_EQ(side.RelSize(), 100.0);
    }
}

// DefaultDLLProperties sets other values than the constructor does: DTshTot becomes 8 instead of
// 20, circulation natural instead of forced, and TeKnown false instead of true. The profiles are
// left out, so a dimensioning temperature set earlier stays.
TEST_F(SuctionSideTest, LibraryDefaultsLeaveTheProfiles)
{
    TkemSuctionSide side(true);
    // Members are moved off their defaults first; otherwise the checks could not tell a reset from
    // a call that does nothing.
    side.TeProfile().DimValue().SetSIValue(250.0);
    side.PMaxReceiver().SetSIValue(4.5e6);
    side.SetSecondary(true);
    side.EvapDesign().QeNom().SetSIValue(12000);
    side.DefaultDLLProperties();

    EXPECT_NEAR(side.DTshNonUse().SIValue(), 0.0, 1e-12);
    EXPECT_NEAR(side.DTshNonUsePc().SIValue(), 5.0, 1e-12);
    EXPECT_NEAR(side.DTshTot().SIValue(), 8.0, 1e-12);
    EXPECT_NEAR(side.DTshEviTot().SIValue(), 5.0, 1e-12);
    EXPECT_EQ(side.Circulation(), cirNatural);
    EXPECT_FALSE(side.TeKnown());
    EXPECT_FALSE(side.Secondary());
    EXPECT_NEAR(side.PMaxReceiver().SIValue(), 6e6, 1e-6);
    // The receiver pressure must count as unset again, not merely hold the number 6e6.
    EXPECT_TRUE(side.PMaxReceiver().IsDefault());
    EXPECT_NEAR(side.EvapDesign().QeNom().SIValue(), 0.0, 1e-12);
    // The 250 K set at the start has to outlast the reset.
    EXPECT_NEAR(side.TeProfile().DimValue().SIValue(), 250.0, 1e-9);
}

TEST_F(SuctionSideTest, MissingKeysTakeTheirDefaults)
{
    TkemBinaryIniFile ini;
    ini.WriteBool("LT", "EEV", true); // the section exists, the other keys do not
    TkemSuctionSide side(true);
    // Each of these setters stores the opposite of, or a number other than, the expected default,
    // so the load has to overwrite them. A load that skipped missing keys would leave, for
    // instance, a RelSize of 40.
    side.SetTeKnown(false);
    side.SetRelSize(40);
    side.SetCirculation(cirNatural);
    side.SetSpeedCtrlEvapFanPump(true);
    side.LoadFromIni(ini, "LT");
    EXPECT_TRUE(side.TeKnown());
    EXPECT_EQ(side.RelSize(), 100.0);
    EXPECT_EQ(side.Circulation(), cirForced);
    EXPECT_TRUE(side.EEV());
    EXPECT_FALSE(side.SpeedCtrlEvapFanPump()); // the thread's CondSpeedCtrlFans

    // The fallback for this key is read from the thread's record at load time. The same side and
    // the same store therefore give a different result once the record has changed.
    StandardComponentDefaults().CondSpeedCtrlFans = true;
    side.LoadFromIni(ini, "LT");
    EXPECT_TRUE(side.SpeedCtrlEvapFanPump());
}

// Pins names and order of the keys. A key that is renamed is not found in a store saved earlier,
// and its value would silently fall back to the default.
TEST_F(SuctionSideTest, SaveWritesTheStoredKeysInOrder)
{
    TkemSuctionSide side(false);
    TkemBinaryIniFile ini;
    side.SaveToIni(ini, "MT");
    const std::vector<std::string> expected = {"DTshNonUse",
                                               "DTshNonUsePc",
                                               "DTshTot",
                                               "DTshEviTot",
                                               "DTshIhx",
                                               "DPSuc",
                                               "DpSucV",
                                               "EtaT",
                                               "EtaInterm",
                                               "EEV",
                                               "RelSize",
                                               "CircNum",
                                               "RefPumpPower",
                                               "RefPumpPower_Ctrl",
                                               "CO2PumpPower",
                                               "CO2PumpPower_Ctrl",
                                               "SecPumpPower",
                                               "SecPumpPower_Ctrl",
                                               "Circulation",
                                               "PItermediate",
                                               "DTCascade",
                                               "Secondary",
                                               "TeKnown",
                                               "TSupply",
                                               "SpeedCtrlEvapFanPump",
                                               "PMaxReceiver"};
    EXPECT_EQ(KeysOf(ini, "MT"), expected);
    std::vector<std::string> sections;
    ini.ReadSections(sections);
    // The order shows how saving proceeds: both profiles first, then the side's own keys, then the
    // evaporator design. The parts' section names are built from the side's section name and a
    // suffix.
    const std::vector<std::string> expectedSections = {"MT_QeProfile", "MT_TeProfile", "MT", "MT_EvapDesign"};
    EXPECT_EQ(sections, expectedSections);
    EXPECT_EQ(KeysOf(ini, "MT_EvapDesign"),
              (std::vector<std::string>{"NonStandardEvap", "DT_0", "DTNom", "Qe_0", "QeNom", "WFanPumpNom"}));
}

// Gives a side a mixture of changed and untouched values for the round trip and copy tests, so
// that set values, unset values, flags and the pump control all have to come through.
void Customise(TkemSuctionSide& side)
{
    side.DTshTot().SetSIValue(12);
    side.DTshIhx().SetSIValue(3);
    side.EtaT().SetSIValue(0.35);
    side.SetDpSucV(true);
    side.SetRelSize(75);
    side.CircNum().SetSIValue(3);
    side.Co2PumpPower().SetSIValue(250);
    side.Co2PumpPower().SetPumpCtrl(pcCst);
    side.SetCirculation(cirNatural);
    side.PIntermediate().SetSIValue(268.15);
    side.PMaxReceiver().SetSIValue(5.5e6);
    side.SetSecondary(true);
    side.SetTeKnown(false);
    side.SetSpeedCtrlEvapFanPump(true);
    side.EvapDesign().SetNonStandardEvap(true);
    side.EvapDesign().QeNom().SetSIValue(20000);
    side.EvapDesign().DTNom().SetSIValue(7);
    side.TeProfile().DimValue().SetSIValue(248.15);
    side.QeProfile().SetConstantProfile(false);
    side.QeProfile().SetProfileName("Shop"); // an unnamed profile loads as constant
    // Every hour gets a value of its own, from 50 to 73, so a shifted, swapped or dropped item is
    // noticed.
    for (int hour = 0; hour < 24; ++hour)
        side.QeProfile().SetSIProfileValue(hour, 50.0 + hour);
}

// The store passes through the binary format between saving and loading, so the test covers the
// format's encoding of these values as well as the side's own keys.
TEST_F(SuctionSideTest, SaveAndLoadGiveIdenticalKeysAndValues)
{
    TkemSuctionSide source(true);
    Customise(source);
    TkemBinaryIniFile written;
    source.SaveToIni(written, "LT");

    TkemBinaryIniFile read;
    ASSERT_TRUE(ThroughFileFormat(written, read));
    // Built for the other stage on purpose: it starts with 263.15 K, so a dimensioning temperature
    // that the load failed to set would differ from the stored 248.15 K.
    TkemSuctionSide loaded(false);
    loaded.LoadFromIni(read, "LT");
    TkemBinaryIniFile rewritten;
    loaded.SaveToIni(rewritten, "LT");
    // Compares type codes and raw bytes, so a number written back with another type or a tiny
    // rounding error is a difference too.
    EXPECT_EQ(DiffOf(ContentOf(rewritten), ContentOf(written)), "");

    // Two stores could also agree because a setting was lost on the first save, so a few values
    // are checked against what Customise set. Hour 23 holds 50 + 23 = 73.
    EXPECT_NEAR(loaded.DTshTot().SIValue(), 12.0, 1e-12);
    EXPECT_EQ(loaded.Co2PumpPower().PumpCtrl(), pcCst);
    EXPECT_NEAR(loaded.TeProfile().DimValue().SIValue(), 248.15, 1e-9);
    EXPECT_NEAR(loaded.QeProfile().SIProfileValue(23), 73.0, 1e-12);
    EXPECT_FALSE(loaded.TeKnown());
}

//! A copy made with Assign saves exactly what its source saves.
void ExpectCopySavesAsSource(TkemSuctionSide& source)
{
    // The copy starts as an upper-stage side while the callers pass low-stage ones, so their
    // dimensioning temperatures differ until Assign has copied them.
    TkemSuctionSide copy(false);
    copy.Assign(source);
    TkemBinaryIniFile fromSource;
    TkemBinaryIniFile fromCopy;
    source.SaveToIni(fromSource, "LT");
    copy.SaveToIni(fromCopy, "LT");
    EXPECT_EQ(DiffOf(ContentOf(fromCopy), ContentOf(fromSource)), "");
}

// The new side tests that unset values stay unset in the copy; the customised one tests that set
// values and hourly items are carried over.
TEST_F(SuctionSideTest, AssignThenSaveWritesWhatTheSourceWrites)
{
    {
        SCOPED_TRACE("new side");
        TkemSuctionSide source(true);
        ExpectCopySavesAsSource(source);
    }
    {
        SCOPED_TRACE("customised side");
        TkemSuctionSide source(true);
        Customise(source);
        ExpectCopySavesAsSource(source);
    }
}

// Covers the evaporator design on its own, without a side around it and without the file format:
// it is loaded from the very store it was saved to.
TEST_F(SuctionSideTest, EvaporatorDesignRoundTrip)
{
    TkemEvaporatorDesign design;
    design.SetNonStandardEvap(true);
    design.Qe_0().SetSIValue(3000);
    design.WFanPumpNom().SetSIValue(450);
    TkemBinaryIniFile written;
    design.SaveToIni(written, "E");

    TkemEvaporatorDesign loaded;
    loaded.LoadFromIni(written, "E");
    TkemBinaryIniFile rewritten;
    loaded.SaveToIni(rewritten, "E");
    EXPECT_EQ(DiffOf(ContentOf(rewritten), ContentOf(written)), "");

    // Reuses the loaded design, whose Qe_0 of 3000 and non-standard flag must both disappear.
    loaded.DefaultDLLProperties();
    EXPECT_FALSE(loaded.NonStandardEvap());
    EXPECT_NEAR(loaded.Qe_0().SIValue(), 0.0, 1e-12);
    EXPECT_NEAR(loaded.DT_0().SIValue(), 5.0, 1e-12);

    TkemBinaryIniFile empty;
    // Set again just before loading, so that the false below can only come from the missing key.
    loaded.SetNonStandardEvap(true);
    loaded.LoadFromIni(empty, "E");
    EXPECT_FALSE(loaded.NonStandardEvap());
    EXPECT_TRUE(loaded.DTNom().IsDefault());
}

} // namespace
} // namespace glacimo
