//! Gas-cooler high-pressure control laws on R744: regimes, optimum-pressure
//! laws, limits, outlet temperatures, heat recovery and the rating law.

#include "components/gascooler_control/DunmereTavrinOptimumCopCalc.h"
#include "components/gascooler_control/OptimumCopCalc.h"

#include "base/HeatRecovery.h"
#include "base/SolverErrors.h"
#include "base/ThreadUnitSelection.h"
#include "refrigerants/wrapper/RefrigerantWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace glacimo {
namespace {

//! Booster-pack coefficients: p = 29.0 - 1.5115 T + 0.1528 T^2 - 0.0017 T^3 bar, T in C.
constexpr TTransPolyParams BoosterLaw = {29.0, -1.5115, 0, 0.1528, 0, 0, -0.0017};
//! Second law of the vapour-injection systems: p = -63034089.5 + 233330.0 T Pa, T in K.
constexpr TTransPolyParams InjectionLaw = {-63034089.5, 233330.0, 0, 0, 0, 0, 0};

class HighPressureControl : public ::testing::Test {
protected:
    void SetUp() override { InitThreadUnits(); }

    //! An optimum-COP control: subcritical up to 20 C, transcritical from 27 C.
    void Store(TOptimumCopCalc& c, double T_tc_min, double T_sc_max, double TC1, double TC2, double pMax_bar)
    {
        c.StoreControlParams(hr, T_tc_min, T_sc_max, 10.0, 8.0, 2.0, 3.0, TC1, TC2, 45.0, pMax_bar, BoosterLaw);
    }

    TRefrigerantWrapper r744{"R744", false, "", ""};
    TkemHeatRecovery hr;
};

TEST_F(HighPressureControl, BoosterLawAt35C)
{
    TOptimumCopCalc c(&r744);
    Store(c, 27.0, 20.0, 0, 0, 0);
    // 29.0 - 52.9025 + 187.18 - 72.8875 = 90.39 bar.
    EXPECT_NEAR(c.OptimumPressure(35.0, 0.0), 90.39, 1e-9);
    EXPECT_NEAR(c.CalcGasCoolerPressure(35.0), 90.39, 1e-9);
    EXPECT_FALSE(c.ControlData().useTCFactors);

    struct Case {
        double pMax_bar, expected_bar;
    } const limits[] = {{85.0, 85.0}, {120.0, 90.39}, {1.0, 90.39}, {0.0, 90.39}};
    for (const Case& k : limits) {
        SCOPED_TRACE(k.pMax_bar);
        Store(c, 27.0, 20.0, 0, 0, k.pMax_bar);
        EXPECT_NEAR(c.CalcGasCoolerPressure(35.0), k.expected_bar, 1e-9);
    }
}

// A hotter gas-cooler outlet never takes a lower pressure: the booster
// polynomial crests near 54.5 C (125.3 bar) and would fall to the critical
// pressure by about 72 C, where the gas would flash into the receiver as
// vapour only; the law holds the crest. Below the crest the polynomial
// decides unchanged. Over the outlets a user's approaches reach, with and
// without a limit, through the C and the SI face.
TEST_F(HighPressureControl, BoosterLawNeverLowersThePressureForAHotterOutlet)
{
    const double crest_C = TOptimumCopCalc::PolynomialCrest(BoosterLaw);
    EXPECT_NEAR(crest_C, 54.48, 0.01);
    const auto polynomial = [](double T) { return 29.0 - 1.5115 * T + 0.1528 * T * T - 0.0017 * T * T * T; };
    struct Row {
        double T_tc_min_C, T_sc_max_C, pMax_bar;
    } const rows[] = {
        {27.0, 20.0, 0.0}, {27.0, 20.0, 140.0}, {31.0, 31.0, 0.0}, {25.0, 10.0, 110.0}, {40.0, 5.0, 300.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.T_tc_min_C << " " << row.T_sc_max_C << " " << row.pMax_bar);
        TOptimumCopCalc c(&r744);
        Store(c, row.T_tc_min_C, row.T_sc_max_C, 0, 0, row.pMax_bar);
        TOptimumCopCalcSI si(&r744);
        si.StoreControlParams(hr, row.T_tc_min_C + 273.15, row.T_sc_max_C + 273.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 45e5,
                              row.pMax_bar * 1e5, BoosterLaw);
        double last_bar = 0.0;
        for (double T_C = -20.0; T_C <= 150.0; T_C += 0.01) {
            const double p_bar = c.CalcGasCoolerPressure(T_C);
            ASSERT_GE(p_bar, last_bar - 1e-9) << "at " << T_C << " C";
            EXPECT_NEAR(si.CalcGasCoolerPressure(T_C + 273.15), p_bar * 1e5, 1e-3);
            last_bar = p_bar;
            const double optimum_bar = c.OptimumPressure(T_C, 0.0);
            EXPECT_NEAR(optimum_bar, polynomial(std::min(T_C, crest_C)), 1e-9);
        }
        EXPECT_NEAR(c.CalcGasCoolerPressure(90.0), row.pMax_bar > 1.0 ? std::min(row.pMax_bar, 125.3) : 125.3, 0.05);
    }
    // Coefficients whose cubic term rises never crest.
    EXPECT_TRUE(std::isinf(TOptimumCopCalc::PolynomialCrest({29.0, -1.5115, 0, 0.1528, 0, 0, 0.0017})));
    EXPECT_TRUE(std::isinf(TOptimumCopCalc::PolynomialCrest({29.0, 1.0, 0, 0.0, 0, 0, 0.0})));
}

TEST_F(HighPressureControl, TcFactorLaw)
{
    TOptimumCopCalc c(&r744);
    Store(c, 27.0, 20.0, 1.5, 0.01, 0);
    EXPECT_TRUE(c.ControlData().useTCFactors);
    // 73.77 - 10 (0.1 - 1.5) = 87.77 bar.
    EXPECT_NEAR(c.OptimumPressure(37.0, 0.0), 87.77, 1e-9);
}

TEST_F(HighPressureControl, RegimesWithTheirTolerance)
{
    TOptimumCopCalc c(&r744);
    Store(c, 27.0, 20.0, 0, 0, 0);
    const TTransControlData& d = c.ControlData();
    const double pCond_bar = r744.PDewT(20.0 + 2.0 + 273.15) / 1e5;
    EXPECT_NEAR(d.PgcCst1, pCond_bar, 1e-12);
    EXPECT_NEAR(d.PgcCst2, (r744.PCK() / 1e5 - pCond_bar) / 7.0, 1e-12);
    EXPECT_DOUBLE_EQ(d.TAmbApproach, 6.0);

    // 0.005 K above T_sc_max still condenses.
    EXPECT_NEAR(c.CalcGasCoolerPressure(20.005), r744.PDewT(20.005 + 2.0 + 273.15) / 1e5, 1e-12);
    // Half way up the ramp.
    EXPECT_NEAR(c.CalcGasCoolerPressure(23.5), d.PgcCst1 + 3.5 * d.PgcCst2, 1e-12);
    // 0.005 K below T_tc_min is already transcritical, where the polynomial
    // (66 bar at 27 C) lies below the critical pressure: the pressure is the
    // critical one, where the ramp ends.
    EXPECT_LT(c.OptimumPressure(26.995, 0), 70.0);
    EXPECT_NEAR(c.CalcGasCoolerPressure(26.995), r744.PCK() / 1e5, 1e-12);
    // Above about 29.5 C the polynomial lies above it and decides.
    EXPECT_NEAR(c.CalcGasCoolerPressure(35.0), c.OptimumPressure(35.0, 0), 1e-12);

    // Without a band between the regimes the ramp is never used.
    Store(c, 25.0, 25.0, 0, 0, 0);
    EXPECT_NEAR(c.ControlData().PgcCst2, r744.PCK() / 1e5 - c.ControlData().PgcCst1, 1e-12);
}

TEST_F(HighPressureControl, SiFaceConverts)
{
    TOptimumCopCalc c(&r744);
    TOptimumCopCalcSI si(&r744);
    Store(c, 27.0, 20.0, 0, 0, 100.0);
    si.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 45e5, 100e5, BoosterLaw);
    for (double T_C : {10.0, 23.0, 35.0, 45.0}) {
        SCOPED_TRACE(T_C);
        EXPECT_NEAR(si.CalcGasCoolerPressure(T_C + 273.15), c.CalcGasCoolerPressure(T_C) * 1e5, 1e-6);
        EXPECT_NEAR(si.TgoFromGasCooler(T_C + 273.15, 300.15, 0.5), c.TgoFromGasCooler(T_C, 27.0, 0.5) + 273.15, 1e-9);
    }
}

TEST_F(HighPressureControl, OutletTemperatureByRegime)
{
    TOptimumCopCalc c(&r744);
    Store(c, 27.0, 20.0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(c.TgoFromGasCooler(15.0, 10.0, 1.0), 10.0 + 8.0 - 2.0);
    EXPECT_DOUBLE_EQ(c.TgoFromGasCooler(30.0, 30.0, 0.5), 30.0 + 3.0 * 0.5);
    // Between: the line from (x0 = 14, 20) to (x1 = 24, 24 + 3 CondLoad).
    EXPECT_NEAR(c.TgoFromGasCooler(23.0, 19.0, 1.0), 20.0 + (27.0 - 20.0) / 10.0 * 5.0, 1e-12);
    // Never below T_sc_min - DT_sc.
    EXPECT_DOUBLE_EQ(c.TgoFromGasCooler(15.0, -20.0, 1.0), 8.0);
}

TEST_F(HighPressureControl, SecondLawAt308K)
{
    TDunmereTavrinOptimumCopCalc c(&r744);
    c.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 263.15, 1e7, InjectionLaw);
    EXPECT_DOUBLE_EQ(c.OptimumPressure(308.15, 263.15), 8866550.0);
    EXPECT_NEAR(c.CalcGasCoolerPressure(308.15), 8866550.0, 1e-6);
    EXPECT_NEAR(c.ControlData().PgcCst2, (7377000.0 - r744.PDewT(295.15)) / 7.0, 1e-6);
    // The second law caps at its limit whatever the limit is.
    c.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 263.15, 80e5, InjectionLaw);
    EXPECT_DOUBLE_EQ(c.CalcGasCoolerPressure(308.15), 80e5);
}

TEST_F(HighPressureControl, SecondLawRefusesRegimesWithoutABand)
{
    TDunmereTavrinOptimumCopCalc c(&r744);
    try {
        c.StoreControlParams(hr, 300.15, 300.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 263.15, 1e7, InjectionLaw);
        FAIL() << "no failure";
    } catch (const ESolverError& e) {
        EXPECT_NE(std::string(e.what()).find("T_tc_min"), std::string::npos) << e.what();
    }
    // Nothing was stored.
    EXPECT_DOUBLE_EQ(c.ControlData().T_tc_min, 0.0);
}

TEST_F(HighPressureControl, FixedPressure)
{
    TFixedHighPressureControlNonSI bar(&r744);
    bar.StoreControlParams(hr, 27.0, 20.0, 10.0, 8.0, 2.0, 3.0, 90.0);
    EXPECT_DOUBLE_EQ(bar.CalcGasCoolerPressure(5.0), 90.0);
    EXPECT_DOUBLE_EQ(bar.CalcGasCoolerPressure(40.0), 90.0);
    EXPECT_DOUBLE_EQ(bar.TgoFromGasCooler(0.0, 30.0, 0.5), 31.5);
    bar.StoreControlParams(hr, 27.0, 20.0, 10.0, 8.0, 2.0, 3.0, 60.0);
    EXPECT_DOUBLE_EQ(bar.TgoFromGasCooler(0.0, 15.0, 0.5), 23.0);
    EXPECT_DOUBLE_EQ(bar.TgoFromGasCooler(0.0, -5.0, 0.5), 10.0);

    TFixedHighPressureControl pa(&r744);
    pa.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 60e5);
    EXPECT_DOUBLE_EQ(pa.CalcGasCoolerPressure(320.0), 60e5);
    EXPECT_DOUBLE_EQ(pa.TgoFromGasCooler(0.0, 288.15, 0.5), 294.15);
}

TEST_F(HighPressureControl, HeatRecovery)
{
    TOptimumCopCalc c(&r744);
    Store(c, 27.0, 20.0, 0, 0, 0);
    TOptimumCopCalcSI si(&r744);
    si.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 45e5, 0, BoosterLaw);

    // Switched off: nothing changes.
    double Tend = 1, Pgc = 80, Tgo = 30;
    c.ApplyHrControl(0.0, 0.0, true, Tend, Pgc, Tgo);
    EXPECT_DOUBLE_EQ(Tend, -273.15);
    EXPECT_DOUBLE_EQ(Pgc, 80.0);
    EXPECT_DOUBLE_EQ(Tgo, 30.0);
    double TendK = 1, PgcPa = 80e5, TgoK = 303.15;
    si.ApplyHrControl(273.15, 273.15, true, TendK, PgcPa, TgoK);
    EXPECT_NEAR(TendK, 0.0, 1e-9);
    EXPECT_NEAR(PgcPa, 80e5, 1e-6);

    hr.SetHeatRecovery(true);
    // Inactive for this call.
    c.ApplyHrControl(0.0, 0.0, false, Tend, Pgc, Tgo);
    EXPECT_DOUBLE_EQ(Pgc, 80.0);

    // Ambient type (defaults: 90 bar at -5 C and below, 60 bar at 12 C).
    struct Case {
        double TAmb_C, Pgc_bar;
    } const cases[] = {{-10.0, 90.0}, {3.5, 75.0}, {20.0, 80.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.TAmb_C);
        Tend = 0, Pgc = 80, Tgo = 30;
        c.ApplyHrControl(k.TAmb_C, k.TAmb_C, true, Tend, Pgc, Tgo);
        EXPECT_NEAR(Pgc, std::max(80.0, k.Pgc_bar), 1e-9);
        if (k.TAmb_C > 12.0) {
            EXPECT_DOUBLE_EQ(Tend, -273.15);
            EXPECT_DOUBLE_EQ(Tgo, 30.0);
        } else if (k.Pgc_bar > 80.0) {
            // Above the law's pressure: the outlet at most TAmb + 6, at least
            // 8; end temperature at least 24 C.
            EXPECT_DOUBLE_EQ(Tgo, std::max(k.TAmb_C + 6.0, 8.0));
            EXPECT_DOUBLE_EQ(Tend, std::max(24.0, Tgo));
        } else {
            // At the law's pressure heat recovery only takes heat off the gas:
            // the outlet stays the law's.
            EXPECT_DOUBLE_EQ(Tgo, 30.0);
            EXPECT_DOUBLE_EQ(Tend, std::max(24.0, Tgo));
        }
    }

    // Constant type: 90 bar whatever the ambient; the second law in SI.
    hr.SetHeatRecoveryType(hrConstant);
    TDunmereTavrinOptimumCopCalc t(&r744);
    t.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 0, 0, 263.15, 1e7, InjectionLaw);
    TendK = 0, PgcPa = 80e5, TgoK = 303.15;
    t.ApplyHrControl(300.0, 300.0, true, TendK, PgcPa, TgoK);
    EXPECT_NEAR(PgcPa, 90e5, 1e-6);
    EXPECT_NEAR(TgoK, 303.15, 1e-9);
    EXPECT_NEAR(TendK, 303.15, 1e-9);

    // At -30 C air each law's outlet lies at its own lower bound (the least
    // condensing temperature 10 C, less the 2 K subcooling for the
    // optimum-COP laws); heat recovery raising the pressure leaves it there
    // rather than at the air's -24 C.
    TFixedHighPressureControl fixedPa(&r744);
    fixedPa.StoreControlParams(hr, 300.15, 293.15, 283.15, 8.0, 2.0, 3.0, 60e5);
    TFixedHighPressureControlNonSI fixedBar(&r744);
    fixedBar.StoreControlParams(hr, 27.0, 20.0, 10.0, 8.0, 2.0, 3.0, 60.0);
    TOptimumCopCalc opt(&r744);
    opt.StoreControlParams(hr, 27.0, 20.0, 10.0, 8.0, 2.0, 3.0, 0, 0, 45.0, 0, BoosterLaw);
    struct FloorCase {
        const char* name;
        const TTranscriticalHighPressureControl& law;
        bool kelvin;
        double Tgo; //!< the law's own outlet at -30 C air
    } const floors[] = {{"second law", t, true, 281.15},
                        {"fixed pressure, K", fixedPa, true, 283.15},
                        {"fixed pressure, C", fixedBar, false, 10.0},
                        {"optimum-COP law, C", opt, false, 8.0}};
    for (const FloorCase& f : floors) {
        SCOPED_TRACE(f.name);
        const double zero = f.kelvin ? 273.15 : 0.0;
        const double toPressure = f.kelvin ? 1e5 : 1.0;
        double T = f.Tgo, P = 50.0 * toPressure, TEnd = 0.0;
        f.law.ApplyHrControl(zero - 30.0, zero - 30.0, true, TEnd, P, T);
        EXPECT_NEAR(P, 90.0 * toPressure, 1e-6 * toPressure);
        EXPECT_DOUBLE_EQ(T, f.Tgo);
    }
}

//! Settings of the control along which the ambient is swept: the limits of
//! the regimes (C) and the differences (K). The outlet rises through the
//! ramp from TAmb = T_sc_max - DT_cond_sc + DT_sc to TAmb = T_tc_min -
//! DTgco_trans; where the second lies below the first, the rules of the two
//! regimes overlap and the law switches from the one to the other.
struct AmbientSweepRow {
    const char* name;
    double T_tc_min_C, T_sc_max_C, DT_cond_sc, DT_sc, DTgco_trans;
    bool rulesOverlap;
};

const AmbientSweepRow AmbientSweepRows[] = {
    {"window defaults", 29.0, 26.0, 6.0, 3.0, 2.0, false},
    {"transcritical from 20.8 C", 20.8, 19.3, 11.1, 2.9, 2.6, false},
    {"band narrower than the transcritical approach", 27.5, 27.1, 11.7, 0.7, 2.5, false},
    {"transcritical from 16 C", 16.0, 15.0, 6.0, 3.0, 2.0, false},
    {"condensing above the critical temperature", 31.6, 27.5, 9.0, 4.0, 1.1, false},
    {"rules overlap", 21.7, 21.0, 4.0, 3.9, 4.9, true},
};

// Along the ambient, at full load, the outlet temperature the pack takes
// (from the subcritical rule where it stays below T_sc_max, else from the
// start the transcritical search takes) is one the law returns for itself,
// the pressure the law sets there keeps the outlet liquid or supercritical,
// and both move steadily: the pressure steps only where the law's own
// optimum pressure at T_tc_min lies above the critical pressure at which the
// ramp ends, and the outlet only where overlapping rules switch.
TEST_F(HighPressureControl, OutletAndPressureAlongTheAmbient)
{
    constexpr double StepK = 0.01;
    constexpr int Steps = 5500; // -10 to 45 C
    //! Largest rise of the outlet per kelvin of ambient (the ramp's slope
    //! stays below it in every row), and of the pressure per kelvin of
    //! outlet, over which the comparisons' tolerance also steps it. Units:
    //! K/K, Pa/K.
    constexpr double OutletSlopeMax = 1.5;
    constexpr double PressureSlopeMax_Pa = 20.0e5;
    //! The second law's ramp ends at 73.77 bar, the fluid's critical point
    //! lies at 73.83 bar: an outlet within 0.03 K of the critical temperature
    //! lies that much below its saturation pressure. Units: Pa.
    constexpr double CriticalPressureMismatch_Pa = 0.1e5;
    const double pc = r744.PCK();
    for (const AmbientSweepRow& row : AmbientSweepRows) {
        const double T_tc_min = row.T_tc_min_C + 273.15, T_sc_max = row.T_sc_max_C + 273.15;
        TOptimumCopCalcSI first(&r744);
        first.StoreControlParams(hr, T_tc_min, T_sc_max, 253.15, row.DT_cond_sc, row.DT_sc, row.DTgco_trans, 0, 0, 45e5,
                                 0, BoosterLaw);
        TDunmereTavrinOptimumCopCalc second(&r744);
        second.StoreControlParams(hr, T_tc_min, T_sc_max, 253.15, row.DT_cond_sc, row.DT_sc, row.DTgco_trans, 0, 0,
                                  263.15, 1e9, InjectionLaw);
        for (const TTranscriticalHighPressureControl* law :
             {static_cast<const TTranscriticalHighPressureControl*>(&first),
              static_cast<const TTranscriticalHighPressureControl*>(&second)}) {
            SCOPED_TRACE(std::string(row.name) + (law == &first ? ", first law" : ", second law"));
            // Each check counts its failures and keeps the first.
            std::map<std::string, std::pair<int, std::string>> failures;
            const auto check = [&](const char* what, bool ok, const std::string& figures) {
                auto& f = failures[what];
                if (!ok && f.first++ == 0)
                    f.second = figures;
            };
            const double lawStep_Pa = std::max(law->CalcGasCoolerPressure(T_tc_min) - pc, 0.0);
            int outletJumps = 0;
            double T_prev = 0.0, p_prev = 0.0;
            for (int k = 0; k <= Steps; ++k) {
                const double TAmb = 263.15 + k * StepK;
                const double subcritical = TAmb + row.DT_cond_sc - row.DT_sc;
                const double start =
                    subcritical < T_sc_max - RegimeTolerance ? subcritical : std::max(T_sc_max, TAmb) + row.DTgco_trans;
                const double T = SettledOutletTemperature(*law, T_sc_max, T_tc_min, start, TAmb, 1.0);
                const double p = law->CalcGasCoolerPressure(T);
                const std::string at =
                    std::to_string(T) + " K, " + std::to_string(p) + " Pa at " + std::to_string(TAmb) + " K";
                // The rule of a regime gives it, and it lies in that regime
                // (the ramp's line with its ends, which the comparisons count
                // to the neighbouring regimes).
                const double bySubcritical = law->TgoFromGasCooler(T_sc_max - 1.0, TAmb, 1.0);
                const double byRamp = law->TgoFromGasCooler(0.5 * (T_sc_max + T_tc_min), TAmb, 1.0);
                const double byTranscritical = law->TgoFromGasCooler(T_tc_min + 1.0, TAmb, 1.0);
                check("outlet by the rule of its own regime",
                      (T == bySubcritical && T <= T_sc_max + RegimeTolerance) ||
                          (T == byRamp && T >= T_sc_max - RegimeTolerance && T <= T_tc_min + RegimeTolerance) ||
                          (T == byTranscritical && T >= T_tc_min - RegimeTolerance),
                      at);
                check("no vapour at the outlet", !(T < r744.TCK()) || p >= r744.PDewT(T) - CriticalPressureMismatch_Pa,
                      at);
                if (k > 0) {
                    const bool jumped = std::fabs(T - T_prev) > OutletSlopeMax * StepK;
                    outletJumps += jumped ? 1 : 0;
                    check("pressure steady with the outlet",
                          jumped || std::fabs(p - p_prev) <=
                                        PressureSlopeMax_Pa * (std::fabs(T - T_prev) + RegimeTolerance) + lawStep_Pa,
                          "from " + std::to_string(T_prev) + " K, " + std::to_string(p_prev) + " Pa to " + at);
                }
                T_prev = T;
                p_prev = p;
            }
            for (const auto& [what, f] : failures)
                EXPECT_EQ(f.first, 0) << what << ", first at " << f.second;
            EXPECT_EQ(outletJumps, row.rulesOverlap ? 1 : 0);
        }
    }
}

TEST(GasCoolerOutletForRating, FixedRatingLaw)
{
    const TTestCondition noSubcooling = MakeTestCondition("", tcCustom, taMBP, -10, 10, -300, 40, 0, false);
    // The saturated branch at 50 bar: 13.85 C.
    EXPECT_NEAR(GasCoolerOutletForRating(nullptr, noSubcooling, 50e5) - 273.15, 13.85, 0.005);
    // 29 + (95 - 73.77) / 2.6 = 37.17 C.
    EXPECT_NEAR(GasCoolerOutletForRating(nullptr, noSubcooling, 95e5) - 273.15, 29.0 + 21.23 / 2.6, 1e-9);
    EXPECT_NEAR(GasCoolerOutletForRating(nullptr, noSubcooling, 95e5) - 273.15, 37.17, 0.005);
    // A transcritical condition gives its own outlet temperature.
    EXPECT_DOUBLE_EQ(GasCoolerOutletForRating(nullptr, DefaultTestConditionTranscritical(), 50e5), 37.0 + 273.15);
}

TEST(GasCoolerOutletForRating, StaysContinuousWithSubcooling)
{
    // The line between the saturated and the transcritical branch starts where
    // the saturated branch reaches 26 C, whatever the subcooling.
    for (double DTsc : {0.0, 3.0, 5.0}) {
        SCOPED_TRACE(DTsc);
        const TTestCondition c = MakeTestCondition("", tcCustom, taMBP, -10, 10, -300, 40, DTsc, false);
        const double pJoin = 35.2757338 + 0.95394372 * (26 + DTsc) + 0.00787310225 * (26 + DTsc) * (26 + DTsc);
        const double below = GasCoolerOutletForRating(nullptr, c, (pJoin - 1e-6) * 1e5) - 273.15;
        const double above = GasCoolerOutletForRating(nullptr, c, (pJoin + 1e-6) * 1e5) - 273.15;
        EXPECT_NEAR(below, 26.0, 1e-4);
        EXPECT_NEAR(above, 26.0, 1e-4);
        // And the line meets the transcritical branch at 73.77 bar, 29 C.
        EXPECT_NEAR(GasCoolerOutletForRating(nullptr, c, 73.7699e5) - 273.15, 29.0, 1e-3);
        // Monotonic over the whole range.
        double previous = -1e9;
        for (double p = 40.0; p <= 110.0; p += 0.25) {
            const double T = GasCoolerOutletForRating(nullptr, c, p * 1e5);
            EXPECT_GE(T, previous - 1e-9) << p << " bar";
            previous = T;
        }
    }
}

} // namespace
} // namespace glacimo
