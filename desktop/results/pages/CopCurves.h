#pragma once
//! Pens, titles and legend icons of the four COP curves of the seasonal chart.

#include <qwt_plot_curve.h>

//! Item type of the seasonal COP curves, by which a new chart removes the
//! curves of the one before.
inline constexpr int kSeasonalCopCurveRtti = 1110;

//! A COP curve of the seasonal chart.
class SeasonalCopCurve : public QwtPlotCurve {
public:
    int rtti() const override { return kSeasonalCopCurveRtti; }
};

//! Solid pens 2 wide in the palette's colours 1 (LT), 4 (MT), 2 (AC) and
//! 0 (total), the titles "COP LT Stage", "COP MT Stage", "COP AC Stage" and
//! "Total COP", line legends, antialiasing and legend icons twice their size.
void setupCopCurves(QwtPlotCurve* lt, QwtPlotCurve* mt, QwtPlotCurve* ac, QwtPlotCurve* total);
