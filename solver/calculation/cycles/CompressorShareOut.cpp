#include "calculation/cycles/CompressorShareOut.h"

#include "base/RootFinders.h"
#include "calculation/cycles/PackUnits.h"
#include "components/compressor/CompressorModel.h"

#include <cmath>
#include <exception>
#include <limits>

namespace glacimo {

std::vector<TkemCompressorModel*> ShareOutList(const TkemCompressorPackModel& pack, bool intermediate)
{
    std::vector<TkemCompressorModel*> list;
    const int n = ModelCount(pack, intermediate);
    for (int i = 0; i < n; ++i)
        list.push_back(&ModelAt(pack, intermediate, i));
    return list;
}

double RatedSuctionVolume(const TkemCompressorModel& Comp)
{
    const TCompressorPerformance& p = Comp.Perf();
    return p.VDisp > 0.0 ? p.EtaVol * p.VDisp : 0.0;
}

namespace {

//! A modulated compressor whose last rating delivers the request within this
//! volume flow keeps it. Units: m3/s.
constexpr double KeptRatingVolume = 1e-6;
//! Speed search of the modulated compressor: relative volume flow mismatch
//! and iterations.
constexpr double SpeedSearchTolerance = 0.005;
constexpr int SpeedSearchIterations = 10;
//! The same for a balance that shares out again and again (with a memo): its
//! bypass share is searched to 1e-5 of the flash gas, so the compressor's
//! volume flow must meet each request far closer than that.
constexpr double BalanceSpeedSearchTolerance = 1e-9;
constexpr int BalanceSpeedSearchIterations = 50;

//! Volumetric efficiency of the last rating; 0 for a failed rating.
double RatedEtaVol(const TkemCompressorModel& Comp)
{
    return Comp.Perf().VDisp > 0.0 ? Comp.Perf().EtaVol : 0.0;
}

//! Capacity a rating at Cap reached: the speed the server reports, or Cap
//! itself for a continuously unloaded compressor, which reports no speed.
double ReachedCapacity(const TkemCompressorModel& Comp, double Cap)
{
    return Comp.Speed() > 0.0 ? Comp.Speed() : Cap;
}

//! Modulates the variable-speed compressor 0 to deliver VRest. True when
//! it runs at its least speed and moves more than VRest.
bool ModulateSpeed(TkemCompressorModel& comp, double& cap, double VRest, const TShareOutRating& Rate,
                   TShareOutSearch Search, TShareOutMemo* Memo)
{
    const double V0 = RatedSuctionVolume(comp);
    const double Speed0 = ReachedCapacity(comp, cap);
    // A balance's calls must each give what their own request gives, not what
    // an earlier call left: the compressor's last rating is kept only
    // without a memo.
    if (!Memo && std::fabs(V0 - VRest) <= KeptRatingVolume)
        return false;

    // Rates unless the compressor already holds the rating of that capacity.
    double ratedCap = Memo ? Memo->RatedCap : std::numeric_limits<double>::quiet_NaN();
    const auto rate = [&](double c) {
        if (ratedCap == c)
            return;
        Rate(comp, c);
        ratedCap = c;
    };
    const auto finish = [&](double c) {
        rate(c);
        if (Memo)
            Memo->RatedCap = ratedCap;
    };

    const double Vfull = RatedEtaVol(comp) * comp.V_disp_100();
    const double minCap = comp.MinCapacity();
    const double maxCap = comp.MaxCapacity();
    double Vmin = 0.0;
    double capMin = minCap;
    double Vtop = 0.0;
    double fullSpeed = maxCap;
    if (Memo && Memo->Known) {
        Vmin = Memo->Vmin;
        capMin = Memo->CapMin;
        Vtop = Memo->Vfull;
        fullSpeed = Memo->CapFull;
    } else {
        rate(minCap);
        Vmin = RatedSuctionVolume(comp);
        capMin = ReachedCapacity(comp, minCap);
        if (!Memo && (Vmin > VRest || VRest <= 0.0)) {
            cap = capMin;
            return true;
        }
        rate(maxCap);
        Vtop = RatedSuctionVolume(comp);
        fullSpeed = ReachedCapacity(comp, maxCap);
        if (Memo) {
            Memo->Known = true;
            Memo->Vmin = Vmin;
            Memo->CapMin = capMin;
            Memo->Vfull = Vtop;
            Memo->CapFull = fullSpeed;
            Memo->VDispFull = comp.Perf().VDisp;
        }
    }
    if (Vmin > VRest || VRest <= 0.0) {
        cap = capMin; // runs at its least speed and delivers more
        finish(minCap);
        return true;
    }
    if (Vtop < VRest) {
        cap = fullSpeed;
        finish(maxCap);
        return false;
    }
    if (fullSpeed > Speed0)
        cap = Speed0;
    else
        cap = Vfull > 0.0 ? minCap + (maxCap - minCap) * VRest / Vfull : 0.5 * (minCap + maxCap);
    const double VSucRest = VRest;
    const T1DResEq residual = [&](double Cap) {
        rate(Cap);
        // Above the reachable speed the rating stops at it: push the search back.
        if (ReachedCapacity(comp, Cap) >= Cap - 1e-9 * std::fabs(Cap))
            return (RatedSuctionVolume(comp) - VSucRest) / VSucRest;
        return Cap * VSucRest;
    };
    const double tolerance = Memo ? BalanceSpeedSearchTolerance : SpeedSearchTolerance;
    const int iterations = Memo ? BalanceSpeedSearchIterations : SpeedSearchIterations;
    try {
        if (Search == TShareOutSearch::Secant)
            Secant1D(cap, iterations, residual, tolerance, minCap, fullSpeed);
        else
            Brent1(cap, iterations, residual, tolerance, minCap, fullSpeed);
    } catch (const std::exception&) {
        // The search keeps its last value; the compressor is rated there below.
    }
    finish(cap);
    return false;
}

} // namespace

void ShareOutSuctionVolume(const std::vector<TkemCompressorModel*>& List, TkemCapCombination& Caps, double& VRest,
                           const TShareOutRating& Rate, TShareOutSearch Search, TShareOutMemo* Memo,
                           TShareOutExcess Excess)
{
    const int n = static_cast<int>(List.size());
    if (n == 0)
        return;
    if (Caps.size() < List.size())
        Caps.resize(List.size(), 0.0);

    // Compressors needed, counted at their full volume flow.
    bool hasSpeed = false;
    double cumulated = 0.0;
    int last = 0;
    for (int k = 0; k < n; ++k) {
        const TkemCompressorModel& comp = *List[static_cast<std::size_t>(k)];
        if (comp.ContinuousOrSpeed())
            hasSpeed = true;
        cumulated += RatedEtaVol(comp) * comp.V_disp_100();
        last = k;
        if (cumulated > VRest)
            break;
    }

    // Those beyond are off, the others at full capacity except the modulated one.
    for (int k = n - 1; k >= 0; --k) {
        const auto u = static_cast<std::size_t>(k);
        const TkemCompressorModel& comp = *List[u];
        if (k > last) {
            Caps[u] = 0.0;
        } else if (!((k == 0 && hasSpeed) || (k == last && !hasSpeed))) {
            Caps[u] = comp.MaxCapacity();
            VRest -= RatedSuctionVolume(comp);
        }
    }

    if (hasSpeed) {
        TkemCompressorModel& comp = *List[0];
        for (;;) {
            const double VRestModulated = VRest;
            const bool exceeds = ModulateSpeed(comp, Caps[0], VRest, Rate, Search, Memo);
            VRest -= RatedSuctionVolume(comp);
            if (Excess != TShareOutExcess::LeaveRest || !exceeds || last == 0)
                return;
            // Even with the modulated compressor at its least speed the last
            // compressor switched on makes the step move more than requested:
            // it stays off, and the step before it runs with every compressor
            // at its highest capacity, leaving the rest to go elsewhere.
            const auto u = static_cast<std::size_t>(last);
            Caps[u] = 0.0;
            VRest = VRestModulated + RatedSuctionVolume(*List[u]);
            --last;
        }
    }

    // A step compressor takes its share by its own volume flow at full capacity.
    const auto u = static_cast<std::size_t>(last);
    const TkemCompressorModel& comp = *List[u];
    const double V = RatedSuctionVolume(comp);
    if (!(V > 0.0)) {
        Caps[u] = 0.0; // no rated volume flow: it cannot take any
        return;
    }
    const double cap = std::max(comp.MaxCapacity() * VRest / V, 0.0);
    if (cap <= comp.MaxCapacity()) {
        Caps[u] = cap;
        VRest = 0.0;
    } else {
        Caps[u] = comp.MaxCapacity();
        VRest -= V;
    }
}

} // namespace glacimo
