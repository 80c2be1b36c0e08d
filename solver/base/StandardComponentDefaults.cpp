//! Per-thread component defaults.

#include "base/StandardComponentDefaults.h"

namespace glacimo {
namespace {

//! A thread's record begins as all zeros with an empty refrigerant.
thread_local TStandardComponentDefaults tDefaults;

// Fills a fresh record and returns it by value, so a reset replaces the thread's record in one
// assignment. A field added to the struct but not here comes out of a reset with its zero
// initializer.
TStandardComponentDefaults MakeDefaults()
{
    TStandardComponentDefaults d;
    d.CondPumpPowerFraction = 0.15;
    d.CondDriveLossPct = 3.0;
    d.CondFanPowerExponent = 2.8;
    d.CondCapFlowExponent = 0.76;
    d.AirQc0Pct = 4.0;
    d.AirFanPowerPct = 3.0;
    d.AirDTNom = 12.0;
    d.GcFanPowerPct = 2.0;
    d.GcDTNom = 8.0;
    d.DryCoolQc0Pct = 4.0;
    d.DryCoolFanPumpPowerPct = 3.0;
    d.DryCoolDTNom = 17.0;
    d.EvapCondFanPumpPowerPct = 1.2;
    d.EvapCondDTNom = 8.0;
    // Absolute temperatures are entered in kelvin: 313.15 is 40 °C.
    d.EvapCondTcNom = 313.15;
    d.CTFanPumpPowerPct = 1.5;
    d.CTLGNom = 2.0;
    d.CTDTApproachNom = 2.0;
    d.CTDTwNom = 5.0;
    d.CTDTNom = 15.0;
    d.CTMFillNom = -0.622;
    d.CTTcNom = 310.15;
    d.WaterPumpPowerPct = 3.0;
    d.WaterDTNom = 5.0;
    d.HybridQc0Pct = 4.0;
    d.HybridFanPumpPowerPct = 3.0;
    d.HybridDTNom = 17.0;
    d.HybridTempEff = 0.75;
    d.HybridTambMin = 283.15;
    d.FreeCoolerQc0Pct = 4.0;
    d.FreeCoolerFanPumpPowerPct = 3.0;
    d.FreeCoolerDTNom = 10.0;
    d.FcFreeCoolOn = 279.15;
    d.FcFreeCoolOnCont = 283.15;
    d.FcFreeCool100Cont = 279.15;
    d.EvapDTNom = 5.0;
    d.SucTSupply = 285.15;
    d.PackRefrigerant = "R404A";
    d.ProfileTambAtDim = 305.15;
    d.ProfileChangeByTamb = 1.0;
    // 20 °C, which is 12 K below the design ambient of 32 °C.
    d.ProfileTambLimit = 293.15;
    d.SucDTshTot = 20.0;
    d.SucDTshNonUse = 10.0;
    d.SucEtaT = 0.0;
    d.SucDTCascade = 5.0;
    d.SucPIntermediate = 269.15;
    d.SucEtaInterm = 0.8;
    d.CondTDiscMax = 403.15;
    d.CondTcTAmbAlpha = 1.0;
    d.CondTcTAmbBeta = 9.0;
    d.CondTcConst = 303.15;
    d.CondTcMin = 293.15;
    d.CondDTsc = 2.0;
    d.GcTcTAmbAlpha = 1.0;
    d.GcTcTAmbBeta = 7.0;
    d.GcTcMin = 283.15;
    d.GcDTsc = 2.0;
    d.GcT_tc_min = 302.15;
    d.GcT_sc_max = 299.15;
    d.GcTC_factor_1 = 2.6;
    d.GcTC_factor_2 = 0.0;
    d.GcDTgco_trans = 2.0;
    d.CondTcCtrl = cmCst;
    d.CondSpeedCtrlFans = false;
    d.CondSpeedCtrlPump = false;
    d.HpTeTAmbBeta = 9.0;
    d.HpTeConst = 273.15;
    d.HpTeMax = 288.15;
    d.HpDTshTot = 10.0;
    d.HpDTshNonUse = 0.0;
    d.HpEtaT = 0.4;
    // −12 °C. Here the limit, 13 °C, lies above the design ambient, the reverse of the load
    // profile.
    d.HpTambAtDim = 261.15;
    d.HpChangeByTamb = 4.0;
    d.HpTambLimit = 286.15;
    d.HpTSupply = 303.15;
    d.HpTSupplyDay = 303.15;
    d.HpTSupplyNight = 298.15;
    d.HpWaterDTNom = 5.0;
    d.HpDTsc = 2.0;
    d.HpSpeedCtrlEvapFanPump = false;
    return d;
}

} // namespace

// The reference is to the calling thread's own object, so it must not outlive that thread.
TStandardComponentDefaults& StandardComponentDefaults()
{
    return tDefaults;
}

void ResetStandardComponentDefaults()
{
    // Overwrites the whole record, including values the thread has changed since its last reset.
    tDefaults = MakeDefaults();
}

void ClearStandardComponentDefaults()
{
    tDefaults.PackRefrigerant.clear();
    // clear() alone may keep the string's buffer; this asks the library to give it back, which is
    // a request and not a guarantee.
    tDefaults.PackRefrigerant.shrink_to_fit();
}

} // namespace glacimo
