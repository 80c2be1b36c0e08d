#include "calculation/system/BoosterLtHold.h"

#include <algorithm>
#include <cmath>

namespace glacimo {

namespace {

//! Share of the suction flow within which the MT evaporators' flow counts as
//! nil.
constexpr double NilEvaporatorFlowShare = 1e-4;
//! Share of the LT load within which the held load is found where the MT
//! pack's top is not reached on the side below it.
constexpr double HeldLoadShare = 1e-4;
//! Least share of the LT load the first estimates go down to.
constexpr double LeastEstimateShare = 0.05;
//! Estimates of a load that leaves the MT evaporators' flow not negative.
constexpr int EstimatePasses = 4;
//! Passes of the search between that load and one above it, at most.
constexpr int HoldPasses = 30;
//! Share of the LT load the LT stage is tried at last, where the estimates
//! stop at their least share with the flow still negative: a trace of the
//! load, the LT compressors all but still (a load of nil would ask some
//! stages for their full capacity).
constexpr double TraceLoadShare = 1e-4;

//! The LT load at which the MT evaporators' flow would reach half the nil
//! band above nil, as the flows at LT load Qe give it: the LT flow takes the
//! room the MT evaporators' flow gives back. Aiming inside the band lets
//! estimates that close in on nil from above land in it; aimed at nil
//! itself, they stay above it pass after pass.
double EstimateOf(double Qe, const TMtCarries& At)
{
    const double aim = 0.5 * NilEvaporatorFlowShare * At.mSuction_kgs;
    const double share = At.mLt_kgs > 0.0 ? 1.0 + (At.mMtEvap_kgs - aim) / At.mLt_kgs : 0.0;
    return Qe * std::max(share, LeastEstimateShare);
}

} // namespace

double HeldLtLoad(double QeLt_W, const TMtCarries& Now, const TStagesAtLtLoad& Stages)
{
    double hi = QeLt_W;
    TMtCarries atHi = Now;
    double lo = 0.0;
    TMtCarries atLo;
    bool bracketed = false;
    for (int pass = 0; pass < EstimatePasses && !bracketed; ++pass) {
        const double x = EstimateOf(hi, atHi);
        const TMtCarries at = Stages(x);
        if (at.mMtEvap_kgs >= 0.0) {
            lo = x;
            atLo = at;
            bracketed = true;
        } else {
            hi = x;
            atHi = at;
            if (x <= LeastEstimateShare * QeLt_W)
                break;
        }
    }
    if (!bracketed) {
        // Where the MT pack carries its evaporators beside a trace of the LT
        // heat, the held load lies between that trace and the last estimate.
        const double trace = TraceLoadShare * QeLt_W;
        const TMtCarries at = Stages(trace);
        if (!(at.mMtEvap_kgs >= 0.0))
            return 0.0;
        lo = trace;
        atLo = at;
    }
    // Regula falsi (Illinois) while the side below runs the MT pack at its
    // top (the flow falls steadily with the LT load there); halving where it
    // does not (the MT evaporators carry their load's nil flow all along up
    // to the load at which the pack reaches its top).
    const auto done = [&](const TMtCarries& at) {
        const bool nil = at.mMtEvap_kgs <= NilEvaporatorFlowShare * at.mSuction_kgs;
        return at.mMtEvap_kgs >= 0.0 && ((nil && at.mtAtTop) || hi - lo <= HeldLoadShare * QeLt_W);
    };
    if (done(atLo))
        return lo;
    double fLo = atLo.mMtEvap_kgs;
    double fHi = atHi.mMtEvap_kgs;
    int kept = 0; // +1: lo was replaced last, -1: hi was
    for (int pass = 0; pass < HoldPasses; ++pass) {
        const double x =
            atLo.mtAtTop && fHi < fLo ? std::clamp(hi - fHi * (hi - lo) / (fHi - fLo), lo, hi) : 0.5 * (lo + hi);
        const TMtCarries at = Stages(x);
        if (at.mMtEvap_kgs >= 0.0) {
            lo = x;
            atLo = at;
            fLo = at.mMtEvap_kgs;
            if (kept == 1)
                fHi /= 2.0;
            kept = 1;
            if (done(at))
                return lo;
        } else {
            hi = x;
            atHi = at;
            fHi = at.mMtEvap_kgs;
            if (kept == -1)
                fLo /= 2.0;
            kept = -1;
            if (hi - lo <= HeldLoadShare * QeLt_W)
                break;
        }
    }
    Stages(lo);
    return lo;
}

} // namespace glacimo
