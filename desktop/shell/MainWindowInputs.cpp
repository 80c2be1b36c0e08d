// Reactions of the input form: change notifications, pressure and
// temperature limits, control strategy, linked check boxes and the list of
// climate locations.

#include "shell/MainWindow.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "form/Ui_MainWindow.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "foundation/widgets/QLabelUnits.h"
#include "foundation/climate/ClimateTable.h"
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/gui/GuiHelpers.h"
#include "shell/GasCoolerOutlet.h"
#include "shell/InputNotices.h"
#include "shell/LayoutHelpers.h"
#include "shell/MainWindowForms.h"
#include "shell/PressureLevels.h"
#include "shell/QMainWindowUtilities.h"

#include <QtCore/QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const std::string r744 = "R744";

//! Below the critical pressure a flash tank still separates liquid from
//! vapour; its pressure stays this far below it.
constexpr double flash_tank_critical_margin_Pa = 1e5;
//! The pressure limits are entered as gauge pressures: the atmosphere lies
//! between them and the absolute pressures the plant runs at.
constexpr double gauge_offset_Pa = 1e5;
//! The largest safety margin of a pressure limit the form offers.
constexpr double safety_margin_max_Pa = 99.99e5;
//! Trigger points this close together, or closer, are named in a box.
constexpr double trigger_points_apart_K = 1.5;
//! The least span of the manual high pressure's range; a narrower one is
//! named in a box.
constexpr double fixed_pressure_span_min_Pa = 1e5;

//! One step of the last decimal `box` shows, in its display unit.
double last_digit(const QDoubleSpinBox& box)
{
    return std::pow(10.0, -box.decimals());
}

//! Makes the least value of `box` lie above `floor_SI`: the minimum is kept
//! to the field's decimals, and where that rounds it to or below the floor,
//! one step of the last decimal is added. True when the value moved.
bool set_minimum_above(QDoubleSpinBoxUnits& box, double floor_SI)
{
    if (box.minimumSI() > floor_SI)
        return false;
    const double before = box.value();
    box.setMinimumSI(floor_SI);
    if (!(box.minimumSI() > floor_SI))
        box.setMinimum(box.minimum() + last_digit(box));
    return box.value() != before;
}

//! Makes the largest value of `box` lie below `ceiling_SI`, and never below
//! its least value (a margin keeps 0). True when the value moved.
bool set_maximum_below(QDoubleSpinBoxUnits& box, double ceiling_SI)
{
    if (box.maximumSI() < ceiling_SI)
        return false;
    const double before = box.value();
    box.setMaximumSI(std::max(ceiling_SI, box.minimumSI()));
    if (!(box.maximumSI() < ceiling_SI) && box.maximum() - last_digit(box) >= box.minimum())
        box.setMaximum(box.maximum() - last_digit(box));
    return box.value() != before;
}

//! An SI value as `field` shows its own: in its unit, with its decimals.
QString field_text(QDoubleSpinBoxUnits& field, double value_si)
{
    double shown = value_si;
    if (const auto quantity = ORVEK::Units::make_quantity(field.unitSystem(), field.quantity())) {
        quantity->set_value(value_si);
        if (quantity->is_valid())
            shown = quantity->from_si(value_si);
    }
    return field.textFromValue(shown) + field.suffix();
}

void connect_value(QDoubleSpinBox* box, MainWindow* window, void (MainWindow::*slot)())
{
    QObject::connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), window, slot);
}

} // namespace

void MainWindow::connect_input_pages()
{
    for (int page = 0; page < ui->tabWidget_input->count(); ++page) {
        QWidget* widget = ui->tabWidget_input->widget(page);
        for (QDoubleSpinBox* box : widget->findChildren<QDoubleSpinBox*>()) {
            const QString name = box->objectName();
            if (name.startsWith(QLatin1String("doubleSpinBox_comp_cap")) ||
                name.startsWith(QLatin1String("doubleSpinBox_capacity")) ||
                name.startsWith(QLatin1String("doubleSpinBox_Tevap")))
                connect_value(box, this, &MainWindow::_emit_selection_setting_changed);
            else if (name.startsWith(QLatin1String("doubleSpinBox_seasonal")))
                connect_value(box, this, &MainWindow::_emit_seasonal_setting_changed);
            else
                connect_value(box, this, &MainWindow::_emit_system_setting_changed);
        }
        for (QRadioButton* button : widget->findChildren<QRadioButton*>())
            connect(button, &QRadioButton::toggled, this, &MainWindow::_emit_system_setting_changed);
        for (QCheckBox* box : widget->findChildren<QCheckBox*>())
            connect(box, &QCheckBox::stateChanged, this, &MainWindow::_emit_system_setting_changed);
    }
}

void MainWindow::connect_inputs()
{
    Ui_MainWindow& f = *ui;
    for (QDoubleSpinBox* box : {f.doubleSpinBox_capacity_lt, f.doubleSpinBox_capacity_mt, f.doubleSpinBox_capacity_ac,
                                f.doubleSpinBox_Tevap_lt, f.doubleSpinBox_Tevap_mt, f.doubleSpinBox_Tevap_ac,
                                f.doubleSpinBox_dTsup_lt, f.doubleSpinBox_dTsup_mt, f.doubleSpinBox_dTsup_ac,
                                f.doubleSpinBox_comp_flash_lt, f.doubleSpinBox_comp_flash_mt})
        connect_value(box, this, &MainWindow::_evap_settings_changed);
    for (QDoubleSpinBox* box :
         {f.doubleSpinBox_Tambient, f.doubleSpinBox_gas_cooler_dT_sc, f.doubleSpinBox_gas_cooler_dT_tc,
          f.doubleSpinBox_gas_cooler_Tmax_sub, f.doubleSpinBox_gas_cooler_Tmin})
        connect_value(box, this, &MainWindow::_update_T_limits);
    for (QDoubleSpinBox* box :
         {f.doubleSpinBox_heat_reclaim, f.doubleSpinBox_lt_subcooler, f.doubleSpinBox_lt_desuperheat,
          f.doubleSpinBox_cu_special_comp_speed_lt, f.doubleSpinBox_cu_special_comp_speed_mt,
          f.doubleSpinBox_cu_special_heat_reclaim, f.doubleSpinBox_cu_special_gas_cooler_p_fixed,
          f.doubleSpinBox_comp_cap_high_error, f.doubleSpinBox_comp_cap_low_error})
        connect_value(box, this, &MainWindow::_emit_system_setting_changed);
    connect(f.checkBox_cu_special_mt_use_fixed_speed, &QCheckBox::stateChanged, this,
            &MainWindow::_emit_system_setting_changed);
    // The stage tables follow the pressure and capacity-ratio limits; the
    // pressure limits reach them before the change is announced.
    for (QDoubleSpinBox* box :
         {f.doubleSpinBox_pmax_gas_cooler, f.doubleSpinBox_pmax_mt_suction, f.doubleSpinBox_pmax_lt_suction}) {
        connect_value(box, this, &MainWindow::apply_stage_pressure_limits);
        connect_value(box, this, &MainWindow::_emit_system_setting_changed);
    }
    for (QDoubleSpinBox* box : {f.doubleSpinBox_comp_cap_high_error, f.doubleSpinBox_comp_cap_low_error,
                                f.doubleSpinBox_comp_cap_high_warning, f.doubleSpinBox_comp_cap_low_warning})
        connect_value(box, this, &MainWindow::apply_capacity_ratio_limits);

    connect(f.doubleSpinBox_Pintermediate, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] {
        update_intermediate_temperature();
        _evap_settings_changed();
        emit system_setting_changed();
    });
    connect(f.doubleSpinBox_pmax_flashtank, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this] {
        if (ui->doubleSpinBox_pmax_mt_suction->isEnabled())
            emit system_setting_changed();
        else
            ui->doubleSpinBox_pmax_mt_suction->setValueSI(ui->doubleSpinBox_pmax_flashtank->valueSI());
    });
    // A check box that switches its partner field on (announcing the change)
    // and off; the MT suction limit then follows the flash-tank limit again.
    const std::pair<QCheckBox*, QDoubleSpinBox*> partners[] = {
        {f.checkBox_mt_suction, f.doubleSpinBox_pmax_mt_suction},
        {f.checkBox_heat_reclaim, f.doubleSpinBox_heat_reclaim},
        {f.checkBox_cu_special_heat_reclaim, f.doubleSpinBox_cu_special_heat_reclaim},
        {f.checkBox_cu_special_gas_cooler_p_fixed, f.doubleSpinBox_cu_special_gas_cooler_p_fixed}};
    for (const auto& [check, partner] : partners) {
        QDoubleSpinBox* box = partner;
        connect(check, &QCheckBox::stateChanged, this, [this, box](int state) {
            if (state == Qt::Checked) {
                if (!box->isEnabled()) {
                    box->setEnabled(true);
                    if (box == ui->doubleSpinBox_pmax_mt_suction)
                        apply_stage_pressure_limits();
                    emit system_setting_changed();
                }
            } else {
                box->setEnabled(false);
                if (box == ui->doubleSpinBox_pmax_mt_suction)
                    ui->doubleSpinBox_pmax_mt_suction->setValueSI(ui->doubleSpinBox_pmax_flashtank->valueSI());
            }
        });
    }
    connect(f.doubleSpinBox_comp_cap_high_warning, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                ui->doubleSpinBox_comp_cap_high_error->setMinimum(value);
                emit selection_setting_changed();
            });
    connect(f.doubleSpinBox_comp_cap_low_warning, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) {
                ui->doubleSpinBox_comp_cap_low_error->setMaximum(value);
                emit selection_setting_changed();
            });
    // These re-arm the seasonal calculation on the calculator's behalf.
    const auto seasonal_pending = [this] {
        if (calculator != nullptr)
            emit calculator->seasonalPending();
    };
    for (QDoubleSpinBox* box : {static_cast<QDoubleSpinBox*>(f.doubleSpinBox_seasonal_day_load_limit),
                                static_cast<QDoubleSpinBox*>(f.doubleSpinBox_seasonal_night_load)})
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, seasonal_pending);
    connect(f.doubleSpinBox_seasonal_electricity_price, &QDoubleSpinBox::textChanged, this, seasonal_pending);
    connect(f.lineEdit_seasonal_electricity_price, &QLineEdit::textChanged, this, [this](const QString& text) {
        ui->doubleSpinBox_seasonal_electricity_price->setSuffix(QStringLiteral(" %1/kWh").arg(text));
    });
    connect(f.comboBox_seasonal, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MainWindow::seasonal_setting_changed);
}

void MainWindow::update_intermediate_temperature()
{
    const double T_K = glacimo::desktop::dew_temperature(r744, ui->doubleSpinBox_Pintermediate->valueSI());
    if (!(T_K > 0.0)) {
        // Above the critical pressure (or a failed property call) there is no
        // dew temperature: the field keeps its value.
        utilities->addMessage(WENLO::NO_CALC_TYPE, QtWarningMsg,
                              tr("No saturation temperature exists at this intermediate pressure."),
                              ui->doubleSpinBox_Pintermediate);
        return;
    }
    const QSignalBlocker blocker(ui->doubleSpinBox_Tintermediate);
    ui->doubleSpinBox_Tintermediate->setValueSI(T_K);
}

bool MainWindow::mt_pressure_limits(double& suction_Pa, double& discharge_Pa) const
{
    const auto mt = compressorTables.find(CSOLVER_STAGE_MT);
    return mt != compressorTables.end() && mt->second != nullptr &&
           mt->second->pressureLimits(suction_Pa, discharge_Pa, true);
}

void MainWindow::_update_p_limits()
{
    if (designBlocked)
        return;
    Ui_MainWindow& f = *ui;
    f.doubleSpinBox_pmax_gas_cooler->setMaximumSI(25e6);
    f.doubleSpinBox_pmax_gas_cooler->setMinimumSI(7.3e6);
    f.doubleSpinBox_pmax_flashtank->setMaximumSI(9e6);
    f.doubleSpinBox_pmax_flashtank->setMinimumSI(2e6);
    keep_limits_above_evaporation();

    const double gc = f.doubleSpinBox_pmax_gas_cooler->valueSI() - f.doubleSpinBox_pmax_gas_cooler_delta->valueSI();
    const double ft = f.doubleSpinBox_pmax_flashtank->valueSI() - f.doubleSpinBox_pmax_flashtank_delta->valueSI();
    // Without selected MT products there are no compressor limits: they
    // take no part in the minima.
    double suc = std::numeric_limits<double>::infinity();
    double dis = std::numeric_limits<double>::infinity();
    if (!mt_pressure_limits(suc, dis))
        suc = dis = std::numeric_limits<double>::infinity();

    f.doubleSpinBox_pmax_mt_suction->setMaximumSI(ft);
    double intermediate_max = std::min(suc, ft) + 1e5;
    double pCrit = 0, TCrit = 0, vCrit = 0, pMin = 0, pMax = 0, TMin = 0, TMax = 0, TMinDew = 0;
    if (glacimo::desktop::fluid_limits(r744, pCrit, TCrit, vCrit, pMin, pMax, TMin, TMax, TMinDew) && pCrit > 0)
        intermediate_max = std::min(intermediate_max, pCrit - flash_tank_critical_margin_Pa);
    // A flash-tank limit minus its margin (or an MT suction limit) below the
    // lowest flash-tank pressure leaves no range: the maximum then stays at
    // the minimum. Were it set below, each setter would move the other bound
    // and the value with it, and every value change re-runs these limits.
    const double intermediate_min = 1e6;
    f.doubleSpinBox_Pintermediate->setMinimumSI(intermediate_min);
    f.doubleSpinBox_Pintermediate->setMaximumSI(std::max(intermediate_max, intermediate_min));

    const double a = std::min(dis, gc) + 1e5;
    const double b = std::min(7.3e6, f.doubleSpinBox_Pintermediate->valueSI() + 2e5) + 1e5;
    if (a - b > fixed_pressure_span_min_Pa) {
        f.doubleSpinBox_gas_cooler_p_fixed->setMaximumSI(a);
        f.doubleSpinBox_gas_cooler_p_fixed->setMinimumSI(b);
        // A fixed high pressure at or below the MT evaporating pressure
        // leaves the compressors nothing to lift.
        const double evaporating_Pa = mt_evaporating_pressure_Pa();
        if (evaporating_Pa > 0.0 && evaporating_Pa < a &&
            set_minimum_above(*f.doubleSpinBox_gas_cooler_p_fixed, evaporating_Pa))
            name_moved_limit(f.doubleSpinBox_gas_cooler_p_fixed, f.radioButton_ctrl_manHighP->text());
        notices_->clear(glacimo::shell::InputNotice::PressureLimits);
    } else {
        // Named once while it stands: every input change runs these limits.
        QDoubleSpinBoxUnits& fixed = *f.doubleSpinBox_gas_cooler_p_fixed;
        const QString span =
            a > b ? tr("Maximum and minimum gas cooler pressure are very close to each other.") + QLatin1Char(' ') +
                        tr("The maximum is %1 and the minimum %2.").arg(field_text(fixed, a), field_text(fixed, b))
                  : tr("The maximum gas cooler pressure, %1, lies below the minimum, %2.")
                        .arg(field_text(fixed, a), field_text(fixed, b));
        notices_->raise(glacimo::shell::InputNotice::PressureLimits, tr("Invalid Pressure Settings"),
                        span + QLatin1Char(' ') +
                            tr("Please review your inputs for maximum gas cooler pressure and flash tank "
                               "pressure."));
    }
}

double MainWindow::mt_evaporating_pressure_Pa() const
{
    return glacimo::desktop::dew_pressure(r744, ui->doubleSpinBox_Tevap_mt->valueSI());
}

void MainWindow::name_moved_limit(QDoubleSpinBoxUnits* field, const QString& field_name, const QString& limit_name,
                                  const QString& margin_name)
{
    const QString evaporator = ui->label_Tevap_mt->text();
    const QString text =
        limit_name.isEmpty()
            ? tr("\"%1\" was raised to %2 so that it stays above the evaporating pressure of \"%3\".")
                  .arg(field_name, field->text(), evaporator)
            : tr("\"%1\" was set to %2 so that \"%3\" less \"%4\" stays above the evaporating pressure of "
                 "\"%5\".")
                  .arg(field_name, field->text(), limit_name, margin_name, evaporator);
    if (utilities != nullptr)
        utilities->addMessage(WENLO::NO_CALC_TYPE, QtWarningMsg, text, field);
}

void MainWindow::keep_limits_above_evaporation()
{
    Ui_MainWindow& f = *ui;
    const double evaporating_Pa = mt_evaporating_pressure_Pa();
    if (!(evaporating_Pa > 0.0))
        return;
    // A limit less its margin must lie above the MT evaporating pressure
    // (the limits are gauge pressures): the margin stays below what the
    // limit leaves, and where no margin is small enough the limit rises. The
    // flash tank holds its pressure at its limit in the flash-tank
    // configuration only.
    struct Limit {
        QDoubleSpinBoxUnits* limit;
        QDoubleSpinBoxUnits* margin;
        QLabel* limit_label;
        QLabel* margin_label;
        bool held;
    };
    const Limit limits[] = {
        {f.doubleSpinBox_pmax_gas_cooler, f.doubleSpinBox_pmax_gas_cooler_delta, f.label_pmax_gas_cooler,
         f.label_pmax_gas_cooler_delta, current_system_type() != COND_UNIT_QVI},
        {f.doubleSpinBox_pmax_flashtank, f.doubleSpinBox_pmax_flashtank_delta, f.label_pmax_flashtank,
         f.label_pmax_flashtank_delta, current_system_type() == TAVRIN_QVI_FLASHTANK},
    };
    const double floor_gauge_Pa = evaporating_Pa - gauge_offset_Pa;
    for (const Limit& l : limits) {
        l.margin->setMaximumSI(safety_margin_max_Pa);
        if (!l.held)
            continue;
        const bool margin_moved = set_maximum_below(*l.margin, l.limit->valueSI() - floor_gauge_Pa);
        const bool limit_moved = l.limit->maximumSI() > floor_gauge_Pa + l.margin->valueSI() &&
                                 set_minimum_above(*l.limit, floor_gauge_Pa + l.margin->valueSI());
        if (margin_moved)
            name_moved_limit(l.margin, l.margin_label->text(), l.limit_label->text(), l.margin_label->text());
        if (limit_moved)
            name_moved_limit(l.limit, l.limit_label->text(), l.limit_label->text(), l.margin_label->text());
    }
}

QString MainWindow::pressure_level_conflict(QVector<QWidget*>& fields) const
{
    const CSolverCycle cycle = current_system_type();
    const double evaporating_Pa = mt_evaporating_pressure_Pa();
    if (forms == nullptr || !(evaporating_Pa > 0.0))
        return QString();
    const QString evaporator = ui->label_Tevap_mt->text();
    QStringList texts;
    for (const glacimo::shell::PressureLevelConflict conflict :
         glacimo::shell::pressure_level_conflicts(forms->cycleInputs(), cycle, evaporating_Pa)) {
        switch (conflict) {
        case glacimo::shell::PressureLevelConflict::GasCoolerLimit:
        case glacimo::shell::PressureLevelConflict::FlashTankLimit: {
            const bool gas_cooler = conflict == glacimo::shell::PressureLevelConflict::GasCoolerLimit;
            QLabel* limit = gas_cooler ? ui->label_pmax_gas_cooler : ui->label_pmax_flashtank;
            QLabel* margin = gas_cooler ? ui->label_pmax_gas_cooler_delta : ui->label_pmax_flashtank_delta;
            texts << tr("\"%1\" less \"%2\" does not lie above the evaporating pressure of \"%3\".")
                         .arg(limit->text(), margin->text(), evaporator);
            if (gas_cooler)
                fields << ui->doubleSpinBox_pmax_gas_cooler << ui->doubleSpinBox_pmax_gas_cooler_delta;
            else
                fields << ui->doubleSpinBox_pmax_flashtank << ui->doubleSpinBox_pmax_flashtank_delta;
            break;
        }
        case glacimo::shell::PressureLevelConflict::FixedPressure:
            texts << tr("\"%1\" does not lie above the evaporating pressure of \"%2\".")
                         .arg(ui->radioButton_ctrl_manHighP->isChecked() ? ui->radioButton_ctrl_manHighP->text()
                                                                         : ui->radioButton_ctrl_maxCap->text(),
                              evaporator);
            fields << ui->doubleSpinBox_gas_cooler_p_fixed;
            break;
        }
    }
    if (texts.isEmpty())
        return QString();
    fields << ui->doubleSpinBox_Tevap_mt;
    return tr("Pressure levels in system incorrect:") + QLatin1Char(' ') + texts.join(QLatin1Char(' '));
}

QString MainWindow::gas_cooler_trigger_conflict() const
{
    const CSolverCycle cycle = current_system_type();
    if (forms == nullptr || (cycle != TAVRIN_QVI_ECO && cycle != TAVRIN_QVI_FLASHTANK))
        return QString();
    // The record the calculation would send: the law divides by the
    // difference of exactly these two numbers.
    const glacimo::desktop::CSolverCycleInputs inputs = forms->cycleInputs();
    if (inputs.PgcFixed != CSOLVER_PGC_SYSTEM_LAW || inputs.T_tc_min > inputs.T_sc_max)
        return QString();
    const QString upper = ui->label_gas_cooler_Tmax_sub->text();
    const QString transcritical = ui->label_gas_cooler_Tmin->text();
    const QString law = ui->radioButton_ctrl_optCOP_tavrin->text();
    const QString order = tr("\"%1\" must lie above \"%2\".").arg(transcritical, upper);
    if (inputs.T_tc_min == inputs.T_sc_max)
        return tr("\"%1\" and \"%2\" are both %3, but the control strategy \"%4\" raises the high pressure "
                  "between these two temperatures and needs them apart.")
                   .arg(upper, transcritical, ui->doubleSpinBox_gas_cooler_Tmin->text(), law) +
               QLatin1Char(' ') + order;
    return tr("\"%1\" (%2) lies below \"%3\" (%4), but the control strategy \"%5\" raises the high pressure "
              "from the subcritical limit up to the transcritical one.")
               .arg(transcritical, ui->doubleSpinBox_gas_cooler_Tmin->text(), upper,
                    ui->doubleSpinBox_gas_cooler_Tmax_sub->text(), law) +
           QLatin1Char(' ') + order;
}

QString MainWindow::trigger_points_problem() const
{
    QDoubleSpinBoxUnits* upper = ui->doubleSpinBox_gas_cooler_Tmax_sub;
    QDoubleSpinBoxUnits* transcritical = ui->doubleSpinBox_gas_cooler_Tmin;
    if (transcritical->valueSI() - upper->valueSI() > trigger_points_apart_K)
        return QString();
    // Equal or crossed trigger points the control law cannot work with are
    // named with their fields; others with the values they hold.
    QString problem = gas_cooler_trigger_conflict();
    if (problem.isEmpty())
        problem =
            tr("Subcritical and transcritical gas cooler control trigger points are very close to each other.") +
            QLatin1Char(' ') +
            tr("The subcritical one is at %1, the transcritical one at %2.").arg(upper->text(), transcritical->text());
    return problem + QLatin1Char(' ') + tr("Please review your gas cooler control settings.");
}

void MainWindow::lift_trigger_bounds()
{
    QDoubleSpinBoxUnits* upper = ui->doubleSpinBox_gas_cooler_Tmax_sub;
    QDoubleSpinBoxUnits* transcritical = ui->doubleSpinBox_gas_cooler_Tmin;
    upper->setMaximumSI(transcritical->maximumSI());
    transcritical->setMinimumSI(upper->minimumSI());
}

void MainWindow::_update_T_limits()
{
    Ui_MainWindow& f = *ui;
    double pCrit = 0, TCrit = 0, vCrit = 0, pMin = 0, pMax = 0, TMin = 0, TMax = 0, TMinDew = 0;
    glacimo::desktop::fluid_limits(r744, pCrit, TCrit, vCrit, pMin, pMax, TMin, TMax, TMinDew);
    f.doubleSpinBox_gas_cooler_Tmax_sub->setMinimumSI(288.15);
    if (TCrit > 0)
        f.doubleSpinBox_gas_cooler_Tmin->setMaximumSI(TCrit);

    const double d_sub = f.doubleSpinBox_gas_cooler_dT_sc->valueSI() - f.doubleSpinBox_gas_cooler_dT_sub->valueSI();
    const double d_tc = f.doubleSpinBox_gas_cooler_dT_tc->valueSI();
    const double T1 = f.doubleSpinBox_gas_cooler_Tmax_sub->valueSI();
    const double T2 = f.doubleSpinBox_gas_cooler_Tmin->valueSI();
    if (reading_project_values_) {
        // The pair is judged as it was read, once it is read.
        lift_trigger_bounds();
    } else {
        // Each trigger point bounds the other wherever they stand in order,
        // also when they are close: a refused pair must not leave the bounds
        // of an earlier pair behind, through which the next entry would
        // cross them. A crossed pair (never typed; the fields keep it out,
        // and a read one is refused) moves no bound, since the bound would
        // move the values with it.
        if (T2 >= T1) {
            f.doubleSpinBox_gas_cooler_Tmax_sub->setMaximumSI(T2);
            f.doubleSpinBox_gas_cooler_Tmin->setMinimumSI(T1);
        }
        // Named once while it stands: the ambient and the approaches run
        // these limits too.
        const QString problem = trigger_points_problem();
        if (problem.isEmpty())
            notices_->clear(glacimo::shell::InputNotice::TriggerPoints);
        else
            notices_->raise(glacimo::shell::InputNotice::TriggerPoints, tr("Invalid Temperature Settings"), problem);
    }
    f.label_gas_cooler_Tout_value->setValueSI(
        glacimo::shell::gas_cooler_outlet_temperature_K(f.doubleSpinBox_Tambient->valueSI(), T1, T2, d_sub, d_tc));
}

void MainWindow::_on_control_selection_changed()
{
    Ui_MainWindow& f = *ui;
    bool changed = false;
    if (f.radioButton_ctrl_manHighP->isChecked())
        glacimo::shell::strategy_enable(f.doubleSpinBox_gas_cooler_p_fixed, changed);
    else
        glacimo::shell::strategy_disable(f.doubleSpinBox_gas_cooler_p_fixed, changed);
    for (QWidget* widget : {f.doubleSpinBox_Tambient, f.doubleSpinBox_capacity_mt, f.doubleSpinBox_capacity_ac}) {
        if (f.radioButton_ctrl_maxCap->isChecked())
            glacimo::shell::strategy_disable(widget, changed);
        else
            glacimo::shell::strategy_enable(widget, changed);
    }
    if (changed)
        emit system_setting_changed();
}

void MainWindow::_on_compressor_selection_changed()
{
    if (auto* table = qobject_cast<CompressorTableWidget*>(sender()))
        table->updateRatedValues();
    double suction_Pa = 0.0;
    double discharge_Pa = 0.0;
    if (mt_pressure_limits(suction_Pa, discharge_Pa)) {
        QDoubleSpinBoxUnits* fixed = ui->doubleSpinBox_gas_cooler_p_fixed;
        const double limit = std::min(fixed->maximumSI(), discharge_Pa + 1e5);
        const QSignalBlocker fixed_blocker(fixed);
        const QSignalBlocker label_blocker(ui->label_gas_cooler_p_fixed);
        fixed->setMaximumSI(limit);
        ui->label_gas_cooler_p_fixed->setValueSI(limit);
    }
    emit system_setting_changed();
}

void MainWindow::_on_comboBox_seasonal_location_update()
{
    QComboBox* box = ui->comboBox_seasonal;
    {
        const QSignalBlocker blocker(box);
        box->clear();
        for (const ClimateLocation& location : climate_table())
            box->addItem(QString::fromLatin1(location.name.c_str()), location.row_index);
        box->setCurrentIndex(0);
    }
    const int first = 0;
    emit box->currentIndexChanged(first);
}
