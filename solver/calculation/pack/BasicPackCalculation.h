#pragma once
//! Base of every pack balance: the pack's capacity combinations, its cycle
//! solvers and the result levels of one operating point. The descendants
//! supply the cycle run of one combination and set the weights.

#include "calculation/pack/PackCapCombination.h"
#include "calculation/pack/PackResultLevels.h"

#include <functional>
#include <memory>

namespace glacimo {

class OrvekCycleCalcDelegate;
class TkemCompressorPackModel;

//! Runs the given combinations (the base hands exactly one) through the
//! descendant's cycle; the base then reads the active solver's results.
using TCombinationCalc = std::function<void(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap)>;

class TkemBasicCompressorPackCalculation : public TkemPackResultLevels {
public:
    //! Levels sized to the pack's units and a solver delegate on the pack
    //! (not owned; it must outlive the calculation).
    explicit TkemBasicCompressorPackCalculation(TkemCompressorPackModel& APack);
    ~TkemBasicCompressorPackCalculation() override;

    //! Puts the pack's speed-controlled compressor first, builds and rates the
    //! capacity combinations (once per object) and clears the results.
    void InitCalc(TkemCombinationType CombinationType);

    const TkemPackCapCombinationList& PackComb() const { return FPackComb; }
    TkemCompressorPackModel& Pack() const { return *FPack; }
    const TRefrigerantWrapper* Refrigerant() const override;
    OrvekCycleCalcDelegate& CycleCalc() const { return *FCycleCalc; }
    //! Cycle runs made by the balances of this object so far (the capacity
    //! combinations' ratings at the design condition not counted).
    long CycleRuns() const { return FCycleRuns; }

protected:
    using TkemPackResultLevels::BracketCapacity;
    using TkemPackResultLevels::BracketCondenserCapacity;
    //! Brackets a required cooling capacity, running combinations by Calc.
    void BracketCapacity(double QeLower, double QeUpper, const TCombinationCalc& Calc);
    //! Brackets a required condenser heat.
    void BracketCondenserCapacity(double QcRequired, const TCombinationCalc& Calc);

    //! First step of a continuous-capacity search: Caps := the upper
    //! combination with its speed compressor (the first) at its minimum
    //! capacity, rated by Run(Result). When Covers(Result) finds that point
    //! already meets the load, the pack runs on and off between the lower
    //! combination and minimum speed: MaxCalc takes the point, Weigh() sets
    //! the weights, and true is returned.
    template <typename TRun, typename TCovers, typename TWeigh>
    bool CoveredAtMinimumSpeed(TkemCapCombination& Caps, TRun&& Run, TCovers&& Covers, TWeigh&& Weigh)
    {
        Caps = FPackComb.Items(FMaxCap).CapComb;
        Caps.at(0) = FirstMinCapacity();
        TkemPackResults atMin;
        Run(atMin);
        if (!Covers(atMin))
            return false;
        FMaxCalc.Assign(atMin);
        Weigh();
        return true;
    }
    //! Lowest capacity of the pack's first (speed-controlled) compressor. Units: %.
    double FirstMinCapacity() const;

    //! Counts one cycle run of a balance.
    void CountCycleRun() { ++FCycleRuns; }

    TkemCompressorPackModel* FPack;
    std::unique_ptr<OrvekCycleCalcDelegate> FCycleCalc;
    TkemPackCapCombinationList FPackComb;

private:
    long FCycleRuns = 0;
    TCombinationRunner Runner(const TCombinationCalc& Calc);
};

} // namespace glacimo
