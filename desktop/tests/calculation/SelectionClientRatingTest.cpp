// Catalogue queries, technical data, ratings and envelopes of the selection
// client against the stand-in server's fixture and shipped catalogues.

#include "SelectionTestSupport.h"

#include "quarry/EnvelopeEdge.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using QuarryLib::Envelope;
using QuarryLib::OperatingConditions;
using selection_test::ServerCatalogue;

namespace {

// Exercises the selection client end to end, from catalogue lists through technical data and
// ratings to envelopes. The catalogue switch comes first and replaces the process-wide client; the
// reference declared after it is then bound to that new client, so the order of the two members
// matters. Results come back through output arguments, and the tests preset many of these to see
// whether a failing call overwrites or keeps them. The last two tests make their own catalogue
// switch, one for shipped ratings and one for a server that is not registered.
struct FixtureClient : testing::Test {
    ServerCatalogue server{comshim::test_hooks::fixture_catalogue_path()};
    QuarryLib::Wrapper& client = server.client();
};

} // namespace

TEST_F(FixtureClient, VersionsAndProductTypes)
{
    ASSERT_TRUE(client.isValid());
    EXPECT_EQ(client.getDataVersion(), "-3");
    int id = 0;
    EXPECT_TRUE(client.productTypeId(1, id));
    EXPECT_EQ(id, 101);
    EXPECT_TRUE(client.productTypeId(8, id));
    EXPECT_EQ(id, 108);
    // 0 and 9 are the neighbours of the two accepted types above. The id is preset to 5, so
    // reading -1 shows that the failing call wrote it.
    for (const int type : {0, 9}) {
        id = 5;
        EXPECT_FALSE(client.productTypeId(type, id));
        EXPECT_EQ(id, -1);
    }
    std::string language;
    EXPECT_TRUE(client.getLanguage(language));
    EXPECT_EQ(language, "en");
}

TEST_F(FixtureClient, FamiliesListCompressorsFirstAndJoinVariants)
{
    std::vector<QuarryLib::FamilyEntry> families;
    // An empty filter lets both kinds through, and the filter {1} below cuts the six entries to
    // two.
    ASSERT_TRUE(client.listFamilies(families, {}));
    ASSERT_EQ(families.size(), 6u);
    EXPECT_EQ(families.front().kind, 0);
    EXPECT_EQ(families.back().kind, 1);
    ASSERT_TRUE(client.listFamilies(families, {1}));
    EXPECT_EQ(families.size(), 2u);

    std::vector<int> ids;
    std::string base;
    // The family asked for comes first and its sibling after it: asking for 2 gives {2, 1}. Family
    // 3 has no sibling and gives only itself.
    ASSERT_TRUE(client.getFamilyVariants(ids, base, 2));
    EXPECT_EQ(base, "Fixture Tolvex MT");
    EXPECT_EQ(ids, (std::vector<int>{2, 1}));
    ASSERT_TRUE(client.getFamilyVariants(ids, base, 3));
    EXPECT_EQ(base, "Fixture Scroll LT");
    EXPECT_EQ(ids, (std::vector<int>{3}));

    std::string technology;
    EXPECT_TRUE(client.getProductTechnology(technology, 1005, 0));
    EXPECT_EQ(technology, "Fixture Scroll LT");
    EXPECT_TRUE(QuarryLib::Wrapper::isScrollFamily(technology));
    EXPECT_FALSE(QuarryLib::Wrapper::isTolvexFamily(technology));
    // A lower-case spelling does not count as the family name.
    EXPECT_FALSE(QuarryLib::Wrapper::isTolvexFamily("tolvex"));
}

TEST_F(FixtureClient, ProductsCarryLimitsAndDisplacement)
{
    std::vector<QuarryLib::Product> products;
    ASSERT_TRUE(client.listProducts(products, {10}, {}, {}, {}, {}));
    // Every fixture compressor under both categories' first: category 10 holds all of them.
    ASSERT_FALSE(products.empty());
    // Found by id, so the test does not depend on the order of the list.
    const auto mt36 =
        std::find_if(products.begin(), products.end(), [](const QuarryLib::Product& p) { return p.productId == 1001; });
    ASSERT_NE(mt36, products.end());
    EXPECT_EQ(mt36->modelName, "FX-MT36 Fixed");
    EXPECT_EQ(mt36->familyId, 1);
    EXPECT_EQ(mt36->powerSupplyId, 1);
    EXPECT_FALSE(mt36->condensingUnit);
    EXPECT_DOUBLE_EQ(mt36->lowSidePressureLimit_Pa, 4.5e6);
    EXPECT_DOUBLE_EQ(mt36->highSidePressureLimit_Pa, 1.3e7);
    EXPECT_DOUBLE_EQ(mt36->displacement_m3s, 0.01);

    // Condensing units: listed without product types, no displacement.
    ASSERT_TRUE(client.listProducts(products, {10}, {}, {}, {1}, {101}));
    ASSERT_EQ(products.size(), 3u);
    for (const QuarryLib::Product& unit : products) {
        EXPECT_TRUE(unit.condensingUnit);
        // NaN never compares equal, even to itself, so the unknown displacement needs isnan.
        EXPECT_TRUE(std::isnan(unit.displacement_m3s));
    }
    // The listing succeeds although displacements are missing. The error text names the last unit
    // of the list, so a later failure replaces the text of an earlier one.
    EXPECT_EQ(client.errorText(), "Could not set displacement for " + std::to_string(products.back().productId) + ".");
}

TEST_F(FixtureClient, TechnicalDataTexts)
{
    double low = 0.0;
    double high = 0.0;
    EXPECT_TRUE(client.getPressureLimits(1001, 0, low, high));
    EXPECT_DOUBLE_EQ(low, 4.5e6);
    EXPECT_DOUBLE_EQ(high, 1.3e7);
    double displacement = 0.0;
    EXPECT_TRUE(client.getDisplacement(1001, 0, displacement));
    EXPECT_DOUBLE_EQ(displacement, 0.01);

    // "30 - 90" Hz of a compressor, "1800 - 5400" rpm of a unit.
    double min_Hz = 0.0;
    double max_Hz = 0.0;
    EXPECT_TRUE(client.getSpeedRange(1003, 0, min_Hz, max_Hz));
    EXPECT_DOUBLE_EQ(min_Hz, 30.0);
    EXPECT_DOUBLE_EQ(max_Hz, 90.0);
    // The second argument is 0 for a compressor and 1 for a condensing unit. The unit's rpm are
    // divided by 60: 1800 / 60 = 30 Hz and 5400 / 60 = 90 Hz.
    EXPECT_TRUE(client.getSpeedRange(2001, 1, min_Hz, max_Hz));
    EXPECT_DOUBLE_EQ(min_Hz, 30.0);
    EXPECT_DOUBLE_EQ(max_Hz, 90.0);
    // A fixed-speed compressor has no range.
    EXPECT_FALSE(client.getSpeedRange(1001, 0, min_Hz, max_Hz));
    // The 30 and 90 of the previous call must not survive the failure, or a caller could take them
    // for this product's range.
    EXPECT_TRUE(std::isnan(min_Hz) && std::isnan(max_Hz));
}

TEST_F(FixtureClient, UnknownProductFailsWithoutAnError)
{
    // The server refuses the id; no operation lets the error out.
    std::map<std::string, TechDataLabel> techData;
    EXPECT_FALSE(client.getTechData(4242, 0, techData));
    double low = 0.0;
    double high = 0.0;
    EXPECT_FALSE(client.getPressureLimits(4242, 0, low, high));
    EXPECT_TRUE(std::isnan(low) && std::isnan(high));
    double capacity = 7.0;
    OperatingConditions conditions;
    EXPECT_FALSE(client.getRatedCapacityMt(4242, 0, capacity, conditions));
    EXPECT_FALSE(client.isTranscritical(4242, 0));
    EXPECT_FALSE(client.isVariableSpeed(4242, 0));
    double upper = 1.0;
    double lower = 2.0;
    EXPECT_FALSE(client.envelopeRange(4242, 0, 260.0, upper, lower));
    // Unlike the pressure limits, which become NaN, the envelope bounds keep their preset values
    // for an unknown product.
    EXPECT_EQ(upper, 1.0);
    EXPECT_EQ(lower, 2.0);
    std::string technology = "x";
    EXPECT_FALSE(client.getProductTechnology(technology, 4242, 0));
    EXPECT_EQ(technology, "");
}

TEST_F(FixtureClient, UsableSpeedBandIsFoundToWithinOneHertz)
{
    // FX-MT36B [INV] yields capacity only between 35 and 70 Hz of 25 to 90 Hz.
    OperatingConditions conditions;
    // The search takes the operating conditions as input, so they are loaded first.
    ASSERT_TRUE(client.loadStandardConditions(0, 2, conditions));
    double min_Hz = 0.0;
    double max_Hz = 0.0;
    ASSERT_TRUE(client.findUsableSpeedRange(1004, 0, conditions, min_Hz, max_Hz));
    // The band found must lie inside 35 to 70 Hz and may lose at most 1 Hz at either end: the
    // minimum falls in 35 to 36, the maximum in 69 to 70.
    EXPECT_GE(min_Hz, 35.0);
    EXPECT_LE(min_Hz, 36.0);
    EXPECT_LE(max_Hz, 70.0);
    EXPECT_GE(max_Hz, 69.0);

    double capacity_W = 0.0;
    ASSERT_TRUE(client.rateProduct(1004, 0, 2, capacity_W, conditions));
    // The rating runs at the top of the usable band, about 70 Hz, and not at the 90 Hz the
    // product's range allows. It also writes that speed into the conditions.
    EXPECT_DOUBLE_EQ(conditions.speed, max_Hz);
    EXPECT_GT(capacity_W, 0.0);
}

TEST_F(FixtureClient, SecondRatingAndEnvelopeMakeNoServerCall)
{
    double first_W = 0.0;
    OperatingConditions first;
    ASSERT_TRUE(client.getRatedCapacityMt(1001, 0, first_W, first));
    Envelope envelope;
    ASSERT_TRUE(client.getEnvelope(1001, 0, envelope, 19));

    // Counted after the rating and the envelope have been fetched once, so an unchanged count
    // below means the client answered from what it kept.
    const std::uint64_t calls = client.serverCallCount();
    double again_W = 0.0;
    OperatingConditions again;
    ASSERT_TRUE(client.getRatedCapacity(1001, 0, 2, again_W, again));
    EXPECT_EQ(client.serverCallCount(), calls);
    // Compared exactly, because the kept value is returned and not worked out anew.
    EXPECT_EQ(again_W, first_W);
    EXPECT_EQ(again.evaporatingTemperature, first.evaporatingTemperature);
    double upper = 0.0;
    double lower = 0.0;
    ASSERT_TRUE(client.envelopeRange(1001, 0, 263.15, upper, lower));
    EXPECT_EQ(client.serverCallCount(), calls);
    // The MT rating of the stage reads only its rating point.
    ASSERT_TRUE(client.getRatedCapacityMt(1001, 0, again_W, again));
    // One more call, for the rating point; the capacity itself is still the kept one.
    EXPECT_EQ(client.serverCallCount(), calls + 1);
}

TEST_F(FixtureClient, EnvelopesInSiUnits)
{
    // FX-SQUARE has a type 11 envelope only: (250, 280), (280, 280), (280, 330), (250, 330) K.
    double upper = 0.0;
    double lower = 0.0;
    bool pressureAxis = true;
    // 260 K lies between the side edges at 250 and 280 K, so the bounds are the horizontal edges
    // at 330 and 280 K. The axis flag starts as true to show that the call clears it.
    EXPECT_TRUE(client.envelopeRange(1006, 0, 260.0, upper, lower, &pressureAxis));
    EXPECT_FALSE(pressureAxis);
    EXPECT_NEAR(upper, 330.0, 1e-9);
    EXPECT_NEAR(lower, 280.0, 1e-9);
    EXPECT_FALSE(client.envelopeRange(1006, 0, 300.0, upper, lower));
    // Outside the envelope the bounds become infinite, whereas an unknown product leaves them
    // untouched.
    EXPECT_EQ(upper, std::numeric_limits<double>::infinity());
    EXPECT_EQ(lower, -std::numeric_limits<double>::infinity());
    // Both side edges belong to the envelope, as the server rates them.
    for (const double edge_K : {250.0, 280.0}) {
        SCOPED_TRACE(edge_K);
        EXPECT_TRUE(client.envelopeRange(1006, 0, edge_K, upper, lower));
        EXPECT_NEAR(upper, 330.0, 1e-9);
        EXPECT_NEAR(lower, 280.0, 1e-9);
    }
    // As the server rates them, within its edge tolerance of an edge is on it.
    for (const double edge_K :
         {250.0 - 0.9 * glacimo::quarry::EnvelopeEdgeTolerance, 280.0 + 0.9 * glacimo::quarry::EnvelopeEdgeTolerance}) {
        SCOPED_TRACE(edge_K);
        EXPECT_TRUE(client.envelopeRange(1006, 0, edge_K, upper, lower));
        EXPECT_NEAR(upper, 330.0, 1e-9);
        EXPECT_NEAR(lower, 280.0, 1e-9);
    }
    // Twice the tolerance beyond an edge is outside. With the 0.9 above, this brackets the
    // tolerance from both sides.
    EXPECT_FALSE(client.envelopeRange(1006, 0, 280.0 + 2.0 * glacimo::quarry::EnvelopeEdgeTolerance, upper, lower));
    EXPECT_FALSE(client.envelopeRange(1006, 0, 250.0 - 2.0 * glacimo::quarry::EnvelopeEdgeTolerance, upper, lower));

    // FX-LT5 Scroll: type 16 in bar becomes Pa; type 19 is missing.
    Envelope envelope;
    EXPECT_FALSE(client.getEnvelope(1005, 0, envelope, 19));
    // A missing envelope type leaves no points behind, so an earlier envelope cannot be mistaken
    // for it.
    EXPECT_TRUE(envelope.points.empty());
    ASSERT_TRUE(client.getEnvelope(1005, 0, envelope, 16));
    EXPECT_TRUE(envelope.pressureAxis);
    EXPECT_NEAR(envelope.points.front().first, 223.15, 1e-9);
    // 19.7 bar times 1e5 gives 1.97e6 Pa.
    EXPECT_NEAR(envelope.points.front().second, 1.97e6, 1e-3);

    // FX-MT36: type 19, a pressure axis.
    EXPECT_TRUE(client.envelopeRange(1001, 0, 263.15, upper, lower, &pressureAxis));
    EXPECT_TRUE(pressureAxis);
    // The upper edge is flat at 120 bar, which is 1.2e7 Pa at any temperature inside the envelope.
    EXPECT_NEAR(upper, 1.2e7, 1e-3);
}

TEST(SelectionClientCatalogue, RealCatalogueRatesCtm030)
{
    ServerCatalogue server("");
    QuarryLib::Wrapper& client = server.client();
    double fixed_W = 0.0;
    double variable_W = 0.0;
    OperatingConditions fixed;
    OperatingConditions variable;
    ASSERT_TRUE(client.getRatedCapacityMt(1001, 0, fixed_W, fixed));
    ASSERT_TRUE(client.getRatedCapacityMt(1003, 0, variable_W, variable));
    EXPECT_NEAR(fixed_W, 6237.0, 0.5);
    EXPECT_NEAR(variable_W, 8731.0, 0.5);
    // The ratio is checked on the unrounded ratings. The rounded figures would give 8731 / 6237 =
    // 1.39987, which misses 1.4 by far more than 1e-9.
    EXPECT_NEAR(variable_W / fixed_W, 1.4, 1e-9);
    EXPECT_DOUBLE_EQ(variable.speed, 70.0);
    EXPECT_NEAR(fixed.evaporatingTemperature, 263.15, 1e-9);
    EXPECT_NEAR(fixed.dischargePressure, 9e6, 1e-3);
}

TEST(SelectionClientCatalogue, UnregisteredServerGivesFailureValues)
{
    // Made before the server is unregistered, since its destructor registers the server again and
    // restores the old client, also when an assertion ends the test early.
    ServerCatalogue server("");
    comshim::test_hooks::set_server_registered(false);
    // A new wrapper, because the one held by the catalogue switch was made while the server was
    // still registered.
    QuarryLib::Wrapper client;
    ASSERT_FALSE(client.isValid());
    std::vector<QuarryLib::Product> products;
    EXPECT_FALSE(client.listProducts(products, {}, {}, {}, {}, {}));
    std::vector<int> ids;
    std::string base;
    EXPECT_FALSE(client.getFamilyVariants(ids, base, 1));
    base = "Given";
    // With a base name already given, the call needs no server and returns the family asked for
    // alone.
    EXPECT_TRUE(client.getFamilyVariants(ids, base, 1));
    EXPECT_EQ(ids, (std::vector<int>{1}));
    EXPECT_EQ(client.serverCallCount(), 0u);
}
