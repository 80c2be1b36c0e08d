// The catalogue's fitted coefficients against the reference tables they were
// fitted to: every newly fitted property of every member over its fitted
// range, within the accuracy asked of the fits (saturation pressures 0.2 %,
// liquid enthalpy 0.5 kJ/kg, liquid entropy 2 J/(kg K), gas-equation
// pressure 0.3 %, transport 2 %) or, where the correlation's form cannot reach
// that, within the largest deviation stated beside its coefficients; transport
// states where the reference jumps above its neighbours (its mixing rule
// putting a blend component at its own critical point) are left out as in
// the fit. Also
// the low-temperature ends of R450A's bubble line and R601's dew line: joined
// continuously in value and slope, bubble at or above dew, dew rising.

#include "ReferenceTable.h"

#include "refrigerants/catalogue/FittedData.h"
#include "refrigerants/model/Refrigerant.h"
#include "refrigerants/wrapper/RefrigerantClassTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace glacimo {
namespace {

using refrigerant_fit::ReferenceDataDir;
using refrigerant_fit::TReferenceTable;

std::unique_ptr<TRefrigerant> Member(int index)
{
    const TRefrigerantClass* refrigerantClass = RefrigerantClassOf(index);
    if (refrigerantClass == nullptr) {
        return nullptr;
    }
    return refrigerantClass->Create();
}

struct TTableCase {
    const char* Member;
    int Index;
    const char* Folder;
    const char* Operation;
    const char* File;
    const char* Column;
    double TLow_K;
    double THigh_K;
    //! In J/kg for HBubT, J/(kg K) for SBubT, percent otherwise.
    double Tolerance;
};

const TTableCase kCases[] = {
#include "CatalogueTableCases.inc"
    // Members of other families: one correlation each.
    {"R113", 32, "R113", "VBubT", "sat_liquid_volume.csv", "v_liq_m3_kg", 238.15, 440.0, 2.1},
    {"RC318", 35, "RC318", "CondGasTP", "vapour_conductivity.csv", "k_dilute_W_mK", 231.75, 623.0, 9.1},
    {"R50", 45, "R50", "MuBubT", "transport_liquid.csv", "mu_liq_Pa_s", 140.91, 184.55, 4.0},
    {"R729", 44, "R729", "CondBubT", "transport_liquid.csv", "k_liq_W_mK", 120.0, 131.5, 2.5},
};

// The property `operation` of `m` on the saturation line or in the dilute gas.
double LineProperty(const TRefrigerant& m, const std::string& operation, double T_K)
{
    if (operation == "HBubT")
        return m.HBubT(T_K, 0.0);
    if (operation == "SBubT")
        return m.SBubT(T_K, 0.0);
    if (operation == "PBubT")
        return m.PBubT(T_K);
    if (operation == "PDewT")
        return m.PDewT(T_K);
    if (operation == "MuBubT")
        return m.MuBubT(T_K);
    if (operation == "MuDewT")
        return m.MuDewT(T_K);
    if (operation == "MuGasT")
        return m.MuGasT(T_K);
    if (operation == "CondBubT")
        return m.CondBubT(T_K);
    if (operation == "CondDewT")
        return m.CondDewT(T_K);
    if (operation == "CondGasT")
        return m.CondGasT(T_K);
    if (operation == "VBubT")
        return m.VBubT(T_K);
    // A vapour conductivity that does not depend on pressure.
    if (operation == "CondGasTP")
        return m.CondGasTP(T_K, 1e5);
    ADD_FAILURE() << "no such operation " << operation;
    return 0.0;
}

bool InRange(const TTableCase& c, double T_K)
{
    // The ranges are printed to 0.01 K.
    return T_K >= c.TLow_K - 0.006 && T_K <= c.THigh_K + 0.006;
}

void CheckLine(const TTableCase& c, const TRefrigerant& m)
{
    const TReferenceTable table(ReferenceDataDir() + "/" + c.Folder + "/" + c.File);
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& reference = table.Column(c.Column);
    const std::string operation = c.Operation;
    const bool absolute = operation == "HBubT" || operation == "SBubT";
    // Transport states where the reference jumps more than 5 % above its
    // neighbours were not fitted; a few at most.
    const bool transport = operation.rfind("Mu", 0) == 0 || operation.rfind("Cond", 0) == 0;
    std::vector<double> inRange(table.Rows(), std::nan(""));
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        if (InRange(c, T[i])) {
            inRange[i] = reference[i];
        }
    }
    const std::vector<bool> jumps =
        transport ? refrigerant_fit::ReferenceJumps(T, inRange, 0.05) : std::vector<bool>(table.Rows(), false);
    EXPECT_LE(std::count(jumps.begin(), jumps.end(), true), 4);
    int compared = 0;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        if (!std::isfinite(inRange[i]) || jumps[i]) {
            continue;
        }
        const double value = LineProperty(m, operation, T[i]);
        const double deviation = absolute ? value - reference[i] : 100.0 * (value / reference[i] - 1.0);
        EXPECT_LE(std::fabs(deviation), c.Tolerance) << "at " << T[i] << " K: " << value << " against " << reference[i];
        ++compared;
    }
    EXPECT_GT(compared, 20);
}

// Gas-equation pressure over the fitted states: the vapour, and supercritical
// states up to 1.5 times the critical density.
void CheckGasEquation(const TTableCase& c, const TRefrigerant& m)
{
    const TReferenceTable table(ReferenceDataDir() + "/" + c.Folder + "/gas.csv");
    const std::vector<double>& T = table.Column("T_K");
    const std::vector<double>& rho = table.Column("rho_kg_m3");
    const std::vector<double>& p = table.Column("p_Pa");
    const std::vector<std::string>& region = table.Text("region");
    int compared = 0;
    for (std::size_t i = 0; i < table.Rows(); ++i) {
        const bool fitted = region[i] == "vapour" || (region[i] == "supercritical" && rho[i] * m.VCK() <= 1.5);
        if (!fitted) {
            continue;
        }
        const double P = m.PTV(T[i], 1.0 / rho[i], 1);
        EXPECT_LE(std::fabs(100.0 * (P / p[i] - 1.0)), c.Tolerance) << "at " << T[i] << " K and " << rho[i] << " kg/m3";
        ++compared;
    }
    EXPECT_GT(compared, 100);
}

TEST(CatalogueReferenceTables, FittedPropertiesMatchTheirTables)
{
    for (const TTableCase& c : kCases) {
        SCOPED_TRACE(std::string(c.Member) + " " + c.Operation);
        const std::unique_ptr<TRefrigerant> m = Member(c.Index);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->RNumber(), c.Member);
        if (std::string(c.Operation) == "PTV") {
            CheckGasEquation(c, *m);
        } else {
            CheckLine(c, *m);
        }
    }
}

// The 32-term pressure equations over their vapour, supercritical and
// compressed-liquid reference states: the density at the reference pressure,
// that is the pressure deviation over rho dP/drho (for a dilute gas the
// relative pressure deviation), within 0.3 % or the fit's stated largest
// deviation (hydrogen, next to its critical point).
struct TDenseCase {
    const char* Member;
    int Index;
    double Tolerance_percent;
};

TEST(CatalogueReferenceTables, ThirtyTwoTermEquationsMatchTheirTables)
{
    const TDenseCase cases[] = {{"R50", 45, 0.3}, {"R702", 50, 2.9}, {"R729", 44, 0.3}, {"R732", 43, 0.3}};
    for (const TDenseCase& c : cases) {
        SCOPED_TRACE(c.Member);
        const std::unique_ptr<TRefrigerant> m = Member(c.Index);
        ASSERT_EQ(m->RNumber(), c.Member);
        int compared = 0;
        for (const char* file : {"pvt_gas.csv", "pvt_liquid.csv"}) {
            const TReferenceTable table(ReferenceDataDir() + "/" + c.Member + "/" + file);
            const std::vector<double>& T = table.Column("T_K");
            const std::vector<double>& rho = table.Column("rho_kg_m3");
            const std::vector<double>& p = table.Column("p_Pa");
            for (std::size_t i = 0; i < table.Rows(); ++i) {
                const double P = m->PTV(T[i], 1.0 / rho[i], 1);
                constexpr double kStep = 1e-6;
                const double stiffness_Pa = (m->PTV(T[i], 1.0 / (rho[i] * (1.0 + kStep)), 1) -
                                             m->PTV(T[i], 1.0 / (rho[i] * (1.0 - kStep)), 1)) /
                                            (2.0 * kStep);
                EXPECT_LE(std::fabs(100.0 * (P - p[i]) / std::max(stiffness_Pa, p[i])), c.Tolerance_percent)
                    << file << " at " << T[i] << " K and " << rho[i] << " kg/m3: " << P << " against " << p[i];
                ++compared;
            }
        }
        EXPECT_GT(compared, 200);
    }
}

struct TJointCase {
    int Index;
    bool Bubble;
};

TEST(CatalogueReferenceTables, LowTemperatureEndsJoinInValueAndSlope)
{
    for (const TJointCase& c : {TJointCase{58, true}, TJointCase{48, false}}) {
        const std::unique_ptr<TRefrigerant> m = Member(c.Index);
        SCOPED_TRACE(m->RNumber());
        const TFittedData& data = FittedData(c.Index);
        const auto& lowEnd = c.Bubble ? data.BubbleLowEnd : data.DewLowEnd;
        ASSERT_TRUE(lowEnd.has_value());
        const double Tj = lowEnd->C[0];
        const auto line = [&](double T_K) { return c.Bubble ? m->PBubT(T_K) : m->PDewT(T_K); };
        // Value: the two sides meet at the joint.
        constexpr double kEps_K = 1e-9;
        EXPECT_NEAR(line(Tj - kEps_K) / line(Tj + kEps_K), 1.0, 1e-9);
        // Slope: one-sided differences from below and from above agree to
        // what their own step leaves (second derivative times the step).
        constexpr double kStep_K = 1e-3;
        const double below = (line(Tj - kEps_K) - line(Tj - kStep_K)) / kStep_K;
        const double above = (line(Tj + kStep_K) - line(Tj + kEps_K)) / kStep_K;
        EXPECT_NEAR(below / above, 1.0, 1e-4);
    }
}

TEST(CatalogueReferenceTables, R450ABubbleLineNeverBelowItsDewLine)
{
    const std::unique_ptr<TRefrigerant> r450a = Member(58);
    for (double T_K = r450a->TMIN(); T_K < r450a->TCK(); T_K += 0.25) {
        SCOPED_TRACE(T_K);
        EXPECT_GE(r450a->PBubT(T_K), r450a->PDewT(T_K));
    }
}

TEST(CatalogueReferenceTables, R601DewPressureRisesWithTemperature)
{
    const std::unique_ptr<TRefrigerant> r601 = Member(48);
    double previous = 0.0;
    for (double T_K = r601->TMIN(); T_K < r601->TCK(); T_K += 0.25) {
        SCOPED_TRACE(T_K);
        const double p = r601->PDewT(T_K);
        EXPECT_GT(p, previous);
        EXPECT_GT(r601->DPDewDT(T_K), 0.0);
        previous = p;
    }
}

} // namespace
} // namespace glacimo
