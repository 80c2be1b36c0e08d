#pragma once
//! Arguments and results shared by the compressor ratings: the capacity
//! control settings that a rating passes along, and the in-out result fields
//! of one rating.

#include "base/CompressorTypes.h"

namespace glacimo {

//! How a compressor's capacity is controlled. The ratings accept these and
//! pass them along; the server's figures at the requested capacity are taken
//! as they come.
struct TCapacityControl {
    bool BuildInCapControlled = true;
    bool ExtDrive = false;
    //! Frequency range of an external drive. Units: Hz.
    double ExtDriveMinFreq = 30.0;
    double ExtDriveMaxFreq = 90.0;
    //! Drive loss. Units: % of the power.
    double ExtDriveLossPercent = 5.0;
    TEfficiencyCorrelation ExtDriveEffCorr = ecDefault;
    bool HotGasByPass = false;
    //! Lowest capacity with hot-gas bypass. Units: %.
    double HotGasByPassMinCap = 50.0;
};

//! Results of one rating, read and written in place: a rating writes only the
//! fields its algorithm names, the others keep what the caller held. -300
//! marks a field without a valid result.
struct TCompressorRatingOutputs {
    //! Cooling capacity. Units: W.
    double Qe = 0.0;
    //! Power input (compressor only for a condensing unit). Units: W.
    double W = 0.0;
    //! Heat given off by the compressor. Units: % of the power input.
    double fQ = 0.0;
    //! Compressor speed reported by the server. Units: Hz.
    double SpeedCur = 0.0;
    //! Current at the operating voltage. Units: A.
    double ICur = 0.0;
    //! Power factor. Units: 1.
    double CosPhi = 0.0;
    //! Condensing-unit fan power. Units: W.
    double WFan = 0.0;
    //! Condensing-unit fan speed, as the server reports it.
    double SpeedFan = 0.0;
    //! Isentropic, volumetric and injection-side volumetric efficiency. Units: 1.
    double EtaIs = 0.0;
    double EtaVol = 0.0;
    double EtaVolInj = 0.0;
    //! Displacement. Units: m3/s.
    double VDisp = 0.0;
    //! Suction, injection and discharge pressure. Units: Pa.
    double Psuc = 0.0;
    double Pinj = 0.0;
    double Pdisc = 0.0;
    //! Suction, injection and liquid mass flow. Units: kg/s.
    double mDotSuc = 0.0;
    double mDotInj = 0.0;
    double mDotLiq = 0.0;
    //! Liquid or gas-cooler outlet temperature. Units: K.
    double T3_cat = 0.0;
};

} // namespace glacimo
