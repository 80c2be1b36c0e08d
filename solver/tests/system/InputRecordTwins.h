#pragma once
//! The record sweep's checks of a drawn plant against the same plant with
//! one field changed, calculated in the plant's own project at the ambients
//! of its series:
//! 14. switching heat recovery on never lowers the plant's power where the
//!     gas cooler runs the same pressure and every load is met either way
//!     (heat taken out before the gas cooler cannot make the cycle cheaper:
//!     only a colder gas-cooler outlet would);
//! 15. the whole plant never stands at 0 W where the same plant runs (draws
//!     power and cools on some stage) at another ambient of its series, or
//!     with a smaller or larger load on one stage, unless a stage names why (its envelope, its discharge
//!     limit, a subcooling below the triple point, an approach that leaves
//!     the receiver no liquid, a fixed pressure at which the air cannot
//!     condense); the excused points are noted.

#include "InputRecordChecks.h"
#include "InputRecordPoint.h"

#include <cstdint>
#include <vector>

namespace glacimo::test::input_record {

//! Check 14 on plant P (heat recovery on) in project Id, whose points are
//! Series.
void CheckHeatRecovery(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P,
                       const std::vector<PointSummary>& Series, Tallies& T);

//! Check 15 on plant P in project Id, whose points are Series.
void CheckStanding(const SolverClient& S, std::int32_t Id, const example::ExamplePoint& P,
                   const std::vector<PointSummary>& Series, Tallies& T);

} // namespace glacimo::test::input_record
