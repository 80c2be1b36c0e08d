//! A compressor model's rating data loaded from a server product, and the
//! catalogue of models by manufacturer.

#include "FakeQuarryServer.h"

#include "base/CurrentConstants.h"
#include "base/SolverErrors.h"
#include "components/compressor/ManufacturerList.h"
#include "components/selection/DunmereProductRecords.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace glacimo {
namespace {

// The smallest record these tests need: a fixed-speed, transcritical R744 compressor on a 50 Hz,
// three-phase, 400 V supply. Only the id and the name vary between calls. A test that needs
// another kind of product changes the returned record before handing it to Loaded, because Load
// reads the flags once.
TDunmereCompressorOrCondUnit Product(std::int32_t id, const std::string& name)
{
    TDunmereCompressorOrCondUnit p;
    p.ProdId = id;
    p.Name = name;
    p.FamName = "Tolvex CT Standard";
    p.RefrigName = "R744";
    p.IsTranscritical = true;
    p.PowerSupply = {f50, 3, 400.0};
    p.MaxOpCurrent = 10.0;
    p.MaxTheoreticalDisplacement = 0.01;
    return p;
}

// Loads the record without a server container. That is enough for reading rating data, but such a
// polynomial cannot be rated: CompEfficiency would throw. The manufacturer comes from the third
// argument, not from the record.
std::unique_ptr<TkemCompressorPolynomial> Loaded(const TDunmereCompressorOrCondUnit& p)
{
    auto poly = std::make_unique<TkemCompressorPolynomial>();
    poly->Load(nullptr, p, "QuarryLib");
    return poly;
}

TEST(CompressorPolynomial, LoadsAServerProduct)
{
    auto fixed = Loaded(Product(1001, "Name"));
    EXPECT_EQ(fixed->CompId(), 1001);
    EXPECT_EQ(fixed->Category(), "Tolvex CT Standard");
    EXPECT_EQ(fixed->Manufacturer(), "QuarryLib");
    EXPECT_EQ(fixed->RNumber(), "R744");
    // The identity joins name, refrigerant and supply frequency. Catalogue look-ups and saved
    // packs use this text as their key, so a change to its format breaks both.
    EXPECT_EQ(fixed->IDName(), "Name, R744, 50Hz");
    EXPECT_TRUE(fixed->ACPower());
    EXPECT_DOUBLE_EQ(fixed->Voltage(), 400.0);
    EXPECT_EQ(fixed->Phases(), 3);
    EXPECT_DOUBLE_EQ(fixed->V_disp_cat(), 0.01);
    // A compressor gets a fixed heat loss of 5 percent of its power. A condensing unit, further
    // down, leaves the factor undefined so that a rating can work it out.
    EXPECT_DOUBLE_EQ(fixed->QFactor(), 5.0);
    EXPECT_TRUE(fixed->QFacDefined());
    EXPECT_EQ(fixed->CapacitySteps(), 1);
    // Step 0 means off and is a valid index besides the real steps. With one step, 0 and 1 are
    // accepted and 2 throws.
    EXPECT_DOUBLE_EQ(fixed->GetCapacity(0), 0.0);
    EXPECT_DOUBLE_EQ(fixed->GetCapacity(1), 100.0);
    EXPECT_DOUBLE_EQ(fixed->FirstStepCap(), 100.0);
    EXPECT_DOUBLE_EQ(fixed->LastStepCap(), 100.0);
    EXPECT_FALSE(fixed->ContinuousStep());
    // A transcritical product rates at the transcritical preset.
    EXPECT_TRUE(fixed->TestCondition().Transcritical);
    EXPECT_DOUBLE_EQ(fixed->TestCondition().Tc, 95.0);
    EXPECT_THROW(fixed->GetCapacity(2), ESolverError);

    TDunmereCompressorOrCondUnit load = Product(1002, "Step");
    load.IsVariableLoad = true;
    load.IsTranscritical = false;
    auto stepped = Loaded(load);
    EXPECT_EQ(stepped->CapacitySteps(), 3);
    // A variable-load product gets three steps spread evenly from 50 to 100 percent, so the middle
    // one is (50 + 100) / 2 = 75.
    EXPECT_DOUBLE_EQ(stepped->GetCapacity(1), 50.0);
    EXPECT_DOUBLE_EQ(stepped->GetCapacity(2), 75.0);
    EXPECT_DOUBLE_EQ(stepped->GetCapacity(3), 100.0);
    EXPECT_TRUE(stepped->ContinuousStep());
    EXPECT_DOUBLE_EQ(stepped->TestCondition().Tc, -10.0); // the LT booster preset

    TDunmereCompressorOrCondUnit speed = Product(1003, "Name [INV]");
    speed.IsVariableSpeed = true;
    speed.MinSpeedHz = 25.0;
    speed.MaxSpeedHz = 70.0;
    auto inverter = Loaded(speed);
    // A variable-speed product has no single supply frequency to tell it apart, so the identity
    // ends after the refrigerant. The bracketed text is simply part of the name given above.
    EXPECT_EQ(inverter->IDName(), "Name [INV], R744");
    EXPECT_DOUBLE_EQ(inverter->GetCapacity(1), 25.0);
    // For a variable-speed product the steps are in Hz, not percent: the two ends of the speed
    // range and their mean, (25 + 70) / 2 = 47.5. Code that reads GetCapacity must know which kind
    // of product it holds.
    EXPECT_DOUBLE_EQ(inverter->GetCapacity(2), 47.5);
    EXPECT_DOUBLE_EQ(inverter->GetCapacity(3), 70.0);
    EXPECT_DOUBLE_EQ(inverter->MinCapFrequency(), 25.0);
    EXPECT_DOUBLE_EQ(inverter->MaxCapFrequency(), 70.0);

    TDunmereCompressorOrCondUnit unit = Product(2001, "Unit");
    unit.IsCondensingUnit = true;
    unit.PowerSupply.Frequency = f60;
    auto cu = Loaded(unit);
    EXPECT_FALSE(cu->QFacDefined());
    EXPECT_EQ(cu->IDName(), "Unit, R744, 60Hz");
}

TEST(CompressorPolynomial, MaxOperatingCurrent)
{
    auto poly = Loaded(Product(1, "A"));
    // The current scales inversely with the voltage, starting from the record's 10 A at 400 V: 10
    // * 400 / 200 = 20 A.
    EXPECT_DOUBLE_EQ(poly->MaxOperatingCurrent(200.0), 20.0);
    // At 0 V there is no current to give: a failure, not infinity.
    EXPECT_THROW(poly->MaxOperatingCurrent(0.0), EMathError);
}

TEST(CompressorPolynomial, ANegativeDataDateReadsAsToday)
{
    TkemCompressorPolynomial poly;
    // A replaceable day source keeps the expected values independent of the day the test runs.
    poly.SetTodaySource([] { return 46000.0; });
    poly.SetDataDate(44000.5);
    EXPECT_DOUBLE_EQ(poly.DataDate(), 44000.5);
    poly.SetDataDate(-1.0);
    EXPECT_DOUBLE_EQ(poly.DataDate(), 46000.0);

    // The system clock gives a whole day after 2020-01-01 (43831).
    poly.SetTodaySource(nullptr);
    // The stored date is still the -1 set above and only the source has changed. The new value
    // therefore shows that today is looked up at each read and not fixed when the date is set.
    EXPECT_GT(poly.DataDate(), 43831.0);
    EXPECT_DOUBLE_EQ(poly.DataDate(), std::floor(poly.DataDate()));

    // A copy takes the date through the reader.
    poly.SetTodaySource([] { return 46001.0; });
    TkemCompressorPolynomial copy;
    copy.Assign(poly);
    EXPECT_DOUBLE_EQ(copy.DataDate(), 46001.0);
}

TEST(CompressorPolynomial, LimitsWithoutAnEnvelopeFollowTheConstants)
{
    // The constants are shared by the whole process, so they are put back first in case an earlier
    // test changed them.
    ResetCurrentConstants();
    auto trans = Loaded(Product(1, "T"));
    EXPECT_EQ(trans->Envelope(), nullptr);
    // TcMax and TcMin change their unit with the mode. A transcritical model gives gas-cooler
    // pressures in bar, hence Pa / 1e5, while a subcritical one gives condensing temperatures in
    // Celsius, hence K - 273.15. TeMax and TeMin are Celsius here.
    EXPECT_DOUBLE_EQ(trans->TcMax(), GetCurrentConstant(ccPgcMax) / 1e5);
    EXPECT_DOUBLE_EQ(trans->TcMin(), GetCurrentConstant(ccPgcMin) / 1e5);
    EXPECT_DOUBLE_EQ(trans->TeMax(), GetCurrentConstant(ccTeMax) - 273.15);
    EXPECT_DOUBLE_EQ(trans->TeMin(), GetCurrentConstant(ccTeMin) - 273.15);
    trans->SetTranscritical(false);
    EXPECT_DOUBLE_EQ(trans->TcMax(), GetCurrentConstant(ccTcMax) - 273.15);
    EXPECT_DOUBLE_EQ(trans->TcMin(), GetCurrentConstant(ccTcMin) - 273.15);
}

TEST(CompressorPolynomial, AssignCopiesTheRatingDataOnly)
{
    TDunmereCompressorOrCondUnit speed = Product(7, "Copy me");
    speed.IsVariableSpeed = true;
    speed.MinSpeedHz = 30;
    speed.MaxSpeedHz = 90;
    auto source = Loaded(speed);
    source->SetTag(5);
    source->SetCompressorType(ctScroll);
    source->Contact() = {"line 1", "line 2"};
    // Replaces the preset chosen by Load, so the -4.0 checked below can only come from copying and
    // not from a default.
    source->SetTestCondition(DefaultTestConditionParallel());
    source->Refrigerant(); // a wrapper of its own

    TkemCompressorPolynomial copy;
    copy.Assign(*source);
    EXPECT_EQ(copy.IDName(), source->IDName());
    EXPECT_EQ(copy.CompId(), 7);
    EXPECT_EQ(copy.CompressorType(), ctScroll);
    EXPECT_EQ(copy.Contact(), source->Contact());
    EXPECT_DOUBLE_EQ(copy.TestCondition().Te, -4.0);
    EXPECT_EQ(copy.CapacitySteps(), 3);
    EXPECT_DOUBLE_EQ(copy.GetCapacity(3), 90.0);
    // The tag set to 5 on the source stays behind; the copy keeps its initial 0.
    EXPECT_EQ(copy.Tag(), 0);
    EXPECT_TRUE(copy.SameCompressor(*source));
    // SameCompressor ignores case in the name but does compare the manufacturer, as the next
    // change shows.
    copy.SetName("COPY ME");
    EXPECT_TRUE(copy.SameCompressor(*source));
    copy.SetManufacturer("Other");
    EXPECT_FALSE(copy.SameCompressor(*source));

    // The copy's wrapper is its own, for the number it was given.
    EXPECT_NE(&copy.Refrigerant(), &source->Refrigerant());
    EXPECT_EQ(copy.Refrigerant().RNumber(), "R744");
}

// ---- The catalogue

std::shared_ptr<test::FakeQuarryState> Catalogue()
{
    auto state = std::make_shared<test::FakeQuarryState>();
    // Variants refer to this list by position counted from one, so supplyIndex 2 means the 60 Hz
    // entry.
    state->supplies = {{50, 3, 400.0}, {60, 3, 460.0}};
    state->listed = {{1, test::FakeCompressorKind, "Tolvex CT Standard"}, {2, test::FakeCondUnitKind, "Units"}};
    test::FakeVariant a;
    a.id = 11;
    a.productId = 1;
    a.name = "CTM-030";
    a.transcritical = true;
    a.techData = {{"TechData2508", "3"}, {"TechData2396", "12"}};
    // The copy shares product and name with the first variant. Only the supply differs, so the
    // frequency in the identity is what separates the two models.
    test::FakeVariant b = a;
    b.id = 12;
    b.supplyIndex = 2;
    test::FakeVariant u;
    u.id = 21;
    u.productId = 2;
    u.kind = test::FakeCondUnitKind;
    u.name = "UMT-045";
    state->variants = {a, b, u};
    return state;
}

TEST(ManufacturerList, LoadsTheProductCache)
{
    DunmereQuarryLibContainer container(test::FakeServerFactory(Catalogue()));
    TkemManufacturerList list;
    // The return value is an error code: 0 when models were loaded, 1 when the cache held none.
    EXPECT_EQ(list.LoadFromQuarryDatabase(&container), 0);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Strings(0), "QuarryLib");
    EXPECT_EQ(list.GetCompressors(0)->Count(), 3);
    // Three models with the same refrigerant give one entry, as duplicates are dropped.
    EXPECT_EQ(list.RefrigList(), std::vector<std::string>{"R744"});

    // Manufacturer and identity are both matched without regard to case.
    const TkemCompressorPolynomial* at60 = list.FindCompPolyID("quarrylib", "ctm-030, R744, 60Hz");
    ASSERT_NE(at60, nullptr);
    EXPECT_EQ(at60->CompId(), 12);
    EXPECT_EQ(list.FindCompPolyID("QuarryLib", 21)->Name(), "UMT-045");
    EXPECT_EQ(list.FindCompPolyID("QuarryLib", 99), nullptr);
    EXPECT_EQ(list.FindCompPolyID("Other", "CTM-030, R744, 50Hz"), nullptr);

    // The 7s show which output is written. An unknown manufacturer sets listIdx to -1 and leaves
    // compIdx alone, so a caller must test listIdx before it uses compIdx. A known manufacturer
    // with an unknown model gives 0 and -1.
    int listIdx = 7, compIdx = 7;
    EXPECT_EQ(list.FindCompPolyID("Other", "x", listIdx, compIdx), nullptr);
    EXPECT_EQ(listIdx, -1);
    EXPECT_EQ(compIdx, 7);
    EXPECT_EQ(list.FindCompPolyID("QuarryLib", "x", listIdx, compIdx), nullptr);
    EXPECT_EQ(listIdx, 0);
    EXPECT_EQ(compIdx, -1);

    EXPECT_TRUE(list.MasterAmong(0));
    list.GetCompressors(0)->GetItem(0)->SetUserComp(true);
    list.SetAllToMaster();
    EXPECT_FALSE(list.GetCompressors(0)->GetItem(0)->UserComp());

    // A second load keeps the first container and starts afresh.
    EXPECT_EQ(list.LoadFromQuarryDatabase(nullptr), 0);
    EXPECT_EQ(list.GetCompressors(0)->Count(), 3);
}

TEST(ManufacturerList, AnEmptyCacheLoadsNothing)
{
    auto state = std::make_shared<test::FakeQuarryState>();
    state->supplies = {{50, 3, 400.0}};
    DunmereQuarryLibContainer container(test::FakeServerFactory(state));
    TkemManufacturerList list;
    // A supply without any products is not enough: the load reports 1 and does not leave an empty
    // manufacturer behind.
    EXPECT_EQ(list.LoadFromQuarryDatabase(&container), 1);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.RefrigList().empty());
}

TEST(ManufacturerList, DeletingTheLastModelRemovesItsManufacturer)
{
    TkemManufacturerList list;
    auto a = Loaded(Product(1, "A"));
    auto b = Loaded(Product(2, "B"));
    auto c = Loaded(Product(3, "C"));
    c->SetManufacturer("User");
    c->SetUserComp(true);
    // Ownership moves into the list, which files each model under its manufacturer and creates
    // that entry when it is new. QuarryLib becomes index 0 with A and B, and User becomes index 1
    // with C.
    list.AddCompressor(std::move(a));
    list.AddCompressor(std::move(b));
    list.AddCompressor(std::move(c));
    ASSERT_EQ(list.Count(), 2);
    EXPECT_FALSE(list.MasterAmong(1));

    EXPECT_FALSE(list.DeleteCompressor("QuarryLib", "Missing, R744, 50Hz"));
    EXPECT_TRUE(list.DeleteCompressor("QuarryLib", "A, R744, 50Hz"));
    EXPECT_EQ(list.GetCompressors(0)->Count(), 1);
    EXPECT_TRUE(list.DeleteCompressor("User", "C, R744, 50Hz"));
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.IndexOf("User"), -1);

    // A list that does not own its models refuses to delete: the call returns false and B stays,
    // although its identity is valid.
    list.SetOwnsCompressors(false);
    EXPECT_FALSE(list.DeleteCompressor("QuarryLib", "B, R744, 50Hz"));
    EXPECT_EQ(list.GetCompressors(0)->Count(), 1);
}

TEST(CompressorPolynomialList, LookUps)
{
    TkemCompressorPolynomialList list;
    list.Add(Loaded(Product(1, "A")));
    list.Add(Loaded(Product(2, "B")));
    // Inserting at 0 shifts the others, so the order is C, A, B with indices 0, 1, 2.
    list.Insert(0, Loaded(Product(3, "C")));
    EXPECT_EQ(list.First()->Name(), "C");
    EXPECT_EQ(list.Last()->Name(), "B");
    EXPECT_EQ(list.IndexOfName("a"), 1);
    EXPECT_EQ(list.IndexOfNameID("b, r744, 50HZ"), 2);
    EXPECT_EQ(list.IndexOfCompId(3), 0);
    EXPECT_EQ(list.IndexOfCompId(4), -1);
    TkemCompressorPolynomial* a = list.GetItem(1);
    // Extract hands ownership back to the caller. The returned pointer keeps the model alive, so
    // the address passed to Remove below is still valid; it is merely no longer in the list, which
    // gives -1.
    auto extracted = list.Extract(a);
    EXPECT_EQ(extracted.get(), a);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Remove(a), -1);
    EXPECT_THROW(list.GetItem(5), ESolverError);
}

} // namespace
} // namespace glacimo

namespace glacimo {
namespace {

TEST(GasCoolerOutletTemperature, BubblePointBelowTheCriticalPressureElseTheOutlet)
{
    const TRefrigerantWrapper r744("R744", false, "", "");
    // More than 2 bar below the critical pressure: the bubble temperature.
    EXPECT_NEAR(GasCoolerOutletTemperature(r744, 35.0, 50e5), r744.TBubP(50e5, -1), 1e-9);
    // Above: the given outlet temperature while its state lies on the liquid
    // side of the critical enthalpy...
    EXPECT_NEAR(GasCoolerOutletTemperature(r744, 25.0, 95e5), 298.15, 1e-9);
    // ...and the temperature of the critical enthalpy beyond it.
    const double T = GasCoolerOutletTemperature(r744, 45.0, 95e5);
    EXPECT_LT(T, 318.15);
    // The temperature is checked through its enthalpy, which must match the critical one to 0.1
    // percent, because the result comes from a property inversion.
    EXPECT_NEAR(r744.HTP(T, 95e5, 1, -1), r744.HCK(), 1e-3 * std::fabs(r744.HCK()));
}

} // namespace
} // namespace glacimo
