#include "results/PropertyLines.h"

#include "foundation/units/QuantityText.h"
#include "glacimo/Units.h"
#include "vaprix/vaprix.h"

#include <QtCore/QDebug>

#include <algorithm>
#include <cmath>
#include <limits>

namespace property_lines {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

//! Program's upper pressure, whatever the fluid file allows. Units: Pa.
constexpr double kProgramMaxPressure_Pa = 1.5e7;
//! Margin kept inside the library's temperature limits. Units: K.
constexpr double kTemperatureMargin_K = 10.0;
//! Spacing of isotherms and of the dew-line isentropes. Units: K.
constexpr double kLineStep_K = 10.0;

//! Phase codes of stored line points.
enum LinePhase { PHASE_LIQUID = 0, PHASE_SATURATED = 1, PHASE_VAPOUR = 2, PHASE_NONE = -1 };

//! A line under construction, with the phase of its last point.
struct PhasedLine {
    Line line;
    int lastPhase = PHASE_NONE;

    void append(double p_Pa, double h_Jkg, int phase)
    {
        line.p_Pa.append(p_Pa);
        line.h_Jkg.append(h_Jkg);
        lastPhase = phase;
    }
};

//! Library return codes summed wide, so that codes never wrap to 0.
using CodeSum = unsigned long long;

} // namespace

FluidLimits fluid_limits(const std::string& fluid)
{
    // The codes are not looked at: an unreadable limit stays NaN and its
    // lines come out empty.
    FluidLimits l{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    const char* name = fluid.c_str();
    ::p_crit(name, &l.pCrit_Pa);
    ::T_crit(name, &l.TCrit_K);
    ::v_crit(name, &l.vCrit_m3kg);
    ::pmin(name, &l.pMin_Pa);
    ::pmax(name, &l.pMax_Pa);
    ::Tmin(name, &l.TMin_K);
    ::Tmax(name, &l.TMax_K);
    ::Tmin_dew(name, &l.TMinDew_K);
    l.pMax_Pa = std::fmin(l.pMax_Pa, kProgramMaxPressure_Pa);
    l.TMin_K += kTemperatureMargin_K;
    l.TMax_K -= kTemperatureMargin_K;
    l.TMinDew_K += kTemperatureMargin_K;
    return l;
}

QVector<double> family_values(const std::string& fluid, ORVEK::Units::unit_systems system,
                              ORVEK::Units::quantity_types quantity)
{
    const char* name = fluid.c_str();
    double TMinDew_K = kNaN, TMax_K = kNaN, TCrit_K = kNaN, pMin_Pa = kNaN;
    ::Tmin_dew(name, &TMinDew_K);
    ::Tmax(name, &TMax_K);
    ::T_crit(name, &TCrit_K);
    ::pmin(name, &pMin_Pa);

    // Round values in the user's display unit, so that the isotherms carry
    // round numbers in every unit system. Limits the library could not give
    // stay NaN and give no values: rounding works on finite numbers only.
    double start = TMinDew_K, end = TMax_K, step = kLineStep_K;
    if (std::isfinite(start) && std::isfinite(end))
        ORVEK::Units::round_range(system, ORVEK::Units::TEMPERATURE, start, end, step);

    QVector<double> result;
    // A step that is not positive would never end the loops below.
    const bool steps = std::isfinite(start) && std::isfinite(step) && step > 0.0;
    switch (quantity) {
    case ORVEK::Units::VAPOUR_QUALITY:
        for (int i = 0; i <= 8; ++i)
            result.append(0.125 * i);
        break;
    case ORVEK::Units::TEMPERATURE:
        for (double T = start; steps && T < end; T += step)
            result.append(T);
        break;
    case ORVEK::Units::SPECIFIC_ENTROPY:
        // Isentropes through the dew line below the critical point, then
        // through the vapour at the lowest pressure every second step.
        for (double T = start; steps && T < TCrit_K; T += step) {
            double s = kNaN;
            ::s_D_T(name, T, &s);
            result.append(s);
        }
        for (double T = start; steps && T < end; T += 2.0 * step) {
            double v = kNaN, s = kNaN;
            ::v_V_Tp(name, T, pMin_Pa, &v);
            ::s_V_Tv(name, T, v, &s);
            result.append(s);
        }
        break;
    case ORVEK::Units::SPECIFIC_VOLUME:
    case ORVEK::Units::DENSITY: {
        // Bubble-line volumes up to the critical point, then dew-line volumes.
        QVector<double> dew;
        for (double T = start; steps && T < TCrit_K; T += step) {
            double vB = kNaN, vD = kNaN;
            ::v_B_T(name, T, &vB);
            ::v_D_T(name, T, &vD);
            result.append(vB);
            dew.append(vD);
        }
        result += dew;
        if (quantity == ORVEK::Units::DENSITY) {
            for (double& v : result)
                v = 1.0 / v;
        }
        break;
    }
    default: break;
    }
    return result;
}

Line quality_line(const std::string& fluid, const FluidLimits& limits, int points, double x)
{
    const char* name = fluid.c_str();
    const double TLow_K = std::fmax(limits.TMinDew_K, limits.TMin_K);
    const double THigh_K = std::fmin(limits.TCrit_K, limits.TMax_K);
    const double dT_K = (THigh_K - TLow_K) / (points - 1);
    Line line;
    line.h_Jkg.resize(points);
    line.p_Pa.resize(points);
    double T_K = TLow_K;
    for (int j = 0; j < points; ++j, T_K += dT_K) {
        double v = kNaN;
        // Codes are not looked at: a failed call leaves NaN, which the plot
        // drops.
        if (j == points - 1)
            v = limits.vCrit_m3kg;
        else
            ::v_TP_Tx(name, T_K, x, &v);
        double p = kNaN, h = kNaN;
        ::p_TP_Tv(name, T_K, v, &p);
        ::h_TP_Tv(name, T_K, v, &h);
        line.p_Pa[j] = p;
        line.h_Jkg[j] = h;
    }
    return line;
}

bool is_saturation_quality(double x)
{
    return x > 0.999 || x < 0.001;
}

bool saturation_branches_join(const FluidLimits& limits)
{
    const double THigh_K = std::fmin(limits.TCrit_K, limits.TMax_K);
    return !(std::fabs(limits.TCrit_K - THigh_K) > 1.0);
}

void join_saturation_branch(Line& joined, Line branch, int points)
{
    if ((joined.h_Jkg.size() / points) % 2 != 0) {
        std::reverse(branch.h_Jkg.begin(), branch.h_Jkg.end());
        std::reverse(branch.p_Pa.begin(), branch.p_Pa.end());
    }
    joined.h_Jkg += branch.h_Jkg;
    joined.p_Pa += branch.p_Pa;
}

Line isotherm(const std::string& fluid, const FluidLimits& limits, int points, double T_K)
{
    const char* name = fluid.c_str();
    const double dp_Pa = (limits.pMax_Pa - limits.pMin_Pa) / (points - 1);
    double pB = kNaN, pD = kNaN, pC = kNaN;
    CodeSum codes = 0;
    const bool subcritical = T_K < limits.TCrit_K;
    if (subcritical) {
        codes += ::p_B_T(name, T_K, &pB);
        codes += ::p_D_T(name, T_K, &pD);
    } else {
        pD = kInf;
        pB = -kInf;
        codes += ::p_C_T(name, T_K, &pC);
    }
    if (codes > 0)
        qDebug() << "Error in saturation calls for T=" << T_K;

    PhasedLine line;
    double p = limits.pMin_Pa;
    for (int j = 0; j < points; ++j, p += dp_Pa) {
        int phase = PHASE_NONE;
        if (subcritical) {
            if (std::isfinite(pD) && p <= pD)
                phase = PHASE_VAPOUR;
            else if (std::isfinite(pB) && p >= pB)
                phase = PHASE_LIQUID;
        } else if (std::isfinite(pC)) {
            phase = p <= pC ? PHASE_VAPOUR : PHASE_LIQUID;
        }
        if (phase == PHASE_NONE) {
            qDebug() << "Error in phase determination.";
            continue;
        }
        if (subcritical && phase == PHASE_LIQUID) {
            // The isotherm crosses the two-phase region at its saturation
            // pressure: a horizontal segment from dew to bubble point.
            const auto add_saturated = [&](unsigned short (*h_sat_T)(const char*, double, double*), double pSat_Pa,
                                           const char* which) {
                double hSat_Jkg = kNaN;
                const unsigned short code = h_sat_T(name, T_K, &hSat_Jkg);
                if (code != VAPRIX_NO_ERROR)
                    qDebug() << "Error in" << which << "line call at" << T_K << "K with error code" << code;
                else
                    line.append(pSat_Pa, hSat_Jkg, PHASE_SATURATED);
            };
            if (line.lastPhase == PHASE_VAPOUR)
                add_saturated(::h_D_T, pD, "dew");
            if (line.lastPhase != PHASE_LIQUID)
                add_saturated(::h_B_T, pB, "bubble");
        }
        double v = kNaN, h = kNaN;
        CodeSum pointCodes = 0;
        if (phase == PHASE_VAPOUR) {
            pointCodes += ::v_V_Tp(name, T_K, p, &v);
            pointCodes += ::h_V_Tv(name, T_K, v, &h);
        } else {
            pointCodes += ::v_L_Tp(name, T_K, p, &v);
            pointCodes += ::h_L_Tv(name, T_K, v, &h);
        }
        if (pointCodes != VAPRIX_NO_ERROR || !std::isfinite(h)) {
            qDebug() << "Error in T,p call at " << T_K << "K," << p << "Pa";
            continue;
        }
        line.append(p, h, phase);
    }
    return std::move(line.line);
}

namespace {

//! Saturation enthalpy at one end of the dome at a pressure, computed when
//! an isentrope first crosses the dome there.
struct SaturationEnd {
    unsigned short (*fn)(const char*, double, double*); //!< h_D_T or h_B_T
    double T_K = kNaN;
    bool known = false;
    double h_Jkg = kNaN;
    unsigned short code = 0;
};

} // namespace

//! What every isentrope needs at one pressure, with the same calls and codes
//! for all of them.
struct IsentropeGrid::PressureLevel {
    double p_Pa = kNaN;
    double vMax_m3kg = kNaN;                               //!< vapour volume at Tmax
    double sMax_JkgK = kNaN;                               //!< vapour entropy at Tmax
    double sD_JkgK = kNaN, sB_JkgK = kNaN, sC_JkgK = kNaN; //!< dew, bubble, critical-isotherm entropy
    CodeSum codes = 0;                                     //!< codes of the calls above
    SaturationEnd dew{::h_D_T};
    SaturationEnd bubble{::h_B_T};
};

IsentropeGrid::IsentropeGrid(const std::string& fluid, const FluidLimits& limits, int points)
    : fluid_(fluid),
      limits_(limits)
{
    const char* name = fluid_.c_str();
    const FluidLimits& l = limits_;
    {
        double v = kNaN, s = kNaN;
        if (::v_V_Tp(name, l.TMax_K, l.pMin_Pa, &v) != VAPRIX_NO_ERROR ||
            ::s_V_Tv(name, l.TMax_K, v, &s) != VAPRIX_NO_ERROR)
            qDebug() << "Error in min/max calls for isentrops";
    }
    const double dp_Pa = (l.pMax_Pa - l.pMin_Pa) / (points - 1);
    levels_.resize(static_cast<std::size_t>(std::max(points, 0)));
    for (int j = 0; j < points; ++j) {
        PressureLevel& lv = levels_[static_cast<std::size_t>(j)];
        lv.p_Pa = l.pMin_Pa + j * dp_Pa;
        lv.codes += ::v_V_Tp(name, l.TMax_K, lv.p_Pa, &lv.vMax_m3kg);
        lv.codes += ::s_V_Tv(name, l.TMax_K, lv.vMax_m3kg, &lv.sMax_JkgK);
        if (lv.p_Pa < l.pCrit_Pa) {
            lv.codes += ::T_D_p(name, lv.p_Pa, &lv.dew.T_K);
            lv.codes += ::T_B_p(name, lv.p_Pa, &lv.bubble.T_K);
            lv.codes += ::s_D_T(name, lv.dew.T_K, &lv.sD_JkgK);
            lv.codes += ::s_B_T(name, lv.bubble.T_K, &lv.sB_JkgK);
        } else {
            double TC_K = kNaN;
            lv.codes += ::T_C_p(name, lv.p_Pa, &TC_K);
            lv.codes += ::s_C_T(name, TC_K, &lv.sC_JkgK);
        }
    }
}

IsentropeGrid::~IsentropeGrid() = default;

Line IsentropeGrid::line(double s_JkgK)
{
    const double s = s_JkgK;
    const char* name = fluid_.c_str();
    const FluidLimits& l = limits_;
    PhasedLine line;
    for (PressureLevel& lv : levels_) {
        const double p = lv.p_Pa;
        if (s > lv.sMax_JkgK)
            continue;
        CodeSum codes = lv.codes;
        const bool subcritical = p < l.pCrit_Pa;
        int phase = PHASE_NONE;
        if (subcritical) {
            if (std::isfinite(lv.sD_JkgK) && s >= lv.sD_JkgK)
                phase = PHASE_VAPOUR;
            else if (std::isfinite(lv.sB_JkgK) && s <= lv.sB_JkgK)
                phase = PHASE_LIQUID;
        } else if (std::isfinite(lv.sC_JkgK)) {
            phase = s >= lv.sC_JkgK ? PHASE_VAPOUR : PHASE_LIQUID;
        }
        // Inside the two-phase region the isentrope has no point here.
        if (phase == PHASE_NONE)
            continue;
        if (subcritical && phase == PHASE_LIQUID) {
            // Crossing the dome at this pressure: its dew and bubble points,
            // each with the codes summed for this point so far.
            const auto add_end = [&](SaturationEnd& end, const char* which) {
                if (!end.known) {
                    end.code = end.fn(name, end.T_K, &end.h_Jkg);
                    end.known = true;
                }
                codes += end.code;
                if (codes != VAPRIX_NO_ERROR) {
                    qDebug() << "Error in" << which << "line call at" << s << "J/kg/K with error code" << codes;
                    codes = 0;
                } else {
                    line.append(p, end.h_Jkg, PHASE_SATURATED);
                }
            };
            if (line.lastPhase == PHASE_VAPOUR)
                add_end(lv.dew, "dew");
            if (line.lastPhase != PHASE_LIQUID)
                add_end(lv.bubble, "bubble");
        }
        const bool vapour = phase == PHASE_VAPOUR;
        const char* phaseName = vapour ? "gas" : "liquid";
        double T_K = kNaN, v = kNaN;
        codes += vapour ? ::Tv_V_ps(name, p, s, &T_K, &v) : ::Tv_L_ps(name, p, s, &T_K, &v);
        if (codes != VAPRIX_NO_ERROR) {
            qDebug() << "Error in p,s call at " << p / 1e5 << "bar," << s / 1000 << "kJ/kg/K in" << phaseName
                     << "phase.";
            continue;
        }
        if (!std::isfinite(T_K) || T_K > l.TMax_K || T_K < l.TMinDew_K || !std::isfinite(v) || v > lv.vMax_m3kg)
            continue;
        double h = kNaN;
        const unsigned short code = vapour ? ::h_V_Tv(name, T_K, v, &h) : ::h_L_Tv(name, T_K, v, &h);
        if (code != VAPRIX_NO_ERROR || !std::isfinite(h)) {
            qDebug() << "Error in T,v call at " << glacimo::KelvinToCelsius(T_K) << "C," << 1.0 / v << "kg/m3 in"
                     << phaseName << "phase.";
            continue;
        }
        line.append(p, h, phase);
    }
    return std::move(line.line);
}

} // namespace property_lines
