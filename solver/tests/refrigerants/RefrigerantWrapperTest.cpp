// The refrigerant wrapper: selection by number, alias, formula, name and index;
// failures reported as NotDefValue; unit conversion; name lists and filters.

#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace glacimo {
namespace {

TEST(RefrigerantWrapperEmpty, AnswersNotDefined)
{
    const TRefrigerantWrapper wrapper;
    EXPECT_TRUE(wrapper.Error());
    EXPECT_EQ(wrapper.RNumber(), "N/A");
    EXPECT_EQ(wrapper.Formula(), "N/A");
    EXPECT_EQ(wrapper.FullName(), "N/A");
    EXPECT_EQ(wrapper.RefTer(), "N/A");
    EXPECT_EQ(wrapper.InternalNumber(), -32768);
    EXPECT_EQ(wrapper.NumComponents(), -32768);
    EXPECT_EQ(wrapper.NumRefrig(), 63);
    EXPECT_TRUE(wrapper.Category().Empty());
    EXPECT_FALSE(wrapper.SupportLiq());
    EXPECT_TRUE(wrapper.CheckVals());
    for (const double value :
         {wrapper.PDewT(273.15), wrapper.TDewP(3e6, -1), wrapper.HTV(300, 0.01, 1), wrapper.VTP(300, 1e6, 1, -1),
          wrapper.TCK(), wrapper.PCK(), wrapper.PMax(), wrapper.PMin(), wrapper.RMOL(), wrapper.HRef(), wrapper.HCK(),
          wrapper.GetGasCoolerPseudoTc(1e7)}) {
        EXPECT_EQ(value, -1.1e38);
    }
    double T = 1.0;
    double V = 2.0;
    wrapper.TVHP(4e5, 5e6, T, V, 1, -1, -1);
    EXPECT_EQ(T, -1.1e38);
    EXPECT_EQ(V, -1.1e38);
    // Records are left as the caller passed them.
    THSReferenceInfo info;
    info.H = 12.0;
    wrapper.HSReferenceInfo(info);
    EXPECT_EQ(info.H, 12.0);
}

class RefrigerantWrapperSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        wrapper.SetOnRNumberChange([this](TRefrigerantWrapper&) { ++changes; });
    }
    TRefrigerantWrapper wrapper;
    int changes = 0;
};

TEST_F(RefrigerantWrapperSelection, LowerCaseNumberSelectsR744Once)
{
    wrapper.SetRNumber("r744");
    EXPECT_FALSE(wrapper.Error());
    EXPECT_EQ(wrapper.InternalNumber(), 11);
    EXPECT_EQ(wrapper.RNumber(), "R744");
    EXPECT_EQ(wrapper.FullName(), "R744, CO2, Carbon dioxide");
    EXPECT_EQ(changes, 1);

    wrapper.SetRNumber("R744");
    EXPECT_FALSE(wrapper.Error());
    EXPECT_FALSE(wrapper.RNumError());
    EXPECT_EQ(changes, 1); // same refrigerant: not created again
}

TEST_F(RefrigerantWrapperSelection, UnknownNumberKeepsSelection)
{
    wrapper.SetRNumber("R744");
    wrapper.SetRNumber("R9999");
    EXPECT_TRUE(wrapper.Error());
    EXPECT_TRUE(wrapper.RNumError());
    EXPECT_EQ(wrapper.TriedRNum(), "R9999");
    EXPECT_EQ(wrapper.InternalNumber(), 11);
    EXPECT_NEAR(wrapper.PDewT(273.15), 3485670.0, 1.0);

    // A later success clears Error but not the record of the miss.
    wrapper.SetRNumber("R290");
    EXPECT_FALSE(wrapper.Error());
    EXPECT_TRUE(wrapper.RNumError());
    EXPECT_EQ(wrapper.TriedRNum(), "R9999");
}

TEST_F(RefrigerantWrapperSelection, InternalNumberOutsideOrCurrentIsAnError)
{
    wrapper.SetInternalNumber(11);
    EXPECT_FALSE(wrapper.Error());
    EXPECT_EQ(changes, 1);
    for (const int index : {0, 64, 11, -5}) {
        SCOPED_TRACE(index);
        wrapper.SetInternalNumber(index);
        EXPECT_TRUE(wrapper.Error());
        EXPECT_EQ(wrapper.InternalNumber(), 11);
    }
    EXPECT_EQ(changes, 1);
    wrapper.SetInternalNumber(63);
    EXPECT_FALSE(wrapper.Error());
    EXPECT_EQ(wrapper.RNumber(), "R515B");
}

struct LookupCase {
    const char* Name;
    int Kind;  // 1 number, 2 formula, 3 chemical name, 4 full name
    int Index; // 0: not found
};

TEST_F(RefrigerantWrapperSelection, LookupByNumberAliasFormulaAndName)
{
    const LookupCase cases[] = {
        {"r507", 1, 36},
        {"R507A", 1, 36},
        {"R1233zd", 1, 59},
        {"r1233zde", 1, 59},
        {"R1233ZD(E)", 1, 59},
        {"R1234ze", 1, 53},
        {"R1234ZEE", 1, 53},
        {"cas_554_12_1", 1, 47},
        {"Rc318", 1, 35},
        {"R410", 1, 0},
        {"co2", 2, 11},
        {"R32/125 (45/55", 2, 22},
        {"carbon DIOXIDE", 3, 11},
        {"r744, co2, carbon dioxide", 4, 11},
        {"R744,CO2,Carbon dioxide", 4, 0},
        // The table keeps 40 characters of a chemical name: the whole name
        // of R448A (123 characters) is not found, its first 40 are.
        {"Difluoromethane, Pentafluoroethane, 2,3,3,3-Tetrafluoropropene, "
         "1,1,1,2-Tetrafluoroethane, Trans-1,3,3,3-Tetrafluoropropene",
         3, 0},
        {"Difluoromethane, Pentafluoroethane, 2,3,", 3, 54},
        {"R32/125/1234yf/134a/R1234ze(E) (26/26/20", 2, 54},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TRefrigerantWrapper w;
        switch (c.Kind) {
        case 1: w.SetRNumber(c.Name); break;
        case 2: w.SetFormula(c.Name); break;
        case 3: w.SetChemicalName(c.Name); break;
        default: w.SetFullName(c.Name); break;
        }
        EXPECT_EQ(w.Error(), c.Index == 0);
        EXPECT_EQ(w.InternalNumber(), c.Index == 0 ? NotDefInt : c.Index);
        // Only the number lookup records a miss.
        EXPECT_EQ(w.RNumError(), c.Index == 0 && c.Kind == 1);
    }
}

TEST_F(RefrigerantWrapperSelection, IsSelectedRNumberIncludesAliasesCaseSensitively)
{
    EXPECT_TRUE(wrapper.IsSelectedRNumber("N/A"));
    EXPECT_FALSE(wrapper.IsSelectedRNumber("R744"));
    wrapper.SetRNumber("r507");
    EXPECT_TRUE(wrapper.IsSelectedRNumber("R507A"));
    EXPECT_TRUE(wrapper.IsSelectedRNumber("R507"));
    EXPECT_FALSE(wrapper.IsSelectedRNumber("r507"));
    EXPECT_FALSE(wrapper.IsSelectedRNumber("r507a"));
}

TEST(RefrigerantWrapperProperties, R744InCelsiusAndBar)
{
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber("R744");
    wrapper.SetTemperatureUnit(TTemperatureUnit::tuC);
    wrapper.SetPressureUnit(TPressureUnit::puBar);
    wrapper.SetEnthalpyUnit(TEnthalpyUnit::euKJKg);
    wrapper.SetEntropyUnit(TEntropyUnit::euKJKgK);
    wrapper.SetVolumeUnit(TVolumeUnit::vuLKg);

    EXPECT_NEAR(wrapper.TDewP(34.85, -1), 0.0, 0.02);
    // Guesses stay SI: 0 °C is given as 273.15.
    EXPECT_NEAR(wrapper.TDewP(34.85, 273.15), 0.0, 0.02);
    EXPECT_NEAR(wrapper.PDewT(0.0), 34.8567, 1e-4);
    EXPECT_NEAR(wrapper.HBubT(0.0, -1), 200.0, 0.01);
    EXPECT_NEAR(wrapper.SBubT(0.0, -1), 1.0, 1e-4);
    EXPECT_NEAR(wrapper.HDewT(0.0, -1), 431.054, 0.01);
    EXPECT_NEAR(wrapper.VDewT(0.0, -1), 1000.0 / 97.4745, 1e-3);
    EXPECT_NEAR(wrapper.TCK(), 304.21 - 273.15, 1e-9);
    EXPECT_NEAR(wrapper.PCK(), 73.834, 1e-9);
    EXPECT_EQ(wrapper.RMOL(), 44.01);
    // A derivative takes the unit of its numerator only: bar per kelvin.
    EXPECT_NEAR(wrapper.DPDewDT(0.0), 0.9212, 1e-4);

    // The gas-cooler functions are always SI.
    EXPECT_NEAR(wrapper.GetGasCoolerPseudoTc(1e7), 318.1011, 1e-4);
    EXPECT_NEAR(wrapper.GetGasCoolerPseudoPc(318.1011), 9.9988e6, 1e3);

    // T and v from h and p in the caller's units round-trip.
    double T = 0.0;
    double V = 0.0;
    const double h = wrapper.HTP(40.0, 100.0, 1, -1);
    wrapper.TVHP(h, 100.0, T, V, 1, -1, -1);
    EXPECT_NEAR(T, 40.0, 0.01);
    EXPECT_NEAR(V, wrapper.VTP(40.0, 100.0, 1, -1), 1e-3 * V);
}

TEST(RefrigerantWrapperProperties, FailuresAreNotDefValueInEveryUnit)
{
    TRefrigerantWrapper wrapper;
    // Hydrogen has no saturation functions: its dew pressure is NotDefValue,
    // which converted as a number would read -1.1e33 bar.
    wrapper.SetRNumber("R702");
    wrapper.SetPressureUnit(TPressureUnit::puBar);
    wrapper.SetTemperatureUnit(TTemperatureUnit::tuF);
    EXPECT_EQ(wrapper.PDewT(32.0), NotDefValue);
    EXPECT_EQ(wrapper.TDewP(3.0, -1), NotDefValue);

    wrapper.SetRNumber("R744");
    // Non-convergence inside the model: far outside the equation's range.
    EXPECT_EQ(wrapper.TDewP(1e9, -1), NotDefValue);
    // Arithmetic errors and inputs that are not numbers.
    EXPECT_EQ(wrapper.HTV(300.0, -0.01, 1), NotDefValue);
    EXPECT_EQ(wrapper.PTV(-500.0, 0.01, 1), NotDefValue); // below 0 K (°F in force)
    EXPECT_EQ(wrapper.PDewT(std::nan("")), NotDefValue);
    EXPECT_EQ(wrapper.HTP(std::nan(""), 1e6, 1, -1), NotDefValue);
    // Gas-cooler functions exist only for R744.
    wrapper.SetRNumber("R290");
    EXPECT_EQ(wrapper.GetGasCoolerPseudoTc(1e7), NotDefValue);
    EXPECT_EQ(wrapper.GetGasCoolerPseudoPc(318.0), NotDefValue);
    EXPECT_EQ(wrapper.GetGasCoolerPinch_DTDH_P(1e-4, 1e7), NotDefValue);
}

// States of the plant's region that the inversions do not reach from their
// start values: the model raises (a negative volume or temperature on the
// way) or gives up, and the caller sees NotDefValue in every output.
TEST(RefrigerantWrapperProperties, InversionsThatDoNotConvergeAnswerNotDefValue)
{
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber("R744");
    const struct {
        const char* Name;
        double T;         // K
        double P;         // Pa
        bool fromEntropy; // TVSP, else TVHP
    } liquid[] = {
        {"TVSP, compressed liquid at -55 C, 80 bar", 218.15, 8e6, true},
        {"TVHP, compressed liquid at -35 C, 65 bar", 238.15, 6.5e6, false},
    };
    for (const auto& c : liquid) {
        SCOPED_TRACE(c.Name);
        const double h = wrapper.HTP(c.T, c.P, 0, -1);
        const double s = wrapper.STP(c.T, c.P, 0, -1);
        ASSERT_NE(h, NotDefValue);
        ASSERT_NE(s, NotDefValue);
        double T = 1.0;
        double V = 1.0;
        if (c.fromEntropy) {
            wrapper.TVSP(s, c.P, T, V, 0, -1, -1);
        } else {
            wrapper.TVHP(h, c.P, T, V, 0, -1, -1);
        }
        EXPECT_EQ(T, NotDefValue);
        EXPECT_EQ(V, NotDefValue);
    }
    // Liquid denser than the saturated liquid at the lowest temperature: the
    // start temperature from the bubble line does not exist.
    const double vDense = wrapper.VTP(218.15, 3.5e6, 0, -1);
    ASSERT_NE(vDense, NotDefValue);
    EXPECT_EQ(wrapper.TVP(vDense, 3.5e6, 0, -1), NotDefValue);
    // Vapour at -25 C and 5 bar from the start pressure 0.9 PCK: the
    // enthalpy is met again near 6500 bar, far above the model's range.
    EXPECT_EQ(wrapper.PHT(wrapper.HTP(248.15, 5e5, 1, -1), 248.15, 1, -1), NotDefValue);
}

TEST(RefrigerantWrapperProperties, NormalBoilingPointReferenceLeavesOffsetsAtZero)
{
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber("R744");
    const double hDefault = wrapper.HBubT(273.15, -1);
    const double sDefault = wrapper.SBubT(273.15, -1);

    THSReferenceInfo info;
    info.HSReference = THSReference::hsNBP;
    wrapper.SetHSReferenceInfo(info);
    EXPECT_EQ(wrapper.HBubT(273.15, -1), hDefault);
    EXPECT_EQ(wrapper.SBubT(273.15, -1), sDefault);
    THSReferenceInfo read;
    wrapper.HSReferenceInfo(read);
    EXPECT_EQ(read.HSReference, THSReference::hsNBP);

    // A reference state that does move the offsets, for contrast: saturated
    // liquid of 100 kJ/kg and 0.5 kJ/(kg K) at 0 °C, given in kJ and °C.
    wrapper.SetTemperatureUnit(TTemperatureUnit::tuC);
    wrapper.SetEnthalpyUnit(TEnthalpyUnit::euKJKg);
    wrapper.SetEntropyUnit(TEntropyUnit::euKJKgK);
    info = THSReferenceInfo{THSReference::hsSatLiq, 100.0, 0.5, 0.0, 0.0};
    wrapper.SetHSReferenceInfo(info);
    EXPECT_NEAR(wrapper.HBubT(0.0, -1), 100.0, 1e-6);
    EXPECT_NEAR(wrapper.SBubT(0.0, -1), 0.5, 1e-9);
    wrapper.HSReferenceInfo(read);
    EXPECT_NEAR(read.T, 0.0, 1e-12);
    EXPECT_NEAR(read.H, 100.0, 1e-12);
}

struct UnitCase {
    const char* Name;
    TConversionFunc ToSI;
    TConversionFunc FromSI;
    double Value;
    double SI;
};

TEST(RefrigerantWrapperUnits, ConversionTable)
{
    const auto conv = [](auto unit) { return ConversionOf(unit); };
    const UnitCase cases[] = {
        {"C", conv(TTemperatureUnit::tuC).ToSI, conv(TTemperatureUnit::tuC).FromSI, 25.0, 298.15},
        {"F", conv(TTemperatureUnit::tuF).ToSI, conv(TTemperatureUnit::tuF).FromSI, 32.0, 273.15},
        {"R", conv(TTemperatureUnit::tuR).ToSI, conv(TTemperatureUnit::tuR).FromSI, 540.0, 300.0},
        {"kPa", conv(TPressureUnit::puKPa).ToSI, conv(TPressureUnit::puKPa).FromSI, 2.0, 2000.0},
        {"psia", conv(TPressureUnit::puPsia).ToSI, conv(TPressureUnit::puPsia).FromSI, 1.0, 6894.76},
        {"L/kg", conv(TVolumeUnit::vuLKg).ToSI, conv(TVolumeUnit::vuLKg).FromSI, 1.0, 0.001},
        {"ft3/lb", conv(TVolumeUnit::vuFtLb).ToSI, conv(TVolumeUnit::vuFtLb).FromSI, 16.0185, 1.0},
        {"Btu/lb", conv(TEnthalpyUnit::euBtuLb).ToSI, conv(TEnthalpyUnit::euBtuLb).FromSI, 1.0, 2326.009},
        {"Btu/lbR", conv(TEntropyUnit::euBtuLbR).ToSI, conv(TEntropyUnit::euBtuLbR).FromSI, 1.0, 4186.816},
        {"kJ/kgK", conv(TSpecificHeatUnit::suKJKgK).ToSI, conv(TSpecificHeatUnit::suKJKgK).FromSI, 1.5, 1500.0},
        {"cP", conv(TViscosityUnit::vuCP).ToSI, conv(TViscosityUnit::vuCP).FromSI, 1.0, 0.001},
        {"lb/ft s", conv(TViscosityUnit::vuLbFtS).ToSI, conv(TViscosityUnit::vuLbFtS).FromSI, 1.0, 1.48816},
        {"lb/ft h", conv(TViscosityUnit::vuLbFtHr).ToSI, conv(TViscosityUnit::vuLbFtHr).FromSI, 2419.0947, 1.0},
        {"Btu/h ft R", conv(TConductivityUnit::cuBtuHrFtR).ToSI, conv(TConductivityUnit::cuBtuHrFtR).FromSI, 1.0,
         1.730742},
        {"ft/s", conv(TVelocityUnit::vuFtS).ToSI, conv(TVelocityUnit::vuFtS).FromSI, 3.28084, 1.0},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.ToSI(c.Value), c.SI, 1e-9 * std::abs(c.SI));
        EXPECT_NEAR(c.FromSI(c.SI), c.Value, 1e-9 * std::abs(c.Value));
    }
}

TEST(RefrigerantWrapperUnits, SetSIAndRestoreDoNotNest)
{
    TRefrigerantWrapper wrapper;
    wrapper.SetRNumber("R744");
    wrapper.SetTemperatureUnit(TTemperatureUnit::tuC);
    wrapper.SetPressureUnit(TPressureUnit::puBar);
    wrapper.SetSI();
    wrapper.SetPressureUnit(TPressureUnit::puKPa);
    // A second SetSI changes nothing: neither the units in force nor the
    // saved ones.
    wrapper.SetSI();
    EXPECT_EQ(wrapper.TemperatureUnit(), TTemperatureUnit::tuK);
    EXPECT_NEAR(wrapper.PDewT(273.15), 3485.670, 1e-3);
    wrapper.RestoreUnitSystem();
    EXPECT_EQ(wrapper.TemperatureUnit(), TTemperatureUnit::tuC);
    EXPECT_EQ(wrapper.PressureUnit(), TPressureUnit::puBar);
    EXPECT_NEAR(wrapper.PDewT(0.0), 34.8567, 1e-4);

    // A value outside its enumeration is stored and keeps the conversions.
    wrapper.SetPressureUnit(static_cast<TPressureUnit>(9));
    EXPECT_EQ(static_cast<int>(wrapper.PressureUnit()), 9);
    EXPECT_NEAR(wrapper.PDewT(0.0), 34.8567, 1e-4);
}

TEST(RefrigerantWrapperAssign, CopiesUnitsSelectionAndReferenceState)
{
    TRefrigerantWrapper source;
    source.SetRNumber("R744");
    source.SetTemperatureUnit(TTemperatureUnit::tuC);
    source.SetEnthalpyUnit(TEnthalpyUnit::euKJKg);
    source.SetHSReferenceInfo({THSReference::hsIIR, 0.0, 0.0, 0.0, 0.0});
    TRefrigerantWrapper copy;
    copy.Assign(source);
    EXPECT_FALSE(copy.Error());
    EXPECT_EQ(copy.RNumber(), "R744");
    EXPECT_EQ(copy.TemperatureUnit(), TTemperatureUnit::tuC);
    EXPECT_EQ(copy.HBubT(0.0, -1), source.HBubT(0.0, -1));

    TRefrigerantWrapper empty;
    copy.Assign(empty);
    EXPECT_TRUE(copy.Error());
    EXPECT_EQ(copy.RNumber(), "R744"); // nothing to select: the selection stays
}

TEST(RefrigerantWrapperLists, FilterRNumbersOrdersByNumber)
{
    const TRefrigerantWrapper wrapper;
    EXPECT_EQ(wrapper.FilterRNumbers({"r744", "r32", "r404a", "R32", "R9999"}),
              (std::vector<std::string>{"R32", "R404A", "R744"}));
    EXPECT_EQ(wrapper.FilterRNumbers({"R1234yf", "R744", "R134a", "R32", "R407C", "R404A", "r507", "R1234ze"}),
              (std::vector<std::string>{"R32", "R134a", "R404A", "R407C", "R507A", "R744", "R1234yf", "R1234ze(E)"}));
    EXPECT_TRUE(wrapper.FilterRNumbers({}).empty());
}

TEST(RefrigerantWrapperLists, ListsAddToTheCallersList)
{
    const TRefrigerantWrapper wrapper;
    std::vector<std::string> list{"existing"};
    EXPECT_EQ(wrapper.GetRNumbers(list), 64);
    EXPECT_EQ(list[1], "R12");
    EXPECT_EQ(list[11], "R744");
    EXPECT_EQ(list[47], "CAS_554_12_1");
    EXPECT_EQ(wrapper.GetFormulas(list), -1);
    EXPECT_EQ(list.size(), 127u);
    std::vector<std::string> names;
    EXPECT_EQ(wrapper.GetChemicalNames(names), -1);
    EXPECT_EQ(names[53], "Difluoromethane, Pentafluoroethane, 2,3,"); // cut to 40
    std::vector<std::string> full;
    EXPECT_EQ(wrapper.GetFullNames(full), -1);
    EXPECT_EQ(full[10], "R744, CO2, Carbon dioxide");
    std::vector<std::string> sorted;
    const int length = wrapper.GetFullNamesSorted(sorted);
    ASSERT_EQ(sorted.size(), 63u);
    EXPECT_EQ(sorted.front().rfind("CAS_554_12_1, ", 0), 0u);
    EXPECT_EQ(sorted.back().rfind("RC318, ", 0), 0u);
    EXPECT_EQ(length, wrapper.GetFullNamesSorted(nullptr, 0));
}

TEST(RefrigerantWrapperLists, CommaTextNeverWritesPastTheBuffer)
{
    const TRefrigerantWrapper wrapper;
    const int length = wrapper.GetRNumbers(nullptr, 0);
    std::vector<char> full(static_cast<std::size_t>(length) + 1, 'x');
    EXPECT_EQ(wrapper.GetRNumbers(full.data(), full.size()), length);
    const std::string text(full.data());
    EXPECT_EQ(text.size(), static_cast<std::size_t>(length));
    EXPECT_EQ(text.rfind("R12,R22,R502,R134a,", 0), 0u);
    EXPECT_NE(text.find(",R744,"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), ",R515B");

    // A short buffer gets what fits and a NUL; the guard bytes stay.
    char small[12];
    std::memset(small, '#', sizeof small);
    EXPECT_EQ(wrapper.GetRNumbers(small, 8), length);
    EXPECT_STREQ(small, "R12,R22");
    EXPECT_EQ(small[8], '#');

    // Full names contain blanks and commas, so every one is quoted.
    const int fullLength = wrapper.GetFullNames(nullptr, 0);
    std::vector<char> names(static_cast<std::size_t>(fullLength) + 1);
    wrapper.GetFullNames(names.data(), names.size());
    EXPECT_EQ(std::string(names.data()).rfind("\"R12, CCl2F2, Dichlorodifluoromethane\",", 0), 0u);
}

TEST(RefrigerantWrapperLists, ListsByCategory)
{
    using C = TCategories;
    const TRefrigerantWrapper wrapper;
    std::vector<std::string> allOf;
    // With BAnd: the entries holding every asked category, and those made
    // only of asked categories.
    wrapper.GetRNumbersByCategory(allOf, {C::Pure, C::Natural}, true);
    const auto has = [](const std::vector<std::string>& list, const char* number) {
        return std::find(list.begin(), list.end(), number) != list.end();
    };
    EXPECT_TRUE(has(allOf, "R744"));
    EXPECT_TRUE(has(allOf, "R600")); // Pure, Natural, CalcAsFit
    EXPECT_FALSE(has(allOf, "R729"));
    EXPECT_FALSE(has(allOf, "R12"));
    std::vector<std::string> only;
    wrapper.GetRNumbersByCategory(only, {C::Pure, C::Natural, C::Synthetic, C::CalcAsFit}, true);
    EXPECT_TRUE(has(only, "R12"));
    EXPECT_TRUE(has(only, "R32"));
    EXPECT_FALSE(has(only, "R404A"));

    std::vector<std::string> anyOf;
    wrapper.GetRNumbersByCategory(anyOf, {C::Azeotropic}, false);
    EXPECT_EQ(anyOf, (std::vector<std::string>{"R502", "R508A", "R500", "R507A", "R508B", "R513A", "R515B"}));
    std::vector<std::string> formulas;
    wrapper.GetFormulasByCategory(formulas, {C::Azeotropic}, false);
    EXPECT_EQ(formulas.front(), "R22/115 (48.8/51.2)");
    std::vector<std::string> none;
    wrapper.GetFullNamesByCategory(none, {}, false);
    EXPECT_TRUE(none.empty());
}

// The name tables are shared by all wrappers of the process; wrappers made
// on several threads at once see the same complete tables.
TEST(RefrigerantWrapperLists, WrappersOnManyThreadsShareOneTable)
{
    std::vector<std::vector<std::string>> seen(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < seen.size(); ++t) {
        threads.emplace_back([&seen, t] {
            TRefrigerantWrapper wrapper;
            wrapper.SetRNumber("R744");
            seen[t] = wrapper.RefrigerantNumbers();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (const auto& numbers : seen) {
        ASSERT_EQ(numbers.size(), 63u);
        EXPECT_EQ(numbers, seen.front());
    }
}

} // namespace
} // namespace glacimo
