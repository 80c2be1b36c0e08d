//! R744 on the third Reynolds form: reference values, critical-point guards,
//! transport properties, reference states and the gas-cooler functions.

#include "refrigerants/model/RefrigerantClass.h"
#include "refrigerants/r744/RefrigR744.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace glacimo {
namespace {

//! Coefficients of the pinch fit at the orders used by the reference below:
//! C[i][j] for i, j = 0..10 (i: sink slope, j: pressure).
constexpr double kPinchC[11][11] = {
    {-167.927554023323, 5475.86902278408, -3978.645142981197, 187.2162347686219, 135.2088022961435, 844.4168356060981,
     311.7089521703028, 2471.32423765907, -1263.828396135726, -1662.533142902647, -147.3139112785702},
    {-2821.256817692773, -2859.824240668983, 1313.220621956707, 6293.612057643069, -3959.563116231203,
     -509.1143973662934, -3325.333496996757, -5432.070911990448, -1192.077879962374, 3258.885919594641,
     -1240.799898702036},
    {-5279.047608704122, 12503.01264908244, -10572.97860092166, -3039.131310044566, -707.7488387107996,
     5870.003661597175, 4522.810040592559, 8860.56042527287, 8374.075268338082, -2628.840533681264, 4553.91608101212},
    {3806.976326381254, -2657.909000052191, 4730.511403758105, 10307.22811178412, -55.7634664890458, -8817.79969507549,
     -4176.410995502776, -12948.60232203077, -13049.65174922231, 1236.461371449601, -7061.123746953651},
    {-545.7239279901914, -8915.834308965066, 2489.436213887946, -16018.51576072164, 526.7471207287533,
     10499.20897220023, 600.7890002850514, 15748.59981135632, 12021.51486318222, 479.8973888505099, 7172.853304309151},
    {-3259.773215476895, 17677.07154139895, -9292.195470343288, 19058.92503328165, -2562.145897581246,
     -8186.163230916554, 2121.510667957974, -14488.5103368537, -7587.104138835588, -1539.514623118276,
     -5310.633029815332},
    {-4986.644027985454, 311.5161687951568, -4906.338147443164, -4330.944449324782, -4663.264974109539,
     9314.851437395957, -5151.69804535658, 11102.01695487089, 2951.669689040367, 1654.716519730865, 2944.420457268649},
    {9678.182044602569, -13317.18401468558, 14550.87689577305, -7488.688587917991, 9655.350065367431,
     -9326.791716473947, 5843.893777413794, -6962.731399081933, -300.2111427476936, -1142.01241345719,
     -1210.080686224814},
    {2555.550598684019, -6318.140942975484, 2648.599171808344, -1675.407522626458, -2105.777174116899,
     3543.602304403611, -2947.61360752842, 3078.474785854473, -355.1816949021421, 541.4291083764059, 350.9503065281936},
    {-10993.55227859938, 20780.80779450595, -15841.00195852705, 10590.3528327391, -5133.981818331566, 1656.154913812975,
     -73.7486610739222, -592.5239417058742, 139.365503140927, -154.6161251050212, -65.01049862929764},
    {9675.255804288277, -18087.04768104992, 14519.49346723927, -10090.19267744403, 5872.918961798973,
     -2828.046019436828, 1076.243679927956, -266.336478833527, 55.29602309293556, 9.646759692793974, 6.82826169188244},
};

//! Pinch temperature (K) at normalised slope x and pressure y in [0, 1], with
//! the Chebyshev polynomials in their closed form.
double ReferencePinch(double x, double y)
{
    double z = 0.0;
    for (int i = 0; i <= 10; ++i) {
        for (int j = 0; j <= 10; ++j) {
            z += kPinchC[i][j] * std::cos(i * std::acos(x)) * std::cos(j * std::acos(y));
        }
    }
    return 31.440886406836 + z * (200.20656051477624 - 31.440886406836) + 273.15;
}

class R744Model : public ::testing::Test {
protected:
    TRefrigR744 r;
};

//! Saturation at 273.15 K with the default reference state, computed from the
//! equation of state, its vapour-pressure and liquid-density series and the
//! offsets FHRef, FSRef (relative tolerance 1e-5; the pressure to 1 Pa).
TEST_F(R744Model, SaturationAt273KMatchesTheReferenceValues)
{
    const double T = 273.15;
    EXPECT_NEAR(r.PDewT(T), 3485670.0, 1.0);
    struct Case {
        const char* name;
        std::function<double()> value;
        double expected;
    };
    const Case cases[] = {
        {"DPDewDT", [&] { return r.DPDewDT(T); }, 92120.0},
        {"liquid density", [&] { return 1.0 / r.VBubT(T); }, 928.810},
        {"vapour density", [&] { return 1.0 / r.VDewT(T, -1); }, 97.4745},
        {"HDewT", [&] { return r.HDewT(T, -1); }, 431054.0},
        {"SDewT", [&] { return r.SDewT(T, -1); }, 1845.89},
        {"HBubT", [&] { return r.HBubT(T, -1); }, 200000.0},
        {"SBubT", [&] { return r.SBubT(T, -1); }, 1000.00},
        {"RT = HDewT - HBubT", [&] { return r.RT(T); }, 231054.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.value(), c.expected, 1e-5 * std::fabs(c.expected));
    }
}

TEST_F(R744Model, SaturationFunctionsAnswerTheCriticalValuesAtTheCriticalPoint)
{
    EXPECT_EQ(r.PDewT(304.21), 7383400.0);
    EXPECT_EQ(r.PDewT(310.0), 7383400.0);
    EXPECT_EQ(r.DPDewDT(304.21), 0.0);
    EXPECT_EQ(r.VBubT(304.21), 1.0 / 464.00009);
    EXPECT_EQ(r.PBubT(273.15), r.PDewT(273.15));
    EXPECT_EQ(r.PMin(), r.PDewT(216.58));
}

TEST_F(R744Model, IdentityConstantsAndDefaults)
{
    EXPECT_EQ(r.RNumber(), "R744");
    EXPECT_EQ(r.Formula(), "CO2");
    EXPECT_EQ(r.ChemicalName(), "Carbon dioxide");
    EXPECT_EQ(r.FullName(), "R744, CO2, Carbon dioxide");
    EXPECT_TRUE(r.RNumberAliases().empty());
    EXPECT_EQ(r.Category(), (TCategorySet{TCategories::Pure, TCategories::Natural}));
    EXPECT_EQ(r.InternalNumber(), 11);
    EXPECT_EQ(r.TCK(), 304.21);
    EXPECT_EQ(r.PCK(), 7383400.0);
    EXPECT_EQ(r.VCK(), 0.002155172);
    EXPECT_EQ(r.RMOL(), 44.01);
    EXPECT_EQ(r.TMIN(), 216.58);
    EXPECT_EQ(r.TMax(), 1273.15);
    EXPECT_EQ(r.PMax(), 2e7);
    EXPECT_EQ(r.TRef(), 216.54);
    EXPECT_TRUE(r.SupportLiq());
    EXPECT_EQ(r.MaxIter(), 100);
    EXPECT_EQ(r.GWP100(), 1.0);
    EXPECT_EQ(r.GWP20(), 1.0);
    EXPECT_EQ(r.SafetyLevel(), TRefSafety::A1);
    EXPECT_TRUE(r.ChemicalType().Empty());
    EXPECT_FALSE(r.RefTer().empty());
    EXPECT_EQ(r.InitDiagramVals().NumIsochorInit, 12);
    EXPECT_EQ(r.InitDiagramValsTs().TInitMin, -20.0);
    EXPECT_EQ(r.InitDiagramValsHs().XMaxInit, 98.0);
    EXPECT_TRUE(r.InitDiagramValsHs().InitFocusSupHeat);
    EXPECT_EQ(r.InitDiagramVals().InitHSReference.HSReference, THSReference::hsDefault);

    // The class reference answers the identity without a model and creates one.
    const TRefrigerantClass cls = RefrigerantClass<TRefrigR744>();
    EXPECT_EQ(cls.RNumber(), "R744");
    EXPECT_EQ(cls.Category(), r.Category());
    EXPECT_EQ(cls.Create()->InternalNumber(), 11);
}

TEST_F(R744Model, IdealGasIntegralsVanishAtTheReferenceTemperature)
{
    EXPECT_EQ(r.c0Integral(216.54, 1), 0.0);
    EXPECT_EQ(r.c0Integral(216.54, 2), 0.0);
    // d/dT of the energy integral is c0; of the entropy integral c0/T.
    const double T = 300.0;
    const double c0 = (r.c0Integral(T + 0.01, 1) - r.c0Integral(T - 0.01, 1)) / 0.02;
    const double c0OverT = (r.c0Integral(T + 0.01, 2) - r.c0Integral(T - 0.01, 2)) / 0.02;
    EXPECT_NEAR(c0OverT, c0 / T, 1e-6 * c0 / T);
    EXPECT_NEAR(c0,
                8726.361 / T + 184.004 + 1.914025 * T - 0.001667825 * T * T + 7.30595e-07 * T * T * T -
                    1.25529e-10 * T * T * T * T,
                1e-5);
}

//! Thermodynamic identities of the closed-form enthalpy and entropy:
//! (dh/dT)_V - V (dp/dT)_V = T (ds/dT)_V = cv, and (ds/dV)_T = (dp/dT)_V.
TEST_F(R744Model, CaloricEquationsAreConsistentWithThePressureEquation)
{
    const struct {
        double T, V;
    } states[] = {{250.0, 0.001}, {273.15, 0.02}, {320.0, 0.003}, {400.0, 0.05}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.T);
        const double h = 1e-4;
        const double dsdT = (r.STV(s.T + h, s.V, 1) - r.STV(s.T - h, s.V, 1)) / (2 * h);
        const double dhdT = (r.HTV(s.T + h, s.V, 1) - r.HTV(s.T - h, s.V, 1)) / (2 * h);
        const double dpdT = (r.PTV(s.T + h, s.V, 1) - r.PTV(s.T - h, s.V, 1)) / (2 * h);
        const double dV = 1e-7 * s.V;
        const double dsdV = (r.STV(s.T, s.V + dV, 1) - r.STV(s.T, s.V - dV, 1)) / (2 * dV);
        EXPECT_NEAR(dhdT - s.V * dpdT, s.T * dsdT, 1e-5 * s.T * dsdT);
        EXPECT_NEAR(dsdV, dpdT, 1e-5 * std::fabs(dpdT));
    }
}

TEST_F(R744Model, EquationsRaiseForNonPositiveTemperatureOrVolume)
{
    EXPECT_THROW(r.PTV(273.15, 0.0, 1), EMathError);
    EXPECT_THROW(r.HTV(273.15, -0.01, 1), EMathError);
    EXPECT_THROW(r.STV(-1.0, 0.01, 1), EMathError);
    EXPECT_THROW(r.PDewT(0.0), EMathError);
    // A failed volume (NotDefValue) never yields a plausible enthalpy.
    EXPECT_THROW(r.HTV(273.15, NotDefValue, 1), EMathError);
}

TEST_F(R744Model, TransportPropertiesJoinTheSaturatedVapourBelowTheCriticalPoint)
{
    const double T = 273.15;
    const double Ps = r.PDewT(T);
    const double muSatVap = (0.00691154 * T - 0.5576 - 2.81036e-5 * T * T + 3.83723e-8 * T * T * T) * 0.001;
    EXPECT_NEAR(r.MuGasTP(T, Ps), muSatVap, 1e-15);
    EXPECT_NEAR(r.MuDewT(T), muSatVap, 1e-15);
    const double muGas = std::sqrt(T) / (144.833 / T + 0.64883 + 5559.13 / (T * T) - 1029337 / (T * T * T)) * 1e-6;
    EXPECT_NEAR(r.MuGasTP(T, 100000.0), muGas, 1e-15);
    const double kSatVap =
        (3.162260317 - 0.001882066 * T - 2.52625e-5 * T * T) / (1 - 0.005756698 * T + 8.17013e-6 * T * T) / 1000;
    EXPECT_NEAR(r.CondGasTP(T, Ps), kSatVap, 1e-15);
    // At and above the critical temperature the pressure is ignored.
    EXPECT_EQ(r.MuGasTP(320.0, 1e5), r.MuGasTP(320.0, 1e7));
    EXPECT_EQ(r.CondGasTP(304.21, 1e5), r.CondGasTP(304.21, 1e7));
    // Saturated liquid at 0 C: about 0.1 mPa s and 0.11 W/(m K).
    EXPECT_NEAR(r.MuBubT(T), 1.0e-4, 0.2e-4);
    EXPECT_NEAR(r.CondBubT(T), 0.11, 0.02);
    EXPECT_NEAR(TRefrigR744::SigmaBubT(273.15), 0.00432960701, 1e-15);
}

TEST_F(R744Model, GasConductivityChangesFormulaAtBothSwitchTemperatures)
{
    // 1.8 T - 457.67 = 100 and 500; the fits meet only approximately, so each
    // side is compared with its own formula.
    const auto middle = [](double T) {
        const double y = 1.8 * T - 457.67;
        return std::sqrt(y) / (105.739 / y + 0.97627 - 19793.2 / (y * y) + 936092 / (y * y * y)) * 1.72958 / 1000;
    };
    const auto high = [](double T) {
        const double y = 1.8 * T - 457.67;
        return std::sqrt(y) / (1.03025 - 369.806 / y + 405666 / (y * y) - 1.00877e8 / (y * y * y)) * 1.72958 / 1000;
    };
    const double T100 = (100 + 457.67) / 1.8;
    const double T500 = (500 + 457.67) / 1.8;
    EXPECT_NEAR(r.CondGasTP(T100 + 1e-6, 1e5), middle(T100 + 1e-6), 1e-12);
    EXPECT_NEAR(r.CondGasTP(T500 - 1e-6, 1e5), middle(T500 - 1e-6), 1e-12);
    EXPECT_NEAR(r.CondGasTP(T500 + 1e-6, 1e5), high(T500 + 1e-6), 1e-12);
    EXPECT_NE(r.CondGasTP(T100 - 1e-3, 1e5), middle(T100 - 1e-3));
}

TEST_F(R744Model, GasCoolerFunctions)
{
    EXPECT_NEAR(r.GetGasCoolerPseudoTc(1e7), 318.1011, 1e-4);
    // A fit of its own: the inverse only approximately.
    EXPECT_NEAR(r.GetGasCoolerPseudoPc(r.GetGasCoolerPseudoTc(1e7)), 9.9988e6, 100.0);
    // The Chebyshev series against the closed form T_k(u) = cos(k acos u).
    const double slopeMin = 2.130753167032398e-05;
    const double slopeMax = 0.0008685153454513485;
    const double x = 0.6;
    const double y = 0.35;
    const double pinch = r.GetGasCoolerPinch_DTDH_P(slopeMin + x * (slopeMax - slopeMin), (74.0 + y * 126.0) * 1e5);
    EXPECT_NEAR(pinch, ReferencePinch(x, y), 1e-7);
    // Where the sink slope lies inside the fitted region the pinch rises with
    // the gas-cooler pressure and stays within the fit's bounds (31 to 200 C).
    double previous = 0.0;
    for (double pBar = 74.0; pBar <= 200.0; pBar += 14.0) {
        SCOPED_TRACE(pBar);
        const double T = r.GetGasCoolerPinch_DTDH_P(slopeMin + x * (slopeMax - slopeMin), pBar * 1e5);
        EXPECT_GT(T, 273.15 + 31.0);
        EXPECT_LT(T, 273.15 + 201.0);
        EXPECT_GT(T, previous);
        previous = T;
    }
}

TEST_F(R744Model, ReferenceStatesSetTheOffsets)
{
    // The default offsets already put the saturated liquid at 0 C at 200 kJ/kg
    // and 1 kJ/(kg K), so the IIR choice changes them by almost nothing.
    r.SetHSReferenceInfo({THSReference::hsIIR, 0, 0, 0, 0});
    EXPECT_NEAR(r.H0(), 0.0, 0.01);
    EXPECT_NEAR(r.S0(), 0.0, 1e-5);
    EXPECT_NEAR(r.HBubT(273.15, -1), 200000.0, 1e-6);

    r.SetHSReferenceInfo({THSReference::hsASHRAE, 0, 0, 0, 0});
    EXPECT_NEAR(r.HBubT(233.15, -1), 0.0, 1e-6);
    EXPECT_NEAR(r.SBubT(233.15, -1), 0.0, 1e-9);

    r.SetHSReferenceInfo({THSReference::hsSatLiq, 50000.0, 250.0, 250.0, 0});
    EXPECT_NEAR(r.HBubT(250.0, -1), 50000.0, 1e-6);
    EXPECT_NEAR(r.SBubT(250.0, -1), 250.0, 1e-9);

    r.SetHSReferenceInfo({THSReference::hsTP, 123.0, 4.0, 350.0, 1e6});
    EXPECT_NEAR(r.HTP(350.0, 1e6, 1, -1), 123.0, 1e-6);
    EXPECT_NEAR(r.STP(350.0, 1e6, 1, -1), 4.0, 1e-9);

    // Saturated liquid above the critical temperature does not exist: offsets 0.
    r.SetHSReferenceInfo({THSReference::hsSatLiq, 1.0, 1.0, 320.0, 0});
    EXPECT_EQ(r.H0(), 0.0);
    EXPECT_EQ(r.S0(), 0.0);
    EXPECT_EQ(r.HSReferenceInfo().HSReference, THSReference::hsSatLiq);

    // The normal boiling point choice leaves the offsets at 0.
    r.SetHSReferenceInfo({THSReference::hsTP, 123.0, 4.0, 350.0, 1e6});
    r.SetHSReferenceInfo({THSReference::hsNBP, 0, 0, 0, 0});
    EXPECT_EQ(r.H0(), 0.0);
    EXPECT_EQ(r.S0(), 0.0);

    // A state whose properties cannot be computed keeps zero offsets.
    r.SetHSReferenceInfo({THSReference::hsTP, 1.0, 1.0, -5.0, 1e6});
    EXPECT_EQ(r.H0(), 0.0);
    EXPECT_EQ(r.S0(), 0.0);
}

TEST_F(R744Model, DerivedPropertiesOfTheVapour)
{
    const double T = 300.0;
    const double P = 2e6;
    const double V = r.VTP(T, P, 1, -1);
    const double cp = r.CpGasTP(T, P, -1);
    const double cv = r.CvGasTV(T, V);
    // Carbon dioxide vapour at 27 C and 20 bar: cp about 1.0 kJ/(kg K), cv
    // about 0.7 kJ/(kg K), speed of sound about 250 m/s.
    EXPECT_NEAR(cp, 1000.0, 150.0);
    EXPECT_NEAR(cv, 720.0, 100.0);
    EXPECT_NEAR(r.SoundVelocityTVP(T, V, P), 250.0, 30.0);
    EXPECT_NEAR(r.IsentExpTV(T, V), 1.25, 0.1);
    EXPECT_GT(r.CpBubT(273.15, -1), 2000.0);
    EXPECT_NEAR(r.CpDewT(273.15), r.CpGasTP(273.15, r.PDewT(273.15), -1), 1e-9);
}

TEST_F(R744Model, TwoPhaseMixingRules)
{
    const double P = 3e6;
    const double X = 0.4;
    EXPECT_NEAR(r.HPX(P, X, -1), X * r.HDewP(P, -1, -1) + (1 - X) * r.HBubP(P, -1, -1), 1e-6);
    EXPECT_NEAR(r.SPX(P, X, -1), X * r.SDewP(P, -1, -1) + (1 - X) * r.SBubP(P, -1, -1), 1e-9);
    EXPECT_NEAR(r.VPX(P, X, -1), X * r.VDewP(P, -1, -1) + (1 - X) * r.VBubP(P, -1), 1e-12);
    // A pure refrigerant has no quality from temperature and pressure.
    EXPECT_EQ(r.XTP(273.15, 3e6), NotDefValue);
}

TEST_F(R744Model, CriticalPointProperties)
{
    EXPECT_EQ(r.HCK(), r.HTV(304.21, 0.002155172, 1));
    EXPECT_EQ(r.SCK(), r.STV(304.21, 0.002155172, 1));
    EXPECT_NEAR(r.PTV(304.21, 0.002155172, 1), 7383400.0, 0.05 * 7383400.0);
}

} // namespace
} // namespace glacimo
