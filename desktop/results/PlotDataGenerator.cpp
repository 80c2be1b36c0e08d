#include "results/PlotDataGenerator.h"

#include "foundation/units/QuantityText.h"
#include "vaprix/vaprix.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

//! One line under construction, enthalpy (J/kg) over pressure (Pa).
struct Line {
    QVector<qreal> h_Jkg;
    QVector<qreal> p_Pa;
    int lastPhase = PHASE_NONE;

    void append(double p, double h, int phase)
    {
        p_Pa.append(p);
        h_Jkg.append(h);
        lastPhase = phase;
    }
};

//! Saturation enthalpy at one end of the dome at a pressure, computed when
//! an isentrope first crosses the dome there.
struct SaturationEnd {
    unsigned short (*fn)(const char *, double, double *); //!< h_D_T or h_B_T
    double T_K = kNaN;
    bool known = false;
    double h_Jkg = kNaN;
    unsigned short code = 0;
};

//! Library return codes summed wide, so that codes never wrap to 0.
using CodeSum = unsigned long long;

} // namespace

PlotDataGenerator::PlotDataGenerator()
{
    // The owner deletes the generator on its last signal; the pool must not.
    setAutoDelete(false);
    // Lines cross to the GUI thread by queued signals, connected by name.
    qRegisterMetaType<QVector<qreal>>("QVector<qreal>");
}

PlotDataGenerator::~PlotDataGenerator() = default;

std::string PlotDataGenerator::fluidName() const
{
    QMutexLocker lock(&mutex_);
    return fluid_;
}

int PlotDataGenerator::points() const
{
    QMutexLocker lock(&mutex_);
    return pointCount_;
}

QVector<double> PlotDataGenerator::values(ORVEK::Units::quantity_types quantity) const
{
    QMutexLocker lock(&mutex_);
    return lineValues_.value(quantity);
}

QMap<int, QVector<double>> PlotDataGenerator::lineValues() const
{
    QMutexLocker lock(&mutex_);
    return lineValues_;
}

PlotDataGenerator::Limits PlotDataGenerator::limits() const
{
    // The codes are not looked at: an unreadable limit stays NaN and its
    // lines come out empty.
    Limits l{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN};
    const std::string fluid = fluidName();
    const char *name = fluid.c_str();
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

void PlotDataGenerator::request_lines(const ORVEK::Units::unit_systems &system,
                                      const ORVEK::Units::quantity_types &quantity)
{
    const std::string fluid = fluidName();
    const char *name = fluid.c_str();
    double TMinDew_K = kNaN, TMax_K = kNaN, TCrit_K = kNaN, pMin_Pa = kNaN, pMax_Pa = kNaN,
           pCrit_Pa = kNaN;
    ::Tmin_dew(name, &TMinDew_K);
    ::Tmax(name, &TMax_K);
    ::T_crit(name, &TCrit_K);
    ::pmin(name, &pMin_Pa);
    ::pmax(name, &pMax_Pa);
    ::p_crit(name, &pCrit_Pa);

    // Round values in the user's display unit, so that the isotherms carry
    // round numbers in every unit system.
    double start = TMinDew_K, end = TMax_K, step = kLineStep_K;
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
            for (double &v : result)
                v = 1.0 / v;
        }
        break;
    }
    default:
        break;
    }
    QMutexLocker lock(&mutex_);
    lineValues_.insert(quantity, result);
}

void PlotDataGenerator::connect_progress_bar(QObject *receiver)
{
    if (receiver == nullptr)
        return;
    connect(this, SIGNAL(finished()), receiver, SLOT(reset()));
    connect(this, SIGNAL(canceled()), receiver, SLOT(reset()));
    connect(this, SIGNAL(progressRangeChanged(int, int)), receiver, SLOT(setRange(int, int)));
    connect(this, SIGNAL(progressValueChanged(int)), receiver, SLOT(setValue(int)));
}

void PlotDataGenerator::connect_plot(QObject *receiver)
{
    if (receiver == nullptr)
        return;
    // By name: any receiver with the seven line slots will do.
    connect(this, SIGNAL(saturationLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_saturation(QVector<qreal>, QVector<qreal>, double)));
    connect(this, SIGNAL(qualityLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_quality(QVector<qreal>, QVector<qreal>, double)));
    connect(this, SIGNAL(isothermLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_isotherm(QVector<qreal>, QVector<qreal>, double)));
    connect(this, SIGNAL(isochorLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_isochor(QVector<qreal>, QVector<qreal>, double)));
    connect(this, SIGNAL(isobarLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_isobar(QVector<qreal>, QVector<qreal>, double)));
    connect(this, SIGNAL(isenthalpLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_isenthalp(QVector<qreal>, QVector<qreal>, double)));
    connect(this, SIGNAL(isentropLineReady(QVector<qreal>, QVector<qreal>, double)), receiver,
            SLOT(add_isentrop(QVector<qreal>, QVector<qreal>, double)));
}

void PlotDataGenerator::cancel()
{
    cancelRequested_.store(true);
}

void PlotDataGenerator::start()
{
    run();
}

void PlotDataGenerator::run()
{
    bool idle = false;
    if (!running_.compare_exchange_strong(idle, true))
        return;
    {
        QMutexLocker lock(&mutex_);
        cancelRequested_.store(false);
    }
    calculate();
    // Nothing may touch the generator after this signal: its owner deletes it.
    emit runEnded();
}

void PlotDataGenerator::add_step()
{
    QMutexLocker lock(&mutex_);
    ++progress_;
    emit progressValueChanged(progress_);
}

bool PlotDataGenerator::line_done(const char *family)
{
    add_step();
    if (!cancelRequested_.load())
        return false;
    QMutexLocker lock(&mutex_);
    running_.store(false);
    emit canceled();
    qDebug() << "Calculation of" << family << "canceled for generator" << this << "in thread"
             << QThread::currentThreadId();
    return true;
}

void PlotDataGenerator::calculate()
{
    running_.store(true);
    emit started();
    qDebug() << "Calculation started for generator" << this << "in thread"
             << QThread::currentThreadId();
    int total = 0;
    {
        QMutexLocker lock(&mutex_);
        for (const QVector<double> &list : qAsConst(lineValues_))
            total += list.size();
        progress_ = 0;
    }
    emit progressRangeChanged(0, total);

    calculate_quality_lines();
    calculate_isotherms();
    calculate_isentrops();

    emit progressValueChanged(total);
    QMutexLocker lock(&mutex_);
    running_.store(false);
    emit finished();
    qDebug() << "Calculation finished for generator" << this << "in thread"
             << QThread::currentThreadId();
}

void PlotDataGenerator::calculate_quality_lines()
{
    const Limits l = limits();
    const int n = points();
    const std::string fluid = fluidName();
    const char *name = fluid.c_str();
    const QVector<double> qualities = values(ORVEK::Units::VAPOUR_QUALITY);

    const double TLow_K = std::fmax(l.TMinDew_K, l.TMin_K);
    const double THigh_K = std::fmin(l.TCrit_K, l.TMax_K);
    const double dT_K = (THigh_K - TLow_K) / (n - 1);
    // The branches join into one curve when they meet at the critical point.
    const bool joined = !(std::fabs(l.TCrit_K - THigh_K) > 1.0);
    QVector<qreal> joinedH, joinedP;
    int qualityLines = 0;

    for (const double x : qualities) {
        QVector<qreal> h(n), p(n);
        double T_K = TLow_K;
        for (int j = 0; j < n; ++j, T_K += dT_K) {
            double v = kNaN;
            // Codes are not looked at: a failed call leaves NaN, which the
            // plot drops.
            if (j == n - 1)
                v = l.vCrit_m3kg;
            else
                ::v_TP_Tx(name, T_K, x, &v);
            double pj = kNaN, hj = kNaN;
            ::p_TP_Tv(name, T_K, v, &pj);
            ::h_TP_Tv(name, T_K, v, &hj);
            p[j] = pj;
            h[j] = hj;
        }
        if (x > 0.999 || x < 0.001) {
            if (!joined) {
                emit saturationLineReady(h, p, x);
            } else if ((joinedH.size() / n) % 2 == 0) {
                joinedH += h;
                joinedP += p;
            } else {
                std::reverse(h.begin(), h.end());
                std::reverse(p.begin(), p.end());
                joinedH += h;
                joinedP += p;
            }
        } else {
            ++qualityLines;
            emit qualityLineReady(h, p, qualityLines % 2 == 0 ? x : kNaN);
        }
        if (line_done("quality lines"))
            return;
    }
    if (!joinedH.isEmpty())
        emit saturationLineReady(joinedH, joinedP, -1.0);
}

void PlotDataGenerator::calculate_isotherms()
{
    const QVector<double> temperatures = values(ORVEK::Units::TEMPERATURE);
    if (temperatures.isEmpty())
        return;
    const Limits l = limits();
    const int n = points();
    const std::string fluid = fluidName();
    const char *name = fluid.c_str();
    const double dp_Pa = (l.pMax_Pa - l.pMin_Pa) / (n - 1);
    int lines = 0;

    for (const double T_K : temperatures) {
        double pB = kNaN, pD = kNaN, pC = kNaN;
        CodeSum codes = 0;
        const bool subcritical = T_K < l.TCrit_K;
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

        Line line;
        double p = l.pMin_Pa;
        for (int j = 0; j < n; ++j, p += dp_Pa) {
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
                if (line.lastPhase == PHASE_VAPOUR) {
                    double hD = kNaN;
                    const unsigned short code = ::h_D_T(name, T_K, &hD);
                    if (code != 0)
                        qDebug() << "Error in dew line call at" << T_K << "K with error code" << code;
                    else
                        line.append(pD, hD, PHASE_SATURATED);
                }
                if (line.lastPhase != PHASE_LIQUID) {
                    double hB = kNaN;
                    const unsigned short code = ::h_B_T(name, T_K, &hB);
                    if (code != 0)
                        qDebug() << "Error in bubble line call at" << T_K << "K with error code" << code;
                    else
                        line.append(pB, hB, PHASE_SATURATED);
                }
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
            if (pointCodes != 0 || !std::isfinite(h)) {
                qDebug() << "Error in T,p call at " << T_K << "K," << p << "Pa";
                continue;
            }
            line.append(p, h, phase);
        }
        ++lines;
        emit isothermLineReady(line.h_Jkg, line.p_Pa, lines % 2 == 0 ? T_K : kNaN);
        if (line_done("isotherms"))
            return;
    }
}

void PlotDataGenerator::calculate_isentrops()
{
    const QVector<double> entropies = values(ORVEK::Units::SPECIFIC_ENTROPY);
    if (entropies.isEmpty())
        return;
    const Limits l = limits();
    const int n = points();
    const std::string fluid = fluidName();
    const char *name = fluid.c_str();
    {
        double v = kNaN, s = kNaN;
        if (::v_V_Tp(name, l.TMax_K, l.pMin_Pa, &v) != 0 || ::s_V_Tv(name, l.TMax_K, v, &s) != 0)
            qDebug() << "Error in min/max calls for isentrops";
    }
    const double dp_Pa = (l.pMax_Pa - l.pMin_Pa) / (n - 1);

    // What every isentrope needs at a pressure depends on the pressure only:
    // computed once per pressure for all lines, with the same calls and codes.
    struct PressureLevel {
        double p_Pa = kNaN;
        double vMax_m3kg = kNaN; //!< vapour volume at Tmax
        double sMax = kNaN;      //!< vapour entropy at Tmax, J/(kg K)
        double sD = kNaN, sB = kNaN, sC = kNaN; //!< J/(kg K)
        CodeSum codes = 0;       //!< codes of the calls above
        SaturationEnd dew{::h_D_T};
        SaturationEnd bubble{::h_B_T};
    };
    std::vector<PressureLevel> levels(static_cast<std::size_t>(std::max(n, 0)));
    for (int j = 0; j < n; ++j) {
        PressureLevel &lv = levels[static_cast<std::size_t>(j)];
        lv.p_Pa = l.pMin_Pa + j * dp_Pa;
        lv.codes += ::v_V_Tp(name, l.TMax_K, lv.p_Pa, &lv.vMax_m3kg);
        lv.codes += ::s_V_Tv(name, l.TMax_K, lv.vMax_m3kg, &lv.sMax);
        if (lv.p_Pa < l.pCrit_Pa) {
            lv.codes += ::T_D_p(name, lv.p_Pa, &lv.dew.T_K);
            lv.codes += ::T_B_p(name, lv.p_Pa, &lv.bubble.T_K);
            lv.codes += ::s_D_T(name, lv.dew.T_K, &lv.sD);
            lv.codes += ::s_B_T(name, lv.bubble.T_K, &lv.sB);
        } else {
            double TC_K = kNaN;
            lv.codes += ::T_C_p(name, lv.p_Pa, &TC_K);
            lv.codes += ::s_C_T(name, TC_K, &lv.sC);
        }
    }

    int lines = 0;
    for (const double s : entropies) {
        Line line;
        for (PressureLevel &lv : levels) {
            const double p = lv.p_Pa;
            if (s > lv.sMax)
                continue;
            CodeSum codes = lv.codes;
            const bool subcritical = p < l.pCrit_Pa;
            int phase = PHASE_NONE;
            if (subcritical) {
                if (std::isfinite(lv.sD) && s >= lv.sD)
                    phase = PHASE_VAPOUR;
                else if (std::isfinite(lv.sB) && s <= lv.sB)
                    phase = PHASE_LIQUID;
            } else if (std::isfinite(lv.sC)) {
                phase = s >= lv.sC ? PHASE_VAPOUR : PHASE_LIQUID;
            }
            // Inside the two-phase region the isentrope has no point here.
            if (phase == PHASE_NONE)
                continue;
            if (subcritical && phase == PHASE_LIQUID) {
                // Crossing the dome at this pressure: its dew and bubble
                // points, each with the codes summed for this point so far.
                const auto add_end = [&](SaturationEnd &end, const char *which) {
                    if (!end.known) {
                        end.code = end.fn(name, end.T_K, &end.h_Jkg);
                        end.known = true;
                    }
                    codes += end.code;
                    if (codes != 0) {
                        qDebug() << "Error in" << which << "line call at" << s
                                 << "J/kg/K with error code" << codes;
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
            const char *phaseName = vapour ? "gas" : "liquid";
            double T_K = kNaN, v = kNaN;
            codes += vapour ? ::Tv_V_ps(name, p, s, &T_K, &v) : ::Tv_L_ps(name, p, s, &T_K, &v);
            if (codes != 0) {
                qDebug() << "Error in p,s call at " << p / 1e5 << "bar," << s / 1000 << "kJ/kg/K in"
                         << phaseName << "phase.";
                continue;
            }
            if (!std::isfinite(T_K) || T_K > l.TMax_K || T_K < l.TMinDew_K || !std::isfinite(v) ||
                v > lv.vMax_m3kg)
                continue;
            double h = kNaN;
            const unsigned short code =
                vapour ? ::h_V_Tv(name, T_K, v, &h) : ::h_L_Tv(name, T_K, v, &h);
            if (code != 0 || !std::isfinite(h)) {
                qDebug() << "Error in T,v call at " << T_K - 273.15 << "C," << 1.0 / v << "kg/m3 in"
                         << phaseName << "phase.";
                continue;
            }
            line.append(p, h, phase);
        }
        ++lines;
        emit isentropLineReady(line.h_Jkg, line.p_Pa, lines % 2 == 1 ? s : kNaN);
        if (line_done("isentrops"))
            return;
    }
}
