// The main fluid exports: the order of their checks, unknown fluids and null
// pointers, constants, the composed line properties, the equation kind and the
// rule that a value that is not a finite number never comes with success.

#include "tests/SharedLibrary/ExportTestFluid.h"

#include "vaprix/vaprix.h"

#include <cmath>
#include <limits>

namespace {

using vaprix_test::ExportTest;
using vaprix_test::FluidFolderTest;

// Preset for outputs that a failing call must leave alone. It is compared exactly afterwards, so
// it has to be a value that none of the tested properties can take; 0 could pass for a written
// default.
constexpr double kUntouched = -12345.0;
// Has to differ from the phase codes, including VAPRIX::unknown, or a phase that was never written
// would look like an answer.
constexpr short kUntouchedPhase = 99;

using LineExport = unsigned short (*)(const char*, double, double*);
using StateExport = unsigned short (*)(const char*, double, double, double*);
using PairExport = unsigned short (*)(const char*, double, double, double*, double*);
using PhaseExport = unsigned short (*)(const char*, double, double, short*);
using ConstantExport = unsigned short (*)(const char*, double*);

// The input is whatever the export takes after the fluid name: a temperature for p_B_T, but a
// pressure for T_B_p and a volume for T_B_v.
struct LineCase {
    const char* name;
    LineExport function;
    double input;
};

// The inputs a and b stand in the order of the export's own parameters: T and v for h_Tv, T and p
// for v_Tp, T and quality for v_TP_Tx, p and v for T_pv.
struct StateCase {
    const char* name;
    StateExport function;
    double a;
    double b;
};

// One export of every family whose output pointer is checked before the
// fluid is looked up.
const LineCase kOutputFirstLine[] = {
    {"p_B_T", p_B_T, 250.0},   {"h_D_T", h_D_T, 250.0},   {"cp_B_T", cp_B_T, 250.0},
    {"cv_B_T", cv_B_T, 250.0}, {"ka_D_T", ka_D_T, 250.0}, {"sn_C_T", sn_C_T, 320.0},
};
// The states fit the region of their export, so the null pointer or the bad name is what makes the
// call fail. At 250 K the lines lie at 0.01 and 0.1 m3/kg: 0.008 is liquid and 0.05 two-phase,
// while 350 K is above the critical temperature.
const StateCase kOutputFirstState[] = {
    {"p_L_Tv", p_L_Tv, 250.0, 0.008},   {"visc_V_Tv", visc_V_Tv, 350.0, 0.15}, {"h_V_Tv", h_V_Tv, 350.0, 0.15},
    {"cp_L_Tv", cp_L_Tv, 250.0, 0.008}, {"sn_V_Tv", sn_V_Tv, 350.0, 0.15},     {"x_TP_Tv", x_TP_Tv, 250.0, 0.05},
    {"h_Tv", h_Tv, 350.0, 0.15},        {"cond_Tv", cond_Tv, 350.0, 0.15},
};

// Exports that look the fluid up (loading it) before checking their pointers.
const LineCase kLookupFirstLine[] = {
    {"T_B_p", T_B_p, 3e5},
    {"T_D_h", T_D_h, 1.7e5},
    {"T_C_p", T_C_p, 8e6},
    {"T_B_v", T_B_v, 0.01},
};
const StateCase kLookupFirstState[] = {
    {"v_L_Tp", v_L_Tp, 250.0, 1e7},   {"v_V_Tp", v_V_Tp, 350.0, 4e5}, {"v_Tp", v_Tp, 350.0, 4e5},
    {"v_TP_Tx", v_TP_Tx, 250.0, 0.5}, {"T_V_pv", T_V_pv, 4e5, 0.15},  {"T_pv", T_pv, 4e5, 0.15},
};

// Nothing here changes the fluid folder, which would empty the registry, so a single count of zero
// at the end covers the calls before it. An export that looks the fluid up first belongs in the
// kLookupFirst tables.
TEST_F(ExportTest, OutputCheckedBeforeTheLookUpLeavesTheFluidUnloaded)
{
    for (const LineCase& c : kOutputFirstLine) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function("TESTFLUID", c.input, nullptr), VAPRIX::error);
    }
    for (const StateCase& c : kOutputFirstState) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function("TESTFLUID", c.a, c.b, nullptr), VAPRIX::error);
    }
    int* no_type = nullptr;
    EXPECT_EQ(fluid_equation_type("TESTFLUID", 1, 2, no_type), VAPRIX::error);
    EXPECT_EQ(registered_fluids(), 0u);
}

TEST_F(ExportTest, LookUpFirstLoadsTheFluidEvenWithANullOutput)
{
    // Has to be the first call of the test: the count after it then shows that this one call
    // loaded the fluid although its output was null.
    EXPECT_EQ(T_B_p("TESTFLUID", 3e5, nullptr), VAPRIX::error);
    EXPECT_EQ(registered_fluids(), 1u);
    for (const LineCase& c : kLookupFirstLine) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function("TESTFLUID", c.input, nullptr), VAPRIX::error);
    }
    for (const StateCase& c : kLookupFirstState) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.function("TESTFLUID", c.a, c.b, nullptr), VAPRIX::error);
    }
    // With two outputs, one null pointer is enough to refuse the call, and the other output must
    // stay as it was, so that the caller never gets half a state.
    double T = kUntouched;
    double v = kUntouched;
    EXPECT_EQ(Tv_V_hp("TESTFLUID", 2e5, 4e5, &T, nullptr), VAPRIX::error);
    EXPECT_EQ(Tv_V_hp("TESTFLUID", 2e5, 4e5, nullptr, &v), VAPRIX::error);
    EXPECT_EQ(T, kUntouched);
    EXPECT_EQ(v, kUntouched);
    EXPECT_EQ(T_crit("TESTFLUID", nullptr), VAPRIX::error);
    EXPECT_EQ(Tmax("TESTFLUID", nullptr), VAPRIX::error);
    EXPECT_EQ(phase_Tp("TESTFLUID", 250.0, 3e5, nullptr), VAPRIX::error);
}

TEST_F(ExportTest, UnknownOrNullFluidNameGivesOneAndWritesNothing)
{
    // The cast gives the null entry the same type as the literals; with a bare nullptr the element
    // type of the list could not be deduced.
    for (const char* fluid : {"NOFLUID", static_cast<const char*>(nullptr), "", "../TESTFLUID"}) {
        SCOPED_TRACE(fluid == nullptr ? "null name" : fluid);
        for (const LineCase& c : kOutputFirstLine) {
            SCOPED_TRACE(c.name);
            // Preset again for each export, so a stray write is reported under the export that
            // made it.
            double out = kUntouched;
            EXPECT_EQ(c.function(fluid, c.input, &out), VAPRIX::error);
            EXPECT_EQ(out, kUntouched);
        }
        for (const LineCase& c : kLookupFirstLine) {
            SCOPED_TRACE(c.name);
            double out = kUntouched;
            EXPECT_EQ(c.function(fluid, c.input, &out), VAPRIX::error);
            EXPECT_EQ(out, kUntouched);
        }
        for (const StateCase& c : kOutputFirstState) {
            SCOPED_TRACE(c.name);
            double out = kUntouched;
            EXPECT_EQ(c.function(fluid, c.a, c.b, &out), VAPRIX::error);
            EXPECT_EQ(out, kUntouched);
        }
        for (const StateCase& c : kLookupFirstState) {
            SCOPED_TRACE(c.name);
            double out = kUntouched;
            EXPECT_EQ(c.function(fluid, c.a, c.b, &out), VAPRIX::error);
            EXPECT_EQ(out, kUntouched);
        }
        double T = kUntouched;
        double v = kUntouched;
        EXPECT_EQ(Tv_hp(fluid, 2e5, 4e5, &T, &v), VAPRIX::error);
        EXPECT_EQ(T, kUntouched);
        EXPECT_EQ(v, kUntouched);
        short phase = kUntouchedPhase;
        EXPECT_EQ(phase_Tv(fluid, 350.0, 0.15, &phase), VAPRIX::error);
        EXPECT_EQ(phase, kUntouchedPhase);
        // One preset serves both calls: neither may write, so a single comparison after them is
        // enough.
        double constant = kUntouched;
        EXPECT_EQ(p_crit(fluid, &constant), VAPRIX::error);
        EXPECT_EQ(pmax(fluid, &constant), VAPRIX::error);
        EXPECT_EQ(constant, kUntouched);
    }
}

// Both spellings must lead to one record, hence the count of 1 at the end. The bubble enthalpy at
// 260 K is 10 K above the curve's reference of 250 K: 5e4 + 1000 * 10 = 60000.
TEST_F(ExportTest, FluidNameIgnoresTheCaseOfLatinLetters)
{
    double upper = 0.0;
    double lower = 0.0;
    ASSERT_EQ(h_B_T("TESTFLUID", 260.0, &upper), VAPRIX::noError);
    ASSERT_EQ(h_B_T("testFluid", 260.0, &lower), VAPRIX::noError);
    EXPECT_EQ(upper, lower);
    EXPECT_DOUBLE_EQ(upper, 5e4 + 1000.0 * 10.0);
    EXPECT_EQ(registered_fluids(), 1u);
}

// The limits travel from the record through the JSON text of the fluid file and back. They are
// compared exactly, so the text has to keep enough digits to restore the same double.
TEST_F(ExportTest, ConstantsAndLimitsOfTheFluidFile)
{
    struct Case {
        const char* name;
        ConstantExport function;
        double expected;
    };
    const Case cases[] = {
        {"T_crit", T_crit, 304.21},
        {"p_crit", p_crit, 7.3834e6},
        {"v_crit", v_crit, 0.002155172},
        {"m_mass", m_mass, 0.04401},
        {"Tmax", Tmax, 400.0},
        {"Tmin", Tmin, 220.0},
        {"pmax", pmax, 2e7},
        {"pmin", pmin, 5e5},
        {"vmax", vmax, 0.2},
        {"vmin", vmin, 0.001},
        {"Tmin_dew", Tmin_dew, 216.59},
        {"Tmin_liq", Tmin_liq, 216.59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double out = kUntouched;
        EXPECT_EQ(c.function("TESTFLUID", &out), VAPRIX::noError);
        EXPECT_EQ(out, c.expected);
    }
}

// Uses the plain folder fixture because it writes a file of its own. The number is copied to the
// output first and judged afterwards, so the caller gets the infinity or NaN together with
// errOutOfBounds, unlike the failures that leave the output alone.
TEST_F(FluidFolderTest, ALimitTheFileLeavesOpenIsCopiedButNotReportedAsSuccess)
{
    auto record = vaprix_test::make_test_record();
    record->v_max = std::numeric_limits<double>::infinity();
    record->fluid->molar_mass = std::numeric_limits<double>::quiet_NaN();
    write_fluid_json("OPEN.ref", ORVEK::fluid_record_json(*record));
    double v = kUntouched;
    EXPECT_EQ(vmax("OPEN", &v), VAPRIX::errOutOfBounds);
    EXPECT_EQ(v, std::numeric_limits<double>::infinity());
    double M = kUntouched;
    EXPECT_EQ(m_mass("OPEN", &M), VAPRIX::errOutOfBounds);
    // NaN is unequal to itself, so EXPECT_EQ could not be used. The preset is finite, which makes
    // this check also prove that the output was written.
    EXPECT_TRUE(std::isnan(M));
}

// The fluid is found here, but the slot of the equation is empty. The heat capacity cp on a line
// has its own boundary equation, as bnd_cp_T_B for the bubble line, so it can be missing where cv,
// which is computed from the (T, v) functions, is not.
TEST_F(ExportTest, MissingEquationGivesOneAndWritesNothing)
{
    const LineCase line_cases[] = {
        {"visc_D_T", visc_D_T, 250.0}, {"cp_C_T", cp_C_T, 320.0}, {"surf_D_T", surf_D_T, 250.0}};
    for (const LineCase& c : line_cases) {
        SCOPED_TRACE(c.name);
        double out = kUntouched;
        EXPECT_EQ(c.function("TESTFLUID", c.input, &out), VAPRIX::error);
        EXPECT_EQ(out, kUntouched);
    }
    const StateCase state_cases[] = {{"surf_L_Tv", surf_L_Tv, 250.0, 0.008},
                                     {"cond_L_Tv", cond_L_Tv, 250.0, 0.008},
                                     {"surf_V_Tv", surf_V_Tv, 350.0, 0.15}};
    for (const StateCase& c : state_cases) {
        SCOPED_TRACE(c.name);
        double out = kUntouched;
        EXPECT_EQ(c.function("TESTFLUID", c.a, c.b, &out), VAPRIX::error);
        EXPECT_EQ(out, kUntouched);
    }
}

// At 250 K the volume 0.05 lies between the lines at 0.01 and 0.1. The result differs from the
// plain error of a missing equation, because the fluid does have a vapour viscosity: at 350 K it
// gives 1.5e-5 + 5e-8 * 100 = 2e-5.
TEST_F(ExportTest, TransportPropertyInTheTwoPhaseRegionIsNotDefined)
{
    double visc = kUntouched;
    EXPECT_EQ(visc_Tv("TESTFLUID", 250.0, 0.05, &visc), VAPRIX::errNotDefined);
    EXPECT_EQ(visc, kUntouched);
    EXPECT_EQ(visc_Tv("TESTFLUID", 350.0, 0.15, &visc), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(visc, 1.5e-5 + 5e-8 * 100.0);
}

// Failures named by the issue as returning NaN with success inside the
// equations: a series at NaN, the fixed-size Chebyshev forms, the Martin-Hou
// pressure at v = b. Through the exports they are never a success.
TEST_F(FluidFolderTest, NonFiniteValueNeverComesWithSuccess)
{
    write_test_fluid("PLAIN.ref");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Rows with a null function stand for line exports, whose signature does not fit StateExport;
    // their b is not used. The Martin-Hou pressure divides by powers of v - b, so its row only
    // reaches the pole if 4.0e-4 is exactly the b of the plain fluid.
    const StateCase cases[] = {
        {"p_B_T at NaN (power series)", nullptr, nan, 0.0},
        {"h_D_T at NaN (fixed-size Chebyshev)", nullptr, nan, 0.0},
        {"p_V_Tv at v = b (Martin-Hou pole)", p_V_Tv, 300.0, 4.0e-4},
        {"h_L_Tv at NaN (Chebyshev surface)", h_L_Tv, nan, 0.01},
        {"s_L_Tv at NaN (fixed-size surface)", s_L_Tv, 250.0, nan},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.name);
        double out = 0.0;
        // A null function is resolved by the first letter of the row's name: p calls p_B_T,
        // anything else h_D_T. A new row of this kind needs a name that fits, or a further branch.
        const unsigned short result = c.function != nullptr
                                          ? c.function("PLAIN", c.a, c.b, &out)
                                          : (c.name[0] == 'p' ? p_B_T("PLAIN", c.a, &out) : h_D_T("PLAIN", c.a, &out));
        // The output starts at a finite 0, so this also shows that the non-finite value was really
        // handed to the caller.
        EXPECT_FALSE(std::isfinite(out));
        EXPECT_EQ(result, VAPRIX::errOutOfBounds);
    }
}

// The saturation temperature of a pressure above the curve's range ends next
// to the top of the temperature range with success; callers near the critical
// point rely on that finite answer.
TEST_F(ExportTest, SaturationTemperatureAboveTheCurveStaysClampedWithSuccess)
{
    double T = kUntouched;
    EXPECT_EQ(T_B_p("TESTFLUID", 1e9, &T), VAPRIX::noError);
    // The expected end point is about 305.89 K, some 1.68 K above the critical temperature. It
    // does not depend on how far the pressure exceeds the curve.
    EXPECT_NEAR(T, 304.21 * 1.00552427172802, 1e-6);
}

// Besides the kind, the loads column pins the order of checks. Region numbers outside 1 to 8, and
// the properties 13 and -1, are refused before the look-up; regions 7 and 8 pass that check, load
// the fluid and only then find no equation.
TEST_F(ExportTest, EquationKindOfEachRegionAndLine)
{
    struct Case {
        const char* name;
        int region;
        int property;
        unsigned short result;
        int type;
        bool loads;
    };
    // Two rows report the equation of another property: vapour enthalpy gives the kind of the
    // vapour pressure, and liquid volume the kind of the liquid pressure.
    const Case cases[] = {
        {"vapour pressure: Martin-Hou", 3, 2, 0, VAPRIX::MARTIN_HOU_EOS, true},
        {"vapour enthalpy falls back to the pressure", 3, 4, 0, VAPRIX::MARTIN_HOU_EOS, true},
        {"liquid pressure: polynomial", 1, 2, 0, VAPRIX::POLYNOMIAL_EQUATION, true},
        {"liquid enthalpy: Chebyshev", 1, 4, 0, VAPRIX::CHEBYSHEV_EQUATION, true},
        {"liquid volume names the pressure", 1, 3, 0, VAPRIX::POLYNOMIAL_EQUATION, true},
        {"bubble pressure (region 5)", 5, 2, 0, VAPRIX::POLYNOMIAL_EQUATION, true},
        {"dew volume (region 4)", 4, 3, 0, VAPRIX::POLYNOMIAL_EQUATION, true},
        {"critical isochore pressure (region 6)", 6, 2, 0, VAPRIX::POLYNOMIAL_EQUATION, true},
        {"critical isochore volume has no slot", 6, 3, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, true},
        {"two-phase pressure missing", 2, 2, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, true},
        {"liquid viscosity missing", 1, 7, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, true},
        {"region 7", 7, 2, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, true},
        {"region 8", 8, 2, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, true},
        {"region 0", 0, 2, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, false},
        {"region 9", 9, 2, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, false},
        {"negative region", -1, 2, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, false},
        {"property 13", 3, 13, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, false},
        {"negative property", 3, -1, 1, VAPRIX::UNKNOWN_EQUATION_TYPE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_fluid_path("."); // empties the registry
        ASSERT_EQ(set_fluid_path(folder_.c_str()), 0);
        // Preset to a number that is not expected in any row. This export writes
        // UNKNOWN_EQUATION_TYPE on failure instead of leaving its output alone, and the comparison
        // below relies on that.
        int type = -7;
        EXPECT_EQ(fluid_equation_type("TESTFLUID", c.region, c.property, &type), c.result);
        EXPECT_EQ(type, c.type);
        // Works only because the registry was emptied for this row; otherwise a fluid loaded by an
        // earlier row would be counted.
        EXPECT_EQ(registered_fluids(), c.loads ? 1u : 0u);
    }
    int type = -7;
    EXPECT_EQ(fluid_equation_type("NOFLUID", 3, 2, &type), VAPRIX::error);
    EXPECT_EQ(type, VAPRIX::UNKNOWN_EQUATION_TYPE);
}

TEST_F(ExportTest, PhaseIsWrittenAlsoWhenThePhaseSearchFails)
{
    // The plain fluid has no critical-isochore pressure: above the critical
    // pressure the search fails before it sets a phase.
    write_test_fluid("PLAIN.ref");
    short phase = kUntouchedPhase;
    EXPECT_EQ(phase_Tp("PLAIN", 350.0, 8e6, &phase), VAPRIX::error);
    // A failed search writes unknown, whereas a fluid that is not found leaves the phase
    // untouched, as the test of unknown names shows for phase_Tv.
    EXPECT_EQ(phase, VAPRIX::unknown);

    phase = kUntouchedPhase;
    // The same state succeeds with the completed fluid. Its isochore pressure at 350 K is 7.3834e6
    // + 1e5 * 45.79, about 1.196e7 Pa, and 8e6 lies below that, on the vapour side.
    EXPECT_EQ(phase_Tp("TESTFLUID", 350.0, 8e6, &phase), VAPRIX::noError);
    EXPECT_EQ(phase, VAPRIX::vapour);
    struct Case {
        const char* name;
        PhaseExport function;
        double a;
        double b;
        short expected;
    };
    // The volumes 0.0021 and 0.0022 enclose the critical volume 0.002155. The phase_Tp rows place
    // the saturation temperature for 3e5 Pa between 240 and 260 K, where the bubble enthalpy is
    // 4e4 to 6e4, the dew enthalpy 1.48e5 to 1.64e5 and the dew entropy at most 1388.
    const Case cases[] = {
        {"phase_Tv supercritical gas", phase_Tv, 350.0, 0.15, VAPRIX::vapour},
        {"phase_Tv dense supercritical", phase_Tv, 350.0, 0.002, VAPRIX::liquid},
        {"phase_Tv inside the dome", phase_Tv, 250.0, 0.05, VAPRIX::twophase},
        {"phase_pv above p_crit by v_crit alone", phase_pv, 8e6, 0.0022, VAPRIX::vapour},
        {"phase_pv below v_crit", phase_pv, 8e6, 0.0021, VAPRIX::liquid},
        {"phase_Tp above the dew temperature", phase_Tp, 260.0, 3e5, VAPRIX::vapour},
        {"phase_Tp below the bubble temperature", phase_Tp, 240.0, 3e5, VAPRIX::liquid},
        {"phase_hp below the bubble enthalpy", phase_hp, 4e4, 3e5, VAPRIX::liquid},
        {"phase_hp between the lines", phase_hp, 1e5, 3e5, VAPRIX::twophase},
        {"phase_ps above the dew entropy", phase_ps, 3e5, 1500.0, VAPRIX::vapour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        short found = kUntouchedPhase;
        EXPECT_EQ(c.function("TESTFLUID", c.a, c.b, &found), VAPRIX::noError);
        EXPECT_EQ(found, c.expected);
    }
}

// Heat capacities, isentropic exponent and speed of sound on the lines:
// the line volume at T, then the liquid or vapour function; on the critical
// isochore the mean of both at the critical volume, written only when both
// succeed.
TEST_F(ExportTest, DerivedPropertiesOnTheLinesUseTheLineVolume)
{
    struct Case {
        const char* name;
        LineExport on_line;
        LineExport volume;
        StateExport function;
    };
    // Bubble rows pair the bubble volume with the liquid function, dew rows the dew volume with
    // the vapour function. At 270 K these volumes are 0.01002 and 0.096 m3/kg.
    const Case cases[] = {
        {"cv_B_T", cv_B_T, v_B_T, cv_L_Tv}, {"cv_D_T", cv_D_T, v_D_T, cv_V_Tv}, {"ka_B_T", ka_B_T, v_B_T, ka_L_Tv},
        {"ka_D_T", ka_D_T, v_D_T, ka_V_Tv}, {"sn_B_T", sn_B_T, v_B_T, sn_L_Tv}, {"sn_D_T", sn_D_T, v_D_T, sn_V_Tv},
    };
    for (double T : {230.0, 270.0, 300.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at T = " << T);
            double v = 0.0;
            ASSERT_EQ(c.volume("TESTFLUID", T, &v), VAPRIX::noError);
            double expected = kUntouched;
            // The direct call may itself fail for this fluid; the line export then has to pass on
            // the same result code. Values are compared only after success, and exactly, because
            // both ways evaluate one function at one volume.
            const unsigned short expected_result = c.function("TESTFLUID", T, v, &expected);
            double actual = kUntouched;
            EXPECT_EQ(c.on_line("TESTFLUID", T, &actual), expected_result);
            if (expected_result == VAPRIX::noError) {
                EXPECT_EQ(actual, expected);
            }
        }
    }
}

TEST_F(ExportTest, CriticalIsochoreIsTheMeanOfLiquidAndVapour)
{
    struct Case {
        const char* name;
        LineExport on_isochore;
        StateExport liquid;
        StateExport vapour;
    };
    const Case cases[] = {
        {"cv_C_T", cv_C_T, cv_L_Tv, cv_V_Tv},
        {"ka_C_T", ka_C_T, ka_L_Tv, ka_V_Tv},
        {"sn_C_T", sn_C_T, sn_L_Tv, sn_V_Tv},
    };
    double v = 0.0;
    ASSERT_EQ(v_crit("TESTFLUID", &v), VAPRIX::noError);
    for (double T : {310.0, 350.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << " at T = " << T);
            double liquid = 0.0;
            double vapour = 0.0;
            const unsigned short liquid_result = c.liquid("TESTFLUID", T, v, &liquid);
            const unsigned short vapour_result = c.vapour("TESTFLUID", T, v, &vapour);
            double actual = kUntouched;
            const unsigned short result = c.on_isochore("TESTFLUID", T, &actual);
            if (liquid_result == VAPRIX::noError && vapour_result == VAPRIX::noError) {
                EXPECT_EQ(result, VAPRIX::noError);
                EXPECT_DOUBLE_EQ(actual, 0.5 * (liquid + vapour));
            } else {
                // When both sides fail, the liquid result is the one reported. The output stays
                // untouched even if one side did give a value.
                EXPECT_EQ(result, liquid_result != VAPRIX::noError ? liquid_result : vapour_result);
                EXPECT_EQ(actual, kUntouched);
            }
        }
    }
    // The liquid surface of the test fluid has a pressure that rises with v,
    // so its speed of sound fails: the mean then fails with it.
    double sn = kUntouched;
    EXPECT_EQ(sn_C_T("TESTFLUID", 320.0, &sn), VAPRIX::error);
    EXPECT_EQ(sn, kUntouched);
}

TEST_F(ExportTest, BoundaryEquationsAreReadDirectly)
{
    // The expected values repeat the curves of the test record by hand, so a change there has to
    // be made here too. For example, cp at 260 K is 2000 + 10 * 10 = 2100, and the isochore
    // pressure 10 K above the critical point is p_crit + 1e5 * 10.
    const struct {
        const char* name;
        LineExport function;
        double T;
        double expected;
    } cases[] = {
        {"p_B_T", p_B_T, 250.0, vaprix_test::test_saturation_pressure(250.0)},
        {"p_D_T", p_D_T, 270.0, vaprix_test::test_saturation_pressure(270.0)},
        {"v_B_T", v_B_T, 260.0, vaprix_test::export_test_bubble_volume(260.0)},
        {"v_D_T", v_D_T, 260.0, vaprix_test::export_test_dew_volume(260.0)},
        {"s_D_T", s_D_T, 260.0, 1370.0 + 18.0},
        {"p_C_T", p_C_T, 314.21, 7.3834e6 + 1e6},
        {"cp_B_T", cp_B_T, 260.0, 2100.0},
        {"visc_B_T", visc_B_T, 260.0, 1e-4 - 1e-5},
        {"cond_B_T", cond_B_T, 260.0, 0.1 - 2e-3},
        {"surf_B_T", surf_B_T, 260.0, 0.01 - 1e-3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double out = kUntouched;
        EXPECT_EQ(c.function("TESTFLUID", c.T, &out), VAPRIX::noError);
        // The tolerance is relative because the values run from 9e-5 for the viscosity to over 8e6
        // for the pressure. Exact equality would be too strict: the curves are stored as a series
        // in T, whose constant term partly cancels against the slope term.
        EXPECT_NEAR(out, c.expected, 1e-9 * std::fabs(c.expected));
    }
}

} // namespace
