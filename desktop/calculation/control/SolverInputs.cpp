// The calculator's slots that read the form into solver records: the cycle
// settings, the seasonal load factors and the selected compressors.

#include "calculation/CompressorTableWidget.h"
#include "shell/FormLoadPredicates.h"
#include "calculation/control/JobRecords.h"
#include "calculation/control/MainWindowCalculator.h"
#include "form/Ui_MainWindow.h"
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/units/QuantityText.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "shell/MainWindow.h"
#include "shell/QMainWindowUtilities.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QRadioButton>

#include <cmath>
#include <vector>

namespace gd = glacimo::desktop;

namespace {

//! Offset of absolute over gauge pressure. Units: Pa.
constexpr double kGaugeOffset_Pa = 100000.0;
//! Seconds per minute, from the speed inputs (1/min) to the solver (1/s).
constexpr double kSecondsPerMinute = 60.0;

//! The record before the form is read: the values a field keeps when the
//! form does not give it.
gd::CSolverCycleInputs default_inputs()
{
    gd::CSolverCycleInputs in;
    in.TeLT = 238.15;
    in.TeMT = 263.15;
    in.TeAC = 267.15;
    in.Tinterm = 269.15;
    in.Tamb = 303.15;
    in.QeReqLT = 9000.0;
    in.QeReqMT = 9000.0;
    in.QeReqIT = 0.0;
    in.DTshLT = in.DTshLT_add = in.DTshMT = in.DTshMT_add = in.DTshIT = in.DTshIT_add = 5.0;
    in.PMaxReceiver = 4000000.0;
    in.PMaxGasCooler = 12000000.0;
    in.PgcFixed = 0.0;
    in.T_sc_min = 283.15;
    in.T_sc_max = 299.15;
    in.T_tc_min = 302.15;
    in.DTsc = 2.0;
    in.DT_amb_sc = 7.0;
    in.DT_amb_tc = 2.0;
    in.DTltDesupMax = 0.0;
    in.TMtHrOut = 0.0;
    in.EtaSubcooler = 0.0;
    in.DTshSubcooler = 0.0;
    in.DTpinchEcon = 5.0;
    in.DTshEvi = 5.0;
    in.TDiscMax = 0.0;
    in.CU_VarSpeedLt = 50.0;
    in.CU_VarSpeedMt = 50.0;
    in.CU_FixedSpeedMt = 1;
    return in;
}

double si(QDoubleSpinBoxUnits *box) { return box->valueSI(); }

//! The value of a spin box, or 0 when it is not enabled relative to its parent.
double si_when_enabled(QDoubleSpinBoxUnits *box) { return enabled_to_parent(box) ? si(box) : 0.0; }

//! Runs `visit` (stage, table) on the stage tables that take part, in
//! ascending stage: for the condensing unit its two stages' tables always,
//! else each table that is visible and enabled relative to its parent.
template <typename Visit>
void for_each_stage_table(MainWindow &window, Visit &&visit)
{
    const bool condensing_unit = window.current_system_type() == COND_UNIT_QVI;
    for (const auto &[stage, table] : window.compressorTables) {
        if (condensing_unit && stage == CSOLVER_STAGE_IT)
            continue;
        if (condensing_unit || (visible_to_parent(table) && enabled_to_parent(table)))
            visit(stage, table);
    }
}

} // namespace

gd::CSolverStatus QMainWindowCalculator::get_cycle_settings(gd::CSolverCycleInputs &settings)
{
    settings = default_inputs();
    if (window_ == nullptr)
        return CSOLVER_SUCCESS;
    Ui_MainWindow &ui = *window_->ui;

    settings.TeLT = si(ui.doubleSpinBox_Tevap_lt);
    settings.TeMT = si(ui.doubleSpinBox_Tevap_mt);
    settings.TeAC = si(ui.doubleSpinBox_Tevap_ac);
    settings.Tinterm = si(ui.doubleSpinBox_Tintermediate);
    settings.Tamb = si(ui.doubleSpinBox_Tambient);
    settings.QeReqLT = si(ui.doubleSpinBox_capacity_lt);
    settings.QeReqMT = si(ui.doubleSpinBox_capacity_mt);
    settings.QeReqIT = si(ui.doubleSpinBox_capacity_ac);
    settings.DTshLT = si(ui.doubleSpinBox_dTsup_lt);
    settings.DTshLT_add = si(ui.doubleSpinBox_dTsup_lt_add);
    settings.DTshMT = si(ui.doubleSpinBox_dTsup_mt);
    settings.DTshMT_add = si(ui.doubleSpinBox_dTsup_mt_add);
    settings.DTshIT = si(ui.doubleSpinBox_dTsup_ac);
    settings.DTshIT_add = si(ui.doubleSpinBox_dTsup_ac_add);
    // The limits are entered as gauge pressures with a safety margin.
    settings.PMaxReceiver =
        si(ui.doubleSpinBox_pmax_flashtank) - si(ui.doubleSpinBox_pmax_flashtank_delta) + kGaugeOffset_Pa;
    settings.PMaxGasCooler = si(ui.doubleSpinBox_pmax_gas_cooler) -
                             si(ui.doubleSpinBox_pmax_gas_cooler_delta) + kGaugeOffset_Pa;
    settings.T_sc_min = si(ui.doubleSpinBox_gas_cooler_Tmin_sub);
    settings.T_sc_max = si(ui.doubleSpinBox_gas_cooler_Tmax_sub);
    settings.T_tc_min = si(ui.doubleSpinBox_gas_cooler_Tmin);
    settings.DTsc = si(ui.doubleSpinBox_gas_cooler_dT_sub);
    settings.DT_amb_sc = si(ui.doubleSpinBox_gas_cooler_dT_sc);
    settings.DT_amb_tc = si(ui.doubleSpinBox_gas_cooler_dT_tc);
    settings.DTltDesupMax = si(ui.doubleSpinBox_lt_desuperheat);
    settings.DTshSubcooler = si(ui.doubleSpinBox_lt_subcooler);
    settings.DTpinchEcon = si(ui.doubleSpinBox_economizer_liquid);
    settings.DTshEvi = si(ui.doubleSpinBox_economizer_superheat);
    settings.TDiscMax = si(ui.doubleSpinBox_TDiscMax);
    settings.CU_VarSpeedLt = si(ui.doubleSpinBox_cu_special_comp_speed_lt) / kSecondsPerMinute;
    settings.CU_VarSpeedMt = si(ui.doubleSpinBox_cu_special_comp_speed_mt) / kSecondsPerMinute;
    settings.CU_FixedSpeedMt = ui.checkBox_cu_special_mt_use_fixed_speed->isChecked() ? 1 : 0;

    const bool unit_conditions =
        enabled_to_parent(ui.groupbox_cu_cond) && visible_to_parent(ui.groupbox_cu_cond);
    settings.TMtHrOut = si_when_enabled(ui.doubleSpinBox_heat_reclaim);
    if (unit_conditions)
        settings.TMtHrOut = si_when_enabled(ui.doubleSpinBox_cu_special_heat_reclaim);

    if (unit_conditions) {
        settings.PgcFixed = 0.0;
    } else if (ui.radioButton_ctrl_manHighP->isChecked()) {
        settings.PgcFixed = si_when_enabled(ui.doubleSpinBox_gas_cooler_p_fixed);
    } else if (ui.radioButton_ctrl_maxCap->isChecked()) {
        settings.PgcFixed = ui.label_gas_cooler_p_fixed->valueSI();
        settings.QeReqMT = -1.0;
        settings.QeReqIT = -1.0;
        settings.Tamb = -1.0;
    } else if (ui.radioButton_ctrl_optCOP->isChecked()) {
        settings.PgcFixed = -2.0;
    } else {
        settings.PgcFixed = -1.0;
    }

    double p_crit = NAN, T_crit = NAN, v_crit = NAN, p_min = NAN, p_max = NAN, T_min = NAN,
           T_max = NAN, T_min_dew = NAN;
    const bool limits = gd::fluid_limits("R744", p_crit, T_crit, v_crit, p_min, p_max, T_min,
                                         T_max, T_min_dew);
    if (settings.PgcFixed >= 0.0 || !limits)
        return CSOLVER_SUCCESS;

    // The selected compressors' envelopes may allow less than the form: the
    // tightest limit of the stages wins.
    struct StageLimit {
        bool active;
        CompressorTableWidget *table;
        double Te_K;
        CSolverStage stage;
    };
    const StageLimit stages[] = {
        {form_has_mt_load(*window_), ui.widget_compressor_selection_mt, settings.TeMT, CSOLVER_STAGE_MT},
        {form_has_ac_load(*window_), ui.widget_compressor_selection_ac, settings.TeAC, CSOLVER_STAGE_IT},
        {form_has_parallel_compression(*window_), ui.widget_compressor_selection_ac, settings.Tinterm,
         CSOLVER_STAGE_IT},
    };
    const ORVEK::Units::unit_systems units = window_->current_unit_system();
    for (const StageLimit &s : stages) {
        double p_high = NAN, p_low = NAN;
        if (!s.active || !s.table->envelopePressureLimits(s.Te_K, p_high, p_low))
            continue;
        const QString prefix = window_->utilities->getStagePrefix(s.stage);
        if (std::isfinite(p_low) && p_low > p_min && p_low < p_crit) {
            const double T = gd::dew_temperature("R744", p_low);
            if (T > settings.T_sc_min) {
                emit calculationMessage(
                    WENLO::CYCLE_CALCULATION, QtInfoMsg,
                    tr("%1: The minimum condensing temperature has been increased to %2 due to "
                       "the selected compressors.")
                        .arg(prefix, ORVEK::Units::value_with_unit_text(
                                         units, ORVEK::Units::TEMPERATURE, T, -2, 'g')),
                    static_cast<QWidget *>(nullptr));
                settings.T_sc_min = T;
            }
        }
        if (std::isfinite(p_high) && p_high > p_min && p_high < p_max &&
            p_high < settings.PMaxGasCooler) {
            emit calculationMessage(
                WENLO::CYCLE_CALCULATION, QtInfoMsg,
                tr("%1: The maximum gas cooler pressure has been decreased to %2 due to the "
                   "selected compressors.")
                    .arg(prefix, ORVEK::Units::value_with_unit_text(units, ORVEK::Units::PRESSURE,
                                                                    p_high, -2, 'g')),
                static_cast<QWidget *>(nullptr));
            settings.PMaxGasCooler = p_high;
        }
    }
    return CSOLVER_SUCCESS;
}

bool QMainWindowCalculator::get_load_factors(double Tambient, double &day_factor_lt,
                                             double &day_factor_mt, double &day_factor_ac,
                                             double &night_factor)
{
    if (window_ == nullptr)
        return false;
    Ui_MainWindow &ui = *window_->ui;
    // The day-load variations are plain spin boxes in %/K.
    const LoadFactors factors = load_factors(
        Tambient, si(ui.doubleSpinBox_Tambient), si(ui.doubleSpinBox_seasonal_day_load_limit),
        ui.doubleSpinBox_seasonal_day_load_lt->value() / 100.0,
        ui.doubleSpinBox_seasonal_day_load_mt->value() / 100.0,
        ui.doubleSpinBox_seasonal_day_load_ac->value() / 100.0,
        si(ui.doubleSpinBox_seasonal_night_load));
    day_factor_lt = factors.day_lt;
    day_factor_mt = factors.day_mt;
    day_factor_ac = factors.day_ac;
    night_factor = factors.night;
    return true;
}

bool QMainWindowCalculator::get_load_values(double Tambient, double &day_load, double &night_load,
                                            double &design_load)
{
    LoadFactors f;
    if (!get_load_factors(Tambient, f.day_lt, f.day_mt, f.day_ac, f.night))
        return false;
    Ui_MainWindow &ui = *window_->ui;
    const double lt = si(ui.doubleSpinBox_capacity_lt);
    const double mt = si(ui.doubleSpinBox_capacity_mt);
    design_load = lt + mt;
    day_load = lt * f.day_lt + mt * f.day_mt;
    if (form_has_ac_load(*window_)) {
        const double ac = si(ui.doubleSpinBox_capacity_ac);
        design_load += ac;
        day_load += ac * f.day_ac;
    }
    night_load = f.night * day_load;
    return true;
}

gd::CSolverStatus QMainWindowCalculator::get_selected_compressors(
    gd::CSolverProductSelection &compressors)
{
    if (window_ == nullptr)
        return CSOLVER_SUCCESS;
    for_each_stage_table(*window_, [&compressors](CSolverStage stage, CompressorTableWidget *table) {
        std::vector<long> ids;
        table->getSelectedProductIds(ids);
        QVector<int32_t> &entry = compressors[stage];
        entry.clear();
        for (const long id : ids)
            entry.append(static_cast<int32_t>(id));
    });
    return CSOLVER_SUCCESS;
}

QVector<CSolverStage> QMainWindowCalculator::stagesWithoutCompressors()
{
    QVector<CSolverStage> missing;
    if (window_ == nullptr)
        return missing;
    gd::CSolverProductSelection selection;
    get_selected_compressors(selection);
    MainWindow &w = *window_;
    const std::pair<CSolverStage, bool> stages[] = {
        {CSOLVER_STAGE_LT, form_has_lt_load(w)},
        {CSOLVER_STAGE_MT, form_has_mt_load(w)},
        {CSOLVER_STAGE_IT, form_has_ac_load(w) || form_has_parallel_compression(w)}};
    for (const auto &[stage, loaded] : stages)
        if (loaded && selection.value(stage).isEmpty())
            missing.append(stage);
    return missing;
}

gd::CSolverStatus QMainWindowCalculator::set_selected_compressors(
    gd::CSolverProductSelection &compressors)
{
    if (window_ == nullptr)
        return CSOLVER_SUCCESS;
    for_each_stage_table(*window_, [&compressors](CSolverStage stage, CompressorTableWidget *table) {
        const QVector<int32_t> ids = compressors.value(stage);
        table->setSelectedProductIds(std::vector<long>(ids.cbegin(), ids.cend()));
    });
    return CSOLVER_SUCCESS;
}
