/*
 * Styles the four COP curves from one table of palette colour, fallback and title, then sets up
 * their legends in a second pass.
 */
#include "results/pages/CopCurves.h"

#include "foundation/gui/GuiHelpers.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QColor>
#include <QtGui/QPen>

#include <qwt_plot_curve.h>

void setupCopCurves(QwtPlotCurve* lt, QwtPlotCurve* mt, QwtPlotCurve* ac, QwtPlotCurve* total)
{
    const struct {
        QwtPlotCurve* curve;
        int colour;
        Qt::GlobalColor fallback;
        const char* title;
    } curves[] = {
        {lt, 1, Qt::darkBlue, QT_TRANSLATE_NOOP("BasePlot", "COP LT Stage")},
        {mt, 4, Qt::darkYellow, QT_TRANSLATE_NOOP("BasePlot", "COP MT Stage")},
        {ac, 2, Qt::darkRed, QT_TRANSLATE_NOOP("BasePlot", "COP AC Stage")},
        {total, 0, Qt::darkGreen, QT_TRANSLATE_NOOP("BasePlot", "Total COP")},
    };
    for (const auto& c : curves) {
        // Null is allowed for each curve, so a caller can leave stages out.
        if (c.curve == nullptr)
            continue;
        QColor colour(c.fallback);
        color_by_name(c.colour, &colour);
        c.curve->setPen(QPen(colour, 2, Qt::SolidLine));
        // The table only marks its titles for translation; the text is looked up here, in the
        // language set at the time of the call.
        c.curve->setTitle(QCoreApplication::translate("BasePlot", c.title));
    }
    for (const auto& c : curves) {
        if (c.curve == nullptr)
            continue;
        c.curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
        c.curve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
        // Doubles the present size, so setup should run once per curve: 8 by 8 becomes 16 by 16, a
        // second call 32 by 32.
        c.curve->setLegendIconSize(c.curve->legendIconSize() * 2);
    }
}
