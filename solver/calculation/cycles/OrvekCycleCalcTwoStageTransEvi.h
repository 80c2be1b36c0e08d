#pragma once
//! One operating point of a two-stage transcritical R744 system whose MT
//! compressors take vapour through injection ports, fed from an economiser or
//! from the flash tank: an LT pack discharging into the MT suction, the MT
//! pack, optionally an AC evaporator served by the IT compressors, liquid
//! injection into the MT suction, an LT suction heat exchanger, an LT
//! discharge desuperheater and heat recovery before the gas cooler.
//!
//! The cycle keeps its own 37 state points and two pack results, `Mts` (MT
//! pack) and `Lts` (LT pack), and searches the injection pressure at which
//! the injection mode balances. Units: SI (K, Pa, J/kg, kg/s, W).

#include "base/CompressorTypes.h"
#include "base/PackInputs.h"
#include "base/PackResults.h"
#include "base/PackTypes.h"
#include "calculation/cycles/TwoStageCycleCalc.h"

namespace glacimo {

class TkemCompressorPackModel;
class TRefrigerantWrapper;

//! The temperature a receiver that does not float with the injection
//! pressure is held at. Units: K.
struct THeldReceiverTemperature {
    double TK = 0.0;
    //! The intermediate temperature asked for was raised to reach TK.
    bool raised = false;
};

//! The intermediate temperature TintermK, raised to 1 K above the MT
//! evaporating temperature TeMtK where it is not above it, and with an AC load
//! (QeAcW above 0) to 1 K above the AC evaporating temperature TeAcK likewise:
//! the receiver's liquid must still evaporate in every evaporator it feeds.
//! Units: K, W.
THeldReceiverTemperature HeldReceiverTemperature(double TintermK, double TeMtK, double TeAcK, double QeAcW);

//! The pack result R of compressors that run the share Share (0 to 1) of the
//! time at its capacities and stand still the rest: its performance, pack
//! capacity and each compressor's capacity and speed as their time average.
//! Unchanged at a share of 1.
void RunShareOfTheTime(TkemPackResults& R, double Share);

class OrvekCycleCalcTwoStageTransEvi : public TwoStageCycleCalc {
public:
    //! For the MT pack (not owned); the MT result's capacity, status and
    //! speed arrays sized to its main and IT compressor units.
    explicit OrvekCycleCalcTwoStageTransEvi(TkemCompressorPackModel& APackModel);
    ~OrvekCycleCalcTwoStageTransEvi() override;

    //! Sets the LT pack (not owned), sizes the LT result's arrays and clears
    //! the results. Raises EInvalidStage for an LT pack with vapour-injection
    //! compressors, which this cycle does not cover.
    void InitCalculations(TkemCompressorPackModel& APackModelLT);

    //! One operating point for the MT and LT inputs (temperatures K,
    //! pressures Pa, loads W) with the injection fed as MtInjectionType.
    //! A point without solution has `MtResults().TsucCalc` 0; the warnings
    //! tell why. Raises ESolverError "Forgot to call InitCalculations"
    //! without an LT pack.
    TWarnings CalcCycle(const TCycleInputsTransCu& AInputsMT, const TCycleInputsSubCu& AInputsLT, double Tinterm,
                        TVapourInjection MtInjectionType);

private:
    //! Lowest injection pressure ratio (of the range from the MT suction
    //! pressure to the highest injection pressure) the search looks at, and
    //! the flash tank is lowered to.
    static constexpr double LowestInjectionRatio = 0.01;

    // ---- Pack ratings (main, IT) into a pack result.
    //! With DisplacementShares each capacity entry becomes the compressor's
    //! share of its displacement at full capacity (a speed among them), and
    //! the pack's capacity the displacement-weighted share.
    void CalcPackPerformance(TkemCompressorPackModel& pack, TkemPackResults& R, double TInjK, double& DTsh,
                             bool DisplacementShares);
    void CalcIntermPackPerformance(TkemCompressorPackModel& pack, TkemPackResults& R, double& DTsh);
    //! One compressor rated at Cap; p_inj in/out. True when it failed its envelope.
    bool RateCompressor(TkemCompressorPackModel& pack, int i, const TkemPackResults& R, double Cap, double TandemCap,
                        double TInjK, double& pInjPa, double& DTsh);

    // ---- Share-out of the AC flow over the IT compressors.
    void SetIntermStagePackCapacities(double& VRest, double DTshTotIT, double pItDisc, double pItSuc);
    //! The IT compressors of the MT result serve the AC flow mAcKgS (kg/s,
    //! specific volume vItM3Kg m3/kg at their suction): shared out, rated at
    //! the capacities shared out, and run part of the time when even their
    //! least capacity moves more. Adds the AC stage's warnings to
    //! FAcWarnings; raises what the ratings raise.
    void ServeAcLoad(double mAcKgS, double vItM3Kg, double& DTshIt);

    // ---- Evaluation of the state points for the current Mts.pInj.
    void Balance(bool ConvSpeedCap);
    //! The residual of the injection mode at the injection pressure ratio r.
    double InjectionResidual(double r);
    //! The injection pressure at the ratio r (0 to 1) of the range from the
    //! MT suction pressure to the highest injection pressure. Units: Pa.
    double InjectionPressureAt(double r) const;
    //! The injection pressure is searched for the injection flow: the
    //! flash tank floats, or the economiser holds its pinch.
    bool FlowSearched() const;
    //! How far the vapour the cycle offers the injection ports misses the
    //! pack's injection flow at the last evaluation, relative to the pack's
    //! suction flow; 0 where the injection flow is not searched for.
    double InjectionFlowMismatch() const;
    //! The evaluation at the injection pressure pInjPa with the speed
    //! conversion as given; the residual of the injection mode.
    double Evaluate(double pInjPa, bool ConvSpeedCap);
    //! Where the MT evaporators' flow of the last evaluation is below nil,
    //! the suction the next one rates the compressors at (`Mts.hSucCalc`,
    //! `Mts.TsucCalc`) is the mix of the gases that enter it without them.
    void SuctionOfTheGasesThatEnter();
    //! The AC stage of the current evaluation, served by the IT compressors
    //! (points 20 to 23, the IT pack's results); true where it runs. A stage
    //! whose compressors cannot run here (outside their envelope, no
    //! displacement) is left out and says so in FAcWarnings; the MT and LT
    //! stages are balanced without it.
    bool ServeAcStage();
    void CalcIntermDischarge(TkemPackResults& R, double& h, double& T, double TSucK);

    // ---- Economiser (with `Econ`).
    //! The gas-cooler outlet (point 5), the injection side at the current
    //! injection pressure (points 16 to 18) and the liquid at the pinch
    //! (point 6). Returns the share of the gas-cooler outlet flow (0 to 1)
    //! that goes on to the valve where the liquid leaves at the pinch: 1
    //! where the outlet is not warmer than the pinch allows.
    double EconomiserAtPinch();
    //! Where the economiser follows the injection flow: the ports take no
    //! more than the economiser evaporates at its pinch, the share EconShare
    //! of the gas-cooler outlet flow (which carries the pack's flow and the
    //! AC flow mItKgS, kg/s). Cuts the injection flow of `Mts.PackPerf` to
    //! it, each compressor drawing the power of what it still compresses
    //! (rated at the suction temperature TSucK, K, and the injected state
    //! Injected); returns the share of the rated injection flow taken (1
    //! where nothing is cut).
    double LimitInjectionToEconomiser(double EconShare, double mItKgS, const two_stage::TInjectionState& Injected,
                                      double TSucK);
    //! The economiser's flows (points 16 to 18) and its liquid (point 6): held
    //! at the pinch, the branch the share 1 - YPinch of the gas-cooler outlet
    //! flow; or following the injection flow, the liquid cooled by the heat
    //! the branch takes.
    void EconomiserFlows(double YPinch);
    void CalcLtDesuperheat(double& T, double& h, double P, double TIn, double DT);

    //! Marks the point as without solution (TsucCalc 0), its AC stage off.
    void NoSolution();
    //! The search of the injection pressure; true when solved.
    bool SearchInjectionPressure(double pStart, TWarnings& warnings);
    //! Brent's search of the injection pressure ratio r (in: the start) over
    //! its bracket; true with the root in r. An end of the bracket where the
    //! injection flow is met within the search's tolerance is a root even
    //! where the residuals at the ends keep one sign. A trial at which the
    //! MT discharge lies above its limit sends the search again with the
    //! suction settled at each trial. Raises what the evaluations and the
    //! search raise.
    bool FindInjectionRatio(double& r);
    //! One search of FindInjectionRatio, with the suction as FSettleSuction
    //! says.
    bool SearchInjectionRatio(double& r);
    //! Where the search ended on rFound with the flash tank's vapour to
    //! spare, the point at the pressure the bypass valve's controller holds
    //! for the vapour to spare at the highest injection pressure; else the
    //! point at rFound as it stood.
    void HoldFlashTankByItsExcessVapour(double rFound);
    //! Where the inputs ask for it and the point found leaves the LT stage
    //! or the MT evaporators short of their load with their compressors all
    //! at their top, the point at the flash-tank pressure the way from the
    //! one found where the stages' worse relative margin on their loads
    //! rises, up to where it reaches nil or peaks, within the valves' reach:
    //! down to the lowest injection pressure, up to the pressure found or,
    //! where the tank's vapour is to spare there (VapourToSpare), to the
    //! highest injection pressure, and to the tank's pressure limit. The MT
    //! evaporators count only with a load of their own (MtEvaporatorsLoaded).
    void MoveFlashTankForShortStage(bool VapourToSpare, bool MtEvaporatorsLoaded);
    //! Every MT compressor set to its highest capacity.
    bool MtPackAtItsTop() const;
    //! The heat the LT evaporators take at the last evaluation with the LT
    //! compressors running all the time, less the LT load. Units: W.
    double LtLoadMargin() const;
    //! The heat the MT evaporators take at the last evaluation, less their
    //! load. Units: W.
    double MtLoadMargin() const;
    void FinishResults(TWarnings& warnings);

    TVapourInjection FMtInjType = TVapourInjection::None;
    bool FConvSpeedCap = false;
    bool FMaintainEconPinch = false;
    bool FFloatReceiverPressure = false;
    double FQeAC = 0.0;
    const TCycleInputsTransCu* FInputsMT = nullptr;
    const TCycleInputsSubCu* FInputsLT = nullptr;
    //! Warnings of the AC stage at the last evaluation: cycling compressors,
    //! a load above their capacity, or a stage dropped for its envelope.
    TWarnings FAcWarnings;
    //! Residual of the injection mode at the last evaluation.
    double FLastResidual = 0.0;
    //! Each residual evaluation settles the suction enthalpy at its pressure.
    bool FSettleSuction = false;
    //! Share of the time (0 to 1) the LT compressors run at the capacities
    //! rated into Lts; with FLtShareMeetsLoad each evaluation finds it for
    //! the LT load on the liquid of the evaluation before, and the LT result
    //! takes it once the point is found.
    double FLtShare = 1.0;
    bool FLtShareMeetsLoad = false;
};

} // namespace glacimo
