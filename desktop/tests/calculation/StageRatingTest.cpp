// Rating arithmetic of a stage's selection on a client of its own, with the
// process-wide client gone: ratings per stage, totals over a selection with
// units that have no rating, the envelope band, and which products belong
// to a stage. The fixture catalogue behind the client.

#include "SelectionTestSupport.h"

#include "calculation/StageRating.h"
#include "glacimo/GlacimoCycleSolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using QuarryLib::Product;
using selection_test::OwnClient;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

// Totals count each unit once and skip units without a rating at the
// stage's point. Fixture ratings: FX-MT36 Fixed (1001) 70 kW at MT, 90 kW at
// IT; its twin 1002 108 kW at IT; FX-MT36 [INV] (1003) 126 kW at MT;
// FX-LT5 Scroll (1005) 8.7 kW at LT only; FX-CU-MT20 Tandem (2001) 25.56 kW
// at IT; FX-CU-LT5 (2002) 8.7 kW at LT.
TEST_F(OwnClient, TotalsOverASelection)
{
    const struct {
        const char* name;
        int stage;
        std::vector<int> ids;
        double capacity_W;
        double displacement_m3s;
    } cases[] = {
        {"MT: two fixed-speed units and one variable-speed unit", CSOLVER_STAGE_MT, {1001, 1001, 1003}, 266000.0, 0.03},
        {"MT: an LT scroll has no MT rating", CSOLVER_STAGE_MT, {1001, 1005}, 70000.0, 0.01 + 5.0 / 3600.0},
        {"IT: a compressor and a condensing unit without displacement", CSOLVER_STAGE_IT, {1002, 2001}, 133560.0, 0.01},
        {"LT: scrolls and an LT condensing unit", CSOLVER_STAGE_LT, {1005, 1005, 2002}, 26100.0, 2 * 5.0 / 3600.0},
        {"no stage has no rating point", 0, {1001}, 0.0, 0.01},
        {"nothing selected", CSOLVER_STAGE_MT, {}, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StageRating rating(client, c.stage);
        const QVector<Product> selection = units(c.ids);
        EXPECT_NEAR(rating.totalRatedCapacity_W(selection), c.capacity_W, 1e-6);
        EXPECT_NEAR(rating.totalDisplacement_m3s(selection), c.displacement_m3s, 1e-12);
        double sum_W = 0.0;
        for (const Product& p : selection)
            sum_W += std::max(rating.ratedCapacity_W(p), 0.0);
        EXPECT_NEAR(sum_W, c.capacity_W, 1e-6);
    }
}

TEST_F(OwnClient, RatingCarriesTheConditionsOfTheStagesPoint)
{
    const struct {
        int stage;
        double Te_K;
    } cases[] = {{CSOLVER_STAGE_MT, 263.15}, {CSOLVER_STAGE_IT, 271.15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        double capacity_W = -5.0;
        QuarryLib::OperatingConditions conditions;
        ASSERT_TRUE(StageRating(client, c.stage).rate(catalogue[1001], capacity_W, conditions));
        EXPECT_GT(capacity_W, 0.0);
        EXPECT_NEAR(conditions.evaporatingTemperature, c.Te_K, 0.01);
        EXPECT_NEAR(conditions.dischargePressure, 9e6, 2e5);
    }
    double capacity_W = -5.0;
    QuarryLib::OperatingConditions conditions;
    EXPECT_FALSE(StageRating(client, CSOLVER_STAGE_MT).rate(Product(), capacity_W, conditions));
    EXPECT_EQ(StageRating(client, CSOLVER_STAGE_MT).ratedCapacity_W(Product()), -1.0);
    EXPECT_EQ(StageRating(client, CSOLVER_STAGE_LT).ratedCapacity_W(catalogue[1001]), -1.0);
}

TEST_F(OwnClient, EnvelopeBandOfPressureEnvelopesOnly)
{
    // FX-MT36: (-35, 35), (5, 45), (5, 120), (-35, 120) bar over Te in C;
    // FX-SQUARE's envelope is over the condensing temperature (K).
    const double Te_K = 260.0;
    const double mt36Lower_Pa = (35.0 + 10.0 * (Te_K - 238.15) / 40.0) * 1e5;
    const struct {
        const char* name;
        std::vector<int> ids;
        double upper_Pa;
        double lower_Pa;
    } cases[] = {
        {"one pressure envelope", {1001}, 1.2e7, mt36Lower_Pa},
        {"a temperature envelope does not mix in", {1006, 1001}, 1.2e7, mt36Lower_Pa},
        {"temperature envelope only", {1006}, kInf, -kInf},
        {"nothing selected", {}, kInf, -kInf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StageRating::PressureBand band = StageRating(client, CSOLVER_STAGE_MT).envelopeBand(units(c.ids), Te_K);
        EXPECT_EQ(band.bounded(), std::isfinite(c.upper_Pa));
        if (band.bounded()) {
            EXPECT_NEAR(band.upper_Pa, c.upper_Pa, 1e-3);
            EXPECT_NEAR(band.lower_Pa, c.lower_Pa, 1e-3);
        } else {
            EXPECT_EQ(band.upper_Pa, c.upper_Pa);
            EXPECT_EQ(band.lower_Pa, c.lower_Pa);
        }
    }
}

// Compressors go to any stage; a condensing unit to the stage of its side
// where it has a rating.
TEST_F(OwnClient, ProductsThatBelongToAStage)
{
    const struct {
        int id;
        int stage;
        bool belongs;
    } cases[] = {
        {1001, CSOLVER_STAGE_LT, true},  {1005, CSOLVER_STAGE_MT, true}, {2001, CSOLVER_STAGE_LT, false},
        {2001, CSOLVER_STAGE_MT, true},  {2001, CSOLVER_STAGE_IT, true}, {2002, CSOLVER_STAGE_LT, true},
        {2002, CSOLVER_STAGE_MT, false}, {2003, CSOLVER_STAGE_MT, true}, {2001, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at stage " << c.stage);
        EXPECT_EQ(StageRating(client, c.stage).belongsToStage(catalogue[c.id]), c.belongs);
    }
}
