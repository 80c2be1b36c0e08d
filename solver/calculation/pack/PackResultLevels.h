#pragma once
//! The result levels of a pack balance and the search that brackets a
//! required capacity between two neighbouring capacity combinations.
//!
//! A pack runs in discrete combinations; a required capacity normally lies
//! between two of them. The pack then runs the fraction `Weight` of the time
//! in the upper combination (`MaxCalc`) and the rest in the lower one
//! (`MinCalc`); `WeightCalc` is the time-weighted operating point.

#include "base/PackResults.h"

#include <functional>

namespace glacimo {

class TRefrigerantWrapper;

//! Runs combination Index of a pack's combination list and stores the cycle's
//! results in Result.
using TCombinationRunner = std::function<void(int Index, TkemPackResults& Result)>;

//! Two values agree within 1e-12 of the smaller magnitude (of 1 below it).
bool SameWithin1e12(double a, double b);

class TkemPackResultLevels {
public:
    //! Levels with zeroed results and weights of 1; the per-unit arrays
    //! (capacity, status, speed) of the lowest, minimum, maximum and weighted
    //! results sized to NUnits main and NUnitsIt intermediate units.
    TkemPackResultLevels(int NUnits, int NUnitsIt);
    virtual ~TkemPackResultLevels() = default;
    TkemPackResultLevels(const TkemPackResultLevels&) = delete;
    TkemPackResultLevels& operator=(const TkemPackResultLevels&) = delete;

    //! Clears the energies of every level; TAmbCalc := TCondAmb (K).
    void InitResults(double TCondAmb);

    //! Brackets a required cooling capacity between two neighbouring
    //! combinations of a list of Count, starting from the bracket of the
    //! previous search; a result is compared with its parasitic load added
    //! on both sides. Raises ECompressorPackEmpty when Count < 2.
    void BracketCapacity(double QeLower, double QeUpper, int Count, const TCombinationRunner& Run);
    //! The same on the condenser heat, without parasitic terms and without
    //! touching LowestCalc.
    void BracketCondenserCapacity(double QcRequired, int Count, const TCombinationRunner& Run);
    //! That walk on any one quantity of the results (Qc, or Qe without its
    //! parasitic load).
    void BracketQuantity(double Required, double TkemPackResults::*Quantity, int Count, const TCombinationRunner& Run);

    //! WeightCalc from MinCalc, MaxCalc and the weights: energies and flows by
    //! Weight, state quantities by PropWeight, intermediate-stage energies by
    //! ItWeight.
    virtual void CalcWeightedResults();
    //! The pack's refrigerant, for the temperatures of weighted state points.
    virtual const TRefrigerantWrapper* Refrigerant() const { return nullptr; }
    //! Weight of the intermediate compressors' part once Weight is set: the
    //! pack's own unless the intermediate stage serves a load of its own.
    virtual double IntermediateWeight() const { return FWeight; }
    //! The time-weighted result r of a lower and an upper result: energies
    //! and flows by w, state quantities by wp, intermediate-stage energies by
    //! wi (the weighting of CalcWeightedResults).
    //! A state point set in one result only is taken from it; one set in
    //! both carries the flow-weighted enthalpy of the two, so that every
    //! node of the weighted points balances, and, given Refrig, the
    //! temperature of that enthalpy.
    static void MixResults(const TkemPackResults& lo, const TkemPackResults& hi, double w, double wp, double wi,
                           TkemPackResults& r, const TRefrigerantWrapper* Refrig = nullptr);

    //! Result at the lower starting combination of the last search that ran.
    TkemPackResults& LowestCalc() { return FLowestCalc; }
    TkemPackResults& MinCalc() { return FMinCalc; }
    TkemPackResults& MaxCalc() { return FMaxCalc; }
    TkemPackResults& WeightCalc() { return FWeightCalc; }
    TkemPackResults& WeightCalcLT() { return FWeightCalcLT; }
    TkemPackResults& MinCalcLT() { return FMinCalcLT; }
    TkemPackResults& MaxCalcLT() { return FMaxCalcLT; }
    const TkemPackResults& LowestCalc() const { return FLowestCalc; }
    const TkemPackResults& MinCalc() const { return FMinCalc; }
    const TkemPackResults& MaxCalc() const { return FMaxCalc; }
    const TkemPackResults& WeightCalc() const { return FWeightCalc; }
    const TkemPackResults& WeightCalcLT() const { return FWeightCalcLT; }
    const TkemPackResults& MinCalcLT() const { return FMinCalcLT; }
    const TkemPackResults& MaxCalcLT() const { return FMaxCalcLT; }
    //! Fraction of the time in the upper combination. Units: 1.
    double Weight() const { return FWeight; }
    double ItWeight() const { return FItWeight; }
    double WeightMt() const { return FMtWeight; }
    double PropWeight() const { return FPropWeight; }
    bool Continuous() const { return FContinuous; }
    //! Indices of the lower and upper bracketing combinations.
    int MinCap() const { return FMinCap; }
    int MaxCap() const { return FMaxCap; }

    void SetWeights(double Weight, double PropWeight, double ItWeight, double MtWeight)
    {
        FWeight = Weight;
        FPropWeight = PropWeight;
        FItWeight = ItWeight;
        FMtWeight = MtWeight;
    }
    void SetBracket(int MinCap, int MaxCap)
    {
        FMinCap = MinCap;
        FMaxCap = MaxCap;
    }

protected:
    //! Weights of a required load between the minimum and the maximum
    //! level's Quantity: Weight the upper level's share of the time (1 where
    //! the two levels agree within 1e-12). A lower combination with every
    //! compressor off (MinCap 0) makes the pack cycle on and off, and the
    //! state points show its running combination (PropWeight 1). Then
    //! WeightCalc at the ambient TAmbK (K). True when the pack cycles on and
    //! off.
    bool WeightBetweenLevels(double Required, double TkemPackResults::*Quantity, double TAmbK);

    TkemPackResults FLowestCalc;
    TkemPackResults FMinCalc;
    TkemPackResults FMaxCalc;
    TkemPackResults FWeightCalc;
    TkemPackResults FWeightCalcLT;
    TkemPackResults FMinCalcLT;
    TkemPackResults FMaxCalcLT;
    double FWeight = 1.0;
    double FMtWeight = 1.0;
    double FItWeight = 1.0;
    double FPropWeight = 1.0;
    bool FContinuous = false;
    int FMinCap = 0;
    int FMaxCap = 1;
};

} // namespace glacimo
