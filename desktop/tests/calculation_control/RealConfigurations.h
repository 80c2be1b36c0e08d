#pragma once
// Configurations the real solver and catalogue calculate: loads their
// compressors carry and those compressors as rows of a stage table. Shared by
// the real-solver tests, with and without a main window, and the seasonal
// batch benchmark.

#include "calculation/CompressorTableWidget.h"
#include "foundation/solver/SolverWrapper.h"

#include "support/RealSolverDesign.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace calculation_test {

//! Empty when the solver library in the application folder has all eight
//! exports; else what is missing.
inline std::string solver_exports_missing()
{
    return glacimo::desktop::test_support::missing_solver_exports();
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

//! Makes the compressors rows of a stage table (variable-speed column), as
//! the family menus would, and selects them with their unit counts.
inline void add_real_compressors(CompressorTableWidget &table, CSolverCycle cycle,
                                 const std::vector<long> &ids)
{
    // The main window gives every table the system's pressure limits.
    table.setPressureLimits(4.0e6, 1.2e7);
    std::vector<long> distinct;
    for (const long id : ids)
        if (std::find(distinct.begin(), distinct.end(), id) == distinct.end())
            distinct.push_back(id);
    // Each new row goes to the top: add them last first.
    for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
        QuarryLib::ProductPair row;
        QuarryLib::Product &product = row.variableSpeed;
        product.categoryId = product.powerSupplyId = product.familyId = 1;
        product.kind = cycle == COND_UNIT_QVI ? 1 : 0;
        product.condensingUnit = cycle == COND_UNIT_QVI;
        product.productId = static_cast<int>(*it);
        product.modelName = "unit " + std::to_string(*it);
        product.lowSidePressureLimit_Pa = 9.0e6;
        product.highSidePressureLimit_Pa = 1.4e7;
        table.addEntry(row);
    }
    table.setSelectedProductIds(ids);
}

} // namespace calculation_test
