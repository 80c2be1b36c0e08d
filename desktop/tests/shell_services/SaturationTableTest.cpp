// The R744 saturation table in each unit system, against the fluid library
// and the R744 file of the application folder.

#include "shell/services/SaturationTable.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/units/Quantity.h"
#include "platform/ApplicationFolder.h"
#include "vaprix/vaprix.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableWidget>

#include <cmath>

namespace {

using ORVEK::Units::unit_systems;

struct GridCase {
    unit_systems system;
    double step; //!< display degrees between rows
    const char* first_header;
    const char* pressure_header;
    const char* entropy_header;
};

class SaturationTable : public ::testing::TestWithParam<GridCase> {
protected:
    void SetUp() override
    {
        const std::string folder = glacimo::platform::applicationFolder() + "/VAPRIX_FLUIDS/";
        ASSERT_EQ(set_fluid_path(folder.c_str()), 0) << folder;
    }
};

TEST_P(SaturationTable, WholeDisplayDegreesUpToTheCriticalTemperature)
{
    const GridCase& c = GetParam();
    QTableWidget table;
    ASSERT_TRUE(update_saturation_table(&table, c.system));
    ASSERT_EQ(table.columnCount(), 8);
    EXPECT_FALSE(table.verticalHeader()->isVisible() && table.verticalHeader()->isVisibleTo(&table));
    EXPECT_EQ(table.horizontalHeaderItem(0)->text(), QString::fromUtf8(c.first_header));
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), QString::fromUtf8(c.pressure_header));
    EXPECT_EQ(table.horizontalHeaderItem(7)->text(), QString::fromUtf8(c.entropy_header));

    double pc = 0, Tc = 0, vc = 0, pMin = 0, pMax = 0, TMin = 0, TMax = 0, TMinDew = 0;
    ASSERT_TRUE(glacimo::desktop::fluid_limits("R744", pc, Tc, vc, pMin, pMax, TMin, TMax, TMinDew));
    const auto temperature = ORVEK::Units::make_quantity(c.system, ORVEK::Units::TEMPERATURE);
    const int rows = table.rowCount();
    ASSERT_GT(rows, 30);
    // Grid rows: whole display degrees, one step apart, from above the lowest
    // temperature to the critical one.
    for (int row = 0; row + 1 < rows; ++row) {
        const double shown = table.item(row, 0)->text().toDouble();
        SCOPED_TRACE(row);
        EXPECT_EQ(shown, std::round(shown));
        EXPECT_GE(shown, temperature->from_si(TMin) - 1e-9);
        if (row > 0) {
            EXPECT_NEAR(shown - table.item(row - 1, 0)->text().toDouble(), c.step, 1e-9);
        }
    }
    // The last row is the critical temperature itself, after a whole degree
    // at or below it.
    EXPECT_NEAR(table.item(rows - 1, 0)->text().toDouble(), temperature->from_si(Tc), 1e-4);
    EXPECT_LE(table.item(rows - 2, 0)->text().toDouble(), temperature->from_si(Tc));

    // Cells in the units of their headers: the pressure of the first row.
    const double T_K = temperature->to_si(table.item(0, 0)->text().toDouble());
    double p_Pa = NAN, s_Jkg = NAN, v_m3kg = NAN;
    ASSERT_EQ(p_D_T("R744", T_K, &p_Pa), 0);
    ASSERT_EQ(s_D_T("R744", T_K, &s_Jkg), 0);
    ASSERT_EQ(v_B_T("R744", T_K, &v_m3kg), 0);
    const auto pressure = ORVEK::Units::make_quantity(c.system, ORVEK::Units::PRESSURE);
    const auto entropy = ORVEK::Units::make_quantity(c.system, ORVEK::Units::SPECIFIC_ENTROPY);
    const auto density = ORVEK::Units::make_quantity(c.system, ORVEK::Units::DENSITY);
    EXPECT_NEAR(table.item(0, 1)->text().toDouble() / pressure->from_si(p_Pa), 1.0, 1e-5);
    EXPECT_NEAR(table.item(0, 7)->text().toDouble() / entropy->from_si(s_Jkg), 1.0, 1e-5);
    EXPECT_NEAR(table.item(0, 2)->text().toDouble() / density->from_si(1.0 / v_m3kg), 1.0, 1e-5);
    EXPECT_FALSE(table.item(0, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(table.item(0, 3)->flags() & Qt::ItemIsSelectable);
}

INSTANTIATE_TEST_SUITE_P(UnitSystems, SaturationTable,
                         ::testing::Values(GridCase{ORVEK::Units::METRIC, 1.0, "T [°C]", "p [bar]", "s, dew [kJ/kg/K]"},
                                           GridCase{ORVEK::Units::SI, 1.0, "T [K]", "p [Pa]", "s, dew [J/kg/K]"},
                                           GridCase{ORVEK::Units::IMPERIAL, 2.0, "T [°F]", "p [psia]",
                                                    "s, dew [kBTU/lb/°F]"}));

TEST(SaturationTableFailures, NullTableIsRefused)
{
    EXPECT_FALSE(update_saturation_table(nullptr, ORVEK::Units::METRIC));
}

} // namespace

namespace {

//! Without the R744 file the table keeps its headers, has no rows and the
//! user is told why. Run in a fresh process, where no fluid file was read yet.
void table_without_fluid_file()
{
    const std::string folder = ::testing::TempDir() + "/no_fluids/";
    set_fluid_path(folder.c_str());
    QTableWidget table;
    table.setRowCount(5);
    int warnings = 0;
    const bool filled =
        update_saturation_table(&table, ORVEK::Units::METRIC, [&warnings](const QString&) { ++warnings; });
    const bool headers = table.columnCount() == 8 && table.horizontalHeaderItem(0)->text() == QStringLiteral("T [°C]");
    std::exit(filled && headers && table.rowCount() == 0 && warnings == 1 ? 0 : 1);
}

TEST(SaturationTableFailuresDeathTest, WithoutTheFluidFileOnlyTheHeadersAndAWarning)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(table_without_fluid_file(), ::testing::ExitedWithCode(0), "");
}

} // namespace
