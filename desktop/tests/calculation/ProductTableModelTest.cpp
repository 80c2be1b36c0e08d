// Product records, the stage table model on hand-made rows and the count
// editor's delegate, with the fixture catalogue behind the client.

#include "SelectionTestSupport.h"

#include "calculation/CompressorTableView.h"
#include "calculation/ProductTableModel.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/UnitTypes.h"
#include "glacimo/GlacimoCycleSolver.h"

#include "support/QStringPrinter.h"

#include <QtCore/QSortFilterProxyModel>
#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using QuarryLib::Product;
using QuarryLib::ProductPair;
using selection_test::ServerCatalogue;

namespace {

// The default ratings, 45 bar on the low side and 130 bar on the high side, pass the 40 and 120
// bar that FixtureModel sets; a test that needs an unusable product lowers `low_Pa`. The
// displacement is the same for each product, so totals follow from the unit counts. Ratings are
// looked up in the catalogue, so ids and names should be those of the fixture.
Product product(int id, const std::string& name, double low_Pa = 4.5e6, double high_Pa = 1.3e7)
{
    Product p;
    p.categoryId = 10;
    p.powerSupplyId = 1;
    p.familyId = 1;
    p.productId = id;
    p.kind = 0;
    p.modelName = name;
    p.lowSidePressureLimit_Pa = low_Pa;
    p.highSidePressureLimit_Pa = high_Pa;
    p.displacement_m3s = 0.01;
    return p;
}

// A default Product stands for the variant a row lacks. The counts start at 0, so a row selects
// nothing unless the test asks for units.
ProductPair pair(const Product& fixed, const Product& variable, int fixedUnits = 0, int variableUnits = 0)
{
    ProductPair p;
    p.fixedSpeed = fixed;
    p.variableSpeed = variable;
    p.fixedSpeedUnits = fixedUnits;
    p.variableSpeedUnits = variableUnits;
    return p;
}

//! A model with rows of the fixture's MT compressors and limits set.
struct FixtureModel : testing::Test {
    // Declared before the model, so the catalogue is in place first and goes away last.
    ServerCatalogue server{comshim::test_hooks::fixture_catalogue_path()};
    ProductTableModel model;

    // Appends to the rows already there. Each insertion adds one blank row at the end, which
    // setRow then fills, so the index has to be taken again after the insertion.
    void addRows(const QVector<ProductPair>& pairs)
    {
        for (const ProductPair& p : pairs) {
            model.insertRows(model.rowCount(), 1);
            model.setRow(model.rowCount() - 1, p);
        }
    }
    void SetUp() override
    {
        model.setStage(CSOLVER_STAGE_MT);
        model.setUnitSystem(ORVEK::Units::SI);
        const double suction = 40e5;
        const double discharge = 120e5;
        // The limits are passed by address because either may be null, which leaves that side as
        // it was.
        model.setPressureLimits(&suction, &discharge);
    }
};

} // namespace

TEST(ProductRecords, ValidityAndPairNames)
{
    EXPECT_FALSE(Product().isValid());
    const ProductPair empty;
    EXPECT_FALSE(empty.fixedSpeed.isValid());
    EXPECT_EQ(empty.fixedSpeedUnits + empty.variableSpeedUnits, 0);
    EXPECT_EQ(empty.modelName(), "");
    // A record needs a name to be valid. The next line shows that 0 is a usable id and that
    // missing pressure limits do not matter.
    EXPECT_FALSE(product(1, "").isValid());
    EXPECT_TRUE(product(0, "A", NAN, NAN).isValid());

    // The pair takes its name from whichever variant it has, without the suffix. Two variants
    // whose names differ beyond the suffix, such as CTM-030 and CTM-045, give "Error!" instead of
    // one of the names.
    EXPECT_EQ(pair(product(1, "CTM-030"), product(2, "CTM-030 [INV]")).modelName(), "CTM-030");
    EXPECT_EQ(pair(Product(), product(2, "CTM-030 [INV]")).modelName(), "CTM-030");
    EXPECT_EQ(pair(product(1, "CTM-030"), product(2, "CTM-045 [INV]")).modelName(), "Error!");

    std::string stripped;
    // The cut starts at the space before the suffix and drops whatever follows it, so the "B" is
    // lost too.
    QuarryLib::Wrapper::stripInverterSuffix(stripped, "A [INV] B");
    EXPECT_EQ(stripped, "A");
}

TEST(ProductTableModelEmpty, SixColumnsNoRowsHeaderOnlyTable)
{
    ProductTableModel model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 6);
    // Starts with an id in it, to show that the call empties the list even when it returns false.
    QVector<long> ids{5};
    EXPECT_FALSE(model.getProductIds(&ids));
    EXPECT_TRUE(ids.isEmpty());
    QString html;
    int rows = 0;
    int columns = 0;
    // An empty table still succeeds: the header counts as a row, hence 1, and there are five
    // columns since both count columns of the model end up under one "Amount".
    EXPECT_TRUE(model.productsTableHtml(&html, &rows, &columns));
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(columns, 5);
    EXPECT_EQ(html, "<html><table>\n\n<tr><th>Model</th><th>Power Supply</th><th>Rated Displacement</th>"
                    "<th>Rated Capacity</th><th>Amount</th></tr>\n</table></html>");
    // Starts at 1.0, so the 0.0 expected below proves that the output is written on failure too.
    double total = 1.0;
    EXPECT_FALSE(model.totalRatedCapacity(&total));
    EXPECT_EQ(total, 0.0);
    EXPECT_FALSE(model.setPressureLimits(nullptr, nullptr));
    EXPECT_EQ(model.headerData(4, Qt::Vertical), QVariant());
}

TEST_F(FixtureModel, IdsCountsAndEdits)
{
    addRows({pair(product(1001, "FX-MT36 Fixed"), product(1003, "FX-MT36 [INV]")),
             pair(product(1009, "FX-MT36 Step"), Product())});
    // Each repeat of an id adds a unit: 1001 twice gives two fixed-speed units. Reading back does
    // not keep the order given, as the row's variable-speed unit comes first.
    EXPECT_TRUE(model.setProductIds({1001, 1001, 1003}));
    QVector<long> ids;
    ASSERT_TRUE(model.getProductIds(&ids));
    EXPECT_EQ(ids, (QVector<long>{1003, 1001, 1001}));
    // An id of no row: false, the others still count.
    EXPECT_FALSE(model.setProductIds({1009, 4242}));
    ASSERT_TRUE(model.getProductIds(&ids));
    EXPECT_EQ(ids, (QVector<long>{1009}));

    QSignalSpy counts(&model, &ProductTableModel::productCountChanged);
    const QModelIndex cell = model.index(1, ProductTableModel::FIXED_SPEED);
    // The cell already holds 1 from the ids above. Setting an equal count reports false and emits
    // nothing, so listeners hear of real changes only.
    EXPECT_FALSE(model.setData(cell, 1));
    EXPECT_EQ(counts.count(), 0);
    EXPECT_TRUE(model.setData(cell, 3));
    EXPECT_EQ(counts.count(), 1);
    EXPECT_FALSE(model.setData(model.index(1, ProductTableModel::MODEL), 3));

    // The missing variant's cell is empty and cannot be edited.
    const QModelIndex missing = model.index(1, ProductTableModel::VARIABLE_SPEED);
    EXPECT_EQ(missing.data().toString(), "");
    EXPECT_FALSE(model.flags(missing).testFlag(Qt::ItemIsEnabled));
}

TEST_F(FixtureModel, TwoValueCellsAndTotals)
{
    // Two fixed-speed units and one variable-speed unit, so the totals below must weigh each
    // variant by its own count.
    addRows({pair(product(1001, "FX-MT36 Fixed"), product(1003, "FX-MT36 [INV]"), 2, 1)});
    const QString capacities = model.index(0, ProductTableModel::CAPACITY).data().toString();
    ASSERT_TRUE(capacities.contains(" / ")) << capacities.toStdString();
    double variable_W = model.ratedCapacity(product(1003, "FX-MT36 [INV]"), nullptr);
    double fixed_W = model.ratedCapacity(product(1001, "FX-MT36 Fixed"), nullptr);
    EXPECT_GT(variable_W, fixed_W);
    double total = 0.0;
    ASSERT_TRUE(model.totalRatedCapacity(&total));
    EXPECT_NEAR(total, variable_W + 2 * fixed_W, 1e-6);
    ASSERT_TRUE(model.totalDisplacement(&total));
    // Three units of 0.01 each.
    EXPECT_NEAR(total, 0.03, 1e-12);
    // Equal displacements show one value.
    EXPECT_FALSE(model.index(0, ProductTableModel::DISPLACEMENT).data().toString().contains(" / "));
    // -1.0 stands for "no rating", which a sum must not take for a capacity.
    EXPECT_EQ(model.ratedCapacity(Product(), nullptr), -1.0);

    // Stage 0 has no ratings to add up. The call then overwrites the displacement left in `total`
    // with 0.0 as well as returning false.
    model.setStage(0);
    EXPECT_FALSE(model.totalRatedCapacity(&total));
    EXPECT_EQ(total, 0.0);
}

TEST_F(FixtureModel, PressureLimitsSkipMissingLimitsWhateverTheOrder)
{
    const Product missing = product(1009, "FX-MT36 Step", NAN, NAN);
    const Product known = product(1001, "FX-MT36 Fixed");
    // Comparisons with NaN are false, so a minimum that started from a missing limit would stay
    // NaN in one order and look right in the other. Both orders are tried for that reason.
    for (const bool missingFirst : {true, false}) {
        SCOPED_TRACE(missingFirst);
        // Clears the rows of the first pass, which would otherwise stand ahead of the second
        // pass's rows and spoil its order.
        model.removeRows(0, model.rowCount());
        if (missingFirst)
            addRows({pair(missing, Product()), pair(known, Product())});
        else
            addRows({pair(known, Product()), pair(missing, Product())});
        double suction = 0.0;
        double discharge = 0.0;
        EXPECT_TRUE(model.pressureLimits(&suction, &discharge, false));
        EXPECT_DOUBLE_EQ(suction, 4.5e6);
        EXPECT_DOUBLE_EQ(discharge, 1.3e7);
        // With true only chosen units count, and no row has any. The minimum then keeps its
        // starting value, infinity, so callers have to look at the return value first.
        EXPECT_FALSE(model.pressureLimits(&suction, &discharge, true));
        EXPECT_EQ(suction, std::numeric_limits<double>::infinity());
    }
}

TEST_F(FixtureModel, EnvelopeLimitsCountOnlyPressureEnvelopes)
{
    // FX-SQUARE answers in K (type 11 only): it must not mix into the pressures.
    Product square = product(1006, "FX-SQUARE");
    // Both rows have a unit chosen, so FX-SQUARE is passed over for the kind of its envelope and
    // not for want of units.
    addRows({pair(product(1001, "FX-MT36 Fixed"), Product(), 1), pair(square, Product(), 1)});
    double upper = 0.0;
    double lower = 0.0;
    ASSERT_TRUE(model.envelopePressureLimits(260.0, &upper, &lower));
    // FX-MT36: (-35, 35), (5, 45), (5, 120), (-35, 120) bar at -13.15 °C.
    EXPECT_NEAR(upper, 1.2e7, 1e-3);
    // The lower edge runs from 35 bar at -35 °C (238.15 K) to 45 bar at 5 °C. At 260 K that is
    // 21.85 / 40 of the way, about 40.46 bar. The upper edge is flat at 120 bar.
    EXPECT_NEAR(lower, (35.0 + 10.0 * (260.0 - 238.15) / 40.0) * 1e5, 1e-3);
}

TEST_F(FixtureModel, LimitsNotSetMakeEveryCountUnavailable)
{
    // The fixture's own model already has its limits, so this test needs a new one; the catalogue
    // is still the fixture's.
    ProductTableModel fresh;
    fresh.insertRows(0, 1);
    fresh.setRow(0, pair(product(1001, "FX-MT36 Fixed"), Product(), 1));
    QString message;
    // The suction side is checked first, so its message appears while both limits are missing.
    EXPECT_FALSE(fresh.checkPressureLimits(product(1001, "FX-MT36 Fixed"), &message));
    EXPECT_EQ(message, "Suction pressure limit has not been initialized properly.");
    // The unit chosen stays in sight, so that it can be set back to none,
    // but it is not selected.
    EXPECT_EQ(fresh.index(0, ProductTableModel::FIXED_SPEED).data().toString(), "1 (N/A)");
    // Callers may pass null for counts they do not want; here just the answer "nothing selected"
    // matters.
    EXPECT_FALSE(fresh.selectedUnitCounts(nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(fresh.setData(fresh.index(0, ProductTableModel::FIXED_SPEED), 0));
    EXPECT_EQ(fresh.index(0, ProductTableModel::FIXED_SPEED).data().toString(), "N/A");
    const double suction = 40e5;
    fresh.setPressureLimits(&suction, nullptr);
    EXPECT_FALSE(fresh.checkPressureLimits(product(1001, "FX-MT36 Fixed"), &message));
    EXPECT_EQ(message, "Discharge pressure limit has not been initialized properly.");
    const double discharge = 140e5;
    // The null keeps the 40 bar suction limit set before; otherwise the message below would still
    // be about suction. The product is rated for 130 bar on its high side, so 140 bar fails.
    fresh.setPressureLimits(nullptr, &discharge);
    EXPECT_FALSE(fresh.checkPressureLimits(product(1001, "FX-MT36 Fixed"), &message));
    // The message quotes pressures in the chosen units, so its text is read once a unit system is
    // set.
    fresh.setUnitSystem(ORVEK::Units::SI);
    EXPECT_FALSE(fresh.checkPressureLimits(product(1001, "FX-MT36 Fixed"), &message));
    EXPECT_TRUE(message.startsWith("Maximum allowable discharge pressure too high")) << message.toStdString();
}

// A count is recognised only as a number without a sign that is followed by a space and more text.
// For anything else the value is 0 and the whole text comes back as the suffix, even for a bare
// "4".
TEST(CountEditor, CountTextsSplitIntoValueAndSuffix)
{
    const struct {
        const char* text;
        int value;
        const char* suffix;
    } cases[] = {
        {"2 (6.24 kW)", 2, " (6.24 kW)"},
        {"3 word", 3, " word"},
        {"N/A", 0, "N/A"},
        {"-1 (5 kW)", 0, "-1 (5 kW)"},
        {"4", 0, "4"},
        {"", 0, ""},
        {"x 1", 0, "x 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts at a value no case expects, so that a 0 shows the call has written it.
        int value = -5;
        QString suffix;
        CompressorSpinBoxDelegate::splitCountText(QString::fromUtf8(c.text), value, suffix);
        EXPECT_EQ(value, c.value);
        EXPECT_EQ(suffix, QString::fromUtf8(c.suffix));
    }
}

TEST(CountEditor, WheelWithoutFocusLeavesTheCount)
{
    UnitCountSpinBox box;
    box.setRange(0, 10);
    // 3 leaves room on both sides within the range, so a step either way would show.
    box.setValue(3);
    box.show();
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&box, &wheel);
    EXPECT_EQ(box.value(), 3);
    // An event that is not accepted goes on to the parent widget, so the table around the editor
    // can scroll.
    EXPECT_FALSE(wheel.isAccepted());
}

TEST_F(FixtureModel, DelegateKnowsBothModelsAndDisablesUneditableCells)
{
    addRows({pair(product(1001, "FX-MT36 Fixed"), product(1003, "FX-MT36 [INV]"), 0, 1),
             pair(product(1009, "FX-MT36 Step", 3e6), Product())});
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    CompressorSpinBoxDelegate delegate;
    // The view hands the delegate proxy indexes while other callers use the model's own, so it has
    // to know both. An index of an unrelated model is no count cell, even in the right column.
    delegate.setModels(&model, &proxy);
    EXPECT_TRUE(delegate.isVariableSpeedColumn(proxy.index(0, 4)));
    EXPECT_TRUE(delegate.isFixedSpeedColumn(model.index(0, 5)));
    EXPECT_FALSE(delegate.isCountColumn(model.index(0, 3)));
    ProductTableModel other;
    other.insertRows(0, 1);
    EXPECT_FALSE(delegate.isCountColumn(other.index(0, 5)));

    // Row 0 holds the one variable-speed unit allowed: row 0 keeps maximum 1.
    UnitCountSpinBox rowA;
    delegate.setEditorData(&rowA, model.index(0, 4));
    // The maximum is what the other rows leave free, with the cell's own units counted back in.
    // Without that the editor would stop at 0 and cut its own count.
    EXPECT_EQ(rowA.maximum(), 1);
    EXPECT_EQ(rowA.value(), 1);
    // Row 1's suction limit (30 bar) is below the system's 40 bar: disabled.
    UnitCountSpinBox rowB;
    delegate.setEditorData(&rowB, proxy.index(1, 5));
    EXPECT_FALSE(rowB.isEnabled());
    // A stage takes 10 units and row 0 holds one, which leaves 9. The maximum is worked out even
    // though the editor is disabled.
    EXPECT_EQ(rowB.maximum(), 9);
}

TEST_F(FixtureModel, ChosenUnitsOfAProductOutsideTheLimitsCanOnlyBeTakenAway)
{
    // FX-MT36 Step's suction limit (30 bar) is below the system's 40 bar.
    const struct {
        const char* name;
        double low_Pa;
        int units;
        bool editable;
        const char* text_start;
        int maximum;
    } cases[] = {
        {"usable, none chosen", 4.5e6, 0, true, "0 (", 10},
        {"usable, two chosen", 4.5e6, 2, true, "2 (", 10},
        {"outside the limits, none chosen", 3e6, 0, false, "N/A", 10},
        {"outside the limits, two chosen", 3e6, 2, true, "2 (N/A)", 2},
    };
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    CompressorSpinBoxDelegate delegate;
    delegate.setModels(&model, &proxy);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.removeRows(0, model.rowCount());
        addRows({pair(product(1009, "FX-MT36 Step", c.low_Pa), Product(), c.units)});
        const QModelIndex cell = model.index(0, ProductTableModel::FIXED_SPEED);
        const Qt::ItemFlags flags = model.flags(cell);
        EXPECT_EQ(flags.testFlag(Qt::ItemIsEditable), c.editable);
        EXPECT_EQ(flags.testFlag(Qt::ItemIsEnabled), c.editable);
        EXPECT_TRUE(cell.data().toString().startsWith(QLatin1String(c.text_start)))
            << cell.data().toString().toStdString();
        UnitCountSpinBox editor;
        // The proxy is not sorted, so its row 0 is the row whose flags were read from the model.
        delegate.setEditorData(&editor, proxy.index(0, ProductTableModel::FIXED_SPEED));
        EXPECT_EQ(editor.isEnabled(), c.editable);
        EXPECT_EQ(editor.value(), c.units);
        EXPECT_EQ(editor.maximum(), c.maximum);
        // Units that do not pass the limits are never handed to the solver.
        QVector<long> ids;
        model.getProductIds(&ids);
        // 4e6 Pa is the system's suction limit and tells the usable cases (45 bar) from the others
        // (30 bar).
        EXPECT_EQ(ids.size(), c.low_Pa > 4e6 ? c.units : 0);
        // Back to none is always possible for a cell that takes a count.
        if (c.editable && c.units > 0) {
            EXPECT_TRUE(model.setData(cell, 0));
            // Once the units are gone, the cell of a usable product stays open while the other
            // locks, so the units taken away there cannot be put back.
            EXPECT_EQ(model.flags(cell).testFlag(Qt::ItemIsEditable), c.low_Pa > 4e6);
        }
    }
}

TEST(PressureLimitsOfAProduct, ALimitReadBackFromPsiCountsAsTheRatingItStandsFor)
{
    // The product is rated for 50 bar on its low side and 130 bar on its
    // high side; the system's limits as a user enters or keeps them.
    constexpr double kPsi_Pa = 6894.757;
    // 725.19 psi comes to about 5,000,009 Pa, 9 Pa above 50 bar, so a strict comparison would
    // refuse the product's own rating. One step of 0.01 psi is about 69 Pa: 725.20 lies some 78 Pa
    // above 50 bar and 1885.50 some 64 Pa above 130 bar, and both must fail. The tolerance
    // therefore has to stay between about 9 and 64 Pa.
    const struct {
        const char* name;
        double suction_Pa;
        double discharge_Pa;
        bool usable;
    } cases[] = {
        {"the ratings, metric", 50e5, 130e5, true},
        {"725.19 psig, the nearest to 50 bar in psi", 725.19 * kPsi_Pa, 130e5, true},
        {"1885.49 psig, the nearest to 130 bar in psi", 50e5, 1885.49 * kPsi_Pa, true},
        {"a step of psi above the nearest to 130 bar", 50e5, 1885.50 * kPsi_Pa, false},
        {"a step of psi above the suction rating", 725.20 * kPsi_Pa, 130e5, false},
        {"0.01 bar above", 50.01e5, 130e5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so no limit carries over. The check works on the product
        // handed to it, so the model needs no rows.
        ProductTableModel model;
        model.setPressureLimits(&c.suction_Pa, &c.discharge_Pa);
        QString message;
        EXPECT_EQ(model.checkPressureLimits(product(1001, "FX-MT36 Fixed", 50e5, 130e5), &message), c.usable)
            << message.toStdString();
    }
}
