//! Per-thread calculation constants.

#include "base/CurrentConstants.h"

#include "base/SolverErrors.h"
#include "base/StandardComponentDefaults.h"

#include <string>

namespace glacimo {
namespace {

constexpr std::array<double, CurrentConstantCount> kDefaults = {
    3.0,    // ccDriveLossPercent, %
    70.0,   // ccDriveMaxFreq, Hz
    30.0,   // ccDriveMinFreq, Hz
    0.92,   // ccReserved3
    353.15, // ccTcMax, K (80 °C)
    283.15, // ccTcMin, K (10 °C)
    12e6,   // ccPgcMax, Pa (120 bar)
    5e6,    // ccPgcMin, Pa (50 bar)
    2.0,    // ccRatingDTsc, K
    298.15, // ccRatingTc, K (25 °C)
    283.15, // ccTeMax, K (10 °C)
    223.15, // ccTeMin, K (-50 °C)
    3.0,    // ccEvapFanDriveLossPct, %
    0.15,   // ccReserved13
    0.8,    // ccEvapCapSpeedExponent
    2.8,    // ccReserved15
    258.15, // ccReserved16, K
    243.15, // ccTeStdLT, K (-30 °C)
    263.15, // ccTeStdMT, K (-10 °C)
    303.15, // ccTcStdLT, K (30 °C)
    303.15, // ccTcStdMT, K (30 °C)
    7e6,    // ccPgcStdLT, Pa (70 bar)
    7e6,    // ccPgcStdMT, Pa (70 bar)
    6e6,    // ccPMaxReceiver, Pa (60 bar)
};

constexpr const char* kNames[CurrentConstantCount] = {
    "ccDriveLossPercent",
    "ccDriveMaxFreq",
    "ccDriveMinFreq",
    "ccReserved3",
    "ccTcMax",
    "ccTcMin",
    "ccPgcMax",
    "ccPgcMin",
    "ccRatingDTsc",
    "ccRatingTc",
    "ccTeMax",
    "ccTeMin",
    "ccEvapFanDriveLossPct",
    "ccReserved13",
    "ccEvapCapSpeedExponent",
    "ccReserved15",
    "ccReserved16",
    "ccTeStdLT",
    "ccTeStdMT",
    "ccTcStdLT",
    "ccTcStdMT",
    "ccPgcStdLT",
    "ccPgcStdMT",
    "ccPMaxReceiver",
};

//! A thread's table begins as all zeros.
thread_local std::array<double, CurrentConstantCount> tConstants{};

void CheckIndex(int index, const char* operation)
{
    if (index < 0 || index >= CurrentConstantCount) {
        throw ESolverError(std::string(operation) + ": constant index " + std::to_string(index) + " outside 0 to 23");
    }
}

//! The thread that loads the library starts with the defaults; every other
//! thread receives them through the exports.
struct TLoadingThreadDefaults {
    TLoadingThreadDefaults()
    {
        ResetCurrentConstants();
        ResetStandardComponentDefaults();
    }
};
const TLoadingThreadDefaults kLoadingThreadDefaults;

} // namespace

const std::array<double, CurrentConstantCount>& CurrentConstantDefaults()
{
    return kDefaults;
}

const char* CurrentConstantName(int index)
{
    CheckIndex(index, "CurrentConstantName");
    return kNames[index];
}

void SetCurrentConstant(int index, double value)
{
    CheckIndex(index, "SetCurrentConstant");
    tConstants[static_cast<std::size_t>(index)] = value;
}

double GetCurrentConstant(int index)
{
    CheckIndex(index, "GetCurrentConstant");
    return tConstants[static_cast<std::size_t>(index)];
}

void ResetCurrentConstants()
{
    tConstants = kDefaults;
}

} // namespace glacimo
