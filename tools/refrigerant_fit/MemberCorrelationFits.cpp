#include "MemberCorrelationFits.h"

#include "CoefficientText.h"
#include "LinearFit.h"
#include "ReferenceTable.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace glacimo::refrigerant_fit {

namespace {

struct TLinearCorrelation {
    //! Basis functions of the fitted coefficients at T.
    std::function<std::vector<double>(double T_K)> Basis;
    //! The part of the correlation that is not fitted, in the fitted
    //! variable (0 where all is fitted).
    std::function<double(double T_K)> Fixed;
    //! The fitted variable from the property and back.
    std::function<double(double value)> ToLinear;
    std::function<double(double linear)> FromLinear;
    //! Weight that makes a residual of the fitted variable a relative one.
    std::function<double(double value)> RelativeWeight;
};

TCorrelationFit FitCorrelation(const std::string& member, const std::string& operation, const std::string& form,
                               const std::string& file, const std::string& temperatureColumn, const std::string& column,
                               double TLow_K, double THigh_K, const TLinearCorrelation& c)
{
    const TReferenceTable table(ReferenceDataDir() + "/" + file);
    const std::vector<double>& T = table.Column(temperatureColumn);
    const std::vector<double>& v = table.Column(column);
    std::vector<TFitRow> rows;
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        if (!std::isfinite(v[i]) || T[i] < TLow_K || T[i] > THigh_K) {
            continue;
        }
        rows.push_back({c.Basis(T[i]), c.ToLinear(v[i]) - c.Fixed(T[i]), c.RelativeWeight(v[i])});
        used.push_back(i);
    }
    TCorrelationFit fit;
    fit.Member = member;
    fit.Operation = operation;
    fit.Form = form;
    fit.Coefficients = SolveLeastSquares(rows);
    fit.TLow_K = T[used.front()];
    fit.THigh_K = T[used.back()];
    for (const std::size_t i : used) {
        double sum = c.Fixed(T[i]);
        const std::vector<double> basis = c.Basis(T[i]);
        for (std::size_t j = 0; j < basis.size(); ++j) {
            sum += basis[j] * fit.Coefficients[j];
        }
        const double error = 100.0 * (c.FromLinear(sum) / v[i] - 1.0);
        if (std::fabs(error) > std::fabs(fit.MaxError_percent)) {
            fit.MaxError_percent = error;
            fit.MaxErrorT_K = T[i];
        }
    }
    return fit;
}

double Identity(double x)
{
    return x;
}

} // namespace

std::vector<TCorrelationFit> FitMemberCorrelations()
{
    std::vector<TCorrelationFit> fits;

    // R113: density in lb/ft3 = 122.872 - 0.0128 TR + DL2 TR^2, TR in degR,
    // up to 440 K (791.9 degR): nearer the critical point (487.25 K) the
    // liquid density falls faster than any quadratic.
    fits.push_back(FitCorrelation("R113", "VBubT", "DL[2]", "R113/sat_liquid_volume.csv", "TR_degR", "rho_liq_lb_ft3",
                                  0.0, 1.8 * (440.0 - 273.15) + 491.67,
                                  {[](double TR) { return std::vector<double>{TR * TR}; },
                                   [](double TR) { return 122.872 - 0.0128 * TR; }, Identity, Identity,
                                   [](double rho) { return 1.0 / rho; }}));

    // RC318: vapour conductivity -0.01135114 + c1 T - 1.780429e-7 T^2 +
    // 1.883028e-10 T^3 in W/(m K), against the dilute gas (the correlation
    // does not depend on pressure).
    fits.push_back(FitCorrelation("RC318", "CondGasTP", "coefficient of T", "RC318/vapour_conductivity.csv", "T_K",
                                  "k_dilute_W_mK", 0.0, 1e9,
                                  {[](double T) { return std::vector<double>{T}; },
                                   [](double T) { return -0.01135114 + T * T * (-1.780429e-7 + 1.883028e-10 * T); },
                                   Identity, Identity, [](double k) { return 1.0 / k; }}));

    // R50: liquid viscosity above 140 K, exp(a0 + a1/T + a2/T^2)/1000 Pa s,
    // the terms the member's correlation is built from, up to 185 K (5.6 K
    // below the critical point, where the liquid conductivity ends too).
    {
        TCorrelationFit fit =
            FitCorrelation("R50", "MuBubT", "exp(a0 + a1/T + a2/T^2)/1000", "R50/transport_liquid.csv", "T_K",
                           "mu_liq_Pa_s", 140.0 + 1e-9, 185.0,
                           {[](double T) {
                                return std::vector<double>{1.0, 1.0 / T, 1.0 / (T * T)};
                            },
                            [](double) { return 0.0; }, [](double mu) { return std::log(1000.0 * mu); },
                            [](double y) { return std::exp(y) / 1000.0; }, [](double) { return 1.0; }});
        fit.TJoint_K = 140.0;
        fit.BelowAtJoint = std::exp(266.385 / 140.0 - 4.54005) / 1000.0;
        const std::vector<double>& a = fit.Coefficients;
        fit.FitAtJoint = std::exp(a[0] + a[1] / 140.0 + a[2] / (140.0 * 140.0)) / 1000.0;
        fits.push_back(fit);
    }

    // R729: liquid conductivity from 120 K, a cubic in T in W/(m K), up to
    // 1 K below the critical point where the reference's critical
    // enhancement sets in.
    {
        TCorrelationFit fit = FitCorrelation(
            "R729", "CondBubT", "cubic in T", "R729/transport_liquid.csv", "T_K", "k_liq_W_mK", 120.0, 131.5 + 1e-9,
            {[](double T) {
                 return std::vector<double>{1.0, T, T * T, T * T * T};
             },
             [](double) { return 0.0; }, Identity, Identity, [](double k) { return 1.0 / k; }});
        fit.TJoint_K = 120.0;
        fit.BelowAtJoint = 0.28425 - 0.001736 * 120.0 - 1.998e-6 * 120.0 * 120.0;
        const std::vector<double>& a = fit.Coefficients;
        fit.FitAtJoint = a[0] + 120.0 * (a[1] + 120.0 * (a[2] + 120.0 * a[3]));
        fits.push_back(fit);
    }
    return fits;
}

void WriteCorrelation(std::ostream& out, const TCorrelationFit& fit)
{
    char text[600];
    std::snprintf(text, sizeof text,
                  "== %s %s (%zu coefficients fitted)\n"
                  "    // %s: %.2f-%.2f (K, or degR for R113); largest deviation %+.3g %% at %.2f",
                  fit.Member.c_str(), fit.Operation.c_str(), fit.Coefficients.size(), fit.Form.c_str(), fit.TLow_K,
                  fit.THigh_K, fit.MaxError_percent, fit.MaxErrorT_K);
    out << text;
    if (fit.TJoint_K > 0.0) {
        std::snprintf(text, sizeof text,
                      "; at the joint %.0f K the correlation below gives %.6g, the fit %.6g "
                      "(%+.3g %%)",
                      fit.TJoint_K, fit.BelowAtJoint, fit.FitAtJoint,
                      100.0 * (fit.FitAtJoint / fit.BelowAtJoint - 1.0));
        out << text;
    }
    out << ".\n    {" << CoefficientList(fit.Coefficients) << "}\n";
}

} // namespace glacimo::refrigerant_fit
