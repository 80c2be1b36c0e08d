#pragma once
//! State points and refrigerant states shared by the two-stage transcritical
//! cycles (vapour-injection pack and condensing unit): both number the same
//! 37 points and compute the compressor discharge and the gas-cooler outlet
//! the same way.
//!
//! Units: K, Pa, J/kg, kg/s.

#include "base/CompressorPerformance.h"
#include "base/PackResults.h"
#include "calculation/cycles/IsentropeStart.h"
#include "calculation/cycles/StatePoints.h"

#include <array>
#include <cstddef>

namespace glacimo {

class TRefrigerantWrapper;
class TPropertyMemo;
class TkemCompressorPackModel;

namespace two_stage {

//! Number of state points of the two-stage cycles (points 0 to 36).
inline constexpr std::size_t PointCount = state_points::two_stage::PointCount;
//! Least share of the MT suction flow through the MT evaporators at which
//! the MT pack surely carries them: below it, where they also miss their
//! load, the LT and flash gas take all it moves. Units: 1.
inline constexpr double MtEvaporatorShareLeast = 0.01;
//! One quantity of the 37 state points; entry n holds point n.
using TPoints = std::array<double, PointCount>;

//! The four quantities of the 37 state points: pressure (Pa), enthalpy
//! (J/kg), temperature (K), mass flow (kg/s).
struct TPointSet {
    TPoints P{}, H{}, T{}, mDot{};
    //! Every pressure, enthalpy and temperature unset (-1e100), every flow 0.
    void Clear();
    //! Copies the 37 points into the first 37 entries of the result's arrays.
    void CopyInto(TkemPackResults& R) const;
};

//! Temperature of the R744 state (H, P): the saturation temperature inside the
//! two-phase region (below the critical pressure), else the single-phase
//! state on the branch given (0 liquid, 1 vapour), refined to well below 1 mK.
//! TGuess (K), when above 0, starts the inversion (a nearby earlier value).
//! The saturation states of P come from `memo` where given. With `volume`
//! given, its value above 0 starts the inversion's volume (the point's
//! previous inversion) and it takes the volume found (m3/kg).
double TemperatureFromHP(const TRefrigerantWrapper& refrig, double H, double P, unsigned char branch,
                         double TGuess = -1.0, TPropertyMemo* memo = nullptr, double* volume = nullptr);

//! Ends of the last isentropes of a pack's suction and injected gas, the
//! starts of the next ones.
struct TIsentropeStarts {
    TIsentropeStart Suction, Injection;
};

//! Where the injected vapour of a discharge computation stands.
struct TInjectionState {
    double TK = 0.0;  //!< injection temperature, K
    double PPa = 0.0; //!< injection pressure, Pa
    //! Share (0 to 1) of the injection flow a compressor is rated for that
    //! reaches its port: less where the vapour on offer falls short of it.
    double Share = 1.0;
};

//! Suction state (volume m3/kg, enthalpy J/kg) of a compression and the
//! isentropic end enthalpies at the discharge pressure of the suction gas
//! and, with injection, of the injected vapour.
struct TDischargeStates {
    double TSucK = 0.0;
    double vSuc = 0.0;
    double hSuc = 0.0;
    double h2s = 0.0;
    double hInj = 0.0;
    double h2sInj = 0.0;
};
//! The states of a discharge computation at (TSucK, pSucPa) to pDiscPa, from
//! `memo` where given; an isentrope `memo` does not hold starts from the
//! end of the last one in `isentropes` where given.
TDischargeStates DischargeStates(const TRefrigerantWrapper& refrig, double pSucPa, double pDiscPa,
                                 const TInjectionState& inj, double TSucK, bool injection,
                                 TPropertyMemo* memo = nullptr, TIsentropeStarts* isentropes = nullptr);
//! The performance `perf` of compressors (rated for their injection flow at
//! the states `s`) whose ports take only the share Share (0 to 1) of that
//! flow: the injection flow cut to it, and the power, shell heat and current
//! less the compression of the flow cut, at the compressors' isentropic
//! efficiency (the power in proportion to the isentropic power of the flows
//! they compress). Unchanged at a share of 1 or without injection flow.
TCompressorPerformance WithInjectionShare(const TCompressorPerformance& perf, double Share, const TDischargeStates& s);

//! Discharge enthalpy of compressors whose rated performance is `perf`, from
//! the states of their compression (see DischargeState).
double DischargeEnthalpy(TCompressorPerformance& perf, double packCompCap, const TDischargeStates& states);

//! Discharge state of compressors whose rated performance is `perf`,
//! sucking at (TSucK, pSucPa) and discharging at pDiscPa: the energy balance
//! of the suction and injection flows with the power that is not lost from
//! the shell. Updates perf's EtaIs, fQ (and, without injection, EtaVol).
//! With packCompCap 0 (within 0.01 %) the discharge is the suction state.
//! T, when above 0 on entry (the discharge of an earlier pass), starts the
//! temperature inversion; the states come from `memo` and `isentropes` where
//! given (see DischargeStates), the inversion's volume from and into
//! `volume` (see TemperatureFromHP).
void DischargeState(const TRefrigerantWrapper& refrig, TCompressorPerformance& perf, double packCompCap, double pSucPa,
                    double pDiscPa, const TInjectionState& inj, double TSucK, double& h, double& T,
                    TPropertyMemo* memo = nullptr, TIsentropeStarts* isentropes = nullptr, double* volume = nullptr);

//! Discharge of a whole pack (R.PackPerf) into hMix and TMix (whose value
//! on entry, when a temperature, starts the inversion), and the
//! highest and lowest discharge enthalpy of a single running compressor
//! (those whose capacity entry exceeds 0.001; each at its own rating, its
//! ports taking the share inj.Share of its injection flow, as R.PackPerf
//! holds the pack's) into hMax and hMin. The states
//! come from `memo` and `isentropes` where given (see DischargeStates), the
//! inversion's volume from and into `volume` (see TemperatureFromHP).
void PackDischarge(const TRefrigerantWrapper& refrig, const TkemCompressorPackModel& pack, TkemPackResults& R,
                   const TInjectionState& inj, double TSucK, double& hMix, double& TMix, double& hMax, double& hMin,
                   TPropertyMemo* memo = nullptr, TIsentropeStarts* isentropes = nullptr, double* volume = nullptr);

//! Evaporator inlet `in` at TeK, its outlet `out` at TeK + DTsh and the gas
//! `line` after the added superheat DTshAdd (the outlet state when DTshAdd is
//! 0), at the pressures the points hold. Units: K. The enthalpies come from
//! `memo` where given.
void EvaporatorGas(const TRefrigerantWrapper& refrig, TPointSet& s, std::size_t in, std::size_t out, std::size_t line,
                   double TeK, double DTsh, double DTshAdd, TPropertyMemo* memo = nullptr);

//! The LT suction gas after the LT suction heat exchanger (point 27) from
//! the gas of the LT suction line (point 35) at the pressure point 27 holds,
//! heated by the liquid at TLiquidK (K). Set by the superheat it adds
//! (DTshIhx above 0, K), the exchanger heats the gas by it, at most to the
//! liquid's temperature: a superheat beyond gives the gas that temperature
//! rather than none, and a liquid no warmer than the gas gives it nothing.
//! Otherwise the effectiveness EtaT (0 to 1) is the share of the most it can
//! give, the gas at the liquid's temperature; a liquid no warmer than the gas
//! gives it nothing there either. The enthalpies come from
//! `memo` where given, the inversion's volume from and into `volume` (see
//! TemperatureFromHP).
void LtSuctionExchangerGas(const TRefrigerantWrapper& refrig, TPointSet& s, double TLiquidK, double DTshIhx,
                           double EtaT, TPropertyMemo* memo = nullptr, double* volume = nullptr);

//! The liquid line after the LT suction heat exchanger (point 11) from the
//! receiver liquid (point 8), at the flows the points hold: the liquid gives
//! up what the LT suction gas gains (points 35 to 27), and at most what it
//! holds down to the temperature at which that gas enters. Where the LT flow
//! outweighs the liquid that heats it (a receiver that holds little liquid),
//! the gas gains only that much and point 27 follows it. Without liquid the
//! gas gains nothing. The enthalpies come from `memo` where given, the
//! inversion's volume from and into `volume` (see TemperatureFromHP).
void LtSuctionExchangerLiquid(const TRefrigerantWrapper& refrig, TPointSet& s, TPropertyMemo* memo = nullptr,
                              double* volume = nullptr);

//! Temperature of the mixed discharge (from its enthalpy), the gas-cooler
//! inlet at that state (heat recovery follows later) and the gas-cooler
//! outlet at TgoK (K) on the liquid side, or the vapour where the liquid side
//! has no state (CooledStateEnthalpy). Its enthalpy comes from `memo`
//! where given, the inversion's volume from and into `volume` (see
//! TemperatureFromHP).
void GasCoolerStates(const TRefrigerantWrapper& refrig, TPointSet& s, double TgoK, TPropertyMemo* memo = nullptr,
                     double* volume = nullptr);

//! True when a state point (T, P, H, mDot) lies where the refrigerant's
//! properties hold: a temperature within the range `refrig` is valid for
//! (within 1 K of its lowest), a finite positive pressure, an enthalpy
//! within 10 MJ/kg of the reference, each where set (UnsetStatePoint, or a
//! mix of it, counts as within), and a flow of at most 1e5 kg/s either way,
//! beyond any plant's. Units: K, Pa, J/kg, kg/s.
bool StateWithinRange(const TRefrigerantWrapper& refrig, double T, double P, double H, double mDot);
//! True when every state point of `s` lies within the range (see
//! StateWithinRange).
bool StatesWithinRange(const TRefrigerantWrapper& refrig, const TPointSet& s);

//! Flows out of the receiver: its inlet flow split into liquid and vapour at
//! the inlet's vapour quality (between the bubble and dew enthalpies the
//! receiver points hold), the liquid line carrying the receiver liquid, and
//! the LT points from the liquid line to the LT suction carrying mLt (kg/s).
void ReceiverFlows(TPointSet& s, double mLt);

//! State after heat recovery down to TEnd (K) from the gas-cooler inlet
//! (hIn, TIn) at P: no heat recovery when TEnd is 200 K or less or when the
//! state at TEnd lies above the inlet enthalpy.
void GasCoolerOutletState(const TRefrigerantWrapper& refrig, double& T, double& h, double hIn, double P, double TIn,
                          double TEnd);

} // namespace two_stage
} // namespace glacimo
