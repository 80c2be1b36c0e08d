#include "results/PlotThermoWidgetBooster.h"

#include "results/BasePlot.h"

#include <QtWidgets/QVBoxLayout>

PlotThermoWidgetBooster::PlotThermoWidgetBooster(QWidget *parent)
    : QWidget(parent), plot_(new BasePlot(this))
{
    plot_->setObjectName(QString::fromLatin1("plot_hp_diagram"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(plot_);
}
