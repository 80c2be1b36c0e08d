#pragma once
//! Balance of a transcritical condensing unit: the medium-temperature unit
//! with its speed-controlled (optionally tandem) compressors and the
//! low-temperature booster pack, through the condensing-unit cycle: the
//! required MT capacity, given speeds, and the unit at its lowest and highest
//! speed.
//!
//! Quantities SI; compressor capacities in percent, speeds as the models
//! report them.

#include "base/PackInputs.h"
#include "base/RootFinders.h"
#include "calculation/pack/TwoStagePackCalculation.h"

#include <vector>

namespace glacimo {

class TCycleCalcTwoStageTransCondUnit;
class TkemHeatRecovery;

class TVantorCondUnitCalculationTwoStage : public TkemTwoStagePackCalculation {
public:
    //! On the MT unit (not owned); makes the condensing-unit cycle the active
    //! solver. Raises ESolverError when no condensing-unit cycle is registered.
    explicit TVantorCondUnitCalculationTwoStage(TkemCompressorPackModel& APack);

    //! The balance at the required MT capacity InputsMt.QeCst. The inputs are
    //! the caller's and are written while it runs (CompCap, QeCst, TEndHrK).
    TWarnings Find_CompCap_CondCap_Given_Qe_Te_Tamb(TkemCompressorPackModel& PackLt,
                                                    const TkemHeatRecovery& HeatRecovery, bool HrActiveMt,
                                                    TCycleInputsSubCuTandem& InputsMt,
                                                    TCycleInputsSubCuTandem& InputsLt);
    //! The result at the requested speeds (VarSpeedFreq of both inputs).
    TWarnings Find_Qe_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery,
                                            bool HrActiveMt, TCycleInputsSubCuTandem& InputsMt,
                                            TCycleInputsSubCuTandem& InputsLt);
    //! The result at the lowest speed.
    TWarnings Find_QeMin_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery,
                                               bool HrActiveMt, TCycleInputsSubCuTandem& InputsMt,
                                               TCycleInputsSubCuTandem& InputsLt);
    //! The result at the highest speed.
    TWarnings Find_QeMax_Given_Te_Tamb_CompCap(TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery,
                                               bool HrActiveMt, TCycleInputsSubCuTandem& InputsMt,
                                               TCycleInputsSubCuTandem& InputsLt);

    //! Share of the time for which the LT upper level holds: the MT unit's
    //! run share, since the LT pack runs only while the unit takes its heat.
    //! Each LT level is the result that level's state points carry: MaxCalcLT
    //! and MinCalcLT those of the MT levels' own runs (an LT pack above its
    //! load at its least capacity runs on and off within them), WeightCalcLT
    //! the upper one for the MT unit's run share. Units: 1.
    double WeightLT() const { return FWeightLT; }
    //! Fraction of the time the MT unit runs: below 1 when even its least
    //! speed exceeds its requirement and it runs on and off. Units: 1.
    double MtRunShare() const;
    //! The MT units at the capacities of the last operation could not carry
    //! the LT heat: the LT pack ran on and off for the share they carry.
    bool LtHeldByMt() const { return FLtHeldByMt; }
    //! Weighted result: flows and energies by the MT run share alike.
    void CalcWeightedResults() override;

protected:
    double RequiredQe() const override;
    double AmbientK() const override;
    void RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap) override;
    void StoreCycle(TkemPackResults& Result) const override;
    //! Finer where the MT evaporators' own load is a small part of what the
    //! unit carries (their load is to be met within 1 % as well).
    double SpeedTolerance() const override;
    //! Where the MT evaporators have a load of their own, the speed search
    //! aims at the flow that carries it rather than at no flow.
    double ResidualWithLittleMtEvaporatorFlow(const TkemPackResults& R, double r) const override;
    //! No level whose compressors move refrigerant has its MT evaporators
    //! running backwards, and at the weighted level they get their own load
    //! (within a share of it, or a watt).
    bool MtEvaporatorsServed() const;

private:
    TCycleCalcTwoStageTransCondUnit& CondUnitCycle();
    void CommonStart(TkemCompressorPackModel& PackLt, bool HrActiveMt, TCycleInputsSubCuTandem& InputsMt,
                     TCycleInputsSubCuTandem& InputsLt);
    TWarnings Finish();
    const TCycleCalcTwoStageTransCondUnit& CondUnitCycle() const;
    void CalcCombination(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    //! Every LT unit at the capacity that runs it at Speed_Hz.
    void SetLtCapacitiesAtSpeed(const TkemCompressorPackModel& PackLt, double Speed_Hz);
    //! Runs Caps with the LT pack held to what the MT units carry, besides
    //! their evaporators' own load MtOwnLoad_W (W) where it is above 0.
    void CalcCombinationHoldingLt(const TkemCapCombination& Caps, double MtOwnLoad_W = 0.0);
    void ResMtLtCompCap(TDoublePair& F, const TDoublePair& X);
    void SolveMtLtCapacity();
    //! One balance at the required MT capacity with the LT load as given.
    TWarnings SolveAtRequirement(TkemCompressorPackModel& PackLt, bool HrActiveMt, TCycleInputsSubCuTandem& InputsMt,
                                 TCycleInputsSubCuTandem& InputsLt);
    //! The requirement above the largest combination: the largest, with a
    //! speed compressor shown at full capacity.
    void TakeLargest();
    //! The cycle's LT capacity meets the LT requirement within 1 %.
    bool LtRequirementMet() const;
    //! The LT levels from the last cycle run and the MT unit's run share.
    void StoreLtLevels();
    //! The rated run (the weighted result) as every level, with its LT levels.
    void TakeRatedRun();
    //! r with its MT evaporators at QeMt (W) while the compressors move what
    //! flows in (see the definition). Leaves r and returns false where they
    //! carry no more than the share excess beyond it.
    bool MtEvaporatorsAtTheirLoad(TkemPackResults& r, double QeMt, double excess) const;
    //! The MT evaporators' own load (W).
    double MtOwnLoad() const;
    //! The run share of an MT unit that runs on and off (FWeight), and its
    //! upper level as the unit runs for that share.
    void RunShareOfOwnLoad();
    //! Keys the LT run of the MT result Was also by Now.
    void KeepLtRunOf(const TkemPackResults& Was, const TkemPackResults& Now) const;

    //! The LT result of one cycle run, keyed by its MT result.
    struct TLtRun {
        double WComp = 0.0;
        double mDotComp = 0.0;
        double Qe = 0.0;
        TkemPackResults Lt;
    };
    //! Keeps the LT result of the cycle's last run.
    void RecordLtRun() const;
    //! The latest run whose MT result is Mt; null when none.
    const TLtRun* LtRunOf(const TkemPackResults& Mt) const;
    //! The runs of the current balance (the levels take their MT results
    //! from any of them).
    mutable std::vector<TLtRun> FLtRuns;

    TkemCompressorPackModel* FPackLT = nullptr;
    TkemCapCombination FInputCapLt;
    TCycleInputsSubCuTandem* FInputDataMt = nullptr;
    TCycleInputsSubCuTandem* FInputDataLt = nullptr;
    bool FHrActiveMt = false;
    bool FMtHasTandem = false;
    double FWeightLT = 1.0;
    //! Least share of the time an MT unit that runs on and off runs: the
    //! share the LT pack at its full capacity needs to meet its load. Units: 1.
    double FLeastMtRunShare = 0.0;
    bool FLtHeldByMt = false;
    //! The MT requirement is the MT evaporators' load and the LT heat of the
    //! run at hand (see RequiredQe).
    bool FRequirementFollowsLtHeat = false;
};

} // namespace glacimo
