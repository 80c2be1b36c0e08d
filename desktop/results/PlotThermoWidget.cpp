#include "results/PlotThermoWidget.h"

#include "foundation/fluid/FluidHelpers.h"
#include "foundation/gui/ArrangementByRoom.h"
#include "foundation/gui/GuiHelpers.h"
#include "foundation/gui/TableColumnFit.h"
#include "foundation/units/QuantityText.h"
#include "foundation/widgets/QLabelUnits.h"
#include "results/PlotDataGenerator.h"
#include "results/PropertyPlot.h"
#include "results/Ui_PlotThermoWidget.h"

#include <qwt_picker_machine.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_picker.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>

#include <QtCore/QDebug>
#include <QtCore/QEvent>
#include <QtCore/QThreadPool>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTableWidget>
#include <QtWidgets/QToolButton>

#include <algorithm>
#include <cmath>

using namespace ORVEK::Units;
using glacimo::desktop::CSolverCyclePoints;
using glacimo::desktop::CSolverStatePoint;

namespace {

const std::string kFluid = "R744";
//! Largest magnitude a delivered value may have; the solver marks unset
//! values with -1e100.
constexpr double kValueLimit = 1e25;
//! Lowest pressure of a real state point. Units: Pa.
constexpr double kMinPressure_Pa = 10.0;
//! Lowest mass flow of a point in use. Units: kg/s.
constexpr double kMinMassFlow_kgs = 1e-10;

//! The least width of the diagram's canvas, in heights of its labels: room
//! for the numbers of points that lie close together.
constexpr int kCanvasLabelHeights = 11;

bool bounded(double value)
{
    return std::isfinite(value) && std::fabs(value) < kValueLimit;
}

} // namespace

PlotThermoWidget::PlotThermoWidget(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui_PlotThermoWidget>())
{
    ui_->setupUi(this);
    // The point table is as wide as its columns need; the diagram takes the
    // rest of the page's width.
    pointColumns_ = new TableColumnFit(ui_->tableWidget_points);
    pointColumns_->setHugging(true);
    // Where the page is narrow (large fonts, long texts beside it), the
    // table's headers wrap, and the table yields the diagram the room its
    // point numbers need, scrolling across.
    pointColumns_->setHeaderWrapping(true);
    pointColumns_->setYielding(true);
    PropertyPlot* const plot = ui_->qwtPlot;
    plot->setMinimumWidth(plot->axisWidget(QwtPlot::yLeft)->sizeHint().width() +
                          kCanvasLabelHeights * QFontMetrics(plot->canvas()->font()).height());
    ui_->progressBar->hide();
    ui_->toolButton_start->hide();
    ui_->toolButton_cancel->hide();
    arrange_by_room();
    picker_ = new QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::NoRubberBand, QwtPicker::AlwaysOff,
                                ui_->qwtPlot->canvas());
    // A tracker machine reports every mouse move over the canvas.
    picker_->setStateMachine(new QwtPickerTrackerMachine());
    connect(picker_, qOverload<const QPointF&>(&QwtPlotPicker::moved), this, &PlotThermoWidget::update_property_labels);
}

void PlotThermoWidget::arrange_by_room()
{
    // The read-out's minimum is as wide as its widest values (imperial units'
    // are longer): where the page has not the room for the controls beside
    // it, they go under it.
    QGridLayout* grid = ui_->gridLayout;
    const auto wide_px = [this, grid] {
        const QMargins margins = grid->contentsMargins();
        return margins.left() + margins.right() + ArrangementByRoom::least_width_px(*ui_->widget_properties) +
               grid->horizontalSpacing() + ArrangementByRoom::least_width_px(*ui_->widget_controls);
    };
    const auto arrange = [this, grid](bool wide) {
        grid->removeWidget(ui_->widget_properties);
        grid->removeWidget(ui_->widget_controls);
        grid->removeWidget(ui_->widget_content);
        if (wide) {
            grid->addWidget(ui_->widget_properties, 0, 0, 1, 1);
            grid->addWidget(ui_->widget_controls, 0, 1, 1, 1);
            grid->addWidget(ui_->widget_content, 1, 0, 1, 2);
        } else {
            grid->addWidget(ui_->widget_properties, 0, 0, 1, 2);
            grid->addWidget(ui_->widget_controls, 1, 0, 1, 2, Qt::AlignRight);
            grid->addWidget(ui_->widget_content, 2, 0, 1, 2);
        }
    };
    new ArrangementByRoom(this, wide_px, arrange);
}

PlotThermoWidget::~PlotThermoWidget()
{
    // A run still going on reaches nothing of this widget any more.
    if (generator_) {
        generator_->detach();
        generator_->cancel();
    }
}

PropertyPlot* PlotThermoWidget::plot() const
{
    return ui_->qwtPlot;
}

bool PlotThermoWidget::isValidPoint(const CSolverStatePoint& point)
{
    return bounded(point.h) && bounded(point.p) && point.p > kMinPressure_Pa && bounded(point.mDot) &&
           point.mDot > kMinMassFlow_kgs;
}

void PlotThermoWidget::on_toolButton_start_released()
{
    disable_ui_elements();
    PropertyPlot* const plot = ui_->qwtPlot;
    plot->detachItems(QwtPlotItem::Rtti_PlotItem, true);
    plot->replot();

    // An earlier run still going on or waiting in the pool draws nothing more
    // here; it is deleted on its own last signal.
    if (generator_) {
        generator_->detach();
        disconnect(ui_->toolButton_cancel, nullptr, generator_, nullptr);
        generator_->cancel();
    }

    auto* generator = new PlotDataGenerator();
    generator_ = generator;
    runCanceled_ = false;
    connect(generator, &PlotDataGenerator::runEnded, generator, &QObject::deleteLater);
    generator->connect_attached(&PlotDataGenerator::finished, this, &PlotThermoWidget::on_generator_finished);
    generator->connect_attached(&PlotDataGenerator::canceled, this, &PlotThermoWidget::on_generator_canceled);
    connect(ui_->toolButton_cancel, &QToolButton::released, generator, &PlotDataGenerator::cancel);
    generator->connect_progress_bar(ui_->progressBar);
    generator->connect_plot(plot);
    const unit_systems system = plot->unitSystem();
    for (const quantity_types q : {VAPOUR_QUALITY, TEMPERATURE, SPECIFIC_ENTROPY, SPECIFIC_VOLUME})
        generator->request_lines(system, q);
    emit generatorStarting(generator);
    QThreadPool::globalInstance()->start(generator, 0);
}

void PlotThermoWidget::on_generator_canceled()
{
    runCanceled_ = true;
    disable_ui_elements_results();
}

void PlotThermoWidget::on_generator_finished()
{
    // After a cancel the run still ends with finished; the plot stays
    // disabled until the next run.
    if (!runCanceled_)
        enable_ui_elements();
    lines_finished();
}

void PlotThermoWidget::on_toolButton_cancel_released()
{}

void PlotThermoWidget::on_toolButton_points_released()
{
    QTableWidget* const table = ui_->tableWidget_points;
    table->setVisible(!visible_to_parent(table));
}

void PlotThermoWidget::ui_elements_setEnabled(bool value)
{
    ui_->toolButton_start->setEnabled(value);
    ui_->toolButton_points->setEnabled(value);
    ui_->qwtPlot->setEnabled(value);
    ui_->tableWidget_points->setEnabled(value);
    ui_->progressBar->setEnabled(!value);
    ui_->toolButton_cancel->setEnabled(!value);
}

void PlotThermoWidget::enable_ui_elements()
{
    ui_elements_setEnabled(true);
    const QwtScaleDiv& xs = ui_->qwtPlot->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& ys = ui_->qwtPlot->axisScaleDiv(QwtPlot::yLeft);
    update_property_labels(
        QPointF((xs.lowerBound() + xs.upperBound()) / 2.0, (ys.lowerBound() + ys.upperBound()) / 2.0));
    const int scrollWidth = ui_->tableWidget_points->verticalScrollBar()->sizeHint().width();
    ui_->widget_properties->setMinimumWidth(ui_->widget_properties->sizeHint().width() + 2 * scrollWidth);
}

void PlotThermoWidget::disable_ui_elements()
{
    ui_elements_setEnabled(false);
}

void PlotThermoWidget::disable_ui_elements_results()
{
    ui_->progressBar->setEnabled(false);
    ui_->toolButton_cancel->setEnabled(false);
    ui_->toolButton_start->setEnabled(true);
    ui_->toolButton_points->setEnabled(true);
    ui_->qwtPlot->setEnabled(false);
    ui_->tableWidget_points->setEnabled(false);
}

void PlotThermoWidget::update_property_labels(QPointF point)
{
    const QPointF si = ui_->qwtPlot->pointToSI(point);
    const double h = si.x();
    const double p = si.y();
    ui_->label_h_value->setValueSI(h);
    ui_->label_p_value->setValueSI(p);
    int32_t phase = 0, side = 0;
    double T = 0.0, v = 0.0, x = 0.0;
    if (glacimo::desktop::fluid_state_from_ph(kFluid, p, h, phase, side, T, v, x)) {
        ui_->label_s_value->setValueSI(glacimo::desktop::fluid_entropy_from_Tv(kFluid, T, v));
        ui_->label_t_value->setValueSI(T);
        ui_->label_rho_value->setValueSI(1.0 / v);
    } else {
        qDebug() << "Cannot update current display point, error in p,h calculation at p=" << p / 100000
                 << "bar, h=" << h / 1000 << "kJ/kg.";
        ui_->label_s_value->setText(QString());
        ui_->label_t_value->setText(QString());
        ui_->label_rho_value->setText(QString());
    }
}

void PlotThermoWidget::update_points(CSolverCyclePoints points)
{
    PropertyPlot* const plot = ui_->qwtPlot;
    QTableWidget* const table = ui_->tableWidget_points;
    plot->detachItems(RTTI_STATE_POINT, true);
    table->setColumnCount(0);
    table->setRowCount(0);

    const unit_systems system = plot->unitSystem();
    const quantity_types columns[] = {TEMPERATURE,       PRESSURE,         MASS_FLOW_RATE,
                                      SPECIFIC_ENTHALPY, SPECIFIC_ENTROPY, DENSITY};
    table->setColumnCount(7);
    table->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("Point")));
    for (int c = 0; c < 6; ++c)
        table->setHorizontalHeaderItem(c + 1, new QTableWidgetItem(symbol_and_unit_text(system, columns[c])));
    table->setColumnHidden(0, true);
    if (points.status != 0)
        return;

    const auto cell = [&](int row, int column, quantity_types q, double value) {
        table->setItem(row, column, new QTableWidgetItem(value_text(system, q, value)));
    };
    for (int i = 0; i < points.points.size(); ++i) {
        const CSolverStatePoint& point = points.points[i];
        if (!isValidPoint(point))
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        cell(row, 2, PRESSURE, point.p);
        cell(row, 4, SPECIFIC_ENTHALPY, point.h);
        int32_t phase = 0, side = 0;
        double T = 0.0, v = 0.0, x = 0.0;
        if (!glacimo::desktop::fluid_state_from_ph(kFluid, point.p, point.h, phase, side, T, v, x)) {
            qDebug() << "Cannot update current table point, error in p,h calculation at p=" << point.p / 100000
                     << "bar, h=" << point.h / 1000 << "kJ/kg.";
            table->removeRow(row);
            continue;
        }
        const QString number = QStringLiteral("%L1").arg(i + 1);
        // Labels of the suction and the receiver liquid lie where an outward
        // label would cover the cycle. The diagram numbers points from 1.
        const BasePlotLabelLocation where =
            (i == CSOLVER_POINT_SUCTION || i == CSOLVER_POINT_RECEIVER_LIQUID) ? TOP : OUTSIDE;
        plot->add_marker_SI(point.h, point.p, number, QVector<BasePlotLabelLocation>{where}, QVector<qreal>{0.01},
                            QColor(Qt::black), QwtSymbol::Diamond, QSize(5, 5), RTTI_STATE_POINT);
        table->setVerticalHeaderItem(row, new QTableWidgetItem(number));
        table->setItem(row, 0, new QTableWidgetItem(number));
        cell(row, 1, TEMPERATURE, T);
        cell(row, 3, MASS_FLOW_RATE, point.mDot);
        cell(row, 5, SPECIFIC_ENTROPY, glacimo::desktop::fluid_entropy_from_Tv(kFluid, T, v));
        cell(row, 6, DENSITY, 1.0 / v);
    }

    pointColumns_->fit();
    plot->replot();
}

void PlotThermoWidget::clear_points()
{
    ui_->qwtPlot->detachItems(RTTI_STATE_POINT, true);
    ui_->tableWidget_points->setColumnCount(0);
    ui_->tableWidget_points->setRowCount(0);
    ui_->qwtPlot->replot();
}

void PlotThermoWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui_->retranslateUi(this);
    QWidget::changeEvent(event);
}
