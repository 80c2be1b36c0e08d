#pragma once
//! Root searches of the pack balances. Every residual evaluation is a cycle
//! run that leaves its results in the pack's solver, so a search that
//! reports a root other than the point it evaluated last evaluates the root
//! once more: the solver's results then belong to the point reported.

#include "base/RootFinders.h"

namespace glacimo {

//! Secant search of F(X) = 0 within [XMin, XMax]; an exception of F counts as
//! failure (false, X at the start value). Without Settle the solver keeps the
//! last trial point's results (for callers that evaluate the root themselves).
bool SecantSettled(double& X, int MaxIter, double Tol, const T1DResEqObj& F, double XMin, double XMax,
                   bool Settle = true);

//! Two-dimensional Newton search of F(X) = 0; an exception counts as failure.
bool Newton2DSettled(TDoublePair& X, int MaxIter, double Tol, const T2DResEqObj& F);

} // namespace glacimo
