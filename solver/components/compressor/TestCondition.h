#pragma once
//! Rating and design conditions of compressors and packs: the record, the
//! rating standards with their standard conditions, the preset design
//! conditions and the conversion between the subcritical and the transcritical
//! form of a condition.
//!
//! Units: degrees Celsius and bar, as the selection server and the catalogue
//! data state them. In the subcritical form `Tc` is the condensing temperature
//! (°C) and `DTsc` the subcooling (K); in the transcritical form `Tc` is the
//! gas-cooler pressure (bar) and `DTsc` the gas-cooler outlet temperature (°C).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace glacimo {

//! Rating standard of a condition.
enum TTestConditionType : std::uint8_t {
    tcCustom = 0,
    tcISO = 1,
    tcTRAVEC = 2,
    tcCECOMAF = 3,
    tcARI = 4,
    tcASHRAE = 5,
    tcCOMMERCIAL = 6,
    tcEN12900 = 7,
    tcEN12900hh = 8,
    tcTranscritical = 9,
    tcDIN8928 = 10
};

//! Number of rating standards.
inline constexpr int TestConditionTypeCount = 11;

//! Application of a condition: low, medium or high back pressure.
enum TTestApplication : std::uint8_t { taLBP = 0, taMBP = 1, taHBP = 2 };

//! Value of a field that a condition does not give (superheat or suction gas
//! temperature). Units: K or °C.
inline constexpr double TestConditionNotGiven = -300.0;

//! A rating or design condition; value semantics.
struct TTestCondition {
    //! Display name (the standard's name or a caller's).
    std::string Name;
    TTestConditionType TestConditionType = tcCustom;
    TTestApplication TestApplication = taLBP;
    //! Evaporating temperature; below -273 the condition is not set. Units: °C.
    double Te = 0.0;
    //! Suction superheat; -300 when not given. Units: K.
    double DTsh = 0.0;
    //! Suction gas temperature; -300 when not given. Units: °C.
    double T1 = 0.0;
    //! Condensing temperature (°C) or, transcritical, gas-cooler pressure (bar).
    double Tc = 0.0;
    //! Subcooling (K) or, transcritical, gas-cooler outlet temperature (°C).
    double DTsc = 0.0;
    //! The condition is in transcritical form.
    bool Transcritical = false;
};

//! The three application conditions of one standard.
struct TTestConditionSet {
    std::string Name;
    std::array<TTestCondition, 3> Appl;
};

//! Display names of the standards in the order of TTestConditionType.
using TTestConditionNames = std::array<std::string, TestConditionTypeCount>;

//! A condition from its fields. An empty name becomes the standard's display
//! name; for any standard but `tcCustom` the whole record is replaced by the
//! standard's condition for the application.
TTestCondition MakeTestCondition(const std::string& Name, TTestConditionType TestConditionType,
                                 TTestApplication TestApplication, double Te, double DTsh, double T1, double Tc,
                                 double DTsc, bool Transcritical);

//! Display name of a standard ("EN12900 Household" for `tcEN12900hh`).
const std::string& TestConditionTypeName(TTestConditionType TestConditionType);
//! Fills `Names` with the display names in the order of TTestConditionType.
void GetTestConditionNames(TTestConditionNames& Names);
//! The standard's three conditions, named after the standard.
TTestConditionSet GetTestConditionSet(TTestConditionType TestConditionType);

//! The condition in transcritical form: below 31.06 °C condensing the
//! saturation pressure with an outlet temperature Tc - DTsc; from 31.06 °C the
//! outlet at Tc - 10 (at least 35 °C) and the pressure of a linear law in Te.
void TestConditionToTranscritical(const TTestCondition& Condition, TTestCondition& Result);
//! The condition in subcritical form: condensing 10 K above the gas-cooler
//! outlet temperature, no subcooling.
void TestConditionToSubcritical(const TTestCondition& Condition, TTestCondition& Result);
//! `Design` in the form (subcritical or transcritical) of `Rating`; an unset
//! design (Te below -273) of the same form gives `Rating`. Callers test the
//! result's Te against -273 to detect an unset condition.
void AdaptTestCondition(const TTestCondition& Rating, const TTestCondition& Design, TTestCondition& Result);

//! Design condition MBP: Te -10 °C, DTsh 10 K, Tc 40 °C.
TTestCondition DefaultTestCondition();
//! Design condition LBP: Te -35 °C, DTsh 10 K, Tc 40 °C.
TTestCondition DefaultTestConditionLT();
//! Low stage of a booster: Te -35 °C, DTsh 10 K, Tc -10 °C.
TTestCondition DefaultTestConditionBoosterLT();
//! Transcritical MBP: Te -10 °C, DTsh 10 K, 95 bar, outlet 37 °C.
TTestCondition DefaultTestConditionTranscritical();
//! Parallel compression: Te -4 °C, DTsh 0 K, 95 bar, outlet 37 °C.
TTestCondition DefaultTestConditionParallel();

//! Saturation pressure of R744 below its critical temperature, a rational
//! fit. Units: T in °C, result in bar.
double SaturationPressureCO2(double T_C);
//! c[n] x^n + ... + c[0] by Horner's scheme; `c` holds the n + 1
//! coefficients c0..cn.
double Horner(int n, double x, const double* c);

//! Appends nine lines "<Prefix>.Name = ...", ".TestConditionType = ", ...,
//! ".TestTrans = -1|0" describing `Condition`.
void WriteTestConditionToDebug(const TTestCondition& Condition, const std::string& Prefix,
                               std::vector<std::string>& Lines);

} // namespace glacimo
