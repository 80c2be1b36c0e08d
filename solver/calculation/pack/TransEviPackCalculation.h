#pragma once
//! Balance of the transcritical medium-temperature pack of an injection
//! system together with the low-temperature booster pack that discharges
//! into its suction, through the two-stage injection cycle: capacity steps
//! and speed, the gas cooler under its high-pressure control, and the
//! weighting of an on/off operation over the state-point flows.
//!
//! All quantities SI: K, Pa, W, kg/s; compressor capacities in percent.

#include "base/PackInputs.h"
#include "base/PackTypes.h"
#include "calculation/pack/TwoStagePackCalculation.h"

#include <memory>
#include <vector>

namespace glacimo {

class TkemHeatRecovery;
class TTranscriticalHighPressureControl;

//! The ambient range of the highest-ambient search and its start: from the
//! lowest transcritical outlet temperature to 60 °C, both less the outlet
//! approach. Units: K.
struct TTambSearchRange {
    double Lo;
    double Hi;
    double Start;
};
TTambSearchRange TambMaxSearchRange(const TCycleInputsTransCu& InputsMt);

class TCompressorPackCalculationTransEvi : public TkemTwoStagePackCalculation {
public:
    //! On the MT pack (not owned).
    explicit TCompressorPackCalculationTransEvi(TkemCompressorPackModel& APack);
    ~TCompressorPackCalculationTransEvi() override;

    //! Balances the MT pack at the required MT capacity InputsMt.QeCst. The
    //! inputs are the caller's; the gas-cooler outlet and pressure, the
    //! capacities and flags of InputsMt are written while it runs.
    TWarnings Find_CompCap_CondCap_Given_Qe_Te_Tc(TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery,
                                                  bool HrActiveMt, bool HrActiveLt, TCycleInputsTransCu& InputsMt,
                                                  TCycleInputsSubCu& InputsLt, bool CalcGasCooler,
                                                  TVapourInjection MtInjectionType);
    //! Both packs at their largest combination at the fixed gas-cooler
    //! pressure InputsMt.pgcPa.
    TWarnings Find_Qe_Given_Te_Pgc(TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery,
                                   bool HrActiveMt, bool HrActiveLt, TCycleInputsTransCu& InputsMt,
                                   TCycleInputsSubCu& InputsLt, bool CalcGasCooler, TVapourInjection MtInjectionType);
    //! The ambient (left in InputsMt.DiscAmb) at which the largest
    //! combination just delivers InputsMt.QeCst.
    TWarnings Find_TambMax_Given_Qe_CompCap100(TkemCompressorPackModel& PackLt, const TkemHeatRecovery& HeatRecovery,
                                               bool HrActiveMt, bool HrActiveLt, TCycleInputsTransCu& InputsMt,
                                               TCycleInputsSubCu& InputsLt, bool CalcGasCooler,
                                               TVapourInjection MtInjectionType);
    //! Re-weights an on/off result against the requirement QeReqActual (W)
    //! known once the LT stage has been weighted.
    void CorrectWeight(double QeReqActual);
    //! Where two running combinations share the time, each carries the LT
    //! flow on its own liquid, so the LT heat each brings to the MT stage
    //! differs: the weight that meets the MT capacity asked for leaves the MT
    //! evaporators above or below their load. Weighs the two so that the MT
    //! evaporators' heat by the state points meets QeReqMT (W) instead, where
    //! a weight between them does.
    void WeighForMtEvaporators(double QeReqMT);

    void EnableOptimumCopControl(const TkemHeatRecovery& hrControl, const TCycleInputsTransCu& Inputs);
    void EnableTavrinOptimumCopControl(const TkemHeatRecovery& hrControl, const TCycleInputsTransCu& Inputs);
    void EnableFixedHighPressure(const TkemHeatRecovery& hrControl, const TCycleInputsTransCu& Inputs);

    const TTranscriticalHighPressureControl* Controller() const { return FController.get(); }

protected:
    double RequiredQe() const override;
    double AmbientK() const override;
    void RunCombination(const TkemCapCombination& Cap, bool ConvSpeedCap) override;
    void StoreCycle(TkemPackResults& Result) const override;
    void BeforeSpeedSearch() override;

private:
    void InitFind(TkemCompressorPackModel& PackLt, bool HrActiveMt, bool HrActiveLt, TCycleInputsTransCu& InputsMt,
                  TCycleInputsSubCu& InputsLt, TVapourInjection MtInjectionType);
    TWarnings Finish();
    void CalcTwoStageCycle();
    //! Gas-cooler pressure at Tgo by the control law, the heat-recovery
    //! adjustment, and the outlet the cycle runs at (OutletCooledByAir).
    void SetOutletAndPressure(double Tgo);
    void CalcCycleAtTgo(double Tgo);
    double ResGasCoolerCap(double Tgo);
    void FindTgoForFullGasCooler(double TgoStart);
    void CalcSubcriticalGasCooler();
    double ResTgo(double Tgo);
    void CalcCombination(const TkemCapCombinations& Caps, bool CheckCondenser, bool ConvSpeedCap);
    double ResTambMax(double Tamb);
    //! Where the search's last cycle run found no solution (an all-off lower
    //! bracket, say), the cycle holds no LT result: runs the upper bracket's
    //! cycle again, so that the LT result and the cycle's warnings are those
    //! of a combination the levels hold.
    void RunUpperBracketAgainIfUnsolved();
    //! Where the lower bracket's compressors run but its cycle carries no
    //! flow through the suction, or its MT evaporators get less than the
    //! least share of the suction flow the cycle counts as carrying them (a
    //! negative flow: they would give back heat; that combination cannot
    //! carry the LT and the flash gas, and the cycle reports its capacity
    //! with the LT heat taken off), the lower bracket is no state the pack
    //! runs in: it becomes the pack all off (below the load the pack then
    //! runs on and off with the upper bracket; where even that falls short,
    //! the lower level shows the pack off). True where it did.
    bool LowerBracketOffWhereItCarriesNoCycle() override;

    //! A cycle run of the current search that found its solution: the MT
    //! capacity it gave (W), and its capacities, gas-cooler outlet (K) and
    //! pressure (Pa) and speed conversion.
    struct TSolvedRun {
        double QeW;
        TkemCapCombination Cap;
        double TgoK;
        double pgcPa;
        bool ConvSpeedCap;
    };
    std::vector<TSolvedRun> FSolvedRuns;

    TkemCompressorPackModel* FPackLT = nullptr;
    TCycleInputsTransCu* FInputDataMt = nullptr;
    TCycleInputsSubCu* FInputDataLt = nullptr;
    bool FHrActiveMt = false;
    bool FHrActiveLt = false;
    double FTEndHrMt = 0.0;
    //! The outlet the law (with heat recovery) set at the last
    //! SetOutletAndPressure; the cycle runs at it held no colder than the
    //! air (OutletCooledByAir). Units: K.
    double FTgoLawK = 0.0;
    TVapourInjection FMtInjType = TVapourInjection::None;
    std::unique_ptr<TTranscriticalHighPressureControl> FController;
};

} // namespace glacimo
