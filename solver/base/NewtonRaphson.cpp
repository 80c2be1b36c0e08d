//! Damped Newton-Raphson for two equations in two unknowns.
//!
//! The Jacobian comes from forward differences; Tol is compared with the sum of
//! the squared residuals (no square root). The unbounded core renews the
//! Jacobian every step (three evaluations per step); the bounded core keeps it
//! while steps at least halve the sum of squares (one evaluation per step, two
//! more per renewal).

#include "base/RootFinders.h"

#include <algorithm>
#include <cmath>

namespace glacimo {
namespace {

//! A determinant this small counts as zero: the Newton step is not taken.
constexpr double kSingularDet = 1e-12;

using TJacobian = std::array<TDoublePair, 2>; // row i: residual i; column j: unknown j

double SumOfSquares(const TDoublePair& v)
{
    return v[0] * v[0] + v[1] * v[1];
}

//! Forward-difference Jacobian at X with the residuals F there; returns det.
//! X is displaced by one step at a time and restored after each evaluation.
double Jacobian(TDoublePair& X, const TDoublePair& F, const T2DResEq& ResEq, TJacobian& J)
{
    for (std::size_t j = 0; j < 2; ++j) {
        const double h = std::max(0.01, 0.01 * std::fabs(X[j]));
        const double saved = X[j];
        X[j] = saved + h;
        TDoublePair Fp{};
        ResEq(Fp, X);
        X[j] = saved;
        for (std::size_t i = 0; i < 2; ++i)
            J[i][j] = (Fp[i] - F[i]) / h;
    }
    return J[0][0] * J[1][1] - J[1][0] * J[0][1];
}

//! Newton step for residuals F with Jacobian J; `singularStep` in both unknowns
//! when the determinant counts as zero.
TDoublePair NewtonStep(const TJacobian& J, double det, const TDoublePair& F, double singularStep)
{
    if (std::fabs(det) <= kSingularDet)
        return {singularStep, singularStep};
    return {(F[1] * J[0][1] - F[0] * J[1][1]) / det, (F[0] * J[1][0] - F[1] * J[0][0]) / det};
}

bool UnboundedCore(TDoublePair& X, int MaxIter, const T2DResEq& ResEq, double Tol, double Relax, double RelaxMax)
{
    TDoublePair F{};
    ResEq(F, X);
    int i = 0;
    TJacobian J{};
    // The body runs at least once, also when the start already solves.
    do {
        const double det = Jacobian(X, F, ResEq, J);
        const TDoublePair dX = NewtonStep(J, det, F, 0.01);
        X[0] += Relax * dX[0];
        X[1] += Relax * dX[1];
        // The relaxation grows towards RelaxMax after the first steps.
        if (i > 10) {
            Relax = RelaxMax;
        } else if (i > 5) {
            Relax = (Relax + RelaxMax) / 2;
        }
        ResEq(F, X);
        ++i;
    } while (SumOfSquares(F) >= Tol && i <= MaxIter);
    return i <= MaxIter;
}

} // namespace

bool NewtonRaphson2D(TDoublePair& X, int MaxIter, const T2DResEq& ResEq, double Tol, double Relax)
{
    return UnboundedCore(X, MaxIter, ResEq, Tol, Relax, 1.0);
}

bool NewtonRaphson2DObj(TDoublePair& X, int MaxIter, double Tol, const T2DResEqObj& ResEq)
{
    return UnboundedCore(X, MaxIter, ResEq, Tol, 0.1, 1.0);
}

bool NewtonRaphson2DBoundedObj(TDoublePair& X, const TDoublePair& XMin, const TDoublePair& XMax, double Tol,
                               double Relax, int MaxIter, const T2DResEqObj& ResEq, double RelaxMax, bool Bounded)
{
    if (Bounded) {
        // Start at least 1 % of the range inside the bounds.
        for (std::size_t k = 0; k < 2; ++k) {
            const double margin = std::fabs(XMax[k] - XMin[k]) / 100;
            X[k] = std::max(std::min(XMax[k] - margin, X[k]), XMin[k] + margin);
        }
    }
    TDoublePair F{};
    ResEq(F, X);
    double S = SumOfSquares(F);
    bool renew = true;
    int i = 0;
    TJacobian J{};
    double det = 0;
    do {
        if (renew)
            det = Jacobian(X, F, ResEq, J);
        const TDoublePair dX = NewtonStep(J, det, F, 1e-4);
        const TDoublePair Xold = X;
        for (std::size_t k = 0; k < 2; ++k) {
            if (Bounded) {
                // No step covers more than 90 % of the distance to a bound.
                X[k] += Relax * std::max(std::min(0.9 * (XMax[k] - X[k]), dX[k]), 0.9 * (XMin[k] - X[k]));
            } else {
                X[k] += Relax * dX[k];
            }
        }
        const TDoublePair Fold = F;
        ResEq(F, X);
        const double Sold = S;
        S = SumOfSquares(F);
        if (i > 5)
            Relax = (Relax + RelaxMax) / 2;
        if (i > 10)
            Relax = RelaxMax;
        if (S > 2 * Sold) {
            // Diverging: damp harder after the first steps.
            if (i > 10)
                Relax = std::max(Relax - 0.25, 0.5);
            if (i > 15) {
                RelaxMax = std::max(RelaxMax - 0.25, 0.5);
                Relax = RelaxMax;
            }
        }
        const TDoublePair stepX{Xold[0] - X[0], Xold[1] - X[1]};
        const TDoublePair stepF{Fold[0] - F[0], Fold[1] - F[1]};
        if (Tol / 10 > SumOfSquares(stepX) && Tol / 10 > SumOfSquares(stepF) && i >= 2 && i < MaxIter) {
            break; // stagnation: neither X nor F moves any more
        }
        ++i;
        if (S < Tol)
            break;
        // A step that at least halved the sum of squares keeps the Jacobian.
        renew = S > 0.5 * Sold;
    } while (i <= MaxIter);
    return S <= Tol;
}

} // namespace glacimo
