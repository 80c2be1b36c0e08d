#pragma once
//! Cycle solver of the medium-temperature pack of a transcritical R744
//! booster system: MT compressors into the gas cooler, high-pressure valve
//! into the receiver, flash gas through the bypass valve or into parallel
//! compressors, receiver liquid to the MT evaporators, the LT system, an
//! optional air-conditioning evaporator (served by the intermediate
//! compressors) and optional liquid injection into the MT suction; a
//! suction-line heat exchanger, common liquid-line subcooling and heat
//! recovery before the gas cooler.
//!
//! State points (index: point; pressures Pa, enthalpies J/kg, temperatures K):
//! 0 MT suction, 1 MT discharge, 2 discharge line, 3 gas-cooler outlet,
//! 4 valve inlet after the heat exchanger, 5 liquid line, 6 MT evaporator
//! inlet, 7 its outlet, 8 after non-useful superheat, 9 receiver inlet,
//! 10 receiver liquid, 11 receiver vapour, 12 bypass-valve outlet, 13 after
//! liquid injection, 14 IT discharge, 15 mixed discharge, 16 gas-cooler
//! inlet after heat recovery, 17 liquid after subcooling, 18 liquid to LT,
//! 19 LT discharge, 20 MT gas mixed with LT discharge, 21 liquid injection,
//! 22 MT suction after the bypass gas joins, 23 IT suction, 24 AC
//! evaporator inlet, 25 its outlet.

#include "base/CompressorTypes.h"
#include "base/PackTypes.h"
#include "calculation/cycles/AdmittedSuperheat.h"
#include "calculation/cycles/BoosterBalance.h"
#include "calculation/cycles/CompressorShareOut.h"
#include "calculation/cycles/OrvekCycleCalc.h"
#include "calculation/cycles/PropertyMemo.h"
#include "calculation/cycles/IsentropeStart.h"

namespace glacimo {

class OrvekCycleCalcTranscriticalGbp : public OrvekCycleCalc {
public:
    explicit OrvekCycleCalcTranscriticalGbp(TkemCompressorPackModel& APackModel);

    //! One operating point. Te MT evaporating, TeAC AC evaporating, TInterm
    //! receiver saturation, Tgo gas-cooler outlet, TDiscMax discharge limit,
    //! TEndHR heat-recovery outlet (°C); DTsh, DTshNonUse, DTshIT,
    //! DTshNonUseIT superheats (K); Pgc gas-cooler pressure (bar); hDiscLT LT
    //! discharge and hLtEvOut LT evaporator outlet enthalpy (J/kg); QeAC,
    //! QScCommonLiquidLine, QeLT (W); EtaT heat exchanger effectiveness (1);
    //! Volt (V); Cap per main compressor (%, or speed with ConvSpeedCap).
    //! mDotLT (kg/s), where above 0, is the LT compressors' flow: the LT
    //! evaporators take it whatever liquid the balance gives them; else the
    //! LT flow carries QeLT from that liquid to hLtEvOut.
    //! TsucCalc is not used. Raises ESolverError when the first receiver
    //! balance has no solution.
    TWarnings CalcCycle(double Te, double DTsh, double DTshNonUse, double QeAC, double TeAC, double DTshIT,
                        double DTshNonUseIT, double TsucCalc, double Pgc, double Tgo, double TInterm, double EtaT,
                        double Volt, double QScCommonLiquidLine, double hDiscLT, double hLtEvOut, double QeLT,
                        double TDiscMax, const TkemCapCombination& Cap, double TEndHR, TIntermediateLoad IntermLoad,
                        bool ConvSpeedCap, double mDotLT = 0.0);

    void StoreResults(TkemPackResults& PackResults) const override;

    //! Whether the parallel compressors can run at the flash-gas volume of the
    //! last point: some compressor's least volume flow, times MinParallelCap,
    //! lies below it; with a speed-controlled compressor first, which runs in
    //! every step of the list, its own. Also stored in
    //! ParallelCompressorRunning.
    bool RunParallelCompression();
    bool ParallelCompressorRunning() const { return FParallelCompressorRunning; }
    //! Held running, the parallel compressors take all of the flash gas open
    //! to them, and never more: a step that would move more than that (a
    //! speed-controlled compressor at its least speed, or a further
    //! compressor switched on) runs part of the time instead of leaving the
    //! rest to the bypass valve. For the runs that follow.
    void SetParallelHeld(bool Held) { FParallelHeld = Held; }

    //! Shares the IT suction volume VRest (m3/s) out over the intermediate
    //! compressors rated at TItSuc (°C), PItDisc (bar) and DTshTotIT (K);
    //! VRest comes back as the part they do not take.
    void SetIntermStagePackCapacities(double& VRest, double DTshTotIT, double PItDisc, double TItSuc);

private:
    //! The conditions of one point as CalcCycle takes them, with what follows
    //! from them at once. Units: °C (_C), K (TeK and the superheats), bar
    //! (_bar), J/kg (enthalpies), W (loads), V, 1 (EtaT, PhiBypassMin).
    struct TGbpPoint {
        double Te_C = 0.0;
        double TeK = 0.0;
        double DTsh = 0.0;
        double DTshNonUse = 0.0;
        double QeAC = 0.0;
        double TeAC_C = 0.0;
        double DTshIT = 0.0;
        double Pgc_bar = 0.0;
        double Tgo_C = 0.0;
        //! Receiver saturation, raised above the evaporators it feeds and
        //! lowered below the gas cooler.
        double TInterm_C = 0.0;
        double EtaT = 0.0;
        double Volt = 0.0;
        double QScCommonLiquidLine = 0.0;
        double hDiscLT = 0.0;
        double hLtEvOut = 0.0;
        double QeLT = 0.0;
        double mDotLT = 0.0;
        double TDiscMax_C = 0.0;
        double TEndHR_C = 0.0;
        //! Capacity per main compressor (%, or speed with ConvSpeedCap).
        const TkemCapCombination* Cap = nullptr;
        bool ConvSpeedCap = false;
        //! The intermediate compressors serve the air-conditioning evaporator.
        bool AcLoad = false;
        //! Saturation and total superheat of the intermediate suction.
        double TIt_C = 0.0;
        double DTshIt = 0.0;
        //! Enthalpy of the gas-cooler outlet's temperature at the suction pressure.
        double h4g = 0.0;
        //! Least share of the flash gas through the bypass valve.
        double PhiBypassMin = 1.0;
    };

    //! The capacity arrays fitted to the pack; throws ESolverError when Cap
    //! holds fewer capacities than the pack has compressors.
    void CheckCapacities(const TkemCapCombination& Cap);
    //! Raises the receiver saturation above the evaporators it feeds and
    //! lowers it below the gas cooler that feeds it, with a warning.
    void LimitReceiverTemperature(TGbpPoint& P, TIntermediateLoad IntermLoad, TWarnings& result) const;
    //! Gas-cooler, receiver and intermediate pressures into the state points;
    //! false when the gas-cooler pressure lies above the refrigerant's limit
    //! or below the suction pressure.
    bool SetPressures(const TGbpPoint& P);
    //! States fixed by the point's temperatures and pressures, and h4g.
    void SetFixedStates(TGbpPoint& P);
    //! Rates the intermediate compressors at full capacity.
    void RateItAtFull(const TGbpPoint& P, TWarnings& result);
    //! Rating and the two balances, repeated until the shares agree with the
    //! rating; false when no main compressor gives a rating.
    bool RateAndBalance(const TGbpPoint& P, const TCompressorPerformance& itPerfCleared, TIntermediateLoad& IntermLoad,
                        TBoosterMassFlowInputs& In, double& etaTUsed, TWarnings& result);
    //! First balance, without limits, at the shares of the last evaluation.
    void FirstBalance(const TGbpPoint& P, TIntermediateLoad IntermLoad, double& phiLtUsed, double& acShareUsed);
    //! Rates the main compressors at the superheat DTshRate (K), which a
    //! rating may change; false when none gives a displacement.
    bool RateMtCompressors(const TGbpPoint& P, double& DTshRate, TWarnings& result);
    //! Limits of the second balance: the suction enthalpies the compressors
    //! admit at DTshRate (K) and the discharge temperature limit.
    TBoosterMassFlowInputs SecondBalanceLimits(const TGbpPoint& P, double DTshRate, double vSuc, double h_ihx);
    //! Second balance of the pass.
    void SecondBalance(const TGbpPoint& P, TBoosterMassFlowInputs& In, double& etaTUsed, TIntermediateLoad& IntermLoad);
    //! MT compression and the intermediate stage; without a usable
    //! intermediate stage the point is balanced again without it.
    void CompressionStages(const TGbpPoint& P, TBoosterMassFlowInputs& In, double& etaTUsed,
                           TIntermediateLoad& IntermLoad, TWarnings& result);
    //! Mass flows of the state points; returns the MT evaporators' flow, kg/s.
    double StatePointFlows(const TGbpPoint& P, TIntermediateLoad IntermLoad);
    //! Evaporator and gas-cooler capacities, balance check and COPs at the
    //! MT evaporators' flow mMTevap (kg/s).
    void Capacities(double mMTevap);
    //! Heat recovery before the gas cooler down to TEndHR_C (°C).
    void HeatRecovery(double TEndHR_C);
    //! Temperatures of the states at the receiver and evaporator pressures.
    void ReceiverPressureTemperatures();
    //! Receiver and suction balance: the valve-inlet enthalpy and from it the
    //! receiver quality and the MT suction enthalpy; with limits on the
    //! suction or discharge enthalpy, the heat exchanger effectiveness or the
    //! liquid-injection share is adjusted to meet them. True when solved;
    //! only then are the results and H10 written.
    bool CalcSuctionEnthalpy(TBoosterSuctionBalance& B);
    //! Second balance: the bypass share at which the IT compressors take the
    //! gas the balance leaves them, with every mass flow of the MT cycle;
    //! then the mixing shares settled at fixed compressor capacities. Writes
    //! IntermLoad and EtaT only when solved.
    void SolveSuctionMassFlows(const TBoosterMassFlowInputs& In, double& EtaT, TIntermediateLoad& IntermLoad);
    //! One evaluation of the second balance at the bypass share phi; returns
    //! the bypassed share of the flash gas less phi.
    double MassFlowResidual(const TBoosterMassFlowInputs& In, double phi, bool AllowPc, bool RunAC, bool& RunPc,
                            double& v1Guess, bool& settled);
    //! Iterates the mixing shares, the receiver quality and the valve inlet
    //! at fixed compressor capacities until they change by at most 1e-10
    //! relative; false when 50 passes do not settle them.
    bool SettleMixing(const TBoosterMassFlowInputs& In, bool RunPc, bool RunAC, double& v1Guess);
    //! MT suction state, compression, discharge and the discharge limit
    //! warning (steps after the second balance).
    void MtCompression(double TDiscMax, TWarnings& result);
    //! IT compressors at the intermediate point; false when their results fail.
    bool ItStage(TIntermediateLoad IntermLoad, double vItSuc, double DTsh_it, double T_it, double Pgc, double Volt,
                 TWarnings& result);
    //! No IT stage: its results cleared, the MT discharge straight on.
    void NoItStage();
    //! The balance's given states and limits.
    TBoosterSuctionBalance BalanceStates(const TBoosterMassFlowInputs& In) const;
    //! The balance's states into the state points.
    void StoreSuctionStates(const TBoosterSuctionBalance& B);
    //! MT suction state and compressor flows at H0, then the receiver
    //! quality at the valve outlet H9 := H4 (0 without flash gas, the receiver
    //! liquid then the valve outlet). Returns the MT compressor flow, kg/s.
    double SuctionFlowsAndQuality(double& v1Guess);
    //! The LT flow, kg/s: the LT compressors' where given, else the flow
    //! that carries the LT capacity from the liquid line's enthalpy.
    double LtFlow(const TBoosterMassFlowInputs& In) const;
    //! Liquid line after the common subcooling, the LT flow mLT (kg/s) and
    //! the injected share of the receiver liquid.
    void LiquidLine(const TBoosterMassFlowInputs& In, double mLT);
    //! The share-out of the balance's iterations: as
    //! SetIntermStagePackCapacities at the balance's IT conditions, with the
    //! least- and full-speed ratings kept from one iteration to the next.
    void ShareOutIt(double& VRest, const TBoosterMassFlowInputs& In, TShareOutExcess Excess);
    //! Sums the MT compressors' suction volume and mass flow at the suction
    //! specific volume v1 (m3/kg).
    void MtFlows(double v1);
    //! Temperature of the suction state (FH at the suction pressure) into FT
    //! and its volume into v (m3/kg), started from the last suction state.
    void SuctionState(double& v);

    //! Pressures of the point: suction, gas cooler, receiver, IT suction. Units: Pa.
    double Fp_suc = 0.0;
    double Fp_gc = 0.0;
    double Fp_rec = 0.0;
    double Fp_it = 0.0;
    //! Mixing shares carried from one balance to the next (see TBoosterSuctionBalance).
    double FphiLtMix = 0.0;
    double FphiLiqInjMix = 0.0;
    //! LT mass flow of the last balance. Units: kg/s.
    double FmDotLT = 0.0;
    //! Bubble enthalpy at the receiver pressure. Units: J/kg.
    double FH10Bubble = 0.0;
    //! Critical enthalpy of the refrigerant of the point, the scale of the
    //! suction balance's unknowns. Units: J/kg.
    double FHck = 0.0;
    //! Volume of the last suction state found, with FT at the suction the
    //! start of the next suction-state inversion; 0 before the first. Units: m3/kg.
    double FvSuc = 0.0;
    //! Saturation states and fixed-temperature states of the points: the
    //! pressures and temperatures repeat from point to point of a pack's
    //! searches, whose refrigerant keeps its settings.
    TPropertyMemo FMemo;
    //! Kept ratings of the balance's share-outs and the superheat they carry.
    TShareOutMemo FItMemo;
    double FItMemoDTsh = 0.0;
    //! Suction volume flow the intermediate compressors move at their
    //! ratings, m³/s: more than their load needs when the least they can
    //! move exceeds it.
    double FItRatedVSuc = 0.0;
    //! Flash gas open to the parallel compressors at the least bypass share,
    //! m³/s at their suction.
    double FItFlashOpen = 0.0;
    bool FParallelHeld = false;
    //! Where the next isentropes of the MT and intermediate compression start.
    TIsentropeStart FMtIsentrope;
    TIsentropeStart FItIsentrope;
    //! The highest suction superheat each main compressor admits, as the
    //! ratings of the point found it.
    TAdmittedSuperheats FMtSuperheats;
    //! The mixing did not settle at the last point.
    bool FUnsettled = false;
    bool FParallelCompressorRunning = false;
};

} // namespace glacimo
