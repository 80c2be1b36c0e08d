// A family's rows straight from a client of the test's own (the fixture
// catalogue): which products come in, how variants pair by model name, and
// the difference between a family with no product and one whose products
// were all turned away.

#include "SelectionTestSupport.h"

#include "calculation/CompressorFamilyLoading.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using QuarryLib::Product;
using selection_test::OwnClient;

namespace {

constexpr long MT_TYPE = 101;
constexpr long IT_TYPE = 103;
constexpr long TYPE_104 = 104;

//! Fixed-speed and variable-speed id of a row (-1 for an empty slot).
using Row = std::pair<int, int>;

} // namespace

TEST_F(OwnClient, FamilyRowsPairVariantsByModelName)
{
    // Family 1 ("Fixture Tolvex MT Standard") shares its base name with
    // family 2 (variable speed). 1002 has the name of 1001: the lower id
    // keeps the slot. A "[INV]" model pairs only with a fixed-speed model
    // of the name without the suffix, which the fixture lacks.
    const std::vector<Row> mtFamily{{1001, -1}, {-1, 1003}, {-1, 1004}, {-1, 1008}, {1009, -1}};
    const struct {
        const char* name;
        int familyId;
        long productType;
        int rejectedId; //!< a product `accept` turns away; 0 none, -1 every one
        std::optional<std::vector<Row>> rows;
    } cases[] = {
        {"standard family with its variable-speed variant", 1, MT_TYPE, 0, mtFamily},
        {"variable-speed family with its standard variant", 2, MT_TYPE, 0, mtFamily},
        {"products of another type are left out", 1, IT_TYPE, 0, std::vector<Row>{{1001, -1}, {-1, 1003}}},
        {"every family of the kind", 0, TYPE_104, 0, std::vector<Row>{{1007, -1}}},
        {"a product turned away leaves no row", 1, IT_TYPE, 1003, std::vector<Row>{{1001, -1}}},
        {"all products turned away: no rows, but a family", 1, IT_TYPE, -1, std::vector<Row>{}},
        {"a family without products of the type", 1, TYPE_104, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto accept = [&c](const Product& product) {
            return c.rejectedId != -1 && product.productId != c.rejectedId;
        };
        const std::optional<QVector<QuarryLib::ProductPair>> pairs =
            compressor_family::load_pairs(client, c.familyId, 0, c.productType, accept);
        ASSERT_EQ(pairs.has_value(), c.rows.has_value());
        if (!pairs)
            continue;
        std::vector<Row> rows;
        for (const QuarryLib::ProductPair& pair : *pairs)
            rows.emplace_back(pair.fixedSpeed.productId, pair.variableSpeed.productId);
        EXPECT_EQ(rows, *c.rows);
    }
}
