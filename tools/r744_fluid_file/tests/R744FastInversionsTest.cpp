// The fast inversions (analytic derivatives, start tables, Newton) against
// the searching algorithms alone, on the shipped R744 file: the same record
// read twice, once with the load-time aids and once without. Over a dense
// grid of the plant region (5 to 150 bar, -55 to 150 C, liquid, vapour, gas,
// and two-phase states with x in 0..1) both give the same result codes, T
// within 1 mK and v within 1e-6 relative, and the fast one answers wherever
// the searching one does. Saturated states answer.

#include "ShippedR744File.h"

#include "FileFormats/RecordReader.h"
#include "FileWriter/FluidFileWriter.h"
#include "FluidModels/FixedChebyshev.h"
#include "FluidModels/FluidFunctions.h"
#include "FluidModels/FluidRootFinders.h"
#include "FluidModels/ForwardFunctions.h"
#include "FluidModels/InversionAids.h"
#include "FluidModels/Inversions.h"
#include "SharedLibrary/TomCrypt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace glacimo::r744file::test {
namespace {

using VAPRIX::EquationsPtr;
using VAPRIX::ErrCodes;

#if defined(__SANITIZE_ADDRESS__)
//! Grid steps are thinned under the sanitizers (unoptimised, instrumented).
constexpr int kThin = 4;
#else
constexpr int kThin = 1;
#endif

constexpr double kTc = 304.21;
constexpr double kPc = 7383400.0;

//! The shipped record as the reader gives it: `fast` with the load-time aids,
//! `searching` without them, `fine` with the aids but without the envelopes
//! of the line start tables' bounds.
struct Records {
    EquationsPtr fast;
    EquationsPtr searching;
    EquationsPtr fine;
};

//! The shipped record's text; empty when it cannot be read.
std::string shipped_json()
{
    const std::shared_ptr<ORVEK::TomCrypt> crypt = ORVEK::TomCrypt::create();
    std::string json;
    if (!crypt || !crypt->hash_key(ORVEK::configured_fluid_file_key()) ||
        !crypt->read_encrypted_file(shipped_r744_path().string(), json)) {
        return {};
    }
    return json;
}

const Records& records()
{
    static const Records r = [] {
        const std::string json = shipped_json();
        if (json.empty()) {
            return Records{};
        }
        Records out{VAPRIX::read_fluid_record(json), VAPRIX::read_fluid_record(json), VAPRIX::read_fluid_record(json)};
        if (out.fast) {
            VAPRIX::prepare_inversion_aids(*out.fast);
        }
        if (out.fine) {
            VAPRIX::prepare_inversion_aids(*out.fine);
            if (out.fine->inversion_aids) {
                auto aids = std::make_shared<VAPRIX::InversionAids>(*out.fine->inversion_aids);
                for (VAPRIX::LineStartTable* table : {&aids->start_p_B, &aids->start_p_D, &aids->start_p_C}) {
                    table->set_envelopes(0);
                }
                out.fine->inversion_aids = std::move(aids);
            }
        }
        return out;
    }();
    return r;
}

using Inversion = std::function<ErrCodes(const EquationsPtr&, double, double, double&, double&)>;

//! Counts of the comparisons, for the failure message.
struct Tally {
    int compared = 0;
    int answered = 0;
};

//! Runs `f` on both records and compares result codes and outputs.
void compare(const char* name, const Inversion& f, double a, double b, Tally& tally)
{
    double T_fast = 0.0;
    double v_fast = 0.0;
    double T_search = 0.0;
    double v_search = 0.0;
    const ErrCodes r_fast = f(records().fast, a, b, T_fast, v_fast);
    const ErrCodes r_search = f(records().searching, a, b, T_search, v_search);
    ++tally.compared;
    std::ostringstream where;
    where.precision(10);
    where << name << "(" << a << ", " << b << ")";
    EXPECT_EQ(r_fast, r_search) << where.str();
    if (r_fast == VAPRIX::noError && r_search == VAPRIX::noError) {
        ++tally.answered;
        EXPECT_NEAR(T_fast, T_search, 1e-3) << where.str();
        EXPECT_NEAR(v_fast / v_search, 1.0, 1e-6) << where.str();
    }
}

//! One-output forms (volume or temperature) as two-output ones.
Inversion one_output(ErrCodes (*f)(const EquationsPtr&, double, double, double&))
{
    return [f](const EquationsPtr& r, double a, double b, double& x, double& y) {
        y = 1.0;
        x = 0.0;
        const ErrCodes code = f(r, a, b, x);
        // Compared as "T" (absolute 1 mK) when a temperature, else as "v".
        y = x;
        return code;
    };
}

class FastInversions : public ShippedR744 {
protected:
    void SetUp() override
    {
        ShippedR744::SetUp();
        ASSERT_TRUE(records().fast && records().searching && records().fine);
        ASSERT_TRUE(records().fast->inversion_aids && records().fine->inversion_aids);
        ASSERT_FALSE(records().searching->inversion_aids);
    }
};

TEST_F(FastInversions, SinglePhaseGridMatchesTheSearches)
{
    const EquationsPtr& reference = records().searching;
    Tally tally;
    for (int i = 0; i < 83; i += kThin) {
        const double T = 218.15 + 205.0 * (i + 0.37) / 83.0;
        for (int j = 0; j < 59; j += kThin) {
            const double p = 5e5 + 145e5 * (j + 0.61) / 59.0;
            compare("v_Tp", one_output(&VAPRIX::v_Tp), T, p, tally);
            double v = 0.0;
            double h = 0.0;
            double s = 0.0;
            VAPRIX::Phase phase = VAPRIX::unknown;
            if (VAPRIX::v_Tp(reference, T, p, v) != VAPRIX::noError ||
                VAPRIX::h_Tv(reference, T, v, h) != VAPRIX::noError ||
                VAPRIX::s_Tv(reference, T, v, s) != VAPRIX::noError ||
                VAPRIX::phase_Tv(reference, T, v, phase) != VAPRIX::noError) {
                ADD_FAILURE() << "no state at T " << T << ", p " << p;
                continue;
            }
            compare("Tv_hp", &VAPRIX::Tv_hp, h, p, tally);
            compare("Tv_ps", &VAPRIX::Tv_ps, p, s, tally);
            if (phase == VAPRIX::liquid) {
                compare("Tv_L_hp", &VAPRIX::Tv_L_hp, h, p, tally);
                compare("Tv_L_ps", &VAPRIX::Tv_L_ps, p, s, tally);
                compare("v_L_Tp", one_output(&VAPRIX::v_L_Tp), T, p, tally);
            } else {
                compare("Tv_V_hp", &VAPRIX::Tv_V_hp, h, p, tally);
                compare("Tv_V_ps", &VAPRIX::Tv_V_ps, p, s, tally);
                compare("v_V_Tp", one_output(&VAPRIX::v_V_Tp), T, p, tally);
            }
        }
    }
    EXPECT_GT(tally.answered, tally.compared * 99 / 100);
}

TEST_F(FastInversions, TwoPhaseGridAndLinesMatchTheSearches)
{
    const EquationsPtr& reference = records().searching;
    Tally tally;
    for (int i = 0; i < 120; i += kThin) {
        const double T = 216.6 + (kTc - 0.5 - 216.6) * (i + 0.29) / 120.0;
        double p = 0.0;
        double h_B = 0.0, h_D = 0.0, s_B = 0.0, s_D = 0.0;
        if (reference->bnd_p_T_B->value(T, p) != VAPRIX::noError ||
            reference->bnd_h_T_B->value(T, h_B) != VAPRIX::noError ||
            reference->bnd_h_T_D->value(T, h_D) != VAPRIX::noError ||
            reference->bnd_s_T_B->value(T, s_B) != VAPRIX::noError ||
            reference->bnd_s_T_D->value(T, s_D) != VAPRIX::noError) {
            ADD_FAILURE() << "no saturated state at T " << T;
            continue;
        }
        compare("T_B_p", one_output(+[](const EquationsPtr& r, double a, double, double& T_out) {
                    return VAPRIX::T_B_p(r, a, T_out);
                }),
                p, 0.0, tally);
        compare("T_D_p", one_output(+[](const EquationsPtr& r, double a, double, double& T_out) {
                    return VAPRIX::T_D_p(r, a, T_out);
                }),
                p, 0.0, tally);
        for (int k = 0; k <= 10; ++k) {
            const double x = k / 10.0;
            const double h = h_B + x * (h_D - h_B);
            const double s = s_B + x * (s_D - s_B);
            compare("Tv_TP_hp", &VAPRIX::Tv_TP_hp, h, p, tally);
            compare("Tv_TP_ps", &VAPRIX::Tv_TP_ps, p, s, tally);
            compare("Tv_hp", &VAPRIX::Tv_hp, h, p, tally);
            compare("Tv_ps", &VAPRIX::Tv_ps, p, s, tally);
        }
    }
    for (int j = 0; j < 60; j += kThin) {
        const double p = kPc * 1.0001 + (150e5 - kPc) * j / 59.0;
        compare("T_C_p", one_output(+[](const EquationsPtr& r, double a, double, double& T_out) {
                    return VAPRIX::T_C_p(r, a, T_out);
                }),
                p, 0.0, tally);
    }
    EXPECT_EQ(tally.answered, tally.compared);
}

//! A boundary of the phase tests: its line start table, its temperature
//! solver, its h and s lines, the band of the phase tests around it and the
//! pressures it bounds. Units: Pa.
struct BoundaryLine {
    const char* name;
    const VAPRIX::LineStartTable& table;
    VAPRIX::ErrCodes (*temperature)(const EquationsPtr&, double, double&);
    VAPRIX::VaprixEquationPtr VAPRIX::Equations::*h;
    VAPRIX::VaprixEquationPtr VAPRIX::Equations::*s;
    double band;
    double p_low;
    double p_high;
};

std::vector<BoundaryLine> boundary_lines(const VAPRIX::InversionAids& aids)
{
    return {
        {"dew", aids.start_p_D, &VAPRIX::T_D_p, &VAPRIX::Equations::bnd_h_T_D, &VAPRIX::Equations::bnd_s_T_D,
         VAPRIX::kDewBand, 5.2e5, kPc * 0.9999},
        {"bubble", aids.start_p_B, &VAPRIX::T_B_p, &VAPRIX::Equations::bnd_h_T_B, &VAPRIX::Equations::bnd_s_T_B,
         VAPRIX::kBubbleBand, 5.2e5, kPc * 0.9999},
        {"critical isochore", aids.start_p_C, &VAPRIX::T_C_p, &VAPRIX::Equations::bnd_h_T_C,
         &VAPRIX::Equations::bnd_s_T_C, 1.0, kPc * 1.0001, 150e5},
    };
}

//! Pressures per boundary, spread evenly in ln p over its range.
constexpr int kBoundaryPressures = 997;

double boundary_pressure(const BoundaryLine& line, int j)
{
    return line.p_low * std::pow(line.p_high / line.p_low, (j + 0.5) / kBoundaryPressures);
}

//! The envelopes of a line start table's bounds per cell of pressure hold
//! the bounds at every pressure of the cell: at many pressures per cell,
//! at its edges and a unit in the last place either side of them, and at
//! the table's ends, where the envelope answers exactly where the bounds do.
TEST_F(FastInversions, EnvelopesHoldTheBoundsOfTheirCells)
{
    struct Bounds {
        const char* name;
        std::function<bool(const VAPRIX::LineStartTable&, double, double&, double&)> fine;
        std::function<bool(const VAPRIX::LineStartTable&, double, double&, double&)> envelope;
    };
    const auto companion = [](VAPRIX::PressurePair pair) {
        return std::pair{[pair](const VAPRIX::LineStartTable& t, double p, double& low, double& high) {
                             return t.companion_bounds(pair, p, low, high);
                         },
                         [pair](const VAPRIX::LineStartTable& t, double p, double& low, double& high) {
                             return t.companion_envelope(pair, p, low, high);
                         }};
    };
    const auto [h_fine, h_envelope] = companion(VAPRIX::PressurePair::enthalpy);
    const auto [s_fine, s_envelope] = companion(VAPRIX::PressurePair::entropy);
    const std::vector<Bounds> kinds = {
        {"h", h_fine, h_envelope},
        {"s", s_fine, s_envelope},
        {"T",
         [](const VAPRIX::LineStartTable& t, double p, double& low, double& high) {
             return t.temperature_bounds(p, low, high);
         },
         [](const VAPRIX::LineStartTable& t, double p, double& low, double& high) {
             return t.temperature_envelope(p, low, high);
         }},
    };
    constexpr int kPerCell = 16;
    for (const BoundaryLine& line : boundary_lines(*records().fast->inversion_aids)) {
        SCOPED_TRACE(line.name);
        double first = 0.0;
        double last = 0.0;
        ASSERT_TRUE(line.table.target_ends(first, last));
        const int cells = line.table.envelope_cells();
        ASSERT_GT(cells, 0);
        std::vector<double> pressures = {std::nextafter(first, -HUGE_VAL), first, std::nextafter(first, HUGE_VAL),
                                         std::nextafter(last, -HUGE_VAL),  last,  std::nextafter(last, HUGE_VAL)};
        for (int c = 0; c <= cells; c += kThin) {
            const double edge = first + (last - first) * c / cells;
            pressures.push_back(std::nextafter(edge, -HUGE_VAL));
            pressures.push_back(edge);
            pressures.push_back(std::nextafter(edge, HUGE_VAL));
            for (int i = 1; c < cells && i < kPerCell; ++i) {
                pressures.push_back(first + (last - first) * (c + double(i) / kPerCell) / cells);
            }
        }
        for (const Bounds& kind : kinds) {
            SCOPED_TRACE(kind.name);
            for (const double p : pressures) {
                double low = 0.0;
                double high = 0.0;
                double cell_low = 0.0;
                double cell_high = 0.0;
                // Both answer beyond the first sample up to the last.
                const bool fine = kind.fine(line.table, p, low, high);
                ASSERT_EQ(fine, p > first && p <= last) << "p " << p;
                ASSERT_EQ(kind.envelope(line.table, p, cell_low, cell_high), fine) << "p " << p;
                if (fine) {
                    EXPECT_LE(cell_low, low) << "p " << p;
                    EXPECT_GE(cell_high, high) << "p " << p;
                }
            }
        }
    }
}

//! The boundary h and s at a pressure that the phase tests take from the
//! line start tables: their bounds hold the value at the boundary
//! temperature the searching solver finds, are narrow enough (1e-6) to decide
//! most states, and states just either side of the dew band, the
//! bubble band and the critical isochore get the phase they get without the
//! tables.
TEST_F(FastInversions, BoundaryBoundsHoldTheLinesAndKeepThePhases)
{
    const EquationsPtr& fast = records().fast;
    const EquationsPtr& reference = records().searching;
    for (const BoundaryLine& line : boundary_lines(*fast->inversion_aids)) {
        SCOPED_TRACE(line.name);
        int decided = 0;
        int count = 0;
        for (int j = 0; j < kBoundaryPressures; j += kThin) {
            const double p = boundary_pressure(line, j);
            double T = 0.0;
            ASSERT_EQ(line.temperature(reference, p, T), VAPRIX::noError) << p;
            for (const auto& [pair, slot] : {std::pair{VAPRIX::PressurePair::enthalpy, line.h},
                                             std::pair{VAPRIX::PressurePair::entropy, line.s}}) {
                double y = 0.0;
                ASSERT_EQ(((*reference).*slot)->value(T, y), VAPRIX::noError);
                double low = 0.0;
                double high = 0.0;
                ASSERT_TRUE(line.table.companion_bounds(pair, p, low, high)) << p;
                EXPECT_LE(low, y) << "p " << p;
                EXPECT_GE(high, y) << "p " << p;
                ++count;
                decided += high - low < 1e-6 * std::fabs(y) ? 1 : 0;
                // Just inside and just outside the band (beyond the spread of
                // the boundary temperatures the two solvers accept), and
                // farther out where the bounds alone decide either side: the
                // same phase. Just either side of each edge of the bounds
                // and of their envelope over p's cell, times the band: the
                // same phase with and without the envelopes.
                double cell_low = 0.0;
                double cell_high = 0.0;
                ASSERT_TRUE(line.table.companion_envelope(pair, p, cell_low, cell_high)) << p;
                EXPECT_LE(cell_low, low) << "p " << p;
                EXPECT_GE(cell_high, high) << "p " << p;
                const bool enthalpy = pair == VAPRIX::PressurePair::enthalpy;
                const auto phase_of = [&](const EquationsPtr& record, double y_state) {
                    VAPRIX::Phase phase = VAPRIX::unknown;
                    EXPECT_EQ(enthalpy ? VAPRIX::phase_hp(record, y_state, p, phase)
                                       : VAPRIX::phase_ps(record, p, y_state, phase),
                              VAPRIX::noError);
                    return phase;
                };
                for (const double shift : {-1e-4, -1e-6, -1e-7, -1e-8, 1e-8, 1e-7, 1e-6, 1e-4}) {
                    const double y_state = y * line.band * (1.0 + shift);
                    const VAPRIX::Phase with = phase_of(fast, y_state);
                    EXPECT_EQ(with, phase_of(reference, y_state)) << "p " << p << ", shift " << shift;
                    EXPECT_EQ(with, phase_of(records().fine, y_state)) << "p " << p << ", shift " << shift;
                }
                for (const double edge : {low, high, cell_low, cell_high}) {
                    const double y_edge = edge * line.band;
                    for (const double y_state :
                         {y_edge, std::nextafter(y_edge, -HUGE_VAL), std::nextafter(y_edge, HUGE_VAL),
                          y_edge * (1.0 - 1e-12), y_edge * (1.0 + 1e-12)}) {
                        EXPECT_EQ(phase_of(fast, y_state), phase_of(records().fine, y_state))
                            << "p " << p << ", y " << y_state;
                    }
                }
            }
        }
        EXPECT_GT(decided, count * 4 / 5);
    }
}

//! The boundary temperatures at a pressure that the (T, p) phase test takes
//! from the line start tables: their bounds hold the temperature the
//! searching solver finds within 0.1 mK, and states just either side of the
//! dew band, the bubble band and the critical isochore get the phase they
//! get without the tables.
TEST_F(FastInversions, BoundaryTemperatureBoundsKeepThePhasesOfTp)
{
    const EquationsPtr& fast = records().fast;
    const EquationsPtr& reference = records().searching;
    for (const BoundaryLine& line : boundary_lines(*fast->inversion_aids)) {
        SCOPED_TRACE(line.name);
        for (int j = 0; j < kBoundaryPressures; j += kThin) {
            const double p = boundary_pressure(line, j);
            double T_line = 0.0;
            ASSERT_EQ(line.temperature(reference, p, T_line), VAPRIX::noError) << p;
            double low = 0.0;
            double high = 0.0;
            ASSERT_TRUE(line.table.temperature_bounds(p, low, high)) << p;
            EXPECT_LE(low, T_line) << "p " << p;
            EXPECT_GE(high, T_line) << "p " << p;
            EXPECT_LT(high - low, 1e-4) << "p " << p;
            const auto phase_of = [p](const EquationsPtr& record, double T) {
                VAPRIX::Phase phase = VAPRIX::unknown;
                EXPECT_EQ(VAPRIX::phase_Tp(record, T, p, phase), VAPRIX::noError);
                return phase;
            };
            for (const double shift : {-1e-7, -1e-8, 1e-8, 1e-7}) {
                const double T = T_line * line.band * (1.0 + shift);
                const VAPRIX::Phase with = phase_of(fast, T);
                EXPECT_EQ(with, phase_of(reference, T)) << "p " << p << ", shift " << shift;
                EXPECT_EQ(with, phase_of(records().fine, T)) << "p " << p << ", shift " << shift;
            }
            // Just either side of each edge of the bounds and of their
            // envelope over p's cell, times the band: the same phase with
            // and without the envelopes.
            double cell_low = 0.0;
            double cell_high = 0.0;
            ASSERT_TRUE(line.table.temperature_envelope(p, cell_low, cell_high)) << p;
            EXPECT_LE(cell_low, low) << "p " << p;
            EXPECT_GE(cell_high, high) << "p " << p;
            for (const double edge : {low, high, cell_low, cell_high}) {
                const double T_edge = edge * line.band;
                for (const double T : {T_edge, std::nextafter(T_edge, -HUGE_VAL), std::nextafter(T_edge, HUGE_VAL),
                                       T_edge * (1.0 - 1e-12), T_edge * (1.0 + 1e-12)}) {
                    EXPECT_EQ(phase_of(fast, T), phase_of(records().fine, T)) << "p " << p << ", T " << T;
                }
            }
        }
    }
}

//! The liquid surfaces' h and s at the boundary point of an isobar (bubble
//! point below the critical pressure, critical isochore above it), which the
//! liquid (h, p) and (p, s) solvers skip where the start table's bounds put
//! the state well below it: the bounds hold the value the searching solver
//! finds, and states either side of the boundary's closeness band and of the
//! lower bound get the same results with and without the tables.
TEST_F(FastInversions, LiquidBoundaryValueBoundsKeepTheLiquidResults)
{
    const EquationsPtr& fast = records().fast;
    const EquationsPtr& reference = records().searching;
    const VAPRIX::IsobarStartTable& table = fast->inversion_aids->liquid_starts;
    struct Property {
        const char* name;
        VAPRIX::PressurePair pair;
        VAPRIX::VaprixEquationPtr VAPRIX::Equations::*surface;
        Inversion solve;
    };
    const Property properties[] = {
        {"h", VAPRIX::PressurePair::enthalpy, &VAPRIX::Equations::h_Tv_L, &VAPRIX::Tv_L_hp},
        {"s", VAPRIX::PressurePair::entropy, &VAPRIX::Equations::s_Tv_L,
         [](const EquationsPtr& r, double y, double p, double& T, double& v) {
             return VAPRIX::Tv_L_ps(r, p, y, T, v);
         }},
    };
    Tally tally;
    int bounded = 0;
    int count = 0;
    for (int j = 0; j < 199; j += kThin) {
        const double p = 5.2e5 * std::pow(148e5 / 5.2e5, (j + 0.5) / 199.0);
        if (std::fabs(p / kPc - 1.0) < 1e-4) {
            continue;
        }
        const bool below_critical = p < kPc;
        double T_b = 0.0;
        ASSERT_EQ(below_critical ? VAPRIX::T_B_p(reference, p, T_b) : VAPRIX::T_C_p(reference, p, T_b), VAPRIX::noError)
            << p;
        double v_b = reference->fluid->v_crit;
        if (below_critical) {
            ASSERT_EQ(reference->bnd_v_T_B->value(T_b, v_b), VAPRIX::noError) << p;
        }
        for (const Property& property : properties) {
            SCOPED_TRACE(property.name);
            double y_b = 0.0;
            ASSERT_EQ(((*reference).*property.surface)->value(T_b, v_b, y_b), VAPRIX::noError);
            double low = 0.0;
            double high = 0.0;
            ++count;
            if (!table.last_value_bounds(p, property.pair, low, high)) {
                continue;
            }
            ++bounded;
            EXPECT_LE(low, y_b) << "p " << p;
            EXPECT_GE(high, y_b) << "p " << p;
            // Relative distances below the boundary value (the closeness
            // band is 2^-13) and below the lower bound.
            for (const double below : {0.0, 0.5 * VAPRIX::kStep13, 2.0 * VAPRIX::kStep13, 1e-3}) {
                compare(property.name, property.solve, y_b * (1.0 - below), p, tally);
            }
            const double band = VAPRIX::kStep13 * std::fabs(low);
            for (const double shift : {-1.01, -0.99, 0.0, 0.99, 1.01}) {
                compare(property.name, property.solve, low + shift * band, p, tally);
            }
        }
    }
    EXPECT_GT(bounded, count * 9 / 10);
    EXPECT_GT(tally.answered, tally.compared * 9 / 10);
}

//! The boundary lines summed by their gradient forms (the bubble and dew
//! lines' terms sixteen at a time, several lines at one temperature in one
//! pass) against the slots' own series, densely over each line's range and
//! at its ends: equal to rounding.
TEST_F(FastInversions, LineSumsAgreeWithTheLinesToRounding)
{
    const EquationsPtr& fast = records().fast;
    const VAPRIX::InversionAids& aids = *fast->inversion_aids;
    struct Line {
        const char* name;
        VAPRIX::VaprixEquationPtr VAPRIX::Equations::*slot;
        const std::optional<VAPRIX::SeriesGradient>& form;
        double T_low;
        double T_high;
    };
    const Line lines[] = {
        {"p_B", &VAPRIX::Equations::bnd_p_T_B, aids.p_B, 215.0, kTc},
        {"p_D", &VAPRIX::Equations::bnd_p_T_D, aids.p_D, 215.0, kTc},
        {"v_B", &VAPRIX::Equations::bnd_v_T_B, aids.v_B, 215.0, kTc},
        {"v_D", &VAPRIX::Equations::bnd_v_T_D, aids.v_D, 215.0, kTc},
        {"h_B", &VAPRIX::Equations::bnd_h_T_B, aids.h_B, 215.0, kTc},
        {"h_D", &VAPRIX::Equations::bnd_h_T_D, aids.h_D, 215.0, kTc},
        {"s_B", &VAPRIX::Equations::bnd_s_T_B, aids.s_B, 215.0, kTc},
        {"s_D", &VAPRIX::Equations::bnd_s_T_D, aids.s_D, 215.0, kTc},
        {"p_C", &VAPRIX::Equations::bnd_p_T_C, aids.p_C, kTc, 473.15},
        {"h_C", &VAPRIX::Equations::bnd_h_T_C, aids.h_C, kTc, 473.15},
        {"s_C", &VAPRIX::Equations::bnd_s_T_C, aids.s_C, kTc, 473.15},
    };
    // The saturated liquid and vapour lines at one temperature, as the
    // two-phase solver sums them.
    const VAPRIX::SeriesGradient* together[] = {&*aids.v_B, &*aids.h_B, &*aids.h_D, &*aids.v_D};
    const VAPRIX::VaprixEquationPtr VAPRIX::Equations::*together_slots[] = {
        &VAPRIX::Equations::bnd_v_T_B, &VAPRIX::Equations::bnd_h_T_B, &VAPRIX::Equations::bnd_h_T_D,
        &VAPRIX::Equations::bnd_v_T_D};
    constexpr int kPoints = 20000;
    for (const Line& line : lines) {
        SCOPED_TRACE(line.name);
        ASSERT_TRUE(line.form);
        const VAPRIX::VaprixEquation& slot = *((*fast).*line.slot);
        for (int k = 0; k <= kPoints; k += kThin) {
            const double T = line.T_low + (line.T_high - line.T_low) * k / kPoints;
            double expected = 0.0;
            double value = 0.0;
            ASSERT_EQ(slot.value(T, expected), VAPRIX::noError) << T;
            ASSERT_TRUE(line.form->curve_value(T, value)) << T;
            EXPECT_NEAR(value, expected, 4e-14 * std::fabs(expected)) << "T " << T;
        }
    }
    for (int k = 0; k <= kPoints; k += kThin) {
        const double T = 215.0 + (kTc - 215.0) * k / kPoints;
        double values[4] = {};
        ASSERT_TRUE(VAPRIX::SeriesGradient::curve_values(T, together, 4, values)) << T;
        for (int j = 0; j < 4; ++j) {
            double expected = 0.0;
            ASSERT_EQ(((*fast).*together_slots[j])->value(T, expected), VAPRIX::noError);
            EXPECT_NEAR(values[j], expected, 4e-14 * std::fabs(expected)) << j << " at T " << T;
        }
    }
}

//! The shipped file's bubble and dew pressure lines are one line: the
//! temperature one side's fast path found at a pressure is the other's, bit
//! for bit as its own search finds it. A record whose dew pressure line
//! differs (one coefficient in its last bits) searches its own line, whatever
//! the bubble side found.
TEST_F(FastInversions, OneVapourPressureLineServesBothSides)
{
    const std::string json = shipped_json();
    ASSERT_FALSE(json.empty());
    const EquationsPtr altered = VAPRIX::read_fluid_record(json);
    ASSERT_TRUE(altered && altered->bnd_p_T_D);
    // The reader gives the 26-term pressure line its fixed-size form.
    auto* dew = dynamic_cast<VAPRIX::FixedChebyshev<26, 1>*>(altered->bnd_p_T_D.get());
    ASSERT_NE(dew, nullptr);
    dew->coefficients(1, 0) = std::nextafter(dew->coefficients(1, 0), 0.0);
    VAPRIX::prepare_inversion_aids(*altered);
    ASSERT_TRUE(altered->inversion_aids);

    struct Case {
        const char* name;
        EquationsPtr record;
        bool one_line;
    };
    const Case cases[] = {{"shipped", records().fast, true}, {"altered dew line", altered, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record->inversion_aids->one_saturation_pressure, c.one_line);
        for (int j = 0; j < 300; j += kThin) {
            const double p = 5.2e5 * std::pow(kPc * 0.9999 / 5.2e5, (j + 0.5) / 300.0);
            double T_B = 0.0;
            double p_B = 0.0;
            double T_D = 0.0;
            double p_D = 0.0;
            ASSERT_EQ(VAPRIX::T_B_p(c.record, p, T_B, p_B), VAPRIX::noError) << p;
            ASSERT_EQ(VAPRIX::T_D_p(c.record, p, T_D, p_D), VAPRIX::noError) << p;
            double T = 0.0;
            double p_line = 0.0;
            if (c.one_line) {
                // Found once, the same as each side's own search.
                ASSERT_TRUE(std::isfinite(p_B) && std::isfinite(p_D)) << p;
                ASSERT_EQ(VAPRIX::T_D_p(c.record, p, T_B, p_B, T, p_line), VAPRIX::noError);
                EXPECT_EQ(T, T_D) << p;
                EXPECT_EQ(p_line, p_D) << p;
                ASSERT_EQ(VAPRIX::T_B_p(c.record, p, T_D, p_D, T, p_line), VAPRIX::noError);
                EXPECT_EQ(T, T_B) << p;
                EXPECT_EQ(p_line, p_B) << p;
            } else {
                // A temperature offered from the other line is not taken.
                ASSERT_EQ(VAPRIX::T_D_p(c.record, p, T_B + 1.0, p_B, T, p_line), VAPRIX::noError);
                EXPECT_EQ(T, T_D) << p;
                ASSERT_EQ(VAPRIX::T_B_p(c.record, p, T_D + 1.0, p_D, T, p_line), VAPRIX::noError);
                EXPECT_EQ(T, T_B) << p;
            }
        }
    }
    // Offered nothing (NaN), each side searches.
    double T = 0.0;
    double p_line = 0.0;
    double T_own = 0.0;
    ASSERT_EQ(VAPRIX::T_D_p(records().fast, 30e5, std::nan(""), std::nan(""), T, p_line), VAPRIX::noError);
    ASSERT_EQ(VAPRIX::T_D_p(records().fast, 30e5, T_own), VAPRIX::noError);
    EXPECT_EQ(T, T_own);
}

//! The starts of the (h, p) and (p, s) inversions from the isobar tables
//! (samples evenly spaced in h and in s, cubic along and across the
//! isobars) against the states the searching solvers find: on an isobar at
//! one of its samples the start is the state itself; between the samples and
//! the isobars, next to the ends of an isobar's samples included, it lies
//! close to it, with the slopes that let the first step from it land at the
//! root.
TEST_F(FastInversions, IsobarStartsLieCloseToTheStates)
{
    const EquationsPtr& fast = records().fast;
    const EquationsPtr& reference = records().searching;
    struct Table {
        const char* name;
        const VAPRIX::IsobarStartTable* table;
        VAPRIX::PressurePair pair;
        Inversion solve;
    };
    const auto ps = [](ErrCodes (*f)(const EquationsPtr&, double, double, double&, double&)) {
        return [f](const EquationsPtr& r, double y, double p, double& T, double& v) { return f(r, p, y, T, v); };
    };
    const VAPRIX::InversionAids& aids = *fast->inversion_aids;
    const Table tables[] = {
        {"liquid h", &aids.liquid_starts, VAPRIX::PressurePair::enthalpy, &VAPRIX::Tv_L_hp},
        {"liquid s", &aids.liquid_starts, VAPRIX::PressurePair::entropy, ps(&VAPRIX::Tv_L_ps)},
        {"vapour h", &aids.vapour_starts, VAPRIX::PressurePair::enthalpy, &VAPRIX::Tv_V_hp},
        {"vapour s", &aids.vapour_starts, VAPRIX::PressurePair::entropy, ps(&VAPRIX::Tv_V_ps)},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.name);
        const VAPRIX::IsobarStartTable& table = *t.table;
        const int count = table.even_samples();
        int isobars = 0;
        int starts = 0;
        int sloped = 0;
        double worst_on = 0.0;
        double worst_sloped = 0.0;
        std::vector<double> sloped_errors;
        // Every other isobar (the searches that give the states are slow).
        const int stride = 2 * kThin;
        for (int j = 1; j + 2 < table.isobars(); j += stride) {
            double first = 0.0;
            double last = 0.0;
            if (!table.isobar_ends(j, t.pair, first, last)) {
                continue;
            }
            ++isobars;
            const double spacing = (last - first) / (count - 1);
            // Samples, the middles of their intervals, and at and next to
            // both ends (where a neighbouring isobar may not reach).
            struct Point {
                double y;
                bool sample;
                bool end;
            };
            std::vector<Point> ys;
            for (int k = 0; k + 1 < count; k += kThin) {
                ys.push_back({first + spacing * k, true, k == 0});
                ys.push_back({first + spacing * (k + 0.5), false, false});
            }
            ys.push_back({last, true, true});
            ys.push_back({first + 1e-6 * spacing, false, true});
            ys.push_back({last - 1e-6 * spacing, false, true});
            for (const double u : {0.0, 0.5}) {
                const double p = table.pressure(j) * std::pow(table.pressure(j + 1) / table.pressure(j), u);
                for (const auto& [y, sample, end] : ys) {
                    double T_state = 0.0;
                    double v_state = 0.0;
                    if (t.solve(reference, y, p, T_state, v_state) != VAPRIX::noError) {
                        continue;
                    }
                    double T = 0.0;
                    double v = 0.0;
                    VAPRIX::IsobarStartTable::Slopes slopes;
                    bool has_slopes = false;
                    if (!table.start(p, t.pair, y, T, v, &slopes, &has_slopes)) {
                        continue;
                    }
                    const double error = std::fmax(std::fabs(T - T_state) / T_state, std::fabs(v - v_state) / v_state);
                    starts += end ? 0 : 1;
                    if (u == 0.0 && sample) {
                        worst_on = std::fmax(worst_on, error);
                    }
                    if (has_slopes) {
                        sloped += end ? 0 : 1;
                        sloped_errors.push_back(error);
                        worst_sloped = std::fmax(worst_sloped, error);
                    }
                }
            }
        }
        // Errors relative to the state's T and v.
        EXPECT_GT(isobars, (table.isobars() - 3) * 9 / (10 * stride));
        EXPECT_LT(worst_on, 1e-5);
        EXPECT_LT(worst_sloped, 1e-4);
        // Inside the isobars' ranges most starts have slopes.
        EXPECT_GT(sloped, starts * 4 / 5);
        // Most starts lie far closer than the worst.
        ASSERT_FALSE(sloped_errors.empty());
        std::nth_element(sloped_errors.begin(), sloped_errors.begin() + sloped_errors.size() / 2, sloped_errors.end());
        EXPECT_LT(sloped_errors[sloped_errors.size() / 2], 2e-8);
    }
}

} // namespace
} // namespace glacimo::r744file::test
