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

//! Ambient state seen by a condenser or gas cooler, passed by value, its
//! temperatures in the unit TUnit names: `TkemDischargeSideAmb` in degrees
//! Celsius (the condensing-temperature rule, the condenser models and the
//! pack balances of the booster and subcritical systems),
//! `TkemDischargeSideAmbK` in kelvin (the two-stage cycles and their inputs).
template <typename TUnit>
struct TkemAmbientState {
    //! Ambient temperature. Units: TUnit.
    double TAmb = 0.0;
    //! Dry-bulb temperature. Units: TUnit.
    double Tdry = 0.0;
    //! Wet-bulb temperature. Units: TUnit.
    double Twb = 0.0;
    //! Relative humidity. Units: %.
    double RH = 0.0;
    //! Daily mean temperature. Units: TUnit.
    double TDayMean = 0.0;

    //! All four temperatures := AValue, RH := 50 %.
    void SetConstTemp(double AValue)
    {
        TAmb = Tdry = Twb = TDayMean = AValue;
        RH = 50.0;
    }
};

//! Temperature units of an ambient state.
struct TCelsiusUnit {};
struct TKelvinUnit {};

//! Ambient state in degrees Celsius.
using TkemDischargeSideAmb = TkemAmbientState<TCelsiusUnit>;
//! Ambient state in kelvin.
using TkemDischargeSideAmbK = TkemAmbientState<TKelvinUnit>;

//! A record with all four temperatures T_C (°C) and RH 50 %.
TkemDischargeSideAmb InitDischargeSideAmb(double T_C);
//! A record with all four temperatures T_K (K) and RH 50 %.
TkemDischargeSideAmbK InitDischargeSideAmbK(double T_K);
//! The same ambient state in degrees Celsius.
TkemDischargeSideAmb InCelsius(const TkemDischargeSideAmbK& Amb);

} // namespace glacimo
