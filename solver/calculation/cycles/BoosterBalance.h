#pragma once
//! Working records of the booster cycle's receiver and suction balance
//! (internal to the booster solver). Enthalpies in J/kg carry the state-point
//! index of the booster cycle; shares are mass-flow fractions (0 to 1).

namespace glacimo {

//! Inputs and results of one receiver and suction balance.
struct TBoosterSuctionBalance {
    //! Limits of the suction and discharge enthalpy, each active above 1000 J/kg.
    double hSucMin = 0.0;
    double hSucMax = 0.0;
    double hDiscMax = 0.0;

    //! How the streams mix. With FixedWeights the bypass weight and the MT
    //! share are given (taken from the flows of the previous evaluation);
    //! otherwise they follow the receiver quality of the evaluation from
    //! PhiBypass (share of the flash gas through the bypass valve) and
    //! AcShare (air-conditioning flow over gas-cooler flow).
    bool FixedWeights = false;
    double PhiBypass = 1.0;
    double AcShare = 0.0;
    //! Bypass gas over MT compressor flow (FixedWeights only).
    double BypassWeight = 0.0;
    //! MT compressor flow over gas-cooler flow (FixedWeights only).
    double MtShare = 1.0;
    //! LT flow over the stream it joins (MT evaporator gas plus LT discharge);
    //! above 1 where the MT evaporators carry a negative flow.
    double PhiLt = 0.0;

    // Given enthalpies.
    double H3 = 0.0;  //!< gas-cooler outlet
    double h4g = 0.0; //!< gas at the gas-cooler outlet temperature and suction pressure
    double H8 = 0.0;  //!< MT evaporator gas after the suction line
    double H11 = 0.0; //!< receiver vapour
    double H19 = 0.0; //!< LT discharge
    double H21 = 0.0; //!< injected liquid

    // In and out.
    //! Injected liquid over the returning liquid stream it joins.
    double PhiLiqInj = 0.0;
    //! Suction-line heat exchanger effectiveness.
    double EtaT = 0.0;
    //! Receiver liquid: the bubble enthalpy, lowered to the valve outlet when
    //! no flash gas forms.
    double H10 = 0.0;

    // Results.
    double H0 = 0.0;  //!< MT suction
    double H4 = 0.0;  //!< valve inlet after the heat exchanger
    double H13 = 0.0; //!< after liquid injection
    double H20 = 0.0; //!< MT gas mixed with the LT discharge
    double H22 = 0.0; //!< after the bypass gas joins
};

//! Conditions of the second balance (the mass flows at the bypass share).
struct TBoosterMassFlowInputs {
    double hSucMin = 0.0;      //!< J/kg
    double hSucMax = 0.0;      //!< J/kg
    double hDiscMax = 0.0;     //!< J/kg
    double vItSuc = 0.0;       //!< IT suction specific volume, m3/kg
    double h4g = 0.0;          //!< J/kg
    double PhiBypassMin = 1.0; //!< least bypass share of the flash gas
    double hLtEvOut = 0.0;     //!< LT evaporator outlet, J/kg
    double QeLT = 0.0;         //!< W
    double mDotLT = 0.0;       //!< LT compressor flow where above 0, kg/s
    double QeAC = 0.0;         //!< W
    double hAcEvOut = 0.0;     //!< AC evaporator outlet, J/kg
    double QSc = 0.0;          //!< common liquid-line subcooling, W
    double TSucIT = 0.0;       //!< IT rating saturation temperature, °C
    double PDiscIT = 0.0;      //!< IT rating discharge pressure, bar
    double DTshTotIT = 0.0;    //!< IT rating superheat, K
};

} // namespace glacimo
