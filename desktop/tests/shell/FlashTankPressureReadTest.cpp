// The flash tank's pressure a project gives is the one calculated: a
// standard booster saved at 40 bar (and 5.3 °C), its pressure edited in the
// file with the temperature left, opens with the temperature of the
// pressure read, says so in the Messages, and F5 puts the receiver at the
// pressure shown; the program's own file opens without a word. Skipped
// while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/QMainWindowUtilities.h"

#include "support/QStringPrinter.h"

#include <QtCore/QSettings>

#include <cmath>

namespace {

using namespace window_driving;

struct FlashTankRow {
    const char* name;
    //! The pressure written over the saved one (bar); null: the file as saved.
    const char* edited_bar;
};

class FlashTankPressureRead : public FileDialogWindowTest, public ::testing::WithParamInterface<FlashTankRow> {};

TEST_P(FlashTankPressureRead, TheTemperatureFollowsThePressureReadAndTheDesignRunsAtIt)
{
    MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
    Ui_MainWindow& ui = *w.ui;
    for (const Pick& pick : standard_booster_picks()) {
        type_units(w, pick);
        ASSERT_FALSE(HasFatalFailure());
    }
    QDoubleSpinBoxUnits& pressure = *ui.doubleSpinBox_Pintermediate;
    QDoubleSpinBoxUnits& temperature = *ui.doubleSpinBox_Tintermediate;
    ASSERT_NEAR(pressure.valueSI(), 40e5, 1.0) << "the factory flash tank";
    const QString saved_temperature = temperature.text();
    const QString path = save_as(w, QStringLiteral("flash_tank.wenlo"));
    const char* const edited = GetParam().edited_bar;
    if (edited != nullptr) {
        QSettings file(path, QSettings::IniFormat);
        ASSERT_TRUE(file.contains(QStringLiteral("tab_basic_input/doubleSpinBox_Tintermediate")));
        file.setValue(QStringLiteral("tab_basic_input/doubleSpinBox_Pintermediate"), QString::fromLatin1(edited));
    }
    w.utilities->resetMessages();
    open(w, QStringLiteral("flash_tank.wenlo"));
    delay_ms(50);

    // Shown: the pressure read, and the temperature that goes with it.
    const double read_bar = edited != nullptr ? QString::fromLatin1(edited).toDouble() : 40.0;
    EXPECT_EQ(pressure.text(), pressure.textFromValue(read_bar) + pressure.suffix());
    const double dew_K = glacimo::desktop::dew_temperature("R744", pressure.valueSI());
    EXPECT_NEAR(temperature.valueSI(), dew_K, 0.5 * std::pow(10.0, -temperature.decimals()) + 1e-9);
    const QStringList said = message_texts(*ui.treeWidget_messages).filter(ui.label_Tintermediate->text());
    if (edited != nullptr) {
        ASSERT_EQ(said.size(), 1) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(said.front().contains(saved_temperature)) << said.front().toStdString();
        EXPECT_TRUE(said.front().contains(ui.label_Pintermediate->text())) << said.front().toStdString();
        EXPECT_TRUE(said.front().contains(pressure.text())) << said.front().toStdString();
        EXPECT_TRUE(said.front().contains(temperature.text())) << said.front().toStdString();
    } else {
        EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('\n')).toStdString();
    }

    // Calculated: the receiver at the pressure shown, at every level of the
    // design, as closely as the temperature the calculation takes (to the
    // field's last digit) gives it.
    const double half_digit_K = 0.5 * std::pow(10.0, -temperature.decimals());
    const double lowest_Pa = glacimo::desktop::dew_pressure("R744", temperature.valueSI() - half_digit_K);
    const double highest_Pa = glacimo::desktop::dew_pressure("R744", temperature.valueSI() + half_digit_K);
    ASSERT_GT(pressure.valueSI(), lowest_Pa);
    ASSERT_LT(pressure.valueSI(), highest_Pa);
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join(QLatin1Char('\n')).toStdString();
    int levels = 0;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type != WENLO::CYCLE_CALCULATION)
                continue;
            for (const auto& [level, points] : job.points.toStdMap()) {
                if (points.status != CSOLVER_SUCCESS || points.points.size() <= CSOLVER_POINT_RECEIVER_IN)
                    continue;
                const glacimo::desktop::CSolverStatePoint& receiver = points.points[CSOLVER_POINT_RECEIVER_IN];
                if (!(receiver.mDot > 0.0))
                    continue;
                SCOPED_TRACE(QStringLiteral("level %1").arg(level).toStdString());
                ++levels;
                EXPECT_GT(receiver.p, lowest_Pa);
                EXPECT_LT(receiver.p, highest_Pa);
            }
        }
    EXPECT_GT(levels, 0);
}

const FlashTankRow kRows[] = {
    {"AsSavedAt40bar", nullptr},
    {"EditedTo50bar", "50"},
    {"EditedTo64bar", "64"},
};

INSTANTIATE_TEST_SUITE_P(Projects, FlashTankPressureRead, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<FlashTankRow>& row) { return std::string(row.param.name); });

} // namespace
