#pragma once
//! The 24 calculation constants of the calling thread: design limits, drive
//! settings and nominal rating points. Units: SI (K, Pa, Hz) or as stated.
//!
//! Every thread has its own table, all zeros until it is reset. The thread that
//! loads the library gets the defaults at load time; the export that hands the
//! constants out resets them, and the calculation export stores the caller's.

#include <array>

namespace glacimo {

//! Index of a calculation constant.
enum TCurrentConstant : int {
    ccDriveLossPercent = 0,      //!< external drive loss, %
    ccDriveMaxFreq = 1,          //!< highest drive frequency, Hz
    ccDriveMinFreq = 2,          //!< lowest drive frequency, Hz
    ccReserved3 = 3,             //!< carried, not read
    ccTcMax = 4,                 //!< highest condensing temperature, K
    ccTcMin = 5,                 //!< lowest condensing temperature, K
    ccPgcMax = 6,                //!< highest gas-cooler pressure, Pa
    ccPgcMin = 7,                //!< lowest gas-cooler pressure, Pa
    ccRatingDTsc = 8,            //!< subcooling of the pack's nominal rating, K
    ccRatingTc = 9,              //!< condensing temperature of that rating, K
    ccTeMax = 10,                //!< highest evaporating temperature, K
    ccTeMin = 11,                //!< lowest evaporating temperature, K
    ccEvapFanDriveLossPct = 12,  //!< extra power of speed-controlled evaporator fans, %
    ccReserved13 = 13,           //!< carried, not read
    ccEvapCapSpeedExponent = 14, //!< exponent of evaporator capacity against fan speed
    ccReserved15 = 15,           //!< carried, not read
    ccReserved16 = 16,           //!< carried, not read, K
    ccTeStdLT = 17,              //!< standard LT evaporating temperature, K
    ccTeStdMT = 18,              //!< standard MT evaporating temperature, K
    ccTcStdLT = 19,              //!< LT condensing temperature for standard sizing, K
    ccTcStdMT = 20,              //!< MT condensing temperature for standard sizing, K
    ccPgcStdLT = 21,             //!< LT gas-cooler pressure for standard sizing, Pa
    ccPgcStdMT = 22,             //!< MT gas-cooler pressure for standard sizing, Pa
    ccPMaxReceiver = 23,         //!< highest receiver pressure, Pa
};

//! Number of calculation constants.
inline constexpr int CurrentConstantCount = 24;

//! The default of every constant, by index.
const std::array<double, CurrentConstantCount>& CurrentConstantDefaults();
//! Name of the constant at `index` ("ccTcMax"); raises ESolverError outside 0 to 23.
const char* CurrentConstantName(int index);

//! Stores `value` at `index` of the calling thread's table; raises ESolverError
//! for an index outside 0 to 23.
void SetCurrentConstant(int index, double value);
//! Value at `index` of the calling thread's table; raises ESolverError for an
//! index outside 0 to 23.
double GetCurrentConstant(int index);
//! Stores the 24 defaults in the calling thread's table.
void ResetCurrentConstants();

} // namespace glacimo
