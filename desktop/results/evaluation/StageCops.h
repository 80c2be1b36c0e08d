#pragma once
//! Coefficients of performance of the evaporating stages of one result level,
//! from the state points and the stage powers, with their plausibility test.

#include "foundation/solver/SolverRecords.h"

namespace glacimo::desktop {

//! COPs of the LT, MT and AC evaporators and of the whole plant; NaN where not
//! computable.
struct StageCops {
    double lt = kNoValue;
    double mt = kNoValue;
    double ac = kNoValue;
    double total = kNoValue;
};

//! Lower and upper (exclusive) limits of a plausible COP.
inline constexpr double kCopPlausibleMin = 0.25;
inline constexpr double kCopPlausibleMax = 10.0;

//! COPs of a plant with an AC evaporator: the MT compressor power is shared
//! among the AC, MT and LT flows it compresses, the IT power counts whole
//! against the AC evaporator. True when plausible.
bool stageCopsWithAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops);

//! COPs of a plant without an AC evaporator; a non-finite IT power counts as
//! 0, the rest joins the MT power. True when plausible.
bool stageCopsWithoutAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops);

//! The flash-gas factor w = r / (1 - r) of the flash-gas share r = m10 / m8,
//! r held within 1e-5 ... 0.99999 (NaN counts as 1e-5).
double flashGasFactor(double m10_kgs, double m8_kgs);

} // namespace glacimo::desktop
