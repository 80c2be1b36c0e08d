// A standard booster whose MT stage cannot run, as a user sets it from the
// factory defaults: LT 20 kW and MT 60 kW on the compressors that carry
// them, the LT suction subcooler at 10 K and "Manual high pressure" at
// 73 bar, at 45 °C, where no gas cooler brings the gas to liquid at that
// pressure. The MT stage delivers nothing, and so neither do the stages that
// stand on it: the Overview shows the LT stage (and the AC stage, with an
// AC load) delivering, drawing and running nothing and moving no flow, and
// the Messages say for each of them why, with the MT stage's reason. A year
// in a hot city at that pressure counts its hot bins as delivering nothing:
// its lowest cooling capacity is none. Skipped while the solver library
// lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/texts/EnumerationTexts.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/evaluation/EvaporatorLoads.h"
#include "results/pages/QMainWindowResults.h"
#include "shell/QMainWindowUtilities.h"

#include <QtWidgets/QRadioButton>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using namespace window_driving;
namespace gd = glacimo::desktop;

//! The least pressure the "Manual high pressure" field takes, as typed (bar).
const char* const kLeastManualPressure_bar = "73";
//! The warnings by which a stage says why it delivers nothing: its capacity,
//! no high-side or low-side operating point, its envelope, its discharge
//! temperature.
constexpr unsigned kStoppingBits[] = {CSOLVER_WARNING_CAP_TOO_LOW, CSOLVER_WARNING_TC_NOT_FOUND,
                                      CSOLVER_WARNING_TE_NOT_FOUND, CSOLVER_WARNING_OUT_OF_ENVELOPE,
                                      CSOLVER_WARNING_T_DISC_TOO_HIGH};

struct StoppedPlant {
    const char* name;
    //! The AC cooling capacity typed into the basic inputs, kW ("0": none).
    const char* ac_load_kW;
    std::vector<Pick> picks;
    //! The ambient typed into the basic inputs, °C.
    const char* ambient_C;
};

void PrintTo(const StoppedPlant& p, std::ostream* os)
{
    *os << p.name;
}

const std::vector<StoppedPlant>& stopped_plants()
{
    static const std::vector<StoppedPlant> plants = [] {
        std::vector<Pick> with_ac = standard_booster_picks();
        with_ac.push_back({CSOLVER_STAGE_IT, "CTI-090", kFixed, 1});
        // At 32 °C the plant runs with its LT stage held to what the MT pack
        // carries (HeldLtStageWindow below), and with an AC load its AC stage
        // gives way first; at 45 °C its MT pack moves nothing at that
        // pressure.
        return std::vector<StoppedPlant>{{"Hot", "0", standard_booster_picks(), "45"},
                                         {"WithAcLoad", "20", with_ac, "45"}};
    }();
    return plants;
}

class StoppedPlantWindow : public DrivenWindowTest {
protected:
    //! The plant typed in from the factory defaults, at the least manual
    //! high pressure and its ambient.
    MainWindow& set_up_plant(const StoppedPlant& plant)
    {
        MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
        Ui_MainWindow& ui = *w.ui;
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_lt, QStringLiteral("20"));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_mt, QStringLiteral("60"));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_ac, QLatin1String(plant.ac_load_kW));
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QLatin1String(plant.ambient_C));
        for (const Pick& pick : plant.picks) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_lt_subcooler, QStringLiteral("10"));
        ui.radioButton_ctrl_manHighP->click();
        delay_ms(20);
        EXPECT_TRUE(ui.doubleSpinBox_gas_cooler_p_fixed->isEnabled());
        type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_p_fixed,
                   QLatin1String(kLeastManualPressure_bar));
        EXPECT_NEAR(ui.doubleSpinBox_gas_cooler_p_fixed->valueSI(), 73e5, 1.0);
        return w;
    }

    //! The stages whose figures the Overview shows for the plant: LT, MT
    //! and, with an AC load, AC.
    static std::vector<CSolverStage> stages(const StoppedPlant& plant)
    {
        std::vector<CSolverStage> list = {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT};
        if (QLatin1String(plant.ac_load_kW) != QLatin1String("0"))
            list.push_back(CSOLVER_STAGE_IT);
        return list;
    }

    //! The message of `stage` for warning `bit`, as the Messages list it.
    static QString message(MainWindow& w, CSolverStage stage, unsigned bit)
    {
        return QStringLiteral("%1: %2").arg(w.utilities->getStagePrefix(stage), solverWarningText(bit));
    }
};

class StoppedMtStageWindow : public StoppedPlantWindow, public ::testing::WithParamInterface<StoppedPlant> {};

//! A figure the Overview shows as delivered, drawn or moved: a positive value.
bool shows_running(QLabelUnits* label)
{
    return label->valueSI() > 0.0;
}

TEST_P(StoppedMtStageWindow, NoStageIsShownRunningAndTheMessagesSayWhy)
{
    const StoppedPlant& plant = GetParam();
    MainWindow& w = set_up_plant(plant);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
    delay_ms(20);

    // The MT stage delivers nothing at that pressure.
    EXPECT_FALSE(shows_running(ui.label_res_summary_mt_Qdot_total))
        << shown_text(ui.label_res_summary_mt_Qdot_total).toStdString();
    EXPECT_FALSE(shows_running(ui.label_res_summary_mt_power))
        << shown_text(ui.label_res_summary_mt_power).toStdString();
    // Nor does the LT stage that discharges into its suction, or the AC stage.
    for (QLabelUnits* label :
         {ui.label_res_summary_lt_Qdot_total, ui.label_res_summary_lt_Qdot_evap, ui.label_res_summary_lt_power,
          ui.label_res_summary_lt_Weight, ui.label_res_summary_ac_Qdot_total, ui.label_res_summary_mdot_lt,
          ui.label_res_summary_mdot_mt, ui.label_res_summary_mdot_ac, ui.label_res_summary_mdot_gascooler}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_FALSE(shows_running(label)) << shown_text(label).toStdString();
    }

    // The Messages say why for every stage: the MT stage's reasons, for each
    // stage the plant has.
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    std::vector<unsigned> reasons;
    for (const unsigned bit : kStoppingBits)
        if (texts.contains(message(w, CSOLVER_STAGE_MT, bit)))
            reasons.push_back(bit);
    ASSERT_FALSE(reasons.empty()) << texts.join('\n').toStdString();
    for (const CSolverStage stage : stages(plant))
        for (const unsigned bit : reasons)
            EXPECT_TRUE(texts.contains(message(w, stage, bit)))
                << message(w, stage, bit).toStdString() << " missing from\n"
                << texts.join('\n').toStdString();
    // A stage that stands still does not cycle.
    EXPECT_FALSE(texts.contains(message(w, CSOLVER_STAGE_LT, CSOLVER_WARNING_PACK_ON_OFF)))
        << texts.join('\n').toStdString();
}

// The year in Dubai of the plant without an AC load, at the least manual high pressure: the bins where the
// MT stage delivers nothing deliver nothing at all (no LT capacity, power or
// flow), some bins deliver, and the year's lowest cooling capacity is none.
TEST_F(StoppedPlantWindow, TheYearCountsTheStoppedBinsAsDeliveringNothing)
{
    const StoppedPlant& plant = stopped_plants().front();
    MainWindow& w = set_up_plant(plant);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    choose_city(w, "AS-Dubai");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(year_by_f6(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();

    int stopped = 0, delivering = 0;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type > WENLO::WEATHER_BIN_12_NIGHT || !job.outputs.contains(CSOLVER_LEVEL_WEIGHTED) ||
                !job.points.contains(CSOLVER_LEVEL_WEIGHTED))
                continue;
            SCOPED_TRACE(QStringLiteral("bin job %1 at %2 °C").arg(type).arg(job.inputs.Tamb - 273.15).toStdString());
            const gd::CSolverCycleOutputs& out = job.outputs[CSOLVER_LEVEL_WEIGHTED];
            const gd::CSolverStageOutputs& mt = out[CSOLVER_STAGE_MT];
            if (mt.Qe > 0.0 || mt.WComp > 0.0) {
                ++delivering;
                continue;
            }
            ++stopped;
            const gd::EvaporatorLoads q = gd::evaporatorLoads(job.points[CSOLVER_LEVEL_WEIGHTED]);
            EXPECT_EQ(q.lt, 0.0);
            EXPECT_EQ(q.mt, 0.0);
            EXPECT_EQ(q.ac, 0.0);
            for (const CSolverStage stage : stages(plant)) {
                const gd::CSolverStageOutputs& s = out[stage];
                EXPECT_EQ(s.Qe, 0.0) << "stage " << stage;
                EXPECT_EQ(s.WComp, 0.0) << "stage " << stage;
            }
        }
    EXPECT_GT(stopped, 0);
    EXPECT_GT(delivering, 0);
    EXPECT_EQ(ui.label_res_seasonal_prf_Qdot_min->valueSI(), 0.0)
        << shown_text(ui.label_res_seasonal_prf_Qdot_min).toStdString();
    EXPECT_GT(ui.label_res_seasonal_prf_Qdot_max->valueSI(), 0.0);
}

// The plant as first reported, at 32 °C: its MT pack runs but cannot carry
// the LT stage's whole heat at the least manual high pressure. The LT stage
// is held to what the MT pack carries, both stages say their capacity is too
// low, and nothing flows backwards through the MT evaporators.
TEST_F(StoppedPlantWindow, HeldLtStageIsShownShortAndBothStagesSayWhy)
{
    StoppedPlant plant = stopped_plants().front();
    plant.ambient_C = "32";
    MainWindow& w = set_up_plant(plant);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
    delay_ms(20);

    const double lt_W = ui.label_res_summary_lt_Qdot_evap->valueSI();
    EXPECT_GT(lt_W, 0.0) << shown_text(ui.label_res_summary_lt_Qdot_evap).toStdString();
    EXPECT_LT(lt_W, 20e3) << shown_text(ui.label_res_summary_lt_Qdot_evap).toStdString();
    EXPECT_GE(ui.label_res_summary_mdot_mt->valueSI(), 0.0) << shown_text(ui.label_res_summary_mdot_mt).toStdString();
    EXPECT_GE(ui.label_res_summary_mt_Qdot_total->valueSI(), 0.0)
        << shown_text(ui.label_res_summary_mt_Qdot_total).toStdString();

    const QStringList texts = message_texts(*ui.treeWidget_messages);
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT})
        EXPECT_TRUE(texts.contains(message(w, stage, CSOLVER_WARNING_CAP_TOO_LOW)))
            << message(w, stage, CSOLVER_WARNING_CAP_TOO_LOW).toStdString() << " missing from\n"
            << texts.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(StandardBooster, StoppedMtStageWindow, ::testing::ValuesIn(stopped_plants()),
                         [](const ::testing::TestParamInfo<StoppedPlant>& row) { return std::string(row.param.name); });

} // namespace
