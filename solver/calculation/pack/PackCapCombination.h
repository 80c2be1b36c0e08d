#pragma once
//! The capacity combinations in which a compressor pack can run, ascending by
//! capacity, so that a pack balance can bracket a required capacity between
//! two neighbouring combinations.
//!
//! A combination gives every compressor unit of the pack (a tandem model
//! counts two units) a capacity in percent, 0 meaning off.

#include "base/CompressorTypes.h"

#include <functional>
#include <vector>

namespace glacimo {

class TkemCompressorPackModel;

//! One combination with the pack's capacities in it at its design condition.
struct TkemPackCapCombination {
    //! Sized to NCompressor units, all off, capacities 0.
    explicit TkemPackCapCombination(int NCompressor);

    //! Capacity per unit in pack order. Units: %.
    TkemCapCombination CapComb;
    //! Index of that capacity among the unit's possible capacities.
    TkemCapCombinationIdx CapCombIdx;
    //! Cooling capacity at the design condition (0 for all units off). Units: W.
    double Qe = 0.0;
    //! Condenser heat at that condition. Units: W.
    double Qc = 0.0;
    //! Suction mass flow: discharge minus injection flow. Units: kg/s.
    double mDotSuc = 0.0;
    //! Injection mass flow. Units: kg/s.
    double mDotInj = 0.0;
};

//! What a cycle run at the pack's design condition gives for one combination.
struct TCombinationDesignRating {
    //! Cooling capacity. Units: W.
    double Qe = 0.0;
    //! Condenser heat. Units: W.
    double Qc = 0.0;
    //! Discharge mass flow. Units: kg/s.
    double mDotDisc = 0.0;
    //! Injection mass flow. Units: kg/s.
    double mDotInj = 0.0;
};

//! Rates the pack at its design condition with the given capacity per unit.
using TCombinationDesignRater = std::function<TCombinationDesignRating(const TkemCapCombination& Cap)>;

//! The pack's combinations, ascending by capacity; filled once, then read by
//! index.
class TkemPackCapCombinationList {
public:
    //! An empty list; EqualPct 1.0.
    TkemPackCapCombinationList() = default;

    //! Appends the pack's combinations (the list is not cleared first) and
    //! rates every one but the all-off first through `Rate`. A pack whose
    //! compressors are all the same model is always switched in sequence.
    //! Raises ESolverError for a tandem model that is not the pack's last
    //! model (its units could not be told apart from the following models').
    void CreateCombination(const TkemCompressorPackModel& Pack, const TCombinationDesignRater& Rate,
                           TkemCombinationType CombinationType);

    int Count() const { return static_cast<int>(FItems.size()); }
    //! Combination Index; raises ESolverError outside the list.
    const TkemPackCapCombination& Items(int Index) const;
    TkemPackCapCombination& Items(int Index);
    const TkemPackCapCombination& First() const { return Items(0); }
    const TkemPackCapCombination& Last() const { return Items(Count() - 1); }
    void Add(TkemPackCapCombination Item) { FItems.push_back(std::move(Item)); }
    void Delete(int Index);
    void Clear() { FItems.clear(); }

    //! Neighbouring mixed combinations whose capacities differ by no more than
    //! this are taken as one. Units: %.
    double EqualPct() const { return FEqualPct; }
    void SetEqualPct(double value) { FEqualPct = value; }

private:
    //! The possible capacities of every unit, in pack order (each ascending,
    //! first 0).
    static TkemPossibleCaps BuildPossibleCaps(const TkemCompressorPackModel& Pack);
    void AddCombination(const TkemPossibleCaps& Caps, const TkemCapCombinationIdx& Idx);
    void EnumerateSequential(const TkemPossibleCaps& Caps);
    void EnumerateMix(const TkemPossibleCaps& Caps);
    void RemoveFirstUnitOff(const TkemCompressorPackModel& Pack);
    void EvaluateCombinations(const TCombinationDesignRater& Rate);
    void PruneEqualCombinations(int NUnits);

    std::vector<TkemPackCapCombination> FItems;
    double FEqualPct = 1.0;
};

} // namespace glacimo
