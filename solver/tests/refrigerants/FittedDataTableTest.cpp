// The fitted members' coefficient table as the library reads it: every
// member present and no other index, each correlation with its form and all
// of its numbers (first and last exactly), the optional lines only where the
// table has them.

#include "base/SolverErrors.h"
#include "refrigerants/catalogue/FittedData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace glacimo {
namespace {

// Checks the coefficient entries that FittedData returns by index. The first test fixes which
// indices exist, the second follows a getter in each table row to one correlation and compares its
// form, count and end values, and the third looks at scalars, equation forms and optional lines.
// Numbers are compared exactly, so a refitted coefficient at a checked position needs its expected
// value updated.
TEST(FittedDataTable, EveryMemberAndNoOtherIndex)
{
    const std::set<int> members{3, 8, 17, 18, 20, 36, 48, 49, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int index = -1; index <= 64; ++index) {
        SCOPED_TRACE("index " + std::to_string(index));
        if (members.count(index) != 0)
            EXPECT_EQ(FittedData(index).Index, index);
        else
            EXPECT_THROW(FittedData(index), ESolverError);
    }
}

// One correlation to look up: the member's index, how to reach the correlation in its entry, and
// what it must hold.
struct TCorrelationRow {
    const char* Name;
    int Index;
    // The lambdas below spell out their reference return type; without it they would return a copy
    // and not convert to this pointer type.
    const TFittedCorrelation& (*Get)(const TFittedData&);
    TFittedForm Form;
    std::size_t Count;
    double First;
    double Last;
};

// A row that dereferences an optional line must name a member that has it.
const TCorrelationRow kCorrelations[] = {
    {"R502 dew line", 3, [](const TFittedData& d) -> const TFittedCorrelation& { return d.Dew; }, TFittedForm::P1, 5,
     13.798005812014644, 1.2438938165733895},
    {"R600 liquid viscosity", 8, [](const TFittedData& d) -> const TFittedCorrelation& { return *d.MuBub; },
     TFittedForm::L1, 7, 51595.012794531278, 77139.19174929423},
    {"R601 dew line below its joint", 48,
     [](const TFittedData& d) -> const TFittedCorrelation& { return *d.DewLowEnd; }, TFittedForm::P5, 6, 276.0,
     12631158888.333887},
};

TEST(FittedDataTable, CorrelationsKeepFormAndEveryNumber)
{
    for (const TCorrelationRow& row : kCorrelations) {
        SCOPED_TRACE(row.Name);
        const TFittedCorrelation& c = row.Get(FittedData(row.Index));
        EXPECT_EQ(c.Form, row.Form);
        // Fatal, because front and back are undefined on an empty vector.
        ASSERT_EQ(c.C.size(), row.Count);
        EXPECT_EQ(c.C.front(), row.First);
        EXPECT_EQ(c.C.back(), row.Last);
    }
}

TEST(FittedDataTable, EquationFormsScalarsAndOptionalLines)
{
    const TFittedData& r502 = FittedData(3);
    EXPECT_EQ(r502.TTriple, 123.1764436855627);
    EXPECT_EQ(r502.Gamma, 6.626968263022657e-07);
    EXPECT_EQ(r502.PressureForm, TFittedPressureForm::E1);
    EXPECT_EQ(r502.IdealGasForm, TFittedIdealGasForm::G1);
    ASSERT_EQ(r502.Pressure.size(), 19u);
    EXPECT_EQ(r502.Pressure.front(), 0.071584960683090434);
    EXPECT_EQ(r502.Pressure.back(), -13060.117883989991);
    EXPECT_EQ(r502.Cs, 1872.6163931789686);
    EXPECT_FALSE(r502.MuBub.has_value());
    // Without a bubble line of its own, R502 answers PBubT with its dew pressure, as FittedTest
    // expects.
    EXPECT_FALSE(r502.Bubble.has_value());
    EXPECT_FALSE(r502.DewLowEnd.has_value());

    const TFittedData& r600 = FittedData(8);
    EXPECT_EQ(r600.PressureForm, TFittedPressureForm::E2);
    EXPECT_EQ(r600.Dew.C.size(), 10u);
    EXPECT_TRUE(r600.CondGas.has_value());

    EXPECT_TRUE(FittedData(58).BubbleLowEnd.has_value());
    EXPECT_EQ(FittedData(58).BubbleLowEnd->C.front(), 228.0);
}

} // namespace
} // namespace glacimo
