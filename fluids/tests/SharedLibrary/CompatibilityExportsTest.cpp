// The compatibility functions answer as the main export they stand for, and
// the fixed-R744 functions read every input through a pointer: a null input
// is an error code, never a crash.

#include "tests/SharedLibrary/ExportTestFluid.h"

#include "vaprix/vaprix.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using vaprix_test::ExportTest;

// Compares the older entry points with the main exports through the C interface, on fluid files
// written for the tests. A comparison calls both functions with the same inputs, sometimes in
// another order, and demands equal result codes and, on success, exactly equal values. Outputs
// mostly start at one sentinel value; finding it afterwards shows that a refused call wrote
// nothing. The fixed functions take no fluid name, so their fixture adds the test fluid as R744.
// For many of them the sign of an input, or a pressure limit, decides which main export has to
// match.
constexpr double kUntouched = -12345.0;

using ConstantExport = unsigned short (*)(const char*, double*);
using LineExport = unsigned short (*)(const char*, double, double*);
using StateExport = unsigned short (*)(const char*, double, double, double*);

//! Both calls give the same result and, on success, the same value. The
//! values are taken by reference: they are read after the calls that are
//! arguments of the same call have written them.
void expect_same_answer(unsigned short result, const double& value, unsigned short expected_result,
                        const double& expected_value)
{
    EXPECT_EQ(result, expected_result);
    // When the main export fails, only the codes have to agree; the outputs are not compared.
    if (expected_result == VAPRIX::noError) {
        EXPECT_EQ(value, expected_value);
    }
}

TEST_F(ExportTest, CompatibilityFunctionsAnswerAsTheirMainExport)
{
    const struct {
        const char* name;
        ConstantExport compatibility;
        ConstantExport main;
    } constants[] = {
        {"DREL_Molmas", DREL_Molmas, m_mass},
        {"DREL_pc", DREL_pc, p_crit},
        {"DREL_tc", DREL_tc, T_crit},
        {"DREL_vc", DREL_vc, v_crit},
    };
    for (const auto& c : constants) {
        SCOPED_TRACE(c.name);
        double a = kUntouched;
        double b = kUntouched;
        const unsigned short expected = c.main("TESTFLUID", &b);
        expect_same_answer(c.compatibility("TESTFLUID", &a), a, expected, b);
        EXPECT_EQ(c.compatibility("NOFLUID", &a), VAPRIX::error);
    }
    // The input is a temperature where the main export ends in _T, such as 250.0, and a pressure
    // for the two that end in _p, 3e5 and 4e5.
    const struct {
        const char* name;
        LineExport compatibility;
        LineExport main;
        double input;
    } lines[] = {
        {"DREL_p_B", DREL_p_B, p_B_T, 250.0},
        {"DREL_p_D", DREL_p_D, p_D_T, 260.0},
        {"DREL_t_B", DREL_t_B, T_B_p, 3e5},
        {"DREL_t_D", DREL_t_D, T_D_p, 4e5},
        {"DREL_V_L", DREL_V_L, v_B_T, 250.0},
        {"DREL_h_L", DREL_h_L, h_B_T, 250.0},
        {"DREL_s_L", DREL_s_L, s_B_T, 250.0},
        {"DREL_cp_L", DREL_cp_L, cp_B_T, 250.0},
        {"DREL_Visc_L", DREL_Visc_L, visc_B_T, 250.0},
        {"DREL_lambda_L", DREL_lambda_L, cond_B_T, 250.0},
        {"DREL_sigma_L", DREL_sigma_L, surf_B_T, 250.0},
    };
    for (const auto& c : lines) {
        SCOPED_TRACE(c.name);
        double a = kUntouched;
        double b = kUntouched;
        const unsigned short expected = c.main("TESTFLUID", c.input, &b);
        // Without this check a row could pass with both functions failing alike, because the
        // comparison below then skips the values.
        EXPECT_EQ(expected, VAPRIX::noError);
        expect_same_answer(c.compatibility("TESTFLUID", c.input, &a), a, expected, b);
        EXPECT_EQ(c.compatibility("TESTFLUID", c.input, nullptr), VAPRIX::error);
    }
    // The meaning of a and b changes with the row: temperature and pressure for DREL_V_V, pressure
    // and volume for DREL_T_V_v, temperature and volume for the rest. Both functions of a row take
    // them in the same order, so one form of call serves the whole table.
    const struct {
        const char* name;
        StateExport compatibility;
        StateExport main;
        double a;
        double b;
    } states[] = {
        {"DREL_V_V", DREL_V_V, v_V_Tp, 350.0, 4e5},
        {"DREL_T_V_v", DREL_T_V_v, T_V_pv, 4e5, 0.15},
        {"DREL_Kappa_v", DREL_Kappa_v, ka_V_Tv, 350.0, 0.15},
        {"DREL_VS_V_v", DREL_VS_V_v, sn_V_Tv, 350.0, 0.15},
        {"DREL_Visc_V_v", DREL_Visc_V_v, visc_V_Tv, 350.0, 0.15},
        {"DREL_lambda_V_v", DREL_lambda_V_v, cond_V_Tv, 350.0, 0.15},
        {"DREL_cp_v", DREL_cp_v, cp_V_Tv, 350.0, 0.15},
        {"DREL_cv_v", DREL_cv_v, cv_V_Tv, 350.0, 0.15},
        {"DREL_p_V_v", DREL_p_V_v, p_V_Tv, 350.0, 0.15},
        {"DREL_h_V_v", DREL_h_V_v, h_V_Tv, 350.0, 0.15},
        {"DREL_s_V_v", DREL_s_V_v, s_V_Tv, 350.0, 0.15},
    };
    for (const auto& c : states) {
        SCOPED_TRACE(c.name);
        double a = kUntouched;
        double b = kUntouched;
        const unsigned short expected = c.main("TESTFLUID", c.a, c.b, &b);
        EXPECT_EQ(expected, VAPRIX::noError);
        expect_same_answer(c.compatibility("TESTFLUID", c.a, c.b, &a), a, expected, b);
        EXPECT_EQ(c.compatibility("TESTFLUID", c.a, c.b, nullptr), VAPRIX::error);
        EXPECT_EQ(c.compatibility("NOFLUID", c.a, c.b, &a), VAPRIX::error);
    }
}

TEST_F(ExportTest, VapourStateFromPressureAndEnthalpyInTheOldArgumentOrder)
{
    double h = 0.0;
    double s = 0.0;
    double p = 0.0;
    // One state, 330 K and 0.12, supplies h, s and p, so the (h, p) and (p, s) inversions below
    // both have a solution in the vapour.
    ASSERT_EQ(h_V_Tv("TESTFLUID", 330.0, 0.12, &h), VAPRIX::noError);
    ASSERT_EQ(s_V_Tv("TESTFLUID", 330.0, 0.12, &s), VAPRIX::noError);
    ASSERT_EQ(p_V_Tv("TESTFLUID", 330.0, 0.12, &p), VAPRIX::noError);

    double T_main = 0.0, v_main = 0.0, T_old = 0.0, v_old = 0.0;
    const unsigned short main_hp = Tv_V_hp("TESTFLUID", h, p, &T_main, &v_main);
    EXPECT_EQ(main_hp, VAPRIX::noError);
    // The old function takes pressure before enthalpy, the main one enthalpy before pressure. Both
    // are plain doubles, so the compiler accepts them in either order and only the comparison of
    // results can reveal a mix-up.
    EXPECT_EQ(DREL_Tvph("TESTFLUID", p, h, &T_old, &v_old), main_hp);
    EXPECT_EQ(T_old, T_main);
    EXPECT_EQ(v_old, v_main);
    double T_only = kUntouched;
    EXPECT_EQ(DREL_F_Entha("TESTFLUID", p, h, &T_only), main_hp);
    EXPECT_EQ(T_only, T_main);

    // For pressure and entropy the old and the main functions agree on the order, so nothing is
    // swapped here.
    const unsigned short main_ps = Tv_V_ps("TESTFLUID", p, s, &T_main, &v_main);
    EXPECT_EQ(DREL_Tvps("TESTFLUID", p, s, &T_old, &v_old), main_ps);
    EXPECT_EQ(T_old, T_main);
    EXPECT_EQ(v_old, v_main);
    EXPECT_EQ(DREL_F_Entro("TESTFLUID", p, s, &T_only), main_ps);
    EXPECT_EQ(T_only, T_main);

    // A failing inversion answers with the main export's code, also for the
    // forms that drop the volume.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The test does not fix which code a NaN enthalpy gives, only that it is not noError and that
    // the old function passes on the same one.
    const unsigned short failed = Tv_V_hp("TESTFLUID", nan, p, &T_main, &v_main);
    EXPECT_NE(failed, VAPRIX::noError);
    EXPECT_EQ(DREL_F_Entha("TESTFLUID", p, nan, &T_only), failed);
    EXPECT_EQ(DREL_F_Entha("TESTFLUID", p, h, nullptr), VAPRIX::error);
    EXPECT_EQ(DREL_F_Entro("NOFLUID", p, s, &T_only), VAPRIX::error);
}

TEST_F(ExportTest, VapourPropertiesFromTemperatureAndPressure)
{
    const struct {
        const char* name;
        StateExport from_Tp;
        StateExport from_Tv;
    } cases[] = {
        {"DREL_Kappa", DREL_Kappa, ka_V_Tv},     {"DREL_VS", DREL_VS, sn_V_Tv},
        {"DREL_cp", DREL_cp, cp_V_Tv},           {"DREL_cv", DREL_cv, cv_V_Tv},
        {"DREL_Visc_V", DREL_Visc_V, visc_V_Tv}, {"DREL_lambda_V", DREL_lambda_V, cond_V_Tv},
        {"DREL_h_V", DREL_h_V, h_V_Tv},          {"DREL_s_V", DREL_s_V, s_V_Tv},
    };
    write_test_fluid("PLAIN.ref"); // no vapour transport equations
    const double T = 330.0;
    const double p = 4e5;
    double v = 0.0;
    // The main export finds the volume first, because the functions in from_Tv need it. The old
    // functions start from T and p, so the exact equality demanded below expects them to arrive at
    // this same volume and then at the same property.
    ASSERT_EQ(v_V_Tp("TESTFLUID", T, p, &v), VAPRIX::noError);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double expected = kUntouched;
        ASSERT_EQ(c.from_Tv("TESTFLUID", T, v, &expected), VAPRIX::noError);
        double actual = kUntouched;
        EXPECT_EQ(c.from_Tp("TESTFLUID", T, p, &actual), VAPRIX::noError);
        EXPECT_EQ(actual, expected);

        // Resetting the output after the successful call lets the last check of the loop cover
        // both the unknown fluid and the NaN pressure.
        actual = kUntouched;
        EXPECT_EQ(c.from_Tp("TESTFLUID", T, p, nullptr), VAPRIX::error);
        EXPECT_EQ(c.from_Tp("NOFLUID", T, p, &actual), VAPRIX::error);
        // A vapour volume that cannot be found is reported as 1 whatever the
        // inversion's own code.
        EXPECT_EQ(c.from_Tp("TESTFLUID", T, std::numeric_limits<double>::quiet_NaN(), &actual), VAPRIX::error);
        EXPECT_EQ(actual, kUntouched);
    }
    double visc = kUntouched;
    // Both calls share one output, so the single check after them shows that neither wrote to it
    // when its transport equation was absent.
    EXPECT_EQ(DREL_Visc_V("PLAIN", T, p, &visc), VAPRIX::error);
    EXPECT_EQ(DREL_lambda_V("PLAIN", T, p, &visc), VAPRIX::error);
    EXPECT_EQ(visc, kUntouched);
}

TEST_F(ExportTest, FolderVersionAndUnsupportedFunctions)
{
    EXPECT_EQ(DREL_Set_Fluids(folder_.c_str()), VAPRIX::noError);
    EXPECT_EQ(DREL_Set_Fluids((folder_ / "missing").c_str()), VAPRIX::error);
    EXPECT_EQ(DREL_Set_Fluids(nullptr), VAPRIX::error);

    char buffer[1000];
    // With no zero byte in the buffer beforehand, the string checks below succeed only if the
    // function writes the terminator itself.
    std::memset(buffer, 'x', sizeof buffer);
    char* text = buffer;
    EXPECT_EQ(DREL_RefVersion(&text), VAPRIX::noError);
    EXPECT_STREQ(buffer, "5.2.3.0");
    EXPECT_EQ(DREL_Revision(&text), VAPRIX::noError);
    // The version text left a terminator at index 7, so a length of 128 also shows that the
    // revision text overwrote it. With its own terminator it takes 129 bytes of the caller's
    // buffer.
    EXPECT_EQ(std::strlen(buffer), 128u);
    char* no_text = nullptr;
    // A null text behind a valid pointer is accepted and gives noError; only a null outer pointer
    // is an error.
    EXPECT_EQ(DREL_RefVersion(&no_text), VAPRIX::noError);
    EXPECT_EQ(DREL_Revision(&no_text), VAPRIX::noError);
    EXPECT_EQ(DREL_RefVersion(nullptr), VAPRIX::error);
    EXPECT_EQ(DREL_Revision(nullptr), VAPRIX::error);

    EXPECT_EQ(DREL_Get_Mixture(), VAPRIX::error);
    EXPECT_EQ(DREL_Mixture(), VAPRIX::error);
    EXPECT_EQ(DREL_tfreez(), VAPRIX::error);
    // Callers of the old interface pass arguments; they are never read.
    using WithArguments = unsigned short (*)(const char*, double, double*);
    // The address of a real variable is passed as the output, so a write through it would be
    // noticed after the loop.
    double out = kUntouched;
    for (auto function : {DREL_Get_Mixture, DREL_Mixture, DREL_tfreez}) {
        EXPECT_EQ(reinterpret_cast<WithArguments>(reinterpret_cast<void*>(function))("TESTFLUID", 250.0, &out),
                  VAPRIX::error);
    }
    EXPECT_EQ(out, kUntouched);
}

//! The completed test fluid also as "R744", the fluid of the fixed functions.
class FixedR744Test : public ExportTest {
protected:
    void SetUp() override
    {
        // An override replaces the base version, so the preparation in ExportTest happens only
        // through this call.
        ExportTest::SetUp();
        write_fluid_json("R744.ref", ORVEK::fluid_record_json(*vaprix_test::make_export_test_record()));
    }
};

using FixedExport = unsigned short (*)(const double*, const double*, const double*, double*);

TEST_F(FixedR744Test, NegativeVolumeSelectsTheBubbleLineOtherwiseTheState)
{
    const struct {
        const char* name;
        FixedExport fixed;
        LineExport on_bubble_line;
        StateExport at_state;
    } cases[] = {
        {"CPCO2", CPCO2, cp_B_T, cp_Tv}, {"CVCO2", CVCO2, cv_B_T, cv_Tv},   {"ETACO2", ETACO2, visc_B_T, visc_Tv},
        {"HTVCO2", HTVCO2, h_B_T, h_Tv}, {"KAPCO2", KAPCO2, ka_B_T, ka_Tv}, {"LAMCO2", LAMCO2, cond_B_T, cond_Tv},
        {"PTVCO2", PTVCO2, p_B_T, p_Tv}, {"STVCO2", STVCO2, s_B_T, s_Tv},   {"WTVCO2", WTVCO2, sn_B_T, sn_Tv},
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unused = 7.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double T = 260.0;
        // Only -1.0 is below zero. Zero itself and NaN, for which v < 0.0 is false, have to take
        // the state branch like 0.15, even if the main export then answers with an error.
        for (double v : {-1.0, 0.0, 0.15, nan}) {
            SCOPED_TRACE(testing::Message() << "v = " << v);
            double expected = kUntouched;
            const unsigned short expected_result =
                v < 0.0 ? c.on_bubble_line("R744", T, &expected) : c.at_state("R744", T, v, &expected);
            double actual = kUntouched;
            expect_same_answer(c.fixed(&T, &v, &unused, &actual), actual, expected_result, expected);
            // The ignored argument is never read.
            expect_same_answer(c.fixed(&T, &v, nullptr, &actual), actual, expected_result, expected);
        }
        const double v = 0.15;
        double out = kUntouched;
        EXPECT_EQ(c.fixed(nullptr, &v, &unused, &out), VAPRIX::error);
        EXPECT_EQ(c.fixed(&T, nullptr, &unused, &out), VAPRIX::error);
        // This stands before the call with a null output because it concerns the two calls above,
        // which had a valid output and a missing input.
        EXPECT_EQ(out, kUntouched);
        EXPECT_EQ(c.fixed(&T, &v, &unused, nullptr), VAPRIX::error);
    }
}

TEST_F(FixedR744Test, TemperatureAndStateFromPressure)
{
    const double p = 3e5;
    double T_fixed = kUntouched;
    double T_main = kUntouched;
    const double negative = -1.0;
    // A negative volume asks for the bubble temperature at p; the volume of 0.15 further down asks
    // for the temperature of the state (p, v). The values are compared in a statement of their
    // own, after both calls have written them.
    EXPECT_EQ(TPVCO2(&p, &negative, nullptr, &T_fixed), T_B_p("R744", p, &T_main));
    EXPECT_EQ(T_fixed, T_main);
    const double v = 0.15;
    EXPECT_EQ(TPVCO2(&p, &v, nullptr, &T_fixed), T_pv("R744", p, v, &T_main));
    EXPECT_EQ(T_fixed, T_main);

    const double surf_T = 250.0;
    double surf = kUntouched;
    double surf_main = kUntouched;
    EXPECT_EQ(SIGCO2(&surf_T, nullptr, &surf), surf_B_T("R744", surf_T, &surf_main));
    EXPECT_EQ(surf, surf_main);

    double h = 0.0;
    double s = 0.0;
    ASSERT_EQ(h_Tv("R744", 330.0, 0.12, &h), VAPRIX::noError);
    ASSERT_EQ(s_Tv("R744", 330.0, 0.12, &s), VAPRIX::noError);
    double p_state = 0.0;
    ASSERT_EQ(p_Tv("R744", 330.0, 0.12, &p_state), VAPRIX::noError);
    double T1 = kUntouched, v1 = kUntouched, T2 = kUntouched, v2 = kUntouched;
    // The fixed function takes pressure first and the main export enthalpy first, as with the
    // older vapour functions. For pressure and entropy, below, the order is the same in both.
    EXPECT_EQ(TVPHCO2(&p_state, &h, nullptr, &T1, &v1), Tv_hp("R744", h, p_state, &T2, &v2));
    EXPECT_EQ(T1, T2);
    EXPECT_EQ(v1, v2);
    EXPECT_EQ(TVPSCO2(&p_state, &s, nullptr, &T1, &v1), Tv_ps("R744", p_state, s, &T2, &v2));
    EXPECT_EQ(T1, T2);
    EXPECT_EQ(v1, v2);
    // Agreement between two functions does not show that the answer is right, so the last result
    // is also held against the state that p_state and s were computed from. The limits are
    // absolute: 1e-6 K and 1e-9 in volume.
    EXPECT_NEAR(T1, 330.0, 1e-6);
    EXPECT_NEAR(v1, 0.12, 1e-9);

    double out = kUntouched;
    double out2 = kUntouched;
    EXPECT_EQ(TPVCO2(nullptr, &v, nullptr, &out), VAPRIX::error);
    EXPECT_EQ(TPVCO2(&p, nullptr, nullptr, &out), VAPRIX::error);
    EXPECT_EQ(SIGCO2(nullptr, nullptr, &out), VAPRIX::error);
    EXPECT_EQ(TVPHCO2(nullptr, &h, nullptr, &out, &out2), VAPRIX::error);
    EXPECT_EQ(TVPHCO2(&p, nullptr, nullptr, &out, &out2), VAPRIX::error);
    EXPECT_EQ(TVPSCO2(&p, nullptr, nullptr, &out, &out2), VAPRIX::error);
    // Only the volume pointer is missing here and the inputs are solvable, so the check on out
    // shows that the temperature is not written on its own.
    EXPECT_EQ(TVPHCO2(&p_state, &h, nullptr, &out, nullptr), VAPRIX::error);
    EXPECT_EQ(out, kUntouched);
    EXPECT_EQ(out2, kUntouched);
}

TEST_F(FixedR744Test, VolumeFromPressureAndTemperature)
{
    using FixedVolume = unsigned short (*)(const double*, const double*, const double*, double*);
    double pc = 0.0;
    // The critical pressure is read from the fluid instead of being typed in, so the rows named
    // "at p_crit" sit exactly on the limit.
    ASSERT_EQ(p_crit("R744", &pc), VAPRIX::noError);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The rows show the choice by pressure. Below zero the bubble volume at T is expected, and
    // below p_crit the liquid or vapour volume according to the function. From p_crit up, and for
    // NaN, it is v_Tp: at 1e6 VLPTCO2 has to match v_L_Tp, at 1.5e7 v_Tp.
    const struct {
        const char* name;
        FixedVolume fixed;
        double p;
        double T;
        StateExport expected_export; // null: the bubble volume at T
    } cases[] = {
        {"VLPTCO2 negative p: bubble volume", VLPTCO2, -1.0, 250.0, nullptr},
        {"VPTCO2 negative p: bubble volume", VPTCO2, -1.0, 250.0, nullptr},
        {"VLPTCO2 below p_crit: liquid", VLPTCO2, 1e6, 250.0, v_L_Tp},
        {"VPTCO2 below p_crit: vapour", VPTCO2, 3e5, 330.0, v_V_Tp},
        {"VLPTCO2 at p_crit: own region", VLPTCO2, pc, 330.0, v_Tp},
        {"VPTCO2 at p_crit: own region", VPTCO2, pc, 330.0, v_Tp},
        {"VLPTCO2 above p_crit: own region", VLPTCO2, 1.5e7, 250.0, v_Tp},
        {"VPTCO2 NaN p: own region", VPTCO2, nan, 330.0, v_Tp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double expected = kUntouched;
        // The fixed functions take pressure before temperature, the main exports temperature
        // before pressure. The bubble volume needs no pressure, so the negative value never
        // reaches a main export.
        const unsigned short expected_result = c.expected_export == nullptr
                                                   ? v_B_T("R744", c.T, &expected)
                                                   : c.expected_export("R744", c.T, c.p, &expected);
        double actual = kUntouched;
        expect_same_answer(c.fixed(&c.p, &c.T, nullptr, &actual), actual, expected_result, expected);
        double out = kUntouched;
        EXPECT_EQ(c.fixed(nullptr, &c.T, nullptr, &out), VAPRIX::error);
        EXPECT_EQ(c.fixed(&c.p, nullptr, nullptr, &out), VAPRIX::error);
        EXPECT_EQ(out, kUntouched);
    }
    double v = kUntouched;
    // Row 0 has p = -1.0 and T = 250.0. Its result is compared with a value from the test fluid's
    // helper, which does not depend on another export being right.
    EXPECT_EQ(VPTCO2(&cases[0].p, &cases[0].T, nullptr, &v), VAPRIX::noError);
    EXPECT_DOUBLE_EQ(v, vaprix_test::export_test_bubble_volume(250.0));
}

TEST_F(FixedR744Test, CriticalPointWrittenOnlyWithEveryPointerAndTheFluid)
{
    double pc = kUntouched, vc = kUntouched, Tc = kUntouched, M = kUntouched;
    // The outputs come in the order pressure, volume, temperature, molar mass, and no result code
    // is looked at. Whether the call succeeded can be seen only from the values.
    KRITCO2(&pc, &vc, &Tc, &M);
    EXPECT_EQ(pc, 7.3834e6);
    EXPECT_EQ(vc, 0.002155172);
    EXPECT_EQ(Tc, 304.21);
    EXPECT_EQ(M, 0.04401);

    double untouched[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    // One call lacks the first pointer and the next the last, so a function that wrote its outputs
    // one by one before meeting the null would be caught in either direction.
    KRITCO2(nullptr, &untouched[1], &untouched[2], &untouched[3]);
    KRITCO2(&untouched[0], &untouched[1], &untouched[2], nullptr);
    for (double value : untouched) {
        EXPECT_EQ(value, kUntouched);
    }
    // The file has to be gone before the folder is set again. Otherwise the next call could load
    // R744 anew, and the case of a missing fluid would not arise.
    std::filesystem::remove(folder_ / "R744.ref");
    set_fluid_path("."); // forget the loaded fluid
    ASSERT_EQ(set_fluid_path(folder_.c_str()), 0);
    // All four pointers are valid this time, so the missing fluid alone has to keep the values
    // from being written.
    KRITCO2(&untouched[0], &untouched[1], &untouched[2], &untouched[3]);
    for (double value : untouched) {
        EXPECT_EQ(value, kUntouched);
    }
    double out = kUntouched;
    const double T = 250.0;
    const double v = -1.0;
    // Unlike KRITCO2, this function returns a code, so the missing fluid shows both as an error
    // and as an unchanged output. The negative volume selects the bubble line.
    EXPECT_EQ(CPCO2(&T, &v, nullptr, &out), VAPRIX::error);
    EXPECT_EQ(out, kUntouched);
}

} // namespace
