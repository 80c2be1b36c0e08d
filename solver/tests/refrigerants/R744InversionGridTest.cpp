//! Round trips of every inversion of the refrigerant model on R744 over the
//! region a CO2 plant uses: -55 to 150 C, 5 to 150 bar, liquid, vapour,
//! supercritical and saturated states.
//!
//! Each state is built from (T, P) with a volume found independently of the
//! model's iterations (bracketing and bisection on the equation of state),
//! then every inversion is asked to recover T, V (or P) from the other
//! properties. An inversion either converges to the state (1 mK, 1e-6 relative
//! volume) or reports failure (NotDefValue or a raised error); a converged
//! answer outside the tolerance is a fault. The number of failures of each
//! inversion is printed.

#include "refrigerants/r744/RefrigR744.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glacimo {
namespace {

enum class TPhase { Liquid, Vapour, Supercritical };

const char* PhaseName(TPhase phase)
{
    switch (phase) {
    case TPhase::Liquid: return "liquid";
    case TPhase::Vapour: return "vapour";
    case TPhase::Supercritical: return "supercritical";
    }
    return "?";
}

//! A single-phase state of the grid. SI units.
struct TGridState {
    double T;
    double P;
    double V;
    TPhase phase;
};

//! Volume where PTV(T, V) = P, found by scanning from one side of the
//! isotherm (the gas side for vapour and supercritical states, the dense side
//! for liquid ones) to the first sign change, then bisecting.
std::optional<double> ReferenceVolume(const TRefrigR744& r, double T, double P, TPhase phase)
{
    const auto f = [&](double V) { return r.PTV(T, V, 1) - P; };
    double a = 0.0;
    double b = 0.0;
    if (phase == TPhase::Liquid) {
        a = 0.5 * r.VBubT(T);
        if (f(a) <= 0.0) {
            return std::nullopt;
        }
        b = a;
        while (f(b) > 0.0) {
            a = b;
            b *= 1.002;
            if (b > 0.1) {
                return std::nullopt;
            }
        }
    } else {
        a = 10.0 * 8314.3 / 44.01 * T / P;
        if (f(a) >= 0.0) {
            return std::nullopt;
        }
        b = a;
        while (f(b) < 0.0) {
            a = b;
            b /= 1.002;
            if (b < 1e-4) {
                return std::nullopt;
            }
        }
    }
    for (int i = 0; i < 200 && std::fabs(a - b) > 1e-15 * a; ++i) {
        const double m = 0.5 * (a + b);
        if ((f(m) > 0.0) == (f(a) > 0.0)) {
            a = m;
        } else {
            b = m;
        }
    }
    return 0.5 * (a + b);
}

//! Single-phase states of the grid; states within 1 % of the saturation
//! pressure are left to the saturation tests.
std::vector<TGridState> SinglePhaseGrid(const TRefrigR744& r)
{
    std::vector<TGridState> states;
    for (int tC = -55; tC <= 150; tC += 5) {
        const double T = tC + 273.15;
        for (int pBar = 5; pBar <= 150; pBar += 5) {
            const double P = pBar * 1e5;
            TPhase phase = TPhase::Supercritical;
            if (T < r.TCK() && P < r.PCK()) {
                const double Ps = r.PDewT(T);
                if (std::fabs(P - Ps) < 0.01 * Ps) {
                    continue;
                }
                phase = P > Ps ? TPhase::Liquid : TPhase::Vapour;
            } else if (T < r.TCK()) {
                phase = TPhase::Liquid;
            }
            const std::optional<double> V = ReferenceVolume(r, T, P, phase);
            if (V) {
                states.push_back({T, P, *V, phase});
            }
        }
    }
    return states;
}

//! Tally of one inversion over the grid.
struct TTally {
    int tested = 0;
    int failed = 0; // NotDefValue or a raised error: the reported failure
    int wrong = 0;  // converged outside the tolerance: a fault
    double maxErrT = 0.0;
    double maxErrVRel = 0.0;
    std::vector<std::string> wrongCases;
    std::vector<std::string> failedCases;
};

//! Outcome of one call: nullopt when the model reported failure.
struct TResultTV {
    double T;
    double V;
};

class R744InversionGrid : public ::testing::Test {
protected:
    static void TearDownTestSuite()
    {
        std::printf("\n%-34s %7s %7s %7s %12s %12s\n", "inversion", "tested", "failed", "wrong", "max |dT| K",
                    "max |dV/V|");
        int total = 0;
        for (const auto& [name, t] : Tallies()) {
            std::printf("%-34s %7d %7d %7d %12.3g %12.3g\n", name.c_str(), t.tested, t.failed, t.wrong, t.maxErrT,
                        t.maxErrVRel);
            total += t.failed;
        }
        // Where the failures lie: the first few points of each inversion.
        for (const auto& [name, t] : Tallies()) {
            for (std::size_t i = 0; i < t.failedCases.size() && i < 3; ++i) {
                std::printf("  %s failed at %s\n", name.c_str(), t.failedCases[i].c_str());
            }
        }
        std::printf("points where an inversion reported failure: %d\n", total);
    }

    static std::map<std::string, TTally>& Tallies()
    {
        static std::map<std::string, TTally> tallies;
        return tallies;
    }

    //! Runs `call`, compares its T and V with the expected ones (a negative
    //! tolerance skips that comparison) and records the outcome.
    static void Check(const std::string& name, const std::string& where, const std::function<TResultTV()>& call,
                      double TExpected, double VExpected, double tolT, double tolVRel)
    {
        TTally& t = Tallies()[name];
        ++t.tested;
        TResultTV result{};
        try {
            result = call();
        } catch (const ESolverError& e) {
            ++t.failed;
            t.failedCases.push_back(where + " (" + e.what() + ")");
            return;
        }
        if ((tolT >= 0.0 && result.T == NotDefValue) || (tolVRel >= 0.0 && result.V == NotDefValue)) {
            ++t.failed;
            t.failedCases.push_back(where + " (NotDefValue)");
            return;
        }
        const double errT = tolT >= 0.0 ? std::fabs(result.T - TExpected) : 0.0;
        const double errV = tolVRel >= 0.0 ? std::fabs(result.V / VExpected - 1.0) : 0.0;
        const bool finite = std::isfinite(result.T) && std::isfinite(result.V);
        t.maxErrT = std::max(t.maxErrT, errT);
        t.maxErrVRel = std::max(t.maxErrVRel, errV);
        if (!finite || (tolT >= 0.0 && errT > tolT) || (tolVRel >= 0.0 && errV > tolVRel)) {
            ++t.wrong;
            char text[200];
            std::snprintf(text, sizeof text, "%s: got T %.6f V %.9g, expected T %.6f V %.9g", where.c_str(), result.T,
                          result.V, TExpected, VExpected);
            t.wrongCases.emplace_back(text);
        }
    }

    //! No inversion answered wrongly, and each failed at no more points than
    //! measured: the iterations do not reach every state from their
    //! documented start values, and the ceilings make a regression show.
    static void ExpectNoWrongAnswers()
    {
        static const std::map<std::string, int> ceilings = {
            // Start value TBubV(V) is undefined for liquid denser than the
            // saturated liquid at TMIN (compressed liquid at -55 and -50 C).
            {"TVP [liquid]", 31},
            // Start pressure 0.9 PCK lies on the wrong side of saturation for
            // vapour (a step below zero pressure halves the pressure instead;
            // the rest meet the enthalpy again above 5000 bar and are
            // refused); h hardly depends on P in liquid and dilute vapour.
            // Which of the vapour states just below saturation (60 bar at
            // 25 C) the oscillation between the liquid above and the halved
            // pressure below happens to meet depends on the exact quotients.
            {"PHT (h residual) [vapour]", 13},
            {"PHT (h residual) [liquid]", 16},
            {"PHT (h residual) [supercritical]", 1},
            // Above PCK the liquid start is the ideal-gas volume.
            {"TVSP [liquid]", 4},
            // Start in the middle of the saturation range, far from 5 bar vapour.
            {"TVHS [vapour]", 4},
            {"TVHP [liquid]", 1},
            // Within 2 K of the critical point, where the dew curve of the
            // vapour-pressure series and the equation of state part.
            {"TDewV", 3},
            {"TPVDewS", 4},
        };
        for (const auto& [name, t] : Tallies()) {
            SCOPED_TRACE(name);
            EXPECT_EQ(t.wrong, 0) << (t.wrongCases.empty() ? "" : t.wrongCases.front());
            const auto ceiling = ceilings.find(name);
            EXPECT_LE(t.failed, ceiling == ceilings.end() ? 0 : ceiling->second);
        }
    }

    TRefrigR744 r;
};

constexpr double kTolT = 1e-3; // K
constexpr double kTolV = 1e-6; // relative
constexpr double kSkip = -1.0; // no comparison

//! The volume iteration stops once the pressure residual is below 1e-4
//! relative and returns the Newton step from there: its answer must at least
//! meet that test, the volume error is reported.
constexpr double kVtpPressureResidual = 1e-4;

TEST_F(R744InversionGrid, SinglePhaseStatesRoundTrip)
{
    const std::vector<TGridState> states = SinglePhaseGrid(r);
    ASSERT_GT(states.size(), 1000u);
    // The entropy iteration at fixed temperature stops on an absolute volume
    // step of 0.001 VCK.
    const double vtsTolV = 2.0 * 0.001 * r.VCK();
    for (const TGridState& s : states) {
        char where[120];
        std::snprintf(where, sizeof where, "%s T %.2f K P %.0f Pa", PhaseName(s.phase), s.T, s.P);
        const std::uint8_t x = s.phase == TPhase::Liquid ? 0 : 1;
        const std::string branch = std::string(" [") + PhaseName(s.phase) + "]";
        const double H = r.HTV(s.T, s.V, 1);
        const double S = r.STV(s.T, s.V, 1);

        // VTP: its own residual test must hold at the answer.
        double vtpPressure = s.P;
        Check(
            "VTP" + branch, where,
            [&] {
                const double V = r.VTP(s.T, s.P, x, -1);
                if (V != NotDefValue) {
                    vtpPressure = r.PTV(s.T, V, 1);
                }
                return TResultTV{0, V};
            },
            s.T, s.V, kSkip, 1e-3);
        if (std::fabs(vtpPressure / s.P - 1.0) >= kVtpPressureResidual) {
            ADD_FAILURE() << "VTP residual at " << where;
        }
        Check(
            "TVP" + branch, where,
            [&] {
                return TResultTV{r.TVP(s.V, s.P, x, -1), 0};
            },
            s.T, s.V, kTolT, kSkip);
        Check(
            "TSV" + branch, where,
            [&] {
                return TResultTV{r.TSV(S, s.V, x, -1), 0};
            },
            s.T, s.V, kTolT, kSkip);
        Check(
            "THV" + branch, where,
            [&] {
                return TResultTV{r.THV(H, s.V, x, -1), 0};
            },
            s.T, s.V, kTolT, kSkip);
        Check(
            "VTS" + branch, where,
            [&] {
                return TResultTV{0, r.VTS(s.T, S, x, -1)};
            },
            s.T, s.V, kSkip, vtsTolV / s.V);
        Check(
            "TVHP" + branch, where,
            [&] {
                TResultTV out{};
                r.TVHP(H, s.P, out.T, out.V, x, -1, -1);
                return out;
            },
            s.T, s.V, kTolT, kTolV);
        Check(
            "TVSP" + branch, where,
            [&] {
                TResultTV out{};
                r.TVSP(S, s.P, out.T, out.V, x, -1, -1);
                return out;
            },
            s.T, s.V, kTolT, kTolV);
        Check(
            "TVHS" + branch, where,
            [&] {
                TResultTV out{};
                r.TVHS(H, S, out.T, out.V, x, -1, -1);
                return out;
            },
            s.T, s.V, kTolT, kTolV);
        if (s.phase == TPhase::Liquid) {
            Check(
                "TVLiqSP [liquid]", where,
                [&] {
                    TResultTV out{};
                    r.TVLiqSP(S, s.P, out.T, out.V, -1, -1);
                    return out;
                },
                s.T, s.V, kTolT, kTolV);
        }
        if (s.phase == TPhase::Supercritical) {
            // Callers also ask for dense supercritical states with the liquid flag.
            Check(
                "VTP [supercritical, liquid flag]", where,
                [&] {
                    return TResultTV{0, r.VTP(s.T, s.P, 0, -1)};
                },
                s.T, s.V, kSkip, 1e-3);
            Check(
                "TVHP [supercritical, liquid flag]", where,
                [&] {
                    TResultTV out{};
                    r.TVHP(H, s.P, out.T, out.V, 0, -1, -1);
                    return out;
                },
                s.T, s.V, kTolT, kTolV);
        }
        // PHT finds the pressure at which HTP meets H within 0.1 J/kg; where h
        // hardly depends on P that pressure is ill-determined, so the answer is
        // judged by its enthalpy (carried in the volume slot); a pressure
        // outside the model's range is wrong whatever its enthalpy.
        Check(
            "PHT (h residual)" + branch, where,
            [&] {
                const double P = r.PHT(H, s.T, x, -1);
                if (P != NotDefValue && !(P > 0.0 && P <= r.PMax())) {
                    return TResultTV{0, std::nan("")}; // outside the model's range
                }
                return TResultTV{0, P == NotDefValue ? NotDefValue : r.HTP(s.T, P, x, -1)};
            },
            s.T, H, kSkip, 0.1 / std::fabs(H));
    }
    ExpectNoWrongAnswers();
}

//! Saturated and two-phase states from -55 C to 31 C (critical point 31.06 C).
TEST_F(R744InversionGrid, SaturationStatesRoundTrip)
{
    for (double tC = -55.0; tC <= 31.0; tC += 1.0) {
        const double T = tC + 273.15;
        char where[80];
        std::snprintf(where, sizeof where, "saturation T %.2f K", T);
        const double P = r.PDewT(T);
        const std::optional<double> VDew = ReferenceVolume(r, T, P, TPhase::Vapour);
        ASSERT_TRUE(VDew.has_value()) << where;
        const double VBub = r.VBubT(T);
        const double HBub = r.HBubT(T, -1);
        const double SBub = r.SBubT(T, -1);
        const double SDew = r.SDewT(T, -1);

        Check(
            "TDewP", where,
            [&] {
                return TResultTV{r.TDewP(P, -1), 0};
            },
            T, 0, kTolT, kSkip);
        Check(
            "TBubP", where,
            [&] {
                return TResultTV{r.TBubP(P, -1), 0};
            },
            T, 0, kTolT, kSkip);
        // Saturated-vapour volumes come from the volume iteration (residual
        // test 1e-4 relative in pressure).
        Check(
            "VDewT", where,
            [&] {
                return TResultTV{0, r.VDewT(T, -1)};
            },
            T, *VDew, kSkip, 1e-3);
        Check(
            "VDewP", where,
            [&] {
                return TResultTV{0, r.VDewP(P, -1, -1)};
            },
            T, *VDew, kSkip, 1e-3);
        Check(
            "VBubP", where,
            [&] {
                return TResultTV{0, r.VBubP(P, -1)};
            },
            T, VBub, kSkip, kTolV);
        Check(
            "TDewV", where,
            [&] {
                return TResultTV{r.TDewV(*VDew, -1), 0};
            },
            T, 0, kTolT, kSkip);
        // The bubble bisections stop on 1e-5 relative in volume and 1e-4
        // relative in enthalpy and entropy: their temperature is good to a few
        // 0.01 K, and the property at the answer must meet the stop test.
        Check(
            "TBubV (stop test)", where,
            [&] {
                return TResultTV{0, r.VBubT(r.TBubV(VBub, -1))};
            },
            T, VBub, kSkip, 1e-5);
        Check(
            "TBubH (stop test)", where,
            [&] {
                return TResultTV{0, r.HBubT(r.TBubH(HBub, -1), -1)};
            },
            T, HBub, kSkip, 1e-4);
        Check(
            "TBubS (stop test)", where,
            [&] {
                return TResultTV{0, r.SBubT(r.TBubS(SBub, -1), -1)};
            },
            T, SBub, kSkip, 1e-4);
        Check(
            "TBubV", where,
            [&] {
                return TResultTV{r.TBubV(VBub, -1), 0};
            },
            T, 0, 0.01, kSkip);
        Check(
            "TBubH", where,
            [&] {
                return TResultTV{r.TBubH(HBub, -1), 0};
            },
            T, 0, 0.05, kSkip);
        Check(
            "TBubS", where,
            [&] {
                return TResultTV{r.TBubS(SBub, -1), 0};
            },
            T, 0, 0.05, kSkip);
        Check(
            "TPVDewS", where,
            [&] {
                TResultTV out{};
                double p = 0.0;
                r.TPVDewS(SDew, out.T, p, out.V, -1);
                return out;
            },
            T, *VDew, kTolT, kSkip);

        // Two-phase states of quality 0.3.
        const double X = 0.3;
        const double H = HBub + X * r.RT(T);
        const double S = SBub + X * r.RT(T) / T;
        Check(
            "TXPH", where,
            [&] {
                TResultTV out{};
                r.TXPH(P, H, out.T, out.V, -1);
                return out;
            },
            T, X, kTolT, 1e-5);
        Check(
            "TXPS", where,
            [&] {
                TResultTV out{};
                r.TXPS(P, S, out.T, out.V, -1);
                return out;
            },
            T, X, kTolT, 1e-5);
        Check(
            "PXTH", where,
            [&] {
                TResultTV out{};
                double p = 0.0;
                r.PXTH(T, H, p, out.V);
                out.T = p / P * T; // pressure error carried as a scaled temperature
                return out;
            },
            T, X, kTolT, 1e-5);
    }
    ExpectNoWrongAnswers();
}

} // namespace
} // namespace glacimo
