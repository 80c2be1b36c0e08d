#pragma once
//! The mutable state of one server object, shared by the objects below it.
//!
//! Every server object has its own session, so clients on different threads
//! (each with its own server object) never see each other's selection or
//! conditions; the catalogue itself is immutable and shared.

#include "Catalogue.h"
#include "OperatingConditions.h"

#include <mutex>

namespace selection_server {

struct Session {
    explicit Session(CataloguePtr cat) : catalogue(std::move(cat)) {}

    std::mutex mutex;                 //!< guards everything below
    const CataloguePtr catalogue;
    OperatingConditions conditions;
    const Product* compressor = nullptr; //!< current compressor (points into the catalogue)
    const Product* unit = nullptr;       //!< current condensing unit
};

//! Neutral conditions: the catalogue's standard point of compressors at the
//! MT rating point when it has one, the built-in defaults otherwise.
OperatingConditions neutral_conditions(const Catalogue& catalogue);

//! Conditions of the standard point (kind, rating point), or nullopt if the
//! catalogue has none.
std::optional<OperatingConditions> standard_conditions(const Catalogue& catalogue, int kind, int rating_point);

} // namespace selection_server
