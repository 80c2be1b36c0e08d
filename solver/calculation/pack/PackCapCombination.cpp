#include "calculation/pack/PackCapCombination.h"

#include "base/SolverErrors.h"
#include "calculation/CalculationCancel.h"
#include "calculation/cycles/PackUnits.h"
#include "components/pack/CompressorPackModel.h"

#include <algorithm>
#include <string>

namespace glacimo {

namespace {

//! Most combinations of a pack of mixed units (each is rated at the design
//! condition): 16 units switched on and off, or 8 speed-controlled ones.
constexpr int MaxMixedCombinations = 1 << 16;

} // namespace

TkemPackCapCombination::TkemPackCapCombination(int NCompressor)
    : CapComb(static_cast<std::size_t>(std::max(NCompressor, 0)), 0.0),
      CapCombIdx(static_cast<std::size_t>(std::max(NCompressor, 0)), 0)
{}

const TkemPackCapCombination& TkemPackCapCombinationList::Items(int Index) const
{
    if (Index < 0 || Index >= Count())
        throw ESolverError("TkemPackCapCombinationList::Items: index " + std::to_string(Index) +
                           " outside the list of " + std::to_string(Count()));
    return FItems[static_cast<std::size_t>(Index)];
}

TkemPackCapCombination& TkemPackCapCombinationList::Items(int Index)
{
    return const_cast<TkemPackCapCombination&>(static_cast<const TkemPackCapCombinationList&>(*this).Items(Index));
}

void TkemPackCapCombinationList::Delete(int Index)
{
    Items(Index); // range check
    FItems.erase(FItems.begin() + Index);
}

TkemPossibleCaps TkemPackCapCombinationList::BuildPossibleCaps(const TkemCompressorPackModel& Pack)
{
    // A tandem's two units could not be told apart from the following
    // models' units: it may only be the last model.
    CheckTandemLayout(Pack, "TkemPackCapCombinationList::CreateCombination");
    TkemPossibleCaps caps;
    const int nModels = Pack.NCompModels();
    for (int m = 0; m < nModels; ++m) {
        const TkemCompressorModel& comp = Pack.GetCompressor(m);
        const bool tandem = comp.CompressorPoly().IsTandemCompressor();
        if (comp.ContinuousOrSpeed()) {
            const double cMin = comp.MinCapacity();
            const double cMax = comp.MaxCapacity();
            caps.push_back({0.0, cMin, (cMin + cMax) / 2.0, cMax});
        } else if (comp.BuildInCapacityControlled()) {
            const TkemCompressorPolynomial& poly = comp.CompressorPoly();
            TkemCompressorCaps steps;
            for (int s = 0; s <= poly.CapacitySteps(); ++s)
                steps.push_back(poly.GetCapacity(s));
            caps.push_back(steps);
        } else {
            caps.push_back({0.0, 100.0});
        }
        // The second unit of a tandem switches on and off.
        if (tandem)
            caps.push_back({0.0, 100.0});
    }
    return caps;
}

void TkemPackCapCombinationList::AddCombination(const TkemPossibleCaps& Caps, const TkemCapCombinationIdx& Idx)
{
    TkemPackCapCombination comb(static_cast<int>(Caps.size()));
    for (std::size_t u = 0; u < Caps.size(); ++u) {
        comb.CapComb[u] = Caps[u][static_cast<std::size_t>(Idx[u])];
        comb.CapCombIdx[u] = Idx[u];
    }
    FItems.push_back(std::move(comb));
}

void TkemPackCapCombinationList::EnumerateSequential(const TkemPossibleCaps& Caps)
{
    // The controller's switching order: all off, then the first unit raised
    // step by step to full, then the second while the first stays full, ...
    TkemCapCombinationIdx idx(Caps.size(), 0);
    AddCombination(Caps, idx);
    for (std::size_t u = 0; u < Caps.size(); ++u) {
        for (std::size_t s = 1; s < Caps[u].size(); ++s) {
            idx[u] = static_cast<int>(s);
            AddCombination(Caps, idx);
        }
    }
}

void TkemPackCapCombinationList::EnumerateMix(const TkemPossibleCaps& Caps)
{
    // Every valid combination once, the last unit varying slowest and the
    // first fastest, the all-off one first (an odometer over the units).
    // Their number is the product of the units' step counts: refused before
    // it outgrows what can be held and rated.
    double combinations = 1.0;
    for (const TkemCompressorCaps& unit : Caps)
        combinations *= static_cast<double>(unit.size());
    if (combinations > MaxMixedCombinations)
        throw ESolverError("TkemPackCapCombinationList::CreateCombination: the pack's units give more than " +
                           std::to_string(MaxMixedCombinations) + " combinations");
    const std::size_t n = Caps.size();
    TkemCapCombinationIdx idx(n, 0);
    for (;;) {
        AddCombination(Caps, idx);
        std::size_t u = 0;
        while (u < n) {
            if (static_cast<std::size_t>(idx[u]) + 1 < Caps[u].size()) {
                ++idx[u];
                break;
            }
            idx[u] = 0;
            ++u;
        }
        if (u == n)
            return;
    }
}

void TkemPackCapCombinationList::RemoveFirstUnitOff(const TkemCompressorPackModel& Pack)
{
    // With a speed-controlled first compressor the pack runs it whenever
    // anything runs; combinations with it off are kept only among the first
    // three (the smallest steps, where on/off operation is unavoidable).
    if (Pack.NCompressors() == 0 || Pack.NCompModels() == 0 || !Pack.GetCompressor(0).ContinuousOrSpeed())
        return;
    for (int i = Count() - 1; i >= 3; --i)
        if (FItems[static_cast<std::size_t>(i)].CapCombIdx[0] == 0)
            FItems.erase(FItems.begin() + i);
}

void TkemPackCapCombinationList::EvaluateCombinations(const TCombinationDesignRater& Rate)
{
    for (std::size_t i = 1; i < FItems.size(); ++i) {
        ThrowIfCancelled();
        const TCombinationDesignRating r = Rate(FItems[i].CapComb);
        FItems[i].Qe = r.Qe;
        FItems[i].Qc = r.Qc;
        FItems[i].mDotSuc = r.mDotDisc - r.mDotInj;
        FItems[i].mDotInj = r.mDotInj;
    }
}

void TkemPackCapCombinationList::PruneEqualCombinations(int NUnits)
{
    if (Count() < 3)
        return;
    const double equalFactor = 1.0 + FEqualPct / 100.0;
    int i = 1; // the all-off combination stays
    while (i < Count() - 1) {
        const TkemPackCapCombination& cur = FItems[static_cast<std::size_t>(i)];
        const TkemPackCapCombination& next = FItems[static_cast<std::size_t>(i) + 1];
        // Compared by products, not by their ratio, so that a combination
        // without capacity (a failed rating) does not divide by zero.
        if (next.Qe <= equalFactor * cur.Qe) {
            // Equal capacities: keep the one that loads the first unit more.
            FItems.erase(FItems.begin() + (next.CapCombIdx[0] > cur.CapCombIdx[0] ? i : i + 1));
        } else if (next.Qe > cur.Qe && NUnits > 1 && next.CapCombIdx[0] > cur.CapCombIdx[0] &&
                   next.CapCombIdx[1] < cur.CapCombIdx[1]) {
            // A step up that unloads the second unit to load the first: the
            // controller would not switch back and forth like this.
            FItems.erase(FItems.begin() + i + 1);
        } else {
            ++i;
        }
    }
}

void TkemPackCapCombinationList::CreateCombination(const TkemCompressorPackModel& Pack,
                                                   const TCombinationDesignRater& Rate,
                                                   TkemCombinationType CombinationType)
{
    const TkemPossibleCaps caps = BuildPossibleCaps(Pack);
    const TkemCombinationType type = Pack.SameCompressors() ? ctSequential : CombinationType;
    std::vector<TkemPackCapCombination> previous;
    previous.swap(FItems);
    if (type == ctSequential)
        EnumerateSequential(caps);
    else
        EnumerateMix(caps);
    RemoveFirstUnitOff(Pack);
    EvaluateCombinations(Rate);
    if (type == ctMix) {
        std::stable_sort(FItems.begin(), FItems.end(),
                         [](const TkemPackCapCombination& l, const TkemPackCapCombination& r) { return l.Qe < r.Qe; });
        PruneEqualCombinations(static_cast<int>(caps.size()));
    }
    // The new combinations follow those already in the list.
    previous.insert(previous.end(), std::make_move_iterator(FItems.begin()), std::make_move_iterator(FItems.end()));
    FItems.swap(previous);
}

} // namespace glacimo
