// The form's solver record: the high-pressure control of each control
// strategy, the gauge limits as absolute pressures, the speeds in 1/s.

#include "CalculatorFixture.h"

#include "calculation/CompressorTableWidget.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

namespace {

using namespace calculation_test;
namespace gd = glacimo::desktop;

// Each test sets widgets of the real form, then reads back the record that get_cycle_settings
// builds from them; no calculation is requested. settings() is the one way in and fills a new
// record at each call, so a test can change one widget and ask again in the same window. Widgets
// are set in SI units, and the differing values put into related widgets show which of them a
// field was taken from. The last test also reads the fixture's message list, which it clears
// between its phases because get_cycle_settings may add to it.
class CycleSettingsTest : public CalculatorFixture {
protected:
    // A non-void function cannot use ASSERT_EQ, so a failed status marks the test as failed but
    // the record is still returned and compared.
    gd::CSolverCycleInputs settings()
    {
        gd::CSolverCycleInputs record;
        EXPECT_EQ(calculator->get_cycle_settings(record), CSOLVER_SUCCESS);
        return record;
    }
};

// One row of the strategy table. The button is a pointer to member, so a row names it and the test
// applies it to its own ui.
struct ControlCase {
    const char* name;
    bool unit_conditions; //!< the condensing unit's group shown
    QRadioButton* Ui_MainWindow::*button;
    bool pressure_enabled;
    double PgcFixed; //!< NaN: the label's pressure
};

TEST_F(CycleSettingsTest, HighPressureControlOfEachStrategy)
{
    // The two pressures differ so that PgcFixed shows its source: 9.0e6 is the spin box, 8.5e6 the
    // label.
    ui.doubleSpinBox_gas_cooler_p_fixed->setValueSI(9.0e6);
    ui.label_gas_cooler_p_fixed->setValueSI(8.5e6);
    // The optimum strategies give negative markers instead of pressures. The manual one gives the
    // spin box's value only while that box is enabled, else 0. The last row keeps the maximum
    // capacity button, yet expects 0 and not 8.5e6, because the shown group overrides the button.
    const ControlCase cases[] = {
        {"traditional optimum COP", false, &Ui_MainWindow::radioButton_ctrl_optCOP, true, -2.0},
        {"optimum COP with Tavrin", false, &Ui_MainWindow::radioButton_ctrl_optCOP_tavrin, true, -1.0},
        {"manual, pressure disabled", false, &Ui_MainWindow::radioButton_ctrl_manHighP, false, 0.0},
        {"manual", false, &Ui_MainWindow::radioButton_ctrl_manHighP, true, 9.0e6},
        {"maximum capacity", false, &Ui_MainWindow::radioButton_ctrl_maxCap, true, 8.5e6},
        {"condensing unit, any button", true, &Ui_MainWindow::radioButton_ctrl_maxCap, true, 0.0},
    };
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one window, so each sets the group, the button and the enabling again;
        // otherwise the box disabled in the third row would stay so in the fourth.
        ui.groupbox_cu_cond->setVisible(c.unit_conditions);
        (ui.*c.button)->setChecked(true);
        ui.doubleSpinBox_gas_cooler_p_fixed->setEnabled(c.pressure_enabled);
        const gd::CSolverCycleInputs record = settings();
        EXPECT_NEAR(record.PgcFixed, c.PgcFixed, 1e-6);
        const bool maximum_capacity = !c.unit_conditions && c.button == &Ui_MainWindow::radioButton_ctrl_maxCap;
        // Comparing two booleans checks both directions: the three fields must be -1 at maximum
        // capacity and must not be -1 under any other strategy.
        EXPECT_EQ(record.QeReqMT == -1.0, maximum_capacity);
        EXPECT_EQ(record.QeReqIT == -1.0, maximum_capacity);
        EXPECT_EQ(record.Tamb == -1.0, maximum_capacity);
        EXPECT_EQ(record.EtaSubcooler, 0.0);
    }
}

TEST_F(CycleSettingsTest, GaugeLimitsBecomeAbsoluteAndSpeedsPerSecond)
{
    ui.doubleSpinBox_pmax_flashtank->setValueSI(70.0e5);
    ui.doubleSpinBox_pmax_flashtank_delta->setValueSI(7.0e5);
    ui.doubleSpinBox_cu_special_comp_speed_lt->setValueSI(3000.0);
    ui.checkBox_cu_special_mt_use_fixed_speed->setChecked(false);
    const gd::CSolverCycleInputs record = settings();
    // 70e5 less the 7e5 margin is 63e5 Pa gauge, and 1e5 for the atmosphere makes 64e5 Pa
    // absolute.
    EXPECT_NEAR(record.PMaxReceiver, 6400000.0, 1e-6);
    // 3000 per minute divided by 60 is 50 per second.
    EXPECT_NEAR(record.CU_VarSpeedLt, 50.0, 1e-12);
    EXPECT_EQ(record.CU_FixedSpeedMt, 0);
    EXPECT_NEAR(record.TeMT, ui.doubleSpinBox_Tevap_mt->valueSI(), 1e-12);
}

TEST_F(CycleSettingsTest, HeatReclaimFollowsItsInputAndTheUnitConditions)
{
    // Both start disabled; their check boxes switch them on.
    ui.doubleSpinBox_heat_reclaim->setEnabled(true);
    ui.doubleSpinBox_cu_special_heat_reclaim->setEnabled(true);
    ui.doubleSpinBox_heat_reclaim->setValueSI(320.0);
    ui.doubleSpinBox_cu_special_heat_reclaim->setValueSI(330.0);
    ui.groupbox_cu_cond->setVisible(false);
    EXPECT_NEAR(settings().TMtHrOut, 320.0, 1e-9);
    ui.doubleSpinBox_heat_reclaim->setEnabled(false);
    // The disabled box still holds 320 K; its enabling alone decides between that value and 0.
    EXPECT_EQ(settings().TMtHrOut, 0.0);
    ui.groupbox_cu_cond->setVisible(true);
    // The ordinary box is still disabled here, so 330 K can only come from the condensing unit's
    // own box.
    EXPECT_NEAR(settings().TMtHrOut, 330.0, 1e-9);
    ui.doubleSpinBox_cu_special_heat_reclaim->setEnabled(false);
    EXPECT_EQ(settings().TMtHrOut, 0.0);
}

} // namespace

namespace {

// MT compressors whose envelopes allow at most 120 bar at -5 °C lower the
// form's 122.5 bar (135 bar gauge less 13.5 bar, absolute) under optimum-COP
// control, with one notice; a manual pressure keeps the form's limit, and
// the maximum capacity runs at the lowered limit, with the same notice.
TEST_F(CycleSettingsTest, SelectedCompressorsTightenTheGasCoolerLimit)
{
    ui.groupbox_cu_cond->setVisible(false);
    ui.radioButton_ctrl_optCOP->setChecked(true);
    ui.doubleSpinBox_Tevap_mt->setValueSI(268.15);
    ui.doubleSpinBox_capacity_mt->setValueSI(50000.0);
    // CTM-030 (variable speed 1003) and CTM-090 (fixed speed 1013).
    add_rows(ui.widget_compressor_selection_mt, {{1001, 1003}, {1013, 1015}});
    // 1013 is chosen twice, as two equal compressors of one stage, and the stage must still give a
    // single notice.
    ui.widget_compressor_selection_mt->setSelectedProductIds({1003, 1013, 1013});
    const double form_limit_Pa = 135.0e5 - 13.5e5 + 1.0e5;

    gd::CSolverCycleInputs record = settings();
    EXPECT_NEAR(record.PMaxGasCooler, 1.2e7, 1e-3);
    // Fatal on a wrong count, since the lines below index the first message.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].level, QtInfoMsg);
    EXPECT_EQ(messages[0].type, WENLO::CYCLE_CALCULATION);
    EXPECT_TRUE(
        messages[0].text.startsWith(QStringLiteral("MT stage: The maximum gas cooler pressure has been decreased to ")))
        << messages[0].text.toStdString();

    messages.clear();
    ui.radioButton_ctrl_manHighP->setChecked(true);
    record = settings();
    EXPECT_NEAR(record.PMaxGasCooler, form_limit_Pa, 1e-3);
    EXPECT_TRUE(messages.empty());

    messages.clear();
    ui.radioButton_ctrl_maxCap->setChecked(true);
    // The label is set to 12.25 MPa, above the 12 MPa the compressors allow, so a PgcFixed of
    // 1.2e7 proves that the label's pressure is capped and not just copied.
    ui.label_gas_cooler_p_fixed->setValueSI(form_limit_Pa);
    record = settings();
    EXPECT_NEAR(record.PgcFixed, 1.2e7, 1e-3);
    EXPECT_NEAR(record.PMaxGasCooler, 1.2e7, 1e-3);
    EXPECT_EQ(messages.size(), 1u);
}

} // namespace
