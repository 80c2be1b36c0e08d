#pragma once
//! Builds the catalogue document: product range, rating maps fitted to the
//! compressor model, envelopes, technical data, saturation table.

#include "ProductRange.h"
#include "R744States.h"

#include "Catalogue.h"

#include <string>

namespace catalogue_generator {

//! Extremes seen over every fitted sample, for the printed report.
struct FitReport {
    double max_error_mass_flow = 0.0; //!< largest relative fit error of the mass flow
    double max_error_power = 0.0;
    double max_error_capacity = 0.0;
    double min_eta_vol = 1e9; //!< volumetric efficiency from the fitted mass flow
    double max_eta_vol = -1e9;
    double min_eta_is = 1e9; //!< isentropic efficiency from the fitted power
    double max_eta_is = -1e9;
    int products = 0;
};

//! The catalogue as JSON text, and what the fits gave.
std::string build_catalogue(const R744States& fluid, FitReport& report);

} // namespace catalogue_generator
