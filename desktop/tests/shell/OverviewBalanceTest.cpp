// The Overview page read as an engineer checks a design by hand, with the LT
// suction subcooler set: from the factory defaults, the configuration chosen
// from the Configuration menu, its loads and compressors typed in, then in
// metric and in imperial units (the Units menu) a series of designs (F5),
// each with the ambient, the subcooler's superheat and the AC load (or the
// parallel compressor's share) typed into their fields. What the Overview
// shows, read from the label beside each caption and parsed in the shown
// unit, must hold together: the LT stage's "Evaporator capacity" (from the
// state points) is its "Delivered capacity", and the flows of "Mass Flow
// Rates" add up at the gas cooler, the discharge, the flash tank and the
// liquid line. The Overview of the last design in each unit system is saved
// (bin/overview_balance_screenshots). Skipped while the solver library lacks
// its exports.

#include "MainWindowFixture.h"
#include "WindowDriving.h"

#include "foundation/widgets/QDoubleSpinBoxUnits.h"

#include "support/QStringPrinter.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>

#include <cmath>
#include <ostream>
#include <vector>

namespace {

using namespace window_driving;

//! A stage's evaporator capacity from the state points may differ from
//! its delivered capacity by this share of the latter.
constexpr double kCapacityShare = 0.01;
//! The flows into and out of a node may differ by this share of the flow
//! through the gas cooler.
constexpr double kFlowShare = 0.005;

//! One design of a sweep, each value as typed into its field in the unit
//! system of the sweep.
struct Design {
    //! "Ambient temperature".
    const char* ambient;
    //! "LT suction subcooler superheat ΔT".
    const char* subcooler;
    //! The third stage's field: the AC cooling capacity, or the parallel
    //! compressor's share; none where the configuration has no third stage.
    const char* third = nullptr;
};

//! The designs of one unit system, chosen from the Units menu.
struct UnitSweep {
    //! The Units menu entry's data.
    const char* units;
    //! The units the Overview shows capacities and mass flows in.
    const char* power_unit;
    const char* flow_unit;
    std::vector<Design> designs;
};

//! How the flows of "Mass Flow Rates" meet, by their captions.
struct FlowLayout {
    //! The flows that together pass the gas cooler: the evaporators', the
    //! flash tank's gas and the injected ones.
    QStringList through_gas_cooler;
    //! Those that leave the gas cooler's flow before the flash tank (the
    //! economiser's injection side).
    QStringList before_flash_tank;
    //! Those the flash tank's gas splits into.
    QStringList flash_gas_split;
    //! Those the flash tank's liquid feeds.
    QStringList on_liquid;
    //! The third stage's flow that joins the MT discharge; none without one.
    QString third_stage;
};

struct BalanceRow {
    const char* name;
    //! The Configuration menu entry's data.
    const char* menu;
    CSolverCycle cycle;
    //! MT and LT cooling capacity typed into the basic inputs in metric units.
    const char* mt_load_kW;
    const char* lt_load_kW;
    std::vector<Pick> picks;
    FlowLayout flows;
    std::vector<UnitSweep> sweeps;
};

void PrintTo(const BalanceRow& row, std::ostream* os)
{
    *os << row.name;
}

const QString kLt = QStringLiteral("LT evaporators");
const QString kMt = QStringLiteral("MT evaporators");
const QString kFlashGas = QStringLiteral("Flashtank, gas");
const QString kFlashLiquid = QStringLiteral("Flashtank, liquid");
const QString kGasCooler = QStringLiteral("Gas cooler");
const QString kDischarge = QStringLiteral("MT discharge");
const QString kAc = QStringLiteral("AC evaporators");
const QString kParallel = QStringLiteral("Parallel compression");
const QString kQvi = QStringLiteral("QVI line");
const QString kBypass = QStringLiteral("Bypass flow");
const QString kInjection = QStringLiteral("Liquid injection");

//! Cold to hot design days at round ambients and between the grid points,
//! with the subcooler's superheat from 5 to 20 K (9 to 36 °F); the third
//! stage's field alternates between `off` and `on` (metric) or `off_imperial`
//! and `on_imperial`.
std::vector<UnitSweep> sweeps(const char* off, const char* on, const char* off_imperial, const char* on_imperial)
{
    return {{"METRIC",
             "kW",
             "g/s",
             {{"-10", "5", off}, {"20", "10", on}, {"32", "10", off}, {"45", "20", on}, {"27.3", "15", on}}},
            {"IMPERIAL",
             "kBTU/h",
             "lb/h",
             {{"50", "9", off_imperial}, {"95", "18", on_imperial}, {"111.7", "36", off_imperial}}}};
}

//! An AC load of 20 kW (68.24 kBTU/h) in every other design.
std::vector<UnitSweep> ac_sweeps()
{
    return sweeps("0", "20", "0", "68.24");
}

const std::vector<BalanceRow>& balance_rows()
{
    static const std::vector<BalanceRow> rows = {
        // The plant whose lower level ran LT flow into an MT pack all off:
        // two MT units, an LT set of a fixed and a variable-speed unit, and
        // a CTI-090 for the AC.
        {"StandardBooster",
         "STANDARD_BOOSTER",
         STANDARD_BOOSTER,
         "22.2",
         "18.2",
         {{CSOLVER_STAGE_MT, "CTM-250", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-250", kFixed, 1},
          {CSOLVER_STAGE_LT, "CTL-080", kFixed, 1},
          {CSOLVER_STAGE_LT, "SLT-030", kVariable, 1},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         {{kLt, kMt, kFlashGas, kInjection, kAc}, {}, {kBypass}, {kLt, kMt, kInjection, kAc}, kAc},
         ac_sweeps()},
        // The plant whose level 1 carried the LT flow of the LT pack's
        // running step into an MT side found with its time average: three
        // MT units and one LT unit that runs on and off; the parallel set
        // of a variable-speed and a fixed-speed unit runs above about 25 °C.
        {"BoosterParallel",
         "BOOSTER_PARALLEL",
         BOOSTER_PARALLEL,
         "19.8",
         "15.4",
         {{CSOLVER_STAGE_MT, "CTM-180", kVariable, 1},
          {CSOLVER_STAGE_MT, "CTM-180", kFixed, 2},
          {CSOLVER_STAGE_LT, "CTL-120", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kVariable, 1},
          {CSOLVER_STAGE_IT, "CTI-045", kFixed, 1}},
         {{kLt, kMt, kFlashGas, kInjection}, {}, {kBypass, kParallel}, {kLt, kMt, kInjection}, kParallel},
         sweeps("76", "100", "76", "100")},
        // Two LT units of one model, and a CTI-090 for the AC.
        {"TavrinQviEconomiser",
         "TAVRIN_QVI_ECO",
         TAVRIN_QVI_ECO,
         "50",
         "10",
         {{CSOLVER_STAGE_LT, "CTL-045", kFixed, 2},
          {CSOLVER_STAGE_MT, "QJ21KD-TE", kFixed, 1},
          {CSOLVER_STAGE_IT, "CTI-090", kFixed, 1}},
         {{kLt, kMt, kFlashGas, kInjection, kAc, kQvi}, {kQvi}, {kBypass}, {kLt, kMt, kInjection, kAc}, kAc},
         ac_sweeps()},
        // Three LT units.
        {"TavrinQviFlashTank",
         "TAVRIN_QVI_FLASHTANK",
         TAVRIN_QVI_FLASHTANK,
         "50",
         "10",
         {{CSOLVER_STAGE_LT, "SLT-030", kFixed, 3}, {CSOLVER_STAGE_MT, "QJ21KD-TF", kFixed, 1}},
         {{kLt, kMt, kFlashGas, kInjection}, {}, {kBypass, kQvi}, {kLt, kMt, kInjection}, QString()},
         sweeps(nullptr, nullptr, nullptr, nullptr)},
    };
    return rows;
}

//! A figure as the Overview shows it beside its caption: the number, the
//! unit, and half a unit of its last digit (what the rounding hides).
struct Shown {
    QString text;
    double number = std::nan("");
    QString unit;
    double rounding = 0.0;
    bool enabled = false;
};

//! The figure shown beside the caption `caption` in the group `group`;
//! fails when the group shows no such caption.
Shown figure(const QGroupBox& group, const QString& caption)
{
    Shown shown;
    const auto* grid = qobject_cast<const QGridLayout*>(group.layout());
    if (grid == nullptr) {
        ADD_FAILURE() << group.objectName().toStdString() << " has no grid";
        return shown;
    }
    for (int i = 0; i < grid->count(); ++i) {
        const auto* label = qobject_cast<const QLabel*>(grid->itemAt(i)->widget());
        if (label == nullptr || !label->isVisibleTo(&group) || shown_text(label) != caption)
            continue;
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        QLayoutItem* beside = grid->itemAtPosition(row, column + columns);
        const auto* value = beside != nullptr ? qobject_cast<const QLabel*>(beside->widget()) : nullptr;
        if (value == nullptr || !value->isVisibleTo(&group)) {
            ADD_FAILURE() << "no value shown beside \"" << caption.toStdString() << "\"";
            return shown;
        }
        shown.text = shown_text(value).replace(QChar::Nbsp, QLatin1Char(' '));
        shown.enabled = value->isEnabled();
        const QString number = shown.text.section(QLatin1Char(' '), 0, 0);
        shown.unit = shown.text.section(QLatin1Char(' '), 1);
        bool ok = false;
        const double parsed = QLocale().toDouble(number, &ok);
        if (ok)
            shown.number = parsed;
        const int point = number.indexOf(QLocale().decimalPoint());
        shown.rounding = 0.5 * std::pow(10.0, point < 0 ? 0 : -(number.size() - point - 1));
        return shown;
    }
    ADD_FAILURE() << group.title().toStdString() << " shows no \"" << caption.toStdString() << "\"";
    return shown;
}

//! A sum of shown flows and what their rounding hides.
struct ShownSum {
    double value = 0.0;
    double rounding = 0.0;
    QStringList terms;
};

class OverviewBalance : public DrivenWindowTest, public ::testing::WithParamInterface<BalanceRow> {
protected:
    //! A shown mass flow in `unit`; a greyed row ("N/A") carries no flow.
    static Shown flow(const QGroupBox& group, const QString& caption, const char* unit)
    {
        Shown shown = figure(group, caption);
        if (!shown.enabled && !std::isfinite(shown.number)) {
            shown.number = 0.0;
            return shown;
        }
        EXPECT_TRUE(std::isfinite(shown.number)) << caption.toStdString() << ": " << shown.text.toStdString();
        EXPECT_EQ(shown.unit, QLatin1String(unit)) << caption.toStdString() << ": " << shown.text.toStdString();
        return shown;
    }

    static ShownSum sum(const QGroupBox& group, const QStringList& captions, const char* unit)
    {
        ShownSum total;
        for (const QString& caption : captions) {
            const Shown shown = flow(group, caption, unit);
            total.value += shown.number;
            total.rounding += shown.rounding;
            total.terms << caption + QStringLiteral(" ") + shown.text;
        }
        return total;
    }

    //! Expects the flows of `in` to make those of `out`, within the share of
    //! the gas cooler's flow `through` and what the rounding hides.
    static void expect_node(const QGroupBox& group, const char* node, const QStringList& in, const QStringList& out,
                            double through, const char* unit)
    {
        const ShownSum a = sum(group, in, unit);
        const ShownSum b = sum(group, out, unit);
        EXPECT_NEAR(a.value, b.value, kFlowShare * through + a.rounding + b.rounding)
            << node << ": " << a.terms.join(QStringLiteral(" + ")).toStdString() << " against "
            << b.terms.join(QStringLiteral(" + ")).toStdString();
    }

    //! Expects the evaporators of the stage block `group` to get the
    //! capacity the stage delivers.
    static void expect_evaporator_capacity(const QGroupBox& group, const char* stage, const UnitSweep& sweep)
    {
        const Shown delivered = figure(group, QStringLiteral("Delivered capacity"));
        const Shown evaporator = figure(group, QStringLiteral("Evaporator capacity"));
        ASSERT_TRUE(std::isfinite(delivered.number) && delivered.number > 0.0) << delivered.text.toStdString();
        EXPECT_EQ(delivered.unit, QLatin1String(sweep.power_unit)) << delivered.text.toStdString();
        EXPECT_EQ(evaporator.unit, QLatin1String(sweep.power_unit)) << evaporator.text.toStdString();
        EXPECT_NEAR(evaporator.number, delivered.number, kCapacityShare * delivered.number)
            << stage << " \"Evaporator capacity\" " << evaporator.text.toStdString()
            << " against \"Delivered capacity\" " << delivered.text.toStdString();
    }

    //! Checks the Overview after the design `design` of `row` in `sweep`.
    static void expect_balances(Ui_MainWindow& ui, const BalanceRow& row, const UnitSweep& sweep, const Design& design)
    {
        expect_evaporator_capacity(*ui.groupBox_summary_lt, "LT", sweep);
        // The AC stage likewise, where it carries a load.
        if (row.flows.third_stage == kAc && QLatin1String(design.third) != QLatin1String("0")) {
            EXPECT_TRUE(ui.groupBox_summary_ac->isEnabled());
            expect_evaporator_capacity(*ui.groupBox_summary_ac, "AC", sweep);
        }

        // The mass flows meet at every node the page shows.
        const QGroupBox& flows = *ui.groupBox_summary_mdot;
        const char* unit = sweep.flow_unit;
        const double through = flow(flows, kGasCooler, unit).number;
        ASSERT_GT(through, 0.0);
        const FlowLayout& f = row.flows;
        expect_node(flows, "gas cooler", f.through_gas_cooler, {kGasCooler}, through, unit);
        expect_node(flows, "flash tank", QStringList{kFlashGas, kFlashLiquid} + f.before_flash_tank, {kGasCooler},
                    through, unit);
        expect_node(flows, "flash tank gas", {kFlashGas}, f.flash_gas_split, through, unit);
        expect_node(flows, "liquid line", {kFlashLiquid}, f.on_liquid, through, unit);
        QStringList discharges{kDischarge};
        if (!f.third_stage.isEmpty())
            discharges << f.third_stage;
        expect_node(flows, "discharge", discharges, {kGasCooler}, through, unit);
    }
};

TEST_P(OverviewBalance, LtEvaporatorGetsItsDeliveredCapacityAndTheMassFlowsAddUp)
{
    const BalanceRow& c = GetParam();
    MainWindow& w = start_from_menu(c.menu, c.cycle);
    if (HasFatalFailure())
        return;
    Ui_MainWindow& ui = *w.ui;
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_mt, QLatin1String(c.mt_load_kW));
    type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_lt, QLatin1String(c.lt_load_kW));
    for (const Pick& pick : c.picks) {
        type_units(w, pick);
        if (HasFatalFailure())
            return;
    }

    for (const UnitSweep& sweep : c.sweeps) {
        SCOPED_TRACE(sweep.units);
        QAction* units = menu_action(*ui.menuUnits, sweep.units);
        ASSERT_NE(units, nullptr);
        units->trigger();
        delay_ms(50);
        for (const Design& d : sweep.designs) {
            SCOPED_TRACE(std::string("ambient ") + d.ambient + ", subcooler " + d.subcooler + ", third stage " +
                         (d.third != nullptr ? d.third : "-"));
            // The inputs are typed with a light page in the centre (the
            // Overview, emptied when an input changes, is drawn anew each
            // time, which is slow under the sanitizers); it is shown to be read.
            ui.tabWidget_centre->setCurrentWidget(ui.tab_seasonal);
            type_value(w, ui.tab_basic_input, ui.doubleSpinBox_Tambient, QLatin1String(d.ambient));
            if (d.third != nullptr)
                type_value(w, ui.tab_basic_input, ui.doubleSpinBox_capacity_ac, QLatin1String(d.third));
            ASSERT_TRUE(ui.doubleSpinBox_lt_subcooler->isEnabled());
            type_value(w, ui.tab_advanced_input, ui.doubleSpinBox_lt_subcooler, QLatin1String(d.subcooler));
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(design_by_f5(w)) << message_texts(*ui.treeWidget_messages).join('\n').toStdString();
            ui.tabWidget_centre->setCurrentWidget(ui.tab_overview);
            delay_ms(20);
            expect_balances(ui, c, sweep, d);
        }
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/overview_balance_screenshots");
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file =
            QStringLiteral("%1/%2_%3.png").arg(folder, QLatin1String(c.name), QLatin1String(sweep.units));
        EXPECT_TRUE(w.grab().toImage().save(file)) << file.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, OverviewBalance, ::testing::ValuesIn(balance_rows()),
                         [](const ::testing::TestParamInfo<BalanceRow>& row) { return std::string(row.param.name); });

} // namespace
