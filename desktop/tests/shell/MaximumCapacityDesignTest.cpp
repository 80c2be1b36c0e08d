// The compressors' maximum capacity at a fixed high pressure, as a user gets
// it: a project saved in that control mode is opened from factory defaults
// and calculated. The design job sends no ambient and no MT or AC load; it
// finishes, and the overview shows the capacity at the shown pressure.
// Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QLabelUnits.h"
#include "pages/FileDialogs.h"
#include "pages/WelcomeWidget.h"

#include "support/QStringPrinter.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include <algorithm>
#include <cmath>

namespace {

using calculation_test::real_configurations;
using calculation_test::RealConfiguration;

class MaximumCapacityDesign : public RealSolverWindowTest, public ::testing::WithParamInterface<RealConfiguration> {
protected:
    void SetUp() override
    {
        RealSolverWindowTest::SetUp();
        if (IsSkipped())
            return;
        ASSERT_TRUE(files.isValid());
        glacimo::shell::set_file_dialog_hook(
            [this](glacimo::shell::FileDialogKind, const QString&, const QString&, const QString&) { return chosen; });
    }

    void TearDown() override
    {
        glacimo::shell::set_file_dialog_hook({});
        RealSolverWindowTest::TearDown();
    }

    //! The configuration chosen on the welcome page with its loads and compressors.
    static void choose(MainWindow& w, const RealConfiguration& c)
    {
        Ui_MainWindow& ui = *w.ui;
        ui.page_welcome->select_system_type(c.cycle);
        ui.doubleSpinBox_capacity_lt->setValueSI(c.QeLT_W);
        ui.doubleSpinBox_capacity_mt->setValueSI(c.QeMT_W);
        ui.doubleSpinBox_capacity_ac->setValueSI(c.QeIT);
        for (const auto& [stage, ids] : c.stages) {
            if (!ids.empty()) {
                EXPECT_TRUE(w.compressorTables.at(stage)->setSelectedProductIds(ids)) << stage;
            }
        }
        delay_ms(20);
    }

    //! Saves the project, then turns its control mode in the file into the
    //! compressors' maximum capacity.
    void save_in_maximum_capacity_mode(MainWindow& w, const QString& path)
    {
        chosen = path;
        w.ui->actionSave->trigger();
        QSettings file(path, QSettings::IniFormat);
        int buttons = 0;
        for (const QString& key : file.allKeys()) {
            const QString name = key.section(QLatin1Char('/'), -1);
            if (!name.startsWith(QLatin1String("radioButton_ctrl_")))
                continue;
            file.setValue(key, name == QLatin1String("radioButton_ctrl_maxCap"));
            ++buttons;
        }
        file.sync();
        ASSERT_GE(buttons, 3) << "the project file holds the control mode";
    }

    void open(MainWindow& w, const QString& path)
    {
        chosen = path;
        w.ui->actionOpen->trigger();
        delay_ms(20);
    }

    QTemporaryDir files;
    QString chosen;
};

TEST_P(MaximumCapacityDesign, AProjectInThatModeCalculatesAndShowsTheCapacity)
{
    const RealConfiguration& c = GetParam();
    MainWindow& w = build();
    choose(w, c);
    const QString path = files.filePath(QStringLiteral("maximum.wenlo"));
    save_in_maximum_capacity_mode(w, path);

    // Opened again from the factory defaults.
    w.ui->actionNew->trigger();
    delay_ms(20);
    open(w, path);
    Ui_MainWindow& ui = *w.ui;
    ASSERT_EQ(w.current_system_type(), c.cycle);
    ASSERT_TRUE(ui.radioButton_ctrl_maxCap->isChecked());
    // The pressure shown beside the mode, within the MT compressors' envelope.
    double upper_Pa = NAN, lower_Pa = NAN;
    ASSERT_TRUE(w.compressorTables.at(CSOLVER_STAGE_MT)
                    ->envelopePressureLimits(ui.doubleSpinBox_Tevap_mt->valueSI(), upper_Pa, lower_Pa));
    const double pressure_Pa = std::min(ui.label_gas_cooler_p_fixed->valueSI(), upper_Pa);
    ASSERT_GT(pressure_Pa, 80e5);

    watch_batches(w);
    ASSERT_TRUE(ui.actionCalculate->isEnabled());
    ui.actionCalculate->trigger();
    const bool finished = design_finished();
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    ASSERT_TRUE(finished) << texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));
    EXPECT_TRUE(texts.filter(QRegularExpression(QStringLiteral("Error \\d+:"))).isEmpty())
        << texts.join(QLatin1Char('\n')).toStdString();

    for (QLabelUnits* label : {ui.label_res_summary_lt_Qdot_total, ui.label_res_summary_mt_Qdot_total,
                               ui.label_res_summary_mt_power, ui.label_res_summary_cop_total}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_TRUE(std::isfinite(label->valueSI()) && label->valueSI() > 0.0) << label->valueSI();
    }
    // The full compressor capacity exceeds the load the project was saved with.
    EXPECT_GT(ui.label_res_summary_mt_Qdot_total->valueSI(), c.QeMT_W);
    EXPECT_NEAR(ui.label_res_summary_ht_high_p->valueSI(), pressure_Pa, 1e-3 * pressure_Pa);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Configurations, MaximumCapacityDesign,
                         ::testing::Values(real_configurations()[0], real_configurations()[1], real_configurations()[2],
                                           real_configurations()[3]),
                         [](const ::testing::TestParamInfo<RealConfiguration>& param) {
                             return "configuration_" + std::to_string(param.param.cycle);
                         });

} // namespace
