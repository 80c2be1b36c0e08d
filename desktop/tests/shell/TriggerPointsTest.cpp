// The gas-cooler control's trigger points as a user sets them, from the
// factory defaults of each configuration whose factory law (the injection
// systems' own law, which ramps the high pressure up from the subcritical
// control upper temperature limit to the transcritical control temperature
// limit) needs them apart: the economiser and the flash tank, with their
// compressors typed in.
//
// Typed equal, the two are refused when the design is asked for, before the
// solver is, with both fields and the order they must keep named in the
// messages; under the traditional law the same inputs design. After the
// refused pair each field bounds the other again: a transcritical limit
// typed below the subcritical one is not taken, and a pair typed in order
// designs. A project file whose trigger points are crossed is named on
// opening, by the fields' labels, and leaves the pair in order.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtCore/QSettings>
#include <QtWidgets/QRadioButton>

#include <algorithm>

namespace {

using namespace window_driving;

//! The configurations whose factory law needs the trigger points apart.
const DrivenConfiguration& configuration(CSolverCycle cycle)
{
    const auto& all = driven_configurations();
    return *std::find_if(all.cbegin(), all.cend(), [cycle](const DrivenConfiguration& c) { return c.cycle == cycle; });
}

class TriggerPoints : public FileDialogWindowTest, public ::testing::WithParamInterface<CSolverCycle> {
protected:
    void SetUp() override
    {
        FileDialogWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        glacimo::shell::set_message_box_hook(
            [this](glacimo::shell::BoxKind, const QString& title, const QString& text) {
                boxes << title;
                box_texts << text;
                return true;
            });
    }

    //! From the factory defaults: the configuration with its compressors
    //! typed in, under its factory law.
    MainWindow& start_typed()
    {
        const DrivenConfiguration& c = configuration(GetParam());
        MainWindow& w = start(c.button, c.cycle);
        for (const Pick& pick : c.picks) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        EXPECT_TRUE(w.ui->radioButton_ctrl_optCOP_tavrin->isChecked()) << "the factory law";
        return w;
    }

    //! Whether one of `texts` names both trigger points by their labels.
    static bool names_both(const MainWindow& w, const QStringList& texts)
    {
        const QString upper = w.ui->label_gas_cooler_Tmax_sub->text();
        const QString transcritical = w.ui->label_gas_cooler_Tmin->text();
        return std::any_of(texts.cbegin(), texts.cend(),
                           [&](const QString& text) { return text.contains(upper) && text.contains(transcritical); });
    }

    //! The order the two must keep, as the refusal says it.
    static QString order(const MainWindow& w)
    {
        return QStringLiteral("\"%1\" must lie above \"%2\".")
            .arg(w.ui->label_gas_cooler_Tmin->text(), w.ui->label_gas_cooler_Tmax_sub->text());
    }

    //! The subcritical limit typed equal to the transcritical one: the box
    //! names both, and so does the refusal of F5.
    void refuse_equal(MainWindow& w)
    {
        Ui_MainWindow& ui = *w.ui;
        box_texts.clear();
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_Tmax_sub,
                   ui.doubleSpinBox_gas_cooler_Tmin->textFromValue(ui.doubleSpinBox_gas_cooler_Tmin->value()));
        ASSERT_EQ(ui.doubleSpinBox_gas_cooler_Tmax_sub->valueSI(), ui.doubleSpinBox_gas_cooler_Tmin->valueSI());
        EXPECT_TRUE(names_both(w, box_texts)) << box_texts.join(QLatin1Char('\n')).toStdString();

        EXPECT_FALSE(design_by_f5(w));
        EXPECT_FALSE(design_cancels->isEmpty());
        const QStringList said = message_texts(*ui.treeWidget_messages);
        const std::string all = said.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(names_both(w, said)) << all;
        EXPECT_FALSE(said.filter(order(w)).isEmpty()) << all;
        EXPECT_FALSE(said.join(QLatin1Char('\n')).contains(QLatin1String("unexpected error"))) << all;
        EXPECT_EQ(ui.doubleSpinBox_gas_cooler_Tmin->property("validation").toString(), QStringLiteral("error"));
    }

    QStringList box_texts;
};

TEST_P(TriggerPoints, EqualOnesAreRefusedUnderTheLawThatRampsBetweenThemAndDesignUnderTheTraditionalLaw)
{
    MainWindow& w = start_typed();
    ASSERT_FALSE(HasFatalFailure());
    refuse_equal(w);
    ASSERT_FALSE(HasFatalFailure());

    Ui_MainWindow& ui = *w.ui;
    ui.radioButton_ctrl_optCOP->click();
    delay_ms(20);
    EXPECT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));
}

// As it was seen: 29 °C typed into the subcritical limit against 29 °C,
// refused, then 27 °C typed into the transcritical limit, which its least
// value, left at the subcritical limit before (26 °C), took.
TEST_P(TriggerPoints, AfterARefusedPairEachBoundsTheOtherAndAPairTypedInOrderDesigns)
{
    MainWindow& w = start_typed();
    ASSERT_FALSE(HasFatalFailure());
    Ui_MainWindow& ui = *w.ui;
    QDoubleSpinBoxUnits& upper = *ui.doubleSpinBox_gas_cooler_Tmax_sub;
    QDoubleSpinBoxUnits& transcritical = *ui.doubleSpinBox_gas_cooler_Tmin;
    refuse_equal(w);
    ASSERT_FALSE(HasFatalFailure());
    const double equal_K = transcritical.valueSI();
    EXPECT_NEAR(transcritical.minimumSI(), equal_K, 1e-9);
    EXPECT_NEAR(upper.maximumSI(), equal_K, 1e-9);

    // 2 K below: the field keeps its value, and no box calls the pair close.
    box_texts.clear();
    const QString below = transcritical.textFromValue(transcritical.value() - 2.0);
    keep_active(w);
    transcritical.setFocus();
    transcritical.selectAll();
    QTest::keyClicks(&transcritical, below);
    QTest::keyClick(&transcritical, Qt::Key_Tab);
    delay_ms(20);
    EXPECT_NEAR(transcritical.valueSI(), equal_K, 1e-9) << below.toStdString() << " was taken";
    EXPECT_GE(transcritical.valueSI(), upper.valueSI());
    EXPECT_EQ(box_texts.filter(QStringLiteral("very close")), QStringList());
    EXPECT_FALSE(design_by_f5(w));

    // The subcritical limit typed 2 K lower: in order, the pair designs.
    type_value(w, ui.tab_advanced_input, &upper, upper.textFromValue(upper.value() - 2.0));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_NEAR(transcritical.valueSI() - upper.valueSI(), 2.0, 1e-9);
    EXPECT_NEAR(transcritical.minimumSI(), upper.valueSI(), 1e-9);
    EXPECT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
}

// A project whose subcritical limit (30 °C) stands above its transcritical
// limit (16 °C): named on opening by both labels, the pair left in order.
TEST_P(TriggerPoints, CrossedOnesInAProjectAreNamedOnOpeningAndTheFormKeepsThemInOrder)
{
    MainWindow& w = start_typed();
    ASSERT_FALSE(HasFatalFailure());
    Ui_MainWindow& ui = *w.ui;
    const QString path = save_as(w, QStringLiteral("crossed.wenlo"));
    delay_ms(20);
    {
        QSettings file(path, QSettings::IniFormat);
        ASSERT_EQ(file.value(QStringLiteral("Header/unit_system")).toString(), QStringLiteral("METRIC"));
        file.setValue(QStringLiteral("tab_advanced_input/doubleSpinBox_gas_cooler_Tmax_sub"), 30.0);
        file.setValue(QStringLiteral("tab_advanced_input/doubleSpinBox_gas_cooler_Tmin"), 16.0);
    }
    w.utilities->resetMessages();
    open(w, QStringLiteral("crossed.wenlo"));
    delay_ms(50);
    ASSERT_EQ(w.current_system_type(), GetParam());
    const QStringList said = message_texts(*ui.treeWidget_messages).filter(QStringLiteral("cannot be used"));
    ASSERT_EQ(said.size(), 1) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(names_both(w, said)) << said[0].toStdString();
    EXPECT_LT(ui.doubleSpinBox_gas_cooler_Tmax_sub->valueSI(), ui.doubleSpinBox_gas_cooler_Tmin->valueSI());
    EXPECT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(LawThatNeedsThemApart, TriggerPoints, ::testing::Values(TAVRIN_QVI_ECO, TAVRIN_QVI_FLASHTANK),
                         [](const ::testing::TestParamInfo<CSolverCycle>& info) {
                             return std::string(configuration(info.param).name);
                         });

} // namespace
