#pragma once
//! Whether the gas cooler's approach starves the evaporators: the outlet
//! lies the approach above the air that cools it, and a hot outlet throttled
//! into the receiver is mostly flash gas. With a large approach the receiver
//! is fed next to no liquid, and the MT compressors move that gas round
//! while the evaporators get next to nothing.

#include "foundation/solver/SolverRecords.h"

namespace glacimo::desktop {

//! Share of liquid in the receiver's feed below which the evaporators count
//! as starved by it.
inline constexpr double kStarvedLiquidShare = 0.25;

//! What the gas cooler's outlet does to the receiver's feed.
struct ApproachStarvation {
    //! True where the feed holds less than kStarvedLiquidShare liquid and an
    //! outlet at the air, at the same pressure, would not: the approach, not
    //! the pressure, takes the liquid away.
    bool starved = false;
    //! Whether the gas cooler runs above the critical pressure (its approach
    //! is the transcritical one).
    bool transcritical = false;
    //! Gas-cooler outlet and ambient. Units: K.
    double outlet_K = kNoValue;
    double ambient_K = kNoValue;
    //! Share of liquid in the receiver's feed, and with the outlet at the air.
    double liquidShare = kNoValue;
    double liquidShareAtTheAir = kNoValue;
};

//! The receiver's feed of one result level (points 5, 7, 8 and 9) against
//! the ambient of the inputs.
ApproachStarvation approachStarvation(const ::CSolverCycleInputs& inputs, const CSolverCyclePoints& points);

} // namespace glacimo::desktop
