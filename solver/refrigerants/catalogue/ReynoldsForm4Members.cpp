#include "refrigerants/catalogue/ReynoldsMembers.h"

#include "base/CheckedMath.h"
#include "refrigerants/bases/BubbleLineSearch.h"

#include <cmath>

// Members on the fourth Reynolds form and R740's ideal gas. T in K, P in Pa,
// v in m3/kg, energies in J/kg.

namespace glacimo {

namespace {

//! Constant ideal-gas cv of argon. Units: J/(kg K).
constexpr double kArgonCv0 = 312.192;

double ArgonIntegral(double Tr, double T, std::uint8_t Mode)
{
    return Mode == 1 ? kArgonCv0 * (T - Tr) : kArgonCv0 * CheckedLn(T / Tr);
}

} // namespace

// ---- R740 (argon on the third form): constant cv0.

double TRefrigR740::c0Integral(double T, std::uint8_t Mode) const
{
    return ArgonIntegral(FTRef, T, Mode);
}

double TRefrigR740::HeatCapacity0(double) const
{
    return kArgonCv0;
}

// ---- R728 (nitrogen)

const std::array<double, 8> TRefrigR728::kIdealGas{-218203.473713518,     10157.3580096247,     -165.50472165724,
                                                   743.17599919043,       -0.00514605623546025, 5.18347156760489e-06,
                                                   -1.05922170493616e-09, 298.389393363817};

TRefrigR728::TRefrigR728()
{
    A = {0.17588995925697,      13.8197604384933,      -314.918412133921,     4403.0015023938,
         -545358.971644916,     0.000484413320182919,  -0.0518964416491365,   0.000657265859197103,
         85129.9771713314,      1.33459405162578e-08,  0.000383381319826746,  -0.0835421151028455,
         2.84874912286101e-07,  -2.3829611627036e-07,  -0.000148321912935764, 5.6260585319054e-10,
         -2.98201050924595e-13, 9.85319087685241e-11,  -1.92002176056468e-14, -78225.0103373122,
         -551801.778744598,     -0.572781957607352,    325.760529488327,      -1.34659309828737e-06,
         -1.92036423064911e-05, -3.94564337674524e-12, -2.44388245328965e-09, -1.50970602460077e-18,
         1.25854885346038e-16,  -8.34271144923969e-24, -1.17299202018417e-22, 9.0654482345573e-22};
    Gamma = 7.13602531283233e-06;
    RGas = 296.790515164171;
    FS = {8394.409444,      -1878.5191705,   -7.282229165,     0.01022850966, 0.0005556063825,
          -5.944544662e-06, 2.715433932e-08, -4.879535904e-11, 509.5360824};
    Alpha = 1.95;
    DL = {314.02991, 441.11015, 946.22994, -2906.7111, 4478.5979, -2274.6914};
    G = kIdealGas;
    Beta = kBeta_K;
}

// ---- R732 (oxygen)

const std::array<double, 8> TRefrigR732::kIdealGas{-1294427.11174062,    59823.1747005341,   -897.850772730944,
                                                   655.2361769004,       -0.011313125213157, 3.49810702442228e-06,
                                                   4.21065222886885e-09, 267.997030050139};

TRefrigR732::TRefrigR732()
{
    // 32-term pressure equation. Fitted over 54.37-1273.15 K to the reference pressure, residual
    // energy and residual entropy of its vapour, supercritical and liquid states; largest
    // deviation of the density at the reference pressure -0.272 % (179.58 K, 499.3 kg/m3);
    // residual energy within 385 J/kg, residual entropy within 2.48 J/(kg K).
    A = {0.21827189800728647,     2.9980103434544083,      -133.54401650223812,     -5688.9372428779016,
         -151635.66845728672,     0.00018688242770585213,  0.032593378768161395,    -50.581418096131848,
         -5996.507946391479,      -5.5900692491941264e-08, 0.00024488947223731634,  0.0025509421589212673,
         -1.6404250885617555e-07, 1.9228236272032928e-07,  5.0677668295496302e-06,  -1.9049586259003139e-10,
         4.9624648259299246e-14,  -2.7572168198989412e-12, 8.3501685521258892e-16,  21484.906332635863,
         -1187588.1387619793,     0.054442419137407883,    84.151163243893194,      1.0473853430401671e-07,
         5.1262115644435295e-06,  6.813440109264311e-14,   -5.1734503514253654e-10, 8.8867147067866416e-20,
         2.0609629314337348e-17,  -7.6602422477970299e-26, 6.6501834412161848e-24,  2.1993334462616152e-22};
    Gamma = 5.46895508389297e-06;
    RGas = 259.820853437877;
    FS = {-558.1932039,     -109.66262185,   -0.08345621163,   0.002660364433, 1.687502383e-05,
          -2.126247712e-07, 9.574109678e-10, -1.661764045e-12, 27.54560571};
    Alpha = 1.91576;
    DL = {436.15175, 758.97189, -425.76866, 2348.7106, -3047.466, 1485.0169};
    G = kIdealGas;
    Beta = kBeta_K;
}

// ---- R729 (air)

TRefrigR729::TRefrigR729()
{
    // 32-term pressure equation. Fitted over 66.35-1273.15 K to the reference pressure, residual
    // energy and residual entropy of its vapour, supercritical and liquid states; largest
    // deviation of the density at the reference pressure -0.15 % (131.50 K, 440 kg/m3); residual
    // energy within 190 J/kg, residual entropy within 1.42 J/(kg K).
    A = {0.18716680436468133,     10.845716919102848,      -272.29598407841519,     4204.8752186490719,
         -646788.61422524916,     0.00024310825569678877,  0.16614259332588835,     -84.318992879303607,
         -86672.959416974714,     -1.5701813608247203e-07, 0.00029804722550620427,  0.018816638512515891,
         -8.8212067723728244e-08, 1.2656614883198081e-07,  0.00019999934920495648,  -4.5100886371407765e-11,
         -2.5104115777799342e-14, -2.3660021093708732e-10, 1.0959303381761321e-13,  103619.34251405331,
         -981024.14872875356,     0.50999911565367995,     264.83178154620708,      1.0896868809678541e-06,
         -5.1519951157583665e-06, 1.6139168687200473e-12,  -1.8071388441374967e-09, 8.3541801299087614e-19,
         7.2916321288942975e-17,  8.0322927293973417e-25,  -2.1601894057791137e-23, 6.7273944477195944e-22};
    Gamma = 5.97105475117183e-06;
    RGas = 287.0686;
    DL = {343.3, 301.8094, 496.4572, 501.113, -544.6173, 0.99};
}

double TRefrigR729::c0Integral(double T, std::uint8_t Mode) const
{
    // Mass fractions of nitrogen, argon and oxygen weight the per-kilogram
    // integrals.
    return 0.7809 * PlanckEinsteinIntegral(TRefrigR728::kIdealGas, TRefrigR728::kBeta_K, FTRef, T, Mode) +
           0.0096 * ArgonIntegral(FTRef, T, Mode) +
           0.2095 * PlanckEinsteinIntegral(TRefrigR732::kIdealGas, TRefrigR732::kBeta_K, FTRef, T, Mode);
}

double TRefrigR729::PDewT(double T) const
{
    const double y = 1.0 / FTCK - 1.0 / T;
    return FPCK * CheckedExp(5.46923993 * CheckedLn(T / FTCK) + 85.2176441 * y - 26665.7734 * y * y);
}

double TRefrigR729::PBubT(double T) const
{
    const double y = 1.0 / FTCK - 1.0 / T;
    return FPCK * CheckedExp(-7.61593848 * CheckedLn(T / FTCK) + 1698.81524 * y + 44021.0939 * y * y);
}

double TRefrigR729::DPDewDT(double T) const
{
    const double y = 1.0 / FTCK - 1.0 / T;
    return PDewT(T) * (5.46923993 / T + 85.2176441 / (T * T) - 2.0 * 26665.7734 * y / (T * T));
}

double TRefrigR729::TBubP(double P, double) const
{
    return DampedBubbleTemperature([this](double T) { return PBubT(T); }, P, 0.7 * FTCK, FTCK, 51);
}

double TRefrigR729::HBubT(double T, double VGuess) const
{
    const double V = VLiqTP(T, PBubT(T), VGuess);
    return V == NotDefValue ? NotDefValue : HTV(T, V, 1);
}

double TRefrigR729::SBubT(double T, double VGuess) const
{
    const double V = VLiqTP(T, PBubT(T), VGuess);
    return V == NotDefValue ? NotDefValue : STV(T, V, 1);
}

double TRefrigR729::RT(double T) const
{
    return LatentHeatAtDewPressure(*this, T);
}

// ---- R50 (methane): saturation and ideal gas from the triple point at
// 90.68 K.

namespace {
constexpr double kMethaneTriple_K = 90.68;
constexpr double kMethaneTriplePressure_Pa = 11743.5675;
} // namespace

TRefrigR50::TRefrigR50()
{
    // 32-term pressure equation. Fitted over 90.95-625.00 K to the reference pressure, residual
    // energy and residual entropy of its vapour, supercritical and liquid states; largest
    // deviation of the density at the reference pressure -0.26 % (215.56 K, 193.2 kg/m3); residual
    // energy within 778 J/kg, residual entropy within 4.04 J/(kg K).
    A = {0.85955206708586662,     40.930236148776025,      -1370.6804434099954,     17909.503029519798,
         -5671722.5305740237,     0.0016057403201887397,   1.2989709658811779,      -1009.3224413171819,
         -239829.37937107671,     -6.5464674777253969e-07, 0.0092199131385562929,   -0.35096100699108912,
         -1.1964492263513334e-05, 4.2649103607863775e-05,  0.0060847954489967743,   -8.5057492752689441e-08,
         3.7522236377117401e-11,  -3.5057474326247882e-08, 3.6041813123175457e-11,  599621.82271672424,
         -34033130.300641239,     12.445672790430066,      42539.877833666862,      0.00018902682040191634,
         0.0033387932188170513,   1.3561808159684777e-09,  -7.5454320097705494e-06, 1.0026897622845583e-14,
         5.7462711339517431e-13,  7.5219714200027748e-21,  6.9258069113488509e-18,  -3.3260489371283363e-17};
    Gamma = 3.72992471469e-05;
    RGas = 518.253475866;
    FS = {4.7774858, 1.76065363, -0.56788894, 1.32786231, 0, 0, 0, 0, 0};
    Alpha = 1.5;
    DL = {-0.178860165, 0.04838475, -0.01848987, 0, 0, 0};
    G = {1347.4061, 135.51206, -29.3910458, 2.127746, 2446.566, 0, 0, 0};
    Beta = 2009.152;
}

double TRefrigR50::PDewT(double T) const
{
    const double x = (1.0 - kMethaneTriple_K / T) / (1.0 - kMethaneTriple_K / FTCK);
    // (1 - x)^alpha has no value at or above TCK: Power raises there.
    return kMethaneTriplePressure_Pa *
           CheckedExp(x * (FS[0] + FS[1] * x + FS[2] * x * x + FS[3] * Power(1.0 - x, Alpha)));
}

double TRefrigR50::DPDewDT(double T) const
{
    const double x = (1.0 - kMethaneTriple_K / T) / (1.0 - kMethaneTriple_K / FTCK);
    const double dxdT = (kMethaneTriple_K / (T * T)) / (1.0 - kMethaneTriple_K / FTCK);
    return PDewT(T) * dxdT *
           (FS[0] + 2.0 * FS[1] * x + 3.0 * FS[2] * x * x + FS[3] * Power(1.0 - x, Alpha) -
            Alpha * FS[3] * x * Power(1.0 - x, Alpha - 1.0));
}

double TRefrigR50::VBubT(double T) const
{
    const double tau = (FTCK - T) / (FTCK - kMethaneTriple_K);
    const double rhoc = 1.0 / FVCK;
    const double rho = rhoc + (451.562 - rhoc) * Power(tau, 0.36) *
                                  CheckedExp(DL[0] * (1.0 - Power(tau, 2.0 / 3.0)) +
                                             DL[1] * (1.0 - Power(tau, 4.0 / 3.0)) + DL[2] * (1.0 - tau * tau));
    return CheckedDiv(1.0, rho);
}

double TRefrigR50::c0Integral(double T, std::uint8_t Mode) const
{
    const auto energy = [this](double t) {
        const double u = Beta / t;
        return G[0] * t + 0.75 * G[1] * Power(t, 4.0 / 3.0) + 0.6 * G[2] * Power(t, 5.0 / 3.0) + 0.5 * G[3] * t * t +
               G[4] * Beta / std::expm1(u);
    };
    const auto entropy = [this](double t) {
        const double u = Beta / t;
        return G[0] * CheckedLn(t) + 3.0 * G[1] * Power(t, 1.0 / 3.0) + 1.5 * G[2] * Power(t, 2.0 / 3.0) + G[3] * t +
               G[4] * (u / std::expm1(u) - std::log1p(-std::exp(-u)));
    };
    const double result = Mode == 1 ? energy(T) - energy(FTRef) : entropy(T) - entropy(FTRef);
    return CheckedFinite(result, "TRefrigR50.c0Integral");
}

// ---- R702 (hydrogen): only the pressure equation; no saturation line and
// no caloric level.

TRefrigR702::TRefrigR702()
{
    // 32-term pressure equation. Fitted over 13.81-1000.00 K to the reference pressure, residual
    // energy and residual entropy of its vapour, supercritical and liquid states; largest
    // deviation of the density at the reference pressure +2.89 % (34.94 K, 25.57 kg/m3); residual
    // energy within 9423 J/kg, residual entropy within 29.67 J/(kg K).
    A = {12.483038902351048,      1005.0494496048557,      -12152.025464811943,     65399.172959651638,
         -652570.44718746142,     0.27422267340207429,     -40.953338714408716,     6124.7965012780423,
         -424161.67936656607,     0.0011553209120780076,   2.1161668139407444,      -186.03259771355835,
         -0.0069598628000183587,  0.02978693352866069,     1.3951936449704767,      -0.00020595375050365142,
         3.241038015705972e-07,   -0.00019620241950599906, 9.7220976959502323e-07,  281026.61030424695,
         517209.9147941494,       660.62636120163359,      -6889.4606416360211,     -0.12731317018123686,
         0.71318325404527527,     0.00021941406823606469,  0.00045248290400918683,  -3.9906822754009404e-08,
         -5.2150232146404644e-08, 7.8521188226305944e-12,  -2.7411478764543231e-12, 2.7784895511153689e-11};
    Gamma = 0.001008854772;
    RGas = 4124.299539;
}

double TRefrigR702::PDewT(double) const
{
    return NotDefValue;
}
double TRefrigR702::DPDewDT(double) const
{
    return NotDefValue;
}
double TRefrigR702::VBubT(double) const
{
    return NotDefValue;
}
double TRefrigR702::c0Integral(double, std::uint8_t) const
{
    return NotDefValue;
}

} // namespace glacimo
