//! Pinch temperature of an R744 gas cooler: a two-dimensional Chebyshev fit
//! over the slope of the heat sink's temperature line and the gas-cooler
//! pressure.
//!
//! Range of the fit: slope 2.1308e-5 to 8.6852e-4 K per J/kg, pressure 74 to
//! 200 bar, pinch temperature 31.44 to 200.21 C. Outside it the polynomial is
//! extrapolated. The normalised variables are used on [0, 1] as they are.

#include "refrigerants/r744/RefrigR744.h"

#include "base/UnitConversions.h"

#include <array>

namespace glacimo {

namespace {

constexpr int kOrder = 11;
using TChebyshevTable = std::array<std::array<double, kOrder>, kOrder>;

constexpr double kSlopeMin = 2.130753167032398e-05;
constexpr double kSlopeMax = 0.0008685153454513485;
constexpr double kPressureMin_bar = 74.0;
constexpr double kPressureMax_bar = 200.0;
constexpr double kPinchMin_C = 31.440886406836;
constexpr double kPinchMax_C = 200.20656051477624;

//! C[i][j]: i = order in the normalised slope, j = order in the normalised pressure.
constexpr TChebyshevTable kPinchTable = {{
    {-167.927554023323, 5475.86902278408, -3978.645142981197, 187.2162347686219,
     135.2088022961435, 844.4168356060981, 311.7089521703028, 2471.32423765907,
     -1263.828396135726, -1662.533142902647, -147.3139112785702},
    {-2821.256817692773, -2859.824240668983, 1313.220621956707, 6293.612057643069,
     -3959.563116231203, -509.1143973662934, -3325.333496996757, -5432.070911990448,
     -1192.077879962374, 3258.885919594641, -1240.799898702036},
    {-5279.047608704122, 12503.01264908244, -10572.97860092166, -3039.131310044566,
     -707.7488387107996, 5870.003661597175, 4522.810040592559, 8860.56042527287,
     8374.075268338082, -2628.840533681264, 4553.91608101212},
    {3806.976326381254, -2657.909000052191, 4730.511403758105, 10307.22811178412,
     -55.7634664890458, -8817.79969507549, -4176.410995502776, -12948.60232203077,
     -13049.65174922231, 1236.461371449601, -7061.123746953651},
    {-545.7239279901914, -8915.834308965066, 2489.436213887946, -16018.51576072164,
     526.7471207287533, 10499.20897220023, 600.7890002850514, 15748.59981135632,
     12021.51486318222, 479.8973888505099, 7172.853304309151},
    {-3259.773215476895, 17677.07154139895, -9292.195470343288, 19058.92503328165,
     -2562.145897581246, -8186.163230916554, 2121.510667957974, -14488.5103368537,
     -7587.104138835588, -1539.514623118276, -5310.633029815332},
    {-4986.644027985454, 311.5161687951568, -4906.338147443164, -4330.944449324782,
     -4663.264974109539, 9314.851437395957, -5151.69804535658, 11102.01695487089,
     2951.669689040367, 1654.716519730865, 2944.420457268649},
    {9678.182044602569, -13317.18401468558, 14550.87689577305, -7488.688587917991,
     9655.350065367431, -9326.791716473947, 5843.893777413794, -6962.731399081933,
     -300.2111427476936, -1142.01241345719, -1210.080686224814},
    {2555.550598684019, -6318.140942975484, 2648.599171808344, -1675.407522626458,
     -2105.777174116899, 3543.602304403611, -2947.61360752842, 3078.474785854473,
     -355.1816949021421, 541.4291083764059, 350.9503065281936},
    {-10993.55227859938, 20780.80779450595, -15841.00195852705, 10590.3528327391,
     -5133.981818331566, 1656.154913812975, -73.7486610739222, -592.5239417058742,
     139.365503140927, -154.6161251050212, -65.01049862929764},
    {9675.255804288277, -18087.04768104992, 14519.49346723927, -10090.19267744403,
     5872.918961798973, -2828.046019436828, 1076.243679927956, -266.336478833527,
     55.29602309293556, 9.646759692793974, 6.82826169188244},
}};

//! Chebyshev polynomials P_0(u) .. P_10(u) by the three-term recurrence.
std::array<double, kOrder> ChebyshevValues(double u) {
    std::array<double, kOrder> p{};
    p[0] = 1.0;
    p[1] = u;
    for (int k = 1; k + 1 < kOrder; ++k) {
        p[k + 1] = 2.0 * u * p[k] - p[k - 1];
    }
    return p;
}

} // namespace

double TRefrigR744::GetGasCoolerPinch_DTDH_P(double DTDHSink, double Pgc) const {
    const double x = (DTDHSink - kSlopeMin) / (kSlopeMax - kSlopeMin);
    const double y = (PaToBar(Pgc) - kPressureMin_bar) / (kPressureMax_bar - kPressureMin_bar);
    const std::array<double, kOrder> px = ChebyshevValues(x);
    const std::array<double, kOrder> py = ChebyshevValues(y);
    double z = 0.0;
    for (int i = 0; i < kOrder; ++i) {
        double ci = 0.0;
        for (int j = 0; j < kOrder; ++j) {
            ci += kPinchTable[i][j] * py[j];
        }
        z += ci * px[i];
    }
    return CelsiusToKelvin(kPinchMin_C + z * (kPinchMax_C - kPinchMin_C));
}

} // namespace glacimo
