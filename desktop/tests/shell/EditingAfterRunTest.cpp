// The window after a design calculation, as an engineer goes on working
// with it: every unit-count editor of the stage tables takes keys again,
// a selected compressor can be set back to none, and the city list opens,
// with the seasonal year then calculated for the city it shows. Runs from
// the factory defaults with F5 and F6 on the real solver, fluid file and
// selection catalogue; the pages are saved as screenshots
// (bin/after_run_screenshots). Skipped while the solver library lacks its
// exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/pages/QMainWindowResults.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace {

using namespace window_driving;

const std::vector<Pick>& booster_parallel_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
                                            {CSOLVER_STAGE_MT, "CTM-090", kVariable, 1},
                                            {CSOLVER_STAGE_MT, "CTM-045", kFixed, 1},
                                            {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1}};
    return picks;
}

//! A configuration chosen on the welcome page by its button.
struct Configuration {
    const char* button;
    CSolverCycle cycle;
};

const Configuration kStandardBooster{"toolButton_standardbooster", STANDARD_BOOSTER};
const Configuration kBoosterParallel{"toolButton_boosterparallel", BOOSTER_PARALLEL};

//! Count editors of the stage tables of `stages` that the user cannot use
//! although their cell takes a count, or that are missing although units
//! are selected in them.
QStringList unusable_editors(MainWindow& w, const std::set<CSolverStage>& stages)
{
    QStringList found;
    for (const CSolverStage stage : stages) {
        CompressorTableWidget* table = w.compressorTables.at(stage);
        if (!table->isEnabled())
            found << QStringLiteral("stage %1: the table is greyed").arg(stage);
        ProductTableModel& model = table->model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QuarryLib::ProductPair pair = model.pairAt(row);
            for (const int column : {kVariable, kFixed}) {
                const QModelIndex source = model.index(row, column);
                const Qt::ItemFlags flags = model.flags(source);
                const bool takes_count = flags.testFlag(Qt::ItemIsEditable) && flags.testFlag(Qt::ItemIsEnabled);
                const int units = column == kVariable ? pair.variableSpeedUnits : pair.fixedSpeedUnits;
                QWidget* editor = table->tableView()->indexWidget(table->proxy().mapFromSource(source));
                const QString cell = QStringLiteral("stage %1 %2 column %3")
                                         .arg(stage)
                                         .arg(QString::fromStdString(pair.modelName()))
                                         .arg(column);
                if (units > 0 && !takes_count)
                    found << cell + QStringLiteral(": selected units that cannot be changed");
                if (takes_count && (editor == nullptr || !editor->isEnabled()))
                    found << cell + QStringLiteral(": greyed editor");
            }
        }
    }
    return found;
}

//! Units of the pick's model and column that the stage table holds; -1
//! when the table does not list the model.
int model_units(MainWindow& w, const Pick& pick)
{
    const ProductTableModel& model = w.compressorTables.at(pick.stage)->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QuarryLib::ProductPair pair = model.pairAt(row);
        if (pair.modelName() == pick.model)
            return pick.column == kVariable ? pair.variableSpeedUnits : pair.fixedSpeedUnits;
    }
    return -1;
}

class EditingAfterRun : public DrivenWindowTest {
protected:
    MainWindow& start(const Configuration& configuration)
    {
        return DrivenWindowTest::start(configuration.button, configuration.cycle);
    }
};

struct EditingCase {
    const char* name;
    Configuration configuration;
    const std::vector<Pick>* picks;
    //! Design calculations run one after the other; before each but the
    //! first the units of the first pick are typed anew (one more), and F5
    //! follows with the focus still in that editor.
    int runs;
    //! F5 pressed with the focus still in the last count editor typed into.
    bool focus_in_editor;
    //! Typed into the maximum gas-cooler pressure after the runs (bar, gauge);
    //! above the compressors' high-side limit it makes the selected ones
    //! unusable. Null: left as it is.
    const char* gas_cooler_limit;
    //! Units typed after the runs: the count is taken and the design waits again.
    Pick change;
};

void PrintTo(const EditingCase& c, std::ostream* os)
{
    *os << c.name;
}

const EditingCase kEditingCases[] = {
    {"SecondRunInTheStandardBooster",
     kStandardBooster,
     &standard_booster_picks(),
     2,
     false,
     nullptr,
     {CSOLVER_STAGE_MT, "CTM-090", kFixed, 2}},
    {"ParallelCompressorBackToNone",
     kBoosterParallel,
     &booster_parallel_picks(),
     1,
     false,
     nullptr,
     {CSOLVER_STAGE_IT, "CTI-045", kVariable, 0}},
    {"ParallelCompressorAboveItsLimitBackToNone",
     kBoosterParallel,
     &booster_parallel_picks(),
     1,
     false,
     "140",
     {CSOLVER_STAGE_IT, "CTI-045", kVariable, 0}},
    {"F5WithTheFocusInACountEditor",
     kStandardBooster,
     &standard_booster_picks(),
     1,
     true,
     nullptr,
     {CSOLVER_STAGE_MT, "CTM-126", kVariable, 0}},
};

class EditorsAfterRun : public EditingAfterRun, public ::testing::WithParamInterface<EditingCase> {};

TEST_P(EditorsAfterRun, EveryCountEditorTakesKeysAndASelectedUnitGoesBackToNone)
{
    const EditingCase& c = GetParam();
    MainWindow& w = start(c.configuration);
    if (HasFatalFailure())
        return;
    const std::vector<Pick>& picks = *c.picks;
    for (std::size_t i = 0; i < picks.size(); ++i) {
        type_units(w, picks[i], !(c.focus_in_editor && i + 1 == picks.size()));
        if (HasFatalFailure())
            return;
    }
    if (c.focus_in_editor) {
        keep_active(w);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus != nullptr && (qobject_cast<UnitCountSpinBox*>(focus) != nullptr ||
                                         qobject_cast<UnitCountSpinBox*>(focus->parentWidget()) != nullptr))
            << "the focus stays in the count editor";
    }
    std::set<CSolverStage> stages;
    for (const Pick& pick : picks)
        stages.insert(pick.stage);
    for (int run = 0; run < c.runs; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run + 1);
        if (run > 0) {
            w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_compressor_selection);
            Pick more = picks.front();
            more.units += run;
            type_units(w, more, false);
            if (HasFatalFailure())
                return;
        }
        ASSERT_TRUE(design_by_f5(w)) << message_texts(*w.ui->treeWidget_messages).join('\n').toStdString();
        EXPECT_EQ(w.ui->label_system_status->text(), QStringLiteral("Design calculation finished."));
        EXPECT_EQ(unusable_editors(w, stages), QStringList());
    }

    if (c.gas_cooler_limit != nullptr) {
        type_value(w, w.ui->tab_advanced_input, w.ui->doubleSpinBox_pmax_gas_cooler, QLatin1String(c.gas_cooler_limit));
        if (HasFatalFailure())
            return;
        EXPECT_EQ(unusable_editors(w, stages), QStringList());
    }

    // The change is taken, and the design is due again.
    w.ui->tabWidget_centre->setCurrentWidget(w.ui->tab_compressor_selection);
    delay_ms(50);
    type_units(w, c.change);
    if (HasFatalFailure())
        return;
    EXPECT_EQ(w.ui->label_system_status->text(), QStringLiteral("Design calculation pending."));
    EXPECT_EQ(model_units(w, c.change), c.change.units) << "the table holds the count typed";
    if (c.change.stage == CSOLVER_STAGE_IT && c.change.units == 0) {
        std::vector<long> ids;
        w.compressorTables.at(CSOLVER_STAGE_IT)->getSelectedProductIds(ids);
        EXPECT_TRUE(ids.empty()) << "no parallel compressor is left";
    }
    EXPECT_EQ(unusable_editors(w, stages), QStringList());
    save_screenshots(w, QStringLiteral("after_run_screenshots"), QLatin1String(c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorsAfterRun, ::testing::ValuesIn(kEditingCases),
                         [](const ::testing::TestParamInfo<EditingCase>& row) { return std::string(row.param.name); });

struct CityCase {
    const char* name;
    //! A configuration chosen first and left through the Cycles menu; null: none.
    const char* first_button;
    //! F5 pressed with the focus still in the last count editor typed into.
    bool focus_in_editor;
    const char* city;
};

void PrintTo(const CityCase& c, std::ostream* os)
{
    *os << c.name;
}

const CityCase kCityCases[] = {
    {"AfterTheDesign", nullptr, false, "AS-Dubai"},
    {"AfterF5WithTheFocusInACountEditor", nullptr, true, "AF-Cairo"},
    {"AfterAConfigurationSwitch", "toolButton_boosterparallel", false, "AS-Dubai"},
};

class CityListAfterRun : public EditingAfterRun, public ::testing::WithParamInterface<CityCase> {};

TEST_P(CityListAfterRun, OpensAfterTheDesignAndTheYearIsThatOfTheCityShown)
{
    const CityCase& c = GetParam();
    const ClimateLocation* city = location_named(c.city);
    ASSERT_NE(city, nullptr) << c.city;
    MainWindow& w =
        start(c.first_button != nullptr ? Configuration{c.first_button, BOOSTER_PARALLEL} : kStandardBooster);
    if (HasFatalFailure())
        return;
    if (c.first_button != nullptr) {
        choose_from_menu(w, "STANDARD_BOOSTER", STANDARD_BOOSTER);
        if (HasFatalFailure())
            return;
    }
    const std::vector<Pick>& picks = standard_booster_picks();
    for (std::size_t i = 0; i < picks.size(); ++i) {
        type_units(w, picks[i], !(c.focus_in_editor && i + 1 == picks.size()));
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*w.ui->treeWidget_messages).join('\n').toStdString();
    EXPECT_EQ(w.ui->label_system_status->text(), QStringLiteral("Design calculation finished."));
    EXPECT_TRUE(w.ui->groupBox_seasonal_location->isEnabled());

    // The city typed into the list, its figures shown at once.
    choose_city(w, c.city);
    if (HasFatalFailure())
        return;
    expect_location_figures(w, *city);

    // F6: every weather bin of the year is one of that city.
    press(w, QKeySequence(Qt::Key_F6));
    ASSERT_TRUE(year_finished()) << message_texts(*w.ui->treeWidget_messages).join('\n').toStdString();
    std::set<double> city_bins;
    for (const ClimateBin& bin : city->bins)
        city_bins.insert(bin.temperature);
    std::set<double> calculated;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs)
            if (type <= WENLO::WEATHER_BIN_12_NIGHT)
                calculated.insert(job.inputs.Tamb);
    EXPECT_FALSE(calculated.empty());
    for (const double T_K : calculated)
        EXPECT_EQ(city_bins.count(T_K), 1u) << T_K - 273.15 << " °C is no bin of " << c.city;
    EXPECT_EQ(w.ui->comboBox_seasonal->currentText(), QLatin1String(c.city));
    expect_location_figures(w, *city);
    EXPECT_TRUE(w.ui->groupBox_seasonal_location->isEnabled());
    save_screenshots(w, QStringLiteral("after_run_screenshots"), QStringLiteral("City%1").arg(c.name));
}

INSTANTIATE_TEST_SUITE_P(Cases, CityListAfterRun, ::testing::ValuesIn(kCityCases),
                         [](const ::testing::TestParamInfo<CityCase>& row) { return std::string(row.param.name); });

} // namespace
