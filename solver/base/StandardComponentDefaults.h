#pragma once
//! Design defaults of the standard components, per thread.
//!
//! Temperatures and temperature differences in K, pressures in Pa, percentages
//! in percent of the named base, the rest dimensionless. Every thread has its
//! own record, all zeros with an empty refrigerant until it is reset; settings
//! and component objects read it when they are created, so they take the
//! defaults of the thread that creates them.

#include "base/TcCtrlMethod.h"

#include <string>

namespace glacimo {

struct TStandardComponentDefaults {
    double CondPumpPowerFraction = 0;     //!< condenser pump share of fan and pump power
    double CondDriveLossPct = 0;          //!< condenser drive loss, %
    double CondFanPowerExponent = 0;      //!< exponent of fan power against capacity fraction
    double CondCapFlowExponent = 0;       //!< exponent of capacity against fan or pump speed
    double AirQc0Pct = 0;                 //!< air-cooled: capacity with fans stopped, % of nominal
    double AirFanPowerPct = 0;            //!< air-cooled: fan power, % of nominal capacity
    double AirDTNom = 0;                  //!< air-cooled: nominal temperature difference, K
    double GcFanPowerPct = 0;             //!< gas cooler: fan power, % of nominal capacity
    double GcDTNom = 0;                   //!< gas cooler: nominal temperature difference, K
    double DryCoolQc0Pct = 0;             //!< dry cooler: capacity with fans stopped, %
    double DryCoolFanPumpPowerPct = 0;    //!< dry cooler: fan and pump power, %
    double DryCoolDTNom = 0;              //!< dry cooler: nominal temperature difference, K
    double EvapCondFanPumpPowerPct = 0;   //!< evaporative condenser: fan and pump power, %
    double EvapCondDTNom = 0;             //!< evaporative condenser: nominal difference, K
    double EvapCondTcNom = 0;             //!< evaporative condenser: nominal Tc, K
    double CTFanPumpPowerPct = 0;         //!< cooling tower: fan and pump power, %
    double CTLGNom = 0;                   //!< cooling tower: liquid-to-gas ratio
    double CTDTApproachNom = 0;           //!< cooling tower: approach, K
    double CTDTwNom = 0;                  //!< cooling tower: water range, K
    double CTDTNom = 0;                   //!< cooling tower: nominal difference, K
    double CTMFillNom = 0;                //!< cooling tower: fill characteristic exponent
    double CTTcNom = 0;                   //!< cooling tower: nominal Tc, K
    double WaterPumpPowerPct = 0;         //!< water-cooled: pump power, %
    double WaterDTNom = 0;                //!< water-cooled: nominal difference, K
    double HybridQc0Pct = 0;              //!< hybrid cooler: capacity with fans stopped, %
    double HybridFanPumpPowerPct = 0;     //!< hybrid cooler: fan and pump power, %
    double HybridDTNom = 0;               //!< hybrid cooler: nominal difference, K
    double HybridTempEff = 0;             //!< hybrid cooler: temperature efficiency
    double HybridTambMin = 0;             //!< hybrid cooler: lowest ambient, K
    double FreeCoolerQc0Pct = 0;          //!< free cooler: capacity with fans stopped, %
    double FreeCoolerFanPumpPowerPct = 0; //!< free cooler: fan and pump power, %
    double FreeCoolerDTNom = 0;           //!< free cooler: nominal difference, K
    double FcFreeCoolOn = 0;              //!< free cooling on, K
    double FcFreeCoolOnCont = 0;          //!< continuous free cooling on, K
    double FcFreeCool100Cont = 0;         //!< continuous free cooling at 100 %, K
    double EvapDTNom = 0;                 //!< evaporator nominal difference, K
    double SucTSupply = 0;                //!< suction side supply temperature, K
    std::string PackRefrigerant;          //!< refrigerant of a new pack ("R404A")
    double ProfileTambAtDim = 0;          //!< load profile: ambient at design, K
    double ProfileChangeByTamb = 0;       //!< load profile: change with ambient, %/K
    double ProfileTambLimit = 0;          //!< load profile: ambient limit, K
    double SucDTshTot = 0;                //!< suction side total superheat, K
    double SucDTshNonUse = 0;             //!< suction side non-useful superheat, K
    double SucEtaT = 0;                   //!< suction side heat exchanger efficiency
    double SucDTCascade = 0;              //!< suction side cascade difference, K
    double SucPIntermediate = 0;          //!< suction side intermediate (a temperature), K
    double SucEtaInterm = 0;              //!< suction side intermediate efficiency
    double CondTDiscMax = 0;              //!< condenser control: highest discharge T, K
    double CondTcTAmbAlpha = 0;           //!< condenser control: Tc slope on ambient
    double CondTcTAmbBeta = 0;            //!< condenser control: Tc above ambient, K
    double CondTcConst = 0;               //!< condenser control: constant Tc, K
    double CondTcMin = 0;                 //!< condenser control: lowest Tc, K
    double CondDTsc = 0;                  //!< condenser control: subcooling, K
    double GcTcTAmbAlpha = 0;             //!< gas-cooler control: Tc slope on ambient
    double GcTcTAmbBeta = 0;              //!< gas-cooler control: Tc above ambient, K
    double GcTcMin = 0;                   //!< gas-cooler control: lowest Tc, K
    double GcDTsc = 0;                    //!< gas-cooler control: subcooling, K
    double GcT_tc_min = 0;                //!< gas-cooler control: lowest transcritical outlet T, K
    double GcT_sc_max = 0;                //!< gas-cooler control: highest subcritical outlet T, K
    double GcTC_factor_1 = 0;             //!< gas-cooler control: factor 1
    double GcTC_factor_2 = 0;             //!< gas-cooler control: factor 2
    double GcDTgco_trans = 0;             //!< gas-cooler control: outlet above ambient, K
    TkemTcCtrlMethod CondTcCtrl = cmCst;  //!< condenser control method
    bool CondSpeedCtrlFans = false;       //!< speed-controlled condenser fans
    bool CondSpeedCtrlPump = false;       //!< speed-controlled condenser pump
    double HpTeTAmbBeta = 0;              //!< heat pump: Te below ambient, K
    double HpTeConst = 0;                 //!< heat pump: constant Te, K
    double HpTeMax = 0;                   //!< heat pump: highest Te, K
    double HpDTshTot = 0;                 //!< heat pump: total superheat, K
    double HpDTshNonUse = 0;              //!< heat pump: non-useful superheat, K
    double HpEtaT = 0;                    //!< heat pump: heat exchanger efficiency
    double HpTambAtDim = 0;               //!< heat pump: ambient at design, K
    double HpChangeByTamb = 0;            //!< heat pump: load change with ambient, %/K
    double HpTambLimit = 0;               //!< heat pump: ambient limit, K
    double HpTSupply = 0;                 //!< heat pump: supply temperature, K
    double HpTSupplyDay = 0;              //!< heat pump: day supply temperature, K
    double HpTSupplyNight = 0;            //!< heat pump: night supply temperature, K
    double HpWaterDTNom = 0;              //!< heat pump: water-cooled nominal difference, K
    double HpDTsc = 0;                    //!< heat pump: subcooling, K
    bool HpSpeedCtrlEvapFanPump = false;  //!< heat pump: speed-controlled evaporator fan/pump
};

//! The calling thread's record; component constructors read it directly.
TStandardComponentDefaults& StandardComponentDefaults();

//! Stores every default in the calling thread's record (the refrigerant too).
void ResetStandardComponentDefaults();
//! Releases the record's refrigerant name (it becomes empty); numbers stay.
void ClearStandardComponentDefaults();

} // namespace glacimo
