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

//! Lower (exclusive) limit of a plausible COP.
inline constexpr double kCopPlausibleMin = 0.25;

//! Whether physics allows a COP: finite, above kCopPlausibleMin and below the
//! Carnot COP Te / (Tr - Te) of a plant that takes up its heat at Te =
//! `evaporating_K` and gives it off at no less than Tr = `heatRejection_K`.
//! A heat sink no warmer than the source sets no upper limit. False when
//! either temperature is unknown (not finite or not positive). Units: K.
bool copPlausible(double cop, double evaporating_K, double heatRejection_K);

//! COPs of a plant with an AC evaporator: the MT compressor power is shared
//! among the AC, MT and LT flows it compresses, the IT power counts whole
//! against the AC evaporator. True when physics allows each COP
//! (`copPlausible`); the LT COP is left out when not finite (no LT stage).
//!
//! A stage's COP is bounded by the Carnot COP between the temperature at
//! which its evaporator takes up heat and the lowest temperature at which
//! the plant gives heat off; the total COP by the same with all evaporators
//! together. The uptake temperature is the evaporator's heat over the
//! entropy that enters with it, (h_out - h_in) / (s_out - s_in): exact for
//! the evaporator's constant pressure, and lying between its inlet and its
//! superheated outlet. The rejection temperature is the gas cooler's outlet,
//! or the LT desuperheater's when that cools below it. By the second law no
//! plant that takes up and gives off heat at those temperatures does better,
//! so the bound is never below the true one.
bool stageCopsWithAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops);

//! COPs of a plant without an AC evaporator; a non-finite IT power counts as
//! 0, the rest joins the MT power. True when physics allows each COP, as
//! with an AC evaporator.
bool stageCopsWithoutAcLoad(const CSolverCycleOutputs& outputs, const CSolverCyclePoints& points, StageCops& cops);

//! The flash-gas factor w = r / (1 - r) of the flash-gas share r = m10 / m8,
//! r held within 1e-5 ... 0.99999 (NaN counts as 1e-5).
double flashGasFactor(double m10_kgs, double m8_kgs);

} // namespace glacimo::desktop
