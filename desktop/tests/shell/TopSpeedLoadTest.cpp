// A variable-speed LT compressor at its top speed reads a full load on the
// Overview in every configuration with compressor packs: "Compressor load"
// and "Variable speed load" both 100 %. From the factory defaults, the
// configuration's compressors with one SLT-030 with its speed drive
// (30-90 Hz) in the LT stage, at an ambient where it cannot carry the
// factory LT load, so that it runs at the top of its drive. The economiser
// and the flash tank read 90 % there, their figure being the speed.

#include "WindowDriving.h"

#include "foundation/widgets/QLabelUnits.h"

#include "support/QStringPrinter.h"

#include <QtWidgets/QLabel>

#include <vector>

namespace {

using namespace window_driving;

//! A configuration whose LT stage runs the speed compressor at its top.
struct TopSpeedRun {
    const char* name;
    const char* button;
    CSolverCycle cycle;
    std::vector<Pick> picks;
    //! Ambient typed into the form. Units: degrees Celsius, as typed.
    const char* ambient_C;
};

void PrintTo(const TopSpeedRun& run, std::ostream* os)
{
    *os << run.name;
}

//! The LT speed compressor of every run.
constexpr Pick kLtAtTopSpeed = {CSOLVER_STAGE_LT, "SLT-030", kVariable, 1};

const std::vector<TopSpeedRun>& top_speed_runs()
{
    static const std::vector<TopSpeedRun> runs = {
        {"StandardBooster",
         "toolButton_standardbooster",
         STANDARD_BOOSTER,
         {kLtAtTopSpeed, {CSOLVER_STAGE_MT, "CTM-126", kVariable, 1}, {CSOLVER_STAGE_MT, "CTM-090", kFixed, 1}},
         "40"},
        {"BoosterParallel",
         "toolButton_boosterparallel",
         BOOSTER_PARALLEL,
         {kLtAtTopSpeed,
          {CSOLVER_STAGE_MT, "CTM-090", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-045", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1}},
         "40"},
        {"TavrinQviEconomiser",
         "toolButton_tavrinqvieco",
         TAVRIN_QVI_ECO,
         {kLtAtTopSpeed, {CSOLVER_STAGE_MT, "QJ21KD-TE", kFixed, 1}},
         "33"},
        {"TavrinQviFlashTank",
         "toolButton_tavrinqviflashtank",
         TAVRIN_QVI_FLASHTANK,
         {kLtAtTopSpeed, {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}},
         "38"},
    };
    return runs;
}

//! A load shown as 100.0 % is within this of a whole load (a fraction of 1).
constexpr double kShownLoadResolution = 5e-4;

class TopSpeedLoad : public DrivenWindowTest, public ::testing::WithParamInterface<TopSpeedRun> {};

} // namespace

TEST_P(TopSpeedLoad, OverviewReadsFullLoadForTheCompressorAtItsTopSpeed)
{
    const TopSpeedRun& run = GetParam();
    MainWindow& w = start(run.button, run.cycle);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    for (const Pick& pick : run.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, typed(run.ambient_C));
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(design_by_f5(w)) << ui.label_system_status->text().toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
    settle_events();

    // The compressor runs at the top of its drive: the LT stage falls short
    // of its load.
    const QString speed = shown_text(ui.label_res_summary_lt_var_speed);
    EXPECT_TRUE(speed.startsWith(QLatin1String("90"))) << speed.toStdString();
    EXPECT_LT(ui.label_res_summary_lt_Qdot_total->valueSI(), ui.doubleSpinBox_capacity_lt->valueSI());
    for (QLabelUnits* load : {ui.label_res_summary_lt_load, ui.label_res_summary_lt_var_load}) {
        SCOPED_TRACE(load->objectName().toStdString());
        EXPECT_TRUE(load->isEnabled());
        EXPECT_NEAR(load->valueSI(), 1.0, kShownLoadResolution) << shown_text(load).toStdString();
        EXPECT_TRUE(shown_text(load).startsWith(QLatin1String("100"))) << shown_text(load).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPackConfiguration, TopSpeedLoad, ::testing::ValuesIn(top_speed_runs()),
                         [](const ::testing::TestParamInfo<TopSpeedRun>& row) { return std::string(row.param.name); });
