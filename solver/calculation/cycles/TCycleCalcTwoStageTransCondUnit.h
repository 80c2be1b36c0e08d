#pragma once
//! One operating point of the two-stage transcritical condensing unit: MT
//! units with their own gas cooler whose compressors take the receiver's
//! flash gas through injection ports, and an LT booster pack discharging
//! into the MT suction. It rates both packs, finds the LT capacity that meets
//! the LT load, optionally the ambient that gives a required gas-cooler
//! pressure, and closes the balances of the 37 state points it shares with
//! the two-stage injection cycle.
//!
//! Registered in the solver registry under its class name. Units: SI (K, Pa,
//! J/kg, kg/s, W).

#include "base/CompressorTypes.h"
#include "base/PackInputs.h"
#include "base/PackResults.h"
#include "calculation/cycles/AdmittedSuperheat.h"
#include "calculation/cycles/TwoStageCycleCalc.h"

namespace glacimo {

class TkemCompressorModel;
class TkemCompressorPackModel;
class TRefrigerantWrapper;

class TCycleCalcTwoStageTransCondUnit : public TwoStageCycleCalc {
public:
    //! Energies, flows and capacity of R's pack by the share of the time it runs.
    static void ScaleRunningPerformance(TkemPackResults& R, double share);
    //! Name under which the solver registry holds the class.
    static constexpr const char* ClassName = "TCycleCalcTwoStageTransCondUnit";

    //! For the MT units (not owned); the MT result's arrays sized to them.
    explicit TCycleCalcTwoStageTransCondUnit(TkemCompressorPackModel& APackModel);
    ~TCycleCalcTwoStageTransCondUnit() override;

    //! Sets the LT pack (not owned), sizes the LT result and clears the
    //! results. Raises EInvalidStage for MT units without vapour injection
    //! (the receiver pressure is their injection pressure) and for an LT pack
    //! with vapour injection, which this cycle does not cover.
    void InitCalculations(TkemCompressorPackModel& APackModelLT);

    //! One operating point; a point without solution has
    //! `MtResults().TsucCalc` 0 and the warnings tell why.
    TWarnings CalcCycle(const TCycleInputsSubCuTandem& AInputsMT, const TCycleInputsSubCuTandem& AInputsLT);

    // ---- The three phases of CalcCycle, for callers with a search of their own.
    bool PreCalculation(const TCycleInputsSubCuTandem& AInputsMT, const TCycleInputsSubCuTandem& AInputsLT);
    bool SolveBalances();
    void PostCalculation();
    //! Residual of the LT capacity Cap: the LT load (or, without one, the MT
    //! suction enthalpy) relative to its target.
    double ResLtCompCap(double Cap);
    //! Share of the time the LT pack runs (1 unless it runs on and off);
    //! the LT result holds its time-averaged energies and flows. Units: 1.
    double LtRunShare() const { return FLtRunShare; }
    //! Residual of the ambient temperature Tamb (K) the MT units are rated
    //! at: the required gas-cooler pressure against the units' own, relative.
    double ResTamb(double Tamb);
    //! Where the MT units at the capacities asked cannot carry the LT heat
    //! (their evaporators' flow would be negative), the LT pack runs on and
    //! off for the share of the time they can carry: set for the runs at
    //! given capacities and at the units' largest. With the MT evaporators'
    //! own load MtOwnLoad_W (W) above 0, the LT pack is held until they get
    //! it (or, where they miss it with the LT pack off, it stays off).
    void HoldLtToMt(bool Hold, double MtOwnLoad_W = 0.0)
    {
        FHoldLtToMt = Hold;
        FHeldMtOwnLoad_W = Hold ? MtOwnLoad_W : 0.0;
    }
    //! The last calculation held the LT pack below what it would run.
    bool LtHeldByMt() const { return FLtHeldByMt; }

private:
    enum class TFixedCapacity { Max, Min };
    void CalcPackPerformance(TkemCompressorPackModel& pack, TkemPackResults& R, double& DTgo, double& DTsh);
    void CalcPackAtFixedCap(TkemCompressorPackModel& pack, TkemPackResults& R, double& DTgo, double& DTsh,
                            TFixedCapacity which);
    //! Rates unit i at Cap and TandemCap at the conditions of R.
    void RateUnit(TkemCompressorPackModel& pack, int i, const TkemPackResults& R, double Cap, double TandemCap,
                  double& DTsh);

    //! The LT capacity (or run share) that meets the LT load at the MT
    //! units' current rating; without an LT load, the MT suction settled.
    void SolveLtCapacity();
    //! The required gas-cooler pressure against the units' own at their
    //! current rating, relative.
    double FixedPressureResidual();
    //! Rates the MT units at the ambient that gives the required gas-cooler
    //! pressure; raises cond_unit::EPressureBelowRatings where it lies below
    //! their own at the real ambient, cond_unit::EPressureNotRun where no
    //! other ambient of the search gives it, cond_unit::EEnvelopeError where
    //! it lies beyond their envelope.
    void RunAtFixedPressure();
    //! The LT pack at its least capacity, on and off for the share of the
    //! time that meets the LT load.
    void RunLtOnOff(double cMin);

    void Balance(bool ConvSpeedCap);
    //! The MT capacity from the state points.
    void MtCapacity();
    //! Balances until the MT suction gas no longer moves.
    void SettleSuction();
    //! The LT run share at which the MT evaporators' flow is nil, or carries
    //! their own load (see HoldLtToMt).
    void HoldLtWithinMt();
    //! The suction-side update after a residual's balance, with its range check.
    void TakeSuctionState();
    bool FConvSpeedCap = false;
    bool FAllowFixedSpeed = false;
    const TCycleInputsSubCuTandem* FInputsMT = nullptr;
    const TCycleInputsSubCuTandem* FInputsLT = nullptr;
    //! Share of the time the LT pack runs: below 1 when even its least
    //! capacity exceeds the LT load. Units: 1.
    double FLtRunShare = 1.0;
    //! The MT units' suction gas before the liquid injected into it: the
    //! state they are rated at. Units: J/kg.
    double FSuctionGasH = 0.0;
    bool FHoldLtToMt = false;
    //! The MT evaporators' load the LT hold leaves them. Units: W.
    double FHeldMtOwnLoad_W = 0.0;
    bool FLtHeldByMt = false;
    //! The highest suction superheat each unit admits, as its ratings of the
    //! operating point found it (see RateUnit). Units: K.
    TAdmittedSuperheats FSuperheatAdmitted;
};

} // namespace glacimo
