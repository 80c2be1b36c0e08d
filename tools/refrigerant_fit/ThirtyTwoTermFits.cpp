/*
 * Fits the 32 coefficients of a pressure equation to gas and liquid reference states of four
 * members. Each state adds three rows to one least-squares problem, for pressure, residual energy
 * and residual entropy, so a single coefficient set has to serve all three. The same basis
 * functions then evaluate the result at every state to find the largest deviations, which are
 * written out with the coefficients.
 */
#include "ThirtyTwoTermFits.h"

#include "CoefficientText.h"
#include "LinearFit.h"
#include "ReferenceTable.h"

#include "refrigerants/bases/ReynoldsEquationPTV4.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>

namespace glacimo::refrigerant_fit {

namespace {

struct TThirtyTwoTermPlan {
    const char* Member;
    const char* Folder;
    //! gamma and the gas constant, as the member's Create sets them.
    double Gamma_m6_kg2;
    double RGas_J_kgK;
};

//! One reference state with the slope of its isotherm.
struct TState {
    double T_K, rho_kg_m3, p_Pa, u_J_kg, s_J_kgK;
    //! rho dP/drho at constant T from the neighbouring states of the same
    //! isotherm. Units: Pa.
    double Stiffness_Pa;
};

// The rows of an isotherm must carry exactly the same temperature value, since neighbours are
// matched by equality.
std::vector<TState> ReadStates(const std::string& path)
{
    const TReferenceTable table(path);
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& rho = table.Column("rho_kg_m3");
    const std::vector<double>& p = table.Column("p_Pa");
    const std::vector<double>& u = table.Column("u_res_J_kg");
    const std::vector<double>& s = table.Column("s_res_J_kgK");
    std::vector<TState> states;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        // Stiffness starts as p, its ideal-gas value, because rho dP/drho = rho R T = p there. A
        // state alone on its isotherm keeps it.
        states.push_back({T[i], rho[i], p[i], u[i], s[i], p[i]});
    }
    // Isotherms are consecutive rows of rising density.
    for (std::size_t i = 0; i < states.size(); ++i) {
        const bool hasBefore = i > 0 && states[i - 1].T_K == states[i].T_K;
        const bool hasAfter = i + 1 < states.size() && states[i + 1].T_K == states[i].T_K;
        if (!hasBefore && !hasAfter) {
            continue;
        }
        // Inner states get the slope between both neighbours, end states a one-sided one. For
        // densities 10, 20, 30 kg/m3 and pressures 1.0, 1.8, 2.4 MPa the middle slope is 0.07 MPa
        // per kg/m3, giving 1.4 MPa, which the lower bound raises to 1.8 MPa.
        const TState& a = hasBefore ? states[i - 1] : states[i];
        const TState& b = hasAfter ? states[i + 1] : states[i];
        const double slope = (b.p_Pa - a.p_Pa) / (b.rho_kg_m3 - a.rho_kg_m3);
        // Never below the ideal-gas value p, which a coarse difference of a
        // dilute isotherm can undercut.
        states[i].Stiffness_Pa = std::max(states[i].rho_kg_m3 * slope, states[i].p_Pa);
    }
    return states;
}

//! Basis of the pressure less rho R T, the residual energy and entropy.
void Bases(double gamma, double T, double rho, std::vector<double>& p, std::vector<double>& u, std::vector<double>& s)
{
    p.assign(32, 0.0);
    u.assign(32, 0.0);
    s.assign(32, 0.0);
    // The equation is linear in its coefficients, so evaluating it with coefficient j set to 1 and
    // the others to 0 gives the j-th basis function of all three properties. This keeps the fit on
    // the same terms as the equation class instead of a second copy of them.
    for (std::size_t j = 0; j < 32; ++j) {
        std::array<double, 32> unit{};
        unit[j] = 1.0;
        TReynoldsEquationPTV4::ResidualTerms(unit, gamma, T, rho, p[j], u[j], s[j]);
    }
}

double Dot32(const std::vector<double>& a, const std::vector<double>& b)
{
    double sum = 0.0;
    for (std::size_t j = 0; j < a.size(); ++j) {
        sum += a[j] * b[j];
    }
    return sum;
}

//! Weights: a density deviation of 0.1 %, a residual energy of 200 J/kg
//! and a residual entropy of 1 J/(kg K) count alike.
constexpr double kDensityScale = 1e-3;
constexpr double kEnergyScale_J_kg = 200.0;
constexpr double kEntropyScale_J_kgK = 1.0;

TThirtyTwoTermFit FitMember(const TThirtyTwoTermPlan& plan)
{
    std::vector<TState> states = ReadStates(ReferenceDataDir() + "/" + plan.Folder + "/pvt_gas.csv");
    const std::vector<TState> liquid = ReadStates(ReferenceDataDir() + "/" + plan.Folder + "/pvt_liquid.csv");
    // The files are joined only after their slopes are taken, so no difference spans the gap
    // between a gas and a liquid state of equal temperature.
    states.insert(states.end(), liquid.begin(), liquid.end());
    std::vector<TFitRow> rows;
    std::vector<double> p, u, s;
    for (const TState& state : states) {
        Bases(plan.Gamma_m6_kg2, state.T_K, state.rho_kg_m3, p, u, s);
        // A pressure residual divided by rho dP/drho is, to first order, a relative density error.
        // At a stiffness of 2 MPa the weight is 1/2000 per Pa, so a residual of 2000 Pa counts as
        // 1, as much as 200 J/kg in the energy row.
        rows.push_back({p, state.p_Pa - state.rho_kg_m3 * plan.RGas_J_kgK * state.T_K,
                        1.0 / (kDensityScale * state.Stiffness_Pa)});
        rows.push_back({u, state.u_J_kg, 1.0 / kEnergyScale_J_kg});
        rows.push_back({s, state.s_J_kgK, 1.0 / kEntropyScale_J_kgK});
    }
    TThirtyTwoTermFit fit;
    fit.Member = plan.Member;
    // With three rows a state, at least 11 states are needed for 32 coefficients; with fewer the
    // solver throws. That also means front() below has a state to return.
    fit.A = SolveLeastSquares(rows);
    fit.TLow_K = states.front().T_K;
    fit.THigh_K = states.front().T_K;
    for (const TState& state : states) {
        fit.TLow_K = std::min(fit.TLow_K, state.T_K);
        fit.THigh_K = std::max(fit.THigh_K, state.T_K);
        Bases(plan.Gamma_m6_kg2, state.T_K, state.rho_kg_m3, p, u, s);
        const double P = state.rho_kg_m3 * plan.RGas_J_kgK * state.T_K + Dot32(p, fit.A);
        // The deviation is converted as in the fit: 4000 Pa too much at a stiffness of 2 MPa reads
        // as +0.2 %. The sign is that of the pressure error.
        const double densityError = 100.0 * (P - state.p_Pa) / state.Stiffness_Pa;
        if (std::fabs(densityError) > std::fabs(fit.MaxDensityError_percent)) {
            fit.MaxDensityError_percent = densityError;
            fit.MaxErrorT_K = state.T_K;
            fit.MaxErrorRho_kg_m3 = state.rho_kg_m3;
        }
        // Energy and entropy deviations are kept as magnitudes, without sign or place, unlike the
        // density deviation above.
        fit.MaxEnergyError_J_kg = std::max(fit.MaxEnergyError_J_kg, std::fabs(Dot32(u, fit.A) - state.u_J_kg));
        fit.MaxEntropyError_J_kgK = std::max(fit.MaxEntropyError_J_kgK, std::fabs(Dot32(s, fit.A) - state.s_J_kgK));
    }
    return fit;
}

} // namespace

std::vector<TThirtyTwoTermFit> FitThirtyTwoTermMembers()
{
    // The coefficients hold only together with the gamma and gas constant they were fitted with,
    // so a change to either here or in the member calls for a new fit.
    const TThirtyTwoTermPlan plans[] = {
        {"R50", "R50", 3.72992471469e-05, 518.253475866},
        {"R702", "R702", 0.001008854772, 4124.299539},
        {"R729", "R729", 5.97105475117183e-06, 287.0686},
        {"R732", "R732", 5.46895508389297e-06, 259.820853437877},
    };
    std::vector<TThirtyTwoTermFit> fits;
    for (const TThirtyTwoTermPlan& plan : plans) {
        fits.push_back(FitMember(plan));
    }
    return fits;
}

void WriteThirtyTwoTerm(std::ostream& out, const TThirtyTwoTermFit& fit)
{
    char text[400];
    std::snprintf(text, sizeof text,
                  "== %s 32-term pressure equation (32 coefficients fitted)\n"
                  "    // %.2f-%.2f K, SI; fitted to pvt_gas.csv and pvt_liquid.csv (p, u_res, "
                  "s_res); largest density deviation at the reference pressure %+.3g %% (%.2f K, "
                  "%.4g kg/m3); residual energy within %.0f J/kg, residual entropy within %.2f "
                  "J/(kg K).\n    A = {",
                  fit.Member.c_str(), fit.TLow_K, fit.THigh_K, fit.MaxDensityError_percent, fit.MaxErrorT_K,
                  fit.MaxErrorRho_kg_m3, fit.MaxEnergyError_J_kg, fit.MaxEntropyError_J_kgK);
    // The coefficients bypass the fixed-size buffer, which has to hold the heading only.
    out << text << CoefficientList(fit.A) << "};\n";
}

} // namespace glacimo::refrigerant_fit
