#pragma once
// Background lines of the pressure-enthalpy diagram of R744: the saturation
// line, lines of constant vapour quality, isotherms and isentropes, computed
// (results/PropertyLines) on a pool thread and handed out line by line
// through queued signals (enthalpy in J/kg as x, pressure in Pa as y), with
// progress and cancel.

#include "foundation/units/UnitTypes.h"

#include <QtCore/QMap>
#include <QtCore/QMutex>
#include <QtCore/QObject>
#include <QtCore/QRunnable>
#include <QtCore/QVector>

#include <atomic>
#include <memory>
#include <string>

class PropertyPlot;
class QProgressBar;

class PlotDataGenerator : public QObject, public QRunnable {
    Q_OBJECT

public:
    PlotDataGenerator();
    ~PlotDataGenerator() override;

    //! Computes the line values (SI) of one family and stores them under the
    //! quantity, replacing an earlier list: 1 vapour qualities, 3 isotherm
    //! temperatures, 29 isentrope entropies, 23 (22) specific volumes
    //! (densities) that no line draws; any other quantity gets no values.
    void request_lines(const ORVEK::Units::unit_systems& system, const ORVEK::Units::quantity_types& quantity);

    //! The requested values by quantity id.
    QMap<int, QVector<double>> lineValues() const;

    //! Connects finished and canceled to the bar's reset(), the range and
    //! value signals to its setRange and setValue. Nothing when null.
    void connect_progress_bar(QProgressBar* receiver);
    //! Connects the seven line signals to the plot's add_saturation ...
    //! add_isentrop slots. Nothing when null.
    void connect_plot(PropertyPlot* receiver);
    //! Connects `signal` of this run to `slot` of `receiver` (on the
    //! receiver's thread) until the run is detached. Every connection the
    //! generator makes to a receiver goes through here.
    template <typename Signal, typename Receiver, typename Slot>
    void connect_attached(Signal signal, Receiver* receiver, Slot slot)
    {
        connect(this, signal, receiver, [attached = attached_, receiver, slot](const auto&... args) {
            if (attached->load())
                (receiver->*slot)(args...);
        });
    }
    //! Cuts this run off its receivers: a signal it sends later, and one it
    //! sent that still waits in a receiver's queue, reaches none of them.
    //! Disconnecting alone leaves the queued calls to be delivered, which
    //! drew a replaced run's lines on the next run's plot. GUI thread only.
    void detach() { attached_->store(false); }

    //! True once a cancel was asked for; never cleared after a run began.
    bool cancelIsRequested() const { return cancelRequested_.load(); }

    //! The pool's entry point: calculates all requested lines unless a run
    //! is already in progress; emits runEnded as its very last statement.
    void run() override;

public slots:
    //! Asks the run to stop after its current line. Callable from any thread.
    void cancel();
    //! The same as run, on the calling thread.
    void start();
    //! Counts one more line done and reports it.
    void add_step();

signals:
    void saturationLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void qualityLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void isothermLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void isochorLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void isobarLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void isenthalpLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void isentropLineReady(const QVector<qreal>& xData, const QVector<qreal>& yData, double value);
    void progressRangeChanged(int minimum, int maximum);
    void progressValueChanged(int progressValue);
    void started();
    void canceled();
    void finished();
    //! The last signal of a run that calculated (after finished, also after a
    //! cancel): the owner may delete the generator on it, and only on it.
    void runEnded();

private:
    std::string fluidName() const;
    int points() const;
    QVector<double> values(ORVEK::Units::quantity_types quantity) const;
    //! Counts the line and, when a cancel was asked for, ends the family:
    //! true when the family must stop.
    bool line_done(const char* family);

    void calculate();
    void calculate_quality_lines();
    void calculate_isotherms();
    void calculate_isentrops();

    mutable QMutex mutex_;
    std::string fluid_ = "R744";
    int pointCount_ = 250;
    int progress_ = 0;
    std::atomic<bool> cancelRequested_{false};
    std::atomic<bool> running_{false};
    //! Shared with every queued call of the connections to receivers, which
    //! may be handled after the generator is gone.
    const std::shared_ptr<std::atomic<bool>> attached_ = std::make_shared<std::atomic<bool>>(true);
    QMap<int, QVector<double>> lineValues_;
};
