/*
 * Supplies a cubic mixture equation with its component constants, its temperature function alpha
 * and its ideal-gas energy and entropy. SetCubicConstants derives AC, BC and CC from Tc and Pc, so
 * those must be filled first. The mixing itself is left to QuadraticMixing and
 * QuadraticMixingSlope.
 */
#include "refrigerants/bases/Mixture.h"

#include <cmath>

// Soave-Redlich-Kwong form with a polar parameter:
// alpha = (1 + m (1 - sqrt(Tr)) - p (1 - Tr)(0.7 - Tr))^2; c = 0.

namespace glacimo {

namespace {

//! R^2 0.42747 and R 0.08664 with R = 8314.3 J/(kmol K).
constexpr double kAFactor = 29549968.5419403;
constexpr double kBFactor = 720.350952;

} // namespace

void TRedlichKwongSoave::SetCubicConstants()
{
    for (int i = 0; i < FNumComponents; ++i) {
        AC[i] = kAFactor * Tc[i] * Tc[i] / Pc[i];
        BC[i] = kBFactor * Tc[i] / Pc[i];
        CC[i] = 0.0;
    }
}

TMixture::TMixParams TRedlichKwongSoave::CalcMixParams(const TConcentrationVector& x, int n, double T) const
{
    TMixParams m = QuadraticMixing(x, n, T);
    // Set after the mixing, so that c is exactly zero whatever QuadraticMixing left there.
    m.CP = 0.0;
    return m;
}

double TRedlichKwongSoave::AMixT(const TConcentrationVector& x, int n, double T) const
{
    return CalcMixParams(x, n, T).AP;
}

double TRedlichKwongSoave::DAMixDT(const TConcentrationVector& x, int n, double T) const
{
    return QuadraticMixingSlope(x, n, T);
}

// At Tr = 1 both corrections vanish and alpha is 1, whatever w and pi are. For w = 0.1, m =
// 0.48508 + 0.155191 - 0.0015613 = 0.6387097. DAlphaDT repeats this formula, so a change here must
// be made there too.
double TRedlichKwongSoave::AlphaT(int i, double T) const
{
    const double w = Acentric[i];
    const double Tr = T / Tc[i];
    const double m = 0.48508 + 1.55191 * w - 0.15613 * w * w;
    const double f = 1.0 + m * (1.0 - std::sqrt(Tr)) - pi[i] * (1.0 - Tr) * (0.7 - Tr);
    return f * f;
}

// Chain rule on f^2: 2 f times df/dTr, divided by Tc. At Tr = 1 this gives -(m + 0.6 p)/Tc.
double TRedlichKwongSoave::DAlphaDT(int i, double T) const
{
    const double w = Acentric[i];
    const double Tr = T / Tc[i];
    const double sTr = std::sqrt(Tr);
    const double m = 0.48508 + 1.55191 * w - 0.15613 * w * w;
    const double p = pi[i];
    return 2.0 * (1.0 + m * (1.0 - sTr) - p * (1.0 - Tr) * (0.7 - Tr)) *
           (-m / (2.0 * sTr) + p * (0.7 - Tr) + p * (1.0 - Tr)) / Tc[i];
}

double TRedlichKwongSoave::IdealEnergyT(const TConcentrationVector& x, int n, double T) const
{
    // F(T) = sum_{k != 4} Cv0[k] T^(k-4)/(k-4) + Cv0[4] ln T.
    const auto F = [this](double t) {
        // The heat capacity is the sum of Cv0[k] T^(k-5), so k = 4 is the 1/T term and integrates
        // to a logarithm; the power rule would divide by zero there.
        double sum = Cv0[4] * std::log(t);
        for (int k = 0; k <= 10; ++k) {
            if (k != 4) {
                sum += Cv0[k] * std::pow(t, k - 4) / (k - 4);
            }
        }
        return sum;
    };
    const double level = FHRef + F(T) - F(FTRef);
    double xs = 0.0;
    for (int i = 0; i < n; ++i) {
        xs += x[i];
    }
    // The level is common to all components; the composition enters only as the sum of its first n
    // fractions.
    return 1000.0 * xs * level;
}

double TRedlichKwongSoave::IdealEntropyT(const TConcentrationVector& x, int n, double T) const
{
    // G(T) = sum_{k != 5} Cv0[k] T^(k-5)/(k-5) + Cv0[5] ln T.
    const auto G = [this](double t) {
        // Dividing the heat capacity by T lowers each power by one, which moves the logarithm from
        // k = 4 to k = 5.
        double sum = Cv0[5] * std::log(t);
        for (int k = 0; k <= 10; ++k) {
            if (k != 5) {
                sum += Cv0[k] * std::pow(t, k - 5) / (k - 5);
            }
        }
        return sum;
    };
    const double level = FSRef + G(T) - G(FTRef);
    double xs = 0.0;
    for (int i = 0; i < n; ++i) {
        xs += x[i];
    }
    return 1000.0 * xs * level;
}

} // namespace glacimo
