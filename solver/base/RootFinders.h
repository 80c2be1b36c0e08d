#pragma once
//! Root finders of the balance calculations: damped Newton-Raphson for two
//! equations in two unknowns (unbounded and bounded), a secant method for one
//! equation that learns a bracket while it iterates, and Brent's method.
//!
//! Every residual evaluation is a whole balance calculation, so each algorithm
//! counts its evaluations. The solvers keep no state; an error raised by the
//! residual passes to the caller unchanged. Newton and secant report failure
//! through their result; Brent's method returns a root or raises.

#include "base/ArgumentErrors.h"

#include <array>
#include <functional>

namespace glacimo {

//! A pair of unknowns, residuals or bounds, indices 0 and 1.
using TDoublePair = std::array<double, 2>;

//! Residual of one unknown: F(X).
using T1DResEq = std::function<double(double X)>;
//! The same, bound to the calling object.
using T1DResEqObj = std::function<double(double X)>;
//! Residuals of two unknowns: fills F[0], F[1] at X.
using T2DResEq = std::function<void(TDoublePair& F, const TDoublePair& X)>;
//! The same, bound to the calling object.
using T2DResEqObj = std::function<void(TDoublePair& F, const TDoublePair& X)>;

//! Brent's method: the two ends have the same sign and cannot bracket a root.
class ESolutionNotBracketedException : public EArgumentOutOfRangeError {
public:
    using EArgumentOutOfRangeError::EArgumentOutOfRangeError;
};

//! Secant solver: no lower bound.
inline constexpr double SecantNoLowerBound = -1e20;
//! Secant solver: no upper bound.
inline constexpr double SecantNoUpperBound = 1e20;

//! Damped Newton-Raphson without bounds, RelaxMax 1. Tol is compared with the
//! sum of the squared residuals. True when that sum fell below Tol within
//! MaxIter steps; X holds the last point either way.
bool NewtonRaphson2D(TDoublePair& X, int MaxIter, const T2DResEq& ResEq, double Tol, double Relax);
//! As NewtonRaphson2D with Relax 0.1.
bool NewtonRaphson2DObj(TDoublePair& X, int MaxIter, double Tol, const T2DResEqObj& ResEq);
//! Damped Newton-Raphson that keeps its Jacobian while steps at least halve the
//! sum of squared residuals; with Bounded, keeps X inside [XMin, XMax]. True
//! when the sum of squares is at most Tol where it stopped.
bool NewtonRaphson2DBoundedObj(TDoublePair& X, const TDoublePair& XMin, const TDoublePair& XMax, double Tol,
                               double Relax, int MaxIter, const T2DResEqObj& ResEq, double RelaxMax, bool Bounded);

//! Secant method on F(X) = 0 with optional bounds (SecantNoLowerBound,
//! SecantNoUpperBound for none). True when |F| < Tol, or a step or residual
//! change fell below Tol; without a bracket a failed solve is handed to a
//! fallback that also seeks F(X) = 0 (a sign-change search, then regula falsi).
bool Secant1D(double& X, int MaxIter, const T1DResEq& ResEq, double Tol, double XMin, double XMax);
bool Secant1DObj(double& X, int MaxIter, double Tol, const T1DResEqObj& ResEq, double XMin, double XMax);

//! Brent's method on [a, b] with the guess X (used only when a < X < b).
//! Returns true with the root in X; raises ESolutionNotBracketedException,
//! EArgumentOutOfRangeError, EArgumentError or ESolverError on failure.
bool Brent1(double& X, int MaxIter, const T1DResEq& ResEq, double Tol, double a, double b);
bool Brent1Obj(double& X, int MaxIter, double Tol, const T1DResEqObj& ResEq, double a, double b);

} // namespace glacimo
