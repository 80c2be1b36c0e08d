#pragma once
//! Results of one pack operating point, carrying the inputs of its calculation.

#include "base/CompressorPerformance.h"
#include "base/PackInputs.h"

namespace glacimo {

//! Results of one pack calculation. A new object has every field 0 and empty
//! arrays, except the state points: H, T and P hold UnsetStatePoint (−1e100)
//! and mDot 0 until a cycle fills them.
class TkemPackResults : public TPackInputs {
public:
    TkemPackResults();

    // Performance of the main and of the intermediate-stage compressors.
    TCompressorPerformance PackPerf;
    TCompressorPerformance PackPerfIt;

    //! Suction pressure. Units: Pa.
    double pSuc = 0.0;
    //! Suction pressure of the intermediate stage. Units: Pa.
    double pSucIT = 0.0;
    //! Injection pressure. Units: Pa.
    double pInj = 0.0;
    //! Discharge pressure. Units: Pa.
    double pDisc = 0.0;
    //! Liquid pressure. Units: Pa.
    double pLiq = 0.0;
    //! Optimum injection pressure. Units: Pa.
    double pInjOpt = 0.0;

    //! Cooling capacity. Units: W.
    double Qe = 0.0;
    //! Condenser (gas-cooler) heat. Units: W.
    double Qc = 0.0;
    //! Cooling capacity counted with the useful superheat only. Units: W.
    double QeStar = 0.0;
    //! Desuperheater heat. Units: W.
    double QDesup = 0.0;
    //! Heat of liquid subcooling. Units: W.
    double QLiqSubc = 0.0;
    //! Parasitic cooling load. Units: W.
    double Qe_parasitic = 0.0;
    //! Cooling load of the liquid bypass. Units: W.
    double Qe_liqBypass = 0.0;

    //! Discharge temperature. Units: °C or K, as the writing cycle states.
    double TDisc = 0.0;
    //! Evaporating temperature. Units: °C or K, as the writing cycle states.
    double TeCalc = 0.0;
    //! Suction temperature. Units: °C or K, as the writing cycle states.
    double TsucCalc = 0.0;
    //! Saturated discharge temperature. Units: °C or K, as the writing cycle states.
    double TdSatCalc = 0.0;
    //! Condensing temperature. Units: °C or K, as the writing cycle states.
    double TcCalc = 0.0;
    //! Ambient temperature of the condenser. Units: K.
    double TAmbCalc = 0.0;
    //! Suction enthalpy. Units: J/kg.
    double hSucCalc = 0.0;
    //! Discharge enthalpy. Units: J/kg.
    double hDiscCalc = 0.0;
    //! Liquid temperature. Units: °C or K, as the writing cycle states.
    double TLiquid = 0.0;
    //! Liquid enthalpy. Units: J/kg.
    double hLiqCalc = 0.0;

    //! Coefficient of performance. Units: 1.
    double COP = 0.0;
    //! Coefficient of system performance. Units: 1.
    double COSP = 0.0;
    //! Coefficient of performance with the useful superheat only. Units: 1.
    double COPStar = 0.0;
    //! Running capacity of the pack. Units: % of the full capacity.
    double PackCompCap = 0.0;
    //! Largest liquid line loss. Units: K.
    double DpLiqMax = 0.0;
    //! Efficiency of the internal heat exchanger used. Units: 1.
    double EtaTCalc = 0.0;

    //! Total condenser power. Units: W.
    double WCondTot = 0.0;
    //! Condenser fan power. Units: W.
    double WCondFan = 0.0;
    //! Condenser pump power. Units: W.
    double WCondPump = 0.0;
    //! Condenser capacity used. Units: %.
    double CondCap = 0.0;
    //! Condenser fan or pump speed.
    double CondSpeed = 0.0;

    //! Enthalpies of the state points. Units: J/kg.
    TStatePoints H{};
    //! Temperatures of the state points, as the writing cycle states.
    TStatePoints T{};
    //! Pressures of the state points. Units: Pa.
    TStatePoints P{};
    //! Mass flows of the state points. Units: kg/s.
    TStatePoints mDot{};

    //! Recovered heat. Units: W.
    double QHeatRecovery = 0.0;
    //! Liquid-to-gas ratio of the cooling tower. Units: 1.
    double LG = 0.0;
    //! Largest liquid-to-gas ratio. Units: 1.
    double LG_max = 0.0;
    //! Water mass flow. Units: kg/s.
    double mWater = 0.0;
    //! Design water mass flow. Units: kg/s.
    double mwDesign = 0.0;
    //! Air volume flow. Units: m³/s.
    double VAir = 0.0;
    //! Air enthalpy in. Units: J/kg.
    double I_in = 0.0;
    //! Air enthalpy out. Units: J/kg.
    double I_out = 0.0;
    //! Air humidity ratio in. Units: kg/kg.
    double w_in = 0.0;
    //! Air humidity ratio out. Units: kg/kg.
    double w_out = 0.0;
    //! Water temperature in. Units: °C or K, as the writing model states.
    double T_wi = 0.0;
    //! Water temperature out. Units: °C or K, as the writing model states.
    double T_wo = 0.0;
    //! Air temperature out. Units: °C or K, as the writing model states.
    double Ta_out = 0.0;

    //! Running capacity of the intermediate stage. Units: %.
    double PackCompCap_it = 0.0;
    //! Cooling capacity of the intermediate stage. Units: W.
    double Qe_it = 0.0;
    //! Cooling capacity of the intermediate stage with useful superheat only. Units: W.
    double QeStar_it = 0.0;
    //! Coefficient of performance of the intermediate stage. Units: 1.
    double COP_it = 0.0;
    //! Its coefficient of performance with useful superheat only. Units: 1.
    double COPStar_it = 0.0;
    //! Vapour quality at the intermediate pressure. Units: 1.
    double x_int = 0.0;
    //! Share of the time the intermediate compressors run, 0 to 1: below 1
    //! when the least they can move exceeds what their load needs, so that
    //! they cycle on and off. Units: 1.
    double ItDuty = 1.0;

    //! Rating status per compressor of the main and the intermediate stage.
    TCompStatus CompStatus;
    TCompStatus CompStatus_it;
    //! Speed per compressor of the main and the intermediate stage.
    TkemCapCombination CompSpeed;
    TkemCapCombination CompSpeed_it;
    //! Speed per condenser fan.
    TkemCapCombination FanSpeed;

    //! Iterations used.
    int nIter = 0;

    //! Clears the energy results for a new operating point; TAmbCalc := TCondAmb
    //! (K). Leaves pSucIT, Qe_liqBypass, the enthalpies hSucCalc, hDiscCalc,
    //! hLiqCalc, QeStar_it, COPStar_it, the per-compressor arrays, nIter and
    //! the inputs as they are.
    void ZeroEnergy(double TCondAmb);

    //! Copies the results of another operating point, with CompCap and
    //! CompCap_it; not the other inputs, pSucIT, CondSpeed, the three
    //! enthalpies, QeStar_it or COPStar_it.
    void Assign(const TkemPackResults& APackResults);

    //! Copies the inputs of a calculation (all but DTshMax and pInjPaMax) and
    //! then clears the energy results with ZeroEnergy(0).
    void Assign(const TPackInputs& ACycleInputs);

    //! Position of an injection pressure between the suction pressure and the
    //! highest injection pressure: (pInjPa − pSuc) / (pInjPaMax − pSuc). Units: 1.
    //! Raises EMathError when pInjPaMax equals pSuc.
    double getInjectionPressureRatio(double pInjPa) const;

private:
    void ClearStatePoints();
};

} // namespace glacimo
