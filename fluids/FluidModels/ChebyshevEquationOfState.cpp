/*
 * Answers p, h and s at (T, v) by passing T as x and v as y to three separate Chebyshev surfaces.
 * Each surface may be missing, and the helpers at the top handle the null pointer for reading
 * coefficients, evaluating and comparing.
 */
#include "FluidModels/ChebyshevEquationOfState.h"

namespace VAPRIX {

namespace {

// A null equation gives a 0 x 0 matrix. The has_ methods rely on this: they test the coefficient
// count, so a surface without coefficients counts as missing even if its pointer is set.
Eigen::MatrixXd coefficients_of(const ChebyshevPtr& equation)
{
    Eigen::MatrixXd c;
    if (equation) {
        equation->coefficients(c);
    }
    return c;
}

ErrCodes evaluate(const ChebyshevPtr& equation, double T, double v, double& out)
{
    // out is left unwritten in this case, so callers must check the code.
    if (!equation) {
        return error;
    }
    return equation->value(T, v, out);
}

// Two missing surfaces are equal and a single missing one is not; otherwise the contents are
// compared, not the pointers.
bool same_equation(const ChebyshevPtr& a, const ChebyshevPtr& b)
{
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b;
}

} // namespace

std::string ChebyshevEquationOfState::description() const
{
    return "EoS based on Chebyshev polynomials, explicit in T and v: p(T,v)";
}

EquationType ChebyshevEquationOfState::type() const
{
    return CHEBYSHEV_EOS;
}

void ChebyshevEquationOfState::clear()
{
    PropertyEquation::clear();
    // Assigns new objects because the old ones may be shared with slots of the record, which must
    // keep their data.
    p_eq = std::make_shared<Chebyshev>();
    h_eq = std::make_shared<Chebyshev>();
    s_eq = std::make_shared<Chebyshev>();
}

Eigen::MatrixXd ChebyshevEquationOfState::p_coefficients() const
{
    return coefficients_of(p_eq);
}

Eigen::MatrixXd ChebyshevEquationOfState::h_coefficients() const
{
    return coefficients_of(h_eq);
}

Eigen::MatrixXd ChebyshevEquationOfState::s_coefficients() const
{
    return coefficients_of(s_eq);
}

bool ChebyshevEquationOfState::has_p_equation() const
{
    return p_coefficients().size() > 0;
}

bool ChebyshevEquationOfState::has_h_equation() const
{
    return h_coefficients().size() > 0;
}

bool ChebyshevEquationOfState::has_s_equation() const
{
    return s_coefficients().size() > 0;
}

ErrCodes ChebyshevEquationOfState::pressure(const double& T, const double& v, double& p) const
{
    return evaluate(p_eq, T, v, p);
}

ErrCodes ChebyshevEquationOfState::enthalpy(const double& T, const double& v, double& h) const
{
    return evaluate(h_eq, T, v, h);
}

ErrCodes ChebyshevEquationOfState::entropy(const double& T, const double& v, double& s) const
{
    return evaluate(s_eq, T, v, s);
}

bool ChebyshevEquationOfState::operator==(const ChebyshevEquationOfState& other) const
{
    // The difference steps dT and dv do not take part.
    return PropertyEquation::operator==(static_cast<const PropertyEquation&>(other)) &&
           same_equation(p_eq, other.p_eq) && same_equation(h_eq, other.h_eq) && same_equation(s_eq, other.s_eq);
}

bool ChebyshevEquationOfState::operator!=(const ChebyshevEquationOfState& other) const
{
    return !(*this == other);
}

} // namespace VAPRIX
