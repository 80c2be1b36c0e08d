#pragma once
// Chart widget of the result pages: an empty, prepared plot whose contents
// the result services draw later.

#include <qwt_plot.h>

class BasePlot : public QwtPlot
{
    Q_OBJECT

public:
    //! An empty chart with placeholder axis titles x (bottom), y (left) and
    //! z (right) in the font of the left axis's scale, the canvas aligned to
    //! the scales and room for "100.00" on the left scale.
    explicit BasePlot(QWidget *parent);
};
