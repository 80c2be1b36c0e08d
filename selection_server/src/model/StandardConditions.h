#pragma once
//! Operating conditions of the catalogue's standard rating points.

#include "Catalogue.h"
#include "OperatingConditions.h"

#include <optional>

namespace selection_server {

//! Rating points (server properties 0x6002000F..11).
constexpr int RATING_POINT_LT = 1;
constexpr int RATING_POINT_MT = 2;
constexpr int RATING_POINT_IT = 3;

//! Conditions of the standard point (kind, rating point), with the rating mode
//! that suits the kind; nullopt if the catalogue has no such point.
std::optional<OperatingConditions> standard_conditions(const Catalogue& catalogue, int kind, int rating_point);

//! Neutral conditions: the compressors' MT standard point when the catalogue
//! has one, the built-in defaults otherwise.
OperatingConditions neutral_conditions(const Catalogue& catalogue);

} // namespace selection_server
