/*
 * Builds rating and design conditions from a table of standards or from presets, and converts them
 * between the subcritical and the transcritical form. GetTestConditionSet turns table rows into
 * records, and MakeTestCondition uses it to override a caller's values for a named standard.
 * AdaptTestCondition picks a condition and calls one of the two converters when the forms differ.
 * Tc and DTsc change meaning and unit with the Transcritical flag, so the three must be changed
 * together.
 */
#include "components/compressor/TestCondition.h"

#include "base/NumberText.h"

#include <cmath>
#include <cstdio>

namespace glacimo {

namespace {

// Marks an empty field in the table; at -300 it lies below absolute zero in °C, so it cannot be
// mistaken for a real temperature.
constexpr double NG = TestConditionNotGiven;

//! One row of the standards table.
struct TStandardRow {
    // Each row gives the suction state once, either as superheat DTsh or as gas temperature T1,
    // and holds NG in the other.
    double Te, DTsh, T1, Tc, DTsc;
    bool Transcritical;
};

//! The standard conditions by standard and application (LBP, MBP, HBP). Units:
//! Te, T1 and subcritical Tc in °C, DTsh and subcritical DTsc in K; the
//! transcritical rows give Tc in bar and DTsc as the outlet temperature in °C.
constexpr TStandardRow StandardRows[TestConditionTypeCount][3] = {
    // tcCustom
    {{-35, NG, 20, 40, 0, false}, {-10, NG, 20, 45, 0, false}, {5, 10, NG, 50, 0, false}},
    // tcISO
    {{-35, 10, NG, 40, 0, false}, {-10, 10, NG, 45, 0, false}, {5, 10, NG, 50, 0, false}},
    // tcTRAVEC
    {{-35, 10, NG, 40, 0, false}, {-10, 10, NG, 45, 0, false}, {5, 10, NG, 50, 0, false}},
    // tcCECOMAF
    {{-25, NG, 32, 55, 0, false}, {-10, NG, 32, 55, 0, false}, {5, NG, 32, 55, 0, false}},
    // tcARI
    {{-31.66666667, NG, 18.33333333, 40.55555556, 0, false},
     {-6.66666667, NG, 18.33333333, 48.88888889, 0, false},
     {7.22222222, 11.111112, NG, 54.44444444, 8.333334, false}},
    // tcASHRAE
    {{-23.33333333, NG, 32.22222222, 54.44444444, 22.222224, false},
     {-6.66666667, NG, 35, 54.44444444, 8.333334, false},
     {7.22222222, NG, 35, 54.44444444, 8.333334, false}},
    // tcCOMMERCIAL
    {{-25, 57, NG, 45, 0, false}, {-10, 10, NG, 45, 0, false}, {5, 27, NG, 45, 0, false}},
    // tcEN12900
    {{-35, NG, 20, 40, 0, false}, {-10, NG, 20, 45, 0, false}, {5, 10, NG, 50, 0, false}},
    // tcEN12900hh
    {{-25, NG, 32, 55, 0, false}, {-25, NG, 32, 55, 0, false}, {-25, NG, 32, 55, 0, false}},
    // tcTranscritical
    {{-35, 10, NG, 90, 35, true}, {-10, 10, NG, 95, 40, true}, {5, 10, NG, 100, 45, true}},
    // tcDIN8928
    {{-35, NG, 25, 40, 0, false}, {-10, NG, 25, 45, 0, false}, {5, 10, NG, 50, 0, false}},
};

const TTestConditionNames& Names()
{
    // Built on the first call and shared by reference afterwards. Names are looked up by
    // enumerator value, so their order must follow TTestConditionType.
    static const TTestConditionNames names = {"Custom",  "ISO",        "TRAVEC",  "CECOMAF",           "ARI",
                                              "ASHRAE",  "COMMERCIAL", "EN12900", "EN12900 Household", "Transcritical",
                                              "DIN 8928"};
    return names;
}

//! A condition from its fields.
TTestCondition Fill(const std::string& Name, TTestConditionType Type, TTestApplication Application, double Te,
                    double DTsh, double T1, double Tc, double DTsc, bool Transcritical)
{
    TTestCondition c;
    c.Name = Name;
    c.TestConditionType = Type;
    c.TestApplication = Application;
    c.Te = Te;
    c.DTsh = DTsh;
    c.T1 = T1;
    c.Tc = Tc;
    c.DTsc = DTsc;
    c.Transcritical = Transcritical;
    return c;
}

TTestCondition Preset(TTestApplication Application, double Te, double DTsh, double Tc, double DTsc, bool Transcritical)
{
    // Presets state the suction gas by superheat, so T1 is marked as not given.
    return Fill(Names()[tcCustom], tcCustom, Application, Te, DTsh, TestConditionNotGiven, Tc, DTsc, Transcritical);
}

//! Critical temperature of R744 that separates the two conversions. Units: °C.
constexpr double CO2CriticalTemperature_C = 31.06;

} // namespace

const std::string& TestConditionTypeName(TTestConditionType TestConditionType)
{
    const int index = static_cast<int>(TestConditionType);
    // A value outside the enumeration, such as 11, gives the first name, "Custom", instead of
    // reading past the array.
    return Names()[index >= 0 && index < TestConditionTypeCount ? index : 0];
}

void GetTestConditionNames(TTestConditionNames& NamesOut)
{
    NamesOut = Names();
}

TTestConditionSet GetTestConditionSet(TTestConditionType TestConditionType)
{
    TTestConditionSet set;
    // An unknown standard falls back to row 0, and the records then also carry tcCustom as their
    // type. No lower bound is needed because the enumeration is stored unsigned.
    const int type = static_cast<int>(TestConditionType) < TestConditionTypeCount ? TestConditionType : 0;
    set.Name = Names()[type];
    for (int a = 0; a < 3; ++a) {
        const TStandardRow& row = StandardRows[type][a];
        set.Appl[a] = Fill(set.Name, static_cast<TTestConditionType>(type), static_cast<TTestApplication>(a), row.Te,
                           row.DTsh, row.T1, row.Tc, row.DTsc, row.Transcritical);
    }
    return set;
}

TTestCondition MakeTestCondition(const std::string& Name, TTestConditionType TestConditionType,
                                 TTestApplication TestApplication, double Te, double DTsh, double T1, double Tc,
                                 double DTsc, bool Transcritical)
{
    TTestCondition c = Fill(Name.empty() ? TestConditionTypeName(TestConditionType) : Name, TestConditionType,
                            TestApplication, Te, DTsh, T1, Tc, DTsc, Transcritical);
    // For example, tcISO with taMBP yields Te -10, DTsh 10 and Tc 45 under the name "ISO",
    // whatever name and numbers were passed. The range tests protect the table lookup; a condition
    // that fails them keeps the caller's values.
    if (TestConditionType != tcCustom && static_cast<int>(TestConditionType) < TestConditionTypeCount &&
        static_cast<int>(TestApplication) < 3) {
        c = GetTestConditionSet(TestConditionType).Appl[TestApplication];
    }
    return c;
}

void TestConditionToTranscritical(const TTestCondition& Condition, TTestCondition& Result)
{
    Result = Condition;
    double p_bar;
    // Below the critical temperature a saturation pressure exists: Tc 30 with 5 K subcooling
    // becomes about 72.07 bar with an outlet at 25 °C.
    if (Condition.Tc < CO2CriticalTemperature_C) {
        p_bar = SaturationPressureCO2(Condition.Tc);
        Result.DTsc = Condition.Tc - Condition.DTsc;
    } else {
        // The given subcooling plays no part here. Tc 50 gives an outlet of 40 °C, while Tc 40
        // would give 30 and is raised to 35.
        Result.DTsc = Condition.Tc - 10.0 > 35.0 ? Condition.Tc - 10.0 : 35.0;
        const double Te = Condition.Te;
        // With Te -10 and an outlet of 35 °C this is 2.935 * 35 - 13.15, about 89.6 bar.
        p_bar = (2.778 - 0.0157 * Te) * Result.DTsc + (0.381 * Te - 9.34);
    }
    // Tc is written last because both branches still read it from Condition, which may be the same
    // object as Result.
    Result.Tc = p_bar;
    Result.Transcritical = true;
}

void TestConditionToSubcritical(const TTestCondition& Condition, TTestCondition& Result)
{
    Result = Condition;
    // An outlet of 37 °C gives Tc 47, and the gas-cooler pressure is dropped. This reverses the 10
    // K step of the other conversion wherever its 35 °C floor did not apply. DTsc must be read
    // before it is cleared below.
    Result.Tc = Condition.DTsc + 10.0;
    Result.DTsc = 0.0;
    Result.Transcritical = false;
}

void AdaptTestCondition(const TTestCondition& Rating, const TTestCondition& Design, TTestCondition& Result)
{
    // Result must be a separate object from Rating, since it is overwritten before Rating's form
    // is read.
    Result = Design.Te >= -273.0 ? Design : Rating;
    // The converters start again from Design, replacing the choice made above. They leave Te
    // alone, so an unset design of the other form still comes out with Te below -273.
    if (Rating.Transcritical && !Design.Transcritical) {
        TestConditionToTranscritical(Design, Result);
    } else if (!Rating.Transcritical && Design.Transcritical) {
        TestConditionToSubcritical(Design, Result);
    }
}

TTestCondition DefaultTestCondition()
{
    return Preset(taMBP, -10, 10, 40, 0, false);
}
TTestCondition DefaultTestConditionLT()
{
    return Preset(taLBP, -35, 10, 40, 0, false);
}
TTestCondition DefaultTestConditionBoosterLT()
{
    return Preset(taLBP, -35, 10, -10, 0, false);
}
TTestCondition DefaultTestConditionTranscritical()
{
    return Preset(taMBP, -10, 10, 95, 37, true);
}
TTestCondition DefaultTestConditionParallel()
{
    // The superheat of 0 is a given value, meaning saturated suction gas, unlike the -300 of a
    // missing one.
    return Preset(taMBP, -4, 0, 95, 37, true);
}

double Horner(int n, double x, const double* c)
{
    // Starts at the highest coefficient, so n must be at least 0 and c must hold n + 1 values.
    // With c = {1, 2, 3} and x = 2 the steps are 3, then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17.
    double r = c[n];
    for (int i = n - 1; i >= 0; --i) {
        r = r * x + c[i];
    }
    return r;
}

double SaturationPressureCO2(double T_C)
{
    // Rational fit of the R744 saturation pressure, -56 °C to the critical
    // point: 34.857 bar at 0 °C, 12.048 bar at -35 °C, 72.065 bar at 30 °C.
    static constexpr double a[5] = {34.85674590618196, -0.4588087049570521, -0.0011545945676778562,
                                    0.00015565672055943154, 9.555762000246282e-07};
    static constexpr double b[5] = {-0.03959049394111938, 0.0007554512687649676, -6.470429895692765e-06,
                                    4.6010903930102e-08, -3.058663609038159e-10};
    // The denominator's constant term is fixed at 1, so b holds the coefficients of T to T^5, and
    // at 0 °C the result is a[0] itself.
    return Horner(4, T_C, a) / (1.0 + T_C * Horner(4, T_C, b));
}

void WriteTestConditionToDebug(const TTestCondition& Condition, const std::string& Prefix,
                               std::vector<std::string>& Lines)
{
    Lines.push_back(Prefix + ".Name = " + Condition.Name);
    // Standard and application are written as their enumerator numbers: tcEN12900 for taHBP reads
    // 7 and 2.
    Lines.push_back(Prefix + ".TestConditionType = " + std::to_string(static_cast<int>(Condition.TestConditionType)));
    Lines.push_back(Prefix + ".TestApplication = " + std::to_string(static_cast<int>(Condition.TestApplication)));
    Lines.push_back(Prefix + ".TestTe = " + FixedTwo(Condition.Te));
    Lines.push_back(Prefix + ".TestDTsh = " + FixedTwo(Condition.DTsh));
    Lines.push_back(Prefix + ".TestT1 = " + FixedTwo(Condition.T1));
    Lines.push_back(Prefix + ".TestTc = " + FixedTwo(Condition.Tc));
    Lines.push_back(Prefix + ".TestDTsc = " + FixedTwo(Condition.DTsc));
    Lines.push_back(Prefix + ".TestTrans = " + std::string(Condition.Transcritical ? "-1" : "0"));
}

} // namespace glacimo
