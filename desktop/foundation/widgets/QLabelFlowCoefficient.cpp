#include "foundation/widgets/QLabelFlowCoefficient.h"

#include "foundation/units/QuantityText.h"

#include <QCoreApplication>

double flow_coefficient_cv(double kv_m3s)
{
    return kv_m3s * 3600.0 * kCvPerKv;
}

QLabelFlowCoefficient::QLabelFlowCoefficient(QWidget* parent) : QLabelUnits(parent)
{}

void QLabelFlowCoefficient::updateUnits()
{
    QLabelUnits::updateUnits();
    if (unitSystem() != ORVEK::Units::IMPERIAL || !quantityValid())
        return;
    const QString number =
        ORVEK::Units::number_text(flow_coefficient_cv(unitQuantity()->value()), displayPrecision(), displayFormat());
    const QString unit = QCoreApplication::translate("QUnitSystem", "US gpm", "Unit of the flow coefficient Cv");
    setTextQuietly(QStringLiteral("<html>%1&nbsp;%2</html>").arg(number, unit));
}
