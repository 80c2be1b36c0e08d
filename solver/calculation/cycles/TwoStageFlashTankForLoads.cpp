//! The flash tank of the two-stage injection cycle moved within the valves'
//! reach where a stage whose compressors all run at their top falls short of
//! its load at the pressure the injection pressure search settled on; asked
//! for by the system calculator once a point it found leaves a stage short.
//!
//! The tank's pressure trades one stage against the other. A lower tank
//! gives the evaporators a colder liquid, more heat per kilogram for the LT
//! stage's fixed flow, but flashes more vapour, and what the injection ports
//! do not take the bypass valve passes to the MT suction, where it takes room
//! from the MT evaporators; a higher tank does the opposite, and where the
//! discharge limit cools the suction with liquid, or the ports take more at a
//! higher pressure, the MT evaporators may gain either way. The tank reaches
//! down to the lowest injection pressure above the MT suction; up to where
//! its vapour no longer covers what the injection ports draw (above it the
//! ports would empty the tank: where the search found the two to meet, no
//! higher), and to the tank's pressure limit.
//!
//! The stages' state at a pressure is their worse relative margin on their
//! loads: the short stage's, and the other's where its compressors run at
//! their top too (it cannot take more compressors for a warmer liquid or
//! more flash gas). From the pressure found, the tank moves the way that
//! margin rises, as a controller that raises or lowers it while that helps:
//! to where it reaches nil, every load met, or where it rises no further, the
//! stage short there saying so as before. The margin is not monotonic in the
//! pressure (the discharge limit's liquid, the ports' flow): where it falls
//! either way from the pressure found, the tank stays, although pressures
//! further off might meet the loads. The move grows from 0 as a stage begins
//! to fall short and follows the margin's rise or peak as they move.

#include "calculation/cycles/OrvekCycleCalcTwoStageTransEvi.h"

#include "calculation/cycles/StatePoints.h"
#include "components/compressor/CompressorModel.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <limits>

namespace glacimo {

namespace sp = state_points::two_stage;

namespace {

//! The first step the tank moves by, as a share of its reach; each next
//! step is twice the one before.
constexpr double FirstStepShare = 1.0 / 32.0;
//! The pressure ratio where the margin crosses nil, or is largest, is found
//! to this, in at most this many evaluations.
constexpr double RatioTolerance = 2e-4;
constexpr int RefineSteps = 30;
//! A capacity entry at least this close below a compressor's highest capacity
//! is that capacity. Units: %.
constexpr double FullCapacityMargin = 1e-6;

//! One pressure ratio and the stages' margin there.
struct TReach {
    double r;
    double margin;
};

//! Between A (margin not below nil) and B (below), the ratio where Margin
//! crosses nil, on the side where it is not below nil: the Illinois form of
//! the false position.
double CrossingTowards(TReach A, TReach B, const std::function<double(double)>& Margin)
{
    for (int step = 0; step < RefineSteps && std::fabs(B.r - A.r) > RatioTolerance; ++step) {
        double r = B.r - B.margin * (B.r - A.r) / (B.margin - A.margin);
        // Within the bracket, never on its ends: a step that would stall
        // halves it instead.
        const double lo = std::min(A.r, B.r);
        const double hi = std::max(A.r, B.r);
        const double inner = 0.01 * (hi - lo);
        if (!(r > lo + inner && r < hi - inner))
            r = 0.5 * (A.r + B.r);
        const TReach c{r, Margin(r)};
        if ((c.margin >= 0.0) == (B.margin >= 0.0)) {
            A.margin *= 0.5;
        } else {
            A = B;
        }
        B = c;
    }
    return A.margin >= 0.0 ? A.r : B.r;
}

//! The ratio in [Lo, Hi] where Margin is largest, by golden sections.
double LargestWithin(double Lo, double Hi, const std::function<double(double)>& Margin)
{
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double a = Lo;
    double b = Hi;
    double c = b - g * (b - a);
    double d = a + g * (b - a);
    double mc = Margin(c);
    double md = Margin(d);
    for (int step = 0; step < RefineSteps && b - a > RatioTolerance; ++step) {
        if (mc >= md) {
            b = d;
            d = c;
            md = mc;
            c = b - g * (b - a);
            mc = Margin(c);
        } else {
            a = c;
            c = d;
            mc = md;
            d = a + g * (b - a);
            md = Margin(d);
        }
    }
    return mc >= md ? c : d;
}

//! From Found (margin below nil) with First a step the Way (+1 up, -1 down,
//! 0 none) where the margin rises, on in steps twice the one before within
//! [Lo, Top]: the ratio where the margin reaches nil, or where it peaks below
//! nil, or the end of the reach.
double Climb(TReach Found, TReach First, double Way, double Step, double Lo, double Top,
             const std::function<double(double)>& Margin)
{
    if (Way == 0.0)
        return Found.r;
    TReach before = Found;
    TReach here = First;
    for (;;) {
        if (here.margin >= 0.0)
            return CrossingTowards(here, before, Margin);
        const double bound = Way > 0.0 ? Top : Lo;
        if (std::fabs(here.r - bound) < RatioTolerance)
            return here.r;
        Step *= 2.0;
        const double next = std::clamp(here.r + Way * Step, Lo, Top);
        const TReach tried{next, Margin(next)};
        if (!(tried.margin > here.margin))
            return LargestWithin(std::min(before.r, tried.r), std::max(before.r, tried.r), Margin);
        before = here;
        here = tried;
    }
}

} // namespace

bool OrvekCycleCalcTwoStageTransEvi::MtPackAtItsTop() const
{
    const TkemCompressorPackModel& pack = *FPackModel;
    if (pack.NCompModels() == 0)
        return false;
    for (int i = 0; i < pack.NCompModels(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double cap = k < Mts.CompCap.size() ? Mts.CompCap[k] : 0.0;
        if (cap < pack.GetCompressor(i).MaxCapacity() - FullCapacityMargin)
            return false;
    }
    return true;
}

double OrvekCycleCalcTwoStageTransEvi::LtLoadMargin() const
{
    // The LT compressors at the capacities set move a fixed flow; running
    // all the time, it carries the heat the liquid leaves it.
    const auto& H = FPoints.H;
    return Lts.PackPerf.mDotSuc * (H[sp::LtEvapOut] - H[sp::LtEvapIn]) - FInputsLT->QeCst;
}

double OrvekCycleCalcTwoStageTransEvi::MtLoadMargin() const
{
    const auto& H = FPoints.H;
    const auto& m = FPoints.mDot;
    return m[sp::MtEvapIn] * (H[sp::MtEvapOut] - H[sp::MtEvapIn]) - FInputsMT->QeReqMT;
}

void OrvekCycleCalcTwoStageTransEvi::MoveFlashTankForShortStage(bool VapourToSpare, bool MtEvaporatorsLoaded)
{
    if (!FInputsMT->FlashTankForShortStage || !(FMtInjType == TVapourInjection::Flash && FFloatReceiverPressure) ||
        !(Mts.pInjPaMax > Mts.pSuc))
        return;
    // Only stages whose compressors all run at their top, all the time: short
    // at a lower capacity, the stage's own search takes more compressors.
    const bool ltAtTop = FInputsLT->QeCst > 0.0 && Lts.PackCompCap >= 100.0 - FullCapacityMargin &&
                         (!(FInputsLT->OffShare > 0.0) || FLtShareMeetsLoad);
    const bool mtAtTop = MtEvaporatorsLoaded && MtPackAtItsTop();
    const double ltMargin0 = LtLoadMargin();
    const bool ltShort = ltAtTop && ltMargin0 < 0.0;
    const bool mtShort = mtAtTop && MtLoadMargin() < 0.0;
    if (!ltShort && !mtShort)
        return;

    // The ratio of the pressure found, within the range of the search (the
    // sum that gave the pressure lands a rounding on either side of it).
    const double r0 = std::clamp((Mts.pInj - Mts.pSuc) / (Mts.pInjPaMax - Mts.pSuc), LowestInjectionRatio, 1.0);
    // Above a pressure where the tank's vapour just covers the injection
    // flow, the ports would draw more than it gives.
    double rTop = VapourToSpare ? 1.0 : r0;
    if (FInputsMT->pMaxReceiver > 0.0)
        rTop = std::min(rTop, (FInputsMT->pMaxReceiver - Mts.pSuc) / (Mts.pInjPaMax - Mts.pSuc));
    if (!(r0 <= rTop) || !(rTop > LowestInjectionRatio))
        return;

    const double hSucFound = Mts.hSucCalc;
    const bool settleBefore = FSettleSuction;
    FSettleSuction = true;
    // The worse relative margin of the stages held to their loads, each
    // where its compressors run at their top (below it, the LT stage takes
    // more compressors for a warmer liquid, the MT pack runs longer).
    const auto margin = [&](double r) {
        InjectionResidual(r);
        double worst = std::numeric_limits<double>::infinity();
        if (ltAtTop)
            worst = std::min(worst, LtLoadMargin() / FInputsLT->QeCst);
        if (mtAtTop)
            worst = std::min(worst, MtLoadMargin() / FInputsMT->QeReqMT);
        return worst;
    };
    try {
        const TReach found{r0, margin(r0)};
        double r = r0;
        if (found.margin < 0.0) {
            // The way the margin rises: a first step either way.
            const double step = FirstStepShare * (rTop - LowestInjectionRatio);
            TReach best = found;
            double way = 0.0;
            for (const double w : {1.0, -1.0}) {
                const double next = std::clamp(r0 + w * step, LowestInjectionRatio, rTop);
                if (std::fabs(next - r0) < RatioTolerance)
                    continue;
                const TReach tried{next, margin(next)};
                if (tried.margin > best.margin) {
                    best = tried;
                    way = w;
                }
            }
            r = Climb(found, best, way, step, LowestInjectionRatio, rTop, margin);
        }
        InjectionResidual(r);
    } catch (const std::exception&) {
        // No state at a pressure tried: the point as the search found it.
        FSettleSuction = false;
        Mts.hSucCalc = hSucFound;
        InjectionResidual(r0);
    }
    FSettleSuction = settleBefore;
}

} // namespace glacimo
