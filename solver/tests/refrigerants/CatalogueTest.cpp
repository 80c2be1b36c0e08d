// The catalogue of built-in refrigerants: class table, class-level identity,
// the constants each class stores when created, and the rule that a member
// whose equations are not built answers NotDefValue through the wrapper.

#include "refrigerants/bases/EquationOfStateBases.h"
#include "refrigerants/bases/Mixture.h"
#include "refrigerants/catalogue/CatalogueEntry.h"
#include "refrigerants/model/ReynoldsEquationPTV3.h"
#include "refrigerants/wrapper/RefrigerantClassTable.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>

namespace glacimo {
namespace {

// Checks the built-in refrigerants against tables of expected values written into the tests. Most
// tests take a class from RefrigerantClassOf by index, create a model and compare its identity,
// base class or stored constants, mostly for exact equality. The last test goes through
// TRefrigerantWrapper instead and evaluates 13 operations per member at one computed state. The
// tests share no state, since each creates its own models, so they can run in any order. A change
// to a member's data or to the set of operations it defines has to be matched in the tables here.
std::unique_ptr<TRefrigerant> CreateIndex(int index)
{
    const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(index);
    if (refrigerantClass == nullptr) {
        return nullptr;
    }
    return refrigerantClass->Create();
}

TEST(CatalogueClassTable, EveryIndexCreatesItsOwnClass)
{
    // Indices 1 to 63 have no gaps, so a new member at 64 means raising this bound, the same bound
    // in the later loops and the out-of-table probes in the next test.
    for (int index = 1; index <= 63; ++index) {
        SCOPED_TRACE(index);
        const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(index);
        ASSERT_NE(refrigerantClass, nullptr);
        const std::unique_ptr<TRefrigerant> model = refrigerantClass->Create();
        // Fatal checks come first because the lines below dereference both pointers; a failure
        // ends the whole test, not just this index.
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->InternalNumber(), index);
        // Class-level and instance identity agree.
        EXPECT_EQ(model->RNumber(), refrigerantClass->RNumber());
        EXPECT_EQ(model->Formula(), refrigerantClass->Formula());
        EXPECT_EQ(model->ChemicalName(), refrigerantClass->ChemicalName());
        EXPECT_EQ(model->Category(), refrigerantClass->Category());
        EXPECT_EQ(model->RNumberAliases(), refrigerantClass->RNumberAliases());
        EXPECT_LE(refrigerantClass->RNumber().size(), 15u);
        // The full name is composed from the class-level texts with a comma and a space between
        // them, so index 1 gives "R12, CCl2F2, Dichlorodifluoromethane".
        EXPECT_EQ(model->FullName(), refrigerantClass->RNumber() + ", " + refrigerantClass->Formula() + ", " +
                                         refrigerantClass->ChemicalName());
    }
}

TEST(CatalogueClassTable, NoClassOutsideTheTableOrInExternalLibraryMode)
{
    // 0 and 64 are the nearest neighbours of the valid range 1 to 63, so an off-by-one in the
    // lookup shows here.
    for (const int index : {-1, 0, 64, 1000, 1011}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(RefrigerantClassOf(index), nullptr);
    }
    // With the second argument true, even indices that have a class must give null: both ends of
    // the table and 11 are tried.
    for (const int index : {1, 11, 63}) {
        EXPECT_EQ(RefrigerantClassOf(index, true), nullptr);
    }
    // Index 11 has a class, as the previous test requires, but no catalogue entry. Asking for the
    // entry must throw instead of returning a neighbour's data.
    EXPECT_THROW(CatalogueEntry(11), std::out_of_range);
}

// One expected identity row. The texts are plain literals that are compared by content with the
// strings returned by the class.
struct IdentityCase {
    int Index;
    const char* RNumber;
    const char* Formula;
    const char* ChemicalName;
    TCategorySet Category;
};

// Reads the identity from the class alone and creates no model; EveryIndexCreatesItsOwnClass ties
// the instances to the same texts, so the two tests together cover both.
TEST(CatalogueIdentity, TableRows)
{
    using C = TCategories;
    const IdentityCase cases[] = {
        {1, "R12", "CCl2F2", "Dichlorodifluoromethane", {C::Pure, C::Synthetic}},
        {8, "R600", "CH_{3}CH_{2}CH_{2}CH_{3}", "Butane", {C::Pure, C::Natural, C::CalcAsFit}},
        {22, "R410B", "R32/125 (45/55", "R410B", {C::Synthetic, C::Mixture, C::Zeotropic, C::CalcAsAzeotropic}},
        {36,
         "R507A",
         "R125/143a (50/50)",
         "Pentafluoroethane, 1,1,1-Trifluoroethane",
         {C::Synthetic, C::Mixture, C::Azeotropic, C::CalcAsFit}},
        {41, "R740", "A", "Argon", {C::Pure, C::Natural}},
        {44, "R729", "N2/O2/A (76/23/1)", "Air", {C::Mixture, C::Natural, C::Zeotropic, C::CalcAsAzeotropic}},
        {47, "CAS_554_12_1", "-", "Methylester propanoic acid", {C::Pure, C::Synthetic}},
        {53, "R1234ze(E)", "CHF=CHCF_{3}", "Trans-1,3,3,3-Tetrafluoropropene", {C::Pure, C::Synthetic, C::CalcAsFit}},
        {54,
         "R448A",
         "R32/125/1234yf/134a/R1234ze(E) (26/26/20/21/7)",
         "Difluoromethane, Pentafluoroethane, 2,3,3,3-Tetrafluoropropene, "
         "1,1,1,2-Tetrafluoroethane, Trans-1,3,3,3-Tetrafluoropropene",
         {C::Mixture, C::Zeotropic, C::CalcAsFit}},
        {59,
         "R1233zd(E)",
         "(E)-CF3CH=CHCl",
         "Trans-1-chloro-3,3,3-trifluoropropene",
         {C::Pure, C::Synthetic, C::CalcAsFit}},
        // The standard blends: R32/R1234yf 68.9/31.1 and R32/R1234yf/R744 21.5/75.5/3.
        {52,
         "R454B",
         "R32/1234yf (68.9/31.1)",
         "Difluoromethane, 2,3,3,3-Tetrafluoropropene",
         {C::Synthetic, C::Mixture, C::Zeotropic, C::CalcAsFit}},
        {62,
         "R455A",
         "R32/1234yf/744 (21.5/75.5/3)",
         "Difluoromethane, 2,3,3,3-Tetrafluoropropene, Carbondioxide",
         {C::Synthetic, C::Mixture, C::Zeotropic, C::CalcAsFit}},
        {63,
         "R515B",
         "R1234ze(E)/227EA (91.1/8.9)",
         "Trans-1,3,3,3-Tetrafluoropropene, 1,1,1,2,3,3,3-Heptafluoropropane",
         {C::Synthetic, C::Mixture, C::Azeotropic, C::CalcAsFit}},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.RNumber);
        const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(c.Index);
        // Stops before the null dereferences below if an index has lost its class.
        ASSERT_NE(refrigerantClass, nullptr);
        EXPECT_EQ(refrigerantClass->RNumber(), c.RNumber);
        EXPECT_EQ(refrigerantClass->Formula(), c.Formula);
        EXPECT_EQ(refrigerantClass->ChemicalName(), c.ChemicalName);
        EXPECT_EQ(refrigerantClass->Category(), c.Category);
    }
    // The long texts are whole in the class functions.
    EXPECT_EQ(RefrigerantClassOf(54)->Formula().size(), 46u);
    // The formula of index 55 has no row above, so its length is the only thing checked about it
    // here.
    EXPECT_EQ(RefrigerantClassOf(55)->Formula().size(), 41u);
    // The expected name in the table is split over two adjacent literals, which the language
    // joins: 64 characters in the first and 59 in the second make 123.
    EXPECT_EQ(RefrigerantClassOf(54)->ChemicalName().size(), 123u);
}

TEST(CatalogueIdentity, OnlyThreeMembersHaveAliases)
{
    for (int index = 1; index <= 63; ++index) {
        SCOPED_TRACE(index);
        const TRefrigNameAliases aliases = RefrigerantClassOf(index)->RNumberAliases();
        // The default branch makes the list closed: an alias added to any other index fails until
        // it gets a case here.
        switch (index) {
        case 36: EXPECT_EQ(aliases, (TRefrigNameAliases{"R507"})); break;
        // The parentheses around the braced list are needed because the preprocessor does not
        // treat braces as grouping; without them the comma between the names would split the macro
        // argument.
        case 53: EXPECT_EQ(aliases, (TRefrigNameAliases{"R1234ze", "R1234zee"})); break;
        case 59: EXPECT_EQ(aliases, (TRefrigNameAliases{"R1233zdE", "R1233ZD(E)", "R1233zd"})); break;
        default: EXPECT_TRUE(aliases.empty());
        }
    }
}

// Base class of each family, checked through the class table.
TEST(CatalogueClassTable, MembersSitOnTheirFamilyBase)
{
    // The tag is a typed null pointer that only carries the class to test for and is never
    // dereferenced. The dynamic_cast also accepts classes derived further from T, and a null model
    // gives false, so a missing class fails the expectation.
    auto is = [](int index, auto* tag) {
        using T = std::remove_pointer_t<decltype(tag)>;
        const auto model = CreateIndex(index);
        return dynamic_cast<const T*>(model.get()) != nullptr;
    };
    for (const int i : {1, 2, 6, 24, 29, 30, 31, 32, 33, 34, 35}) {
        EXPECT_TRUE(is(i, static_cast<TMartinHouUK*>(nullptr))) << i;
    }
    for (const int i : {27, 28, 37, 46}) {
        EXPECT_TRUE(is(i, static_cast<TMartinHou*>(nullptr))) << i;
    }
    // Index 21 is R410A, the one member checked against this base; its integration constants are
    // given in kJ/kg further down, whereas those of R12 on the UK variant are in Btu/lb.
    EXPECT_TRUE(is(21, static_cast<TMartinHouDuPont*>(nullptr)));
    for (const int i : {7, 9, 40}) {
        EXPECT_TRUE(is(i, static_cast<TReynoldsEquationPTV2*>(nullptr))) << i;
    }
    for (const int i : {11, 38, 39, 41}) {
        EXPECT_TRUE(is(i, static_cast<TReynoldsEquationPTV3*>(nullptr))) << i;
    }
    for (const int i : {42, 43, 44, 45, 50}) {
        EXPECT_TRUE(is(i, static_cast<TReynoldsEquationPTV4*>(nullptr))) << i;
    }
    for (const int i : {12, 13, 14, 15, 16, 19}) {
        EXPECT_TRUE(is(i, static_cast<TPengRobinson*>(nullptr))) << i;
    }
    for (const int i : {25, 26, 47}) {
        EXPECT_TRUE(is(i, static_cast<TRedlichKwongSoave*>(nullptr))) << i;
    }
    // A negative case: R32 is a pure substance and must not be a mixture, which also shows that
    // the cast can answer false.
    EXPECT_FALSE(is(57, static_cast<TMixture*>(nullptr)));
}

// Expected constants in K, Pa, m3/kg and kg/kmol, with the allowed deviation.
struct ConstantsCase {
    int Index;
    double TCK;
    double PCK;
    double VCK;
    double RMOL;
    // Relative, not absolute. Zero asks for exact equality and also switches on the comparison of
    // PCK and VCK.
    double Tolerance;
};

// Blends on the cubic equation: fixed values where the member stores them,
// mole-fraction weighted sums of the components otherwise.
TEST(CatalogueConstants, CriticalConstantsOfTheBlends)
{
    const ConstantsCase cases[] = {
        {12, 381.16, 4603800.0, 0.00196, 94.44, 0.0},                 // R401A fixed
        {15, 348.65, 4134700.0, 0.00184604, 101.55, 0.0},             // R402A fixed
        {13, 376.828, 4.774e6, 0.0020, 92.844, 2e-3},                 // R401B sums
        {47, 530.6, 4003958.7, 0.0032006900778607586, 88.106, 0.0},   // one component
        {57, 351.255, 5782000.0, 0.0023584905591936636, 52.024, 0.0}, // R32, table
        {41, 150.7, 4864920.0, 0.001949318, 39.948, 0.0},             // R740, table
    };
    for (const ConstantsCase& c : cases) {
        SCOPED_TRACE(c.Index);
        const auto model = CreateIndex(c.Index);
        // The relative tolerance becomes an absolute bound: for R401B 376.828 * 2e-3 allows about
        // 0.75 K, while a tolerance of 0.0 leaves no deviation at all.
        EXPECT_NEAR(model->TCK(), c.TCK, c.TCK * c.Tolerance);
        EXPECT_NEAR(model->RMOL(), c.RMOL, c.RMOL * c.Tolerance);
        // Only rows with exact values reach the pressure and volume; the summed R401B row is
        // compared by critical temperature and molar mass.
        if (c.Tolerance == 0.0) {
            EXPECT_EQ(model->PCK(), c.PCK);
            EXPECT_EQ(model->VCK(), c.VCK);
        }
    }
    // R408A keeps its own critical temperature but the components' molar
    // mass, and its enthalpy level follows from that molar mass.
    const auto r408a = CreateIndex(25);
    EXPECT_EQ(r408a->TCK(), 356.83);
    EXPECT_NEAR(r408a->RMOL(), 87.0204, 1e-4);
    // Ties the level to the molar mass the model reports, so both must change together: 380.08872
    // * 87.0204 is about 33075.5. The next line pins that product independently, in case both
    // sides drift.
    EXPECT_NEAR(r408a->HRef(), 380.0887244661 * r408a->RMOL(), 1e-9);
    EXPECT_NEAR(r408a->HRef(), 33075.5, 0.1);
    EXPECT_EQ(CreateIndex(26)->TCK(), 379.95);
    // Mixture members hold their composition in both phases as well.
    const auto r401b = CreateIndex(13);
    EXPECT_EQ(r401b->NumComponents(), 3);
    EXPECT_EQ(r401b->Concentrations()[0], 0.65488721933);
    // Compared with the overall composition instead of with numbers, so both phases follow
    // whatever fractions the member stores.
    EXPECT_EQ(r401b->VapourComposition(), r401b->Concentrations());
    EXPECT_EQ(r401b->LiquidComposition(), r401b->Concentrations());
}

TEST(CatalogueConstants, EnvironmentalDataAndTexts)
{
    const auto r23 = CreateIndex(24);
    EXPECT_EQ(r23->GWP100(), 14600.0);
    EXPECT_EQ(r23->GWP20(), 14600.0); // the 20-year value 12400 is smaller
    EXPECT_EQ(r23->AtmLifetimeYears(), 228.0);

    EXPECT_TRUE(CreateIndex(39)->RefTer().empty()); // R1150
    const auto cas = CreateIndex(47);
    // This member shows the placeholders for absent data: a zero GWP, an empty type set and the
    // text N/A, whereas R1150 above leaves its text empty.
    EXPECT_EQ(cas->GWP100(), 0.0);
    EXPECT_TRUE(cas->ChemicalType().Empty());
    EXPECT_EQ(cas->SafetyLevel(), TRefSafety::A1);
    EXPECT_EQ(cas->RefTer(), "N/A");

    for (const int blend : {3, 17, 18, 20, 36, 49, 52, 54, 63}) {
        // -1.0 marks a blend without a single lifetime, so code that uses the value has to test
        // for it before calculating.
        EXPECT_EQ(CreateIndex(blend)->AtmLifetimeYears(), -1.0) << blend;
    }
    const auto r404a = CreateIndex(17);
    EXPECT_EQ(r404a->RefTer(), "CoolProp v6.6.0");
    EXPECT_EQ(r404a->ChemicalType(), TRefCompositionSet{TRefComposition::HFC});
    EXPECT_EQ(CreateIndex(5)->SafetyLevel(), TRefSafety::B2L);
    // The text contains the accent U+00B4, not an ASCII apostrophe. The search finds nothing if
    // the source encoding alters that character; position 4 counts from zero.
    EXPECT_EQ(CreateIndex(6)->RefGwp().find("Earth\u00b4s"), 4u);
    EXPECT_EQ(CreateIndex(42)->RefGwp(), "Irrelevant, 78% of atmosphere is N2");
}

// Integration constants in each family's own units, and the lower limit of
// the ideal-gas integrals where a member moves it from 273.15 K.
TEST(CatalogueConstants, IntegrationConstants)
{
    const struct {
        int Index;
        double HRef;
        double SRef;
        double TRef;
    } cases[] = {
        {1, -319.8789723215, -0.0504302682, 273.15},          // R12, Btu/lb
        {21, 298.7192, 0.846399, 273.15},                     // R410A, kJ/kg
        {4, 209.0882461, 1.0944129, 273.15},                  // R134a, kJ/kg
        {23, 2375147.5102473, 6697.1034711, 273.16},          // R718
        {7, 453198.2969674, 2461.034611, 200.0},              // R290
        {41, 300408.1852958421, 2801.5529295555, 83.8},       // R740
        {50, 0.0, 0.0, 13.8},                                 // R702
        {57, 269777.19789596274, 2691.3721905334296, 273.15}, // R32
        {13, 0.0, 0.0, 273.15},                               // R401B: its own ideal gas
    };
    // All comparisons are exact, so 273.16 for R718 and the usual 273.15 cannot be exchanged
    // unnoticed. The constants cannot be compared across rows, because their units differ by
    // family.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Index);
        const auto model = CreateIndex(c.Index);
        EXPECT_EQ(model->HRef(), c.HRef);
        EXPECT_EQ(model->SRef(), c.SRef);
        EXPECT_EQ(model->TRef(), c.TRef);
    }
}

TEST(CatalogueConstants, LiquidSupportFollowsFamilyAndMember)
{
    const struct {
        int Index;
        bool SupportLiq;
    } cases[] = {
        {57, false}, // fitted equation
        {23, true},  // R718
        {44, false}, // R729 switches its Reynolds base off
        {38, false}, // R1270 likewise
        {41, true},  // R740 keeps its base's choice
        {47, false}, // methyl propanoate switches its cubic off
        {12, true},  // R401A keeps the cubic's choice
        {1, false},  // Martin-Hou
    };
    // The base alone does not decide the flag: 38 and 41 both sit on TReynoldsEquationPTV3 yet
    // answer false and true, so a member's own setting has to win over its base's choice.
    for (const auto& c : cases) {
        EXPECT_EQ(CreateIndex(c.Index)->SupportLiq(), c.SupportLiq) << c.Index;
    }
}

TEST(CatalogueConstants, DiagramStartValues)
{
    const auto r11 = CreateIndex(6);
    EXPECT_EQ(r11->InitDiagramVals().PInitMin, 0.05);
    EXPECT_EQ(r11->InitDiagramValsTs().TInitMin, -40.0);
    EXPECT_EQ(r11->InitDiagramValsHs().XMaxInit, 90.0);
    EXPECT_TRUE(r11->InitDiagramValsHs().InitFocusSupHeat);

    const auto r718 = CreateIndex(23);
    EXPECT_EQ(r718->InitDiagramVals().PInitMin, 0.0065);
    // All three diagram types must carry the same reference point. 0.01 in degrees Celsius is
    // 273.16 K, the lower limit expected for R718 in IntegrationConstants. The braced list holds
    // copies, so the loop does not depend on how long the getters' results live.
    for (const THSReferenceInfo& info :
         {r718->InitDiagramVals().InitHSReference, r718->InitDiagramValsTs().InitHSReference,
          r718->InitDiagramValsHs().InitHSReference}) {
        EXPECT_EQ(info.HSReference, THSReference::hsSatLiq);
        EXPECT_EQ(info.T, 0.01);
    }
    const auto r32 = CreateIndex(57);
    EXPECT_EQ(r32->InitDiagramVals().PInitMax, 56.0);
    EXPECT_EQ(r32->InitDiagramVals().TInitMax, 130.0);
    EXPECT_EQ(r32->InitDiagramVals().NumIsochorInit, 12);
}

// Every member at a state inside its range: each operation answers a
// finite value except exactly those whose coefficients are not available
// and those the member does not define.
TEST(CatalogueEquations, EveryMemberAnswersWhatItDefines)
{
    // The order must match the values array below, because names and results are paired by
    // position only.
    const char* const ops[] = {"PDewT", "DPDewDT", "PBubT",  "VBubT",    "HBubT",   "SBubT",    "PTV",
                               "HTV",   "STV",     "MuBubT", "CondBubT", "MuGasTP", "CondGasTP"};
    // Names are separated by single spaces, and the lookup below relies on that. A misspelt name
    // would match no operation and leave that operation expected as defined.
    const std::string transport = "MuBubT CondBubT MuGasTP CondGasTP";
    const std::string gas = "PTV HTV STV";
    const std::string liquid = "HBubT SBubT";
    // Operations that answer NotDefValue, by member.
    const std::map<std::string, std::string> undefined{
        // Fitted-equation members.
        {"R32", ""},
        {"R404A", ""},
        {"R407A", "MuBubT CondBubT"},
        {"R407C", ""},
        {"R407F", "MuBubT CondBubT"},
        {"R448A", "MuBubT CondBubT"},
        {"R449A", "MuBubT CondBubT"},
        {"R450A", "MuBubT CondBubT"},
        {"R452B", "MuBubT CondBubT"},
        {"R454B", "MuBubT CondBubT"},
        {"R454C", "MuBubT CondBubT"},
        {"R455A", "MuBubT CondBubT"},
        {"R502", transport},
        {"R507A", ""},
        {"R513A", "CondBubT"},
        {"R515B", "MuBubT CondBubT"},
        {"R600", ""},
        {"R601", ""},
        {"R1233zd(E)", transport},
        {"R1234yf", ""},
        {"R1234ze(E)", ""},
        // Martin-Hou members.
        {"R11", ""},
        {"R12", ""},
        {"R13", ""},
        {"R14", "MuBubT"},
        {"R21", ""},
        {"R22", ""},
        {"R23", transport},
        {"R113", ""},
        {"R114", ""},
        {"R500", "CondGasTP"},
        {"RC318", ""},
        {"R123", transport},
        {"R406A", "DPDewDT " + transport},
        {"R508A", "DPDewDT"},
        {"R508B", "DPDewDT " + transport},
        {"R410A", "DPDewDT SBubT"},
        // Members with their own equations.
        {"R134a", ""},
        {"R152a", "MuGasTP CondGasTP"},
        {"R717", ""},
        {"R718", ""},
        {"R410B", "DPDewDT SBubT " + transport},
        // Reynolds-equation members.
        {"R170", transport},
        {"R290", ""},
        {"R600a", ""},
        {"R740", transport},
        {"R1150", transport},
        {"R1270", transport},
        {"R728", transport},
        {"R732", transport},
        {"R729", "MuBubT"},
        {"R50", ""},
        {"R702", "PDewT DPDewDT PBubT VBubT " + liquid + " HTV STV " + transport},
        // Cubic-equation blends.
        {"R401A", "DPDewDT " + transport},
        {"R401B", "DPDewDT " + transport},
        {"R401C", "DPDewDT " + transport},
        {"R402A", "DPDewDT " + transport},
        {"R402B", "DPDewDT " + transport},
        {"R407B", "DPDewDT"},
        {"R408A", "DPDewDT " + transport},
        {"R409A", "DPDewDT " + transport},
        {"CAS_554_12_1", "DPDewDT " + transport},
    };
    // 63 indices less the skipped index 11 make 62, so a row for a member that does not exist is
    // caught here as well.
    ASSERT_EQ(undefined.size(), 62u);
    for (int index = 1; index <= 63; ++index) {
        if (index == 11) {
            continue;
        }
        // The wrapper is used because a bare model throws for an operation it lacks, as R502 does
        // for MuBubT, while the wrapper must turn that into NotDefValue.
        TRefrigerantWrapper w;
        w.SetInternalNumber(index);
        const std::string number = w.RNumber();
        SCOPED_TRACE(number);
        // Guards the at() below, which would throw for a member without a row.
        ASSERT_EQ(undefined.count(number), 1u);
        const std::string& expected = undefined.at(number);
        // A temperature well inside the two-phase range, and a vapour state
        // at half the dew pressure there.
        const double T = std::max(w.TMin() + 5.0, 0.75 * w.TCK());
        const double Pd = w.PDewT(T);
        // Half the dew pressure keeps the state in the vapour. R702 defines no dew pressure, and
        // multiplying NotDefValue would give a meaningless state, so 1e5 Pa stands in.
        const double Pgas = Pd == NotDefValue ? 1e5 : 0.5 * Pd;
        // Ideal-gas volume in m3/kg from the molar gas constant in J/(kmol K). For R32 at 263.4 K
        // the product before the division by Pgas is about 42100 J/kg.
        const double V = 8314.3 / w.RMOL() * T / Pgas;
        const double values[] = {Pd,
                                 w.DPDewDT(T),
                                 w.PBubT(T),
                                 w.VBubT(T, -1),
                                 w.HBubT(T, -1),
                                 w.SBubT(T, -1),
                                 w.PTV(T, V, 1),
                                 w.HTV(T, V, 1),
                                 w.STV(T, V, 1),
                                 w.MuBubT(T, -1),
                                 w.CondBubT(T, -1),
                                 w.MuGasTP(T, Pgas),
                                 w.CondGasTP(T, Pgas)};
        for (std::size_t k = 0; k < std::size(ops); ++k) {
            // The added spaces make this a whole-name match wherever the name stands in the list.
            // For R410A " DPDewDT SBubT " contains " SBubT " but not " HBubT ", and an empty list
            // matches nothing.
            const bool isUndefined = (" " + expected + " ").find(std::string(" ") + ops[k] + " ") != std::string::npos;
            if (isUndefined) {
                // The check works in both directions: an operation that gains coefficients fails
                // here until its name is removed from the table.
                EXPECT_EQ(values[k], NotDefValue) << ops[k] << " at " << T << " K";
            } else {
                EXPECT_NE(values[k], NotDefValue) << ops[k] << " at " << T << " K";
                // Needed besides the comparison above, because a NaN is unequal to NotDefValue and
                // would pass it.
                EXPECT_TRUE(std::isfinite(values[k])) << ops[k];
            }
        }
    }
}

} // namespace
} // namespace glacimo
