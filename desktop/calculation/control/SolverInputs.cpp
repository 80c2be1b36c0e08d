// The calculator's slots that read the form into solver records: the cycle
// settings with the selected compressors' limits, the seasonal load factors
// and the selected compressors.

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/JobRecords.h"
#include "calculation/control/MainWindowCalculator.h"
#include "foundation/fluid/FluidHelpers.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/selection/QuarryLibWrapper.h"
#include "foundation/units/QuantityText.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace gd = glacimo::desktop;

namespace {

//! How far the minimum condensing temperature is raised above the dew
//! temperature of a compressor envelope's lowest discharge pressure. Units: K.
//! The window finds that temperature on the fluid library's dew line; the
//! compressor ratings turn it back into a pressure on the selection
//! catalogue's own saturation curve (tabulated every 1 K, interpolated in
//! log p), which lies up to 1.4 mK below the fluid library's between the
//! table's points. A point that close to the edge still lies on it
//! (quarry::EnvelopeEdgeTolerance); the floor keeps the compressors clear of
//! the edge by more than that tolerance, so that they stay inside whatever
//! the two curves make of it.
constexpr double kEnvelopeFloorMargin_K = 0.01;

//! Runs `visit` (stage, table) on the stage tables that take part, in
//! ascending stage: for the condensing unit its two stages' tables always,
//! else each table that is visible and enabled relative to its parent.
template <typename Visit>
void for_each_stage_table(const CalculatorForm& form, Visit&& visit)
{
    const bool condensing_unit = form.systemType() == COND_UNIT_QVI;
    for (const auto& [stage, table] : form.stageTables()) {
        if (table == nullptr || (condensing_unit && stage == CSOLVER_STAGE_IT))
            continue;
        if (condensing_unit || (visible_to_parent(table) && enabled_to_parent(table)))
            visit(stage, table);
    }
}

} // namespace

gd::CSolverStatus QMainWindowCalculator::get_cycle_settings(gd::CSolverCycleInputs& settings)
{
    if (form_ == nullptr) {
        settings = default_cycle_inputs();
        return CSOLVER_SUCCESS;
    }
    settings = form_->cycleInputs();

    double p_crit = NAN, T_crit = NAN, v_crit = NAN, p_min = NAN, p_max = NAN, T_min = NAN, T_max = NAN,
           T_min_dew = NAN;
    const bool limits = gd::fluid_limits("R744", p_crit, T_crit, v_crit, p_min, p_max, T_min, T_max, T_min_dew);
    // A negative MT load at a fixed high pressure asks for the compressors'
    // full capacity at the highest pressure the plant allows; like that
    // limit, this pressure follows the compressors' envelopes.
    const bool maximum_capacity = settings.PgcFixed > 0.0 && settings.QeReqMT < 0.0;
    if ((settings.PgcFixed >= 0.0 && !maximum_capacity) || !limits)
        return CSOLVER_SUCCESS;

    // The selected compressors' envelopes may allow less than the form: the
    // tightest limit of the stages wins.
    struct StageLimit {
        bool active;
        CSolverStage table;
        double Te_K;
        CSolverStage stage;
    };
    const FormLoads loads = form_->loads();
    const StageLimit stages[] = {
        {loads.mt, CSOLVER_STAGE_MT, settings.TeMT, CSOLVER_STAGE_MT},
        {loads.ac, CSOLVER_STAGE_IT, settings.TeAC, CSOLVER_STAGE_IT},
        {loads.parallelCompression, CSOLVER_STAGE_IT, settings.Tinterm, CSOLVER_STAGE_IT},
    };
    const std::map<CSolverStage, CompressorTableWidget*> tables = form_->stageTables();
    const ORVEK::Units::unit_systems units = form_->unitSystem();
    for (const StageLimit& s : stages) {
        double p_high = NAN, p_low = NAN;
        const auto table = tables.find(s.table);
        if (!s.active || table == tables.end() || table->second == nullptr ||
            !table->second->envelopePressureLimits(s.Te_K, p_high, p_low))
            continue;
        const QString prefix = form_->stagePrefix(s.stage);
        if (std::isfinite(p_low) && p_low > p_min && p_low < p_crit) {
            const double T_dew = gd::dew_temperature("R744", p_low);
            const double T = T_dew > 0.0 ? T_dew + kEnvelopeFloorMargin_K : T_dew;
            if (T > settings.T_sc_min) {
                emit calculationMessage(
                    WENLO::CYCLE_CALCULATION, QtInfoMsg,
                    tr("%1: The minimum condensing temperature has been increased to %2 due to "
                       "the selected compressors.")
                        .arg(prefix, ORVEK::Units::value_with_unit_text(units, ORVEK::Units::TEMPERATURE, T, -2, 'g')),
                    static_cast<QWidget*>(nullptr));
                settings.T_sc_min = T;
            }
        }
        if (std::isfinite(p_high) && p_high > p_min && p_high < p_max &&
            (p_high < settings.PMaxGasCooler || (maximum_capacity && p_high < settings.PgcFixed))) {
            emit calculationMessage(
                WENLO::CYCLE_CALCULATION, QtInfoMsg,
                tr("%1: The maximum gas cooler pressure has been decreased to %2 due to the "
                   "selected compressors.")
                    .arg(prefix, ORVEK::Units::value_with_unit_text(units, ORVEK::Units::PRESSURE, p_high, -2, 'g')),
                static_cast<QWidget*>(nullptr));
            settings.PMaxGasCooler = std::min(settings.PMaxGasCooler, p_high);
            if (maximum_capacity)
                settings.PgcFixed = std::min(settings.PgcFixed, p_high);
        }
    }
    return CSOLVER_SUCCESS;
}

bool QMainWindowCalculator::get_load_factors(double Tambient, double& day_factor_lt, double& day_factor_mt,
                                             double& day_factor_ac, double& night_factor)
{
    if (form_ == nullptr)
        return false;
    const SeasonalLoadInputs in = form_->seasonalLoads();
    const LoadFactors factors =
        load_factors(Tambient, in.Tdesign_K, in.Tlimit_K, in.g_lt, in.g_mt, in.g_ac, in.night_factor);
    day_factor_lt = factors.day_lt;
    day_factor_mt = factors.day_mt;
    day_factor_ac = factors.day_ac;
    night_factor = factors.night;
    return true;
}

bool QMainWindowCalculator::get_load_values(double Tambient, double& day_load, double& night_load, double& design_load)
{
    LoadFactors f;
    if (!get_load_factors(Tambient, f.day_lt, f.day_mt, f.day_ac, f.night))
        return false;
    const SeasonalLoadInputs in = form_->seasonalLoads();
    const double lt = in.QeLT_W;
    const double mt = in.QeMT_W;
    design_load = lt + mt;
    day_load = lt * f.day_lt + mt * f.day_mt;
    if (form_->loads().ac) {
        const double ac = in.QeAC_W;
        design_load += ac;
        day_load += ac * f.day_ac;
    }
    night_load = f.night * day_load;
    return true;
}

gd::CSolverStatus QMainWindowCalculator::get_selected_compressors(gd::CSolverProductSelection& compressors)
{
    if (form_ == nullptr)
        return CSOLVER_SUCCESS;
    for_each_stage_table(*form_, [&compressors](CSolverStage stage, CompressorTableWidget* table) {
        std::vector<long> ids;
        table->getSelectedProductIds(ids);
        QVector<int32_t>& entry = compressors[stage];
        entry.clear();
        for (const long id : ids)
            entry.append(static_cast<int32_t>(id));
    });
    return CSOLVER_SUCCESS;
}

QVector<CSolverStage> QMainWindowCalculator::stagesWithoutCompressors()
{
    QVector<CSolverStage> missing;
    if (form_ == nullptr)
        return missing;
    gd::CSolverProductSelection selection;
    get_selected_compressors(selection);
    const FormLoads loads = form_->loads();
    const std::pair<CSolverStage, bool> stages[] = {{CSOLVER_STAGE_LT, loads.lt},
                                                    {CSOLVER_STAGE_MT, loads.mt},
                                                    {CSOLVER_STAGE_IT, loads.ac || loads.parallelCompression}};
    for (const auto& [stage, loaded] : stages)
        if (loaded && selection.value(stage).isEmpty())
            missing.append(stage);
    return missing;
}

QVector<CSolverStage> QMainWindowCalculator::stagesWithTandemsTogether()
{
    QVector<CSolverStage> refused;
    const std::shared_ptr<QuarryLib::Wrapper> wrapper = QuarryLib::selection_client;
    if (form_ == nullptr || form_->systemType() != COND_UNIT_QVI || !wrapper)
        return refused;
    gd::CSolverProductSelection selection;
    get_selected_compressors(selection);
    constexpr int kCondensingUnitKind = 1;
    const std::lock_guard<std::mutex> guard(QuarryLib::selection_call_mutex);
    for (const CSolverStage stage : {CSOLVER_STAGE_LT, CSOLVER_STAGE_MT}) {
        const QVector<int32_t> ids = selection.value(stage);
        const auto tandems = std::count_if(
            ids.cbegin(), ids.cend(), [&wrapper](int32_t id) { return wrapper->isTandem(id, kCondensingUnitKind); });
        if (tandems > 1)
            refused.append(stage);
    }
    return refused;
}

gd::CSolverStatus QMainWindowCalculator::set_selected_compressors(gd::CSolverProductSelection& compressors)
{
    if (form_ == nullptr)
        return CSOLVER_SUCCESS;
    for_each_stage_table(*form_, [&compressors](CSolverStage stage, CompressorTableWidget* table) {
        const QVector<int32_t> ids = compressors.value(stage);
        table->setSelectedProductIds(std::vector<long>(ids.cbegin(), ids.cend()));
    });
    return CSOLVER_SUCCESS;
}
