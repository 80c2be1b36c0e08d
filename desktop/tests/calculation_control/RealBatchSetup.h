#pragma once
// A main window set up for batches on the real solver and catalogue: a
// system configuration, loads its compressors carry, and those compressors
// chosen in the stage tables. Shared by the real-solver tests and the
// seasonal batch benchmark.

#include "calculation/CompressorTableWidget.h"
#include "calculation/control/MainWindowCalculator.h"
#include "calculation/control/MainWindowStates.h"
#include "calculation/menus/QMainWindowQuarryLib.h"
#include "form/Ui_MainWindow.h"
#include "foundation/solver/SolverWrapper.h"
#include "foundation/widgets/QDoubleSpinBoxUnits.h"
#include "shell/MainWindow.h"
#include "shell/MainWindowForms.h"

#include "platform/ApplicationFolder.h"
#include "platform/DynamicLibrary.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace calculation_test {

//! Leaves a calculator under test alone with the main window: removes the
//! window's own calculator (whose reactions to the set-up would drive the
//! states as well) and its family menus (which would fill the stage tables
//! from the catalogue), and starts the states afresh.
inline void isolate_calculation_services(MainWindow &window)
{
    delete window.calculator;
    window.calculator = nullptr;
    delete window.quarryLib;
    window.quarryLib = nullptr;
    delete window.states;
    window.states = new QMainWindowStates(&window, state_widgets(window));
}

//! Empty when the solver library in the application folder has all eight
//! exports; else what is missing.
inline std::string solver_exports_missing()
{
    glacimo::platform::DynamicLibrary library(
        glacimo::platform::inApplicationFolder(glacimo::desktop::kSolverLibraryFileName));
    if (!library.isLoaded())
        return library.errorText();
    for (const char *name : {"GetCurrentConstants", "ProjectCreate", "ProjectClose",
                             "AddProductToStage", "Calculate", "CancelCalculation", "GetResults",
                             "GetStatePoints"})
        if (library.symbol(name) == nullptr)
            return std::string("the solver library does not export ") + name + " yet";
    return {};
}

//! A configuration with loads (W) its catalogue compressors carry; the
//! compressors as server product ids per stage, one entry per unit.
struct RealConfiguration {
    CSolverCycle cycle;
    double QeLT_W;
    double QeMT_W;
    double QeIT_W;
    std::vector<std::pair<CSolverStage, std::vector<long>>> stages;
};

inline const std::vector<RealConfiguration> &real_configurations()
{
    static const std::vector<RealConfiguration> list = {
        // CTL-100 (LT), 2 x CTM-180 (MT), CTI-045 (air conditioning).
        {STANDARD_BOOSTER, 10e3, 50e3, 10e3,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {1021, 1021}}, {CSOLVER_STAGE_IT, {2001}}}},
        // CTL-100, 2 x CTM-180, CTI-090 (parallel compression).
        {BOOSTER_PARALLEL, 10e3, 50e3, 0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {1021, 1021}}, {CSOLVER_STAGE_IT, {2005}}}},
        // CTL-100, 2 x QJ28KD-TE (economiser injection), CTI-090.
        {TAVRIN_QVI_ECO, 10e3, 50e3, 0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {6005, 6005}}, {CSOLVER_STAGE_IT, {2005}}}},
        // CTL-100, 2 x QJ28KD-TF (flash-tank injection).
        {TAVRIN_QVI_FLASHTANK, 10e3, 50e3, 0.0,
         {{CSOLVER_STAGE_LT, {3007}}, {CSOLVER_STAGE_MT, {5005, 5005}}, {CSOLVER_STAGE_IT, {}}}},
        // ULT-030 and UMT-090 condensing units.
        {COND_UNIT_QVI, 2e3, 12e3, 0.0, {{CSOLVER_STAGE_LT, {9001}}, {CSOLVER_STAGE_MT, {7003}}}},
    };
    return list;
}

//! Chooses the configuration, its loads and its compressors in the form. The
//! compressors become rows of the stage tables (variable-speed column) with
//! their unit counts.
inline void set_up_real_configuration(MainWindow &window, const RealConfiguration &c)
{
    Ui_MainWindow &ui = *window.ui;
    window.set_current_system_type(c.cycle);
    // Enabled as the family menus enable the tables of the stages the
    // catalogue has products for.
    for (const auto &[stage, ids] : c.stages)
        window.compressorTables.at(stage)->setEnabled(true);
    // The condensing unit's own conditions show for it alone.
    ui.groupbox_cu_cond->setVisible(c.cycle == COND_UNIT_QVI);
    // Evaporating at 5 °C, the AC compressor leaves its envelope below a
    // condensing temperature of about 18 °C, and the solver ends a batch at a
    // compressor outside its envelope: a floor of 20 °C keeps every bin of a
    // cold location inside it.
    ui.doubleSpinBox_gas_cooler_Tmin_sub->setValueSI(273.15 + 20.0);
    ui.doubleSpinBox_capacity_lt->setValueSI(c.QeLT_W);
    ui.doubleSpinBox_capacity_mt->setValueSI(c.QeMT_W);
    ui.doubleSpinBox_capacity_ac->setValueSI(c.QeIT_W);
    for (const auto &[stage, ids] : c.stages) {
        CompressorTableWidget *table = window.compressorTables.at(stage);
        table->setPressureLimits(4.0e6, 1.2e7);
        std::vector<long> distinct;
        for (const long id : ids)
            if (std::find(distinct.begin(), distinct.end(), id) == distinct.end())
                distinct.push_back(id);
        for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
            QuarryLib::ProductPair row;
            QuarryLib::Product &product = row.variableSpeed;
            product.categoryId = product.powerSupplyId = product.familyId = 1;
            product.kind = c.cycle == COND_UNIT_QVI ? 1 : 0;
            product.condensingUnit = c.cycle == COND_UNIT_QVI;
            product.productId = static_cast<int>(*it);
            product.modelName = "unit " + std::to_string(*it);
            product.lowSidePressureLimit_Pa = 9.0e6;
            product.highSidePressureLimit_Pa = 1.4e7;
            table->addEntry(row);
        }
        table->setSelectedProductIds(ids);
    }
}

} // namespace calculation_test
