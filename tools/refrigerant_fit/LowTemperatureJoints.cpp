/*
 * Continues two saturation lines below a joint temperature with a polynomial in inverse
 * temperature tied to the line above. For each line the search tries joints 1 K apart, refits the
 * three free coefficients against the member's sat.csv at each one and keeps the joint whose
 * largest deviation is smallest. The chosen fits come back in plan order and are written as text
 * one at a time.
 */
#include "LowTemperatureJoints.h"

#include "CoefficientText.h"
#include "FormBasis.h"
#include "LinearFit.h"
#include "ReferenceTable.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace glacimo::refrigerant_fit {

namespace {

struct TJointPlan {
    const char* Member;
    int Index;
    const char* Folder;
    bool Bubble;
    //! Candidate joint temperatures, 1 K apart: the joint is the one whose
    //! continuation deviates least from the reference. Units: K.
    double TJointLow_K;
    double TJointHigh_K;
};

TLowEndFit FitLowEnd(const TJointPlan& plan, double Tj)
{
    // The member's own line, without a low-temperature end it may have.
    const TMemberConstants member = FittedMemberConstants(plan.Index, plan.Member, plan.Folder);
    const TFittedData& data = FittedData(plan.Index);
    const TFittedCorrelation& original = plan.Bubble ? data.Bubble.value() : data.Dew;
    const auto line = [&](double T_K) { return EvaluateFittedCorrelation(original, member.Line, T_K); };
    // Slope in 1/T by a central difference small enough for the joint's
    // slope to agree to about 1e-8 of its size.
    constexpr double kStep_K = 1e-3;
    const double lnPj = std::log(line(Tj));
    const double dlnP_dT = (std::log(line(Tj + kStep_K)) - std::log(line(Tj - kStep_K))) / (2.0 * kStep_K);
    // By the chain rule d(ln p)/d(1/T) = -T^2 d(ln p)/dT. At Tj = 250 K a slope of 0.04 per K
    // gives g = -2500 K.
    const double g = -Tj * Tj * dlnP_dT;

    const TReferenceTable table(ReferenceDataDir() + "/" + plan.Folder + "/sat.csv");
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& p = table.Column(plan.Bubble ? "p_bubble_Pa" : "p_dew_Pa");
    std::vector<TFitRow> rows;
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        // A row at the joint itself is left out: u = 0 there, so its basis would be all zero and
        // could not steer the fit.
        if (T[i] >= Tj) {
            continue;
        }
        const double u = 1.0 / T[i] - 1.0 / Tj;
        // The basis starts at u^2 because value and slope at the joint are fixed: at u = 0 the sum
        // is lnPj and its derivative g, whatever the solver returns. For T = 200 K and Tj = 250 K,
        // u = 0.005 - 0.004 = 0.001 per K. With unit weight on ln p the residuals are, to first
        // order, relative errors of p.
        rows.push_back(TFitRow{{u * u, u * u * u, u * u * u * u}, std::log(p[i]) - lnPj - g * u, 1.0});
        used.push_back(i);
    }
    const std::vector<double> c = SolveLeastSquares(rows);
    TLowEndFit fit;
    fit.Member = plan.Member;
    fit.Field = plan.Bubble ? "BubbleLowEnd" : "DewLowEnd";
    fit.Coefficients = {Tj, lnPj, g, c[0], c[1], c[2]};
    // Taking the first row used as the coldest relies on the table rising in temperature.
    fit.TLow_K = T[used.front()];
    for (const std::size_t i : used) {
        const double u = 1.0 / T[i] - 1.0 / Tj;
        const double value = std::exp(lnPj + u * (g + u * (c[0] + u * (c[1] + u * c[2]))));
        const double error = 100.0 * (value / p[i] - 1.0);
        if (std::fabs(error) > std::fabs(fit.MaxError_percent)) {
            fit.MaxError_percent = error;
            fit.MaxErrorT_K = T[i];
        }
    }
    // The reference at the joint, interpolated in ln p against 1/T.
    for (std::size_t i = 0; i + 1 < table.Rows(); ++i) {
        // A joint that falls on an inner table temperature matches two intervals, with w = 1 and
        // then w = 0, and both give the same reference.
        if (T[i] <= Tj && Tj <= T[i + 1]) {
            const double w = (1.0 / Tj - 1.0 / T[i]) / (1.0 / T[i + 1] - 1.0 / T[i]);
            const double lnRef = std::log(p[i]) + w * (std::log(p[i + 1]) - std::log(p[i]));
            fit.JointOffset_percent = 100.0 * (std::exp(lnPj - lnRef) - 1.0);
        }
    }
    return fit;
}

} // namespace

std::vector<TLowEndFit> FitLowTemperatureEnds()
{
    const TJointPlan plans[] = {
        {"R450A", 58, "R450A", true, 215.0, 260.0},
        {"R601", 48, "R601", false, 255.0, 300.0},
    };
    std::vector<TLowEndFit> fits;
    for (const TJointPlan& plan : plans) {
        TLowEndFit best = FitLowEnd(plan, plan.TJointLow_K);
        // Whole-kelvin steps are exact in double, so the upper bound is tried too: 215 to 260 K
        // makes 46 fits. The strict comparison below keeps the lower joint on a tie.
        for (double Tj = plan.TJointLow_K + 1.0; Tj <= plan.TJointHigh_K; Tj += 1.0) {
            TLowEndFit fit = FitLowEnd(plan, Tj);
            if (std::fabs(fit.MaxError_percent) < std::fabs(best.MaxError_percent)) {
                best = fit;
            }
        }
        fits.push_back(best);
    }
    return fits;
}

// The heading counts three fitted coefficients although six are handed on: the first three are the
// joint temperature and the original line's value and slope there.
void WriteLowEnd(std::ostream& out, const TLowEndFit& fit)
{
    char text[600];
    std::snprintf(text, sizeof text,
                  "== %s low-temperature end (3 coefficients fitted)\n"
                  "# %s below its joint at %.0f K, continuous there in value and slope: "
                  "%.2f-%.2f K, Pa; fitted to sat.csv (%s); largest deviation %+.3g %% at %.2f "
                  "K, where the line above the joint is %+.3g %% off the reference.\n"
                  "%s P5 ",
                  fit.Member.c_str(), fit.Field == "BubbleLowEnd" ? "PBubT" : "PDewT", fit.Coefficients[0], fit.TLow_K,
                  fit.Coefficients[0], fit.Field == "BubbleLowEnd" ? "p_bubble_Pa" : "p_dew_Pa", fit.MaxError_percent,
                  fit.MaxErrorT_K, fit.JointOffset_percent, fit.Field.c_str());
    out << text << CoefficientList(fit.Coefficients, " ") << "\n";
}

} // namespace glacimo::refrigerant_fit
