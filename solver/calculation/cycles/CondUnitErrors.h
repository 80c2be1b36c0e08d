#pragma once
//! Failures of the pack ratings of the condensing-unit cycle, classes of
//! their own apart from the injection cycle's. The cycle and the
//! condensing-unit pack calculation turn them into warnings and an unsolved
//! point.

#include "base/SolverErrors.h"

#include <string>

namespace glacimo::cond_unit {

//! A unit of a pack is outside its envelope with no displacement or no power.
class EEnvelopeError : public ESolverError {
public:
    EEnvelopeError() : ESolverError("EEnvelopeError") {}
};

//! The pack delivers no mass flow: "ECapTooLow" from the rating at the set
//! capacities, "CapTooLow" from the ratings at full and least capacity.
class ECapTooLow : public ESolverError {
public:
    explicit ECapTooLow(const std::string& message = "ECapTooLow") : ESolverError(message) {}
};

//! The units cannot run the gas-cooler pressure asked at the ambient.
class EPressureNotRun : public ESolverError {
public:
    EPressureNotRun() : ESolverError("EPressureNotRun") {}
};

//! The gas-cooler pressure asked lies below the units' own at the real
//! ambient: their ratings give no operating point there.
class EPressureBelowRatings : public ESolverError {
public:
    EPressureBelowRatings() : ESolverError("EPressureBelowRatings") {}
};

} // namespace glacimo::cond_unit
