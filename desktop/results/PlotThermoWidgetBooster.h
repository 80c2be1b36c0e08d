#pragma once
// The pressure-enthalpy diagram page. For now it holds an empty chart with
// its axes; the diagram with its property lines, state points and picker
// comes with the results and plots of the calculated cycle.

#include <QtWidgets/QWidget>

class BasePlot;

class PlotThermoWidgetBooster : public QWidget
{
    Q_OBJECT

public:
    explicit PlotThermoWidgetBooster(QWidget *parent);

private:
    BasePlot *plot_;
};
