/*
 * Computes the property lines of a fluid family by family and sends each one out as a signal as
 * soon as it is ready. The value lists must be requested before the run, because each family reads
 * its own list when it begins and the progress total is summed once at the start. One mutex guards
 * the lists, the fluid, the point count and the progress, while atomic flags carry the running and
 * cancel states between threads. A cancel is noticed only after a line is complete and ends just
 * the current family; finished and runEnded still follow it.
 */
#include "results/PlotDataGenerator.h"

#include "results/PropertyLines.h"
#include "results/PropertyPlot.h"

#include <QtCore/QDebug>
#include <QtCore/QMutexLocker>
#include <QtCore/QThread>
#include <QtWidgets/QProgressBar>

#include <limits>
#include <utility>

namespace {

// Sent in place of a line's value when the line is to carry no label.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

PlotDataGenerator::PlotDataGenerator()
{
    // The owner deletes the generator on its last signal; the pool must not.
    setAutoDelete(false);
    // Lines cross to the GUI thread by queued signals, which copy their
    // arguments as registered types.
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
    // A quantity that was never requested gives an empty list, so its family draws nothing.
    return lineValues_.value(quantity);
}

QMap<int, QVector<double>> PlotDataGenerator::lineValues() const
{
    QMutexLocker lock(&mutex_);
    return lineValues_;
}

void PlotDataGenerator::request_lines(const ORVEK::Units::unit_systems& system,
                                      const ORVEK::Units::quantity_types& quantity)
{
    // Computed before the lock is taken: fluidName() locks the same non-recursive mutex, and the
    // other readers need not wait for the calculation.
    const QVector<double> result = property_lines::family_values(fluidName(), system, quantity);
    QMutexLocker lock(&mutex_);
    lineValues_.insert(quantity, result);
}

void PlotDataGenerator::connect_progress_bar(QProgressBar* receiver)
{
    if (receiver == nullptr)
        return;
    // A cancelled run resets the bar more than once, as canceled and the later finished both lead
    // to reset().
    connect_attached(&PlotDataGenerator::finished, receiver, &QProgressBar::reset);
    connect_attached(&PlotDataGenerator::canceled, receiver, &QProgressBar::reset);
    connect_attached(&PlotDataGenerator::progressRangeChanged, receiver, &QProgressBar::setRange);
    connect_attached(&PlotDataGenerator::progressValueChanged, receiver, &QProgressBar::setValue);
}

void PlotDataGenerator::connect_plot(PropertyPlot* receiver)
{
    if (receiver == nullptr)
        return;
    connect_attached(&PlotDataGenerator::saturationLineReady, receiver, &PropertyPlot::add_saturation);
    connect_attached(&PlotDataGenerator::qualityLineReady, receiver, &PropertyPlot::add_quality);
    connect_attached(&PlotDataGenerator::isothermLineReady, receiver, &PropertyPlot::add_isotherm);
    connect_attached(&PlotDataGenerator::isochorLineReady, receiver, &PropertyPlot::add_isochor);
    connect_attached(&PlotDataGenerator::isobarLineReady, receiver, &PropertyPlot::add_isobar);
    connect_attached(&PlotDataGenerator::isenthalpLineReady, receiver, &PropertyPlot::add_isenthalp);
    connect_attached(&PlotDataGenerator::isentropLineReady, receiver, &PropertyPlot::add_isentrop);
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
    // The exchange lets one caller in when several arrive together. A caller turned away returns
    // without runEnded, so that signal belongs only to the run that calculated.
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
    // Emitted with the mutex held, so a slot connected directly must not call back into a method
    // that locks it, such as lineValues(). Queued receivers are not affected.
    emit progressValueChanged(progress_);
}

bool PlotDataGenerator::line_done(const char* family)
{
    // Comes before the lock below because add_step() takes the same mutex itself. The line just
    // sent is thus counted even when the run is cancelled on it.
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
    qDebug() << "Calculation started for generator" << this << "in thread" << QThread::currentThreadId();
    // The total covers all requested lists, including those that no family draws. With 10 drawn
    // lines and 5 undrawn values the range is 0 to 15.
    int total = 0;
    {
        QMutexLocker lock(&mutex_);
        for (const QVector<double>& list : qAsConst(lineValues_))
            total += list.size();
        progress_ = 0;
    }
    emit progressRangeChanged(0, total);

    calculate_quality_lines();
    calculate_isotherms();
    calculate_isentrops();

    // The counted steps can stop short of the total, through undrawn values or a cancel, so the
    // bar is taken to its end here.
    emit progressValueChanged(total);
    QMutexLocker lock(&mutex_);
    running_.store(false);
    emit finished();
    qDebug() << "Calculation finished for generator" << this << "in thread" << QThread::currentThreadId();
}

// Saturation lines and inner quality lines come from the same list. Where the saturation branches
// join, they are gathered during the loop and sent as one line after it; otherwise each is sent at
// once with its own quality.
void PlotDataGenerator::calculate_quality_lines()
{
    const std::string fluid = fluidName();
    const property_lines::FluidLimits limits = property_lines::fluid_limits(fluid);
    const int n = points();
    const QVector<double> qualities = values(ORVEK::Units::VAPOUR_QUALITY);
    const bool joined = property_lines::saturation_branches_join(limits);
    property_lines::Line saturation;
    // Counts only the inner lines, so saturation entries in the list do not shift which lines are
    // labelled. Inner qualities 0.1, 0.2 and 0.3 give a label on 0.2 alone.
    int qualityLines = 0;

    for (const double x : qualities) {
        property_lines::Line line = property_lines::quality_line(fluid, limits, n, x);
        if (property_lines::is_saturation_quality(x)) {
            if (joined)
                property_lines::join_saturation_branch(saturation, std::move(line), n);
            else
                emit saturationLineReady(line.h_Jkg, line.p_Pa, x);
        } else {
            ++qualityLines;
            // Every second line carries its value as a label.
            emit qualityLineReady(line.h_Jkg, line.p_Pa, qualityLines % 2 == 0 ? x : kNaN);
        }
        // A cancel here also drops the joined saturation line, which is sent only once the loop
        // has run through.
        if (line_done("quality lines"))
            return;
    }
    // Empty when the branches do not join or no saturation quality was requested. The value -1.0
    // lies outside the range of qualities and marks the joined line, which has no single quality.
    if (!saturation.h_Jkg.isEmpty())
        emit saturationLineReady(saturation.h_Jkg, saturation.p_Pa, -1.0);
}

void PlotDataGenerator::calculate_isotherms()
{
    const QVector<double> temperatures = values(ORVEK::Units::TEMPERATURE);
    // Leaves before the fluid limits are computed, which would serve no line.
    if (temperatures.isEmpty())
        return;
    const std::string fluid = fluidName();
    const property_lines::FluidLimits limits = property_lines::fluid_limits(fluid);
    const int n = points();
    int lines = 0;
    for (const double T_K : temperatures) {
        const property_lines::Line line = property_lines::isotherm(fluid, limits, n, T_K);
        ++lines;
        // Labels the second, fourth and further even lines, so a single isotherm stays without a
        // label.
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
    const std::string fluid = fluidName();
    // Built once and used for all the entropies, so it has to stay outside the loop.
    property_lines::IsentropeGrid grid(fluid, property_lines::fluid_limits(fluid), points());
    int lines = 0;
    for (const double s_JkgK : entropies) {
        const property_lines::Line line = grid.line(s_JkgK);
        ++lines;
        // Labels the odd lines, unlike the isotherms: of three isentropes the first and the third
        // carry their entropy.
        emit isentropLineReady(line.h_Jkg, line.p_Pa, lines % 2 == 1 ? s_JkgK : kNaN);
        if (line_done("isentrops"))
            return;
    }
}
