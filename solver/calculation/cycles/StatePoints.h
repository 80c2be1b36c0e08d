#pragma once
//! Numbers of the state points each cycle family fills: entry n of a
//! `TStatePoints` array (or of the two-stage cycles' 37-point arrays) is point
//! n. The numbers are those the results and the system diagram show, so they
//! never change; the names say where in the plant each point lies.
//!
//! A file uses one family through an alias, e.g.
//! `namespace sp = state_points::booster;` and then `FH[sp::GasCoolerOut]`.

#include <cstddef>

namespace glacimo::state_points {

//! The single-stage cycles (subcritical, transcritical, hot-gas bypass,
//! vapour injection and the simplified full-load cycle).
namespace single_stage {
enum TPoint : std::size_t {
    Suction = 0,           //!< compressor inlet, after suction line and heat exchanger
    Discharge = 1,         //!< compressor outlet
    CondenserIn = 2,       //!< condenser or gas-cooler inlet
    CondenserOut = 3,      //!< condenser or gas-cooler outlet
    LiquidAfterHx = 4,     //!< liquid after the suction-gas heat exchanger
    LiquidLine = 5,        //!< liquid before the expansion valve, after the liquid line
    EvapIn = 6,            //!< evaporator inlet, after expansion
    EvapOut = 7,           //!< evaporator outlet
    SuctionLine = 8,       //!< after the non-useful superheat of the suction line
    AfterHeatRecovery = 9, //!< discharge gas after heat recovery
};
} // namespace single_stage

//! The medium-temperature cycle of the transcritical booster with gas bypass.
namespace booster {
enum TPoint : std::size_t {
    Suction = 0,               //!< MT compressor suction, after the suction-line heat exchanger
    Discharge = 1,             //!< MT compressor discharge
    DischargeLine = 2,         //!< MT discharge line
    GasCoolerOut = 3,          //!< gas-cooler outlet
    ValveIn = 4,               //!< high-pressure valve inlet, after the suction-line heat exchanger
    LiquidLine = 5,            //!< liquid line at receiver pressure
    MtEvapIn = 6,              //!< MT evaporator inlet
    MtEvapOut = 7,             //!< MT evaporator outlet
    MtSuctionLine = 8,         //!< MT gas after the non-useful superheat
    ReceiverIn = 9,            //!< receiver inlet, after the high-pressure valve
    ReceiverLiquid = 10,       //!< receiver liquid
    ReceiverVapour = 11,       //!< receiver vapour
    BypassOut = 12,            //!< bypass-valve outlet
    AfterLiquidInjection = 13, //!< MT suction after liquid injection
    ItDischarge = 14,          //!< IT compressor discharge
    MixedDischarge = 15,       //!< MT and IT discharge mixed (heat-recovery inlet)
    GasCoolerIn = 16,          //!< heat-recovery outlet, gas-cooler inlet
    SubcooledLiquid = 17,      //!< liquid after the common liquid-line subcooling
    LtLiquid = 18,             //!< liquid to the LT system
    LtDischarge = 19,          //!< LT discharge entering the MT suction
    MtWithLt = 20,             //!< MT suction gas mixed with the LT discharge
    LiquidInjection = 21,      //!< liquid injected into the MT suction
    SuctionMixed = 22,         //!< MT suction after the bypass gas joins
    ItSuction = 23,            //!< IT compressor suction
    AcEvapIn = 24,             //!< AC evaporator inlet
    AcEvapOut = 25,            //!< AC evaporator outlet
};
} // namespace booster

//! The two-stage transcritical cycles: the vapour-injection pack and the
//! condensing unit share these 37 points.
namespace two_stage {
enum TPoint : std::size_t {
    Suction = 0,          //!< MT compressor suction
    Discharge = 1,        //!< MT compressor discharge
    DischargeLine = 2,    //!< MT discharge line
    MixedDischarge = 3,   //!< discharge after the IT gas joins (heat-recovery inlet)
    GasCoolerIn = 4,      //!< after heat recovery, gas-cooler inlet
    GasCoolerOut = 5,     //!< gas-cooler outlet
    EconLiquid = 6,       //!< high-pressure liquid after the economiser
    ReceiverIn = 7,       //!< receiver inlet, after the high-pressure valve
    ReceiverLiquid = 8,   //!< receiver liquid
    ReceiverVapour = 9,   //!< receiver vapour
    VapourToSuction = 10, //!< receiver vapour to the MT suction
    LiquidLine = 11,      //!< liquid after the LT suction heat exchanger
    MtEvapIn = 12,        //!< MT evaporator inlet
    MtEvapOut = 13,       //!< MT evaporator outlet
    MtSuctionLine = 14,   //!< MT gas after the added superheat
    LiquidInjection = 15, //!< liquid injected into the MT suction
    EconInjIn = 16,       //!< economiser injection side, after its valve
    EconInjOut = 17,      //!< economiser injection side outlet
    InjectionLine = 18,   //!< injection line to the MT compressors
    FlashInjection = 19,  //!< flash-tank vapour to the injection ports
    AcEvapIn = 20,        //!< AC evaporator inlet
    AcEvapOut = 21,       //!< AC evaporator outlet
    ItSuction = 22,       //!< IT compressor suction
    ItDischarge = 23,     //!< IT compressor discharge
    LtLiquid = 24,        //!< LT liquid line
    LtEvapIn = 25,        //!< LT evaporator inlet
    LtEvapOut = 26,       //!< LT evaporator outlet
    LtSuction = 27,       //!< LT compressor suction, after the LT suction heat exchanger
    LtDischarge = 28,     //!< LT compressor discharge
    LtDischargeLine = 29, //!< LT discharge line
    LtToMtSuction = 30,   //!< LT discharge after the desuperheater, into the MT suction
    LtInjectionIn = 31,   //!< LT injection line: three points that carry no flow
    LtInjectionMid = 32,
    LtInjectionOut = 33,
    LtLiquidInjection = 34, //!< liquid that desuperheats the LT discharge (condensing unit)
    LtSuctionLine = 35,     //!< LT gas after the added superheat
    MtWithLt = 36,          //!< MT evaporator gas mixed with the LT discharge (condensing unit)
};
//! Number of points of the two-stage cycles.
inline constexpr std::size_t PointCount = MtWithLt + 1;
} // namespace two_stage

} // namespace glacimo::state_points
