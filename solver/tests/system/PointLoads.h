#pragma once
//! What a calculated point asks of its stages: which stages it has, the load
//! its energy balances are measured against, and the warnings that say why a
//! stage delivers other than its load.

#include "ExamplePoints.h"

#include <algorithm>
#include <cstdint>

namespace glacimo::test {

constexpr std::int32_t WarningBit(int Warning)
{
    return 1 << Warning;
}
//! Warnings that say why a stage falls short of its load: capacity too low,
//! no operating point, the envelope or the discharge temperature.
constexpr std::int32_t ShortfallReasons =
    WarningBit(CSOLVER_WARNING_CAP_TOO_LOW) | WarningBit(CSOLVER_WARNING_TC_NOT_FOUND) |
    WarningBit(CSOLVER_WARNING_TE_NOT_FOUND) | WarningBit(CSOLVER_WARNING_OUT_OF_ENVELOPE) |
    WarningBit(CSOLVER_WARNING_T_DISC_TOO_HIGH);
//! Warnings that say why a stage runs above its load: a speed it cannot keep,
//! and for the condensing units the unit cycling at its least speed.
constexpr std::int32_t ExcessReasons = WarningBit(CSOLVER_WARNING_FIXED_CAP_NOT_RESPECTED);
constexpr std::int32_t CondUnitExcessReasons = ExcessReasons | WarningBit(CSOLVER_WARNING_PACK_ON_OFF);

//! The configuration has a third (IT) stage whose results a caller reads.
inline bool HasIt(std::int32_t Cycle)
{
    return Cycle == STANDARD_BOOSTER || Cycle == BOOSTER_PARALLEL || Cycle == TAVRIN_QVI_ECO;
}

//! The point asks its IT stage for an AC load.
inline bool HasAcLoad(const example::ExamplePoint& P)
{
    return (P.Cycle == STANDARD_BOOSTER || P.Cycle == TAVRIN_QVI_ECO) && P.Inputs.QeReqIT > 0.01;
}

//! The load the energy balances are measured against, W.
inline double LoadOf(const example::ExamplePoint& P)
{
    const CSolverCycleInputs& in = P.Inputs;
    return std::max(in.QeReqLT, 0.0) + std::max(in.QeReqMT, 0.0) + (HasAcLoad(P) ? in.QeReqIT : 0.0);
}

} // namespace glacimo::test
