// The economiser plant from the factory defaults with a small MT load: "MT
// cooling capacity" typed as 0.10 kW beside the factory LT load, on the
// compressors that carry the factory loads. A small MT load the MT pack
// meets is calculated like any other: at the design point (F5) every stage
// runs, the Overview shows the running packs' capacities, powers and flows,
// and over the time the MT evaporators get their 0.10 kW; a year in Madrid
// runs in every bin (the plant stood still at every stage, 0 kWh in all of
// them). Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/evaluation/EvaporatorLoads.h"
#include "results/pages/QMainWindowResults.h"

#include <algorithm>
#include <string>

namespace {

using namespace window_driving;
namespace gd = glacimo::desktop;

//! The MT load as typed into the basic inputs (kW), and in W.
const char* const kSmallMtLoad_kW = "0.10";
constexpr double kSmallMtLoad_W = 100.0;
//! A load is met within this share of it, or within kLoadSlack_W where that
//! is larger.
constexpr double kLoadShare = 0.01;
constexpr double kLoadSlack_W = 1.0;

const DrivenConfiguration& economiser()
{
    const auto& all = driven_configurations();
    return *std::find_if(all.begin(), all.end(),
                         [](const DrivenConfiguration& c) { return c.cycle == TAVRIN_QVI_ECO; });
}

class SmallMtLoadWindow : public DrivenWindowTest {
protected:
    //! The economiser plant from the factory defaults, its compressors
    //! typed in and its MT load typed as 0.10 kW.
    MainWindow& set_up_plant()
    {
        const DrivenConfiguration& plant = economiser();
        MainWindow& w = start(plant.button, plant.cycle);
        for (const Pick& pick : plant.picks) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        Ui_MainWindow& ui = *w.ui;
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_mt, QLatin1String(kSmallMtLoad_kW));
        EXPECT_NEAR(ui.doubleSpinBox_capacity_mt->valueSI(), kSmallMtLoad_W, 1e-6);
        return w;
    }
};

TEST_F(SmallMtLoadWindow, EveryStageRunsAtTheDesignPointAndItsFiguresAreShown)
{
    MainWindow& w = set_up_plant();
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    const double ltLoad_W = ui.doubleSpinBox_capacity_lt->valueSI();
    ASSERT_GT(ltLoad_W, 50.0 * kSmallMtLoad_W);
    ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
    delay_ms(20);
    const std::string messages = message_texts(*ui.treeWidget_messages).join('\n').toStdString();

    // Both stages run: capacities, powers and flows shown.
    for (QLabelUnits* label :
         {ui.label_res_summary_lt_Qdot_evap, ui.label_res_summary_lt_power, ui.label_res_summary_mt_Qdot_total,
          ui.label_res_summary_mt_Qdot_evap, ui.label_res_summary_mt_power, ui.label_res_summary_mdot_lt,
          ui.label_res_summary_mdot_mt, ui.label_res_summary_mdot_gascooler}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_GT(label->valueSI(), 0.0) << shown_text(label).toStdString() << "\n" << messages;
    }
    EXPECT_TRUE(message_texts(*ui.treeWidget_messages).filter(QStringLiteral("Too low compressor capacity")).isEmpty())
        << messages;
    // Over the time (the Overview shows the packs running), the LT stage
    // meets its load and the MT evaporators get their 0.10 kW.
    int designs = 0;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type != WENLO::CYCLE_CALCULATION || !job.points.contains(CSOLVER_LEVEL_WEIGHTED))
                continue;
            ++designs;
            const gd::EvaporatorLoads q = gd::evaporatorLoads(job.points[CSOLVER_LEVEL_WEIGHTED]);
            EXPECT_NEAR(q.lt, ltLoad_W, kLoadShare * ltLoad_W);
            EXPECT_NEAR(q.mt, kSmallMtLoad_W, kLoadSlack_W);
        }
    EXPECT_EQ(designs, 1);
}

TEST_F(SmallMtLoadWindow, AYearInMadridRunsInItsBins)
{
    MainWindow& w = set_up_plant();
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    choose_city(w, "EU-Madrid");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(year_by_f6(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();

    int bins = 0;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type > WENLO::WEATHER_BIN_12_NIGHT || !job.outputs.contains(CSOLVER_LEVEL_WEIGHTED) ||
                !job.points.contains(CSOLVER_LEVEL_WEIGHTED))
                continue;
            SCOPED_TRACE(QStringLiteral("bin job %1 at %2 °C").arg(type).arg(job.inputs.Tamb - 273.15).toStdString());
            ++bins;
            const gd::CSolverCycleOutputs& out = job.outputs[CSOLVER_LEVEL_WEIGHTED];
            EXPECT_GT(out[CSOLVER_STAGE_LT].WComp, 0.0);
            EXPECT_GT(out[CSOLVER_STAGE_MT].WComp, 0.0);
            const gd::EvaporatorLoads q = gd::evaporatorLoads(job.points[CSOLVER_LEVEL_WEIGHTED]);
            EXPECT_NEAR(q.lt, job.inputs.QeReqLT, kLoadShare * job.inputs.QeReqLT);
            EXPECT_NEAR(q.mt, job.inputs.QeReqMT, std::max(kLoadShare * job.inputs.QeReqMT, kLoadSlack_W));
        }
    EXPECT_GT(bins, 0);
    // The year's figures: electricity drawn and cooling delivered in every
    // bin.
    EXPECT_FALSE(shown_text(ui.label_res_seasonal_prf_electricity).contains(QLatin1String("N/A")))
        << shown_text(ui.label_res_seasonal_prf_electricity).toStdString();
    EXPECT_GT(ui.label_res_seasonal_prf_Qdot_min->valueSI(), 0.0)
        << shown_text(ui.label_res_seasonal_prf_Qdot_min).toStdString();
}

} // namespace
