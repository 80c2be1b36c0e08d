#pragma once
// Bottom scale of the seasonal bar charts: tick i shows the temperature of
// bin i in display units.

#include <qwt_scale_draw.h>

#include <QtCore/QVector>

class TempScaleDraw : public QwtScaleDraw {
public:
    //! `labels`: the bin temperatures in display units, in bin order.
    explicit TempScaleDraw(QVector<double> labels);

    //! The temperature of bin `value` (truncated toward zero); empty outside
    //! the bins.
    QwtText label(double value) const override;

private:
    QVector<double> labels_;
};
