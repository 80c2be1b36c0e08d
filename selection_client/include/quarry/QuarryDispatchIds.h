#pragma once
//! Dispatch identifiers of the compressor-selection server's members, as its
//! clients (the solver and the desktop program) call them.
//!
//! Numbers count per interface from 0x60020000, so one number names different
//! members on different objects; each object has its own namespace here. The
//! stand-in server keeps its own table, so that the two sides are checked
//! against each other rather than against one shared copy.

#include <comshim/Dispatch.h>

#include <cstdint>

namespace glacimo::quarry {

using comshim::DispId;

//! The server object.
namespace server {
inline constexpr DispId CompressorKind = 0x60020004;
inline constexpr DispId CondUnitKind = 0x60020005;
//! Value passed to the selector's initialisation call.
inline constexpr DispId InitialisationValue = 0x6002000C;
inline constexpr DispId ModeCompressor = 0x60020015;
inline constexpr DispId ModeCondUnit = 0x60020016;
//! Rating mode of vapour-injection compressors with the injection pressure given.
inline constexpr DispId ModeInjectionGiven = 0x60020017;
//! Speed-unit code meaning Hz.
//! The three rating points of a level: LT, MT and IT.
inline constexpr DispId RatingPointLT = 0x6002000F;
inline constexpr DispId RatingPointMT = 0x60020010;
inline constexpr DispId RatingPointIT = 0x60020011;
//! Product type 1; types 2 to 8 follow one number each.
inline constexpr DispId ProductTypeFirst = 0x60020018;
//! Speed-unit code meaning Hz.
inline constexpr DispId SpeedUnitHz = 0x60020020;
inline constexpr DispId DataVersion = 0x60020022;
inline constexpr DispId SchemaVersion = 0x60020023;
inline constexpr DispId LibraryVersion = 0x60020024;
inline constexpr DispId Selector = 0x60020027;
} // namespace server

//! The selector object.
namespace selector {
inline constexpr DispId CurrentCompressor = 0x60020000;
inline constexpr DispId CurrentCondUnit = 0x60020001;
inline constexpr DispId OperatingConditions = 0x60020002;
inline constexpr DispId Language = 0x60020003;
inline constexpr DispId Initialise = 0x60020006;
inline constexpr DispId SelectCompressor = 0x60020007;
inline constexpr DispId SelectCondUnit = 0x60020009;
// Enumerations: each call returns one entry and a status (> 0 an entry,
// < 0 the end).
inline constexpr DispId CategoryStep = 0x6002000B;
inline constexpr DispId PowerSupplyStep = 0x6002000C;
//! The product families of one kind (compressor or condensing unit).
inline constexpr DispId ProductStep = 0x6002000D;
//! The products (variants) of one family.
inline constexpr DispId VariantStep = 0x6002000F;
//! The products (variants) of one family and product type.
inline constexpr DispId VariantOfTypeStep = 0x60020010;
//! Category argument of the variant enumeration.
inline constexpr std::int32_t VariantCategory = 10;
} // namespace selector

//! Members shared by the current compressor and the current condensing unit.
namespace product {
inline constexpr DispId Name = 0x60020001;
inline constexpr DispId Family = 0x60020004;
inline constexpr DispId VapourInjection = 0x60020005;
inline constexpr DispId Transcritical = 0x60020006;
inline constexpr DispId VariableSpeed = 0x60020007;
inline constexpr DispId VariableLoad = 0x60020008;
} // namespace product

//! The current compressor.
namespace compressor {
inline constexpr DispId Status = 0x60020009;
inline constexpr DispId ResultsValid = 0x6002000A;
inline constexpr DispId Results = 0x6002000B;
inline constexpr DispId SpeedRange = 0x6002000C;
inline constexpr DispId TechDataStep = 0x6002000D;
inline constexpr DispId Envelopes = 0x60020010;
//! Maximum injection pressure at the current conditions, bar.
inline constexpr DispId MaxInjectionPressure = 0x60020014;
} // namespace compressor

//! The current condensing unit.
namespace condunit {
inline constexpr DispId Status = 0x6002000C;
inline constexpr DispId ResultsValid = 0x6002000D;
inline constexpr DispId Results = 0x6002000E;
inline constexpr DispId TechDataStep = 0x60020010;
inline constexpr DispId Envelopes = 0x60020013;
inline constexpr DispId Tandem = 0x60020016;
} // namespace condunit

//! A compressor's speed range.
namespace speedrange {
inline constexpr DispId Minimum = 0x60020000;
inline constexpr DispId Maximum = 0x60020001;
inline constexpr DispId UnitCode = 0x60020002;
} // namespace speedrange

//! Members shared by compressor and condensing-unit results.
namespace results {
inline constexpr DispId Capacity_kW = 0x60020000;
} // namespace results

//! Compressor results, in the server's units.
namespace compresults {
inline constexpr DispId Power_kW = 0x60020001;
inline constexpr DispId Current_A = 0x60020002;
inline constexpr DispId SuctionMassFlow_gs = 0x60020003;
inline constexpr DispId HeatRejection_kW = 0x60020004;
inline constexpr DispId Displacement_m3h = 0x60020006;
inline constexpr DispId InjectionMassFlow_gs = 0x60020009;
inline constexpr DispId IntermediateTemperature_C = 0x6002000A;
inline constexpr DispId IntermediatePressure_bar = 0x6002000B;
} // namespace compresults

//! Condensing-unit results, in the server's units.
namespace curesults {
inline constexpr DispId TotalPower_kW = 0x60020001;
inline constexpr DispId Current_A = 0x60020002;
inline constexpr DispId MassFlow_gs = 0x60020003;
inline constexpr DispId Capacity_kW = 0x60020004;
inline constexpr DispId InjectionMassFlow_gs = 0x60020009;
inline constexpr DispId InjectionTemperature_C = 0x6002000A;
inline constexpr DispId InjectionPressure_bar = 0x6002000B;
inline constexpr DispId DischargeTemperature_C = 0x6002000E;
inline constexpr DispId LiquidMassFlow_gs = 0x6002000F;
inline constexpr DispId OutletTemperature_C = 0x60020010;
inline constexpr DispId DischargePressure_bar = 0x60020011;
inline constexpr DispId FanPower_W = 0x60020012;
inline constexpr DispId FanSpeed = 0x60020013;
inline constexpr DispId CondenserOutletTemperature_C = 0x60020015;
inline constexpr DispId ThirdMassFlow_gs = 0x60020016;
} // namespace curesults

//! The operating conditions, in the server's units.
namespace conditions {
inline constexpr DispId EvaporatingTemperature_C = 0x60020000;
inline constexpr DispId SuctionPressure_bar = 0x60020002;
inline constexpr DispId SuctionByTemperature = 0x60020004;
inline constexpr DispId CondensingTemperature_C = 0x60020006;
inline constexpr DispId DischargePressure_bar = 0x60020008;
inline constexpr DispId DischargeByTemperature = 0x6002000A;
//! A second superheat field that the server stores but does not rate with.
inline constexpr DispId SecondSuperheat_K = 0x6002000C;
//! The suction superheat the server rates with; the client adjusts it when
//! the server refuses one.
inline constexpr DispId SuctionSuperheat_K = 0x6002000E;
inline constexpr DispId Flag10 = 0x60020010;
//! A temperature field that the server stores but does not rate with; its
//! standard conditions hold the evaporating temperature there.
inline constexpr DispId SecondEvaporatingTemperature_C = 0x60020012;
inline constexpr DispId Subcooling_K = 0x60020014;
inline constexpr DispId GasCoolerOutletTemperature_C = 0x60020016;
inline constexpr DispId Flag18 = 0x60020018;
inline constexpr DispId AmbientTemperature_C = 0x6002001A;
inline constexpr DispId Flag1C = 0x6002001C;
inline constexpr DispId Speed_Hz = 0x6002001E;
inline constexpr DispId CapacityStep_percent = 0x60020020;
inline constexpr DispId Flag22 = 0x60020022;
inline constexpr DispId RatingMode = 0x60020024;
inline constexpr DispId InjectionSuperheat_K = 0x60020026;
inline constexpr DispId InjectionPressure_bar = 0x6002002A;
inline constexpr DispId InjectionFlag2C = 0x6002002C;
//! Method: loads the standard rating conditions of a standard.
inline constexpr DispId LoadStandard = 0x6002002E;
inline constexpr DispId TandemOperation = 0x60020030;
inline constexpr DispId IntermediatePressure_bar = 0x60020032;
} // namespace conditions

} // namespace glacimo::quarry
