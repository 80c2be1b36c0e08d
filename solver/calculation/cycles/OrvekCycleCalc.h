#pragma once
//! Base of every refrigeration cycle solver: one steady operating point of
//! one compressor pack, its pressures, capacities, powers, efficiencies and
//! up to 50 numbered state points, and their copy into a pack result.
//!
//! Units: SI (Pa, W, kg/s, m3/s, J/kg, state-point temperatures in K) except
//! where a field names another unit (temperatures of the point in °C,
//! capacities in percent).

#include "base/CompressorPerformance.h"
#include "base/CompressorTypes.h"
#include "base/PackInputs.h"
#include "base/PackResults.h"
#include "calculation/cycles/PropertyMemo.h"

namespace glacimo {

class TkemCompressorPackModel;

class OrvekCycleCalc {
public:
    //! Keeps the pack (not owned); one capacity entry 0 per compressor unit
    //! of the main and of the intermediate list. No result is cleared.
    explicit OrvekCycleCalc(TkemCompressorPackModel& APackModel);
    virtual ~OrvekCycleCalc();
    OrvekCycleCalc(const OrvekCycleCalc&) = delete;
    OrvekCycleCalc& operator=(const OrvekCycleCalc&) = delete;

    //! Useful evaporating capacity. Units: W.
    virtual double Qe() const { return FQe; }
    //! Heat rejected in the condenser or gas cooler. Units: W.
    virtual double Qc() const { return FQc; }
    //! Discharge mass flow of the main compressors. Units: kg/s.
    virtual double mDotDisc() const { return FPerf.mDotComp; }
    //! Injected mass flow of the main compressors. Units: kg/s.
    virtual double mDotInj() const { return FPerf.mDotInj; }

    //! Resets the performances, capacities, COPs and state points and the
    //! pack condenser's results; keeps the mass flows, pressures, calculated
    //! temperatures and capacity arrays.
    virtual void ClearResults();
    //! Copies the results into PackResults.
    virtual void StoreResults(TkemPackResults& PackResults) const = 0;

    //! Ambient temperature of the point. Units: K.
    double TAmbCalc() const { return FTAmbCalc; }
    void SetTAmbCalc(double value) { FTAmbCalc = value; }
    //! Compressor suction temperature. Units: °C.
    double TsucCalcCurr() const { return FTsucCalc; }
    //! Pack capacity of the intermediate compressors. Units: %.
    double PackCompCap_it() const { return FPackCompCap_it; }

    // ---- Read access to the results of the last point.
    TkemCompressorPackModel& PackModel() const { return *FPackModel; }
    const TCompressorPerformance& Perf() const { return FPerf; }
    const TCompressorPerformance& Perf_it() const { return FPerf_it; }
    //! Mass flows through the evaporators, bypass valve, parallel
    //! compressors, air-conditioning evaporator and gas cooler. Units: kg/s.
    double mDotEvap() const { return FmDotEvap; }
    double mDotBP() const { return FmDotBP; }
    double mDotPC() const { return FmDotPC; }
    double mDotAC() const { return FmDotAC; }
    double mDotCond() const { return FmDotCond; }
    //! Suction, discharge and liquid pressure. Units: Pa.
    double PSuc() const { return FPSuc; }
    double PDisc() const { return FPDisc; }
    double PLiq() const { return FPLiq; }
    //! Condenser capacity from the energy balance. Units: W.
    double QcCheck() const { return FQcCheck; }
    //! Heat of the suction-gas to liquid heat exchanger. Units: W.
    double QLiqSubc() const { return FQLiqSubc; }
    //! Evaporating capacity up to the compressor inlet. Units: W.
    double QeStar() const { return FQeStar; }
    //! Desuperheating capacity. Units: W.
    double QDesup() const { return FQDesup; }
    //! Heat taken by heat recovery. Units: W.
    double QHeatRecovery() const { return FQHeatRecovery; }
    //! Discharge temperature. Units: °C.
    double TDisc() const { return FTDisc; }
    //! Highest permitted discharge temperature used. Units: °C.
    double TDiscMaxCalc() const { return FTDiscMaxCalc; }
    double COP() const { return FCOP; }
    double COSP() const { return FCOSP; }
    double COPStar() const { return FCOPStar; }
    //! Condensing temperature (°C) or gas-cooler pressure (bar).
    double TcCalc() const { return FTcCalc; }
    //! Saturated discharge temperature (°C) or the cycle's stated meaning.
    double TdSatCalc() const { return FTdSatCalc; }
    //! Evaporating temperature. Units: °C.
    double TeCalc() const { return FTeCalc; }
    //! Suction temperature. Units: °C.
    double TsucCalc() const { return FTsucCalc; }
    //! Heat exchanger effectiveness used. Units: 1.
    double EtaTCalc() const { return FEtaTCalc; }
    //! Share of the receiver liquid injected into the suction. Units: 1.
    double LiqBypassCalc() const { return FLiqBypassCalc; }
    //! Low-temperature share of the evaporator mass flow. Units: 1.
    double phiLtCap() const { return FphiLtCap; }
    //! Capacity per main compressor unit. Units: %.
    const TkemCapCombination& Cap() const { return FCap; }
    //! Capacity per intermediate compressor unit. Units: %.
    const TkemCapCombination& Cap_it() const { return FCap_it; }
    //! Liquid-line limit without flash gas. Units: K.
    double DpLiqMax() const { return FDpLiqMax; }
    //! Liquid temperature entering the liquid line. Units: °C.
    double Tliq() const { return FTliq; }
    //! Pack capacity of the main compressors. Units: %.
    double PackCompCap() const { return FPackCompCap; }
    //! State points: enthalpy J/kg, temperature K, pressure Pa, mass flow kg/s.
    const TStatePoints& H() const { return FH; }
    const TStatePoints& T() const { return FT; }
    const TStatePoints& P() const { return FP; }
    const TStatePoints& mDot() const { return FmDot; }
    //! Evaporating capacity of the intermediate stage. Units: W.
    double Qe_it() const { return FQe_it; }
    double COP_it() const { return FCOP_it; }
    //! Vapour quality entering the receiver. Units: 1.
    double x_10() const { return Fx_10; }

protected:
    //! Copies every result that all solvers share into PackResults; a state
    //! point with enthalpy and pressure gets its temperature there when the
    //! cycle left it unset.
    void StoreResultsDefault(TkemPackResults& PackResults) const;
    //! Every state point unset: H, T, P -1e100, mass flow 0.
    void ClearStatePoints();
    //! A failed refrigerant property (NotDefValue) or a non-finite number in
    //! a written state point, capacity, power or COP marks the point failed:
    //! the results are cleared and true is returned.
    bool ClearResultsIfUndefined();
    //! Temperature (K) of every state point of a pack result whose enthalpy
    //! and pressure are written and whose temperature is not: saturated inside
    //! the two-phase region, else the liquid or vapour state (above the
    //! critical pressure the side of the critical enthalpy). A point that is
    //! no R744 state (a zero enthalpy kept for a stream without flow) keeps
    //! its temperature unset.
    void CompleteTemperatures(TkemPackResults& results) const;
    //! Makes FCap and FCap_it one entry per unit of the pack's lists (new
    //! entries 0) and checks that a tandem model stands last in its list.
    void FitCapacityArrays(const char* operation);

    TkemCompressorPackModel* FPackModel;
    TCompressorPerformance FPerf{};
    TCompressorPerformance FPerf_it{};
    double FmDotEvap = 0.0;
    double FmDotBP = 0.0;
    double FmDotPC = 0.0;
    double FmDotAC = 0.0;
    double FmDotCond = 0.0;
    double FPSuc = 0.0;
    double FPDisc = 0.0;
    double FPLiq = 0.0;
    double FQe = 0.0;
    double FQc = 0.0;
    double FQcCheck = 0.0;
    double FQLiqSubc = 0.0;
    double FQeStar = 0.0;
    double FQDesup = 0.0;
    double FQHeatRecovery = 0.0;
    double FTDisc = 0.0;
    double FTDiscMaxCalc = 0.0;
    double FCOP = 0.0;
    double FCOSP = 0.0;
    double FCOPStar = 0.0;
    double FTcCalc = 0.0;
    double FTAmbCalc = 0.0;
    double FTdSatCalc = 0.0;
    double FTeCalc = 0.0;
    double FTsucCalc = 0.0;
    double FEtaTCalc = 0.0;
    double FLiqBypassCalc = 0.0;
    double FphiLtCap = 0.0;
    TkemCapCombination FCap;
    double FDpLiqMax = 0.0;
    double FTliq = 0.0;
    double FPackCompCap = 0.0;
    double FPackCompCap_it = 0.0;
    TStatePoints FH{};
    TStatePoints FT{};
    TStatePoints FP{};
    TStatePoints FmDot{};
    double FQe_it = 0.0;
    double FCOP_it = 0.0;
    //! Share of the time the intermediate compressors run (1 when throughout).
    double FItDuty = 1.0;
    TkemCapCombination FCap_it;
    double Fx_10 = 0.0;

private:
    //! Saturation states and temperatures the results are completed with:
    //! the points of a pack's search repeat their pressures and states. It
    //! serves the const completion as a cache, never as a result.
    mutable TPropertyMemo FCompletionMemo;
};

} // namespace glacimo
