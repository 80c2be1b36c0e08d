// The reactions of the input form: pressure and temperature limits, the
// gas-cooler outlet temperature, linked check boxes, control strategy.

#include "MainWindowFixture.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "shell/GasCoolerOutlet.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QCheckBox>

#include <algorithm>

TEST(GasCoolerOutlet, ApproachesBelowAndAboveTheTriggerPointsAndALineBetween)
{
    using glacimo::shell::gas_cooler_outlet_temperature_K;
    const double T1 = 288.15, T2 = 300.15, d_sub = 3.0, d_tc = 2.0;
    EXPECT_DOUBLE_EQ(gas_cooler_outlet_temperature_K(280.15, T1, T2, d_sub, d_tc), 283.15);
    EXPECT_DOUBLE_EQ(gas_cooler_outlet_temperature_K(T1, T1, T2, d_sub, d_tc), T1 + d_sub);
    EXPECT_DOUBLE_EQ(gas_cooler_outlet_temperature_K(310.15, T1, T2, d_sub, d_tc), 312.15);
    EXPECT_DOUBLE_EQ(gas_cooler_outlet_temperature_K((T1 + T2) / 2, T1, T2, d_sub, d_tc),
                     ((T1 + d_sub) + (T2 + d_tc)) / 2)
        << "halfway: the mean of both ends";
}

// Trigger points close together are named in a box, and each still bounds
// the other, so that the next entry cannot cross them.
TEST_F(MainWindowTest, TemperatureTriggersTooCloseShowOneBoxAndBoundEachOther)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    const double upper_K = ui.doubleSpinBox_gas_cooler_Tmax_sub->valueSI();
    ui.doubleSpinBox_gas_cooler_Tmin->setValueSI(upper_K + 1.0);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front(), QStringLiteral("Invalid Temperature Settings"));
    EXPECT_NEAR(ui.doubleSpinBox_gas_cooler_Tmin->minimumSI(), upper_K, 1e-9);
    EXPECT_NEAR(ui.doubleSpinBox_gas_cooler_Tmax_sub->maximumSI(), upper_K + 1.0, 1e-9);
    ui.doubleSpinBox_gas_cooler_Tmin->setValueSI(upper_K - 1.0);
    EXPECT_NEAR(ui.doubleSpinBox_gas_cooler_Tmin->valueSI(), upper_K, 1e-9) << "held at the subcritical limit";
}

TEST_F(MainWindowTest, FlashTankPressureStaysBelowTheCriticalPressure)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    // A flash-tank limit above the critical pressure with no margin left.
    ui.doubleSpinBox_pmax_flashtank_delta->setValueSI(0.0);
    ui.doubleSpinBox_pmax_flashtank->setValueSI(8.9e6);
    double pCrit = 0, TCrit = 0, v = 0, pMin = 0, pMax = 0, TMin = 0, TMax = 0, TMinDew = 0;
    ASSERT_TRUE(glacimo::desktop::fluid_limits("R744", pCrit, TCrit, v, pMin, pMax, TMin, TMax, TMinDew));
    EXPECT_LT(ui.doubleSpinBox_Pintermediate->maximumSI(), pCrit);
    EXPECT_GT(ui.doubleSpinBox_Pintermediate->maximumSI(), pCrit - 2e5);
    EXPECT_NEAR(ui.doubleSpinBox_Pintermediate->valueSI(), 40e5, 1.0);
    EXPECT_NEAR(ui.doubleSpinBox_Pintermediate->minimumSI(), 10e5, 1.0);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
}

TEST_F(MainWindowTest, AMarginThatLeavesTheFlashTankNoRangeHoldsItAtItsLowestPressure)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    // 45.9 bar less a 37 bar margin: 8.9 bar, below the lowest flash-tank
    // pressure of 10 bar. The two bounds once chased each other through the
    // value's change signal until the stack ran out.
    ui.doubleSpinBox_pmax_flashtank->setValueSI(45.9e5);
    ui.doubleSpinBox_pmax_flashtank_delta->setValueSI(37e5);
    QDoubleSpinBoxUnits& flash_tank = *ui.doubleSpinBox_Pintermediate;
    EXPECT_NEAR(flash_tank.minimumSI(), 10e5, 1.0);
    EXPECT_NEAR(flash_tank.maximumSI(), 10e5, 1.0);
    EXPECT_NEAR(flash_tank.valueSI(), 10e5, 1.0);
    // A margin of 2 bar opens the range again, up to 43.9 bar + 1 bar.
    ui.doubleSpinBox_pmax_flashtank_delta->setValueSI(2e5);
    EXPECT_NEAR(flash_tank.maximumSI(), 44.9e5, 1.0);
    EXPECT_NEAR(flash_tank.minimumSI(), 10e5, 1.0);
    flash_tank.setValueSI(30e5);
    EXPECT_NEAR(flash_tank.valueSI(), 30e5, 1.0);
}

TEST_F(MainWindowTest, UncheckingTheMtSuctionLimitCopiesTheFlashTankLimit)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    ui.checkBox_mt_suction->setChecked(true);
    EXPECT_TRUE(ui.doubleSpinBox_pmax_mt_suction->isEnabled());
    ui.doubleSpinBox_pmax_mt_suction->setValueSI(3.0e6);
    ui.checkBox_mt_suction->setChecked(false);
    EXPECT_FALSE(ui.doubleSpinBox_pmax_mt_suction->isEnabled());
    // The copy keeps to the suction field's own maximum, the flash-tank limit
    // less its safety margin.
    EXPECT_NEAR(ui.doubleSpinBox_pmax_mt_suction->valueSI(),
                std::min(ui.doubleSpinBox_pmax_flashtank->valueSI(), ui.doubleSpinBox_pmax_mt_suction->maximumSI()),
                1.0);
    EXPECT_GT(ui.doubleSpinBox_pmax_mt_suction->valueSI(), 3.0e6);
}

TEST_F(MainWindowTest, ManualHighPressureEnablesTheFixedPressure)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(STANDARD_BOOSTER);
    EXPECT_FALSE(ui.doubleSpinBox_gas_cooler_p_fixed->isEnabled());
    EXPECT_EQ(ui.doubleSpinBox_gas_cooler_p_fixed->toolTip(),
              QStringLiteral("Element is disabled due to the selected control strategy."));
    ui.radioButton_ctrl_manHighP->click();
    EXPECT_TRUE(ui.doubleSpinBox_gas_cooler_p_fixed->isEnabled());
    EXPECT_TRUE(ui.doubleSpinBox_gas_cooler_p_fixed->toolTip().isEmpty());
}

// The third stage's capacity field holds the AC capacity or, with parallel
// compression, the parallel compressors' share: each with its own range,
// whichever configuration came before.
TEST_F(MainWindowTest, TheParallelShareTakesZeroToOneHundredPercentAndTheAcCapacityItsOwnRange)
{
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    QDoubleSpinBoxUnits& field = *ui.doubleSpinBox_capacity_ac;
    for (const CSolverCycle cycle : {BOOSTER_PARALLEL, STANDARD_BOOSTER, BOOSTER_PARALLEL, TAVRIN_QVI_ECO}) {
        SCOPED_TRACE(static_cast<int>(cycle));
        ui.page_welcome->select_system_type(cycle);
        if (cycle == BOOSTER_PARALLEL) {
            EXPECT_DOUBLE_EQ(field.minimumSI(), 0.0);
            EXPECT_DOUBLE_EQ(field.maximumSI(), 1.0);
            EXPECT_DOUBLE_EQ(field.maximum(), 100.0) << "percent";
            EXPECT_DOUBLE_EQ(field.valueSI(), 1.0);
            field.setValueSI(2.5);
            EXPECT_DOUBLE_EQ(field.valueSI(), 1.0) << "250 % is no share";
        } else {
            EXPECT_DOUBLE_EQ(field.minimumSI(), 0.0);
            EXPECT_NEAR(field.maximumSI(), 9999e3, 1e-6);
            EXPECT_DOUBLE_EQ(field.maximum(), 9999.0) << "kW";
            EXPECT_DOUBLE_EQ(field.valueSI(), 0.0);
        }
    }
}

// The injection systems' own control law ramps the high pressure from the
// subcritical control upper temperature limit to the transcritical control
// temperature limit: set equal under it, the two fields are named in the
// form's box. Under the other laws the box keeps its general text.
TEST_F(MainWindowTest, EqualTriggerPointsAreNamedUnderTheLawThatNeedsThemApart)
{
    QStringList texts;
    glacimo::shell::set_message_box_hook([&](glacimo::shell::BoxKind, const QString& title, const QString& text) {
        boxes << title;
        texts << text;
        return true;
    });
    MainWindow& w = build();
    Ui_MainWindow& ui = *w.ui;
    ui.page_welcome->select_system_type(TAVRIN_QVI_ECO);
    ASSERT_TRUE(ui.radioButton_ctrl_optCOP_tavrin->isChecked()) << "the factory law of the economiser";
    const QString upper = ui.label_gas_cooler_Tmax_sub->text();
    const QString transcritical = ui.label_gas_cooler_Tmin->text();
    boxes.clear();
    ui.doubleSpinBox_gas_cooler_Tmax_sub->setValueSI(ui.doubleSpinBox_gas_cooler_Tmin->valueSI());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes.front(), QStringLiteral("Invalid Temperature Settings"));
    EXPECT_TRUE(texts.front().contains(upper) && texts.front().contains(transcritical)) << texts.front().toStdString();

    // The general law works with equal trigger points: the box says only
    // that they are close.
    ui.radioButton_ctrl_optCOP->click();
    const double equal_K = ui.doubleSpinBox_gas_cooler_Tmin->valueSI();
    ui.doubleSpinBox_gas_cooler_Tmax_sub->setValueSI(equal_K - 1.0);
    texts.clear();
    ui.doubleSpinBox_gas_cooler_Tmax_sub->setValueSI(equal_K);
    ASSERT_EQ(texts.size(), 1);
    EXPECT_FALSE(texts.front().contains(upper)) << texts.front().toStdString();
}
