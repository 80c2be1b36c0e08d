#pragma once
//! Single correlations of members outside the fitted-equation family that
//! the reference tables complete: R113's saturated-liquid density (the
//! coefficient of TR^2), RC318's vapour conductivity (the coefficient of T),
//! methane's liquid viscosity above 140 K and air's liquid conductivity from
//! 120 K.

#include <ostream>
#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

struct TCorrelationFit {
    std::string Member;
    std::string Operation;
    std::vector<double> Coefficients;
    std::string Form;
    double TLow_K = 0.0;
    double THigh_K = 0.0;
    //! Largest relative deviation from the reference, percent, and where.
    double MaxError_percent = 0.0;
    double MaxErrorT_K = 0.0;
    //! Where the fit joins the member's correlation below it: the joint
    //! temperature and the two values there (0 where there is no joint).
    double TJoint_K = 0.0;
    double BelowAtJoint = 0.0;
    double FitAtJoint = 0.0;
};

std::vector<TCorrelationFit> FitMemberCorrelations();

void WriteCorrelation(std::ostream& out, const TCorrelationFit& fit);

} // namespace glacimo::refrigerant_fit
