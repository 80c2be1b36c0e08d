#pragma once
//! Inputs of one pack calculation and the cycle input records built on them,
//! with the fixed-size arrays the cycles share (state points, polynomial
//! parameters, compressor statuses).

#include "base/CompressorTypes.h"
#include "base/DischargeSideTypes.h"

#include <array>
#include <cstddef>
#include <vector>

namespace glacimo {

//! Number of state points of a cycle.
inline constexpr std::size_t StatePointCount = 50;

//! One quantity of the cycle's state points; entry n holds point n, n = 0..49.
using TStatePoints = std::array<double, StatePointCount>;

//! The seven parameters of the transcritical high-pressure control polynomial.
using TTransPolyParams = std::array<double, 7>;

//! One status per compressor (the rating status of its last rating, 0 good).
using TCompStatus = std::vector<int>;

//! Inputs of one pack calculation. A new object has every field 0 and empty
//! arrays. Temperatures whose names end in K are in kelvin, pressures whose
//! names end in Pa in pascal.
class TPackInputs {
public:
    virtual ~TPackInputs() = default;

    //! Evaporating temperature. Units: K.
    double TeK = 0.0;
    //! Evaporating temperature of the intermediate stage. Units: K.
    double TeItK = 0.0;
    //! Useful suction superheat. Units: K.
    double DTshSuc = 0.0;
    //! Additional (non-useful) suction superheat. Units: K.
    double DTshSucAdd = 0.0;
    //! Superheat at the vapour-injection port. Units: K.
    double DTshEvi = 0.0;
    //! Useful suction superheat of the intermediate stage. Units: K.
    double DTshSucIT = 0.0;
    //! Additional suction superheat of the intermediate stage. Units: K.
    double DTshSucITAdd = 0.0;
    //! Highest suction superheat. Units: K.
    double DTshMax = 0.0;
    //! Highest injection pressure. Units: Pa.
    double pInjPaMax = 0.0;
    //! Superheat gained in the internal heat exchanger. Units: K.
    double DTshIhx = 0.0;
    //! Subcooling. Units: K.
    double DTsc = 0.0;
    //! Pinch of the economiser. Units: K.
    double DTpinchEcon = 0.0;
    //! Efficiency of the internal heat exchanger. Units: 1.
    double EtaT = 0.0;
    //! Supply voltage. Units: V.
    double Volt = 0.0;
    //! Capacity (percent) or speed per compressor of the main stage.
    TkemCapCombination CompCap;
    //! Capacity (percent) or speed per compressor of the intermediate stage.
    TkemCapCombination CompCap_it;
    //! End temperature of heat recovery. Units: K.
    double TEndHrK = 0.0;
    //! Refrigerant temperature difference of the desuperheater. Units: K.
    double DTrefDesup = 0.0;
    //! Suction line loss as a drop of saturation temperature. Units: K.
    double DpSuc = 0.0;
    //! Discharge line loss as a drop of saturation temperature. Units: K.
    double DpDisc = 0.0;
    //! Liquid line loss as a drop of saturation temperature. Units: K.
    double DpLiq = 0.0;
    //! Ambient state of the discharge side. Units: K.
    TkemDischargeSideAmbK DiscAmb;
    //! Highest discharge temperature. Units: K.
    double TDiscMax = 0.0;
};

//! Inputs of a subcritical cycle.
class TCycleInputsSub : public TPackInputs {
public:
    //! Condensing temperature. Units: K.
    double TcK = 0.0;
    //! Saturated discharge (dew) temperature. Units: K.
    double TdSatK = 0.0;
    //! Conductance of the evaporator. Units: W/K.
    double UAEvap = 0.0;
};

//! Inputs of a subcritical condensing unit.
class TCycleInputsSubCu : public TCycleInputsSub {
public:
    //! Lowest condensing temperature. Units: K.
    double TcMin = 0.0;
    //! Temperature of the secondary fluid. Units: K.
    double TSec = 0.0;
    //! Constant cooling load. Units: W.
    double QeCst = 0.0;
    //! Cooling load of this unit alone. Units: W.
    double QeOnly = 0.0;
    //! Share of the time the compressors stand still: they run at CompCap
    //! the rest of it, and the cycle carries their time average. Units: 1.
    double OffShare = 0.0;
    //! The compressors run on and off: a cycle that gives them their liquid
    //! finds the share of the time they run at CompCap that meets QeCst on
    //! it (at most all of it), in place of OffShare.
    bool RunShareMeetsLoad = false;
    //! The condenser is calculated with the cycle.
    bool CalcCondenser = false;
};

//! Inputs of a subcritical condensing unit with tandem compressors.
class TCycleInputsSubCuTandem : public TCycleInputsSubCu {
public:
    //! Frequency of the speed-controlled compressor. Units: Hz.
    double VarSpeedFreq = 0.0;
    //! The fixed-speed compressor may run.
    bool AllowFixedSpeed = false;
    //! Gas-cooler pressure. Units: Pa.
    double PgcPa = 0.0;
};

//! Inputs of a transcritical condensing unit.
class TCycleInputsTransCu : public TPackInputs {
public:
    //! Gas-cooler pressure. Units: Pa.
    double pgcPa = 0.0;
    //! Gas-cooler outlet temperature. Units: K.
    double TgoK = 0.0;
    //! Intermediate temperature. Units: K.
    double TintermK = 0.0;
    //! Constant cooling load. Units: W.
    double QeCst = 0.0;
    //! Cooling load of air conditioning. Units: W.
    double QeReqAC = 0.0;
    //! Cooling load of the medium-temperature level. Units: W.
    double QeReqMT = 0.0;
    //! The gas cooler is calculated with the cycle.
    bool CalcGasCooler = false;
    //! Compressor speeds are converted to capacities.
    bool ConvSpeedCap = false;
    //! The largest medium-temperature capacity is searched.
    bool FindQeMTMax = false;
    //! A flash tank floating between the stages moves within its reach for
    //! a stage short of its load with all its compressors at their top.
    bool FlashTankForShortStage = false;
    //! High-pressure control: lowest subcritical condensing temperature. Units: K.
    double T_sc_min = 0.0;
    //! High-pressure control: highest subcritical condensing temperature. Units: K.
    double T_sc_max = 0.0;
    //! High-pressure control: condensing temperature difference when subcritical. Units: K.
    double DT_cond_sc = 0.0;
    //! High-pressure control: lowest transcritical gas-cooler outlet temperature. Units: K.
    double T_tc_min = 0.0;
    //! High-pressure control: gas-cooler approach when transcritical. Units: K.
    double DTgco_trans = 0.0;
    //! High-pressure control: first transcritical factor.
    double TC_factor_1 = 0.0;
    //! High-pressure control: second transcritical factor.
    double TC_factor_2 = 0.0;
    //! Parameters of the optimum-pressure polynomial.
    TTransPolyParams PolyParams{};
    //! Highest receiver pressure. Units: Pa.
    double pMaxReceiver = 0.0;
    //! Highest gas-cooler pressure. Units: Pa.
    double pMaxGasCooler = 0.0;
};

} // namespace glacimo
