#pragma once
//! Types of the discharge (condensing or gas-cooler) side shared by the
//! condenser models, the condensing-temperature rule and the cycle
//! calculations: the condenser type and the ambient state.

#include <cstdint>

namespace glacimo {

//! Type of condenser or cooler on the discharge side.
enum TkemCondenserType : std::uint8_t {
    ctAirCooled = 0,
    ctDryCooler = 1,
    ctEvaporative = 2,
    ctCoolingTower = 3,
    ctWaterCooled = 4,
    ctHybridCooler = 5
};

//! Ambient state seen by a condenser or gas cooler, passed by value. The
//! temperatures are in the unit of the code that fills the record (degrees
//! Celsius for the condensing-temperature rule and the condenser models).
struct TkemDischargeSideAmb {
    //! Ambient temperature. Units: °C or K, as filled.
    double TAmb = 0.0;
    //! Dry-bulb temperature. Units: °C or K, as filled.
    double Tdry = 0.0;
    //! Wet-bulb temperature. Units: °C or K, as filled.
    double Twb = 0.0;
    //! Relative humidity. Units: %.
    double RH = 0.0;
    //! Daily mean temperature. Units: °C or K, as filled.
    double TDayMean = 0.0;

    //! All four temperatures := AValue, RH := 50 %.
    void SetConstTemp(double AValue);
};

//! A record with all four temperatures T and RH 50 %.
TkemDischargeSideAmb InitDischargeSideAmb(double T);

} // namespace glacimo
