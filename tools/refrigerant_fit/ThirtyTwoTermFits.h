#pragma once
//! The 32-term pressure equations of methane (R50), parahydrogen (R702), air
//! (R729) and oxygen (R732), fitted to the pressure, residual energy and
//! residual entropy of their reference tables of vapour, supercritical and
//! compressed-liquid states (the equation is linear in its 32 coefficients).

#include <ostream>
#include <string>
#include <vector>

namespace glacimo::refrigerant_fit {

struct TThirtyTwoTermFit {
    std::string Member;
    std::vector<double> A;
    double TLow_K = 0.0;
    double THigh_K = 0.0;
    //! Largest deviation of the density at the reference pressure (the
    //! pressure deviation over rho dP/drho, which is the relative pressure
    //! deviation for a dilute gas), percent, and where.
    double MaxDensityError_percent = 0.0;
    double MaxErrorT_K = 0.0;
    double MaxErrorRho_kg_m3 = 0.0;
    //! Largest deviations of the residual energy and entropy. Units: J/kg,
    //! J/(kg K).
    double MaxEnergyError_J_kg = 0.0;
    double MaxEntropyError_J_kgK = 0.0;
};

std::vector<TThirtyTwoTermFit> FitThirtyTwoTermMembers();

void WriteThirtyTwoTerm(std::ostream& out, const TThirtyTwoTermFit& fit);

} // namespace glacimo::refrigerant_fit
