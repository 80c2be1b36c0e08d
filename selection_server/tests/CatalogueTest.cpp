/*
 * Checks the shipped product catalogue against the rating model and the clients' rules, and checks
 * the loader, the envelope geometry, the saturation table and the capacity polynomial on small
 * known inputs. The tests on shipped data share one catalogue, loaded on first use and only read
 * afterwards, so their order does not matter. The loader tests work differently: they take the
 * text of the fixture catalogue, change one place in it and parse the result. Loops over shipped
 * data are backed by minimum counts where an empty catalogue would otherwise let them pass without
 * checking anything.
 */
#include "CatalogueLoader.h"
#include "RatingModel.h"
#include "StandardConditions.h"
#include "CatalogueTexts.h"

#include "comshim/ServerExports.h"
#include "quarry/EnvelopeEdge.h"
#include "platform/ApplicationFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

using namespace selection_server;

namespace {

const Catalogue& productCatalogue()
{
    // The static is initialised by the first call and kept until the program ends, so pointers and
    // references into the catalogue stay valid across tests. If loading throws, the static stays
    // uninitialised and the next test that calls this tries again.
    static const Catalogue catalogue = load_catalogue(glacimo::platform::inApplicationFolder(comshim::CATALOGUE_FILE));
    return catalogue;
}

bool hasType(const Product& p, int type)
{
    return std::find(p.product_types.begin(), p.product_types.end(), type) != p.product_types.end();
}

// Returns a pointer into the product's own list, valid as long as the product is, or null when the
// key is absent. With duplicate keys the first entry wins. Callers assert that the result is not
// null before reading the value.
const TechDataEntry* techData(const Product& p, const std::string& key)
{
    for (const TechDataEntry& e : p.tech_data) {
        if (e.key == key)
            return &e;
    }
    return nullptr;
}

std::string rangeText(double a, double b)
{
    // Default stream formatting drops trailing zeros, so 30.0 and 90.0 give "30 - 90", the form in
    // which the technical data hold a range. std::to_string would write "30.000000" and never
    // match.
    std::ostringstream s;
    s << a << " - " << b;
    return s.str();
}

} // namespace

TEST(ProductCatalogue, EveryProductRatesAtItsStandardPoint)
{
    const Catalogue& catalogue = productCatalogue();
    // Guards the loop below: with no products it would pass without rating anything.
    ASSERT_GT(catalogue.products.size(), 50u);
    for (const Product& p : catalogue.products) {
        SCOPED_TRACE(p.name + " (" + std::to_string(p.id) + ")");
        // Picks the standard point by how the product runs: a subcritical one takes LT whatever
        // its types; a transcritical one takes IT if it has type 3 or 8, otherwise MT.
        const int point = !p.transcritical                   ? RATING_POINT_LT
                          : (hasType(p, 3) || hasType(p, 8)) ? RATING_POINT_IT
                                                             : RATING_POINT_MT;
        const auto conditions = standard_conditions(catalogue, p.kind, point);
        // The conditions are optional and dereferenced on the next line, so a missing point has to
        // stop the test here.
        ASSERT_TRUE(conditions.has_value());
        const Rating r = rate(catalogue, p, *conditions);
        EXPECT_EQ(r.status, 0);
        EXPECT_GT(r.capacity_kW, 0.0);
        EXPECT_GT(r.power_kW, 0.0);
        EXPECT_GT(r.mass_flow_gs, 0.0);
        EXPECT_GT(r.current_A, 0.0);
        if (p.vapour_injection) {
            EXPECT_GT(r.injection_flow_gs, 0.0);
        }
        // Rated capacity per swept volume: a CO2 compressor's order of magnitude.
        if (p.kind == KIND_COMPRESSOR) {
            // Divides by the swept volume, which makes small and large machines comparable: 36
            // m3/h and 72 kW would give 2.0. The wide bounds catch a wrong unit or a slipped
            // decimal point, not a small error in a coefficient.
            const double kWPerM3h = r.capacity_kW / p.displacement_m3h;
            EXPECT_GT(kWPerM3h, 0.5);
            EXPECT_LT(kWPerM3h, 6.0);
        }
    }
}

// A point reaches the server through conversions between a saturation
// temperature and its pressure (the clients' fluid library, the server's own
// table): a point within the edge tolerance of an edge of a compressor's
// envelope is rated, one clearly beyond it refused, on every edge of every
// compressor's envelope.
TEST(ProductCatalogue, RatesPointsOnEveryEdgeOfItsEnvelopes)
{
    const Catalogue& catalogue = productCatalogue();
    const double tolerance = glacimo::quarry::EnvelopeEdgeTolerance;
    int edges = 0;
    for (const Product& p : catalogue.products) {
        if (p.kind != KIND_COMPRESSOR)
            continue;
        // Only compressors get here, and the point merely supplies the remaining conditions;
        // suction and discharge are overwritten for each probe below.
        const int point = !p.transcritical ? RATING_POINT_LT : RATING_POINT_MT;
        const auto standard = standard_conditions(catalogue, p.kind, point);
        ASSERT_TRUE(standard.has_value());
        for (const Envelope& envelope : p.envelopes) {
            const std::vector<std::pair<double, double>>& corners = envelope.points;
            double cx = 0.0;
            double cy = 0.0;
            // The mean of the corners serves only to tell the inner side of an edge from the outer
            // one, so it need not be the exact centre of area.
            for (const auto& [x, y] : corners) {
                cx += x / static_cast<double>(corners.size());
                cy += y / static_cast<double>(corners.size());
            }
            for (std::size_t i = 0; i < corners.size(); ++i) {
                const auto& [ax, ay] = corners[i];
                // The remainder closes the outline: with four corners, edge 3 runs from corner 3
                // back to corner 0.
                const auto& [bx, by] = corners[(i + 1) % corners.size()];
                const double mx = (ax + bx) / 2.0;
                const double my = (ay + by) / 2.0;
                // The edge's normal that points away from the envelope's middle.
                const double length = std::hypot(bx - ax, by - ay);
                // Turns the edge by a right angle and scales it to length 1, so that a multiple of
                // it is a distance. An edge from (-23.15, 6.85) to (6.85, 6.85) has length 30 and
                // gives (0, -1). Neighbouring corners must differ, as the length is a divisor.
                double nx = (by - ay) / length;
                double ny = -(bx - ax) / length;
                // The corners may run either way round, so the normal may point inwards. A
                // negative dot product with the direction from the middle to the edge shows that,
                // and the sign is flipped. For the lower edge of a square centred at (-8.15,
                // 31.85) the product is -1 * (6.85 - 31.85) = 25, so (0, -1) is kept.
                if (nx * (mx - cx) + ny * (my - cy) < 0.0) {
                    nx = -nx;
                    ny = -ny;
                }
                ++edges;
                // Probes the edge itself, a point inside the tolerance and one clearly past it.
                // Nothing is probed at exactly the tolerance, where rounding would decide the
                // outcome.
                for (const double beyond : {0.0, 0.8 * tolerance, 2.0 * tolerance}) {
                    SCOPED_TRACE(p.name + " (" + std::to_string(p.id) + "), edge " + std::to_string(i) + ", " +
                                 std::to_string(beyond) + " beyond it");
                    OperatingConditions c = *standard;
                    c.suction_by_temperature = true;
                    c.te_C = mx + beyond * nx;
                    const double ordinate = my + beyond * ny;
                    // For type 19 the ordinate is a discharge pressure and goes into
                    // discharge_bar; for the others it is a temperature and goes into tc_C. The
                    // flag has to be set first, because the next statement uses it to choose the
                    // field.
                    c.discharge_by_temperature = envelope.type != 19;
                    (c.discharge_by_temperature ? c.tc_C : c.discharge_bar) = ordinate;
                    const Rating r = rate(catalogue, p, c);
                    if (beyond <= tolerance) {
                        EXPECT_EQ(r.status, 0);
                        EXPECT_GT(r.capacity_kW, 0.0);
                    } else {
                        // The refusal status is compared with the product's own, since the
                        // catalogue defines it per product.
                        EXPECT_EQ(r.status, p.statuses.outside_envelope);
                    }
                }
            }
        }
    }
    EXPECT_GT(edges, 100);
}

TEST(ProductCatalogue, FollowsTheClientsRules)
{
    const Catalogue& catalogue = productCatalogue();
    std::map<int, std::string> familyNames;
    for (const Family& f : catalogue.families)
        familyNames[f.id] = f.name;
    for (const Product& p : catalogue.products) {
        SCOPED_TRACE(p.name + " (" + std::to_string(p.id) + ")");
        // at() throws for a family id that the catalogue does not list, which fails the test
        // instead of adding an empty name to the map.
        const std::string& family = familyNames.at(p.family_id);
        EXPECT_TRUE(family.find("Tolvex") != std::string::npos || family.find("Scroll") != std::string::npos);
        // LT products run subcritical, MT and IT transcritical.
        EXPECT_EQ(p.transcritical, !hasType(p, 2));
        // Only the first envelope is looked at, and front() needs the product to have at least
        // one.
        EXPECT_EQ(p.envelopes.front().type, p.transcritical ? 19 : 11);
        // Vapour injection: the QVI compressors and the transcritical (MT)
        // condensing units, which inject the receiver's flash gas.
        EXPECT_EQ(p.vapour_injection, p.kind == KIND_COMPRESSOR ? p.name.rfind("QJ", 0) == 0 : p.transcritical);
        for (const char* key : {"TechData2379", "TechData2378"}) {
            ASSERT_NE(techData(p, key), nullptr) << key;
            EXPECT_GT(std::stod(techData(p, key)->value), 0.0);
        }
        // Transcritical products hold at least the highest gas-cooler
        // pressure a design asks of them by default (135 bar).
        if (p.transcritical) {
            EXPECT_GE(std::stod(techData(p, "TechData2378")->value), 135.0);
        }
        if (p.kind == KIND_COMPRESSOR) {
            ASSERT_NE(techData(p, "TechData2508"), nullptr);
            // The swept volume is held twice, as a number and as text for display; the two must
            // agree.
            EXPECT_DOUBLE_EQ(std::stod(techData(p, "TechData2508")->value), p.displacement_m3h);
            ASSERT_NE(techData(p, "TechData2396"), nullptr);
        } else {
            ASSERT_NE(techData(p, "TechData16040"), nullptr);
        }
        if (p.variable_speed) {
            // The speed-range object and the technical data agree, as "a - b".
            const TechDataEntry* range = techData(p, p.kind == KIND_COMPRESSOR ? "TechData7095" : "TechData16035");
            ASSERT_NE(range, nullptr);
            EXPECT_EQ(range->value, rangeText(p.speed_range.first, p.speed_range.second));
            if (p.kind == KIND_COMPRESSOR && family.find(" Var. Speed") != std::string::npos) {
                EXPECT_NE(p.name.find(" [INV]"), std::string::npos);
            }
        }
    }
    // Every variable-speed compressor family has its standard twin.
    for (const auto& [id, name] : familyNames) {
        const auto cut = name.find(" Var. Speed");
        if (cut != std::string::npos) {
            // Everything from " Var. Speed" on is cut off, so "A Var. Speed" needs a family named
            // exactly "A Standard".
            const std::string twin = name.substr(0, cut) + " Standard";
            EXPECT_TRUE(std::any_of(familyNames.begin(), familyNames.end(), [&](const auto& f) {
                return f.second == twin;
            })) << twin;
        }
    }
    // The QVI size codes the program's drawings know.
    std::set<std::string> sizes;
    for (const Product& p : catalogue.products) {
        if (p.vapour_injection && p.kind == KIND_COMPRESSOR)
            sizes.insert(p.name.substr(2, 4));
    }
    // Comparing whole sets fails both for a size that has gone missing and for a new one. The code
    // is the four characters after the two-letter prefix, "16KD" in a name starting "QJ16KD".
    EXPECT_EQ(sizes, (std::set<std::string>{"16KD", "21KD", "28KD", "36KD"}));
}

TEST(CatalogueLoader, RejectsFilesThatBreakTheRules)
{
    const std::string fixture = selection_server_test::catalogue_text(comshim::FIXTURE_CATALOGUE_FILE);
    // The unchanged fixture must be accepted, otherwise the refusals below would prove nothing
    // about the edits.
    ASSERT_NO_THROW(parse_catalogue(fixture, "fixture"));
    struct Case {
        const char* what;
        std::string from;
        std::string to;
        const char* message;
    };
    // Each case gives the text to find, its replacement and a fragment the message must contain.
    // The long name, for example, has 45 characters against a limit of 40.
    const Case cases[] = {
        {"duplicate product id", "\"id\": 1002,", "\"id\": 1001,", "used twice"},
        {"name over 40 characters", "\"FX-LT5 Scroll\"", "\"FX-LT5 Scroll with a name far too long for it\"", "40"},
        {"no category 10", "\"id\": 10,", "\"id\": 11,", "category 10"},
        {"power supplies not 1..N", "\"id\": 2,\n   \"name\": \"460V", "\"id\": 3,\n   \"name\": \"460V", "1..N"},
        {"family id 0", "\"id\": 6,", "\"id\": 0,", "family"},
        {"positive refusal status", "\"speed_too_high\": -1", "\"speed_too_high\": 1", "-128..-1"},
        {"broken JSON", "\"versions\"", "versions", "offset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy per case keeps each text wrong in just one place. Only the first match is
        // replaced, and a fixture that no longer contains the text fails at the assertion below.
        std::string text = fixture;
        const auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        try {
            parse_catalogue(text, "fixture");
            ADD_FAILURE() << "accepted";
        } catch (const CatalogueError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened is reported by the same exception type as a bad one.
    EXPECT_THROW(load_catalogue("/no/such/catalogue.json"), CatalogueError);
}

// Zeros written with an exponent read as zero, never as another number; an
// exponent beyond the range of a double is refused.
TEST(CatalogueLoader, ZerosWithAnExponentReadAsZero)
{
    const std::string fixture = selection_server_test::catalogue_text(comshim::FIXTURE_CATALOGUE_FILE);
    const std::string key = "\"subcooling_K\": 0";
    // The last case is refused although its value would be zero: the exponent alone decides.
    const struct {
        const char* written;
        bool refused;
    } cases[] = {{"0e-71", false}, {"0.0e-30", false}, {"-0e-25", false}, {"0E+400", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        std::string text = fixture;
        const auto at = text.find(key);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, key.size(), "\"subcooling_K\": " + std::string(c.written));
        if (c.refused) {
            EXPECT_THROW(parse_catalogue(text, "fixture"), CatalogueError);
            continue;
        }
        const Catalogue catalogue = parse_catalogue(text, "fixture");
        ASSERT_FALSE(catalogue.standard_points.empty());
        // Negative zero compares equal to 0.0, so the "-0e-25" case passes whichever sign is kept.
        EXPECT_EQ(catalogue.standard_points.front().subcooling_K, 0.0);
    }
}

TEST(CatalogueGeometry, EnvelopeContainsItsInsideAndEdges)
{
    Envelope square;
    square.type = 11;
    square.points = {{-23.15, 6.85}, {6.85, 6.85}, {6.85, 56.85}, {-23.15, 56.85}};
    struct Case {
        double te;
        double tc;
        bool inside;
    };
    // Points on an edge or a corner count as inside.
    const Case cases[] = {{-13.15, 30.0, true}, {-23.15, 30.0, true},  {6.85, 56.85, true},  {-13.15, 6.85, true},
                          {26.85, 30.0, false}, {-13.15, 57.0, false}, {-24.0, 6.85, false}, {-13.15, 6.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.te) + ", " + std::to_string(c.tc));
        EXPECT_EQ(square.contains(c.te, c.tc), c.inside);
    }
    // Within the edge tolerance beyond an edge or a corner is on it; twice
    // as far is outside.
    const double tolerance = glacimo::quarry::EnvelopeEdgeTolerance;
    for (const auto& [te, tc] : {std::pair{6.85, 30.0}, {-13.15, 6.85}, {6.85, 56.85}, {-23.15, 40.0}}) {
        // Derives the outward direction from the point's position: (6.85, 30.0) gives (1, 0),
        // (-13.15, 6.85) gives (0, -1) and the corner (6.85, 56.85) gives (1, 1).
        const double dx = te > 0.0 ? 1.0 : te < -20.0 ? -1.0 : 0.0;
        const double dy = tc > 50.0 ? 1.0 : tc < 7.0 ? -1.0 : 0.0;
        // Brings the step to length 1. Without it 0.9 of the tolerance along both axes at the
        // corner would be about 1.27 tolerances away, and the first check would fail.
        const double scale = 1.0 / std::hypot(dx, dy);
        SCOPED_TRACE(std::to_string(te) + ", " + std::to_string(tc));
        EXPECT_TRUE(square.contains(te + 0.9 * tolerance * dx * scale, tc + 0.9 * tolerance * dy * scale));
        EXPECT_FALSE(square.contains(te + 2.0 * tolerance * dx * scale, tc + 2.0 * tolerance * dy * scale));
    }
}

TEST(CatalogueGeometry, SaturationTableRoundTripsAndEndsAtItsLimits)
{
    const SaturationCurve& curve = productCatalogue().saturation;
    // Runs from -55.5 to 29.6 °C in steps of 3.7, below the critical point of CO2 near 31 °C. The
    // tight bound requires the two lookups to be inverses of each other, not just two good
    // approximations.
    for (double t = -55.5; t < 31.0; t += 3.7) {
        SCOPED_TRACE(t);
        const auto p = curve.pressure_bar(t);
        ASSERT_TRUE(p.has_value());
        EXPECT_NEAR(*curve.temperature_C(*p), t, 1e-9);
    }
    // CO2 at 0 °C: 34.85 bar (reference equation of state).
    EXPECT_NEAR(*curve.pressure_bar(0.0), 34.85, 0.01);
    // Above the critical point there is no saturation state, so both lookups return an empty
    // result instead of extrapolating.
    EXPECT_FALSE(curve.pressure_bar(32.0).has_value());
    EXPECT_FALSE(curve.temperature_C(80.0).has_value());
    EXPECT_GT(curve.critical_pressure_bar(), 73.5);
}

TEST(CatalogueGeometry, PolynomialTermsInTheirOrder)
{
    Polynomial10 p;
    for (std::size_t i = 0; i < 10; ++i) {
        // Clearing the coefficients and setting a single one to 1 leaves just that term. With s =
        // 2 and d = 3 the ten terms are 1, 2, 3, 4, 6, 9, 8, 12, 18 and 27, all different, so any
        // two swapped terms show up.
        p.c = {};
        p.c[i] = 1.0;
        const double s = 2.0;
        const double d = 3.0;
        const double expected[10] = {1, s, d, s * s, s * d, d * d, s * s * s, d * s * s, s * d * d, d * d * d};
        EXPECT_DOUBLE_EQ(p(s, d), expected[i]) << i;
    }
}
