#pragma once
//! Pens, titles and legend icons of the four COP curves of the seasonal chart.

class QwtPlotCurve;

//! Solid pens 2 wide in the palette's colours 1 (LT), 4 (MT), 2 (AC) and
//! 0 (total), the titles "COP LT Stage", "COP MT Stage", "COP AC Stage" and
//! "Total COP", line legends, antialiasing and legend icons twice their size.
void setupCopCurves(QwtPlotCurve *lt, QwtPlotCurve *mt, QwtPlotCurve *ac, QwtPlotCurve *total);
