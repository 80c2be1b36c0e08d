#include "refrigerants/bases/MartinHouTerms.h"

#include "base/CheckedMath.h"

#include <cmath>
#include <sstream>

namespace glacimo {

namespace {

// Above this exponent the sixth term is below the double resolution of the
// other terms and is dropped (its integral too), as the equation's fit did.
constexpr double kSixthTermCutoff = 40.0;

bool UsesSixthTerm(const TMartinHouCoefficients& c, double v)
{
    return c.Terms > 4 && c.Alpha > 0.0 && c.Alpha * v < kSixthTermCutoff;
}

void CheckState(const TMartinHouCoefficients& c, double T, double v, const char* owner)
{
    if (!(T > 0.0) || !std::isfinite(T) || !std::isfinite(v) || !(v - c.b > 0.0)) {
        std::ostringstream text;
        text.precision(17);
        text << owner << ": the equation of state has no value at T " << T << ", v " << v << " (co-volume " << c.b
             << ")";
        throw EMathError(text.str());
    }
}

} // namespace

double MartinHouPressure(const TMartinHouCoefficients& c, double T, double v, const char* owner)
{
    CheckState(c, T, v, owner);
    const double w = v - c.b;
    const double e = std::exp(-c.K * T / c.Tc);
    double P = c.R * T / w;
    double wi = w;
    for (int i = 0; i < 4; ++i) {
        wi *= w;
        P += (c.A[i] + c.B[i] * T + c.C[i] * e) / wi;
    }
    if (UsesSixthTerm(c, v)) {
        const double ea = std::exp(c.Alpha * v);
        P += (c.A[4] + c.B[4] * T + c.C[4] * e) / (ea * (1.0 + c.CDot * ea));
    }
    return CheckedFinite(P, owner);
}

TMartinHouSums MartinHouSums(const TMartinHouCoefficients& c, double T, double v, const char* owner)
{
    CheckState(c, T, v, owner);
    const double w = v - c.b;
    TMartinHouSums sums;
    sums.e = std::exp(-c.K * T / c.Tc);
    double wi = 1.0;
    for (int i = 0; i < 4; ++i) {
        wi *= w;
        // Integral of 1/w^(i+2) from v to infinity.
        const double f = 1.0 / ((i + 1) * wi);
        sums.SA += c.A[i] * f;
        sums.SB += c.B[i] * f;
        sums.SC += c.C[i] * f;
    }
    if (UsesSixthTerm(c, v)) {
        // Integral of 1/(e^(alpha v) (1 + C' e^(alpha v))) from v to infinity.
        const double u = std::exp(-c.Alpha * v);
        const double F6 = c.CDot != 0.0 ? (u - c.CDot * CheckedLn(1.0 + u / c.CDot)) / c.Alpha : u / c.Alpha;
        sums.SA += c.A[4] * F6;
        sums.SB += c.B[4] * F6;
        sums.SC += c.C[4] * F6;
    }
    return sums;
}

} // namespace glacimo
