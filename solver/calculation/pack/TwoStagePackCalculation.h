#pragma once
//! What the two-stage pack balances (injection system, condensing unit)
//! share: the weights between two combinations with the on/off rules over
//! the state-point flows of the two-stage cycle, and the speed search of a
//! first compressor that runs continuously.

#include "calculation/pack/BasicPackCalculation.h"

namespace glacimo {

class TkemTwoStagePackCalculation : public TkemBasicCompressorPackCalculation {
public:
    using TkemBasicCompressorPackCalculation::TkemBasicCompressorPackCalculation;

    //! The base's weighting; in the on/off case the MT share follows the
    //! flows, and the state points are the time average of the running
    //! combination (TimeAveragedFlows); between two running combinations the
    //! receiver's vapour is one (OneReceiverVapour).
    void CalcWeightedResults() override;
    //! Once the weights are final: the upper level of an on/off operation
    //! reports the capacity the running pack gives while it also takes the
    //! flash gas of the AC liquid gathered while it was off, so that over its
    //! run time it gives the weighted capacity (as its power gives the
    //! weighted power). Its state points stay those of the running cycle.
    void UpperLevelOverItsRunTime();

protected:
    //! The MT requirement being balanced. Units: W.
    virtual double RequiredQe() const = 0;
    //! Ambient of the MT discharge. Units: K.
    virtual double AmbientK() const = 0;
    //! Runs the MT capacities Cap through the cycle.
    virtual void RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap) = 0;
    //! The cycle's MT result.
    virtual void StoreCycle(TkemPackResults& Result) const = 0;
    //! Called before the speed search starts.
    virtual void BeforeSpeedSearch() {}
    //! Tolerance of the speed search on the first compressor's capacity, as
    //! a fraction of its maximum.
    virtual double SpeedTolerance() const { return 0.005; }
    //! Where the lower level is no state the pack runs in, makes it the pack
    //! all off (the pack then runs on and off with the upper level); true
    //! where it did. The base keeps every lower level.
    virtual bool LowerBracketOffWhereItCarriesNoCycle() { return false; }
    //! The speed search's residual r (positive below the requirement) for
    //! the run R near the requirement with next to no MT evaporator flow
    //! left. The base steers by the share of the receiver liquid that still
    //! goes to the MT evaporators (its root where their flow vanishes).
    virtual double ResidualWithLittleMtEvaporatorFlow(const TkemPackResults& R, double r) const;

    bool FirstContinuous() const;
    //! The state points of the weighted result r of an on/off operation
    //! whose running combination is hi: one set of flows that closes every
    //! node, with the weighted MT capacity in the MT evaporators.
    void TimeAveragedFlows(TkemPackResults& r, const TkemPackResults& hi) const;
    //! The weighted result r of two running combinations: each stream
    //! carries the average of its own run's state, so where the runs hold
    //! the receiver at different pressures the gas to the MT suction and to
    //! the injection ports would leave the receiver's vapour with other
    //! enthalpies than it has. Both take the receiver's vapour, and the MT
    //! suction's mix takes the difference.
    void OneReceiverVapour(TkemPackResults& r) const;
    //! Weights between MinCalc and MaxCalc for the requirement, with the
    //! parasitic loads of the two results; a lower level that is no state
    //! the pack runs in becomes the pack all off first.
    void CalcWeight();
    //! Residual of the speed search: the first compressor at the fraction x
    //! of its maximum capacity.
    double ResMtCompCap(double x);
    //! Where the speed search's fraction x (within [a, b]) leaves the MT
    //! evaporators giving heat back, the fraction at which they carry a
    //! trifle of the suction flow; x stays where that search fails. r is the
    //! search's residual at x.
    void KeepMtEvaporatorsFromGivingBack(double& x, double a, double b, double& r);
    //! The speed search after the bracket; a solution whose capacity exceeds
    //! the requirement by more than OverTolerance (relative) is weighted on/off;
    //! one that falls short of it by more than that raises wCapTooLow.
    void SolveContinuousCapacity(double OverTolerance);
    //! The cases settled without a search: the speed compressor off in the
    //! lower combination, or already covering the load at minimum speed (a,
    //! b then become cMin, cMax; see CoveredAtMinimumSpeed). True when
    //! settled.
    bool SpeedBracketSettled(double& a, double& b, double cMin, double cMax);
    //! The levels after a speed search: on failure the pack at TopCap with
    //! wTcNotFound; with the residual r of the MT requirement either on/off,
    //! a continuous result, or one short of the requirement.
    void TakeSpeedSearchResult(bool Found, double r, double OverTolerance, double TopCap);

    TkemCapCombination FInputCap;
    TWarnings FWarnings;
    TWarnings FCycleWarnings;
};

} // namespace glacimo
