// A year in which the plant stands in some bins, as a user sets it from the
// factory defaults: a standard booster with LT 20 kW and MT 60 kW on the
// compressors that carry them, the LT suction subcooler at 10 K and "Manual
// high pressure" at 73 bar, in Madrid, where the warm bins give no gas
// cooler that brings the gas to liquid at that pressure. The seasonal page
// shows as "Annual cooling demand" what the bins asked, as "Annual cooling
// delivered" what the plant delivered, with the annual COP on the latter,
// and counts the hours in which the plant stands apart from its subcritical
// and transcritical operation; the status line says that stages delivered
// nothing. Skipped while the solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/evaluation/EvaporatorLoads.h"
#include "results/evaluation/SeasonalEvaluation.h"
#include "results/pages/QMainWindowResults.h"

#include <QtWidgets/QRadioButton>

#include <cmath>

namespace {

using namespace window_driving;
namespace gd = glacimo::desktop;

class StandingYearWindow : public DrivenWindowTest {};

TEST_F(StandingYearWindow, DemandDeliveryAndStandingHoursAreShownApart)
{
    MainWindow& w = start("toolButton_standardbooster", STANDARD_BOOSTER);
    Ui_MainWindow& ui = *w.ui;
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_lt, QStringLiteral("20"));
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_mt, QStringLiteral("60"));
    for (const Pick& pick : standard_booster_picks()) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }
    type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_lt_subcooler, QStringLiteral("10"));
    ui.radioButton_ctrl_manHighP->click();
    delay_ms(20);
    type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_p_fixed, QStringLiteral("73"));
    choose_city(w, "EU-Madrid");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(year_by_f6(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();

    // The bins as the store holds them: asked, delivered, and where the
    // plant stands.
    double asked_Wh = 0.0, delivered_Wh = 0.0, standing_h = 0.0, all_h = 0.0;
    const std::vector<ClimateLocation>& locations = climate_table();
    const std::vector<ClimateBin>& bins =
        locations[static_cast<std::size_t>(ui.comboBox_seasonal->currentIndex())].bins;
    for (const auto& [project, jobs] : w.results->storeCopy())
        for (const auto& [type, job] : jobs) {
            if (type > WENLO::WEATHER_BIN_12_NIGHT || !job.points.contains(CSOLVER_LEVEL_WEIGHTED))
                continue;
            const ClimateBin& bin = bins[static_cast<std::size_t>(type / 2)];
            const double hours = type % 2 != 0 ? bin.night_hours : bin.day_hours;
            if (hours < 1.0)
                continue;
            const gd::EvaporatorLoads q = gd::evaporatorLoads(job.points[CSOLVER_LEVEL_WEIGHTED]);
            const double asked_W = job.inputs.QeReqLT + job.inputs.QeReqMT;
            const double delivered_W = q.lt + q.mt;
            asked_Wh += asked_W * hours;
            delivered_Wh += delivered_W * hours;
            all_h += hours;
            if (delivered_W < gd::kStandingShare * asked_W)
                standing_h += hours;
        }
    ASSERT_GT(standing_h, 0.0) << "no bin stands";
    ASSERT_LT(standing_h, all_h) << "every bin stands";
    ASSERT_LT(delivered_Wh, 0.9 * asked_Wh);

    // Demand is what was asked, delivery what was delivered.
    EXPECT_EQ(shown_text(ui.label_res_seasonal_prf_cooling),
              gd::integerPartText(asked_Wh / 1e6, QStringLiteral("MWh")));
    EXPECT_EQ(shown_text(ui.label_res_seasonal_prf_cooling_delivered),
              gd::integerPartText(delivered_Wh / 1e6, QStringLiteral("MWh")));
    // The capacities and the annual COP stay on what was delivered.
    EXPECT_NEAR(ui.label_res_seasonal_prf_Qdot_mean->valueSI(), delivered_Wh / all_h, 1e-6 * delivered_Wh / all_h);
    EXPECT_EQ(ui.label_res_seasonal_prf_Qdot_min->valueSI(), 0.0);

    // The hours in which the plant stands are named as such, and no
    // operation of either kind.
    const double shown_standing_h = ui.label_res_seasonal_hours_standing->valueSI() / 3600.0;
    EXPECT_NEAR(shown_standing_h, standing_h, 1e-6);
    const double operating_h =
        (ui.label_res_seasonal_hours_sub->valueSI() + ui.label_res_seasonal_hours_trans->valueSI()) / 3600.0;
    EXPECT_NEAR(operating_h + shown_standing_h, all_h, 1e-6);

    // The status line says the year had stages that delivered nothing.
    EXPECT_TRUE(ui.label_system_status->text().contains(QLatin1String("deliver nothing")))
        << ui.label_system_status->text().toStdString();
    EXPECT_EQ(ui.label_system_status->property("validation").toString(), QLatin1String("error"));
}

} // namespace
