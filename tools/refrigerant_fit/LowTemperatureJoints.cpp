#include "LowTemperatureJoints.h"

#include "LinearFit.h"
#include "ReferenceTable.h"

#include "refrigerants/model/Refrigerant.h"
#include "refrigerants/wrapper/RefrigerantClassTable.h"

#include <cmath>
#include <cstdio>
#include <memory>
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

TLowEndFit FitLowEnd(const TJointPlan& plan, double Tj) {
    const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(plan.Index);
    if (refrigerantClass == nullptr) {
        throw std::runtime_error(std::string("no catalogue member ") + plan.Member);
    }
    const std::unique_ptr<TRefrigerant> model = refrigerantClass->Create();
    const auto line = [&](double T_K) {
        return plan.Bubble ? model->PBubT(T_K) : model->PDewT(T_K);
    };
    // Slope in 1/T by a central difference small enough for the joint's
    // slope to agree to about 1e-8 of its size.
    constexpr double kStep_K = 1e-3;
    const double lnPj = std::log(line(Tj));
    const double dlnP_dT = (std::log(line(Tj + kStep_K)) - std::log(line(Tj - kStep_K))) / (2.0 * kStep_K);
    const double g = -Tj * Tj * dlnP_dT;

    const TReferenceTable table(ReferenceDataDir() + "/" + plan.Folder + "/sat.csv");
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& p = table.Column(plan.Bubble ? "p_bubble_Pa" : "p_dew_Pa");
    std::vector<TFitRow> rows;
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        if (T[i] >= Tj) {
            continue;
        }
        const double u = 1.0 / T[i] - 1.0 / Tj;
        rows.push_back(TFitRow{{u * u, u * u * u, u * u * u * u}, std::log(p[i]) - lnPj - g * u, 1.0});
        used.push_back(i);
    }
    const std::vector<double> c = SolveLeastSquares(rows);
    TLowEndFit fit;
    fit.Member = plan.Member;
    fit.Field = plan.Bubble ? "BubbleLowEnd" : "DewLowEnd";
    fit.Coefficients = {Tj, lnPj, g, c[0], c[1], c[2]};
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
        if (T[i] <= Tj && Tj <= T[i + 1]) {
            const double w = (1.0 / Tj - 1.0 / T[i]) / (1.0 / T[i + 1] - 1.0 / T[i]);
            const double lnRef = std::log(p[i]) + w * (std::log(p[i + 1]) - std::log(p[i]));
            fit.JointOffset_percent = 100.0 * (std::exp(lnPj - lnRef) - 1.0);
        }
    }
    return fit;
}

} // namespace

std::vector<TLowEndFit> FitLowTemperatureEnds() {
    const TJointPlan plans[] = {
        {"R450A", 58, "R450A", true, 215.0, 260.0},
        {"R601", 48, "R601", false, 255.0, 300.0},
    };
    std::vector<TLowEndFit> fits;
    for (const TJointPlan& plan : plans) {
        TLowEndFit best = FitLowEnd(plan, plan.TJointLow_K);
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

void WriteLowEnd(std::ostream& out, const TLowEndFit& fit) {
    char text[600];
    std::snprintf(text, sizeof text,
                  "== %s low-temperature end (3 coefficients fitted)\n"
                  "        // %.2f-%.2f K, Pa; fitted to sat.csv; largest deviation %+.3g %% at "
                  "%.2f K; the original line is %+.3g %% off the reference at the joint.\n"
                  "        d.%s = {TFittedForm::P5, {%.17g, %.17g, %.17g, %.17g, %.17g, %.17g}};\n",
                  fit.Member.c_str(), fit.TLow_K, fit.Coefficients[0], fit.MaxError_percent,
                  fit.MaxErrorT_K, fit.JointOffset_percent, fit.Field.c_str(), fit.Coefficients[0],
                  fit.Coefficients[1], fit.Coefficients[2], fit.Coefficients[3],
                  fit.Coefficients[4], fit.Coefficients[5]);
    out << text;
}

} // namespace glacimo::refrigerant_fit
