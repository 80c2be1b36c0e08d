// Constructors of the cubic-equation blends: composition, component constants
// and interaction parameters, the blend's critical constants from them, the
// values a member fixes over the computed ones, and the ideal-gas data; then
// the members' own saturation and transport correlations.

#include "refrigerants/catalogue/MixtureMembers.h"

#include "base/CheckedMath.h"
#include "base/UnitConversions.h"
#include "refrigerants/catalogue/GasTransportLine.h"

#include <array>
#include <cmath>

namespace glacimo {

namespace {

// Component constants: critical temperature (K), pressure (Pa), specific
// volume (m3/kg) and molar mass (kg/kmol). The Peng-Robinson blends share one
// set; the Soave-Redlich-Kwong blends carry their own.
struct TComponentConstants {
    double Tc;
    double Pc;
    double Vc;
    double RMol;
};

constexpr TComponentConstants kR22{369.16, 4977000.0, 0.001904, 86.48};
constexpr TComponentConstants kR152a{386.44, 4519800.0, 0.002741, 66.05};
constexpr TComponentConstants kR124{395.39, 3616000.0, 0.0017699, 136.47};
constexpr TComponentConstants kR125{339.19, 3595000.0, 0.00185, 120.03};
constexpr TComponentConstants kR290{369.9, 4257000.0, 0.004545, 44.09};
constexpr TComponentConstants kR32{350.6, 5830000.0, 0.002326, 52.02};
constexpr TComponentConstants kR134a{374.2, 4056000.0, 0.0019523, 102.03};

// R125 and R124 occur in both sets with slightly different values: Tc of R125 is 339.19 K above
// and 339.4 K here. Exchanging an entry between the sets would shift the results of the blends
// that use it.
constexpr TComponentConstants kR143aRks{346.0, 3787000.0, 0.002287, 84.04};
constexpr TComponentConstants kR125Rks{339.4, 3630000.0, 0.00185, 120.03};
constexpr TComponentConstants kR124Rks{395.35, 3620000.0, 0.001768, 136.47};
constexpr TComponentConstants kR142bRks{410.25, 4200000.0, 0.002297, 100.5};
// The volume is a molar 0.282 m3/kmol divided by 88.106 kg/kmol, so a change of the molar mass has
// to be carried into it.
constexpr TComponentConstants kMethylPropanoate{530.6, 4003958.7, 0.0032006900778607586, 88.106};

TMixture::TComponent Part(double moleFraction, const TComponentConstants& c)
{
    return TMixture::TComponent{moleFraction, c.Tc, c.Pc, c.Vc, c.RMol};
}

// Reference temperature of the Soave-Redlich-Kwong blends' ideal-gas
// integrals. Units: K.
constexpr double kRksTRef = 273.15;

// Peng-Robinson data of a component: acentric factor, kappa1 and the
// ideal-gas heat capacity sum g_j T^(j-1) in cal/(mol K).
struct TPengRobinsonData {
    double Acentric;
    double Kappa1;
    // Index 0 holds the constant term and unused high powers are zero. For R134a at 300 K the sum
    // is 4.63685 + 18.53712 - 2.78916 = 20.385 cal/(mol K), or 85.29 J/(mol K) after conversion.
    std::array<double, 6> Cp_cal;
};

const TPengRobinsonData kPrR22{
    0.2214, 0.036, {6.16437, 0.0173407, 5.57618e-05, -1.40596e-07, 1.20557e-10, -3.68814e-14}};
const TPengRobinsonData kPrR152a{0.2752, -0.04, {2.072, 0.05722, -3.48e-05, 8.107e-09, 0, 0}};
const TPengRobinsonData kPrR124{
    0.2859, 0.049, {-41.3059, 0.587312, -0.00233021, 5.17788e-06, -5.99647e-09, 2.87937e-12}};
const TPengRobinsonData kPrR125In402{0.301, 0.039, {11.7014, 0.0216411, 8.68526e-05, -1.127756e-07, 0, 0}};
// Differs from the R402 entry in the acentric factor, kappa1 and the last digits of the cubic
// term, so the two R125 entries are not interchangeable.
const TPengRobinsonData kPrR125In407B{0.3023, 0.031, {11.7014, 0.0216411, 8.68526e-05, -1.12776e-07, 0, 0}};
const TPengRobinsonData kPrR290{0.152, 0.032, {-1.009, 0.07315, -3.789e-05, 7.678e-09, 0, 0}};
const TPengRobinsonData kPrR32{0.2763, -0.025, {12.2688, -0.0699113, 0.000394642, -8.37462e-07, 8.59548e-10, 0}};
const TPengRobinsonData kPrR134a{0.3266, -0.006, {4.63685, 0.0617904, -3.09907e-05, 0, 0, 0}};

//! Calories to joules.
constexpr double kJoulePerCalorie = 4.184;

// Ideal-gas levels of the Peng-Robinson families: components 2 and 3 share
// one, component 1 carries the member's own (kJ/kmol, kJ/(kmol K)).
struct TLevels {
    double H;
    double S;
};
constexpr TLevels kR401Family{36621.94, 264.6492};
constexpr TLevels kR402Family{35284.563, 267.81786};
constexpr TLevels kR407BFamily{33863.67, 257.54836};

//! Peng-Robinson data of a component at an ideal-gas level.
TPengRobinson::TComponentData Data(const TPengRobinsonData& d, TLevels level)
{
    TPengRobinson::TComponentData c{d.Acentric, d.Kappa1, {}, level.H, level.S, 273.15};
    for (int j = 0; j < 6; ++j) {
        // J/(mol K) and kJ/(kmol K) are numerically equal, so the converted coefficients already
        // match the unit of the entropy level and need no further factor.
        c.Cp[j] = d.Cp_cal[j] * kJoulePerCalorie;
    }
    return c;
}

} // namespace

// ---- Peng-Robinson blends

TRefrigR401A::TRefrigR401A()
{
    // The fractions are molar and sum to 1. Their order numbers the components from 0, and the
    // interaction indices and the component data below rely on that order.
    SetComponents({Part(0.57885, kR22), Part(0.18587, kR152a), Part(0.23528, kR124)});
    // With R22 as 0, R152a as 1 and R124 as 2, these three pair values also serve R401B and R401C,
    // which list their components in the same order.
    SetInteraction(0, 1, -0.02652);
    SetInteraction(0, 2, 0.00052);
    SetInteraction(1, 2, -0.01314);
    // The first component gets a level of its own while the other two take the family level, so a
    // blend's enthalpy and entropy zero is set through component 0 alone.
    SetComponentData(
        {Data(kPrR22, {36622.7566061033, 264.6350463324}), Data(kPrR152a, kR401Family), Data(kPrR124, kR401Family)});
    SetCubicConstants();
    CalculateConsts();
    // Fixes the catalogue's critical constants over the computed ones, so it has to follow
    // CalculateConsts. The number is the member's catalogue index from its class declaration.
    // R401B and R401C have no such call and keep the computed values.
    StoreCriticalConstants(CatalogueEntry(12));
}

TRefrigR401B::TRefrigR401B()
{
    // These are the mole fractions of a 61/11/28 blend by mass: 0.65489 * 86.48 = 56.63, 0.15462 *
    // 66.05 = 10.21 and 0.19049 * 136.47 = 26.00, together 92.84 kg/kmol, and 56.63 / 92.84 =
    // 0.61.
    SetComponents({Part(0.65488721933, kR22), Part(0.1546223338, kR152a), Part(0.19049044687, kR124)});
    SetInteraction(0, 1, -0.02652);
    SetInteraction(0, 2, 0.00052);
    SetInteraction(1, 2, -0.01314);
    SetComponentData(
        {Data(kPrR22, {35734.5877665525, 262.728195659}), Data(kPrR152a, kR401Family), Data(kPrR124, kR401Family)});
    SetCubicConstants();
    CalculateConsts();
}

TRefrigR401C::TRefrigR401C()
{
    SetComponents({Part(0.3855515333, kR22), Part(0.2294576877, kR152a), Part(0.38499077901, kR124)});
    SetInteraction(0, 1, -0.02652);
    SetInteraction(0, 2, 0.00052);
    SetInteraction(1, 2, -0.01314);
    SetComponentData(
        {Data(kPrR22, {41807.2185770538, 281.9706072311}), Data(kPrR152a, kR401Family), Data(kPrR124, kR401Family)});
    SetCubicConstants();
    CalculateConsts();
}

TRefrigR402A::TRefrigR402A()
{
    SetComponents({Part(0.50766, kR125), Part(0.04606, kR290), Part(0.44628, kR22)});
    SetInteraction(0, 1, 0.1478);
    SetInteraction(0, 2, 0.0158);
    SetInteraction(1, 2, 0.0839);
    SetComponentData(
        {Data(kPrR125In402, {35283.134878825, 267.802182211}), Data(kPrR290, kR402Family), Data(kPrR22, kR402Family)});
    SetCubicConstants();
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(15));
}

TRefrigR402B::TRefrigR402B()
{
    SetComponents({Part(0.29986940608, kR125), Part(0.04296633061, kR290), Part(0.65716426332, kR22)});
    SetInteraction(0, 1, 0.1478);
    SetInteraction(0, 2, 0.0158);
    SetInteraction(1, 2, 0.0839);
    // R22 is the third component here and therefore takes the family level, whereas in the R401
    // blends it comes first and carries the member's own.
    SetComponentData({Data(kPrR125In402, {31910.1056805374, 249.6796719909}), Data(kPrR290, kR402Family),
                      Data(kPrR22, kR402Family)});
    SetCubicConstants();
    CalculateConsts();
}

TRefrigR407B::TRefrigR407B()
{
    // By mass this is 10/70/20: 10.29, 72.06 and 20.59 kg of a total 102.94 kg/kmol.
    SetComponents({Part(0.19788494034, kR32), Part(0.60033176853, kR125), Part(0.20178329112, kR134a)});
    SetInteraction(0, 1, -0.00028);
    SetInteraction(0, 2, -0.00815);
    SetInteraction(1, 2, -0.0024);
    SetComponentData({Data(kPrR32, {45896.452399997, 322.0182410017}), Data(kPrR125In407B, kR407BFamily),
                      Data(kPrR134a, kR407BFamily)});
    SetCubicConstants();
    CalculateConsts();
}

// ---- Soave-Redlich-Kwong blends. Their enthalpy and entropy levels and the
// heat capacity of R408A and R409A are given per kilogram and stored per
// kmol, so after the molar mass is known.

TRefrigR408A::TRefrigR408A()
{
    SetComponents({Part(0.47293712725, kR22), Part(0.47631364173, kR143aRks), Part(0.05074923102, kR125Rks)});
    SetInteraction(0, 1, -0.0186);
    SetInteraction(0, 2, 0.0504);
    SetInteraction(1, 2, -0.0124);
    // One acentric factor per component, in the order of SetComponents. They are in place before
    // SetCubicConstants runs.
    Acentric = {0.22141, 0.26084, 0.29935};
    pi = {0.03409, 0.11382, 0.06131};
    SetCubicConstants();
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(25));
    Cv0 = {100430100000.0, -1716188000.0, 6511156.0, 47498.98, -491.8933, 1.742472, -8.46442e-06, 0, 0, 0, 0};
    for (double& c : Cv0) {
        // A value per kilogram times kg/kmol gives one per kmol. The loop must run exactly once,
        // after the last step that can change FRMOL.
        c *= FRMOL;
    }
    // With the mole-weighted molar mass of about 87.02 kg/kmol, 380.0887 per kilogram becomes
    // about 33075 per kmol.
    FHRef = 380.0887244661 * FRMOL;
    FSRef = 2.9265235883 * FRMOL;
    FTRef = kRksTRef;
}

TRefrigR409A::TRefrigR409A()
{
    SetComponents({Part(0.67605807215, kR22), Part(0.17850535551, kR124Rks), Part(0.14543657234, kR142bRks)});
    SetInteraction(0, 1, 0.0312);
    SetInteraction(0, 2, -0.0169);
    SetInteraction(1, 2, -0.003);
    Acentric = {0.22141, 0.28975, 0.25297};
    pi = {0.03409, 0.06355, 0.12205};
    SetCubicConstants();
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(26));
    Cv0 = {55663230000.0,  -1266910400.0,   7508299.5,     10729.095, -256.99073, 1.04370555,
           0.000726223089, -6.79228509e-07, 2.2916602e-10, 0,         0};
    for (double& c : Cv0) {
        c *= FRMOL;
    }
    FHRef = 378.7130279235 * FRMOL;
    FSRef = 2.7493392808 * FRMOL;
    FTRef = kRksTRef;
}

TCAS_554_12_1::TCAS_554_12_1()
{
    // A pure substance is handled as a blend of one component with mole fraction 1, so there are
    // no pairs and no interaction parameters to set.
    SetComponents({Part(1.0, kMethylPropanoate)});
    Acentric = {0.3466};
    pi = {0.0};
    SetCubicConstants();
    CalculateConsts();
    StoreCriticalConstants(CatalogueEntry(47));
    // Unlike the lists of R408A and R409A, this one is stored without the factor FRMOL; the two
    // levels below still receive it.
    Cv0 = {0, 0, 6475020600.0, -59611458.1, 187103.207, -210.066136, 0.449542615, -0.000152951772, 1.46489366e-08,
           0, 0};
    FHRef = 595.57590343 * FRMOL;
    FSRef = 3.2973919398 * FRMOL;
    FTRef = kRksTRef;
    FSupportLiq = false;
}

// ---- Own saturation correlations. No range of T is applied.

double TRefrigR401A::PBubT(double T) const
{
    // The exponential yields kPa and the factor 1000 makes it Pa. At 273.15 K the exponent is
    // 5.891, which gives about 362 kPa; the dew correlation below gives about 296 kPa at the same
    // temperature, the gap being the blend's glide.
    return 1000.0 * CheckedExp(56.2796 - 3860.68 / T - 6.60554 * CheckedLn(T) + 1.07509e-5 * T * T);
}
double TRefrigR401A::PDewT(double T) const
{
    return 1000.0 * CheckedExp(75.2641 - 4635.81 / T - 9.58694 * CheckedLn(T) + 1.58459e-5 * T * T);
}
double TRefrigR401A::VBubT(double T) const
{
    // The polynomial is centred: y is 0 near 303.2 K, where the density is 510.6 * 2.301857 =
    // 1175.3 kg/m3. At 381.16 K the bracket comes to 1 and the density to 510.6. The literal
    // temperature belongs to the fit and is independent of FTCK.
    const double y = Power(1.0 - T / 381.16, 1.0 / 3.0) - 0.5891813;
    return CheckedDiv(1.0, 510.6 * (2.301857 + y * (2.833603 + y * (1.826214 + y * (-1.362305 - y * 4.522461)))));
}

double TRefrigR402A::PBubT(double T) const
{
    return 1000.0 * CheckedExp(51.0069 - 3438.29 / T - 5.84437 * CheckedLn(T) + 1.15066e-5 * T * T);
}
double TRefrigR402A::PDewT(double T) const
{
    return 1000.0 * CheckedExp(68.4431 - 4046.59 / T - 8.62823 * CheckedLn(T) + 1.6459e-5 * T * T);
}
double TRefrigR402A::VBubT(double T) const
{
    const double y = Power(1.0 - T / 348.65, 1.0 / 3.0) - 0.5735863;
    return CheckedDiv(1.0, 541.7 * (2.256102 + y * (2.805985 + y * (1.878483 + y * (-1.975586 - y * 5.888184)))));
}

double TRefrigR408A::PBubT(double T) const
{
    // This fit yields bar, not kPa, and its last term is linear in T instead of quadratic. At
    // 273.15 K the exponent is 1.7235, giving about 5.60 bar.
    return BarToPa(CheckedExp(67.72347 - 3855.733 / T - 10.0804 * CheckedLn(T) + 0.0170862 * T));
}
double TRefrigR408A::PDewT(double T) const
{
    return BarToPa(CheckedExp(73.8129 - 4036.913 / T - 11.13038 * CheckedLn(T) + 0.0187284 * T));
}
double TRefrigR408A::VBubT(double T) const
{
    // Here the fit follows FTCK, so it depends on the critical temperature stored by the
    // constructor. At T = FTCK, X is 0 and the volume is 1 / 480.4 = 0.0020816 m3/kg.
    const double X = Power(1.0 - T / FTCK, 1.0 / 3.0);
    return CheckedDiv(1.0, 480.4 + X * (584.8379 + X * (1700.013 + X * (-2311.861 + X * 1456.608))));
}

double TRefrigR409A::VBubT(double T) const
{
    const double X = Power(1.0 - T / FTCK, 1.0 / 3.0);
    return CheckedDiv(1.0, 514.25 + X * (788.3629 + X * (1221.612 + X * (-1639.051 + X * 1110.175))));
}

double TCAS_554_12_1::PDewT(double T) const
{
    // The result is already in Pa, so no unit factor follows. At 400 K the exponent is 12.853,
    // about 3.82e5 Pa. The last term is proportional to the sixth power of T.
    const double T3 = T * T * T;
    return CheckedExp(70.717 - 6439.7 / T - 6.9845 * CheckedLn(T) + 2.0129e-17 * T3 * T3);
}

// ---- R407B transport: the liquid at the mean temperature of the glide.

namespace {

// Takes the bubble pressure at T, finds the dew temperature at that same pressure and averages the
// two. A bubble point of 280 K with a dew point of 284 K would give 282 K. If either step is
// undefined, so is the result.
double GlideMeanTemperature(const TMixture& m, double T)
{
    const double Pb = m.PBubT(T);
    if (Pb == NotDefValue) {
        return NotDefValue;
    }
    const double Td = m.TDewP(Pb, NoGuess);
    // The test has to come before the average, because half of NotDefValue plus T would pass for
    // an ordinary temperature.
    return Td == NotDefValue ? NotDefValue : (T + Td) / 2.0;
}

} // namespace

double TRefrigR407B::MuBubT(double T) const
{
    const double Tm = GlideMeanTemperature(*this, T);
    // The exponential gives mPa s and the division gives Pa s: at Tm = 300 K the exponent is
    // -1.9154, so about 1.47e-4 Pa s.
    return Tm == NotDefValue ? NotDefValue : std::exp(2.414924 - 92.6496 / Tm - 0.013405 * Tm) / 1000.0;
}

double TRefrigR407B::CondBubT(double T) const
{
    const double Tm = GlideMeanTemperature(*this, T);
    if (Tm == NotDefValue) {
        return NotDefValue;
    }
    // X uses the glide mean and not T. If 1 - Tm / FTCK is 0.125, X is 0.5 and the conductivity is
    // 0.082225 - 0.082917 + 0.070312 = 0.06962.
    const double X = Power(1.0 - Tm / FTCK, 1.0 / 3.0);
    return 0.082225 - 0.165834 * X + 0.281248 * X * X;
}

double TRefrigR407B::MuGasTP(double T, double P) const
{
    const double mu0 = (4.5476e-5 * T - 1.70142e-9 * T * T) / 1000.0;
    const double musv = (-0.129443 + T * (0.00154016 + T * (-5.76314e-6 + T * 7.43034e-9))) / 1000.0;
    // Combines a low-pressure and a saturated-vapour value at the same T. At 300 K these are about
    // 1.349e-5 and 1.454e-5 Pa s. Viscosity is interpolated in ln P, conductivity below in P
    // itself.
    return GasTransportValue(*this, T, P, mu0, musv, TGasTransportLine::LinearInLnP);
}

double TRefrigR407B::CondGasTP(double T, double P) const
{
    const double k0 = -0.004553 + 4.8505e-5 * T + 5.30682e-8 * T * T;
    const double ksv = -0.150144 + T * (0.0017068 + T * (-6.25783e-6 + T * 8.04722e-9));
    return GasTransportValue(*this, T, P, k0, ksv, TGasTransportLine::LinearInP);
}

} // namespace glacimo
