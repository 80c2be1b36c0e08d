#pragma once
//! Records of the selection-server client's product cache: power supplies,
//! product variants and full-load ratings of vapour-injection compressors.

#include "base/CompressorTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace glacimo {

//! One power supply of the selection server.
struct TDunmerePowerSupply {
    TFrequency Frequency = f50;
    std::int32_t Phases = 0;
    //! Nominal voltage. Units: V.
    double nominalVoltage = 0.0;
};

//! The server's power supplies; position = the server's 1-based index minus 1.
using TDunmerePowerSupplies = std::vector<TDunmerePowerSupply>;

//! Longest product, refrigerant or family name the cache keeps, in characters.
inline constexpr std::size_t DunmereNameLength = 40;

//! `text` (UTF-8) cut after DunmereNameLength characters, never inside a
//! multi-byte character.
std::string DunmereFixedName(const std::string& text);

//! One product variant of the selection server (a product under one power
//! supply), as the client caches it. Copied by value.
struct TDunmereCompressorOrCondUnit {
    TDunmerePowerSupply PowerSupply;
    //! The variant's product id, the cache key.
    std::int32_t ProdId = 0;
    //! Name on the server, at most DunmereNameLength characters.
    std::string Name;
    //! Always "R744".
    std::string RefrigName;
    //! Name under which the catalogue enumeration listed the product.
    std::string FamName;
    bool IsEvi = false;
    bool IsTranscritical = false;
    //! Capacity is set as an integer percentage.
    bool IsVariableLoad = false;
    //! Capacity is set as a speed.
    bool IsVariableSpeed = false;
    bool IsCondensingUnit = false;
    //! Condensing units only: the unit has tandem compressors.
    bool IsTandemCompressor = false;
    //! Maximum operating current. Units: A.
    double MaxOpCurrent = 0.0;
    //! Maximum theoretical displacement. Units: m3/s.
    double MaxTheoreticalDisplacement = 0.0;
    //! Lowest speed. Units: Hz.
    double MinSpeedHz = 0.0;
    //! Highest speed. Units: Hz.
    double MaxSpeedHz = 0.0;
};

//! A full-load rating of a vapour-injection compressor, as the rating cache
//! keeps it.
struct TDunmereEviCompressorRating {
    //! Power input. Units: W.
    double W = 0.0;
    //! Heat rejection. Units: W.
    double Qc = 0.0;
    //! Current. Units: A.
    double ICur = 0.0;
    //! Speed. Units: Hz.
    double Speed = 0.0;
    //! Displacement. Units: m3/s.
    double VDisp = 0.0;
    //! Suction mass flow. Units: kg/s.
    double mDotSuc = 0.0;
    //! Injection mass flow. Units: kg/s.
    double mDotInj = 0.0;
    //! Suction superheat at which the rating was made. Units: K.
    double DTsh = 0.0;
    //! Intermediate temperature. Units: K.
    double TintermK = 0.0;
    //! Intermediate pressure. Units: Pa.
    double PintermPa = 0.0;
};

} // namespace glacimo
