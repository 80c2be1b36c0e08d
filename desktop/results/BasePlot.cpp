#include "results/BasePlot.h"

#include <qwt_plot_layout.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QtGui/QFontMetrics>

namespace {

QwtText axis_title(const char *letter, const QFont &font)
{
    QwtText title(QString::fromLatin1(letter));
    title.setFont(font);
    return title;
}

} // namespace

BasePlot::BasePlot(QWidget *parent) : QwtPlot(parent)
{
    QwtScaleWidget *const left = axisWidget(QwtPlot::yLeft);
    const QFont font = left->font();
    setAxisTitle(QwtPlot::xBottom, axis_title("x", font));
    setAxisTitle(QwtPlot::yLeft, axis_title("y", font));
    setAxisTitle(QwtPlot::yRight, axis_title("z", font));
    plotLayout()->setAlignCanvasToScales(true);
    // A fixed minimum width keeps the canvas from jumping when the numbers
    // on the left scale change their length.
    left->scaleDraw()->setMinimumExtent(
        QFontMetrics(font).horizontalAdvance(QString::fromLatin1("100.00")));
}
