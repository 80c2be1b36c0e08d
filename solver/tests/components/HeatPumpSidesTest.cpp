/*
 * Checks the settings objects for the two sides of a heat pump: the values a new object starts
 * with, the heating load as a function of ambient temperature, and what saving, loading, copying
 * and resetting do to the settings. The persistence tests change a source object, write it to an
 * in-memory ini, load a second object from that and compare. The second object is then saved
 * again, so that whole contents can be compared as well as single values. Temperatures are in
 * kelvin and loads in watts, as set through the SI accessors.
 */
#include "CondenserTestSupport.h"

#include "../base/SettingsRoundTrip.h"
#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "components/heat_pump/DischargeSideHP.h"
#include "components/heat_pump/SuctionSideHP.h"

#include <string>

namespace glacimo {
namespace {

using testing_records::ContentOf;
using testing_records::DiffOf;
using testing_records::ThroughFileFormat;

// Adds nothing of its own; any common set-up comes from the base fixture.
class HeatPumpSidesTest : public test::ThreadDefaultsTest {};

TEST_F(HeatPumpSidesTest, HeatingLoadFallsWithTheAmbient)
{
    TkemDischargeSideHP side;
    TkemGenericProfile& profile = side.QcProfile();
    // A new side has no design load, so the test sets 100000 W before it reads the curve.
    EXPECT_EQ(profile.DimValue().SIValue(), 0.0);
    EXPECT_EQ(profile.ChangeByTambSign(), -1);
    profile.DimValue().SetSIValue(100000.0);
    struct Case {
        double tAmbK;
        double qcW;
    };
    // 4 % of the design load per kelvin from 261.15 K; nothing above 286.15 K.
    const Case cases[] = {{261.15, 100000.0}, {271.15, 60000.0}, {286.16, 0.0}, {290.0, 0.0}, {300.0, 0.0}};
    for (const Case c : cases) {
        SCOPED_TRACE("ambient " + std::to_string(c.tAmbK) + " K");
        // Two different indices must give the same load, because here only the ambient decides it:
        // at 271.15 K, 10 K above the design point, 40 % is gone and 60000 W remain.
        for (const int index : {0, 13})
            EXPECT_NEAR(profile.SIValueTAmb(index, c.tAmbK), c.qcW, 1e-6);
    }
}

TEST_F(HeatPumpSidesTest, LibraryDefaultsLeaveTheProfile)
{
    TkemDischargeSideHP side;
    side.QcProfile().DimValue().SetSIValue(50000.0);
    // Each value written here differs from the one expected after the reset (80 against 100,
    // 318.15 K against 303.15 K), so a setting the reset skipped would show.
    side.SetRelSize(80.0);
    side.SetIsDayNight(true);
    side.TSupply().SetSIValue(318.15);
    side.CondenserDesign().DTNom().SetSIValue(8.0);
    side.DefaultDLLProperties();
    EXPECT_NEAR(side.QcProfile().DimValue().SIValue(), 50000.0, 1e-9);
    EXPECT_EQ(side.RelSize(), 100.0);
    EXPECT_FALSE(side.IsDayNight());
    EXPECT_NEAR(side.TSupply().SIValue(), 303.15, 1e-9);
    EXPECT_NEAR(side.TSupplyNight().SIValue(), 298.15, 1e-9);
    EXPECT_NEAR(side.CondenserDesign().DTNom().SIValue(), 5.0, 1e-12);
    // DTsc was not changed above, so this pins its default value rather than a reset.
    EXPECT_NEAR(side.DTsc().SIValue(), 2.0, 1e-12);
}

TEST_F(HeatPumpSidesTest, DischargeSideRoundTrip)
{
    TkemDischargeSideHP source;
    source.QcProfile().DimValue().SetSIValue(75000.0);
    source.SetRelSize(90.0);
    source.SetIsDayNight(true);
    source.TSupplyDay().SetSIValue(313.15);
    source.CondenserDesign().QcNom().SetSIValue(70000.0);
    source.CondenserDesign().SetNonStandardCond(true);
    source.DTsc().SetSIValue(3.0);
    TkemBinaryIniFile ini;
    source.SaveToIni(ini, "HP");
    EXPECT_TRUE(ini.SectionExists("HP_QcProfile"));
    EXPECT_TRUE(ini.SectionExists("HP_CondenserDesign"));
    TkemBinaryIniFile reread;
    // A failure must end the test here, since everything below reads from this second ini.
    ASSERT_TRUE(ThroughFileFormat(ini, reread));
    TkemDischargeSideHP loaded;
    loaded.LoadFromIni(reread, "HP");
    EXPECT_NEAR(loaded.QcProfile().DimValue().SIValue(), 75000.0, 1e-9);
    // The loaded design load has to drive the curve too: 75000 W less 40 % at 271.15 K is 45000 W.
    EXPECT_NEAR(loaded.QcProfile().SIValueTAmb(0, 271.15), 45000.0, 1e-6);
    EXPECT_EQ(loaded.RelSize(), 90.0);
    EXPECT_TRUE(loaded.IsDayNight());
    EXPECT_NEAR(loaded.TSupplyDay().SIValue(), 313.15, 1e-9);
    EXPECT_NEAR(loaded.CondenserDesign().QcNom().SIValue(), 70000.0, 1e-9);
    EXPECT_TRUE(loaded.CondenserDesign().NonStandardCond());
    EXPECT_NEAR(loaded.DTsc().SIValue(), 3.0, 1e-12);
    TkemBinaryIniFile again;
    loaded.SaveToIni(again, "HP");
    // Comparing the full contents also covers keys that no expectation above names.
    EXPECT_EQ(DiffOf(ContentOf(again), ContentOf(ini)), "");

    // Assign is checked separately, straight from the source and without an ini.
    TkemDischargeSideHP copy;
    copy.Assign(source);
    EXPECT_NEAR(copy.QcProfile().DimValue().SIValue(), 75000.0, 1e-9);
    EXPECT_EQ(copy.RelSize(), 90.0);
    EXPECT_NEAR(copy.CondenserDesign().QcNom().SIValue(), 70000.0, 1e-9);
}

TEST_F(HeatPumpSidesTest, SuctionSideDefaultsAndRoundTrip)
{
    TkemSuctionSideHP source;
    EXPECT_EQ(source.TeCtrl(), cmCst);
    EXPECT_NEAR(source.TeConst().SIValue(), 273.15, 1e-9);
    EXPECT_NEAR(source.TeMax().SIValue(), 288.15, 1e-9);
    EXPECT_NEAR(source.EtaT().SIValue(), 0.4, 1e-12);
    EXPECT_EQ(source.HeatPumpSource(), hpsGround);
    // The control mode and heat source move away from the defaults just checked, so a load that
    // ignored them would fail below.
    source.SetTeCtrl(cmTAmb);
    source.TeTAmbBeta().SetSIValue(6.0);
    source.DTshTot().SetSIValue(7.0);
    source.SetSpeedCtrlEvapFanPump(true);
    source.EvapDesign().QeNom().SetSIValue(30000.0);
    source.SetHeatPumpSource(hpsAir);
    TkemBinaryIniFile ini;
    source.SaveToIni(ini, "HPS");
    TkemSuctionSideHP loaded;
    loaded.LoadFromIni(ini, "HPS");
    EXPECT_EQ(loaded.TeCtrl(), cmTAmb);
    EXPECT_NEAR(loaded.TeTAmbBeta().SIValue(), 6.0, 1e-12);
    EXPECT_NEAR(loaded.DTshTot().SIValue(), 7.0, 1e-12);
    EXPECT_TRUE(loaded.SpeedCtrlEvapFanPump());
    EXPECT_NEAR(loaded.EvapDesign().QeNom().SIValue(), 30000.0, 1e-9);
    EXPECT_EQ(loaded.HeatPumpSource(), hpsAir);
    TkemBinaryIniFile again;
    loaded.SaveToIni(again, "HPS");
    EXPECT_EQ(DiffOf(ContentOf(again), ContentOf(ini)), "");

    TkemSuctionSideHP copy;
    copy.Assign(source);
    EXPECT_EQ(copy.HeatPumpSource(), hpsAir);
    EXPECT_NEAR(copy.EvapDesign().QeNom().SIValue(), 30000.0, 1e-9);
    // The reset runs on a copy holding changed values. Unlike the heating profile's design load on
    // the discharge side, the evaporator's nominal load does not survive it.
    copy.DefaultDLLProperties();
    EXPECT_EQ(copy.TeCtrl(), cmCst);
    EXPECT_EQ(copy.HeatPumpSource(), hpsGround);
    EXPECT_EQ(copy.EvapDesign().QeNom().SIValue(), 0.0);

    // A section without "HeatPumpSource" loads a ground source.
    ini.DeleteKey("HPS", "HeatPumpSource");
    TkemSuctionSideHP partial;
    // Starting from air shows that loading writes the default when the key is absent, rather than
    // keeping the object's present value.
    partial.SetHeatPumpSource(hpsAir);
    partial.LoadFromIni(ini, "HPS");
    EXPECT_EQ(partial.HeatPumpSource(), hpsGround);
}

TEST_F(HeatPumpSidesTest, CondenserDesignCopiesOnlyItsOwnClass)
{
    TkemWaterCooledCondenserDesignHP hp;
    TkemWaterCooledCondenserDesign water;
    // Both directions are tried, as either class could wrongly accept the other. Both objects are
    // freshly built, so the refusal depends on their class and not on their settings.
    EXPECT_THROW(hp.Assign(water), ESolverError);
    EXPECT_THROW(water.Assign(hp), ESolverError);
}

} // namespace
} // namespace glacimo
