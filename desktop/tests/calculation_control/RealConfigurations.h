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
#include <vector>

namespace calculation_test {

//! The configurations of the real-solver design points: a configuration's
//! loads (W) its catalogue compressors carry, and the compressors as server
//! product ids per stage, one entry per unit.
using RealConfiguration = glacimo::desktop::test_support::Configuration;

inline const std::vector<RealConfiguration>& real_configurations()
{
    return glacimo::desktop::test_support::configurations();
}

//! Makes the compressors rows of a stage table (variable-speed column), as
//! the family menus would, and selects them with their unit counts.
inline void add_real_compressors(CompressorTableWidget& table, CSolverCycle cycle, const std::vector<long>& ids)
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
        QuarryLib::Product& product = row.variableSpeed;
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
