#pragma once
//! Cycle solver of a single-stage compressor pack: evaporator, suction line,
//! suction-gas to liquid heat exchanger, compressors, discharge line, heat
//! recovery, condenser, liquid line and expansion. CalcCycle chooses the
//! variant that fits the pack: transcritical, vapour injection, hot-gas
//! bypass or subcritical.
//!
//! State points (index: point): 0 compressor inlet, 1 compressor outlet,
//! 2 condenser or gas-cooler inlet, 3 its outlet, 4 liquid after the heat
//! exchanger, 5 liquid before the expansion valve, 6 evaporator inlet,
//! 7 evaporator outlet, 8 after the non-useful superheat, 9 discharge gas
//! after heat recovery. Arguments in °C and K (temperature differences), bar
//! for a gas-cooler pressure, V, W and percent as named.

#include "base/CompressorTypes.h"
#include "base/DischargeSideTypes.h"
#include "calculation/cycles/OrvekCycleCalc.h"

#include <vector>

namespace glacimo {

class OrvekCycleCalcStandard : public OrvekCycleCalc {
public:
    explicit OrvekCycleCalcStandard(TkemCompressorPackModel& APackModel);

    //! One operating point. Te evaporating (°C); DTsh useful and DTshNonUse
    //! suction-line superheat (K); TsucCalc suction temperature (°C,
    //! transcritical variant only); TdSat saturated discharge and Tc
    //! condensing temperature (°C; TdSat := Tc unless the pack is a booster);
    //! DTsc subcooling (K); DpSuc, DpDisc, DpLiq line losses as drops of
    //! saturation temperature (K), scaled with the part load where DpSucV,
    //! DpDiscV, DpLiqV; EtaT heat exchanger effectiveness (1) unless DTshIhx
    //! (K) sets it (the gas heated by DTshIhx, at most to the liquid's
    //! temperature); Volt (V); DTrefDesup desuperheater temperature drop (K);
    //! Cap per compressor (%); TEndHR heat-recovery end temperature (°C, not
    //! above -270 for none); QcAdd extra condenser load (W).
    TWarnings CalcCycle(double Te, double DTsh, double DTshNonUse, double TsucCalc, double TdSat, double Tc,
                        double DTsc, double DpSuc, double DpDisc, double DpLiq, double EtaT, double DTshIhx,
                        double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                        const TkemCapCombination& Cap, bool CalcQDesup, bool ConvSpeedCap, bool DpSucV, bool DpDiscV,
                        bool DpLiqV, double TEndHR, bool CalcCondenser, double QcAdd);

    //! Transcritical single-stage point at the gas-cooler pressure Pgc (bar)
    //! and outlet temperature Tgo (°C); DpDisc a pressure drop in bar.
    TWarnings CalcCycleTranscritical(const TkemCapCombination& Cap, double Te, double DTsh, double DTshNonUse,
                                     double TsucCalc, double Pgc, double Tgo, double DpSuc, double DpDisc, double EtaT,
                                     double DTshIhx, double Volt, double DTrefDesup, bool ConvSpeedCap, bool DpSucV,
                                     bool DpDiscV);
    //! Point of a pack that bypasses hot gas instead of unloading.
    TWarnings CalcCycleHotGasByPass(double Te, double DTsh, double DTshNonUse, double TsucCalc, double TdSat, double Tc,
                                    double DTsc, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                                    const TkemCapCombination& Cap, bool CalcCondenser, double QcAdd);
    //! Point of a pack with vapour-injection compressors.
    TWarnings CalcCycleEvi(double Te, double DTsh, double DTshNonUse, double TsucCalc, double TdSat, double Tc,
                           double DTsc, double DpSuc, double DpDisc, double DpLiq, double EtaT, double DTshIhx,
                           double Volt, double DTrefDesup, const TkemDischargeSideAmb& CondAmb,
                           const TkemCapCombination& Cap, double TEndHR, bool CalcCondenser, double QcAdd);
    //! Full-load point from saturated states: every model at 100 %, no line
    //! losses, heat exchanger, heat recovery or condenser model.
    void CalcCycle100Simple(double Te, double DTsh, double Tc, double DTsc);

    void StoreResults(TkemPackResults& PackResults) const override;

    //! Share (0 to 1] of the liquid that gives the suction-gas heat exchanger
    //! its heat which this pack's own flow is: 1 where the pack's liquid
    //! alone passes the exchanger. The low stage of a booster subcools the
    //! whole liquid line that feeds every evaporator, of which its
    //! evaporators take this share: they get the liquid subcooled by the
    //! exchanger's heat over the whole liquid flow.
    void SetExchangerLiquidShare(double Share) { FExchangerLiquidShare = Share; }
    double ExchangerLiquidShare() const { return FExchangerLiquidShare; }

private:
    //! Temperatures of a subcritical point (°C): TdSat := Tc unless the pack
    //! is a booster. False, with the results cleared, when Tc lies above the
    //! critical temperature.
    bool PointConditions(double Te, double DTsh, double DTshNonUse, double& TdSat, double Tc, double EtaT,
                         const TkemDischargeSideAmb& CondAmb);
    //! EtaVol := VSuc / VDispRef, EtaIs and fQ of the pack from its sums; all
    //! three 0 when a division fails.
    void SetPackEfficiencies(double h1s, double VDispRef);
    //! Pressures of a subcritical point at points 0 to 9 and of FPSuc, FPDisc,
    //! FPLiq, with the line losses (K) above 0.01 K; returns the bubble
    //! temperature at the condensing pressure (K).
    double SubcriticalPressures(double Te, double TdSat, double Tc, double DpSuc, double DpDisc, double DpLiq);
    //! Evaporator outlet (point 7) and suction line (point 8) at the
    //! pressures of points 7 and 8.
    void EvaporatorOutlet(double Te, double DTsh, double DTshNonUse);
    //! Compressor inlet from H0 at P0: T0, its specific volume v0 (m3/kg),
    //! FTsucCalc and FEtaTCalc := EtaT; returns the inlet entropy (J/(kg K)).
    double SuctionState(double EtaT, double& v0);
    //! Liquid of the condenser outlet T3 after the heat exchanger (points 3
    //! to 6), FTliq, and the flash-gas test of a liquid line dropping DpLiq K.
    void SubcooledLiquid(double Tbub, double DpLiq, TWarnings& result);
    //! Isentropic discharge enthalpy from the entropy s0 to P1. Units: J/kg.
    double IsentropicDischarge(double s0, double P1);
    //! Evaporating capacities, condenser heat and COPs from the states and
    //! the pack performance.
    void Capacities();
    //! Enthalpy of the discharge gas at P2 (Pa) cooled to T9 (K): vapour,
    //! saturated liquid at the dew temperature, or liquid below it.
    double RecoveredEnthalpy(double T9, double P2);
    //! Clears a failed point (false), else runs the condenser with the extra
    //! load QcAdd (W) where asked, and the COSP (true).
    bool FinishWithCondenser(bool CalcCondenser, double Tc, double QcAdd, const TkemDischargeSideAmb& CondAmb);
    //! Recalculates every model at the suction state (v0 m3/kg, h0 J/kg) and
    //! the isentropic discharge enthalpy h1s (J/kg) with its entry of
    //! cycleCap (%; 0 for a model that is off or failed its rating) and adds
    //! flows, powers, shell heat and current into FPerf.
    void SumCompressorCycle(double v0, double h0, double h1s, const std::vector<double>& cycleCap);
    //! EtaVol := VSuc / VDispRef, EtaIs and fQ of the pack; all three 0 when a
    //! division fails. Then the discharge state: H1, T1 at P1 (Pa), FTDisc, H2.
    void SetEfficienciesAndDischarge(double h1s, double VDispRef, double P1);
    //! Part-load factor of the line losses: the swept-volume weighted
    //! capacity to the power 1.8 (1 for a pack without swept volume).
    double PartLoadDropFactor(const TkemCapCombination& Cap) const;

    //! States at fixed temperatures, bubble states and isentropes: the
    //! combinations of a pack are rated at the same design point one after
    //! the other, and their states repeat.
    TPropertyMemo FMemo;
    double FExchangerLiquidShare = 1.0;
};

} // namespace glacimo
