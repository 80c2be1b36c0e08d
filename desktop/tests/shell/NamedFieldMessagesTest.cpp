// Messages that name the inputs as the form shows them, in English and in
// German, from the factory defaults: values of a project file and of the
// settings restored at start that the form cannot take are named by their
// fields' captions (never by the keys the files store them under), and a
// share the file does not give takes the share's own default; a pressure
// limit less its safety margin, and the manual high pressure, are kept above
// the MT evaporating pressure, the fields a bound moved named; and the
// pressures the solver would refuse as "pressure levels in system incorrect"
// are named by their fields before it is asked.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "pages/WelcomeWidget.h"
#include "shell/PressureLevels.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtCore/QSettings>
#include <QtWidgets/QRadioButton>

#include <algorithm>
#include <string>

namespace {

using namespace window_driving;

//! A caption as a message quotes it.
QString quoted(const QLabel* label)
{
    return QLatin1Char('"') + label->text() + QLatin1Char('"');
}

class NamedFieldMessages : public FileDialogWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    //! From the factory defaults in the language of the row: the booster
    //! with parallel compression.
    MainWindow& start_booster_parallel()
    {
        MainWindow& w = start_shown();
        choose_language(w, GetParam());
        choose_configuration(w, "toolButton_boosterparallel", BOOSTER_PARALLEL);
        return w;
    }

    QStringList messages() const { return message_texts(*window->ui->treeWidget_messages); }
    std::string all_messages() const { return messages().join(QLatin1Char('\n')).toStdString(); }

    //! The message that holds `part`; empty when none does.
    QString message_with(const QString& part) const
    {
        const QStringList found = messages().filter(part);
        return found.isEmpty() ? QString() : found.front();
    }
};

// A share of 250 % and a discharge limit of 100 °C (the field takes
// 115-150 °C) in a project: named by the captions the form shows.
TEST_P(NamedFieldMessages, ValuesOfAProjectThatCannotBeUsedAreNamedByTheirCaptions)
{
    MainWindow& w = start_booster_parallel();
    ASSERT_FALSE(HasFatalFailure());
    Ui_MainWindow& ui = *w.ui;
    const QString path = save_as(w, QStringLiteral("values.wenlo"));
    {
        QSettings file(path, QSettings::IniFormat);
        ASSERT_TRUE(file.contains(QStringLiteral("tab_basic_input/doubleSpinBox_capacity_ac")));
        file.setValue(QStringLiteral("tab_basic_input/doubleSpinBox_capacity_ac"), 250);
        file.setValue(QStringLiteral("tab_advanced_input/doubleSpinBox_TDiscMax"), 100);
    }
    w.utilities->resetMessages();
    open(w, QStringLiteral("values.wenlo"));
    delay_ms(50);
    const QString said = message_with(path);
    ASSERT_FALSE(said.isEmpty()) << all_messages();
    EXPECT_TRUE(said.contains(quoted(ui.label_capacity_ac))) << said.toStdString();
    EXPECT_TRUE(said.contains(quoted(ui.label_TDiscMax))) << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("doubleSpinBox"))) << said.toStdString();
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_capacity_ac->valueSI(), 1.0);
    EXPECT_NEAR(ui.doubleSpinBox_TDiscMax->valueSI(), 273.15 + 135.0, 1e-9);
}

// The settings of the last session with a share of -5 % and a discharge
// limit of 100 °C: the window starts with the factory values and says so.
TEST_P(NamedFieldMessages, ValuesOfTheLastSessionThatCannotBeUsedAreNamedAtStart)
{
    {
        MainWindow& w = start_booster_parallel();
        ASSERT_FALSE(HasFatalFailure());
        w.close();
        window.reset();
    }
    {
        QSettings file(user_file("_proj"), QSettings::IniFormat);
        ASSERT_TRUE(file.contains(QStringLiteral("tab_basic_input/doubleSpinBox_capacity_ac")));
        file.setValue(QStringLiteral("tab_basic_input/doubleSpinBox_capacity_ac"), -5);
        file.setValue(QStringLiteral("tab_advanced_input/doubleSpinBox_TDiscMax"), 100);
    }
    MainWindow& w = start_shown();
    Ui_MainWindow& ui = *w.ui;
    ASSERT_EQ(w.current_language(), QLatin1String(GetParam()));
    ASSERT_EQ(w.current_system_type(), BOOSTER_PARALLEL);
    const QString said = message_with(quoted(ui.label_capacity_ac));
    ASSERT_FALSE(said.isEmpty()) << all_messages();
    EXPECT_TRUE(said.contains(quoted(ui.label_TDiscMax))) << said.toStdString();
    EXPECT_DOUBLE_EQ(ui.doubleSpinBox_capacity_ac->valueSI(), 1.0);
    EXPECT_NEAR(ui.doubleSpinBox_TDiscMax->valueSI(), 273.15 + 135.0, 1e-9);
}

// A copy of a project cut behind its header, and one cut in half, opened
// over the booster with parallel compression: the share the file does not
// give is the share's own default, 100 %.
TEST_P(NamedFieldMessages, AShareTheFileDoesNotGiveTakesItsOwnDefault)
{
    MainWindow& w = start_booster_parallel();
    ASSERT_FALSE(HasFatalFailure());
    Ui_MainWindow& ui = *w.ui;
    QFile whole(save_as(w, QStringLiteral("whole.wenlo")));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray bytes = whole.readAll();
    const int header_end = bytes.indexOf("\n[", bytes.indexOf("[Header]")) + 1;
    ASSERT_GT(header_end, 0);
    const int share = bytes.indexOf("doubleSpinBox_capacity_ac=");
    ASSERT_GT(share, header_end);
    const struct {
        const char* name;
        int length;
    } cuts[] = {{"cut behind its header", header_end}, {"cut before the share", share}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut.name);
        choose_from_menu(w, "BOOSTER_PARALLEL", BOOSTER_PARALLEL);
        ASSERT_FALSE(HasFatalFailure());
        ui.doubleSpinBox_capacity_ac->setValueSI(0.5);
        QFile file(files.filePath(QStringLiteral("cut.wenlo")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.left(cut.length));
        file.close();
        open(w, QStringLiteral("cut.wenlo"));
        delay_ms(50);
        if (w.current_system_type() != BOOSTER_PARALLEL)
            choose_configuration(w, "toolButton_boosterparallel", BOOSTER_PARALLEL);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_DOUBLE_EQ(ui.doubleSpinBox_capacity_ac->valueSI(), 1.0)
            << ui.doubleSpinBox_capacity_ac->text().toStdString();
    }
}

// In the flash-tank configuration with the flash tank's margin typed 0:
// 20 bar typed into its limit lies below the MT evaporating pressure and is
// not taken. The MT evaporator temperature typed up to 5 °C then lowers the
// margins no limit leaves room for, naming the fields, and the design runs.
TEST_P(NamedFieldMessages, PressureLimitsLessTheirMarginsStayAboveTheMtEvaporatingPressure)
{
    MainWindow& w = start_shown();
    choose_language(w, GetParam());
    const DrivenConfiguration& flash_tank = driven_configurations()[3];
    ASSERT_EQ(flash_tank.cycle, TAVRIN_QVI_FLASHTANK);
    choose_configuration(w, flash_tank.button, flash_tank.cycle);
    ASSERT_FALSE(HasFatalFailure());
    on_compressor_page(w);
    for (const Pick& pick : flash_tank.picks) {
        type_units(w, pick);
        ASSERT_FALSE(HasFatalFailure());
    }
    Ui_MainWindow& ui = *w.ui;
    QDoubleSpinBoxUnits& limit = *ui.doubleSpinBox_pmax_flashtank;
    QDoubleSpinBoxUnits& margin = *ui.doubleSpinBox_pmax_flashtank_delta;
    type_value(w, ui.tab_advanced_input, &margin, typed("0"));
    ASSERT_FALSE(HasFatalFailure());
    const double evaporating_Pa = glacimo::desktop::dew_pressure("R744", ui.doubleSpinBox_Tevap_mt->valueSI());
    ASSERT_GT(evaporating_Pa, 20e5 + 1e5);
    // Gauge pressures: the atmosphere lies between them and the plant's.
    EXPECT_GT(limit.minimumSI() + 1e5, evaporating_Pa);
    keep_active(w);
    limit.setFocus();
    limit.selectAll();
    QTest::keyClicks(&limit, typed("20"));
    QTest::keyClick(&limit, Qt::Key_Tab);
    delay_ms(20);
    EXPECT_GT(limit.valueSI() - margin.valueSI() + 1e5, evaporating_Pa) << limit.text().toStdString();
    EXPECT_GT(ui.doubleSpinBox_gas_cooler_p_fixed->minimumSI(), evaporating_Pa);
    // The gas cooler's limit at its least, 73 bar: its margin offers no more
    // than leaves the limit above the evaporating pressure.
    type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_pmax_gas_cooler, typed("73"));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GT(ui.doubleSpinBox_pmax_gas_cooler->valueSI() - ui.doubleSpinBox_pmax_gas_cooler_delta->maximumSI() + 1e5,
              evaporating_Pa);

    // 40 bar less 7 bar against 5 °C (39.7 bar): the margin gives way.
    type_value(w, ui.tab_advanced_input, &margin, typed("7"));
    type_value(w, ui.tab_advanced_input, &limit, typed("40"));
    ASSERT_FALSE(HasFatalFailure());
    w.utilities->resetMessages();
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tevap_mt, typed("5"));
    ASSERT_FALSE(HasFatalFailure());
    const double raised_Pa = glacimo::desktop::dew_pressure("R744", ui.doubleSpinBox_Tevap_mt->valueSI());
    EXPECT_GT(limit.valueSI() - margin.valueSI() + 1e5, raised_Pa);
    EXPECT_LT(margin.valueSI(), 7e5);
    const QString said = message_with(quoted(ui.label_pmax_flashtank_delta));
    ASSERT_FALSE(said.isEmpty()) << all_messages();
    EXPECT_TRUE(said.contains(quoted(ui.label_pmax_flashtank))) << said.toStdString();
    EXPECT_TRUE(said.contains(quoted(ui.label_Tevap_mt))) << said.toStdString();
    design_by_f5(w);
    EXPECT_FALSE(messages().join(QLatin1Char('\n')).contains(QLatin1String("Error 10"))) << all_messages();
}

INSTANTIATE_TEST_SUITE_P(Languages, NamedFieldMessages, ::testing::Values("en_US", "de_DE"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).substr(0, 2);
                         });

//! A record with the pressures of one row, the MT evaporating pressure at
//! 26.5 bar.
struct PressureRow {
    const char* name;
    CSolverCycle cycle;
    double PgcFixed;
    double PMaxGasCooler_Pa;
    double PMaxReceiver_Pa;
    std::vector<glacimo::shell::PressureLevelConflict> conflicts;
};

// The pressures the solver refuses as pressure levels (its export rows at
// an MT evaporating pressure of 26.5037 bar), as the form names them.
TEST(PressureLevels, TheFormNamesThePressuresTheSolverRefuses)
{
    using C = glacimo::shell::PressureLevelConflict;
    constexpr double evaporating_Pa = 26.5037e5;
    const PressureRow rows[] = {
        {"limits above", STANDARD_BOOSTER, -1, 27e5, 27e5, {}},
        {"booster limit at the evaporating pressure", STANDARD_BOOSTER, -1, 26.5e5, 70e5, {C::GasCoolerLimit}},
        {"booster limit of 1 bar is none", BOOSTER_PARALLEL, -1, 1e5, 70e5, {}},
        {"booster limit of 1 bar and a trifle", BOOSTER_PARALLEL, -1, 100001, 70e5, {C::GasCoolerLimit}},
        {"booster fixed pressure below", STANDARD_BOOSTER, 26.5e5, 1e5, 70e5, {C::FixedPressure}},
        {"booster 10 bar picks a law", STANDARD_BOOSTER, 1e6, 27e5, 70e5, {}},
        {"injection own law holds to any limit", TAVRIN_QVI_ECO, -1, 1e5, 70e5, {C::GasCoolerLimit}},
        {"injection own law at 0", TAVRIN_QVI_ECO, 0, -1e300, 70e5, {C::GasCoolerLimit}},
        {"injection general law, 1 bar is none", TAVRIN_QVI_ECO, CSOLVER_PGC_OPTIMUM_COP, 1e5, 70e5, {}},
        {"injection fixed pressure of 1001 Pa", TAVRIN_QVI_ECO, 1001, 1e5, 70e5, {C::FixedPressure}},
        {"injection fixed pressure holds to no limit", TAVRIN_QVI_FLASHTANK, 9e6, -1e300, 70e5, {}},
        {"flash tank limit below", TAVRIN_QVI_FLASHTANK, -1, 27e5, 26.5e5, {C::FlashTankLimit}},
        {"flash tank limit of 0 is none", TAVRIN_QVI_FLASHTANK, -1, 27e5, 0, {}},
        {"flash tank limit unused by the economiser", TAVRIN_QVI_ECO, -1, 27e5, 26.5e5, {}},
        {"both limits", TAVRIN_QVI_FLASHTANK, -1, 20e5, 1, {C::GasCoolerLimit, C::FlashTankLimit}},
        {"condensing units hold to none", COND_UNIT_QVI, 26.5e5, 1e5, 1, {}},
    };
    for (const PressureRow& row : rows) {
        SCOPED_TRACE(row.name);
        glacimo::desktop::CSolverCycleInputs inputs;
        inputs.PgcFixed = row.PgcFixed;
        inputs.PMaxGasCooler = row.PMaxGasCooler_Pa;
        inputs.PMaxReceiver = row.PMaxReceiver_Pa;
        EXPECT_EQ(glacimo::shell::pressure_level_conflicts(inputs, row.cycle, evaporating_Pa), row.conflicts);
    }
}

} // namespace
