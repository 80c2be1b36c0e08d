#pragma once
// The pressure-enthalpy diagram page: the diagram of R744 with its property
// lines (computed on the thread pool), the state points of a calculation as
// labelled markers and as a table, and a read-out of the fluid's properties
// under the mouse.

#include "foundation/solver/SolverRecords.h"

#include <QtCore/QPointF>
#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

class PlotDataGenerator;
class PropertyPlot;
class QwtPlotPicker;
class TableColumnFit;
class Ui_PlotThermoWidget;

class PlotThermoWidget : public QWidget {
    Q_OBJECT

public:
    explicit PlotThermoWidget(QWidget* parent);
    ~PlotThermoWidget() override;

    //! The form (owned).
    Ui_PlotThermoWidget* form() const { return ui_.get(); }
    PropertyPlot* plot() const;

    //! A state point the diagram draws: finite, below 1e25 in magnitude, a
    //! pressure above 10 Pa and a mass flow above 1e-10 kg/s.
    static bool isValidPoint(const glacimo::desktop::CSolverStatePoint& point);

public slots:
    //! Empties the diagram and computes its property lines anew on the pool.
    void on_toolButton_start_released();
    void on_toolButton_cancel_released();
    void on_toolButton_points_released();
    //! The table and the markers of the points of one result level.
    virtual void update_points(glacimo::desktop::CSolverCyclePoints points);
    virtual void clear_points();
    void ui_elements_setEnabled(bool value);
    void enable_ui_elements();
    void disable_ui_elements();
    void disable_ui_elements_results();
    //! Shows h, p, s, T and density at a diagram position (display units).
    void update_property_labels(QPointF point);

signals:
    //! A run's generator, connected and about to be started on the pool. Only
    //! a direct connection may keep the pointer, and only until the
    //! generator's `runEnded`: it is deleted after that.
    void generatorStarting(PlotDataGenerator* generator);

protected:
    void changeEvent(QEvent* event) override;
    //! Called when a generation run has finished, after the interface.
    virtual void lines_finished() {}

private:
    //! The controls beside the read-out where the page has the room, under
    //! it where not.
    void arrange_by_room();
    void on_generator_canceled();
    void on_generator_finished();

    std::unique_ptr<Ui_PlotThermoWidget> ui_;
    QwtPlotPicker* picker_;
    //! Sizes the point table's columns to their numbers; a child of the
    //! table's viewport.
    TableColumnFit* pointColumns_;
    //! The generator of the latest run, until it is deleted.
    QPointer<PlotDataGenerator> generator_;
    //! The latest run was cancelled: its finished signal changes nothing.
    bool runCanceled_ = false;
};
