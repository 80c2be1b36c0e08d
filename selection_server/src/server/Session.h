#pragma once
//! The mutable state of one server object, shared by the objects below it.
//!
//! Every server object has its own session, so clients on different threads
//! (each with its own server object) never see each other's selection or
//! conditions; the catalogue itself is immutable and shared.

#include "Catalogue.h"
#include "OperatingConditions.h"
#include "StandardConditions.h"

#include <mutex>

namespace selection_server {

struct Session {
    explicit Session(CataloguePtr cat) : catalogue(std::move(cat)) {}

    std::mutex mutex; //!< guards everything below
    const CataloguePtr catalogue;
    OperatingConditions conditions;
    const Product* compressor = nullptr; //!< current compressor (points into the catalogue)
    const Product* unit = nullptr;       //!< current condensing unit
};

} // namespace selection_server
