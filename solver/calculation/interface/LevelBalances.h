#pragma once
//! The balances a result level of a plant owes on its exported state points:
//! every node of the cycle closes in mass and energy, the gas cooler rejects
//! what enters the cycle, and the pressure never rises along the flow but
//! through a compressor. Internal to the exports' result check.

#include "base/PackInputs.h"

#include <string>

namespace glacimo {

//! How the exported points of a configuration join.
enum class TPointLayout {
    Booster,         //!< configuration 1
    BoosterParallel, //!< configuration 2: the parallel compressors take receiver vapour
    TwoStage,        //!< configurations 3 and 4
    CondensingUnits, //!< configuration 5
};

//! One result level in the exported layout: enthalpy (J/kg), pressure (Pa)
//! and mass flow (kg/s) per point, and each compressor set's power less its
//! heat loss (W).
struct TLevelPoints {
    TStatePoints H{}, P{}, m{};
    double ShaftLT_W = 0.0, ShaftMT_W = 0.0, ShaftIT_W = 0.0;
};

//! Share of a node's largest flow by which its mass balance, and share of
//! the heat the gas cooler rejects (at least the heat into the cycle) by
//! which an energy balance, may be open.
constexpr double LevelBalanceShare = 0.01;
//! Share of the higher pressure by which a pressure may rise along the flow
//! (a pressure held at another, through its saturation temperature, comes
//! back within rounding).
constexpr double PressureRiseShare = 1e-6;

//! Empty where Level balances; otherwise what does not, in words.
std::string LevelBalanceFault(const TLevelPoints& Level, TPointLayout Layout);

} // namespace glacimo
