// The compressor tables of the three stages: their stages and connections,
// the families they show, and what the form tells them (capacity and
// volume-flow demands, pressure limits, capacity-ratio limits).

#include "shell/MainWindow.h"

#include "calculation/CompressorTableWidget.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "form/Ui_MainWindow.h"
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/fluid/FluidState.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/QMainWindowUtilities.h"
#include "shell/SystemDiagramController.h"

#include <QtWidgets/QComboBox>

#include <cmath>
#include <limits>

using glacimo::desktop::FluidState;

namespace {
const std::string r744 = "R744";
//! Superheat of the flash-tank vapour at the parallel compressor's suction. Units: K.
constexpr double parallel_suction_superheat_K = 5.0;

//! Refrigerant mass flow through an evaporator: its capacity over the
//! enthalpy rise from saturated liquid to the superheated outlet at the
//! evaporating temperature. Units: kg/s; NaN when a state fails.
double evaporator_mass_flow_kgs(double Q_W, double Tevap_K, double superheat_K)
{
    const double p_Pa = glacimo::desktop::dew_pressure(r744, Tevap_K);
    FluidState inlet;
    FluidState outlet;
    if (!(p_Pa > 0.0) || !glacimo::desktop::fill_fluid_state_px(r744, p_Pa, 0.0, inlet) ||
        !glacimo::desktop::fill_fluid_state_pT(r744, p_Pa, Tevap_K + superheat_K, outlet))
        return std::numeric_limits<double>::quiet_NaN();
    return Q_W / (outlet.h - inlet.h);
}

} // namespace

void MainWindow::set_up_stage_tables()
{
    compressorTables.clear();
    const std::pair<CSolverStage, CompressorTableWidget*> stages[] = {
        {CSOLVER_STAGE_LT, ui->widget_compressor_selection_lt},
        {CSOLVER_STAGE_MT, ui->widget_compressor_selection_mt},
        {CSOLVER_STAGE_IT, ui->widget_compressor_selection_ac}};
    for (const auto& [stage, table] : stages) {
        table->setStage(stage);
        table->setEnabled(false);
        compressorTables.emplace(stage, table);
    }
    ui->widget_compressor_selection_ac->setVisible(false);
    // The tables take the form's limits now: a fresh start reads settings
    // equal to the form's, which changes no field and so tells them nothing.
    apply_stage_pressure_limits();
    apply_capacity_ratio_limits();
    for (const auto& [stage, table] : compressorTables) {
        connect(table, &CompressorTableWidget::compressorSelectionChanged, this,
                &MainWindow::_on_compressor_selection_changed);
        connect(table, &CompressorTableWidget::compressorSelectionMessage, utilities,
                QOverload<WENLO::calc_types, QtMsgType, QString, QWidget*>::of(&QMainWindowUtilities::addMessage));
    }
    // The result pages read the selections and write the delivered and
    // available capacities through the tables just entered in the map.
    connect_result_hooks();
}

void MainWindow::apply_stage_pressure_limits()
{
    // MT and IT compress from the MT suction to the gas cooler; LT from its
    // own suction to the MT suction.
    const double gas_cooler_Pa = ui->doubleSpinBox_pmax_gas_cooler->valueSI();
    const double mt_suction_Pa = ui->doubleSpinBox_pmax_mt_suction->valueSI();
    const double lt_suction_Pa = ui->doubleSpinBox_pmax_lt_suction->valueSI();
    for (const auto& [stage, table] : compressorTables) {
        if (stage == CSOLVER_STAGE_LT)
            table->setPressureLimits(lt_suction_Pa, mt_suction_Pa);
        else
            table->setPressureLimits(mt_suction_Pa, gas_cooler_Pa);
    }
}

void MainWindow::apply_capacity_ratio_limits()
{
    for (const auto& [stage, table] : compressorTables) {
        table->setCapacityLowWarningLimit(ui->doubleSpinBox_comp_cap_low_warning->valueSI());
        table->setCapacityLowErrorLimit(ui->doubleSpinBox_comp_cap_low_error->valueSI());
        table->setCapacityHighWarningLimit(ui->doubleSpinBox_comp_cap_high_warning->valueSI());
        table->setCapacityHighErrorLimit(ui->doubleSpinBox_comp_cap_high_error->valueSI());
    }
}

void MainWindow::_evap_settings_changed()
{
    const auto table = [this](CSolverStage stage) {
        const auto found = compressorTables.find(stage);
        return found == compressorTables.end() ? nullptr : found->second;
    };
    CompressorTableWidget* lt = table(CSOLVER_STAGE_LT);
    CompressorTableWidget* mt = table(CSOLVER_STAGE_MT);
    CompressorTableWidget* it = table(CSOLVER_STAGE_IT);
    if (lt == nullptr || mt == nullptr || it == nullptr)
        return;
    Ui_MainWindow& f = *ui;
    const double Q_lt = f.doubleSpinBox_capacity_lt->valueSI();
    const double Q_mt = f.doubleSpinBox_capacity_mt->valueSI();
    const double Q_ac = f.doubleSpinBox_capacity_ac->valueSI();
    lt->setCapacityDemand(Q_lt, false);
    lt->setSpecifiedLoad(Q_lt);
    mt->setSpecifiedLoad(Q_mt);
    const bool ac = diagramController != nullptr && diagramController->hasAcLoad();
    it->setSpecifiedLoad(ac ? Q_ac : -1.0);
    // The MT stage also carries the LT stage's discharge: its load plus the
    // LT compressors' heat of compression.
    mt->setCapacityDemand(Q_mt + Q_lt + 0.95 * Q_lt / 3.0, false);
    if (ac) {
        it->setCapacityDemand(Q_ac, false);
        it->setVolumeFlowDemand(-1.0, false);
    } else if (diagramController != nullptr && diagramController->hasParallelCompression()) {
        // The parallel compressor draws the flash gas of both evaporator
        // streams at the intermediate pressure.
        const double m_lt =
            evaporator_mass_flow_kgs(Q_lt, f.doubleSpinBox_Tevap_lt->valueSI(), f.doubleSpinBox_dTsup_lt->valueSI());
        const double m_mt =
            evaporator_mass_flow_kgs(Q_mt, f.doubleSpinBox_Tevap_mt->valueSI(), f.doubleSpinBox_dTsup_mt->valueSI());
        const double x_lt = f.doubleSpinBox_comp_flash_lt->valueSI();
        const double x_mt = f.doubleSpinBox_comp_flash_mt->valueSI();
        const double p_int_Pa = f.doubleSpinBox_Pintermediate->valueSI();
        FluidState suction;
        double volume_flow_m3s = -1.0;
        if (glacimo::desktop::fill_fluid_state_pT(
                r744, p_int_Pa, glacimo::desktop::dew_temperature(r744, p_int_Pa) + parallel_suction_superheat_K,
                suction))
            volume_flow_m3s = (x_mt * m_mt / (1.0 - x_mt) + x_lt * m_lt / (1.0 - x_lt)) * suction.v;
        it->setCapacityDemand(-1.0, false);
        it->setVolumeFlowDemand(std::isfinite(volume_flow_m3s) ? volume_flow_m3s : -1.0, false);
    } else {
        it->setCapacityDemand(-1.0, false);
        it->setVolumeFlowDemand(-1.0, false);
    }
}

void MainWindow::load_compressor_family(CSolverStage stage, QComboBox* box)
{
    const auto found = compressorTables.find(stage);
    if (found == compressorTables.end() || found->second == nullptr || quarryLib == nullptr)
        return;
    CompressorTableWidget* table = found->second;
    QVector<long> chosen;
    table->getProductIds(chosen);
    const int family = box->currentData(Qt::UserRole).toInt();
    long productType = -1;
    if (quarryLib->productTypeFor(stage, productType)) {
        const bool condensing_unit = current_system_type() == COND_UNIT_QVI && stage != CSOLVER_STAGE_IT;
        table->loadFamily(family, condensing_unit ? 1 : 0, productType);
        table->setEnabled(true);
    } else {
        table->setEnabled(false);
    }
    table->setProductIds(chosen);
    settle_events();
}

void MainWindow::on_comboBox_compressor_lt_currentIndexChanged(int index)
{
    (void)index;
    load_compressor_family(CSOLVER_STAGE_LT, ui->comboBox_compressor_lt);
}

void MainWindow::on_comboBox_compressor_mt_currentIndexChanged(int index)
{
    (void)index;
    load_compressor_family(CSOLVER_STAGE_MT, ui->comboBox_compressor_mt);
}

void MainWindow::on_comboBox_compressor_ac_currentIndexChanged(int index)
{
    (void)index;
    load_compressor_family(CSOLVER_STAGE_IT, ui->comboBox_compressor_ac);
}
