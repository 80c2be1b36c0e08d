// Every message of a design point against the numbers the Overview shows
// beside it, over plants as users set them from the factory defaults in
// every configuration: plants that meet their loads, plants whose LT stage
// is held by an MT pack that carries no more, plants whose MT evaporators
// get nothing and plants that stand at every stage. A stage short of its
// load is never told of a surplus; a deficit names the share of its load
// that the Overview shows its evaporators taking up; "The COP calculation
// failed" comes only where no COP is shown; and the status line says
// "finished" in green only where every stage delivered. Skipped while the
// solver library lacks its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "calculation/control/MainWindowStates.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using namespace window_driving;

//! A plant typed in from the factory defaults.
struct MessagePlant {
    const char* name;
    const char* button;
    CSolverCycle cycle;
    std::vector<Pick> picks;
    //! Loads typed (kW; the third is the AC load, or the parallel share in %),
    //! nullptr to keep the factory value.
    const char* lt_kW;
    const char* mt_kW;
    const char* third;
    const char* ambient_C;
    //! "Manual high pressure" (bar); nullptr keeps the factory control.
    const char* manual_bar;
    //! MT evaporating temperature (°C); nullptr keeps the factory value.
    const char* mt_evaporating_C;
};

void PrintTo(const MessagePlant& p, std::ostream* os)
{
    *os << p.name;
}

const std::vector<MessagePlant>& message_plants()
{
    static const std::vector<MessagePlant> plants = [] {
        const std::vector<Pick> booster = standard_booster_picks();
        std::vector<Pick> booster_ac = booster;
        booster_ac.push_back({CSOLVER_STAGE_IT, "CTI-090", kFixed, 1});
        const std::vector<Pick> held_out_parallel = {{CSOLVER_STAGE_LT, "CTL-080", kFixed, 2},
                                                     {CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
                                                     {CSOLVER_STAGE_MT, "CTM-180", kFixed, 2},
                                                     {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}};
        std::vector<MessagePlant> list;
        for (const DrivenConfiguration& c : driven_configurations()) {
            // Every configuration at its factory loads, and with an MT load
            // its MT pack cannot carry.
            list.push_back({c.name, c.button, c.cycle, c.picks, nullptr, nullptr, nullptr, "30", nullptr, nullptr});
        }
        list.push_back({"BoosterMtShort", "toolButton_standardbooster", STANDARD_BOOSTER, booster, nullptr, "150",
                        nullptr, "30", nullptr, nullptr});
        list.push_back({"CondensingUnitsMtShort",
                        "toolButton_condunitqvi",
                        COND_UNIT_QVI,
                        {},
                        nullptr,
                        "60",
                        nullptr,
                        "30",
                        nullptr,
                        nullptr});
        list.push_back({"EconomiserMtShort", "toolButton_tavrinqvieco", TAVRIN_QVI_ECO,
                        driven_configurations()[2].picks, nullptr, "150", nullptr, "30", nullptr, nullptr});
        // The LT stage held by an MT pack that carries no more, its MT
        // evaporators getting nothing, and the same plant where it stands.
        list.push_back({"BoosterHeldByItsMtPack", "toolButton_standardbooster", STANDARD_BOOSTER, booster, "20", "60",
                        "0", "32", "73", nullptr});
        list.push_back({"BoosterWithAcLoadHeld", "toolButton_standardbooster", STANDARD_BOOSTER, booster_ac, "20", "60",
                        "20", "32", "73", nullptr});
        list.push_back({"BoosterStanding", "toolButton_standardbooster", STANDARD_BOOSTER, booster, "20", "60", "0",
                        "45", "73", nullptr});
        list.push_back({"ParallelHeldByItsMtPack", "toolButton_boosterparallel", BOOSTER_PARALLEL, held_out_parallel,
                        "20", "60", "100", "32", "73", "-10"});
        return list;
    }();
    return plants;
}

//! The share a deficit message names, as a fraction; NaN when it names none.
double deficit_share(const QString& message)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Capacity deficit detected, the system can only deliver ([-0-9.,]+) ?%"))
            .match(message);
    if (!m.hasMatch())
        return std::nan("");
    QString number = m.captured(1);
    number.remove(QLatin1Char(','));
    return number.toDouble() / 100.0;
}

class MessagesAgreeWithNumbers : public DrivenWindowTest, public ::testing::WithParamInterface<MessagePlant> {
protected:
    MainWindow& set_up_plant(const MessagePlant& plant)
    {
        MainWindow& w = start(plant.button, plant.cycle);
        Ui_MainWindow& ui = *w.ui;
        const auto type_if = [&](QDoubleSpinBox* box, const char* text) {
            if (text != nullptr)
                type_value(w, ui.tab_basic_input, box, QLatin1String(text));
        };
        type_if(ui.doubleSpinBox_capacity_lt, plant.lt_kW);
        type_if(ui.doubleSpinBox_capacity_mt, plant.mt_kW);
        type_if(ui.doubleSpinBox_capacity_ac, plant.third);
        type_if(ui.doubleSpinBox_Tevap_mt, plant.mt_evaporating_C);
        type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QLatin1String(plant.ambient_C));
        for (const Pick& pick : plant.picks) {
            type_units(w, pick);
            if (HasFatalFailure())
                return w;
        }
        if (plant.manual_bar != nullptr) {
            ui.radioButton_ctrl_manHighP->click();
            delay_ms(20);
            type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_gas_cooler_p_fixed, QLatin1String(plant.manual_bar));
        }
        return w;
    }
};

//! A stage as the Overview shows it: the load typed, the evaporators' share.
struct ShownStage {
    CSolverStage stage;
    double load_W;
    QLabelUnits* evaporators;
};

TEST_P(MessagesAgreeWithNumbers, EveryMessageAgreesWithTheOverview)
{
    const MessagePlant& plant = GetParam();
    MainWindow& w = set_up_plant(plant);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    // The condensing units are chosen by the selection, which then runs the design.
    if (plant.cycle == COND_UNIT_QVI) {
        design_ends->clear();
        ui.actionSelectCondensingUnit->trigger();
        ASSERT_TRUE(design_finished()) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    } else {
        ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
    }
    delay_ms(50);
    const QStringList texts = message_texts(*ui.treeWidget_messages);
    SCOPED_TRACE(texts.join('\n').toStdString());

    const bool cu = plant.cycle == COND_UNIT_QVI;
    std::vector<ShownStage> stages = {
        {CSOLVER_STAGE_LT, ui.doubleSpinBox_capacity_lt->valueSI(),
         cu ? ui.label_res_cu_weight_cap_lt_Qdot_evap : ui.label_res_summary_lt_Qdot_evap},
        {CSOLVER_STAGE_MT, ui.doubleSpinBox_capacity_mt->valueSI(),
         cu ? ui.label_res_cu_weight_cap_mt_Qdot_evap : ui.label_res_summary_mt_Qdot_evap}};
    if (plant.cycle == STANDARD_BOOSTER && ui.doubleSpinBox_capacity_ac->valueSI() > 0.0)
        stages.push_back(
            {CSOLVER_STAGE_IT, ui.doubleSpinBox_capacity_ac->valueSI(), ui.label_res_summary_ac_Qdot_evap});

    bool anyStanding = false;
    for (const ShownStage& s : stages) {
        const QString prefix = w.utilities->getStagePrefix(s.stage) + QStringLiteral(": ");
        SCOPED_TRACE(prefix.toStdString());
        // What the Overview shows the evaporators taking up (blank: nothing).
        const double shown_W = std::isfinite(s.evaporators->valueSI()) ? s.evaporators->valueSI() : 0.0;
        const double share = shown_W / s.load_W;
        const bool met = share >= 0.99;
        anyStanding = anyStanding || share < 0.01;
        for (const QString& text : texts) {
            if (!text.startsWith(prefix))
                continue;
            // A stage short of its load is never told of a surplus.
            if (text.contains(QLatin1String("Capacity surplus")))
                EXPECT_TRUE(met) << text.toStdString() << " beside evaporators at " << share * 100.0 << " %";
            // A deficit names the share the Overview shows.
            const double named = deficit_share(text);
            if (std::isfinite(named)) {
                EXPECT_FALSE(met) << text.toStdString();
                EXPECT_NEAR(named, share, 0.0015)
                    << text.toStdString() << " beside " << shown_text(s.evaporators).toStdString() << " of " << s.load_W
                    << " W";
            }
        }
    }

    // "The COP calculation failed" only where no COP is shown.
    const QStringList failed = texts.filter(QStringLiteral("The COP calculation failed for"));
    QLabelUnits* total = cu ? ui.label_res_cu_weight_cap_tot_cop : ui.label_res_summary_cop_total;
    if (!failed.isEmpty())
        EXPECT_FALSE(std::isfinite(total->valueSI())) << "the total COP shows " << shown_text(total).toStdString();

    // The status line says whether every stage delivered.
    const QString status = ui.label_system_status->text();
    const QString validation = ui.label_system_status->property("validation").toString();
    if (anyStanding) {
        EXPECT_NE(status,
                  QMainWindowStates::statusText(QMainWindowStates::DesignCalculation, QMainWindowStates::Finished));
        EXPECT_TRUE(status.contains(QLatin1String("deliver nothing"))) << status.toStdString();
        EXPECT_NE(validation, QLatin1String("valid"));
    } else {
        EXPECT_EQ(status,
                  QMainWindowStates::statusText(QMainWindowStates::DesignCalculation, QMainWindowStates::Finished));
        EXPECT_EQ(validation, QLatin1String("valid"));
    }
}

INSTANTIATE_TEST_SUITE_P(Plants, MessagesAgreeWithNumbers, ::testing::ValuesIn(message_plants()),
                         [](const ::testing::TestParamInfo<MessagePlant>& row) { return std::string(row.param.name); });

} // namespace
