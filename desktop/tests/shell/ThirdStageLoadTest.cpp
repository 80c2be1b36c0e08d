// The third stage from the window, from the factory defaults: a year with an
// AC load runs through every bin of a cold and of a hot city with the AC
// served in each, whichever AC compressor carries it, and every bin's COPs
// are charted without a failed COP calculation; and the AC field,
// which holds the parallel compressor's share while that configuration is
// open and keeps it hidden in the others, sends no AC load where there is
// no third stage, neither after the switch nor after a restart.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "results/BasePlot.h"
#include "results/pages/CopCurves.h"
#include "results/pages/QMainWindowResults.h"

#include <QtWidgets/QGroupBox>

#include <ostream>
#include <vector>

namespace {

using namespace window_driving;
namespace gd = glacimo::desktop;

//! The AC load of the cases, at its evaporating temperature, as typed into
//! the basic inputs (kW, °C).
constexpr double kAcLoad_kW = 20.0;
constexpr double kAcEvaporating_C = 5.0;
//! Warning bit of a stage that falls short of its load.
constexpr unsigned kCapacityTooLowBit = 0;
//! Share of a bin's AC load the AC stage may fall short of it.
constexpr double kServedShare = 0.99;

struct AcYearCase {
    const char* name;
    const char* button;
    CSolverCycle cycle;
    //! The LT and MT compressors that carry the factory loads.
    std::vector<Pick> picks;
    //! The AC compressor.
    Pick ac;
};

void PrintTo(const AcYearCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<Pick>& economiser_picks()
{
    static const std::vector<Pick> picks = {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
                                            {CSOLVER_STAGE_MT, "QJ21KD-TE", kFixed, 1}};
    return picks;
}

const std::vector<AcYearCase>& ac_year_cases()
{
    static const std::vector<AcYearCase> cases = [] {
        std::vector<AcYearCase> list;
        const Pick ac[] = {{CSOLVER_STAGE_IT, "CTI-090", kFixed, 1},
                           {CSOLVER_STAGE_IT, "CTI-045", kFixed, 1},
                           {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1}};
        const char* const booster[] = {"StandardBoosterCti090", "StandardBoosterCti045", "StandardBoosterCti045Inv"};
        const char* const economiser[] = {"QviEconomiserCti090", "QviEconomiserCti045", "QviEconomiserCti045Inv"};
        for (int i = 0; i < 3; ++i) {
            list.push_back(
                {booster[i], "toolButton_standardbooster", STANDARD_BOOSTER, standard_booster_picks(), ac[i]});
            list.push_back({economiser[i], "toolButton_tavrinqvieco", TAVRIN_QVI_ECO, economiser_picks(), ac[i]});
        }
        return list;
    }();
    return cases;
}

class AcYear : public DrivenWindowTest, public ::testing::WithParamInterface<AcYearCase> {
protected:
    //! Weather-bin jobs of the store whose AC stage fell short of the bin's
    //! AC load, or whose results are missing, each with its reason.
    static QStringList unserved_bins(MainWindow& w)
    {
        QStringList found;
        for (const auto& [project, jobs] : w.results->storeCopy())
            for (const auto& [type, job] : jobs) {
                if (type > WENLO::WEATHER_BIN_12_NIGHT)
                    continue;
                const QString bin = QStringLiteral("bin job %1 at %2 °C").arg(type).arg(job.inputs.Tamb - 273.15);
                if (!job.outputs.contains(CSOLVER_LEVEL_WEIGHTED) ||
                    !job.outputs[CSOLVER_LEVEL_WEIGHTED].contains(CSOLVER_STAGE_IT)) {
                    found << bin + QStringLiteral(": no AC results");
                    continue;
                }
                const gd::CSolverStageOutputs& ac = job.outputs[CSOLVER_LEVEL_WEIGHTED][CSOLVER_STAGE_IT];
                if (!(job.inputs.QeReqIT > 0.0) || !(ac.Qe >= kServedShare * job.inputs.QeReqIT) ||
                    ac.Warnings.value(kCapacityTooLowBit, false))
                    found << bin + QStringLiteral(": AC %1 W of %2 W").arg(ac.Qe).arg(job.inputs.QeReqIT);
            }
        return found;
    }

    //! The messages that report a failed COP calculation.
    static QStringList cop_failures(MainWindow& w)
    {
        return message_texts(*w.ui->treeWidget_messages).filter(QStringLiteral("The COP calculation failed"));
    }

    //! Weather-bin jobs of the store that ran in a bin with hours of their
    //! own (day or night): the bins the seasonal rows are made of.
    static int bins_that_ran(MainWindow& w, const char* city, bool night)
    {
        const ClimateLocation* location = location_named(city);
        if (location == nullptr)
            return -1;
        int count = 0;
        for (const auto& [project, jobs] : w.results->storeCopy())
            for (const auto& [type, job] : jobs) {
                const int bin = static_cast<int>(type) / 2;
                if (type > WENLO::WEATHER_BIN_12_NIGHT || (type % 2 == 1) != night ||
                    bin >= static_cast<int>(location->bins.size()) || !job.outputs.contains(CSOLVER_LEVEL_WEIGHTED))
                    continue;
                const ClimateBin& b = location->bins[static_cast<std::size_t>(bin)];
                count += (night ? b.night_hours : b.day_hours) >= 1;
            }
        return count;
    }

    //! Every COP curve of the seasonal chart (LT, MT, AC and total, by day
    //! and by night) has a point for every bin that ran.
    static void expect_a_cop_for_every_bin(MainWindow& w, const char* city)
    {
        const QwtPlotItemList curves = w.ui->widget_seasonal_plot_bottom_left->itemList(kSeasonalCopCurveRtti);
        EXPECT_EQ(curves.size(), 8);
        for (const QwtPlotItem* item : curves) {
            const auto* curve = static_cast<const QwtPlotCurve*>(item);
            const QString title = curve->title().text();
            const bool night = title.endsWith(QLatin1String(", night"));
            EXPECT_EQ(static_cast<int>(curve->dataSize()), bins_that_ran(w, city, night)) << title.toStdString();
        }
    }
};

// The design at 30 °C, then the year of a cold city and of a hot one: each
// finishes, every bin's AC load is served, and the year's figures are shown.
// In the cold bins the gas cooler's floor lifts the AC stage by a few
// kelvin only: its COP is high but below the Carnot COP of that lift, and
// is charted, not reported as a failed calculation.
TEST_P(AcYear, FinishesInEveryBinOfBerlinAndDubaiWithTheAcServed)
{
    const AcYearCase& c = GetParam();
    MainWindow& w = start(c.button, c.cycle);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_ac, QString::number(kAcLoad_kW));
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tevap_ac, QString::number(kAcEvaporating_C));
    if (HasFatalFailure())
        return;
    ASSERT_NEAR(ui.doubleSpinBox_capacity_ac->valueSI(), kAcLoad_kW * 1e3, 1e-6);
    ASSERT_NEAR(ui.doubleSpinBox_Tevap_ac->valueSI(), 273.15 + kAcEvaporating_C, 1e-6);

    ui.tabWidget_centre->setCurrentWidget(ui.tab_compressor_selection);
    std::vector<Pick> picks = c.picks;
    picks.push_back(c.ac);
    for (const Pick& pick : picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();

    for (const char* city : {"EU-Berlin", "AS-Dubai"}) {
        SCOPED_TRACE(city);
        choose_city(w, city);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(year_by_f6(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
        EXPECT_TRUE(w.states->isInnerState(QMainWindowStates::Finished));
        EXPECT_EQ(unserved_bins(w), QStringList());
        EXPECT_FALSE(shown_text(ui.label_res_seasonal_prf_electricity).contains(QLatin1String("N/A")));
        EXPECT_EQ(cop_failures(w), QStringList());
        expect_a_cop_for_every_bin(w, city);
    }
}

INSTANTIATE_TEST_SUITE_P(AcCompressors, AcYear, ::testing::ValuesIn(ac_year_cases()),
                         [](const ::testing::TestParamInfo<AcYearCase>& row) { return std::string(row.param.name); });

//! The configurations, each with the action data of its menu entry and
//! whether it has a third stage (an AC load or a parallel compressor).
struct ConfigurationEntry {
    const char* data;
    CSolverCycle cycle;
    bool third_stage;
};

constexpr ConfigurationEntry kConfigurations[] = {
    {"STANDARD_BOOSTER", STANDARD_BOOSTER, true},
    {"BOOSTER_PARALLEL", BOOSTER_PARALLEL, true},
    {"TAVRIN_QVI_FLASHTANK", TAVRIN_QVI_FLASHTANK, false},
    {"TAVRIN_QVI_ECO", TAVRIN_QVI_ECO, true},
    {"COND_UNIT_QVI", COND_UNIT_QVI, false},
};

//! The AC load each configuration sends after the parallel configuration
//! was open: none without a third stage, the parallel share in its own.
void expect_no_ac_load_without_a_third_stage(MainWindow& w)
{
    for (const ConfigurationEntry& entry : kConfigurations) {
        SCOPED_TRACE(entry.data);
        choose_from_menu(w, entry.data, entry.cycle);
        gd::CSolverCycleInputs inputs;
        ASSERT_EQ(w.calculator->get_cycle_settings(inputs), CSOLVER_SUCCESS);
        if (entry.cycle == BOOSTER_PARALLEL)
            EXPECT_DOUBLE_EQ(inputs.QeReqIT, 1.0) << "the parallel compressor's share";
        else
            EXPECT_EQ(inputs.QeReqIT, 0.0);
        QGroupBox* third = w.ui->groupBox_tab1_ac;
        EXPECT_EQ(third->isVisibleTo(third->parentWidget()), entry.third_stage);
    }
}

TEST_F(MainWindowTest, NoConfigurationWithoutAThirdStageSendsAnAcLoad)
{
    MainWindow& w = build();
    choose_configuration(w, "toolButton_boosterparallel", BOOSTER_PARALLEL);
    if (HasFatalFailure())
        return;
    expect_no_ac_load_without_a_third_stage(w);
}

class CondensingUnitSelection : public DrivenWindowTest {
protected:
    //! The automatic selection and the design that follows it; false when
    //! either did not finish.
    bool select_units(MainWindow& w)
    {
        design_ends->clear();
        design_cancels->clear();
        selection_cancels->clear();
        keep_active(w);
        if (!w.ui->actionSelectCondensingUnit->isEnabled())
            return false;
        w.ui->actionSelectCondensingUnit->trigger();
        return design_finished();
    }

    //! Messages that call a stage too small, and the units the selection chose.
    static QStringList selection_outcome(MainWindow& w)
    {
        QStringList outcome =
            message_texts(*w.ui->treeWidget_messages).filter(QStringLiteral("Too low compressor capacity"));
        for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
            std::vector<long> ids;
            w.compressorTables.at(stage)->getSelectedProductIds(ids);
            for (const long id : ids)
                outcome << QStringLiteral("stage %1: unit %2").arg(stage).arg(id);
        }
        return outcome;
    }
};

// The selection, then the parallel configuration opened and the units'
// configuration chosen again, its selection anew; then the program closed
// and started again in it, and its selection once more: each time the same
// units, with the same candidates found too small.
TEST_F(CondensingUnitSelection, SucceedsAfterTheParallelConfigurationWasOpenAlsoAfterARestart)
{
    MainWindow& w = start("toolButton_condunitqvi", COND_UNIT_QVI);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(select_units(w)) << message_texts(*w.ui->treeWidget_messages).join('\n').toStdString();
    const QStringList first = selection_outcome(w);

    choose_from_menu(w, "BOOSTER_PARALLEL", BOOSTER_PARALLEL);
    choose_from_menu(w, "COND_UNIT_QVI", COND_UNIT_QVI);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(select_units(w)) << message_texts(*w.ui->treeWidget_messages).join('\n').toStdString();
    EXPECT_EQ(selection_outcome(w), first);

    w.close();
    window.reset();
    MainWindow& again = build();
    again.resize(1600, 1000);
    again.show();
    QApplication::setActiveWindow(&again);
    watch_batches(again);
    ASSERT_EQ(again.current_system_type(), COND_UNIT_QVI);
    gd::CSolverCycleInputs inputs;
    ASSERT_EQ(again.calculator->get_cycle_settings(inputs), CSOLVER_SUCCESS);
    EXPECT_EQ(inputs.QeReqIT, 0.0);
    ASSERT_TRUE(select_units(again)) << message_texts(*again.ui->treeWidget_messages).join('\n').toStdString();
    EXPECT_EQ(selection_outcome(again), first);
    expect_no_ac_load_without_a_third_stage(again);
}

} // namespace
