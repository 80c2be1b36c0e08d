/*
 * Wraps the one- and two-dimensional root finders so that a failing cycle becomes a plain false,
 * while a cancellation still reaches the caller.
 */
#include "calculation/pack/PackSearch.h"

#include "calculation/CalculationCancel.h"
#include "calculation/SolverInterfaceErrors.h"

namespace glacimo {

bool SecantSettled(double& X, int MaxIter, double Tol, const T1DResEqObj& F, double XMin, double XMax, bool Settle)
{
    const double start = X;
    double last = X;
    bool evaluated = false;
    const T1DResEqObj tracked = [&](double x) {
        ThrowIfCancelled();
        last = x;
        evaluated = true;
        return F(x);
    };
    try {
        const bool found = Secant1DObj(X, MaxIter, Tol, tracked, XMin, XMax);
        // The extra run is skipped only if the root is exactly the point evaluated last.
        if (found && Settle && (!evaluated || last != X))
            F(X);
        return found;
    } catch (const ECalculationCancelled&) {
        // Without this handler the catch-all below would turn a cancellation into an ordinary
        // failure, and the caller would go on calculating.
        throw;
    } catch (...) {
        // A cycle that cannot be calculated at some trial point ends the
        // search as a failure; the caller's fallback takes over.
        X = start;
        return false;
    }
}

bool Newton2DSettled(TDoublePair& X, int MaxIter, double Tol, const T2DResEqObj& F)
{
    const TDoublePair start = X;
    TDoublePair last = X;
    bool evaluated = false;
    const T2DResEqObj tracked = [&](TDoublePair& R, const TDoublePair& x) {
        ThrowIfCancelled();
        last = x;
        evaluated = true;
        F(R, x);
    };
    try {
        const bool found = NewtonRaphson2DObj(X, MaxIter, Tol, tracked);
        if (found && (!evaluated || last != X)) {
            // The residual is discarded; the call matters for the results it leaves behind.
            TDoublePair R{};
            F(R, X);
        }
        return found;
    } catch (const ECalculationCancelled&) {
        throw;
    } catch (...) {
        X = start;
        return false;
    }
}

} // namespace glacimo
