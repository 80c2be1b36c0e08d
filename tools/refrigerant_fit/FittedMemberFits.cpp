/*
 * Fits the missing property equations of a fixed set of refrigerants to their reference tables and
 * prints the results as catalogue lines. A static plan says which properties a member needs and in
 * which form; it is looked up by index, and it drives both the member list and the fits. Line
 * properties turn table rows into weighted least-squares rows through the form basis, while the
 * gas equation solves pressure, residual energy and residual entropy together for one coefficient
 * set. After solving, the fitted states are evaluated again to find the largest deviation, which
 * travels with the coefficients to the writer.
 */
#include "FittedMemberFits.h"

#include "CoefficientText.h"
#include "ReferenceTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>

namespace glacimo::refrigerant_fit {

namespace {

constexpr double kPi = 3.14159265358979323846;

//! Which forms a member's missing properties take; an empty optional: the
//! property exists already or the tables do not cover it.
struct TMemberPlan {
    const char* Name;
    // Key of the plan: PlanOf matches on this number and not on the name, so it must be unique in
    // the table and agree with the catalogue index.
    int Index;
    // Directory name under the reference data. It can differ from the name, as for R1234ze(E),
    // whose tables are read from R1234zeE.
    const char* Folder;
    // Requests two fits at once, saturated-liquid enthalpy and entropy, both in form T8.
    bool LiquidCaloric;
    bool GasEquation;
    std::optional<TLineForm> MuBub, MuDew, MuGas, CondBub, CondDew, CondGas;
};

using F = TFittedForm;
constexpr std::nullopt_t no = std::nullopt;

// The exponent matters for form L3 alone, where it is fixed beforehand; the other forms ignore it
// and leave it at 0.
TLineForm L(F form, double e = 0.0)
{
    return TLineForm{form, e};
}

// Built on the first call and kept for the life of the program, so references to its entries stay
// valid. The order here is also the order in which members are fitted and written.
const std::vector<TMemberPlan>& Plans()
{
    static const std::vector<TMemberPlan> plans{
        {"R502", 3, "R502", true, true, no, no, no, no, no, no},
        {"R600", 8, "R600", true, false, L(F::L1), L(F::L3, 0.11087639616226096), L(F::T8), L(F::L2), L(F::L1),
         L(F::T8)},
        {"R404A", 17, "R404A", false, true, L(F::L1), L(F::L1), L(F::T8), L(F::L1), L(F::L1), L(F::T8)},
        {"R407A", 18, "R407A", true, true, no, no, L(F::T6), no, L(F::L1), L(F::T8)},
        {"R407C", 20, "R407C", true, false, L(F::L1), L(F::L1), L(F::T6), L(F::L1), L(F::L1), L(F::T6)},
        {"R507A", 36, "R507A", true, true, L(F::T6), L(F::L1), L(F::T8), L(F::L1), L(F::L1), L(F::T8)},
        {"R601", 48, "R601", false, false, L(F::L1), L(F::L3, 0.06733014022453647), L(F::T8), L(F::L1), L(F::L4),
         L(F::T8)},
        {"R407F", 49, "R407F", true, true, no, L(F::L3, 0.018603208536268998), L(F::T6), no, L(F::L1), L(F::T8)},
        {"R1234yf", 51, "R1234yf", true, true, no, L(F::L4), L(F::T6), L(F::L2), L(F::L1), L(F::T8)},
        {"R454B", 52, "R454B", true, true, no, L(F::L3, 0.046427286771346624), L(F::T6), no, L(F::L1), L(F::T6)},
        {"R1234ze(E)", 53, "R1234zeE", true, true, L(F::T8), L(F::L4), L(F::T8), L(F::L1), L(F::L1), L(F::T8)},
        {"R448A", 54, "R448A", true, true, no, L(F::L1), L(F::T6), no, L(F::L1), L(F::T6)},
        {"R449A", 55, "R449A", true, true, no, L(F::L1), L(F::T6), no, L(F::L1), L(F::T8)},
        {"R513A", 56, "R513A", true, true, no, L(F::L3, 0.03059778094947317), no, no, L(F::L4), L(F::T6)},
        {"R450A", 58, "R450A", true, false, no, L(F::L3, 0.06083279660191441), no, no, L(F::L4), L(F::T6)},
        {"R1233zd(E)", 59, "R1233zdE", true, true, no, no, no, no, no, no},
        {"R452B", 60, "R452B", true, true, no, L(F::L4), L(F::T6), no, L(F::L1), L(F::T6)},
        {"R454C", 61, "R454C", true, true, no, L(F::L4), L(F::T6), no, L(F::L1), L(F::T8)},
        {"R455A", 62, "R455A", true, true, no, L(F::L3, -0.000588363417254608), L(F::T6), no, no, L(F::T6)},
        {"R515B", 63, "R515B", true, false, no, L(F::L4), L(F::T8), no, L(F::L1), L(F::T6)},
    };
    return plans;
}

// Finds the plan by linear search and throws when the index has none, so a member built elsewhere
// cannot pass through with nothing fitted.
const TMemberPlan& PlanOf(const TMemberConstants& member)
{
    for (const TMemberPlan& plan : Plans()) {
        if (plan.Index == member.Index) {
            return plan;
        }
    }
    throw std::runtime_error("no fit plan for " + member.Name);
}

std::string TablePath(const TMemberConstants& member, const std::string& file)
{
    return ReferenceDataDir() + "/" + member.Folder + "/" + file;
}

//! Highest temperature at which a tangent form is fitted: 15 K below its
//! pole where the pole lies below the table's end.
double TangentLimit_K(const TMemberConstants& m)
{
    // The tangent forms use tan((T - TTriple)/(TCK - TTriple)), whose pole lies where the argument
    // reaches pi/2. With TTriple 200 K and TCK 350 K the pole is near 435.6 K and the limit near
    // 420.6 K, still above the critical temperature.
    return m.TTriple_K + (kPi / 2.0) * (m.TCK_K - m.TTriple_K) - 15.0;
}

//! Highest temperature of the saturated-line fits: 3 K below the table's end
//! (the critical point or the last state the reference could compute), where
//! the tables leave their uniform steps for the near-critical states that no
//! form in powers of (1 - T/TCK)^(1/3) follows.
double SaturatedFitLimit_K(const std::vector<double>& T)
{
    // Needs a table that is not empty and is sorted by rising temperature, because the last row is
    // taken as its end. The tiny addition keeps a state lying exactly 3 K below the end from being
    // lost to rounding.
    return T.back() - 3.0 + 1e-9;
}

//! Transport states that jump this far (relative) off the line through their
//! neighbours are not fitted (see ReferenceJumps).
constexpr double kJumpThreshold = 0.05;

bool IsTangent(const TLineForm& form)
{
    return form.Form == TFittedForm::T6 || form.Form == TFittedForm::T8;
}

//! A line fit of column `column` of `file` against T.
TFitResult FitLine(const TMemberConstants& m, const std::string& field, const std::string& op, const TLineForm& form,
                   const std::string& file, const std::string& column, bool relative, const std::string& units)
{
    const TReferenceTable table(TablePath(m, file));
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& v = table.Column(column);
    // The file name decides this. The dilute-gas table also runs outside the saturation line, so
    // the cut below the table's end does not apply to it.
    const bool saturated = file != "transport_gas.csv";
    // The states of the fitted range.
    std::vector<double> inRange(table.Rows(), std::numeric_limits<double>::quiet_NaN());
    // Rows out of range stay NaN instead of being removed, so that one index still addresses the
    // same state in T, v and the jump flags.
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const bool beyondPole = IsTangent(form) && T[i] > TangentLimit_K(m);
        const bool nearCritical = saturated && T[i] > SaturatedFitLimit_K(T);
        if (!beyondPole && !nearCritical) {
            inRange[i] = v[i];
        }
    }
    // The search gets the masked values, so excluded states do not enter as ordinary numbers.
    // Absolute fits skip it and get a mask that drops nothing.
    const std::vector<bool> jumps =
        relative ? ReferenceJumps(T, inRange, kJumpThreshold) : std::vector<bool>(table.Rows(), false);
    std::vector<std::size_t> used;
    int jumpsLeftOut = 0;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        // Catches both the rows masked above and table entries that are themselves not finite.
        if (!std::isfinite(inRange[i])) {
            continue;
        }
        if (jumps[i]) {
            ++jumpsLeftOut;
            continue;
        }
        used.push_back(i);
    }
    std::vector<TFitRow> rows;
    for (const std::size_t i : used) {
        rows.push_back(LineRow(form, m, T[i], v[i], relative));
    }
    // Fewer states than unknowns cannot determine the coefficients. Since the smallest form has
    // six, passing this check also guarantees that the first and last used rows read below exist.
    if (rows.size() < FittedCount(form)) {
        throw std::runtime_error(m.Name + " " + op + ": " + std::to_string(rows.size()) + " reference states, " +
                                 std::to_string(jumpsLeftOut) + " left out as jumps");
    }
    const std::vector<double> fitted = SolveLeastSquares(rows);
    TFitResult result;
    result.Field = field;
    result.Operation = op;
    result.Form = form;
    result.Coefficients = CatalogueCoefficients(form, fitted);
    // Counts the solved unknowns, not the listed coefficients: for L3 the list has eight entries,
    // including the preset exponent, but seven were fitted.
    result.FittedCount = fitted.size();
    result.Table = file + " (" + column + ")";
    result.Units = units;
    // The stated range is that of the states really used, after range and jump exclusions, and
    // relies on rows in temperature order.
    result.TLow_K = T[used.front()];
    result.THigh_K = T[used.back()];
    result.ErrorUnits = relative ? "%" : units;
    if (jumpsLeftOut > 0) {
        // The 5 % in this text is written out by hand and must follow kJumpThreshold if that
        // changes.
        result.Remark =
            std::to_string(jumpsLeftOut) + " reference state(s) jumping more than 5 % above their neighbours left out";
    }
    for (const std::size_t i : used) {
        const double value = LineValue(form, m, T[i], fitted);
        const double error = relative ? 100.0 * (value / v[i] - 1.0) : value - v[i];
        // Compares magnitudes but stores the signed error, so the report shows whether the fit
        // lies above or below the table. A value of 1.02 against 1.00 gives +2 %.
        if (std::fabs(error) > std::fabs(result.MaxError)) {
            result.MaxError = error;
            result.MaxErrorT_K = T[i];
        }
    }
    return result;
}

//! Weights of the gas-equation fit: a pressure residual of 0.1 %, a residual
//! energy of 400 J/kg and a residual entropy of 1.6 J/(kg K) count alike, so
//! that the pressure comes first and the caloric terms stay within the
//! accuracy of the members' fixed ideal-gas functions.
constexpr double kPressureScale = 1e-3;
// Works as the unit of an acceptable error: at 1 MPa a pressure residual of 1000 Pa, weighted by
// 1/(0.001 p), gives 1, the same as 400 J/kg here.
constexpr double kEnergyScale_J_kg = 400.0;
constexpr double kEntropyScale_J_kgK = 1.6;

constexpr double kSupercriticalDensityLimit = 1.5;

//! States of the gas table the 20-term series is fitted to: the vapour, and
//! supercritical states up to 1.5 times the critical density (beyond that the
//! states are liquid-like and outside what the series is meant for).
bool GasStateFitted(const TMemberConstants& m, double rho, const std::string& region)
{
    if (region == "vapour") {
        return true;
    }
    // Density times critical volume is the reduced density. With VCK 0.002 m3/kg, supercritical
    // states up to 750 kg/m3 are kept. Regions with other labels, such as liquid, are left out.
    return region == "supercritical" && rho * m.VCK_m3_kg <= kSupercriticalDensityLimit;
}

// Adds three rows per state, all in the same unknowns, because the energy and entropy bases are
// derived term by term from the pressure basis. One solution therefore gives caloric values
// consistent with the pressure. The three bases must keep the same term order.
TFitResult FitGasEquation(const TMemberConstants& m)
{
    const TReferenceTable table(TablePath(m, "gas.csv"));
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& rho = table.Column("rho_kg_m3");
    const std::vector<double>& p = table.Column("p_Pa");
    const std::vector<double>& u = table.Column("u_res_J_kg");
    const std::vector<double>& s = table.Column("s_res_J_kgK");
    const std::vector<std::string>& region = table.Text("region");
    std::vector<TFitRow> rows;
    std::vector<std::size_t> used;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        if (!GasStateFitted(m, rho[i], region[i])) {
            continue;
        }
        used.push_back(i);
        TFitRow pressure;
        pressure.Basis = E1PressureBasis(T[i], rho[i], m.Gamma_m6_kg2);
        // The ideal-gas pressure has a known coefficient, so it is taken off the target and only
        // the remaining 19 terms are fitted.
        pressure.Target = p[i] - rho[i] * m.RGas_J_kgK * T[i];
        // Dividing by the state's own pressure makes the residual relative; otherwise the
        // high-pressure states would dominate the low-pressure vapour.
        pressure.Weight = 1.0 / (kPressureScale * p[i]);
        rows.push_back(pressure);
        TFitRow energy;
        energy.Basis = E1EnergyBasis(T[i], rho[i], m.Gamma_m6_kg2);
        energy.Target = u[i];
        energy.Weight = 1.0 / kEnergyScale_J_kg;
        rows.push_back(energy);
        TFitRow entropy;
        entropy.Basis = E1EntropyBasis(T[i], rho[i], m.Gamma_m6_kg2);
        entropy.Target = s[i];
        entropy.Weight = 1.0 / kEntropyScale_J_kgK;
        rows.push_back(entropy);
    }
    const std::vector<double> b = SolveLeastSquares(rows);
    TFitResult result;
    result.Field = "Pressure";
    result.Operation = "PTV";
    result.Coefficients = b;
    result.FittedCount = b.size();
    result.Table = "gas.csv (p, u_res, s_res)";
    result.Units = "Pa";
    result.ErrorUnits = "%";
    result.TLow_K = T[used.front()];
    result.THigh_K = T[used.back()];
    double maxU = 0.0;
    double maxS = 0.0;
    for (const std::size_t i : used) {
        // Puts back the ideal-gas part that was removed from the target, so the comparison is with
        // the full table pressure.
        const double P = rho[i] * m.RGas_J_kgK * T[i] + Dot(E1PressureBasis(T[i], rho[i], m.Gamma_m6_kg2), b);
        const double error = 100.0 * (P / p[i] - 1.0);
        if (std::fabs(error) > std::fabs(result.MaxError)) {
            result.MaxError = error;
            result.MaxErrorT_K = T[i];
        }
        // The caloric deviations are kept as plain magnitudes in J/kg and J/(kg K) and appear in
        // the remark, while MaxError speaks for the pressure alone.
        maxU = std::max(maxU, std::fabs(Dot(E1EnergyBasis(T[i], rho[i], m.Gamma_m6_kg2), b) - u[i]));
        maxS = std::max(maxS, std::fabs(Dot(E1EntropyBasis(T[i], rho[i], m.Gamma_m6_kg2), b) - s[i]));
    }
    char remark[160];
    std::snprintf(remark, sizeof remark, "residual energy within %.0f J/kg, residual entropy within %.2f J/(kg K)",
                  maxU, maxS);
    result.Remark = remark;
    return result;
}

} // namespace

std::vector<TMemberConstants> FittedMembersWithTables()
{
    std::vector<TMemberConstants> members;
    for (const TMemberPlan& plan : Plans()) {
        members.push_back(FittedMemberConstants(plan.Index, plan.Name, plan.Folder));
    }
    return members;
}

// Runs the planned fits in a fixed order: liquid caloric, gas equation, then transport. The writer
// keeps that order in its output.
std::vector<TFitResult> FitFittedMember(const TMemberConstants& m)
{
    const TMemberPlan& plan = PlanOf(m);
    std::vector<TFitResult> fits;
    const TLineForm t8{TFittedForm::T8, 0.0};
    if (plan.LiquidCaloric) {
        // Fitted by absolute deviation: the zero of enthalpy and entropy is a convention, so
        // values may pass through zero, where a relative weight would blow up.
        fits.push_back(FitLine(m, "LiquidEnthalpy", "HBubT", t8, "sat.csv", "h_liq_J_kg", false, "J/kg"));
        fits.push_back(FitLine(m, "LiquidEntropy", "SBubT", t8, "sat.csv", "s_liq_J_kgK", false, "J/(kg K)"));
    }
    if (plan.GasEquation) {
        fits.push_back(FitGasEquation(m));
    }
    const struct {
        // Refers to the plan's own optional instead of copying it, which works because the plan
        // lives in static storage.
        const std::optional<TLineForm>& Form;
        const char* Field;
        const char* Operation;
        const char* File;
        const char* Column;
        const char* Units;
    } transport[] = {
        {plan.MuBub, "MuBub", "MuBubT", "transport_sat.csv", "mu_liq_Pa_s", "Pa s"},
        {plan.MuDew, "MuDew", "MuDewT", "transport_sat.csv", "mu_vap_Pa_s", "Pa s"},
        {plan.MuGas, "MuGas", "MuGasT", "transport_gas.csv", "mu_dilute_Pa_s", "Pa s"},
        {plan.CondBub, "CondBub", "CondBubT", "transport_sat.csv", "k_liq_W_mK", "W/(m K)"},
        {plan.CondDew, "CondDew", "CondDewT", "transport_sat.csv", "k_vap_W_mK", "W/(m K)"},
        {plan.CondGas, "CondGas", "CondGasT", "transport_gas.csv", "k_dilute_W_mK", "W/(m K)"},
    };
    for (const auto& t : transport) {
        // An empty form means that this property is not fitted, so no result and no output line
        // arise for it.
        if (t.Form) {
            fits.push_back(FitLine(m, t.Field, t.Operation, *t.Form, t.File, t.Column, true, t.Units));
        }
    }
    return fits;
}

namespace {

// These names are written into the catalogue lines, so they are part of the data format and not
// just labels. A form without a case here prints as a question mark.
const char* FormName(TFittedForm form)
{
    switch (form) {
    case TFittedForm::T6: return "T6";
    case TFittedForm::T8: return "T8";
    case TFittedForm::L1: return "L1";
    case TFittedForm::L2: return "L2";
    case TFittedForm::L3: return "L3";
    case TFittedForm::L4: return "L4";
    default: return "?";
    }
}

} // namespace

void WriteFittedMember(std::ostream& out, const TMemberConstants& m, const std::vector<TFitResult>& fits)
{
    std::size_t count = 0;
    for (const TFitResult& fit : fits) {
        // Sums the solved unknowns, so preset L3 exponents are not counted although they are
        // printed.
        count += fit.FittedCount;
    }
    out << "== " << m.Name << " (" << count << " coefficients fitted)\n";
    for (const TFitResult& fit : fits) {
        char note[400];
        // The plus flag prints the sign of positive deviations too, and the remark brings its
        // separator only when there is one.
        std::snprintf(note, sizeof note,
                      "# %s: %.2f-%.2f K, %s; fitted to %s; largest deviation %+.3g %s at "
                      "%.2f K%s%s.\n",
                      fit.Operation.c_str(), fit.TLow_K, fit.THigh_K, fit.Units.c_str(), fit.Table.c_str(),
                      fit.MaxError, fit.ErrorUnits.c_str(), fit.MaxErrorT_K, fit.Remark.empty() ? "" : "; ",
                      fit.Remark.c_str());
        out << note;
        // The gas equation has one fixed form, so its line carries no form name; the other fields
        // need it between the field and the numbers.
        if (fit.Field == "Pressure") {
            out << "Pressure " << CoefficientList(fit.Coefficients, " ") << "\n";
        } else {
            out << fit.Field << " " << FormName(fit.Form.Form) << " " << CoefficientList(fit.Coefficients, " ") << "\n";
        }
    }
}

} // namespace glacimo::refrigerant_fit
