// The compressor table of a stage against the shipped catalogue: loading a
// family, pairing variants, counts typed into the view's editors, the ids,
// limits and texts the rest of the program reads.

#include "SelectionTestSupport.h"

#include "calculation/CompressorTableWidget.h"
#include "foundation/gui/GuiHelpers.h"

#include "support/QStringPrinter.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

#include <cmath>

using selection_test::ServerCatalogue;

namespace {

constexpr long MT_PRODUCT_TYPE_ID = 101;
constexpr int TOLVEX_CT_FAMILY = 1;

//! The MT table with the "Tolvex CT" family of the shipped catalogue.
struct MtTable : testing::Test {
    ServerCatalogue server{""};
    CompressorTableWidget widget{nullptr};

    void SetUp() override
    {
        widget.setStage(CSOLVER_STAGE_MT);
        widget.setUnitSystem(ORVEK::Units::METRIC);
        widget.resize(900, 500);
        widget.show();
        ASSERT_TRUE(widget.loadFamily(TOLVEX_CT_FAMILY, 0, MT_PRODUCT_TYPE_ID));
    }

    //! The proxy row (view order) of a model.
    int viewRow(const QString& model)
    {
        QSortFilterProxyModel& proxy = widget.proxy();
        for (int row = 0; row < proxy.rowCount(); ++row) {
            if (proxy.index(row, ProductTableModel::MODEL).data().toString() == model)
                return row;
        }
        ADD_FAILURE() << model.toStdString() << " not in the table";
        return -1;
    }

    UnitCountSpinBox* editor(const QString& model, int column)
    {
        const QModelIndex cell = widget.proxy().index(viewRow(model), column);
        return qobject_cast<UnitCountSpinBox*>(widget.tableView()->indexWidget(cell));
    }

    //! Types a count into a cell's editor as a user would.
    void type(const QString& model, int column, const QString& count)
    {
        UnitCountSpinBox* box = editor(model, column);
        ASSERT_NE(box, nullptr) << model.toStdString();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, count);
        delay_ms(20);
    }

    QString summaryValidation()
    {
        return widget.findChild<QLabel*>(QStringLiteral("label_summary"))->property("validation").toString();
    }
};

} // namespace

TEST_F(MtTable, FamilyGivesTenPairsInOrderOfDisplacement)
{
    QSortFilterProxyModel& proxy = widget.proxy();
    ASSERT_EQ(proxy.rowCount(), 10);
    const QStringList expected = {"CTM-030", "CTM-045", "CTM-066", "CTM-090", "CTM-126",
                                  "CTM-180", "CTM-250", "CTM-330", "CTM-420", "CTM-500"};
    for (int row = 0; row < 10; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(proxy.index(row, ProductTableModel::MODEL).data().toString(), expected[row]);
        const QuarryLib::ProductPair pair = widget.model().pairAt(proxy.mapToSource(proxy.index(row, 0)).row());
        // The 400V/3/50Hz fixed-speed product with its " [INV]" variant.
        EXPECT_EQ(pair.fixedSpeed.powerSupplyId, 1);
        EXPECT_EQ(pair.variableSpeed.powerSupplyId, 1);
        EXPECT_EQ(pair.variableSpeed.modelName, pair.fixedSpeed.modelName + " [INV]");
        EXPECT_EQ(proxy.index(row, ProductTableModel::POWER_SUPPLY).data().toString(), "400V/3/50Hz");
    }
    EXPECT_TRUE(widget.tableView()->isVisible());
    EXPECT_FALSE(widget.findChild<QLabel*>(QStringLiteral("label_empty"))->isVisible());
    EXPECT_TRUE(widget.tableView()->isColumnHidden(ProductTableModel::CAPACITY));

    const QuarryLib::ProductPair ctm030 = widget.model().pairAt(proxy.mapToSource(proxy.index(0, 0)).row());
    EXPECT_EQ(ctm030.fixedSpeed.productId, 1001);
    EXPECT_EQ(ctm030.variableSpeed.productId, 1003);
    QString conditions;
    const double variable_W = widget.model().ratedCapacity(ctm030.variableSpeed, &conditions);
    EXPECT_NEAR(variable_W, 8731.0, 0.5);
    EXPECT_TRUE(conditions.contains(QStringLiteral("T_evap=")));
    EXPECT_TRUE(conditions.contains(QStringLiteral("T_gc=")));
    const double fixed_W = widget.model().ratedCapacity(ctm030.fixedSpeed, nullptr);
    EXPECT_NEAR(fixed_W, 6237.0, 0.5);
    EXPECT_NEAR(variable_W / fixed_W, 1.4, 1e-9);
    EXPECT_NEAR(proxy.index(0, ProductTableModel::DISPLACEMENT).data(Qt::UserRole).toDouble(), 3.0 / 3600.0, 1e-12);
}

TEST_F(MtTable, CountsTypedIntoTheViewSelectUnits)
{
    // Until the limits are set nothing can be selected.
    EXPECT_EQ(editor(QStringLiteral("CTM-090"), ProductTableModel::FIXED_SPEED), nullptr);
    ASSERT_TRUE(widget.setPressureLimits(40e5, 120e5));
    type(QStringLiteral("CTM-090"), ProductTableModel::FIXED_SPEED, QStringLiteral("2"));
    type(QStringLiteral("CTM-030"), ProductTableModel::VARIABLE_SPEED, QStringLiteral("1"));

    QVector<long> ids;
    ASSERT_TRUE(widget.getProductIds(ids));
    EXPECT_EQ(ids, (QVector<long>{1003, 1013, 1013}));

    // The variable-speed maximum (1 unit) is taken: the other rows' editors stop at 0.
    EXPECT_EQ(editor(QStringLiteral("CTM-045"), ProductTableModel::VARIABLE_SPEED)->maximum(), 0);
    EXPECT_EQ(editor(QStringLiteral("CTM-030"), ProductTableModel::VARIABLE_SPEED)->maximum(), 1);
    EXPECT_EQ(editor(QStringLiteral("CTM-045"), ProductTableModel::FIXED_SPEED)->maximum(), 7);

    double suction = 0.0;
    double discharge = 0.0;
    ASSERT_TRUE(widget.pressureLimits(suction, discharge, true));
    EXPECT_DOUBLE_EQ(suction, 9e6);
    EXPECT_DOUBLE_EQ(discharge, 1.35e7);

    double upper = 0.0;
    double lower = 0.0;
    ASSERT_TRUE(widget.envelopePressureLimits(268.15, upper, lower));
    EXPECT_NEAR(upper, 1.2e7, 1e-3);
    EXPECT_NEAR(lower, 4e6, 1e-3);

    QString html;
    int rows = 0;
    int columns = 0;
    ASSERT_TRUE(widget.productsTableHtml(html, rows, columns));
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(columns, 5);
    EXPECT_EQ(html.count(QStringLiteral("<tr>")), 3);
    EXPECT_EQ(html.count(QStringLiteral("<th>")), 5);
    EXPECT_EQ(html.count(QStringLiteral("<td>")), 10);
    EXPECT_TRUE(html.contains(QStringLiteral("<td>CTM-030 [INV]</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>2</td>")));

    QVector<QString> list;
    ASSERT_TRUE(widget.selectedProductList(list, true));
    EXPECT_EQ(list, (QVector<QString>{"1x&nbsp;CTM-030 [INV]", "2x&nbsp;CTM-090"}));
}

TEST_F(MtTable, SuctionLimitAboveTheProductsDisablesTheCounts)
{
    ASSERT_TRUE(widget.setPressureLimits(100e5, 120e5));
    QSortFilterProxyModel& proxy = widget.proxy();
    QColor red;
    ASSERT_TRUE(color_by_name(24, &red));
    for (const int column : {ProductTableModel::VARIABLE_SPEED, ProductTableModel::FIXED_SPEED}) {
        SCOPED_TRACE(column);
        const QModelIndex cell = proxy.index(viewRow(QStringLiteral("CTM-090")), column);
        EXPECT_EQ(cell.data().toString(), "N/A");
        EXPECT_FALSE(cell.flags().testFlag(Qt::ItemIsEditable));
        EXPECT_FALSE(cell.flags().testFlag(Qt::ItemIsEnabled));
        EXPECT_EQ(cell.data(Qt::ForegroundRole).value<QBrush>().color(), red);
        EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(),
                  "Maximum allowable suction pressure too high, 90.0 bar < 100.0 bar.");
        EXPECT_EQ(widget.tableView()->indexWidget(cell), nullptr);
    }
    // Ids given for products that fail the check select nothing.
    widget.setProductIds({1013});
    QVector<long> ids;
    EXPECT_FALSE(widget.getProductIds(ids));
}

TEST_F(MtTable, SummaryWarnsAsTheStageFillsUp)
{
    ASSERT_TRUE(widget.setPressureLimits(40e5, 120e5));
    const struct {
        int units;
        const char* validation;
    } cases[] = {{10, "error"}, {9, "warning"}, {8, "none"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        // One variable-speed unit and the rest fixed speed.
        QVector<long> ids{1003};
        for (int i = 1; i < c.units; ++i)
            ids.append(1013);
        EXPECT_TRUE(widget.setProductIds(ids));
        widget.updateLabels(false);
        EXPECT_EQ(summaryValidation(), c.validation);
    }
    widget.setProductIds({});
    widget.updateLabels(false);
    EXPECT_EQ(widget.findChild<QLabel*>(QStringLiteral("label_summary"))->text(), "No compressors selected.");
    EXPECT_EQ(summaryValidation(), "none");
}

TEST_F(MtTable, CapacityCheckAgainstTheDemand)
{
    ASSERT_TRUE(widget.setPressureLimits(40e5, 120e5));
    widget.setProductIds({1013, 1013});
    ASSERT_TRUE(widget.updateRatedValues());
    std::vector<std::pair<QtMsgType, QString>> messages;
    QObject::connect(&widget, &CompressorTableWidget::compressorSelectionMessage,
                     [&messages](WENLO::calc_types, QtMsgType level, QString text, QWidget*) {
                         messages.emplace_back(level, text);
                     });
    widget.setCapacityDemand(30e3, false);
    // A demand but no result yet.
    EXPECT_FALSE(widget.updateLabels());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.back().first, QtCriticalMsg);

    // Without all four limits no ratio is checked.
    widget.setDeliveredCapacity(20e3, false);
    widget.setAvailableCapacity(20e3, false);
    EXPECT_FALSE(widget.updateLabels());
    EXPECT_EQ(messages.size(), 1u);

    widget.setCapacityLowErrorLimit(0.8);
    widget.setCapacityLowWarningLimit(0.95);
    widget.setCapacityHighWarningLimit(1.5);
    widget.setCapacityHighErrorLimit(2.0);
    // Running at its maximum: the ratio is capacity over demand, 20 / 30.
    EXPECT_FALSE(widget.updateLabels());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.back().first, QtCriticalMsg);
    EXPECT_TRUE(messages.back().second.startsWith("Error: Capacity deficit detected"));

    widget.setAvailableCapacity(25e3, false);
    EXPECT_TRUE(widget.updateLabels());
    EXPECT_EQ(messages.size(), 2u);
    // With false the check never reports.
    widget.setAvailableCapacity(80e3, false);
    EXPECT_TRUE(widget.updateLabels(false));
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_FALSE(widget.updateLabels(true));
    EXPECT_TRUE(messages.back().second.startsWith("Error: Capacity surplus detected"));
}

TEST(CompressorTable, OwnCatalogueNamesAreEscapedAndStillPair)
{
    ServerCatalogue server(selection_test::own_catalogue_path());
    CompressorTableWidget widget(nullptr);
    widget.setStage(CSOLVER_STAGE_MT);
    widget.setUnitSystem(ORVEK::Units::SI);
    ASSERT_TRUE(widget.loadFamily(1, 0, MT_PRODUCT_TYPE_ID));
    ASSERT_TRUE(widget.setPressureLimits(40e5, 120e5));

    QuarryLib::ProductPair named;
    for (const QuarryLib::ProductPair& pair : widget.productPairs()) {
        if (pair.fixedSpeed.productId == 1001)
            named = pair;
    }
    EXPECT_EQ(named.variableSpeed.productId, 1003);
    EXPECT_EQ(named.modelName(), "CT<M&1");

    // A pressure limit text that is no number: NaN, recorded, the product still listed.
    std::vector<QuarryLib::Product> products;
    ASSERT_TRUE(server.client().listProducts(products, {10}, {}, {1}, {0}, {101}));
    const auto bad =
        std::find_if(products.begin(), products.end(), [](const QuarryLib::Product& p) { return p.productId == 1005; });
    ASSERT_NE(bad, products.end());
    EXPECT_TRUE(std::isnan(bad->lowSidePressureLimit_Pa));
    EXPECT_DOUBLE_EQ(bad->highSidePressureLimit_Pa, 1.3e7);
    EXPECT_EQ(server.client().errorText(), "Could not set pressure limits for 1005.");
    double min_Hz = 0.0;
    double max_Hz = 0.0;
    EXPECT_FALSE(server.client().getSpeedRange(1004, 0, min_Hz, max_Hz));
    EXPECT_TRUE(std::isnan(min_Hz) && std::isnan(max_Hz));

    // BADLIMIT has no suction limit and no variable-speed variant: neither
    // its NaN nor its empty slot takes part, the others decide.
    double suction = 0.0;
    double discharge = 0.0;
    EXPECT_TRUE(widget.pressureLimits(suction, discharge, false));
    EXPECT_DOUBLE_EQ(suction, 4.5e6);

    widget.setProductIds({1001, 1003});
    QString html;
    int rows = 0;
    int columns = 0;
    widget.productsTableHtml(html, rows, columns);
    EXPECT_TRUE(html.contains(QStringLiteral("<td>CT&lt;M&amp;1</td>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<td>CT&lt;M&amp;1 [INV]</td>")));
    EXPECT_FALSE(html.contains(QStringLiteral("CT<M")));
    QVector<QString> list;
    ASSERT_TRUE(widget.selectedProductList(list, true));
    EXPECT_EQ(list, (QVector<QString>{"1x&nbsp;CT&lt;M&amp;1 [INV]", "1x&nbsp;CT&lt;M&amp;1"}));
}

TEST(CompressorTable, UnregisteredServerLeavesTheTableEmpty)
{
    ServerCatalogue server("");
    comshim::test_hooks::set_server_registered(false);
    QuarryLib::selection_client = std::make_shared<QuarryLib::Wrapper>();
    CompressorTableWidget widget(nullptr);
    widget.setStage(CSOLVER_STAGE_MT);
    widget.show();
    EXPECT_FALSE(widget.loadFamily(1, 0, MT_PRODUCT_TYPE_ID));
    EXPECT_FALSE(widget.loadFamily(0, 0, MT_PRODUCT_TYPE_ID));
    EXPECT_TRUE(widget.findChild<QLabel*>(QStringLiteral("label_empty"))->isVisible());
    EXPECT_FALSE(widget.tableView()->isVisible());
    EXPECT_EQ(widget.model().rowCount(), 0);
}

TEST(CompressorTable, AllFamiliesOfAKindListEachProductOnce)
{
    // Families 1 and 2 share a base name: both queries return the same
    // products, and each product makes one entry. FX-MT36 Fixed and
    // FX-MT36 [INV] differ in their common name and stay apart; the second
    // power supply's FX-MT36 Fixed finds its slot taken.
    ServerCatalogue server(comshim::test_hooks::fixture_catalogue_path());
    CompressorTableWidget widget(nullptr);
    widget.setStage(CSOLVER_STAGE_MT);
    ASSERT_TRUE(widget.loadFamily(0, 0, MT_PRODUCT_TYPE_ID));
    QStringList names;
    for (const QuarryLib::ProductPair& pair : widget.productPairs())
        names << QString::fromStdString(pair.modelName());
    names.sort();
    EXPECT_EQ(names, (QStringList{"FX-MT36", "FX-MT36 Fixed", "FX-MT36 Step", "FX-MT36B", "FX-SEARCH"}));

    // A pair already in the table is not added again.
    const QuarryLib::ProductPair first = widget.productPairs().front();
    widget.addEntry(first);
    EXPECT_EQ(widget.model().rowCount(), 5);

    widget.resetModel();
    EXPECT_EQ(widget.model().rowCount(), 0);
    EXPECT_FALSE(widget.tableView()->isVisibleTo(&widget));
}

TEST(CompressorTable, CondensingUnitsGoToTheStageOfTheirSide)
{
    // The condensing-unit configuration: the LT table takes the units that
    // are not transcritical, the MT table the transcritical ones. The LT
    // units have no drive speed range: they are rated at their mains
    // frequency, where a speed search would leave them without a rating.
    ServerCatalogue server("");
    const struct {
        CSolverStage stage;
        long productType;
        QStringList names;
    } cases[] = {
        {CSOLVER_STAGE_LT, 105, {"ULT-030", "ULT-060", "ULT-090", "ULT-120"}},
        {CSOLVER_STAGE_MT, 104, {"UMT-045", "UMT-090", "UMT-180 Tandem", "UMT-250 Tandem"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        CompressorTableWidget widget(nullptr);
        widget.setStage(c.stage);
        ASSERT_TRUE(widget.loadFamily(0, 1, c.productType));
        QStringList names;
        for (const QuarryLib::ProductPair& pair : widget.productPairs()) {
            names << QString::fromStdString(pair.modelName());
            // A unit counts as variable speed; the 50 Hz supply's unit is kept.
            EXPECT_EQ(pair.fixedSpeed.productId, -1);
            EXPECT_EQ(pair.variableSpeed.powerSupplyId, 1);
        }
        names.sort();
        EXPECT_EQ(names, c.names);
    }

    // A unit's MT rating reports its rated discharge pressure.
    double capacity_W = 0.0;
    QuarryLib::OperatingConditions conditions;
    ASSERT_TRUE(server.client().rateProduct(7001, 1, 2, capacity_W, conditions));
    EXPECT_GT(capacity_W, 0.0);
    EXPECT_NEAR(conditions.dischargePressure, 9e6, 2e5);
}
