// The system drawing's compressor elements, from compressor tables filled
// from a catalogue with Tolvex, MT scroll and plain families.

#include "shell/SystemDiagramController.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/SelectionTestSupport.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ORVEK::Units;
using selection_test::ServerCatalogue;

namespace {

constexpr int kTolvexFamily = 1;
constexpr int kScrollFamily = 3;
constexpr int kPlainFamily = 4;
constexpr long kProductType = 101; // MT compressors; the catalogue lists every product under it
constexpr long kTolvexFixed = 1001;
constexpr long kTolvexVariable = 1003;
constexpr long kScroll = 3001;
constexpr long kPlain = 4001;

SvgElementId mt_scroll(int n)
{
    return SvgElementId(SVG_MT1_SCROLL + n - 1);
}
SvgElementId mt_scroll_qvi(int n)
{
    return SvgElementId(SVG_MT1_SCROLL_QVI + n - 1);
}

class CompressorIds : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.set_current_unit_system(METRIC);
        window.set_current_system_type(STANDARD_BOOSTER);
        ui.doubleSpinBox_capacity_ac->setValue(0.0);
    }

    //! Loads a family into a table and selects units, one id per unit.
    void select(CompressorTableWidget* table, int family, const std::vector<long>& units)
    {
        ASSERT_TRUE(table->loadFamily(family, 0, kProductType));
        // Enabled as the family menu leaves a table it has filled.
        table->setEnabled(true);
        // Only products within the system's pressure limits count as
        // selected: the main window gives the tables the form's limits,
        // which these products (45 and 130 bar gauge) must stay within.
        ui.doubleSpinBox_pmax_gas_cooler->setValueSI(120e5);
        ui.doubleSpinBox_pmax_mt_suction->setValueSI(40e5);
        ASSERT_TRUE(table->setSelectedProductIds(units));
    }

    SvgStringIds ids()
    {
        SvgStringIds list;
        controller.getCompressorIds(list);
        return list;
    }

    ServerCatalogue server{GLACIMO_SHELL_TEST_DATA "/diagram_selection_catalogue.json"};
    MainWindow window;
    Ui_MainWindow& ui = *window.ui;
    SystemDiagramController& controller = *window.diagramController;
};

} // namespace

TEST_F(CompressorIds, ThreeMtScrollsGetTheirInjectionOnlyInTavrinSystems)
{
    select(ui.widget_compressor_selection_mt, kScrollFamily, {kScroll, kScroll, kScroll});
    EXPECT_EQ(ids(), (SvgStringIds{mt_scroll(1), mt_scroll(2), mt_scroll(3)}));
    window.set_current_system_type(TAVRIN_QVI_ECO);
    EXPECT_EQ(ids(), (SvgStringIds{mt_scroll(1), mt_scroll_qvi(1), mt_scroll(2), mt_scroll_qvi(2), mt_scroll(3),
                                   mt_scroll_qvi(3)}));
}

TEST_F(CompressorIds, ASeventhMtUnitSwitchesNothingOn)
{
    select(ui.widget_compressor_selection_mt, kScrollFamily, std::vector<long>(7, kScroll));
    const SvgStringIds list = ids();
    ASSERT_EQ(list.size(), 6);
    EXPECT_EQ(list.back(), mt_scroll(6));
}

TEST_F(CompressorIds, UnitsOfNeitherTechnologyKeepThePositionsOfTheOthers)
{
    select(ui.widget_compressor_selection_mt, kPlainFamily, {kPlain, kPlain});
    EXPECT_TRUE(ids().isEmpty());
    select(ui.widget_compressor_selection_lt, kTolvexFamily, {kTolvexFixed, kTolvexFixed});
    EXPECT_EQ(ids(), (SvgStringIds{SVG_LT1_RECIP, SvgElementId(SVG_LT1_RECIP + 1)}));
}

TEST_F(CompressorIds, TheThirdTableDrawsAcUnitsButThePcInverter)
{
    select(ui.widget_compressor_selection_ac, kTolvexFamily, {kTolvexVariable, kTolvexFixed});
    // Without an AC load or parallel share the third table is not looked at.
    EXPECT_TRUE(ids().isEmpty());
    ui.doubleSpinBox_capacity_ac->setValue(10.0);
    EXPECT_EQ(ids(), (SvgStringIds{SVG_PC1_INV, SVG_AC1_RECIP, SVG_AC2_RECIP}));
    ui.doubleSpinBox_capacity_ac->setQuantity(VAPOUR_QUALITY);
    ui.doubleSpinBox_capacity_ac->setValue(0.3);
    EXPECT_EQ(ids(), (SvgStringIds{SVG_PC1_INV, SVG_PC1_RECIP, SVG_PC2_RECIP}));
    // A disabled table contributes nothing.
    ui.widget_compressor_selection_ac->setEnabled(false);
    EXPECT_TRUE(ids().isEmpty());
}
