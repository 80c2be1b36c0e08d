/*
 * Checks a compressor pack as a whole: its main and parallel compressor groups, the place of
 * speed-controlled machines, saving and loading, and condenser sizing. The plain tests wrap
 * hand-made product records in models without a server, so they cover bookkeeping and persistence
 * but no successful rating. The rating tests use a scripted server: Serve fills the shared state,
 * the container loads from it, the catalogue loads from the container, and the pack receives a
 * model of the first catalogue entry. StandardCondenser then rates the pack and hands the heat
 * rejection to the condenser.
 */
#include "CondenserTestSupport.h"
#include "FakeQuarryServer.h"

#include "../base/SettingsRoundTrip.h"

#include "base/BinaryIniFile.h"
#include "base/SolverErrors.h"
#include "components/compressor/ManufacturerList.h"
#include "components/condenser/AirCooledCondenser.h"
#include "components/pack/CompressorPackModel.h"
#include "components/selection/DunmereProductRecords.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace glacimo {
namespace {

//! A catalogue product as the selection server describes it.
TDunmereCompressorOrCondUnit Product(std::int32_t id, const std::string& name, bool tandem = false)
{
    TDunmereCompressorOrCondUnit p;
    p.ProdId = id;
    p.Name = name;
    p.FamName = "Tolvex CT Standard";
    p.RefrigName = "R744";
    p.IsTranscritical = false;
    p.IsTandemCompressor = tandem;
    p.PowerSupply = {f50, 3, 400.0};
    p.MaxOpCurrent = 10.0;
    p.MaxTheoreticalDisplacement = 0.01;
    return p;
}

//! A pack compressor of that product (not bound to a server).
std::unique_ptr<TkemCompressorModel> Compressor(const TDunmereCompressorOrCondUnit& p, bool externalDrive = false)
{
    TkemCompressorPolynomial poly;
    // The null container is enough for names, flags and persistence. The manufacturer text matters
    // too, because a saved compressor is identified by its Manufacturer and NameID keys.
    poly.Load(nullptr, p, "QuarryLib");
    auto model = std::make_unique<TkemCompressorModel>();
    model->SetCompressorPoly(poly);
    model->SetExternalDrive(externalDrive);
    return model;
}

//! The main group's model names in order.
std::vector<std::string> Names(const TkemCompressorPackModel& pack, bool parallel = false)
{
    std::vector<std::string> names;
    // The count and the accessor must switch groups together, or the index could run past the end
    // of the shorter group. Models are counted here, not compressors, so a tandem gives one name.
    const int n = parallel ? pack.NCompModels_it() : pack.NCompModels();
    for (int i = 0; i < n; ++i)
        names.push_back((parallel ? pack.GetCompressor_it(i) : pack.GetCompressor(i)).CompressorPoly().Name());
    return names;
}

// Adds nothing to its base. Its tests build their own packs, so no pack state passes from one to
// the next.
class CompressorPackTest : public test::ThreadDefaultsTest {};

TEST_F(CompressorPackTest, EmptyPack)
{
    TkemCompressorPackModel pack;
    // The refrigerant of a pack without compressors; adding the first compressor replaces it, as
    // the tandem test shows with R744.
    EXPECT_EQ(pack.RNumber(), "R404A");
    EXPECT_FALSE(pack.Transcritical());
    EXPECT_FALSE(pack.VapourInjection());
    EXPECT_FALSE(pack.CondensingUnit());
    EXPECT_EQ(pack.NCompressors(), 0);
    EXPECT_EQ(pack.NumSteps(), 0);
    // With no two compressors to differ, the answer is true.
    EXPECT_TRUE(pack.SameCompressors());
    EXPECT_FALSE(pack.HasContinuous(false));
    const TTestCondition tc = pack.TestCondition();
    EXPECT_EQ(tc.Te, DefaultTestCondition().Te);
    EXPECT_EQ(tc.Tc, DefaultTestCondition().Tc);
    EXPECT_EQ(pack.HotgasByPassMinCap(), 0.0);
    EXPECT_EQ(pack.MinParallelCap(), 100.0);
    // 261.15 K is -12 C; the value is held in SI units.
    EXPECT_NEAR(pack.AutoTAmbEvapDimHP().SIValue(), 261.15, 1e-9);
    // Nothing to rate: the results are cleared and the condenser is not sized.
    pack.Condenser().Condenser().SetQcNom(1234.0);
    // The 1234 set above must survive both overloads, the one with a low-temperature flag and the
    // one that rates at the pack's own design condition. Sizing for zero heat plus the extra 5000
    // would show up here as 5000.
    for (const bool lowTemp : {false, true}) {
        pack.StandardCondenser(lowTemp, 5000.0);
        pack.StandardCondenser(5000.0);
        EXPECT_EQ(pack.Qc(), 0.0);
        EXPECT_EQ(pack.Condenser().Condenser().QcNom(), 1234.0);
    }
    // Index 0 is already out of range in an empty pack, and access, deletion and the envelope
    // query report it by exception.
    EXPECT_THROW(pack.GetCompressor(0), ESolverError);
    EXPECT_THROW(pack.DeleteCompressor(0), ESolverError);
    EXPECT_THROW(pack.GetOutsideEnvelope(0), ESolverError);
}

TEST_F(CompressorPackTest, TandemCountsTwoCompressors)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(Compressor(Product(1, "T1", true)));
    EXPECT_EQ(pack.NCompressors(), 2);
    EXPECT_EQ(pack.NCompModels(), 1);
    // One tandem model does not count as a pack of equal compressors, although a single plain
    // compressor does, as the next pack shows.
    EXPECT_FALSE(pack.SameCompressors());
    // The refrigerant follows the first compressor.
    EXPECT_EQ(pack.RNumber(), "R744");

    TkemCompressorPackModel same;
    same.AddCompressor(Compressor(Product(2, "A")));
    EXPECT_TRUE(same.SameCompressors());
    same.AddCompressor(Compressor(Product(2, "A")));
    EXPECT_TRUE(same.SameCompressors());
    same.AddCompressor(Compressor(Product(3, "B")));
    EXPECT_FALSE(same.SameCompressors());
    EXPECT_EQ(same.NCompressors(), 3);
    // The parallel group keeps its own count: the tandem gives 2 there, while the main group stays
    // at three.
    same.AddParallelCompressor(Compressor(Product(1, "T1", true)));
    EXPECT_EQ(same.NCompressors_it(), 2);
    // Removes one of the two A models; the later ones move up, so A, A, B becomes A, B.
    same.DeleteCompressor(0);
    EXPECT_EQ(Names(same), (std::vector<std::string>{"A", "B"}));
    same.DeleteParallelCompressor(0);
    EXPECT_EQ(same.NCompModels_it(), 0);
}

TEST_F(CompressorPackTest, PutDriveInFront)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(Compressor(Product(1, "A")));
    pack.AddCompressor(Compressor(Product(2, "B")));
    pack.AddCompressor(Compressor(Product(3, "C"), true));
    pack.AddParallelCompressor(Compressor(Product(4, "P")));
    pack.AddParallelCompressor(Compressor(Product(5, "Q"), true));
    TkemCompressorModel* cont = nullptr;
    int idx = -1;
    // Both outputs describe the same compressor: C is the one main compressor with a drive, at
    // index 2. The false argument selects the main group, so Q in the parallel group plays no
    // part.
    ASSERT_TRUE(pack.HasContinuous(cont, idx, false));
    EXPECT_EQ(idx, 2);
    EXPECT_EQ(cont, &pack.GetCompressor(2));

    // Copied before the pack is reordered, so both start from A, B, C and differ just in the
    // hot-gas bypass.
    TkemCompressorPackModel bypass;
    bypass.Assign(pack);
    bypass.SetHotgasByPass(true);
    ASSERT_TRUE(bypass.HasContinuous(cont, idx, false));
    // The bypass itself provides the continuous capacity, so the call succeeds without naming a
    // compressor. Callers must therefore check the pointer before using it, even when the result
    // is true.
    EXPECT_EQ(cont, nullptr);
    EXPECT_EQ(idx, -1);
    bypass.PutDriveInFront();
    // With the bypass on, C stays last despite its drive.
    EXPECT_EQ(Names(bypass), (std::vector<std::string>{"A", "B", "C"}));

    pack.PutDriveInFront();
    // C moves to the front and the others keep their order: A, B, C becomes C, A, B, where a plain
    // swap of the ends would give C, B, A.
    EXPECT_EQ(Names(pack), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_TRUE(pack.GetCompressor(0).ExternalDrive());
    // The one call reorders the parallel group as well.
    EXPECT_EQ(Names(pack, true), (std::vector<std::string>{"Q", "P"}));
    // Already in front: nothing moves.
    pack.PutDriveInFront();
    EXPECT_EQ(Names(pack), (std::vector<std::string>{"C", "A", "B"}));
}

TEST_F(CompressorPackTest, EnvelopeTestReachesEveryCompressor)
{
    TkemCompressorPackModel pack;
    pack.AddCompressor(Compressor(Product(1, "A")));
    pack.AddParallelCompressor(Compressor(Product(2, "P")));
    // Set after both compressors are added, so the flag has to be passed on to models already in
    // the pack.
    pack.SetCheckEnvelope(true);
    EXPECT_TRUE(pack.GetCompressor(0).CompressorPoly().CheckEnvelope());
    EXPECT_TRUE(pack.GetCompressor_it(0).CompressorPoly().CheckEnvelope());
    std::vector<std::string> lines;
    pack.WriteToDebug(lines);
    // The text format of the dump is part of the check: this flag is written as a word, the
    // booster flag as a digit and capacities with two decimals. Nothing has been rated yet, hence
    // the zero capacities.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FCheckEnvelope = True"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FCap[0] = 0.00"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FBooster = 0"), lines.end());
    EXPECT_EQ(lines.front(), "FPackName = ");
    EXPECT_EQ(lines.back(), "FPackCompCap = 0.00");
}

TEST_F(CompressorPackTest, AutoDimensionedCompressorsHaveNoRatingData)
{
    TkemCompressorPackModel pack;
    TkemManufacturerList catalogue;
    // The catalogue is empty, so the one compressor that appears is generated rather than picked
    // from a product.
    pack.DefaultDLLProperties(false, catalogue);
    EXPECT_EQ(pack.NCompModels(), 1);
    // 280.15 K is 7 C, and the 10000 below is 10 kW in SI units.
    EXPECT_NEAR(pack.AutoTeDim().SIValue(), 280.15, 1e-9);
    EXPECT_NEAR(pack.AutoQeDim().SIValue(), 10000.0, 1e-9);

    pack.AutoQeDim().SetSIValue(30000.0);
    pack.SetAutoSpeedComp(true);
    pack.AutoDimensionPack(3, catalogue);
    ASSERT_EQ(pack.NCompModels(), 3);
    EXPECT_EQ(pack.RNumber(), "R134a");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE("compressor " + std::to_string(i));
        // Only the first is speed controlled; the automatic models carry no
        // displacement, so each is named after 0 m³/h.
        EXPECT_EQ(pack.GetCompressor(i).ExternalDrive(), i == 0);
        EXPECT_EQ(pack.GetCompressor(i).CompressorPoly().Name(), "Compressor_0");
    }
    // Rating such a compressor fails with the rating's own error.
    try {
        pack.StandardCondenser(0.0);
        FAIL() << "no exception";
    } catch (const ESolverError& e) {
        // The generated compressors have no server reference to rate through. The text is compared
        // whole, so a different solver error would not pass.
        EXPECT_EQ(std::string(e.what()), "QuarryApiReferenceMissing");
    }
}

TEST_F(CompressorPackTest, SaveAndLoadRoundTrip)
{
    // Loading looks the saved compressors up in a catalogue, so A and B must be listed here under
    // the same names and manufacturer as the pack's models.
    TkemManufacturerList catalogue;
    for (const auto& p : {Product(1, "A"), Product(2, "B")}) {
        auto poly = std::make_unique<TkemCompressorPolynomial>();
        poly->Load(nullptr, p, "QuarryLib");
        catalogue.AddCompressor(std::move(poly));
    }
    TkemCompressorPackModel pack;
    pack.SetPackName("MT pack");
    pack.SetPackID(7);
    pack.SetBooster(true);
    pack.SetHotgasByPass(true);
    // Differs from the 20 that loading uses when the key is absent, so a value lost on the way
    // cannot pass for a stored one. The pack ID of 7 against -1 works the same way.
    pack.SetHotgasByPassMinCap(35.0);
    pack.DesignCondition().Te = -8.0;
    pack.DesignCondition_it().Tc = 90.0;
    pack.AutoQeDim().SetSIValue(45000.0);
    pack.SetAutoRefrigHP("R290");
    pack.SetMinFlashBypassCap(12.0);
    pack.Condenser().SetCondenserType(ctDryCooler);
    pack.Condenser().StandardCondenser(30000.0, 35.0, false);
    pack.AddCompressor(Compressor(Product(1, "A"), true));
    pack.AddParallelCompressor(Compressor(Product(2, "B")));
    // Guards the check after Save: the setting must still be off here for the change to be Save's
    // doing.
    ASSERT_FALSE(pack.AutoSpeedComp());

    TkemBinaryIniFile ini;
    pack.Save(ini, "Pack1");
    // The first compressor runs on a drive: the automatic setting follows.
    EXPECT_TRUE(pack.AutoSpeedComp());
    EXPECT_TRUE(ini.ReadBool("Pack1_AutoPack", "AutoSpeedComp", false));
    // Sections are named after the pack's own section: CompModel_n holds the main group,
    // PCCompModel_n the parallel one, both counted from 0.
    EXPECT_TRUE(ini.SectionExists("Pack1_CompModel_0"));
    EXPECT_TRUE(ini.SectionExists("Pack1_PCCompModel_0"));

    TkemBinaryIniFile reread;
    ASSERT_TRUE(testing_records::ThroughFileFormat(ini, reread));
    TkemCompressorPackModel loaded;
    loaded.Load(catalogue, reread, "Pack1");
    EXPECT_TRUE(loaded.LoadErrors().empty());
    EXPECT_EQ(loaded.PackName(), "MT pack");
    EXPECT_EQ(loaded.PackID(), 7);
    EXPECT_TRUE(loaded.Booster());
    EXPECT_TRUE(loaded.HotgasByPass());
    EXPECT_EQ(loaded.HotgasByPassMinCap(), 35.0);
    EXPECT_EQ(loaded.DesignCondition().Te, -8.0);
    EXPECT_EQ(loaded.DesignCondition().Name, TestConditionTypeName(pack.DesignCondition().TestConditionType));
    EXPECT_EQ(loaded.DesignCondition_it().Tc, 90.0);
    EXPECT_NEAR(loaded.AutoQeDim().SIValue(), 45000.0, 1e-6);
    EXPECT_EQ(loaded.AutoRefrigHP(), "R290");
    EXPECT_EQ(loaded.MinFlashBypassCap(), 12.0);
    EXPECT_EQ(loaded.Condenser().CondenserType(), ctDryCooler);
    EXPECT_NEAR(loaded.Condenser().Condenser().QcNom(), 30000.0, 1e-9);
    EXPECT_EQ(Names(loaded), std::vector<std::string>{"A"});
    EXPECT_TRUE(loaded.GetCompressor(0).ExternalDrive());
    EXPECT_EQ(Names(loaded, true), std::vector<std::string>{"B"});
    EXPECT_EQ(loaded.RNumber(), "R744");
    // Filling the pack from the file must not count as an edit.
    EXPECT_FALSE(loaded.Modified());

    // Saved again, the pack writes every section and value it was read from:
    // the condenser, the automatic settings and both compressor groups.
    TkemBinaryIniFile again;
    loaded.Save(again, "Pack1");
    // An empty difference means equal content. This also catches a key that the checks above do
    // not name but that loading or saving drops.
    EXPECT_EQ(testing_records::DiffOf(testing_records::ContentOf(again), testing_records::ContentOf(ini)), "");

    // A copy takes the compressors and settings but not the booster flag.
    TkemCompressorPackModel copy;
    copy.Assign(pack);
    EXPECT_EQ(Names(copy), std::vector<std::string>{"A"});
    EXPECT_FALSE(copy.Booster());
    EXPECT_EQ(copy.Condenser().CondenserType(), ctDryCooler);
}

TEST_F(CompressorPackTest, LoadWithMissingModelsAndKeys)
{
    TkemManufacturerList empty;
    TkemBinaryIniFile ini;
    // The counts stand in the pack's section and the compressors in sections of their own, so both
    // have to be written for a lookup to be tried.
    ini.WriteInteger("P", "NCompressors", 1);
    ini.WriteString("P_CompModel_0", "NameID", "Gone, R744");
    ini.WriteString("P_CompModel_0", "Manufacturer", "QuarryLib");
    ini.WriteInteger("P", "NPCCompressors", 1);
    ini.WriteString("P_PCCompModel_0", "NameID", "Lost, R744");
    ini.WriteString("P_PCCompModel_0", "Manufacturer", "QuarryLib");
    TkemCompressorPackModel pack;
    pack.Load(empty, ini, "P");
    EXPECT_EQ(pack.NCompModels(), 0);
    EXPECT_EQ(pack.NCompModels_it(), 0);
    // A compressor that is not found is left out and reported as manufacturer plus NameID, main
    // group first; loading itself goes on.
    EXPECT_EQ(pack.LoadErrors(), (std::vector<std::string>{"QuarryLib Gone, R744", "QuarryLib Lost, R744"}));
    // Defaults of a section without the keys.
    EXPECT_EQ(pack.HotgasByPassMinCap(), 20.0);
    EXPECT_EQ(pack.PackID(), -1);
    // A missing type key gives the EN 12900 condition, unlike a type number that is present but
    // unknown, which gives tcCustom.
    EXPECT_EQ(pack.DesignCondition().TestConditionType, tcEN12900);
    EXPECT_EQ(pack.DesignCondition().Te, -10.0);
    EXPECT_EQ(pack.DesignCondition().T1, 20.0);
    EXPECT_EQ(pack.DesignCondition().Tc, 45.0);
    EXPECT_EQ(pack.DesignCondition().DTsh, -300.0);

    // An automatic compressor that is not in the catalogue: the main group is
    // dimensioned anew.
    ini.WriteString("P_CompModel_0", "Manufacturer", "AutoGenerated");
    // The keys written earlier are still in place, so the main group now asks for two generated
    // compressors while the parallel group still names the lost product.
    ini.WriteInteger("P", "NCompressors", 2);
    ini.WriteString("P_CompModel_1", "Manufacturer", "AutoGenerated");
    ini.WriteInteger("P", "DesignConditionType", 42);
    TkemCompressorPackModel autoPack;
    autoPack.Load(empty, ini, "P");
    EXPECT_EQ(autoPack.NCompModels(), 2);
    // Dimensioning the main group anew leaves no error for it; the parallel group's error remains.
    EXPECT_EQ(autoPack.LoadErrors(), std::vector<std::string>{"QuarryLib Lost, R744"});
    EXPECT_EQ(autoPack.GetCompressor(0).CompressorPoly().Name(), "Compressor_0");
}

TEST_F(CompressorPackTest, ACompressorCountBeyondTheFileIsNotMet)
{
    // A damaged count asks for far more compressors than the file holds
    // sections; loading must not try (and report) each of them, nor build as
    // many automatic compressors.
    TkemManufacturerList empty;
    TkemBinaryIniFile ini;
    ini.WriteInteger("P", "NCompressors", 1000000);
    ini.WriteString("P_CompModel_0", "NameID", "Gone, R744");
    ini.WriteString("P_CompModel_0", "Manufacturer", "QuarryLib");
    ini.WriteInteger("P", "NPCCompressors", 1000000);
    TkemCompressorPackModel pack;
    pack.Load(empty, ini, "P");
    EXPECT_EQ(pack.NCompModels(), 0);
    // The file has two sections, P and P_CompModel_0. The limit of four leaves room for two
    // attempts in each group, against the million requested.
    EXPECT_LE(pack.LoadErrors().size(), 4u);
    EXPECT_EQ(pack.LoadErrors().front(), "QuarryLib Gone, R744");
}

TEST_F(CompressorPackTest, UnknownDesignStandardLoadsAsCustom)
{
    TkemManufacturerList empty;
    TkemBinaryIniFile ini;
    ini.WriteInteger("P", "DesignConditionType", 42);
    ini.WriteFloat("P", "DesignTe", -12.5);
    TkemCompressorPackModel pack;
    pack.Load(empty, ini, "P");
    // The stored temperature is kept under the custom type, so the -12.5 survives although its
    // standard is not recognised.
    EXPECT_EQ(pack.DesignCondition().TestConditionType, tcCustom);
    EXPECT_EQ(pack.DesignCondition().Name, "Custom");
    EXPECT_EQ(pack.DesignCondition().Te, -12.5);
}

//! A pack of one compressor of a scripted selection server.
class CompressorPackRatingTest : public test::ThreadDefaultsTest {
protected:
    CompressorPackRatingTest()
        : state_(std::make_shared<test::FakeQuarryState>()),
          container_(test::FakeServerFactory(state_))
    {}

    //! Power (kW), suction mass flow (g/s), heat rejection (kW) and
    //! displacement (m³/h) of every rating, in the server's units.
    void Serve(bool transcritical, double powerKW)
    {
        // The state must be complete before LoadCompressors runs, and the container loaded before
        // the catalogue reads it. The listed product and the variant belong together through
        // product ID 1.
        state_->supplies = {{50, 3, 400.0}};
        state_->listed.push_back({1, test::FakeCompressorKind, "Family 1"});
        test::FakeVariant v;
        v.id = 1;
        v.productId = 1;
        v.kind = test::FakeCompressorKind;
        v.name = "Model 1";
        v.transcritical = transcritical;
        // These figures do not depend on the operating point, so the tests differ in the
        // transcritical flag and the power alone.
        v.results = {
            {0x60020001, powerKW}, {0x60020002, 20.0}, {0x60020003, 50.0}, {0x60020004, 30.0}, {0x60020006, 36.0}};
        state_->variants.push_back(v);
        container_.LoadCompressors();
        // A fatal assertion needs a void function and leaves Serve alone, not the calling test;
        // the pack would then still be empty.
        ASSERT_EQ(catalogue_.LoadFromQuarryDatabase(&container_), 0);
        const TkemCompressorPolynomial* poly = catalogue_.GetCompressors(0)->GetItem(0);
        auto model = std::make_unique<TkemCompressorModel>();
        model->SetCompressorPoly(*poly);
        pack_.AddCompressor(std::move(model));
    }

    // The order of the members matters: state_ must exist before container_ is built from it.
    // Destruction runs backwards, so the pack and the catalogue go before the container they were
    // loaded from.
    std::shared_ptr<test::FakeQuarryState> state_;
    DunmereQuarryLibContainer container_;
    TkemManufacturerList catalogue_;
    TkemCompressorPackModel pack_;
};

TEST_F(CompressorPackRatingTest, CondenserSizedForTheStandardPointPlusTheExtraHeat)
{
    Serve(false, 10.0);
    ASSERT_FALSE(pack_.Transcritical());
    // Switched on so that the last check can tell that the standard rating switched it off.
    pack_.SetCheckEnvelope(true);
    pack_.DesignCondition().Te = -35.0;
    pack_.DesignCondition().Tc = -10.0;
    pack_.StandardCondenser(5000.0);
    EXPECT_GT(pack_.Qc(), 0.0);
    EXPECT_GT(pack_.Qe(), 0.0);
    // Rated at the given point, every compressor at full capacity.
    std::vector<std::string> lines;
    pack_.WriteToDebug(lines);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FTcCalc = -10.00"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "FCap[0] = 100.00"), lines.end());
    // The cast is unchecked and relies on a new pack having an air-cooled condenser; with another
    // default type it would be invalid.
    const auto& model = static_cast<const TkemAirCooledCondenser&>(pack_.Condenser().Condenser());
    // The extra heat is added on top of the rated heat rejection: a Qc of 50000 W would give a
    // nominal 55000 W.
    EXPECT_NEAR(model.QcNom(), pack_.Qc() + 5000.0, 1e-6);
    EXPECT_EQ(model.DTNom(), 12.0);
    // The standard point leaves every envelope test off.
    EXPECT_FALSE(pack_.GetCompressor(0).CompressorPoly().CheckEnvelope());
}

TEST_F(CompressorPackRatingTest, GasCoolerSizedForTheStandardPointAlone)
{
    Serve(true, 10.0);
    ASSERT_TRUE(pack_.Transcritical());
    pack_.StandardCondenser(5000.0);
    EXPECT_GT(pack_.Qc(), 0.0);
    const auto& model = static_cast<const TkemAirCooledCondenser&>(pack_.Condenser().Condenser());
    // The same 5000 W of extra heat is passed as in the subcritical case, but here it must not
    // enter the size.
    EXPECT_NEAR(model.QcNom(), pack_.Qc(), 1e-6);
    EXPECT_EQ(model.DTNom(), 8.0);
    // The nominal fan power is 2 % of the heat rejection, so 50 kW would need 1 kW.
    EXPECT_NEAR(model.WFanNom(), 0.02 * pack_.Qc(), 1e-6);
    // The 8 K belongs to this gas cooler; the shared default for other components must stay at 12.
    EXPECT_EQ(StandardComponentDefaults().AirDTNom, 12.0);
}

TEST_F(CompressorPackRatingTest, CompressorsWithoutPowerFailClearly)
{
    Serve(false, 0.0);
    // A marker that must outlast the failed rating: the exception has to come before the condenser
    // is resized.
    pack_.Condenser().Condenser().SetQcNom(777.0);
    try {
        pack_.StandardCondenser(-35.0, -10.0, 0.0);
        FAIL() << "no exception";
    } catch (const EMathError& e) {
        // Looks for a fragment, so the rest of the message may change as long as it still says
        // that there is no power.
        EXPECT_NE(std::string(e.what()).find("no power"), std::string::npos) << e.what();
    }
    EXPECT_EQ(pack_.Condenser().Condenser().QcNom(), 777.0);
}

} // namespace
} // namespace glacimo
