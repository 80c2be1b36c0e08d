#pragma once
//! Least-squares fit of the ten-coefficient rating polynomial.

#include "Catalogue.h"

#include <vector>

namespace catalogue_generator {

struct Sample {
    double s; //!< evaporating temperature, °C
    double d; //!< second variable
    double value;
};

struct FitResult {
    selection_server::Polynomial10 polynomial;
    double max_relative_error = 0.0; //!< largest |fit - value| / |value| over the samples
};

//! Fits the polynomial to `samples` (at least ten, spread over both variables).
FitResult fit_polynomial(const std::vector<Sample>& samples);

} // namespace catalogue_generator
