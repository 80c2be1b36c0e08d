#pragma once
// The pressure-enthalpy diagram of R744: a BasePlot with specific enthalpy on
// x and pressure on y that draws the property lines it receives (SI lists and
// the line's value) in a fixed style with the value written on the line, and
// puts labelled markers given in SI on the plot.

#include "results/BasePlot.h"

class PropertyPlot : public BasePlot {
    Q_OBJECT

public:
    explicit PropertyPlot(QWidget* parent);

    //! A sample curve through (1, 1) ... (4, 16), taken as SI values.
    void drawSampleCurve() override;

public slots:
    virtual void add_marker_SI(double x_SI, double y_SI, QString label, QVector<BasePlotLabelLocation> loc,
                               CustomRtti rtti);
    virtual void add_marker_SI(QPointF point_SI, QString label, QVector<BasePlotLabelLocation> loc, CustomRtti rtti);
    virtual void add_marker_SI(double x_SI, double y_SI, QString label, QVector<BasePlotLabelLocation> loc,
                               QVector<qreal> delta = QVector<qreal>{0.01}, QColor color = QColor(Qt::black),
                               QwtSymbol::Style style = QwtSymbol::Diamond, QSize size = QSize(5, 5),
                               CustomRtti rtti = RTTI_MARKER);
    virtual void add_marker_SI(QPointF point_SI, QString label, QVector<BasePlotLabelLocation> loc,
                               QVector<qreal> delta = QVector<qreal>{0.01}, QColor color = QColor(Qt::black),
                               QwtSymbol::Style style = QwtSymbol::Diamond, QSize size = QSize(5, 5),
                               CustomRtti rtti = RTTI_MARKER);

    void add_saturation(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);
    void add_quality(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);
    void add_isotherm(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);
    void add_isochor(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);
    void add_isobar(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);
    void add_isenthalp(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);
    void add_isentrop(const QVector<qreal>& xData, const QVector<qreal>& yData, const qreal& value);

private:
    //! How one family of lines is drawn and labelled.
    struct LineStyle {
        int paletteIndex;                      //!< pen colour, palette index
        Qt::GlobalColor fallback;              //!< pen colour before the lookup
        int width;                             //!< pen width, px
        ORVEK::Units::quantity_types quantity; //!< label quantity; NONE: no label
        bool inverted;                         //!< label shows 1 / value
        QVector<BasePlotLabelLocation> locations;
        QVector<qreal> fractions;
    };
    //! Adds one line (SI lists) in its style and, for a finite value, its label.
    void add_line(const LineStyle& style, const QVector<qreal>& x_SI, const QVector<qreal>& y_SI, double value);
};
