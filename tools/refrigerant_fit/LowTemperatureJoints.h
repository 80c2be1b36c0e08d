#pragma once
//! The low-temperature ends of two saturation lines whose original forms go
//! wrong there (R450A's bubble line falls below its dew line, R601's dew line
//! turns down): below a joint temperature the line continues as
//! ln p = ln p_j + g u + c2 u^2 + c3 u^3 + c4 u^4, u = 1/T - 1/T_j, with p_j and g
//! the original form's value and slope d(ln p)/d(1/T) at the joint and c2..c4
//! fitted to the reference table below it.

#include <ostream>
#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

struct TLowEndFit {
    std::string Member;
    //! DewLowEnd or BubbleLowEnd.
    std::string Field;
    //! T_j, ln p_j, g, c2, c3, c4 (K, ln Pa, K, K^2, K^3, K^4).
    std::vector<double> Coefficients;
    double TLow_K = 0.0;
    //! Largest deviation from the reference below the joint, percent, and where.
    double MaxError_percent = 0.0;
    double MaxErrorT_K = 0.0;
    //! The original form against the reference at the joint, percent.
    double JointOffset_percent = 0.0;
};

std::vector<TLowEndFit> FitLowTemperatureEnds();

void WriteLowEnd(std::ostream& out, const TLowEndFit& fit);

} // namespace glacimo::refrigerant_fit
