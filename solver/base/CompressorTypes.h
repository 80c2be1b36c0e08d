#pragma once
//! Enumerations of compressors and their combinations, the calculation
//! warnings, and the capacity arrays of a pack's compressors.

#include "base/EnumSet.h"

#include <cstdint>
#include <string>
#include <vector>

namespace glacimo {

//! Mains frequency.
enum TFrequency : std::uint8_t { f50 = 0, f60 = 1 };

//! Compressor construction.
enum TCompressorType : std::uint8_t {
    ctReciprocating = 0,
    ctScroll = 1,
    ctScrew = 2,
    ctCentrifugal = 3,
    ctRollingPiston = 4
};

//! Motor arrangement of a compressor.
enum TMotorConfiguration : std::uint8_t { mcHermetic = 0, mcSemiHermetic = 1, mcOpen = 2 };

//! Correlation of a compressor's efficiencies.
enum TEfficiencyCorrelation : std::uint8_t { ecDefault = 0, ecConstant = 1, ecRecip = 2, ecScroll = 3 };

//! How the compressors of a pack are switched: in sequence or mixed.
enum TkemCombinationType : std::uint8_t { ctSequential = 0, ctMix = 1 };

//! Warnings of a pack or system calculation.
enum TWarning : std::uint8_t {
    wCapTooLow = 0,
    wTcNotFound = 1,
    wTeNotFound = 2,
    wFlashGas = 3,
    wEtaTCorrected = 4,
    wOutOfEnvelope = 5,
    wSuperheatTooLow = 6,
    wPackOnOff = 7,
    wInjPressureLimited = 8,
    wResultsAccuracy = 9,
    wFlashTankPressureLimited = 10,
    wTDiscTooHigh = 11,
    wFixedCapNotRespected = 12,
    wParallelCap = 13,
    wParallelOutOfenvelope = 14,
    wItPackOnOff = 15,
    wLtResultsAccuracy = 16,
    wItResultsAccuracy = 17,
    wLtFixedCapNotRespected = 18,
    wLtCapTooLow = 19,
    wLtTDiscTooHigh = 20
};

//! A set of warnings; warning n is bit n of its mask.
using TWarnings = EnumSet<TWarning>;

//! Capacity steps of one compressor. Units: percent.
using TkemCompressorCaps = std::vector<double>;
//! Capacity steps of every compressor of a pack.
using TkemPossibleCaps = std::vector<TkemCompressorCaps>;
//! One capacity step or speed per compressor.
using TkemCapCombination = std::vector<double>;
//! Index of the chosen step per compressor.
using TkemCapCombinationIdx = std::vector<int>;
//! A list of capacity combinations.
using TkemCapCombinations = std::vector<TkemCapCombination>;

//! "60Hz" for `f60`, otherwise "50Hz".
std::string FrequencyText(TFrequency F);
//! 60 for `f60`, otherwise 50. Units: Hz.
int FrequencyHz(TFrequency F);

} // namespace glacimo
