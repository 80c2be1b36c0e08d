#pragma once
//! Failures of the pack ratings of the two-stage injection cycle. The cycle
//! turns them into warnings (out of envelope, capacity too low, no operating
//! point) and an unsolved point; they never leave its CalcCycle.

#include "base/SolverErrors.h"

namespace glacimo::evi {

//! A compressor of a pack is outside its envelope: no displacement.
class EEnvelopeError : public ESolverError {
public:
    EEnvelopeError() : ESolverError("EnvelopeError") {}
};

//! The pack delivers no displacement at the capacities set.
class ECapTooLow : public ESolverError {
public:
    ECapTooLow() : ESolverError("CapTooLow") {}
};

//! The operating point found has states where the refrigerant's properties
//! do not hold (a gas-cooler outlet below the triple point, say): no
//! operating point.
class EStatesOutOfRange : public ESolverError {
public:
    EStatesOutOfRange() : ESolverError("StatesOutOfRange") {}
};

} // namespace glacimo::evi
