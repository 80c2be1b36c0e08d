#include "calculation/system/HeldLoad.h"

namespace glacimo {

namespace {

//! Halvings of the bracket, at most: a load of a megawatt narrowed far below
//! a watt.
constexpr int HoldPasses = 40;
//! What is returned where even no load leaves the margin below nil. Units: W.
constexpr double NoLoadFalls_W = -1.0;

} // namespace

double HighestLoadWithMargin(double Load_W, const TMarginAtLoad& Margin, double Tolerance_W)
{
    double lo = 0.0;
    if (Margin(lo) < 0.0)
        return NoLoadFalls_W;
    // Halving: the margin falls with the load, but stays flat wherever the
    // pack runs below its top and bends where it changes its step, which
    // would stall a secant.
    double hi = Load_W;
    double last = lo;
    for (int pass = 0; pass < HoldPasses && hi - lo > Tolerance_W; ++pass) {
        const double x = 0.5 * (lo + hi);
        last = x;
        (Margin(x) < 0.0 ? hi : lo) = x;
    }
    if (last != lo)
        Margin(lo);
    return lo;
}

} // namespace glacimo
