#pragma once
//! An equation of state joined from the three fitted Chebyshev surfaces of
//! the vapour slots p_Tv_V, h_Tv_V and s_Tv_V.

#include "FluidModels/ChebyshevEquation.h"
#include "FluidModels/EquationOfState.h"

namespace VAPRIX {

//! Chebyshev equation of state (kind CHEBYSHEV_EOS), built by the record, never
//! loaded. Each surface is shared with its slot; an absent one is empty and
//! makes its property fail with 1. value (x) and value (x, y) keep the base
//! behaviour (+infinity, 1).
class ChebyshevEquationOfState : public EquationOfState {
public:
    using PropertyEquation::operator==;
    using PropertyEquation::operator!=;

    std::string description() const override;
    EquationType type() const override;
    //! Clears the property part and the fluid and installs three new empty
    //! Chebyshev equations.
    void clear() override;

    Eigen::MatrixXd p_coefficients() const override;
    Eigen::MatrixXd h_coefficients() const override;
    bool has_p_equation() const override;
    bool has_h_equation() const override;
    ErrCodes pressure(const double& T, const double& v, double& p) const override;
    ErrCodes enthalpy(const double& T, const double& v, double& h) const override;
    ErrCodes entropy(const double& T, const double& v, double& s) const override;

    ChebyshevPtr p_equation() const { return p_eq; }
    ChebyshevPtr h_equation() const { return h_eq; }
    ChebyshevPtr s_equation() const { return s_eq; }
    void set_p_equation(ChebyshevPtr equation) { p_eq = std::move(equation); }
    void set_h_equation(ChebyshevPtr equation) { h_eq = std::move(equation); }
    void set_s_equation(ChebyshevPtr equation) { s_eq = std::move(equation); }
    Eigen::MatrixXd s_coefficients() const;
    bool has_s_equation() const;

    virtual bool operator==(const ChebyshevEquationOfState& other) const;
    virtual bool operator!=(const ChebyshevEquationOfState& other) const;

private:
    ChebyshevPtr p_eq;
    ChebyshevPtr h_eq;
    ChebyshevPtr s_eq;
};

using ChebyshevEquationOfStatePtr = std::shared_ptr<ChebyshevEquationOfState>;

} // namespace VAPRIX
