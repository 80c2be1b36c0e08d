// The gas-cooler control's trigger points as a user sets them, from the
// factory defaults of the economiser cycle with its compressors typed in:
// the subcritical control upper temperature limit typed equal to the
// transcritical control temperature limit under the injection systems' own
// law (the cycle's factory law, which ramps the high pressure between them)
// is refused when the design is asked for, before the solver is, with both
// fields named in the messages; under the traditional law the same inputs
// design.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QRadioButton>

#include <algorithm>

namespace {

using namespace window_driving;

class TriggerPoints : public DrivenWindowTest {};

TEST_F(TriggerPoints, EqualOnesAreRefusedUnderTheLawThatRampsBetweenThemAndDesignUnderTheTraditionalLaw)
{
    const DrivenConfiguration& economiser = driven_configurations()[2];
    ASSERT_EQ(economiser.cycle, TAVRIN_QVI_ECO);
    MainWindow& w = start(economiser.button, economiser.cycle);
    Ui_MainWindow& ui = *w.ui;
    for (const Pick& pick : economiser.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(ui.radioButton_ctrl_optCOP_tavrin->isChecked());
    type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_Tmax_sub,
               ui.doubleSpinBox_gas_cooler_Tmin->textFromValue(ui.doubleSpinBox_gas_cooler_Tmin->value()));
    ASSERT_EQ(ui.doubleSpinBox_gas_cooler_Tmax_sub->valueSI(), ui.doubleSpinBox_gas_cooler_Tmin->valueSI());

    EXPECT_FALSE(design_by_f5(w));
    EXPECT_FALSE(design_cancels->isEmpty());
    const QStringList said = message_texts(*ui.treeWidget_messages);
    const QString upper = ui.label_gas_cooler_Tmax_sub->text();
    const QString transcritical = ui.label_gas_cooler_Tmin->text();
    EXPECT_TRUE(std::any_of(said.cbegin(), said.cend(), [&](const QString& text) {
        return text.contains(upper) && text.contains(transcritical);
    })) << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(said.join(QLatin1Char('\n')).contains(QLatin1String("unexpected error")))
        << said.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(ui.doubleSpinBox_gas_cooler_Tmin->property("validation").toString(), QStringLiteral("error"));

    ui.radioButton_ctrl_optCOP->click();
    delay_ms(20);
    EXPECT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));
}

} // namespace
