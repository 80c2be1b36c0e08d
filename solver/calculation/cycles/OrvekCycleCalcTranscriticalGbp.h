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
#include "calculation/cycles/OrvekCycleCalc.h"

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
    //! TsucCalc is not used. Raises ESolverError when the first receiver
    //! balance has no solution.
    TWarnings CalcCycle(double Te, double DTsh, double DTshNonUse, double QeAC, double TeAC, double DTshIT,
                        double DTshNonUseIT, double TsucCalc, double Pgc, double Tgo, double TInterm, double EtaT,
                        double Volt, double QScCommonLiquidLine, double hDiscLT, double hLtEvOut, double QeLT,
                        double TDiscMax, const TkemCapCombination& Cap, double TEndHR, TIntermediateLoad IntermLoad,
                        bool ConvSpeedCap);

    void StoreResults(TkemPackResults& PackResults) const override;

    //! Whether the parallel compressors can run at the flash-gas volume of the
    //! last point: some compressor's least volume flow, times MinParallelCap,
    //! lies below it. Also stored in ParallelCompressorRunning.
    bool RunParallelCompression();
    bool ParallelCompressorRunning() const { return FParallelCompressorRunning; }

    //! Shares the IT suction volume VRest (m3/s) out over the intermediate
    //! compressors rated at TItSuc (°C), PItDisc (bar) and DTshTotIT (K);
    //! VRest comes back as the part they do not take.
    void SetIntermStagePackCapacities(double& VRest, double DTshTotIT, double PItDisc, double TItSuc);

private:
    //! Receiver and suction balance at the bypass share phiBypassMin, with
    //! optional limits on the suction (hSucMin, hSucMax) and discharge
    //! (hDiscMax) enthalpy, each active above 1000 J/kg. Enthalpies in J/kg
    //! carry the state-point index of this cycle. True when solved; only then
    //! are the outputs and H10 written.
    bool CalcSuctionEnthalpy(double& phiLiqInj, double& etaT, double hSucMin, double hSucMax, double hDiscMax,
                             double phiBypassMin, double phiLt, double H3, double h4g, double H8, double& H10,
                             double H11, double H19, double H21, double& H0, double& H4, double& H13, double& H20,
                             double& H22);
    //! Second balance: the bypass share at which the IT compressors take the
    //! gas the balance leaves them, with every mass flow of the MT cycle.
    void SolveSuctionMassFlows(double& EtaT, TIntermediateLoad& IntermLoad, double hSucMin, double hSucMax,
                               double hDiscMax, double vItSuc, double h4g, double phiBypassMin, double hLtEvOut,
                               double QeLT, double QeAC, double hAcEvOut, double QScCommonLiquidLine, double TSucIT,
                               double PDiscIT, double DTshTotIT);

    bool FParallelCompressorRunning = false;
};

} // namespace glacimo
