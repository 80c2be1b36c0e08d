/*
 * Swaps the volume-flow text of the base label for Cv when the unit system is imperial; in the
 * other systems the base class's text, value and unit stand.
 */
#include "foundation/widgets/QLabelFlowCoefficient.h"

#include "foundation/units/QuantityText.h"

#include <QCoreApplication>

double flow_coefficient_cv(double kv_m3s)
{
    // 3600 turns m3/s into m3/h: a Kv of 10 m3/h is held as 10/3600 and gives 11.56.
    return kv_m3s * 3600.0 * kCvPerKv;
}

QLabelFlowCoefficient::QLabelFlowCoefficient(QWidget* parent) : QLabelUnits(parent)
{}

void QLabelFlowCoefficient::updateUnits()
{
    QLabelUnits::updateUnits();
    // An invalid quantity keeps the text the base class has just set.
    if (unitSystem() != ORVEK::Units::IMPERIAL || !quantityValid())
        return;
    setTextQuietly(QStringLiteral("<html>%1&nbsp;%2</html>").arg(valueText(unitQuantity()->value()), unitText()));
}

QString QLabelFlowCoefficient::valueText(double kv_m3s) const
{
    if (unitSystem() != ORVEK::Units::IMPERIAL)
        return QLabelUnits::valueText(kv_m3s);
    return ORVEK::Units::number_text(flow_coefficient_cv(kv_m3s), displayPrecision(), displayFormat());
}

QString QLabelFlowCoefficient::unitText() const
{
    if (unitSystem() != ORVEK::Units::IMPERIAL)
        return QLabelUnits::unitText();
    return QCoreApplication::translate("QUnitSystem", "US gpm", "Unit of the flow coefficient Cv");
}
